/*
 * Stores the season's place and herd in two separate blocks, each led by a version, and ages the
 * herd between hunts. Both blocks are read into locals first, and the members change only after
 * the last transfer.
 */
#include "sample/game/hunt/season.h"

#include "core/archive/archive.h"
#include "sample/game/hunt/herd.h"

namespace game {
namespace {

constexpr int32_t kVersion = 1;

void TransferVersion(SArchive& archive)
{
    int32_t version = kVersion;
    archive.Transfer(version);
    // When saving, the version is unchanged and this never throws.
    if (version != kVersion)
        throw SArchiveException(SArchiveException::Cause::BadSchema);
}

} // namespace

void SeasonMemory::SerializeWorld(SArchive& archive)
{
    std::string file = mapFile;
    HunterState hunter;
    if (camp)
        hunter = {.position = camp->position, .heading = camp->heading};
    TransferVersion(archive);
    archive.Transfer(file, hunter);
    mapFile = file;
    camp = {hunter.position, hunter.heading};
}

void SeasonMemory::SerializeDeer(SArchive& archive)
{
    std::vector<DeerState> states = deer.value_or(std::vector<DeerState>());
    TransferVersion(archive);
    archive.Transfer(states);
    // A block with more deer than a herd holds is cut.
    states.resize(std::min(states.size(), Herd::kSize));
    deer = states;
}

void SeasonMemory::PassYears(int years)
{
    if (!deer || years <= 0)
        return;
    // At 6 years a deer lives through 2 more, to 8, but not through 3. Subtracting avoids an
    // overflow with a huge number of years, and those left still fit their byte.
    std::erase_if(*deer, [=](const DeerState& state) { return years > DeerTraits::kOldest - state.traits.age; });
    for (DeerState& state : *deer)
        state.traits.age += years;
}

} // namespace game
