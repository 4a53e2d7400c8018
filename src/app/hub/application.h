// What the shell needs of the application object above it.
#pragma once

#include <string_view>

class SApplication {
public:
    enum class State { Running = 1, Quitting = 3 };

    // The main loop ends after this pass. Returns the former state.
    virtual State RequestQuit() = 0;
    // Tells the player of the first such fault. It returns, and the program then ends in good order.
    virtual void QuitWithError(std::string_view message, int exitStatus) = 0;
    // For a window that is about to go.
    virtual void StopRendering() = 0;
    virtual void OnAppAbout() = 0;
    virtual const char* GetMachineId() const = 0;
    // In pixels, as it was at start-up.
    virtual int GetDesktopHeight() const = 0;

protected:
    ~SApplication() = default;
};
