// SDXMouse, the mouse while the game holds it: the movement of one poll, and three buttons. Part of the
// input object.
#pragma once

#include "platform/input/input_devices.h"

class SDXInput;

// In counts, x right and y down.
struct SMouseMovement {
    int32_t x = 0;
    int32_t y = 0;
    int32_t wheel = 0;

    bool operator==(const SMouseMovement&) const = default;
};

class SDXMouse {
public:
    enum Button { kLeft = 0, kRight = 1, kMiddle = 2 };
    // A press shows one poll late, so a click shorter than a poll is only counted. A button that stays
    // down alternates between Pressed and Held. The game library reads these numbers.
    enum class ButtonState : int32_t { Up = 0, Pressed = 1, Held = 2, Released = 3 };

    virtual ~SDXMouse() = default;

    bool Create(SDXInput& owner);
    void Release();
    bool HasDevice() const { return m_pDevice != nullptr; }
    void Clear();
    bool Acquire();
    bool Unacquire();
    bool IsAcquired() const { return m_bAcquired; }
    bool SetBufferedInput();
    bool Update();

    // Averages each movement with the one before, and lets it die away when the mouse is still.
    void SetSmoothing(bool smoothing) { m_bSmoothing = smoothing; }

    const SMouseMovement& GetMovement() const { return m_movement; }
    const SMouseMovement& GetPreviousMovement() const { return m_previousMovement; }
    // Up, or 0, for a number that is no button.
    ButtonState GetButtonState(int button) const { return GetTrack(button).state; }
    ButtonState GetPreviousButtonState(int button) const { return GetTrack(button).previousState; }
    int GetPressCount(int button) const { return GetTrack(button).pressCount; }

private:
    struct ButtonTrack {
        ButtonState previousState = ButtonState::Up;
        ButtonState state = ButtonState::Up;
        bool down = false;
        int32_t pressCount = 0;
        bool pressedByEvent = false;
    };

    ButtonTrack GetTrack(int button) const;
    void StepButtons();
    bool ReadEvents();
    void ApplyAxisEvents(platform::MouseEvent::Control axis, int32_t& movement, bool smooth) const;
    void ApplyButtonEvents();

    SMouseMovement m_previousMovement;
    SDXInput* m_pOwner = nullptr;
    std::unique_ptr<platform::Mouse> m_pDevice;
    SMouseMovement m_movement;
    std::array<ButtonTrack, platform::kMouseButtons> m_aButtons;
    bool m_bAcquired = false;
    bool m_bSmoothing = false;
    platform::MouseState m_deviceState; // as of the end of the last poll
    std::vector<platform::MouseEvent> m_aEvents;
};
