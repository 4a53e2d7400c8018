// Everything outside core/ that console lines reach; the hub implements it. The console asks anew at
// every use and keeps nothing, so any of these objects may be missing, or be replaced between lines.
#pragma once

#include "core/math/geometry.h"
#include "core/math/vector.h"

#include <optional>
#include <string>
#include <string_view>

class CConfigData;
class SDataCollection;
class SInputObjSettings;

// How an action's word was written: "+forward", "-forward" or "forward".
enum class SActionState { Press = 0, Release = 1, Plain = 2 };

// The game library's entries. They may run further console lines.
class SConsoleLibrary {
public:
    virtual bool ObjectParseIsParsing() = 0;
    virtual void ObjectParse(std::string_view line) = 0;
    virtual bool IsHuntRunning() = 0;
    virtual void DoCommand(int actionIndex, SActionState state, std::string_view arguments) = 0;
    virtual void ParseCommand(std::string_view line) = 0;

protected:
    ~SConsoleLibrary() = default;
};

class SConsoleRenderer {
public:
    // In renderer units.
    struct Ray {
        SVector origin;
        SVector direction;
    };

    // In the main window's client coordinates, as the point below is.
    virtual SRect GetViewport() = 0;
    virtual Ray ScreenToWorldRay(SPoint point) = 0;
    virtual void WriteStatusLog() = 0;
    virtual void SetShotView(int viewDistance, float height, int fogStart, int fogEnd) = 0;

protected:
    ~SConsoleRenderer() = default;
};

class SConsoleHost {
public:
    virtual SConsoleLibrary* GetLibrary() = 0;
    virtual SConsoleRenderer* GetRenderer() = 0;
    virtual CConfigData* GetConfig() = 0;

    // The `APP_` switches. The hub keeps copies of their numbers, which it renews when told.
    virtual SDataCollection* GetSwitches() = 0;
    virtual void OnSwitchesChanged() = 0;
    virtual void ToggleSoundDisplay() = 0;

    // The input object.
    virtual SInputObjSettings* GetBindings() = 0;
    virtual void PressCommand(int commandIndex) = 0;
    // The light gun's raw position, or (0, 0) without one, converted to client coordinates.
    virtual SPoint GetAimPoint() = 0;

    // The session container.
    virtual SDataCollection* GetActionList() = 0;
    virtual SDataCollection* GetVariableList() = 0;
    virtual SDataCollection* GetClientVariables() = 0;
    virtual bool AreObjectCommandsEnabled() = 0;
    // A named section of a script file, as far as it fits a buffer of `size` bytes.
    virtual std::string LoadScriptText(std::string_view fileName, std::string_view section, int size) = 0;

    // The display manager.
    virtual void ShowLayout(bool show, int layoutId, const std::optional<std::string>& text) = 0;
    virtual void TakeScreenshot() = 0;

    // Each does nothing unless its screen is the current one.
    virtual void GunCalibrationShot() = 0;
    virtual void EndHunt() = 0;

protected:
    ~SConsoleHost() = default;
};
