// SUpdateDlg shows an update in a dialog of its own, for an owner that has no room for a status line:
//
//     SUpdateDlg dialog;
//     dialog.m_UpdateSettings = GetUpdateSettings();
//     dialog.StartTransfer();
//     dialog.DoModal(target);
//
// It records nothing and starts nothing. When no patch is to be had it says so, and waits for the player.
#pragma once

#include "app/dialogs/transparant_dialog.h"
#include "app/update/update_engine.h"

class SUpdateDlg : public STransparantDialog, public SUpdateEngine {
public:
    // The results with which it ends by itself.
    static constexpr int kCannotFetch = 0;
    static constexpr int kFinished = 2;

    SUpdateDlg();

    void OnTimer(int timerId) override { StepUpdate(timerId); }
    // Empty unless a patch has been fetched and verified.
    const std::string& GetPatchPath() const { return m_strPatchPath; }

protected:
    void SetStatusText(std::string_view text) override;
    void SetUpdateTitle(std::string_view text) override { SetText(text); }
    void ShowProgress(int64_t received, std::optional<int64_t> length) override;
    void OnPatchReady(const std::string& path) override;
    void OnUpdateFailed(Failure failure) override;

private:
    void SetProgressText(std::string_view text) { SetStatusText(text); }
    void End(int result);

    std::string m_strPatchPath;
};
