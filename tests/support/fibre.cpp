/*
 * Moves one thread between its caller's stack and a stack of the object's own by swapping ucontext
 * contexts. The constructor prepares a context that begins in Enter; Resume swaps into it, and
 * Suspend or the end of the body swaps back to the waiting Resume.
 */
#include "tests/support/fibre.h"

// AddressSanitizer has to be told of every change of stack. Without it these are null.
extern "C" {
[[gnu::weak]] void __sanitizer_start_switch_fiber(void** saved, const void* stack, size_t size);
[[gnu::weak]] void __sanitizer_finish_switch_fiber(void* saved, const void** formerStack, size_t* formerSize);
}

namespace {

constexpr size_t kStackSize = 16 << 20;

Fibre* g_resumed = nullptr;

} // namespace

Fibre::Fibre(std::function<void()> body)
    : m_body(std::move(body)), m_pStack(std::make_unique_for_overwrite<char[]>(kStackSize))
{
    m_inside.stack = m_pStack.get();
    m_inside.size = kStackSize;
    getcontext(&m_inside.context);
    m_inside.context.uc_stack = {.ss_sp = m_pStack.get(), .ss_size = kStackSize};
    makecontext(&m_inside.context, Enter, 0);
}

void Fibre::Resume()
{
    g_resumed = this;
    m_bInside = true;
    Switch(m_outside, m_inside);
    m_bInside = false;
}

void Fibre::Suspend()
{
    Switch(m_inside, m_outside);
}

void Fibre::Enter() noexcept
{
    // makecontext is given no arguments, so the object arrives through g_resumed. It is read only
    // at first entry; later resumes continue inside Switch.
    Fibre& self = *g_resumed;
    if (__sanitizer_finish_switch_fiber)
        __sanitizer_finish_switch_fiber(nullptr, &self.m_outside.stack, &self.m_outside.size);
    self.m_body();
    self.m_bEnded = true;
    // A return from Enter would end the thread, since no uc_link is set, so the last step is a
    // swap.
    Switch(self.m_inside, self.m_outside, true);
}

void Fibre::Switch(Side& from, Side& to, bool forGood)
{
    void* saved = nullptr;
    if (__sanitizer_start_switch_fiber)
        __sanitizer_start_switch_fiber(forGood ? nullptr : &saved, to.stack, to.size);
    swapcontext(&from.context, &to.context);
    if (__sanitizer_finish_switch_fiber)
        __sanitizer_finish_switch_fiber(saved, nullptr, nullptr);
}
