// SButton, the push, toggle and radio button. Its resources are its looks: normal, pressed, hover and
// disabled, of which the later ones may be missing. Its caption is drawn over them in the font of its
// state; with no images at all it shows its text.
#pragma once

#include "ui/windows/window.h"

class SButton : public SWindow {
    DECLARE_CLASS_RECORD;

    // What GetType answers.
    static constexpr int32_t kType = 9;

    SButton() { m_iType = kType; }

    void Serialize(SArchive& archive) override;
    // With its state, its group and the look of its caption, but not the caption itself.
    SResource* Clone(SResource* target) const override;
    int Accept(SResourceVisitor& visitor) override;
    int Draw(SDC* target) override;
    bool DescribeDrawing(SDrawnState& state) const override;
    void OnLButtonDown(uint32_t flags, SPoint point) override;
    void OnRButtonDown(uint32_t flags, SPoint point) override;
    void OnLButtonUp(uint32_t flags, SPoint point) override;
    void OnRButtonUp(uint32_t flags, SPoint point) override;
    void OnMouseEnter() override;

    virtual bool CreateButton(std::string_view text, uint32_t style, const SRect& rect, SWindow* parent, int id);
    virtual int Reserved62(void*) { return 0; }
    virtual void DrawCaption(SDC& target);
    // Checking a radio button clears every other button of its group among its siblings.
    virtual void SetCheck(bool check);
    virtual bool IsChecked() const { return m_bPressed; }
    virtual void SetGroup(int32_t group) { m_iGroup = group; }
    virtual int32_t GetGroup() const { return m_iGroup; }

    bool GetCheck() const { return IsChecked(); }

private:
    void Press();
    void Release();
    void ClearGroup();
    int ChooseImage() const;
    int ChooseStateImage() const;
    SFont* ChooseCaptionFont() const;
    void DrawFace(SDC& target, int image);

    bool m_bPressed = false;
    int32_t m_iGroup = 0;
    int m_iNormalImage = 0;
    int m_iPressedImage = 1;
    int m_iHoverImage = 2;
    bool m_bEntered = false; // the mouse's entry has been reported
};
