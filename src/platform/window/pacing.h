// Presenting paces the program's loops, because model spin and keyboard turning count passes: each
// Window::Swap waits for the display's refresh, or for as long as one would take.
#pragma once

#include <chrono>

namespace platform {

// On at first. Tests and benchmarks turn it off.
void SetPacing(bool paced);
bool IsPaced();

// Holds a loop to a rate, in real time whatever a test has done to the program's clock.
class FramePacer {
public:
    // Waits until the next pass is due. A late pass is not made up for.
    void Wait(int passesPerSecond);

private:
    std::chrono::steady_clock::time_point m_due;
};

} // namespace platform
