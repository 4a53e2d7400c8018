/*
 * Owns the renderer, sounds, worlds and collections of a session, and controls the order in which
 * they go. The worlds must let go of the renderer before it is deleted, which is why both the
 * destructor and outside callers go through ReleaseRenderer. Apart from that, it reads named
 * sections out of script files and describes the loaded map from the renderer's tags.
 */
#include "actors/session/game_items.h"

#include "actors/scene/actor_world.h"
#include "actors/session/client_info.h"
#include "audio/manager/sound.h"
#include "core/files/text_file.h"
#include "platform/files/file.h"
#include "platform/system/clock.h"
#include "world/renderer/parser.h"

namespace {

constexpr int kCollectionSlots = 32;
constexpr int kMapNameLength = 200;
constexpr int kMapStateLength = 25;

std::unique_ptr<SDataCollection> MakeCollection()
{
    return std::make_unique<SDataCollection>(kCollectionSlots, kCollectionSlots);
}

// The name of the section that a line outside any section opens.
std::optional<std::string_view> GetOpenedSection(std::string_view line)
{
    const std::size_t brace = line.find('{');
    if (brace == line.npos || Trim(line).starts_with("//"))
        return std::nullopt;
    // "hud {" opens "hud". Text after the brace is dropped.
    return Trim(line.substr(0, brace));
}

std::string CollectSections(std::string_view script, std::string_view wanted)
{
    std::string text;
    std::optional<std::string_view> section;
    for (const std::string_view line : platform::SplitLines(script)) {
        // The opening line is never collected itself. Only a brace in the first column closes a
        // section, so an indented one is kept as text. Sections of the same name are joined in
        // file order.
        if (!section)
            section = GetOpenedSection(line);
        else if (line.starts_with('}'))
            section.reset();
        else if (EqualsNoCase(*section, wanted))
            text += line;
    }
    return text;
}

SString ReadMapTag(const SParser* renderer, std::string_view name, int maxLength)
{
    std::string value(maxLength, '\0');
    int type = 0;
    if (renderer)
        renderer->GetMapTagValue(name, &type, value.data(), maxLength);
    return value;
}

} // namespace

SGameItems::SGameItems()
    : m_tGameTime(platform::CalendarTime()), m_pSound(std::make_unique<SSound>()),
      m_pHuntWorld(std::make_unique<SActorWorld>()), m_pSecondWorld(std::make_unique<SActorWorld>()),
      m_pViewModelWorld(std::make_unique<SActorWorld>()), m_pStrings(MakeCollection()), m_pActions(MakeCollection()),
      m_pVariables(MakeCollection()), m_pSoundNames(MakeCollection()), m_pClientInfo(std::make_unique<SClientInfo>())
{
}

SGameItems::~SGameItems()
{
    // Named with its class because virtual dispatch in a destructor does not reach a derived
    // override. It comes first, while the worlds it visits still exist.
    SGameItems::ReleaseRenderer();
    // The sound manager borrows the sound names. The worlds leave its buffers alone.
    m_pSound.reset();
    m_pHuntWorld.reset();
    m_pSecondWorld.reset();
    m_pViewModelWorld.reset();
}

bool SGameItems::ReleaseRenderer()
{
    // Makes a second call harmless, as when the destructor follows an explicit release.
    if (!m_pRenderer)
        return false;
    // Done before anything is torn down, so that no world is left pointing at a deleted renderer.
    for (SActorWorld* world : {m_pHuntWorld.get(), m_pSecondWorld.get(), m_pViewModelWorld.get()})
        world->ForgetRenderer();
    EndRendererSession();
    m_pRenderer->StopDevice();
    // The result has to be taken before the next line deletes the renderer.
    const bool released = m_pRenderer->ReleaseWorld();
    m_pRenderer.reset();
    return released;
}

void SGameItems::EndRendererSession()
{
    if (m_pRenderer)
        m_pRenderer->EndRunningSession();
}

void SGameItems::ResetClientInfo()
{
    m_pClientInfo->Reset();
}

int SGameItems::LoadScriptText(std::string_view fileName, std::string_view section, char* buffer, int size)
{
    return CopyToBuffer(CollectSections(LoadTextFile(fileName).value_or(""), section), buffer, size);
}

std::string SGameItems::GetMapDescription() const
{
    const SString name = ReadMapTag(m_pRenderer.get(), "MapName", kMapNameLength);
    const SString state = ReadMapTag(m_pRenderer.get(), "MapState", kMapStateLength);
    // One tag is enough for a description: a name without a state gives "name, " with the comma
    // left in.
    if (name.IsEmpty() && state.IsEmpty())
        return "???";
    return FormatText("%s, %s", name.c_str(), state.c_str());
}
