// cMovie plays one movie file at a time in the main window. Its owner calls Update in every pass of its
// loop, and HandleGraphEvents when the window gets kEventMessage.
//
// A result below 0 is a failure, of which the player has been told.
#pragma once

#include "platform/window/message.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class MoviePlayer;
}

class cMovie {
public:
    enum class State { Stopped = 0, Paused = 1, Running = 2 };

    static constexpr platform::MessageId kEventMessage{1034};

    cMovie();
    // Takes the window out of a full screen that it brought about.
    virtual ~cMovie();

    // The window takes the picture's size, and keeps it until the display is next started.
    int32_t Open(std::string_view fileName);
    // Does nothing for a movie with sound only.
    int32_t ToggleFullScreen();
    bool IsFullScreen() const { return m_bFullScreen; }

    int32_t Run();
    int32_t Stop();
    int32_t Pause();
    void StopAndRewind();
    State GetState() const { return m_eState; }

    // Presents the picture that is due, and posts kEventMessage at the movie's end.
    void Update();
    int32_t HandleGraphEvents();

private:
    bool IsAudioOnly() const;

    std::unique_ptr<platform::MoviePlayer> m_pPlayer; // null unless a file is open
    State m_eState = State::Stopped;
    bool m_bCompleted = false; // the event that waits
    bool m_bFullScreen = false;
};
