// SInternetUpdate, the update as the network settings screen runs it: in a status line and a slider. A patch
// that has arrived is left with the main menu, whose "Exit" starts it.
#pragma once

#include "app/update/update_engine.h"

class SAppScreen;

class SInternetUpdate : public SUpdateEngine {
public:
    // The ids are those of a text and a slider of the screen.
    SInternetUpdate(SAppScreen& screen, int statusId, int progressId);

    // The screen's timer events. An update stands still while they go to another screen.
    void OnTimer(int timerId);

protected:
    void SetStatusText(std::string_view text) override;
    void SetUpdateTitle(std::string_view text) override;
    void ShowProgress(int64_t received, std::optional<int64_t> length) override;
    void OnPatchReady(const std::string& path) override;

private:
    void SetProgressText(std::string_view text, int percent);

    SAppScreen& m_rScreen;
    int m_iStatusId;
    int m_iProgressId;
};
