// SControlsScreen, the Control tab: the input settings and the bindings. A click on a command waits for
// its new key or button, which is live at once; Cancel brings the former bindings back.
#pragma once

#include "screens/settings/tabs/binding_capture.h"
#include "screens/settings/tabs/tabbed_screen.h"

// Keeps two kinds of state apart: settings that wait in the controls until ApplySettings, and
// bindings that change at once and are undone from m_aBindingBackup.
class SControlsScreen : public STabbedScreen {
public:
    // Two runs must stay in order: the page buttons, from whose ids the page is computed, and
    // Invert X to the joystick sensitivity, which IsChange tests as a range.
    enum Control : int {
        kInvertX = 7002,
        kInvertY = 7003,
        kFreeLook = 7004,
        kWalkWobble = 7005,
        kFootsteps = 7006,
        kUseJoystick = 7007,
        kKeyboardPage = 7008,
        kMousePage = 7009,
        kJoystickPage = 7010,
        kBindingList = 7011,
        kBindingScrollBar = 7012,
        kPrompt = 7013,
        kMouseSensitivity = 7014,
        kJoystickSensitivity = 7015,
        kMouseLabel = 7020,
        kJoystickLabel = 7021,
        kSlopeLabel = 7022,
        kSlope = 7023,
        kScrollUp = 7025,
        kScrollDown = 7026,
    };
    // Limits the scrolling: the top row goes no further than the command count less this number.
    static constexpr int kRowsInView = 6;

    SControlsScreen() : STabbedScreen(SSettingsTab::Control) {}

    std::string_view GetTitle() const override { return "Control Settings"; }
    std::string_view GetScreenGroup() const override { return "ControlMenu"; }
    std::string_view GetToolTipGroup() const override { return "ControlSet"; }

    int Draw(SDC* target) override;
    int HandleMessage(const platform::Message& message) override;
    void OnLButtonDown(uint32_t flags, SPoint point) override;
    void OnLeave() override;

    void ShowSettings() override;
    void ApplySettings() override;

protected:
    void CreateControls() override;
    bool IsChange(int id, int code) const override;
    void OnClick(int id, int code) override;
    void DropChanges() override;

private:
    // Holds a command's inputs for all three devices, so a restore covers each page and not just
    // the open one.
    struct SInputbackups {
        int32_t mouseButton;
        int32_t key;
        int32_t joyButton;
    };

    void RefreshList();
    void SetPage(SBindingPage page);
    void ScrollBy(int rows);
    void CaptureBinding(int command);
    void ShowPrompt(bool show);
    void BackUpBindings();
    void RestoreBindings();
    void StoreSlotKeys() const;

    // Decides which input the list shows and a capture changes.
    SBindingPage m_eBindingPage = SBindingPage::Keyboard;
    std::optional<uint32_t> m_oPromptChangeTime; // while a capture runs
    // Set after a mouse capture and cleared by the next button release, which HandleMessage
    // swallows.
    bool m_bDropNextRelease = false;
    std::vector<SInputbackups> m_aBindingBackup; // in the commands' order
};
