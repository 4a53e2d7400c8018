// A console host with real settings and collections, whose library, renderer and screens only write
// down what they are asked.
#pragma once

#include "core/bindings/input_settings.h"
#include "core/console/console_host.h"
#include "core/settings/config_data.h"
#include "core/values/data_collection.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

// Stands in for three interfaces at once: GetLibrary and GetRenderer hand out this same object, so
// the calls noted for any of them land in one list, in the order they are recorded. Those two
// bases and the overrides are private; code under test reaches them through the host interface,
// while a test sets the public fields beforehand and reads Take afterwards.
class RecordingConsoleHost : public SConsoleHost, SConsoleLibrary, SConsoleRenderer {
public:
    using Calls = std::vector<std::string>;

    // config refers to the neighbouring bindings, so GetConfig and GetBindings lead to the same
    // settings. A copy of this object would still refer to the first one's.
    RecordingConsoleHost() { config.bindings = &bindings; }
    virtual ~RecordingConsoleHost() = default;

    // The calls since it was last asked.
    Calls Take() { return std::exchange(m_aCalls, {}); }

    CConfigData config;
    SInputObjSettings bindings;
    SDataCollection switches, clientVariables;
    SDataCollection actions{32, 32}, variables{32, 32};
    // When false, the matching getter returns null, as with no library or renderer loaded.
    bool hasLibrary = true, hasRenderer = true;
    bool parsingObject = false, huntRunning = false, objectCommands = true;
    SPoint aim;
    // Runs once, inside the next DoCommand, and may be empty.
    std::function<void()> duringDoCommand;

private:
    void Record(std::string call) { m_aCalls.push_back(std::move(call)); }

    SConsoleLibrary* GetLibrary() override { return hasLibrary ? this : nullptr; }
    SConsoleRenderer* GetRenderer() override { return hasRenderer ? this : nullptr; }
    CConfigData* GetConfig() override { return &config; }
    SDataCollection* GetSwitches() override { return &switches; }
    void OnSwitchesChanged() override { Record("switches"); }
    void ToggleSoundDisplay() override { Record("sound display"); }
    SInputObjSettings* GetBindings() override { return &bindings; }
    void PressCommand(int index) override { Record("press " + bindings.GetCommand(index)->name.ToString()); }
    SPoint GetAimPoint() override { return aim; }
    SDataCollection* GetActionList() override { return &actions; }
    SDataCollection* GetVariableList() override { return &variables; }
    SDataCollection* GetClientVariables() override { return &clientVariables; }
    bool AreObjectCommandsEnabled() override { return objectCommands; }
    std::string LoadScriptText(std::string_view fileName, std::string_view section, int) override
    {
        // The answer names its request: section "Keys" of "a.cfg" gives "Keys of a.cfg". The
        // number is ignored.
        return std::string(section).append(" of ").append(fileName);
    }
    void ShowLayout(bool show, int layoutId, const std::optional<std::string>& text) override
    {
        Record(FormatText("layout %d %d %s", show, layoutId, text.value_or("(none)").c_str()));
    }
    void TakeScreenshot() override { Record("screenshot"); }
    void GunCalibrationShot() override { Record("calibration shot"); }
    void EndHunt() override { Record("end hunt"); }

    bool ObjectParseIsParsing() override { return parsingObject; }
    void ObjectParse(std::string_view line) override { Record("object " + std::string(line)); }
    bool IsHuntRunning() override { return huntRunning; }
    void DoCommand(int index, SActionState state, std::string_view arguments) override
    {
        // Emptied before the call, so a DoCommand made by the callback does not run it again. What
        // the callback causes is recorded ahead of this command's own line.
        if (const auto callback = std::exchange(duringDoCommand, nullptr))
            callback();
        Record(FormatText("%s %d [%s]", actions.GetName(index).c_str(), static_cast<int>(state),
                          std::string(arguments).c_str()));
    }
    void ParseCommand(std::string_view line) override { Record("parse " + std::string(line)); }

    SRect GetViewport() override { return {0, 0, 640, 400}; }
    // The same ray whatever the point, with values a float holds exactly.
    Ray ScreenToWorldRay(SPoint) override { return {{16.0f, 32.0f, 48.0f}, {1.0f, 0.0f, 0.0f}}; }
    void WriteStatusLog() override { Record("status log"); }
    void SetShotView(int viewDistance, float height, int fogStart, int fogEnd) override
    {
        // %g drops trailing zeros: a height of 2.5 is written as 2.5, and 3.0 as 3.
        Record(FormatText("shot view %d %g %d %d", viewDistance, height, fogStart, fogEnd));
    }

    Calls m_aCalls;
};
