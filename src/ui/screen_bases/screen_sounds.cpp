/*
 * Turns sound references into ids of the session's sound manager, then loads and plays them by id.
 * The ids of the ambient loop and the music are kept in the host's shared screen state, so a new
 * screen can compare its own with what the last one started. SScreenVoices collects references
 * with Add, turns them into ids in Load and draws from those ids in Play, so a line added after
 * Load waits for the next Load.
 */
#include "ui/screen_bases/screen_sounds.h"

#include "audio/manager/sound.h"
#include "core/settings/config_data.h"
#include "core/text/text.h"
#include "platform/system/random.h"
#include "ui/host.h"
#include "ui/windows/screen.h"

#include <utility>

namespace {

constexpr int kMaxDraws = 10;
constexpr int kPercent = 100;

// An empty reference never reaches the manager. It becomes kNoSound, which is how an empty loop
// reference comes to replace and stop the former loop.
int Register(SSound& sound, std::string_view reference)
{
    return reference.empty() ? SSound::kNoSound : sound.RegisterSound(reference);
}

// The click, then the hover sound. Registering them again gives the same ids.
std::array<int, 2> RegisterSharedSounds(SSound& sound)
{
    return {sound.RegisterGroupSound("Interface", "ms-mouseclick01"),
            sound.RegisterGroupSound("Interface", "ms-mouseover01")};
}

// The sound manager, when the player wants to hear voices.
SSound* GetSoundForVoices()
{
    const CConfigData* config = UiHost().GetConfig();
    // A missing configuration counts as voices switched off.
    return config && config->system.sys_activatesound ? UiHost().GetSessionSound() : nullptr;
}

// The range must not be empty, since its size is the divisor; both callers' paths test that first.
template <class Range>
const auto& DrawFrom(const Range& range)
{
    return range[platform::Random() % range.size()];
}

// Each later entry replaces the choice with a falling chance, which favours none of them much.
std::string_view ChooseAny(std::span<const std::string_view> references)
{
    std::string_view chosen;
    int position = 0;
    // With three references the chances are 100, 50 and 33 percent, so the last wins in 33 of 100
    // cases and the others in about 33.5 each. From the 101st on, the integer division gives 0 and
    // an entry is never chosen. An empty list gives an empty choice.
    for (std::string_view reference : references)
        if (platform::Random() % kPercent < kPercent / ++position)
            chosen = reference;
    return chosen;
}

std::string_view ChooseOtherThan(std::span<const std::string_view> references, std::string_view last)
{
    for (int draw = 0; draw < kMaxDraws; ++draw)
        if (const std::string_view reference = DrawFrom(references); !EqualsNoCase(reference, last))
            return reference;

    // Reached when all ten draws hit the last line. Its successor is taken, wrapping at the end; a
    // list of one gives (0 + 1) % 1 = 0, so its only line is repeated.
    for (size_t i = 0; i < references.size(); ++i)
        if (EqualsNoCase(references[i], last))
            return references[(i + 1) % references.size()];
    return {};
}

} // namespace

int PlayNamedSound(std::string_view reference)
{
    SSound* sound = UiHost().GetSessionSound();
    if (!sound)
        return SSound::kNoSound;
    const int id = Register(*sound, reference);
    sound->LoadAppSound(id);
    sound->PlayAppSound(id);
    return id;
}

void ShareInterfaceSounds(SScreen& screen)
{
    SSound* sound = UiHost().GetSessionSound();
    if (!sound)
        return;
    const auto [click, hover] = RegisterSharedSounds(*sound);
    sound->LoadAppSound(click);
    sound->LoadAppSound(hover);
    screen.SetSounds(sound->FindAppBuffer(click), sound->FindAppBuffer(hover));
}

void UnloadUnsharedSounds()
{
    if (SSound* sound = UiHost().GetSessionSound())
        sound->UnloadAppSoundsExcept(RegisterSharedSounds(*sound));
}

void PlayAmbientLoop(std::string_view reference)
{
    SSound* sound = UiHost().GetSessionSound();
    if (!sound)
        return;
    const int id = Register(*sound, reference);
    const int former = std::exchange(UiHost().GetSharedScreenState().ambientSound, id);
    // The same id is left alone, so the loop does not start over.
    if (id == former)
        return;
    sound->StopAppSound(former);
    sound->LoadAppSound(id);
    sound->PlayAppSound(id, platform::kPlayLooping);
}

void PlayMusicLoop(std::string_view reference)
{
    SSound* sound = UiHost().GetSessionSound();
    if (!sound)
        return;
    const CConfigData* config = UiHost().GetConfig();
    // With music switched off this acts like an empty reference: nothing starts and the former
    // piece stops.
    const int id = config && config->sound.snd_music ? Register(*sound, reference) : SSound::kNoSound;

    // Unlike the ambient loop, the buffer itself is asked, so a piece that has stopped starts
    // again from its beginning even when its id is unchanged.
    if (SDXSoundBuffer* music = sound->FindAppBuffer(id); music && !music->IsPlaying()) {
        sound->LoadAppSound(id);
        music->SetCurrentPosition(0);
        music->Play(platform::kPlayLooping);
    }
    if (const int former = std::exchange(UiHost().GetSharedScreenState().musicSound, id); former != id)
        sound->StopAppSound(former);
}

void SScreenVoices::Add(std::string_view group, std::string_view reference)
{
    GSoundGroup* found = FindGroup(group);
    if (!found) {
        found = &m_aGroups.emplace_back();
        found->name = group;
    }
    // The reference is only stored here. Group names match in any case, and the first spelling
    // stays.
    found->references.emplace_back(reference);
    found->lastPlayed = kNone;
}

void SScreenVoices::Load()
{
    SSound* sound = UiHost().GetSessionSound();
    if (!sound)
        return;
    // What an earlier Load loaded is unloaded by its old ids, before the loop below clears them.
    if (m_bVoicesLoaded)
        Release();
    for (GSoundGroup& group : m_aGroups) {
        group.sounds.clear();
        for (const std::string& reference : group.references)
            sound->LoadAppSound(group.sounds.emplace_back(Register(*sound, reference)));
    }
    m_bVoicesLoaded = true;
}

void SScreenVoices::Release()
{
    SSound* sound = UiHost().GetSessionSound();
    if (!sound)
        return;
    for (const GSoundGroup& group : m_aGroups)
        for (const int id : group.sounds)
            sound->UnloadAppSound(id);
    m_bVoicesLoaded = false;
}

void SScreenVoices::Play(std::string_view group)
{
    SSound* sound = GetSoundForVoices();
    GSoundGroup* found = FindGroup(group);
    if (!sound || !found || found->sounds.empty())
        return;

    int id = found->sounds.front();
    // A group of one keeps its only id. Otherwise up to ten draws look for an id other than the
    // last, and the tenth stands even if it repeats.
    for (int draw = 0; found->sounds.size() > 1 && draw < kMaxDraws; ++draw)
        if (id = DrawFrom(found->sounds); id != found->lastPlayed)
            break;
    sound->PlayAppSound(id);
    found->lastPlayed = id;
}

void SScreenVoices::PlayEntryVoice(std::span<const std::string_view> references, bool noRepeat)
{
    if (!GetSoundForVoices() || references.empty())
        return;
    const std::string_view chosen =
        noRepeat && !m_strLastVoice.empty() ? ChooseOtherThan(references, m_strLastVoice) : ChooseAny(references);
    if (chosen.empty())
        return;
    m_iEntryVoice = PlayNamedSound(chosen);
    // Kept as a copied string, and only with noRepeat, so that other entry voices do not disturb
    // the comparison.
    if (noRepeat)
        m_strLastVoice = chosen;
}

void SScreenVoices::ReleaseEntryVoice()
{
    if (SSound* sound = UiHost().GetSessionSound())
        sound->UnloadAppSound(m_iEntryVoice);
}

SScreenVoices::GSoundGroup* SScreenVoices::FindGroup(std::string_view name)
{
    const auto found =
        std::ranges::find_if(m_aGroups, [&](const auto& group) { return EqualsNoCase(group.name, name); });
    return found == m_aGroups.end() ? nullptr : &*found;
}
