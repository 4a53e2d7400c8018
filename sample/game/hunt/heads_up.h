// What is drawn over the hunt. The layouts are sections of "Scripts\HeadsUp.lay", in which "@Name"
// stands for another section and "$name" for the value that was last set here under that name.
// Values never become script themselves.
#pragma once

#include "sample/game/hunt/land.h"

#include <deque>

namespace game {

// The numbers are the layouts' ids.
enum class Layout { Loading, View, Start, Menu, Map, Chat };

class HeadsUp {
public:
    explicit HeadsUp(Program& program);
    // Takes its layouts off the screen.
    ~HeadsUp();

    void Show(Layout layout, bool show);
    void DrawOnTexture(int texture, std::string_view section);
    void TakePicture(SSize size, std::string_view section);

    template <class Value>
    void Set(std::string_view name, const Value& value)
    {
        m_rProgram.items.m_pStrings->Set(name, value);
    }
    // For an area that many metres across.
    void SetPlace(const Place& place, float side);

    // A line that stays for a while. It goes to the console too.
    void Notify(const std::string& line);
    void Update(float seconds);

private:
    struct Notice {
        std::string line;
        float secondsLeft;
    };

    std::string LoadScript(std::string_view section);
    void SetKeyNames();

    Program& m_rProgram;
    std::vector<Layout> m_aShown;
    std::deque<Notice> m_aNotices; // the newest first
};

} // namespace game
