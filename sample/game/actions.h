// What the player can do. The console hands each of these to the library by its number.
#pragma once

class SDataCollection;

namespace game {

enum class Action {
    Forward,
    Back,
    Right,
    Left,
    Run,
    Jump,
    Crouch,
    Shift,
    TurnRight,
    TurnLeft,
    LookUp,
    LookDown,
    Use,
    Use2,
    Weapon,
    Lower,
    Open,
    Close,
    ZoomIn,
    ZoomOut,
    ViewDecrease,
    ViewIncrease,
    Cycle,
    RemoveActiveItem,
    NextWeapon,
    Map,
    Menu,
    Snapshot,
    Chat,
    TurnAxis,
    LookAxis,
    ClickLeft,
    ClickRight,
    GunShot,
    MouseMove,
    MouseButtons,
    Count,
};

// Fills the session container's list of actions.
void PublishActions(SDataCollection& actions);

} // namespace game
