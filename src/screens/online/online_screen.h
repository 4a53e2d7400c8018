// SOnlineScreen, the base of the screens of online play. They are forms: nothing on them slides, and they
// switch to the next screen at once. A control that the content lacks is passed over, and reads as empty.
#pragma once

#include "screens/common/menu_screen.h"

#include <span>

// The content's list-menu fonts go with it.
struct SButtonLabel {
    int32_t id;
    std::string_view caption;
    int32_t offset = 0; // to the right
};

// An edit box's caret is black unless it is told otherwise.
void WhitenCarets(const SWindow* content);

// Passes over what is no edit box.
void MaskPassword(SWindow* control);

class SOnlineScreen : public SAppScreen {
public:
    static constexpr std::string_view kScreenGroup = "MultiPlayerScreen";
    static constexpr int kBack = 2000;
    static constexpr int kNext = 2010;

    // What a dialog over the screen reports is not for the screen.
    int OnNotify(int id, int code) final;
    std::string_view GetScreenGroup() const override { return kScreenGroup; }
    std::string_view GetAmbientSound() const override { return kMenuAmbient; }
    std::string_view GetMusic() const override { return kMenuMusic; }

protected:
    virtual void OnClick(int id) = 0;
    virtual void OnOtherNotify(int /*id*/, int /*code*/) {}

    void LabelButtons(std::span<const SButtonLabel> labels);
    void ShowMessage(std::string_view text);
    std::string GetControlText(int id) const;
};
