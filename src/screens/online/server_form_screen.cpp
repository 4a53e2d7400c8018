/*
 * Copies the server settings between the configuration record and the controls by walking the
 * tables in m_Form, whose member pointers name the field for each control. ShowForm reads the
 * record and SaveForm writes it; in between, edits live in the controls alone.
 */
#include "screens/online/server_form_screen.h"

#include "app/hub/game_objects.h"
#include "core/settings/config_data.h"
#include "screens/common/control_values.h"

CServerData& SServerFormScreen::GetServerData()
{
    return Hub().GetConfig().server;
}

void SServerFormScreen::ShowForm()
{
    const CServerData& server = GetServerData();
    for (const SServerSwitch& rule : m_Form.switches)
        ShowCheck(*this, rule.check, server.*rule.setting != 0);
    // Here 0 still counts as on, unlike in SetLimit; only a negative value such as kOff clears the
    // check.
    for (const SServerLimit& limit : m_Form.limits)
        ShowLimit(limit, server.*limit.setting, server.*limit.setting >= 0);
    SetEditNumber(m_Form.maxPlayersEdit, server.srv_maxplayers);
    WhitenCarets(GetContentWindow());
}

void SServerFormScreen::SaveForm() const
{
    CServerData& server = GetServerData();
    for (const SServerSwitch& rule : m_Form.switches)
        server.*rule.setting = IsControlChecked(*this, rule.check);
    // A cleared check stores kOff, whatever number the edit still shows.
    for (const SServerLimit& limit : m_Form.limits)
        server.*limit.setting = IsControlChecked(*this, limit.check) ? GetEditNumber(limit.edit) : kOff;
    server.srv_maxplayers = GetEditNumber(m_Form.maxPlayersEdit);
}

void SServerFormScreen::OnClick(int id)
{
    for (const SServerLimit& limit : m_Form.limits)
        if (id == limit.check)
            EnableControl(*this, limit.edit, IsControlChecked(*this, id));
}

void SServerFormScreen::SetLimit(const SServerLimit& limit, int value)
{
    ShowLimit(limit, value, value > 0);
}

void SServerFormScreen::ShowLimit(const SServerLimit& limit, int value, bool on)
{
    ShowCheck(*this, limit.check, on);
    SetEditNumber(limit.edit, value);
    EnableControl(*this, limit.edit, on);
}

int SServerFormScreen::GetEditNumber(int id) const
{
    const std::string text = GetControlText(id);
    return text.empty() && m_Form.emptyMeansOff ? kOff : ParseInt(text);
}

void SServerFormScreen::SetEditNumber(int id, int value)
{
    // With emptyMeansOff, -1 shows as an empty edit, and GetEditNumber turns that back into -1;
    // without it, the edit reads "-1".
    SetControlText(*this, id, value < 0 && m_Form.emptyMeansOff ? "" : std::to_string(value));
}
