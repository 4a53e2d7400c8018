// The outcome of a sound wrapper's last call to the device, kept for diagnosis.
#pragma once

#include "platform/sound/sound_types.h"

#include <string>
#include <string_view>

class SSoundError {
public:
    // Takes note of a result and says whether it is a success.
    bool Keep(platform::SoundResult result)
    {
        m_eResult = result;
        return result == platform::SoundResult::Ok;
    }
    platform::SoundResult GetResult() const { return m_eResult; }

    // The result's name and a line break, cut to fit the buffer. It is also appended to the window.
    void GetText(char* buffer, int size) const;

    // The text of an error window, borrowed; null for none.
    void SetWindow(std::string* window) { m_pWindow = window; }
    std::string* GetWindow() const { return m_pWindow; }

private:
    platform::SoundResult m_eResult = platform::SoundResult::Ok;
    std::string* m_pWindow = nullptr;
};
