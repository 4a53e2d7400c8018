// SActiveLayout, a layout that is on show under a number: one of the console's, or one of the hunt's. It
// owns the window, and has it registered with the display manager for as long as it lives.
#pragma once

#include <memory>

class SAppLayout;
struct SSurfaceRegistry;

class SActiveLayout {
public:
    SActiveLayout(SSurfaceRegistry& registry, int id);
    // The window leaves its parent at once, and is deleted by the next SLayout::DeletePending.
    ~SActiveLayout();
    SActiveLayout(const SActiveLayout&) = delete;
    SActiveLayout& operator=(const SActiveLayout&) = delete;

    int GetId() const { return m_iId; }
    SAppLayout& GetWindow() const { return *m_pWindow; }
    // Its list drops it at the next clean-up.
    void Finish() { m_bFinished = true; }
    bool IsFinished() const { return m_bFinished; }

private:
    SSurfaceRegistry& m_rRegistry;
    int m_iId;
    std::unique_ptr<SAppLayout> m_pWindow;
    bool m_bFinished = false;
};
