// The words of a layout expression, and the variables that they may name.
#pragma once

#include <string_view>

class SDataCollection;

enum class SVariable {
    None,

    // Of the block
    Width,
    HalfWidth,
    Height,
    HalfHeight,
    WidthShare,
    HeightShare,

    // Of the last rendered frame
    ViewLeft,
    ViewRight,
    ViewTop,
    ViewBottom,
    ViewCentreX,
    ViewCentreY,
    ViewWidthShare,
    ViewHeightShare,

    // Collections of the session
    Strings,
    Settings,
    Paths,
    Client,

    // Of the player
    Yaw,
    Pitch,
    PositionX,
    PositionY,
    PositionZ,
    Range,
    ThirdPerson,
    Altitude,
    Latitude,
    Longitude,
    Heading,
    Position,
    Velocity,
    Orientation,
    SlowDown,
    Ping,
};

// Cuts the first word off the text. Empty when there is none.
std::string_view TakeWord(std::string_view& text);
// In any case.
SVariable FindVariable(std::string_view word);
// Null without a session, and for a variable that is no collection.
const SDataCollection* FindCollection(SVariable variable);
