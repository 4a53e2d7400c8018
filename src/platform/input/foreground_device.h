// What the host's input devices share: they are acquired, and lost with the window's focus. For the
// platform layer only.
#pragma once

#include "platform/input/input_devices.h"
#include "platform/window/event_pump.h"

#include <SDL_events.h>

namespace platform {

// Keeps track of whether an input device is held, and buffers its events while it is. The event
// pump calls OnEvent, which ignores everything unless acquired, turns a loss of focus into a lost
// hold and hands the rest to OnInput. ReadEvents pumps first and ends in CheckHold, so the caller
// learns there of a loss.
template <class Interface>
class ForegroundDevice : public Interface, private EventListener {
public:
    InputResult Acquire() override
    {
        // Pumping first delivers pending focus changes, so that the check below sees the present
        // focus.
        EventPump::Get().Pump();
        if (!EventPump::Get().HasFocus())
            return InputResult::AccessDenied;
        return Enter(Hold::Acquired);
    }

    InputResult Unacquire() override { return Enter(Hold::Free); }

protected:
    bool IsAcquired() const { return m_eHold == Hold::Acquired; }

    // Ok while the device may be read.
    InputResult CheckHold()
    {
        if (m_eHold != Hold::Lost)
            return IsAcquired() ? InputResult::Ok : InputResult::NotAcquired;
        // A loss is reported once: this check gives InputLost, later ones NotAcquired until the
        // device is acquired again.
        m_eHold = Hold::Free;
        return InputResult::InputLost;
    }

    virtual void OnHoldChanged() {}
    // Only while acquired.
    virtual void OnInput(const SDL_Event&) {}

private:
    enum class Hold { Free, Acquired, Lost };

    InputResult Enter(Hold hold)
    {
        const bool wasAcquired = IsAcquired();
        m_eHold = hold;
        // Lost to Free counts as no change but is stored all the same, so Unacquire after a loss
        // drops the pending InputLost.
        if (IsAcquired() == wasAcquired)
            return InputResult::NoEffect;
        OnHoldChanged();
        return InputResult::Ok;
    }

    void OnEvent(const SDL_Event& event) override
    {
        if (!IsAcquired())
            return;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            Enter(Hold::Lost);
        else
            OnInput(event);
    }

    Hold m_eHold = Hold::Free;
};

template <class Event, class State>
class ForegroundBufferedDevice : public ForegroundDevice<BufferedDevice<Event, State>> {
public:
    InputResult SetBufferSize(size_t events) override
    {
        m_nBufferSize = events;
        m_events.reserve(events);
        return InputResult::Ok;
    }

    InputResult ReadEvents(std::vector<Event>& events) override
    {
        EventPump::Get().Pump();
        events.assign(m_events.begin(), m_events.end());
        m_events.clear();
        return this->CheckHold();
    }

    void DiscardEvents() override
    {
        EventPump::Get().Pump();
        m_events.clear();
    }

protected:
    void Buffer(const Event& event)
    {
        // When full, the newest event is dropped and the older ones stay; at the initial size of 0
        // nothing is buffered.
        if (m_events.size() < m_nBufferSize)
            m_events.push_back(event);
    }

    void OnHoldChanged() override { m_events.clear(); }

    std::vector<Event> m_events;

private:
    size_t m_nBufferSize = 0;
};

} // namespace platform
