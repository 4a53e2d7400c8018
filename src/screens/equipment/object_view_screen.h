// SObjectViewScreen, a developer's screen: one model, under a layout that tries out the items of the
// layout language. Entering it also writes the settings to "test.cfg".
#pragma once

#include "screens/common/menu_screen.h"
#include "ui/screen_bases/view_screen.h"

class SAppLayout;

class SObjectViewScreen : public SMenuScreen<S3DViewScreen> {
public:
    static constexpr std::string_view kScreenGroup = "TestScreen";
    static constexpr SRect kViewRect{50, 50, 400, 300};
    static constexpr int kBack = 1;

    SObjectViewScreen();
    ~SObjectViewScreen() override;

    int OnNotify(int id, int code) override;
    void OnEnter() override;
    void OnLeave() override;
    std::string_view GetTitle() const override { return "Object View"; }
    std::string_view GetScreenGroup() const override { return kScreenGroup; }
    VoiceList GetVoiceList() const override;
    S3DViewSettings& GetViewSettings() override { return m_ViewSettings; }
    void UpdateCamera(SActor& camera) override;
    void ResetZoom() override;

private:
    void ShowTestLayout();
    void WriteTestSettings();

    std::unique_ptr<SAppLayout> m_pLayout;
    S3DViewSettings m_ViewSettings;
};
