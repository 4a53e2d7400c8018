// What console lines reach of the program, through the hub, which owns this.
#pragma once

#include "core/console/console_host.h"

class SGameObjects;

class SHubConsoleHost final : public SConsoleHost, private SConsoleLibrary, private SConsoleRenderer {
public:
    explicit SHubConsoleHost(SGameObjects& hub) : m_rHub(hub) {}

    SConsoleLibrary* GetLibrary() override;
    SConsoleRenderer* GetRenderer() override;
    CConfigData* GetConfig() override;
    SDataCollection* GetSwitches() override;
    void OnSwitchesChanged() override;
    void ToggleSoundDisplay() override;
    SInputObjSettings* GetBindings() override;
    void PressCommand(int commandIndex) override;
    SPoint GetAimPoint() override;
    SDataCollection* GetActionList() override;
    SDataCollection* GetVariableList() override;
    SDataCollection* GetClientVariables() override;
    bool AreObjectCommandsEnabled() override;
    std::string LoadScriptText(std::string_view fileName, std::string_view section, int size) override;
    void ShowLayout(bool show, int layoutId, const std::optional<std::string>& text) override;
    void TakeScreenshot() override;
    void GunCalibrationShot() override;
    void EndHunt() override;

private:
    bool ObjectParseIsParsing() override;
    void ObjectParse(std::string_view line) override;
    bool IsHuntRunning() override;
    void DoCommand(int actionIndex, SActionState state, std::string_view arguments) override;
    void ParseCommand(std::string_view line) override;

    SRect GetViewport() override;
    Ray ScreenToWorldRay(SPoint point) override;
    void WriteStatusLog() override;
    void SetShotView(int viewDistance, float height, int fogStart, int fogEnd) override;

    SGameObjects& m_rHub;
};
