// What is drawn over the hunt. The layouts are sections of "Scripts\HeadsUp.lay", in which "@Name"
// stands for another section and "$name" for the value that was last set here under that name.
// Values never become script themselves.
#pragma once

#include "sample/game/hunt/land.h"

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>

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

    // Most values stay the same from one pass to the next; those are not written again. Whether the
    // entry still holds them is read back by its index, so a value changed behind our back is set anew.
    template <class Value>
    void Set(std::string_view name, const Value& value)
    {
        SDataCollection& strings = *m_rProgram.items.m_pStrings;
        const auto known = m_Indices.find(name);
        if (known != m_Indices.end() && IsStored(strings, known->second, name, AsText(value)))
            return;
        const int index = strings.Set(name, value);
        if (known != m_Indices.end())
            known->second = index;
        else
            m_Indices.emplace(name, index);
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

    // What the collection stores for a value.
    static std::string AsText(int number);
    std::string_view AsText(float number);
    static std::string_view AsText(std::string_view text) { return text; }
    static bool IsStored(const SDataCollection& strings, int index, std::string_view name, std::string_view text);

    std::string LoadScript(std::string_view section);
    void SetKeyNames();

    Program& m_rProgram;
    std::vector<Layout> m_aShown;
    std::deque<Notice> m_aNotices; // the newest first

    struct NameHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    // Where each value was last written.
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> m_Indices;
    // The texts of the latest numbers, which are few and come every pass: formatting is the dear part.
    struct NumberText {
        std::optional<uint32_t> bits;
        std::string text;
    };
    std::array<NumberText, 4> m_aNumberTexts;
    size_t m_iNextNumberText = 0;
};

} // namespace game
