// A function that runs on a stack of its own, in this thread, and can stop in the middle to let its caller
// go on. It must have run to its end before it is destroyed.
#pragma once

#include <ucontext.h>

#include <cstddef>
#include <functional>
#include <memory>

class Fibre {
public:
    explicit Fibre(std::function<void()> body);

    // From outside: runs it until it suspends itself or ends.
    void Resume();
    // From inside.
    void Suspend();
    bool IsInside() const { return m_bInside; }
    bool HasEnded() const { return m_bEnded; }

private:
    struct Side {
        ucontext_t context{};
        const void* stack = nullptr;
        size_t size = 0;
    };

    static void Enter() noexcept;
    static void Switch(Side& from, Side& to, bool forGood = false);

    std::function<void()> m_body;
    std::unique_ptr<char[]> m_pStack;
    Side m_inside;
    Side m_outside;
    bool m_bInside = false;
    bool m_bEnded = false;
};
