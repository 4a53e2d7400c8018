/*
 * Shows the sound settings and writes them back at Ok. The driver button lists descriptions while
 * m_aDriverModules keeps the matching module names, so a position in the one picks the config
 * value from the other. The sound type button folds two config flags into one choice, which
 * ApplySettings splits again before it hands the data to the sound manager.
 */
#include "screens/settings/tabs/sound_screen.h"

#include "app/hub/game_objects.h"
#include "audio/manager/sound.h"
#include "core/settings/config_data.h"
#include "screens/common/control_values.h"

namespace {

enum SoundType { kEmulation, kSoftware, kHardware };
constexpr std::string_view kSoundTypes[] = {"Emulation", "Software", "Hardware"};

// With 3D off the type is Emulation whatever snd_3dsoftware says; with it on, that flag picks
// Software or Hardware.
SoundType GetSoundType(const CSoundData& sound)
{
    return !sound.snd_3denabled ? kEmulation : sound.snd_3dsoftware ? kSoftware : kHardware;
}

} // namespace

void SSoundScreen::CreateControls()
{
    SetCheckCaption(*this, kEnableSound, "Enable Snd.");
    SetCheckCaption(*this, kEnableMusic, "Enable Music");
    SetCheckCaption(*this, kHitMissVoice, "Hit/Miss Voc.");
    AddListButton(kDriver, {300, 25}, "Sound Drv.");
    AddListButton(kSoundType, {300, 85}, "Sound Type", kSoundTypes);
}

void SSoundScreen::ShowSettings()
{
    const CConfigData& config = Hub().GetConfig();
    ListDrivers(config.sound.snd_driver);
    ShowCheck(*this, kEnableSound, config.sound.snd_enabled);
    ShowCheck(*this, kEnableMusic, config.sound.snd_music);
    ShowChoice(*this, kSoundType, GetSoundType(config.sound));
    ShowCheck(*this, kHitMissVoice, config.system.sys_hitmissvoice);
}

void SSoundScreen::ListDrivers(std::string_view chosenModule)
{
    const SSound& sound = Hub().GetSound();
    SStringArray descriptions;
    // Cleared and filled again on each showing, together with the button, so that the positions in
    // both keep matching.
    m_aDriverModules.clear();
    sound.GetDriverNames(descriptions, &m_aDriverModules);

    if (auto* button = FindControl<SButtonTextList>(kDriver)) {
        button->ResetContent();
        for (const SString& description : descriptions)
            button->AddString(description);
        button->SetCurSel(sound.FindDriverByModule(chosenModule));
    }
}

bool SSoundScreen::IsChange(int id, int) const
{
    // The first four ids are consecutive, 6002 to 6005; the voice box lies apart at 14000.
    return (id >= kEnableSound && id <= kSoundType) || id == kHitMissVoice;
}

void SSoundScreen::ApplySettings()
{
    CConfigData& config = Hub().GetConfig();
    CSoundData& sound = config.sound;
    // With no drivers listed there is nothing to index, so the module becomes an empty string.
    if (const auto* button = FindControl<SButtonTextList>(kDriver))
        sound.snd_driver = m_aDriverModules.empty() ? SString() : m_aDriverModules[button->GetCurSel()];
    ReadCheck(*this, kEnableSound, sound.snd_enabled);
    ReadCheck(*this, kEnableMusic, sound.snd_music);
    ReadCheck(*this, kHitMissVoice, config.system.sys_hitmissvoice);

    SoundType type = GetSoundType(sound);
    ReadChoice(*this, kSoundType, type);
    // Emulation clears both flags, Software sets both, and Hardware sets just the first.
    sound.snd_3denabled = type != kEmulation;
    sound.snd_3dsoftware = type == kSoftware;
    // Comes last, since it passes on the data filled in above.
    Hub().GetSound().Init(nullptr, &sound, nullptr);
}
