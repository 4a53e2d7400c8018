/*
 * Stores an emitter's wave names and parameters, and finds the folder that holds its waves. The
 * search through several paths hands each one to LoadFromDirectory, which tests for the first wave
 * name only and opens nothing.
 */
#include "audio/waves/sound_emitter.h"

#include "core/archive/archive.h"
#include "core/files/file_system.h"
#include "core/resources/resource_visitor.h"
#include "platform/files/folder.h"

#include <algorithm>

DEFINE_CLASS_RECORD(SSoundEmitterInfo, SObject, 1);
DEFINE_CLASS_RECORD(SSoundEmitter, SResource, 1);

void SSoundEmitterInfo::Serialize(SArchive& archive)
{
    // This order is the stored layout, so moving a field would misread existing archives.
    archive.Transfer(m_uLeadingWord, m_afAngles, m_auWords, m_afRange);
}

SSoundEmitter::SSoundEmitter(std::string_view waveName, const SSoundEmitterInfo& info)
    : m_aWaveNames{std::string(waveName)}, m_info(info)
{
}

SSoundEmitter::~SSoundEmitter()
{
    // The children are owned here, so each one is deleted before its pointer is dropped.
    for (; !m_aResources.empty(); m_aResources.pop_back())
        delete m_aResources.back();
}

void SSoundEmitter::Serialize(SArchive& archive)
{
    SResource::Serialize(archive);
    archive.Transfer(m_info, m_aWaveNames);
}

bool SSoundEmitter::LoadFromSearchPaths(const SStringArray& searchPaths, SLoadContext context)
{
    // Stops at the first path that succeeds, so earlier paths take precedence.
    return std::ranges::any_of(searchPaths, [&](const SString& path) { return LoadFromDirectory(path, context); });
}

bool SSoundEmitter::LoadFromDirectory(std::string_view directory, SLoadContext)
{
    if (m_aWaveNames.empty())
        return false;
    // The names come from the catalog, and none may lead out of the game.
    const std::string path = SFileSystem::JoinInside(directory, m_aWaveNames.front());
    if (path.empty() || !platform::Exists(path))
        return false;
    // Set only on success; a failed search leaves the former folder.
    m_sFolder = directory;
    return true;
}

int SSoundEmitter::Accept(SResourceVisitor& visitor)
{
    return visitor.VisitSoundEmitter(*this);
}

void SSoundEmitter::CopyFrom(const SSoundEmitter& other)
{
    m_sFolder = other.m_sFolder;
    m_info.CopyFrom(other.m_info);
}

std::string SSoundEmitter::GetWaveName(int index) const
{
    // The signed size lets a negative index be compared without turning into a large one.
    return index >= 0 && index < std::ssize(m_aWaveNames) ? m_aWaveNames[index] : std::string();
}
