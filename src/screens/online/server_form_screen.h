// SServerFormScreen, the base of the two forms over the server's settings. A form is a table of switches and
// limits; this moves them between the controls and the record.
#pragma once

#include "core/settings/server_data.h"
#include "screens/online/online_screen.h"

using SServerSetting = int32_t CServerData::*;

struct SServerSwitch {
    int check;
    SServerSetting setting;
};

// The check turns the limit on, and the edit holds it.
struct SServerLimit {
    int check;
    int edit;
    SServerSetting setting;
};

struct SServerForm {
    std::span<const SServerSwitch> switches;
    std::span<const SServerLimit> limits;
    int maxPlayersEdit;
    // An empty edit stands for kOff, and shows every number below 0. Otherwise it stands for 0.
    bool emptyMeansOff;
};

class SServerFormScreen : public SOnlineScreen {
protected:
    static constexpr int kOff = -1;

    // The tables are borrowed.
    explicit SServerFormScreen(const SServerForm& form) : m_Form(form) {}

    static CServerData& GetServerData();
    void ShowForm();
    void SaveForm() const;
    // A limit's edit follows its check.
    void OnClick(int id) override;

    // It is on when it is above 0.
    void SetLimit(const SServerLimit& limit, int value);
    int GetEditNumber(int id) const;

private:
    void SetEditNumber(int id, int value);
    void ShowLimit(const SServerLimit& limit, int value, bool on);

    SServerForm m_Form;
};
