// The hub's hunters, and the kind of hunt.
#include "app/hub/game_objects.h"
#include "app/library/game_dll.h"
#include "core/settings/config_data.h"
#include "hunter/host.h"
#include "hunter/records/hunter_file.h"
#include "hunter/records/hunter_list.h"
#include "input/input_object.h"

namespace {

// The library's property "GameType", by SGameType.
constexpr const char* kGameTypeNames[] = {"QuickHunt", "SeasonHunt", "Multiplayer", "Multiplayer",
                                          "QuickHuntCompetitive"};

} // namespace

SHunterInfoList* SGameObjects::LoadHunterFile(bool reset)
{
    if (reset || !m_pHunterList) {
        // The current hunter may belong to the list that is about to be replaced, so the pointer
        // is dropped before the old list is destroyed.
        m_pCurrentHunter = nullptr;
        SHunterFileContents contents = ReadHunterFile(GetScrambleKey(*m_pInstallation));
        m_pHunterList = std::move(contents.hunters);
        if (!contents.message.empty())
            HunterHost().ShowMessage(contents.message);
    }
    // Choosing the first hunter goes through SetCurrentHunter, so the library gets the notes too.
    // A hunter chosen earlier stays current when nothing was reloaded.
    if (!m_pCurrentHunter)
        SetCurrentHunter(m_pHunterList->GetAt(0));
    return m_pHunterList.get();
}

bool SGameObjects::SaveHunterFile()
{
    return SaveHunterFile(SaveFailure::Told);
}

bool SGameObjects::SaveHunterFile(SaveFailure failure)
{
    // Where player files are not written this counts as success, so callers do not take the
    // skipped write for a failure.
    return !m_bWritesPlayerFiles || ::SaveHunterFile(failure);
}

void SGameObjects::SetCurrentHunter(SHunterInfo* hunter)
{
    // Null is allowed: it clears the current hunter, but the library keeps the notes that it was
    // last given.
    m_pCurrentHunter = hunter;
    if (hunter)
        m_pGameLibrary->SetProperty("PlayerNotes", hunter->m_Bio.m_strNotes);
}

void SGameObjects::SetGameType(SGameType type)
{
    m_eGameType = type;
    // The cast makes a negative type a huge index, so a type without a name is stored in the hub
    // but leaves the library's property as it was. Types 2 and 3 both send "Multiplayer".
    if (const auto index = static_cast<size_t>(type); index < std::size(kGameTypeNames))
        m_pGameLibrary->SetProperty("GameType", kGameTypeNames[index]);
}

bool SGameObjects::NeedGunCalibration() const
{
    const SInputObjSettings& input = m_pInput->GetSettings();
    return m_pConfig->system.sys_fullscreen && input.inp_calibratelightgun && input.inp_lightgun;
}
