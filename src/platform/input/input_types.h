// What the input devices take and give.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

enum class InputResult {
    // Successes.
    Ok,
    NoEffect,
    PolledDevice,
    DownloadSkipped,
    EffectRestarted,
    Truncated,
    TruncatedAndRestarted,
    // Failures.
    Pending,
    Unsupported,
    NoInterface,
    Generic,
    NoAggregation,
    DeviceNotRegistered,
    DeviceFull,
    MoreData,
    NotDownloaded,
    HasEffects,
    NotExclusiveAcquired,
    IncompleteEffect,
    NotBuffered,
    EffectPlaying,
    NotFound,
    AccessDenied, // another program has the focus
    NotAcquired,
    OutOfMemory,
    NotInitialized,
    InputLost,
    InvalidParameter,
    BadDriverVersion,
    Acquired,
    OldVersion,
    BetaVersion,
    AlreadyInitialized,
};

constexpr bool Failed(InputResult result)
{
    return result >= InputResult::Pending;
}

// The byte of a key or a button that is down.
constexpr uint8_t kInputDown = 0x80;

enum class InputDeviceKind { Any = 0, Mouse = 2, Keyboard = 3, Joystick = 4 };
enum class JoystickKind { Unknown = 1, Traditional = 2, FlightStick = 3, Gamepad = 4, Wheel = 6 };

struct InputDeviceInfo {
    InputDeviceKind kind = InputDeviceKind::Any;
    JoystickKind subKind = JoystickKind::Unknown;
    int instance = 0; // tells attached devices of one kind apart
    std::string name;
    bool forceFeedback = false;
    // The device has no product identity of its own, which is how a light gun shows itself.
    bool genericProduct = false;
};

// By scan code.
using KeyboardState = std::array<uint8_t, 256>;

struct KeyEvent {
    uint8_t scanCode = 0;
    uint8_t data = 0;
};

constexpr int kMouseButtons = 3; // left, right, middle

struct MouseState {
    int32_t x = 0; // these three are movements since the state was last read
    int32_t y = 0;
    int32_t wheel = 0;
    std::array<uint8_t, kMouseButtons> buttons = {};
};

struct MouseEvent {
    enum class Control { X, Y, Wheel, Button0, Button1, Button2 };

    Control control = Control::X;
    int32_t data = 0; // a movement, or a button's byte

    bool operator==(const MouseEvent&) const = default;
};

constexpr int kJoystickButtons = 32;
constexpr uint32_t kHatCentered = 0xFFFFFFFF;

enum class JoystickAxis { X, Y };

struct JoystickState {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
    int32_t rx = 0;
    int32_t ry = 0;
    int32_t rz = 0;
    std::array<int32_t, 2> sliders = {};
    std::array<uint32_t, 4> hats = {}; // hundredths of a degree clockwise from ahead, or kHatCentered
    std::array<uint8_t, kJoystickButtons> buttons = {};
};

// Forces run from -10000 to 10000, and times are in microseconds.
struct ForceDescription {
    static constexpr int32_t kFullForce = 10000;
    static constexpr uint32_t kInfinite = 0xFFFFFFFF;

    enum class Kind { Custom, Constant, Sine };

    struct Envelope {
        int32_t attackLevel = 0;
        uint32_t attackTime = 0;
        int32_t fadeLevel = 0;
        uint32_t fadeTime = 0;
    };

    Kind kind = Kind::Custom;
    int32_t magnitude = 0;
    int32_t offset = 0; // these three for a sine
    uint32_t phase = 0; // hundredths of a degree
    uint32_t period = 0;
    std::optional<Envelope> envelope;
    uint32_t duration = 0;
    std::optional<int> triggerButton;
    uint32_t triggerRepeatInterval = 0;
    int32_t gain = 0;
    int32_t direction = 0; // in the plane of the X and Y axes, as for a hat
};

} // namespace platform
