// STransparantDialog, the program's modal dialog: a dialog from the catalog, centred over the running
// screen with its magenta left out. It is made, filled in, run once and deleted:
//
//     STransparantDialog dialog("Generic", "YesNo");
//     dialog.SetParent(screen);
//     dialog.SetControlText(100, "Really?");
//     if (dialog.DoModal(UiHost().GetFrameDC()) == kDialogOk) ...
//
// Its idle callback is the display manager's unless another is set. Only that presents what it draws.
// The target should outlive the dialog: controls go on measuring on the one that they were last drawn on.
#pragma once

#include "core/resources/catalog.h"
#include "ui/windows/dialog.h"

class STransparantDialog : public SDialog {
public:
    STransparantDialog(std::string_view group, std::string_view name);
    ~STransparantDialog() override;

    // Returns what the content was ended with, and has no parent afterwards. Without a content, or when
    // the program is asked to quit, it is cancelled.
    int DoModal(SDC* target) override;
    virtual SWindow* FindControl(int id) const;

    // Null when the catalog lacks it.
    SDialog* GetContent() const { return m_pContent.get(); }
    // For a control that may be missing.
    void SetControlText(int id, std::string_view text);
    std::string GetControlText(int id) const;
    // DoModal does this too.
    void CentreContent();

private:
    void DrawScreenBeneath();
    void PackContent(SDC& maker);
    int RunOverParent(SDC* target);

    SResourceRef<SDialog> m_pContent;
    std::unique_ptr<SSurfaceDC> m_pBackgroundDC;
    std::unique_ptr<SSurfaceDC> m_pAtlas;
};
