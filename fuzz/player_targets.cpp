// What comes from the player's own files, from other players and from the update servers.
#include "app/update/patch_files.h"
#include "core/archive/archive.h"
#include "fuzz/target.h"
#include "hunter/records/hunter_file.h"
#include "hunter/trophies/trophy_folder.h"
#include "hunter/trophies/trophy_page.h"
#include "hunter/trophies/trophy_score.h"
#include "hunter/trophies/trophy_texts.h"
#include "platform/files/file.h"
#include "platform/files/folder.h"
#include "platform/files/path.h"
#include "sample/game/online/messages.h"
#include "tests/support/test_hunter_host.h"

#include <cstdlib>

namespace fuzz {
namespace {

// Both readers also take a file that is not scrambled, which is the kind that mutates well.
void SavePlain(const std::string& name, const auto& object)
{
    std::vector<uint8_t> bytes;
    SArchive archive(bytes, SArchive::Mode::Store);
    archive.Write(object);
    // Closed before the bytes are saved, so that nothing the archive may still hold back is
    // missing from the file.
    archive.Close();
    platform::SaveFile(name, bytes);
}

// Sets "Model" among the others because ReadTrophy asks for the resource name under that key.
std::unique_ptr<SObjectDef> MakeTrophy()
{
    auto trophy = std::make_unique<SObjectDef>();
    for (const auto& [key, value] : {std::pair{"TrType", "Whitetail Deer"},
                                     {"Gender", "Buck"},
                                     {"HunterName", "Ann"},
                                     {"Points", "8"},
                                     {"m_fLenMainBeamL", "21.5"},
                                     {"m_fScorePerSideL", "60.25"},
                                     {"ShotDistance", "80"},
                                     {"Model", "a:b"}})
        trophy->Set(key, value);
    return trophy;
}

void SeedHunters(const std::string&)
{
    // Both paths are made absolute before the host is constructed, so the seeds land in the folder
    // that was current on entry even if the host changes it.
    const std::string seed = platform::FullPath("hunters"), damagedSeed = platform::FullPath("damaged");
    TestHunterHost host;
    host.hunter->AddItem(MakeTrophy());
    host.hunter->AddTrophy(MakeTrophy());
    host.hunter->StartVirtualSeason();
    host.hunters.AddTail(std::make_unique<SHunterInfo>("Bo"))->AddItem(MakeTrophy());
    SavePlain(seed, host.hunters);
    // The second hunter cut short, so that the reader keeps the first.
    std::vector<uint8_t> damaged = platform::ReadFile(seed);
    damaged.resize(damaged.size() - 4);
    platform::SaveFile(damagedSeed, damaged);
}

// Whatever has been read must be fit to be saved again.
void ReadHunters(Bytes input)
{
    // Shared by all inputs and built on the first one, which saves a setup per run but lets files
    // survive from one input to the next.
    static TestHunterHost host;
    AsFile(input, "hunter.cfg");
    const SHunterFileContents contents = ReadHunterFile("key");
    // A file of this name would otherwise outlive this input, because the host is not rebuilt
    // between runs.
    platform::RemoveFile("hunter01.bad");
    contents.hunters->SetDirty();
    // The first read may report a problem, as the input is arbitrary. What was kept from it must
    // then save and read back without any message; abort turns a failure into a crash that the
    // fuzzer records.
    if (!WriteHunterFile(*contents.hunters, "key") || !ReadHunterFile("key").message.empty())
        std::abort();
}

void ReadTrophy(Bytes input)
{
    static TestHunterHost host;
    host.folder.Write("trophy/input.cfg", AsText(input));
    // An input that yields no trophy ends here. Otherwise the results of the three calls are
    // dropped, since only their running to the end matters.
    if (const SImportedTrophy file = STrophyFolder().Import("input.cfg"); file.trophy) {
        DescribeTrophy(*file.trophy, STrophyRoomKind::Imported);
        BuildTrophyPage(*file.trophy);
        GetTrophyResourceName(*file.trophy, "Model");
    }
}

void SeedIndex(const std::string&)
{
    // One comment, one regular entry for the version and number that ReadIndex asks for, and one
    // entry with empty fields, a stray space and a path that climbs.
    platform::SaveFile("index", "// patches\r\n5.0:0:host/update/patch.run\r\n::5.0: 1:ftp.host/a/../b\r\n");
}

void ReadIndex(Bytes input)
{
    // Takes the part after the last slash: "host/update/patch.run" gives "patch.run". Without a
    // slash, rfind returns npos, adding 1 wraps to 0, and the whole location is checked.
    for (const std::string& location : FindPatchLocations(AsText(input), "5.0", 0))
        IsPlainFileName(location.substr(location.rfind('/') + 1));
}

void SeedPackets(const std::string&)
{
    // Expands over every alternative of the Message variant, saving a default-constructed one
    // under its index: "0", "1" and so on. A new alternative thus gets a seed without a change
    // here.
    [&]<size_t... Kinds>(std::index_sequence<Kinds...>)
    {
        (platform::SaveFile(std::to_string(Kinds), game::Encode(game::Message(std::in_place_index<Kinds>))), ...);
    }
    (std::make_index_sequence<std::variant_size_v<game::Message>>());
    // Adds a snapshot with one hunter and one deer, so that the encoding of list elements is
    // seeded too.
    platform::SaveFile("full", game::Encode(game::Snapshot{.hunters = {{}}, .deer = {{}}}));
}

void ReadPacket(Bytes input)
{
    // Whatever the decoder accepts, the encoder must cope with; input that does not decode ends
    // here.
    if (const std::optional<game::Message> message = game::Decode({input.begin(), input.end()}))
        game::Encode(*message);
}

// Runs during static initialisation. The && stops at the first false, so a name that is already
// taken would also keep the targets after it from being added.
const bool kAdded = Add({"hunters", SeedHunters, ReadHunters}) &&
                    Add({"trophy", [](auto&) { SavePlain("trophy", *MakeTrophy()); }, ReadTrophy}) &&
                    Add({"update-index", SeedIndex, ReadIndex}) && Add({"packet", SeedPackets, ReadPacket});

} // namespace
} // namespace fuzz
