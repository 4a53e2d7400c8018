/*
 * Follows a catalog from adding items, through look-ups that load, count and release their
 * objects, to saving and reading it back, and checks that paths in its entries do not lead out of
 * the game. The fixture makes the factory build a Probe for sounds, whose counters and texts
 * reveal which loading steps the catalog took. A first load reads the file and then runs a second
 * stage; a later one on a kept object needs only the latter. Where a saved catalog is read and its
 * files are searched for, the test may have to set the search paths again.
 */
#include "core/archive/archive.h"
#include "core/resources/catalog.h"
#include "core/resources/file_handler.h"
#include "core/resources/qfm_loader.h"
#include "core/resources/resource_factory.h"
#include "platform/files/file.h"
#include "platform/files/path.h"
#include "tests/support/log_lines.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

using Kind = SResourceKind;

// Holds its file's text, refuses the text "bad", and counts what the catalog does with it.
struct Probe : SResource {
    void Serialize(SArchive& archive) override { archive.Transfer(content); }
    void Unload() override { ++unloads; }
    SResource* Clone(SResource*) const override { return new Probe; }
    bool LoadFromFile(platform::File& file) override
    {
        ++fileLoads;
        content = platform::ReadFileAsText(file.Path());
        return content != "bad";
    }
    bool LoadFromSearchPaths(const SStringArray&, SLoadContext context) override
    {
        // A set context makes the second stage throw after the first has succeeded, which lets a
        // test check the clean-up between the two.
        if (context.IsSet())
            throw SUserException();
        ++secondStages;
        return true;
    }
    bool LoadFromDirectory(std::string_view folder, SLoadContext) override
    {
        directory = folder;
        return true;
    }

    // The starting value of directory stays unless LoadFromDirectory runs, so tests can tell
    // whether it was called at all.
    std::string content, directory = "unchanged";
    int fileLoads = 0, secondStages = 0, unloads = 0;
};

class Catalog : public testing::Test {
protected:
    Catalog() { catalog.SearchPaths() = {folder.Path("base"), folder.Path("disc\\")}; }
    // The creator table is shared by the whole process; without this, later tests would get probes
    // for their sounds.
    ~Catalog() override { SResourceFactory::SetCreator(Kind::Sound, m_pRealCreator); }

    SCatalogItem& Add(Kind kind, const char* group, const char* directory, const char* name, int variant = 0)
    {
        return catalog.AddItem(std::make_unique<SCatalogItem>(kind, group, directory, name, variant));
    }

    // The cast is unchecked. It holds because sounds in these tests are built by the fixture's
    // creator or set as a Probe by the test, and a failed look-up stays null.
    static Probe* GetSound(SCatalog& from, const char* group, const char* name, SLoadContext context = {})
    {
        return static_cast<Probe*>(from.GetResource(Kind::Sound, group, name, context));
    }

    TempFolder folder;
    SCatalog catalog;

private:
    SResourceFactory::Creator m_pRealCreator = SResourceFactory::SetCreator(
        Kind::Sound, []() -> std::unique_ptr<SResource> { return std::make_unique<Probe>(); });
};

TEST_F(Catalog, LoadsOnceUnloadsOnceAndThenRunsOnlyTheSecondStage)
{
    folder.Write("disc/SOUNDS/Snort.WAV", "snort");
    const SCatalogItem& item = Add(Kind::Sound, "Deer", "Sounds", "snort");

    Probe* sound = GetSound(catalog, "deer", "SNORT");
    ASSERT_TRUE(sound);
    // The handle returned here lives only to the end of the statement and then gives up its
    // reference. The count goes from 1 to 2 and back, so nothing is unloaded.
    EXPECT_EQ(catalog.AcquireByKey<Probe>(Kind::Any, "deer-snort--2-0").get(), sound);
    EXPECT_EQ(sound->unloads, 0);
    EXPECT_TRUE(catalog.ReleaseResource(sound));
    EXPECT_TRUE(catalog.ReleaseResource(sound)); // one too many
    EXPECT_EQ(sound->unloads, 1);

    EXPECT_EQ(GetSound(catalog, "Deer", ""), sound);
    EXPECT_EQ(item.GetRefCount(), 1);
    // Three look-ups so far have read the file once and run the second stage twice, since the one
    // made while the object was held did not repeat it.
    EXPECT_EQ(sound->fileLoads, 1);
    EXPECT_EQ(sound->secondStages, 2);

    // Reloading passes ownership of the object to the caller: the address is the same, but the
    // catalog no longer recognizes it and ReleaseResource returns false.
    const auto own = catalog.ReloadResource(sound);
    EXPECT_EQ(own.get(), sound);
    EXPECT_FALSE(catalog.ReleaseResource(sound));
    EXPECT_EQ(item.GetRefCount(), 0);
}

TEST_F(Catalog, AFailedLookUpKeepsNoReference)
{
    Add(Kind::Sound, "Deer", "Sounds", "snort");
    EXPECT_FALSE(GetSound(catalog, "Deer", "snort"));
    folder.Write("base/Sounds/snort.wav", "bad");
    EXPECT_FALSE(GetSound(catalog, "Deer", "snort"));
    folder.Write("base/Sounds/snort.wav", "good");
    // The three failures happen at different points: no file, contents the probe refuses, and an
    // exception in the second stage. A reference left over from one of them would make the last
    // look-up skip the second stage.
    EXPECT_THROW(GetSound(catalog, "Deer", "snort", SLoadContext::FromFlag(true)), SUserException);

    const Probe* sound = GetSound(catalog, "Deer", "snort");
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->secondStages, 1);
}

TEST_F(Catalog, LookUpsMindKindAndVariant)
{
    const SCatalogItem& image = Add(Kind::Image, "Deer", "", "buck");
    EXPECT_FALSE(catalog.FindItem(Kind::Sound, "Deer", "buck"));
    const SCatalogItem& sound = Add(Kind::Sound, "deer", "", "buck", 1);
    folder.Write("base/buck.wav", "");

    // FindItem ignores the variant and returns the sound with variant 1, but GetResource without
    // one does not; the key, whose last number is the variant, reaches it.
    EXPECT_EQ(catalog.FindItem(Kind::Sound, "Deer", "buck"), &sound);
    EXPECT_EQ(catalog.FindItem(Kind::Any, "Deer", "buck"), &image);
    EXPECT_FALSE(catalog.FindItem(static_cast<Kind>(99), "Deer", "buck"));
    EXPECT_FALSE(GetSound(catalog, "Deer", "buck"));
    EXPECT_TRUE(catalog.GetResourceByKey(Kind::Sound, "Deer-buck--2-1"));

    SStringArray names;
    catalog.ListGroups(names);
    // The keys are appended to the groups already in names. Deer and deer count as one group,
    // listed in its first spelling.
    catalog.ListKeysInGroup(Kind::Sound, "DEER", names);
    EXPECT_EQ(names, (SStringArray{"Deer", "deer-buck--2-1"}));
}

TEST_F(Catalog, FindsFilesOnTheSearchPaths)
{
    for (const char* file : {"base/Art/both.jpg", "disc/Art/both.bmp", "disc/Art/photo.jpg", "base/Art/plain.tga"})
        folder.Write(file, "");
    // A search path is tried with all the extensions, jpg included, before the next path, so the
    // jpg in base wins over the bmp in disc. When nothing is found, the result is still a path:
    // the last one tried.
    const struct {
        Kind kind;
        const char *name, *extension, *path;
    } cases[] = {
        {Kind::Image, "both", "bmp", "base\\Art\\both.jpg"}, // each folder is also asked for a "jpg"
        {Kind::Image, "photo", "jpg", "disc\\\\Art\\photo.jpg"},
        {Kind::Image, "plain", "tga", "base\\Art\\plain.tga"},
        {Kind::Sound, "missing", "wav", "disc\\\\Art\\missing.jpg"},
    };
    for (const auto& c : cases) {
        const SCatalogItem& item = Add(c.kind, "G", "Art", c.name);
        EXPECT_EQ(item.GetExtension(), c.extension) << c.name;
        EXPECT_EQ(item.FindFilePath(), folder.Path(c.path));
    }
    EXPECT_EQ(Add(Kind::Sound, "G", "Nowhere", "x").GetDirectory(), folder.Path("disc\\\\Nowhere"));

    // Eight bytes hold seven characters and the closing zero, so the path is cut and the result is
    // the number copied, not the full length. Zero means not found.
    char buffer[8];
    EXPECT_EQ(catalog.FindFile("art\\photo.jpg", buffer, sizeof buffer), 7);
    EXPECT_EQ(buffer, folder.Path().substr(0, 7));
    EXPECT_EQ(catalog.FindFile("none", buffer, sizeof buffer), 0);
}

TEST_F(Catalog, ALookUpAsksTheHostOfEachPathOnce)
{
    for (const char* file : {"base/Art/both.jpg", "disc/Art/both.bmp", "disc/Art/photo.jpg"})
        folder.Write(file, "");
    for (const char* name : {"both", "photo", "plain"}) {
        const SCatalogItem& item = Add(Kind::Image, "G", "Art", name);
        const platform::ScopedPathRecord record;
        item.FindFilePath();
        std::vector<std::string> asked = record.GetHostPaths();
        std::ranges::sort(asked);
        const auto twice = std::ranges::adjacent_find(asked);
        // The message dereferences twice, but gtest evaluates it only when the check fails, and
        // then twice is not the end.
        EXPECT_TRUE(twice == asked.end()) << name << " asks twice of " << *twice;
    }
}

TEST_F(Catalog, BaseDirectoriesTakeThePlaceOfTheSearchPaths)
{
    folder.Write("release/Packed/snort.wav", "packed");
    catalog.SetBaseDirectory(folder.Path("work"));
    catalog.SetAlternateBaseDirectory(folder.Path("release"));
    SCatalogItem& item = Add(Kind::Sound, "Deer", folder.Path("work\\Sounds").c_str(), "snort");
    item.SetPaths(folder.Path("release\\Packed"), "snort", true);
    // False asks for the path relative to the base directory. The full path is given even though
    // no such file was written under work.
    EXPECT_EQ(item.FindFilePath(false), "Sounds\\snort.wav");
    EXPECT_EQ(item.FindFilePath(), folder.Path("work\\Sounds\\snort.wav"));

    // The flag is switched through the returned reference. From then on the sound comes from
    // release\Packed, the alternate path set above, and its second stage gets that folder.
    catalog.UseAlternateDirectory() = true;
    const Probe* sound = GetSound(catalog, "Deer", "snort");
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->directory, folder.Path("release\\Packed"));
}

TEST(CatalogPaths, FoldsAndRelates)
{
    EXPECT_EQ(SCatalogItem::CollapseParentSteps(R"(C:\A\B\..\B\c.wav)"), R"(C:\A\B\c.wav)");
    // A step up is folded only when it goes straight back into the folder it left. BB merely
    // starts with B, so folder names must be compared whole.
    for (const char* kept : {R"(C:\A\B\..\C\c.wav)", R"(C:\A\B\..\BB)", R"(\..\a)", "a"})
        EXPECT_EQ(SCatalogItem::CollapseParentSteps(kept), kept);

    // Closing backslashes are dropped when the two paths can be related, but a path on another
    // drive comes back untouched.
    const struct {
        const char *base, *path, *relative;
    } cases[] = {
        {R"(C:\A\B\)", R"(C:\A\C\D\)", R"(..\C\D)"}, {R"(C:\A\B)", R"(C:\A)", ".."}, {R"(C:\A)", R"(C:\A)", ""},
        {R"(C:\A)", R"(D:\A)", R"(D:\A)"},           {"", R"(A\)", R"(A\)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SCatalogItem::MakeRelative(c.base, c.path), c.relative) << c.base << " " << c.path;
}

TEST_F(Catalog, WhatWasEditedIsReadBack)
{
    folder.Write("base/click.wav", "embedded sound");
    folder.Write("base/snort.wav", "loose sound");
    folder.Write("disc/buck.qfm", "");
    // Sounds in an embedded group are stored in the catalog file with their contents. That is why
    // click still reads embedded sound after its file has been changed below, while snort is read
    // from disk.
    catalog.AddEmbeddedGroup("Menu");
    SCatalogItem& click = Add(Kind::Sound, "Menu", "", "click");
    click.AddText("note");
    click.AddChild(Add(Kind::Sound, "Deer", "", "snort"));
    click.AddChild(catalog.KeepItem(std::make_unique<SCatalogItem>(Kind::Actor, "Deer", "", "unlisted")));

    auto handler = std::make_unique<SFileHandler>();
    handler->SetFlags(SFileHandler::kAlignedToGround);
    handler->AddFinder("buck.qfm", "QFM");
    handler->AddFinder("gone.stx", "Skin");
    Add(Kind::FileHandler, "Deer", "", "buck").SetResourceObject(std::move(handler));
    auto loader = std::make_unique<QFMLoader>();
    loader->SetFileName("buck.qfm");
    Add(Kind::QFMLoader, "Deer", "", "buck").SetResourceObject(std::move(loader));
    catalog.Save("TQ5.cat");
    folder.Write("base/click.wav", "changed");
    EXPECT_EQ(folder.Read("TQ5.cat").find("loose sound"), std::string::npos);

    SCatalog read("tq5.cat");
    read.SearchPaths() = catalog.SearchPaths();
    EXPECT_EQ(GetSound(read, "Menu", "click")->content, "embedded sound");
    EXPECT_EQ(GetSound(read, "Deer", "snort")->content, "loose sound");
    const SCatalogItemList& children = read.GetItemList()[0]->GetChildren();
    ASSERT_EQ(children.size(), 2u);
    // The child must be the same object as the listed item, not a second copy, so the file has to
    // record which item it refers to.
    EXPECT_EQ(children[0], read.GetItemList()[1]);
    EXPECT_EQ(children[1]->GetName(), "unlisted");

    std::string path;
    const auto files = read.Acquire<SFileHandler>(Kind::FileHandler, "Deer", "buck");
    EXPECT_EQ(files->GetFlags(), SFileHandler::kAlignedToGround);
    EXPECT_TRUE(files->FindFile("qfm", path));
    EXPECT_EQ(path, folder.Path("disc\\\\buck.qfm"));
    EXPECT_EQ(read.Acquire<QFMLoader>(Kind::QFMLoader, "Deer", "buck")->GetFilePath(), path);
    EXPECT_FALSE(files->FindFile("Skin", path));
    EXPECT_EQ(path, "gone.stx");

    // Saving again must give identical bytes, so nothing may be lost in reading or changed by the
    // loads in between.
    read.Save("again.cat");
    EXPECT_EQ(folder.Read("again.cat"), folder.Read("TQ5.cat"));
}

TEST_F(Catalog, NamesInItsEntriesStayOnTheSearchPaths)
{
    // The program works in a folder of its own inside the game, so that beside the game lies outside.
    folder.Write("home/profile.txt", "");
    ASSERT_TRUE(platform::SetCurrentFolder(folder.Path("home")));
    folder.Write("secret.qfm", "beside the game");
    folder.Write("base/Art/secret.qfm", "the game's");
    auto handler = std::make_unique<SFileHandler>();
    // The first three names all lead to the same secret.qfm, which does exist, so only a refusal
    // explains why they fail. The fourth stays inside base.
    for (const std::string& name : {std::string("..\\secret.qfm"), folder.Path("secret.qfm"),
                                    std::string("Art\\..\\..\\secret.qfm"), std::string("Art\\secret.qfm")})
        handler->AddFinder(name, "QFM");
    Add(Kind::FileHandler, "Deer", "", "buck").SetResourceObject(std::move(handler));
    auto loader = std::make_unique<QFMLoader>();
    loader->SetFileName("..\\secret.qfm");
    Add(Kind::QFMLoader, "Deer", "", "buck").SetResourceObject(std::move(loader));
    catalog.Save("TQ5.cat");

    SCatalog read("tq5.cat");
    read.SearchPaths() = catalog.SearchPaths();
    const auto files = read.Acquire<SFileHandler>(Kind::FileHandler, "Deer", "buck");
    std::string path = "unchanged";
    for (int index = 0; index < 3; ++index) {
        EXPECT_FALSE(files->GetFilePath(index, path)) << index;
        EXPECT_EQ(path, "") << index;
    }
    EXPECT_TRUE(files->GetFilePath(3, path));
    EXPECT_EQ(path, folder.Path("base\\Art\\secret.qfm"));
    EXPECT_EQ(read.Acquire<QFMLoader>(Kind::QFMLoader, "Deer", "buck")->GetFilePath(), "");
    EXPECT_EQ(read.FindFile("..\\secret.qfm"), "");
}

TEST_F(Catalog, AnEntryLoadsWhereverItClimbsInsideTheGameAndNothingOutsideIsLookedAt)
{
    // Beside the folder in which the program works, as the player's other files are.
    const std::filesystem::path game = std::filesystem::current_path();
    // The name begins with the game folder's own name, so a plain comparison of leading characters
    // would take the sibling folder for part of the game.
    const std::string outsideName = game.filename().string() + "-outside";
    const std::filesystem::path outside = game.parent_path() / outsideName;
    const std::string outsidePath = platform::FromHostPath(outside.string());
    const char* const files[] = {"snort.wav", "snort.bmp", "snort.fnt", "snort.spr", "snort.but", "snort.mod"};
    std::filesystem::create_directories(outside);
    for (const char* file : files) {
        platform::SaveFile(outsidePath + "\\" + file, std::string_view("beside the game"));
        folder.Write(std::string("base/Sounds/") + file, "the game's");
    }
    // Refused gives an empty path, Loads a path whose file holds the game's text, and Missing a
    // path at which no file exists, with nothing written to the log.
    enum class Outcome { Refused, Loads, Missing };
    // Relative folders start at a search path such as base, one level below the game. Two steps up
    // leave the game; ..\base\Sounds takes only one and is allowed.
    const struct {
        std::string directory;
        Outcome outcome;
    } cases[] = {
        {"..\\..\\" + outsideName, Outcome::Refused},
        {"Sounds\\..\\..\\..\\" + outsideName, Outcome::Refused},
        {outsidePath, Outcome::Refused},
        {outsidePath.substr(2), Outcome::Missing}, // rooted: an entry's folder without a drive is under the search path
        {"Sounds\\..\\Sounds", Outcome::Loads},
        {"..\\base\\Sounds", Outcome::Loads},
        {folder.Path("base\\Sounds"), Outcome::Loads},
    };
    size_t told = 0;
    for (const auto& c : cases) {
        for (const Kind kind : {Kind::Image, Kind::Sound, Kind::Font, Kind::Sprite, Kind::Button, Kind::Model}) {
            SCOPED_TRACE(c.directory + " " + std::to_string(static_cast<int>(kind)));
            SCatalog outward;
            outward.SearchPaths() = catalog.SearchPaths();
            const SCatalogItem& item =
                outward.AddItem(std::make_unique<SCatalogItem>(kind, "Deer", c.directory, "snort"));
            std::string found;
            std::vector<std::string> reached;
            const auto lines = LogLinesOf([&] {
                // The paths must be copied out before the record ends with the lambda. Merely
                // asking the host about an outside path counts as a failure, even if nothing is
                // loaded.
                const platform::ScopedPathRecord record;
                found = item.FindFilePath();
                reached = record.GetHostPaths();
            });
            for (const std::string& path : reached)
                EXPECT_FALSE(path.starts_with(outside.string())) << path;
            if (c.outcome == Outcome::Loads) {
                EXPECT_EQ(platform::ReadFileAsText(found), "the game's");
            }
            if (c.outcome == Outcome::Missing) {
                EXPECT_FALSE(std::filesystem::exists(platform::ToHostPath(found))) << found;
            }
            if (c.outcome != Outcome::Refused) {
                EXPECT_TRUE(lines.empty());
            } else {
                EXPECT_EQ(found, "");
                EXPECT_LE(lines.size(), 1u) << "each refused file is told once a run";
                // Each accepts an empty list, and a repeated refusal writes nothing, so the sum in
                // told is what proves that the message appeared at all.
                EXPECT_THAT(lines, testing::Each(testing::AllOf(testing::HasSubstr("is refused: " + outside.string()),
                                                                testing::Not(testing::HasSubstr("\\")))));
                told += lines.size();
            }
        }
    }
    EXPECT_GT(told, 0u);
    std::filesystem::remove_all(outside);
}

TEST_F(Catalog, BaseDirectoriesThatTheFileGivesLeadNowhereOutsideTheGame)
{
    const std::filesystem::path outside = std::filesystem::current_path().parent_path() /
                                          (std::filesystem::current_path().filename().string() + "-outside");
    const std::string outsidePath = platform::FromHostPath(outside.string());
    std::filesystem::create_directories(outside);
    platform::SaveFile(outsidePath + "\\snort.wav", std::string_view("beside the game"));
    for (const bool alternate : {false, true}) {
        SCatalog written;
        if (alternate)
            written.SetAlternateBaseDirectory(outsidePath);
        else
            written.SetBaseDirectory(outsidePath);
        written.AddItem(std::make_unique<SCatalogItem>(Kind::Sound, "Deer", "", "snort"));
        written.Save("TQ5.cat");

        std::vector<std::string> reached;
        // Held outside the lambda because sound belongs to this catalog and is still examined
        // after the log has been collected.
        std::unique_ptr<SCatalog> read;
        std::string found;
        const Probe* sound = nullptr;
        const auto lines = LogLinesOf([&] {
            const platform::ScopedPathRecord record;
            read = std::make_unique<SCatalog>("TQ5.cat");
            read->UseAlternateDirectory() = alternate;
            SCatalogItem* item = read->FindItem(Kind::Sound, "Deer", "snort");
            found = item->FindFilePath();
            // As an entry that the file holds whole, whose second stage loads from the base directory.
            item->SetResourceObject(std::make_unique<Probe>());
            sound = GetSound(*read, "Deer", "snort");
            reached = record.GetHostPaths();
        });
        EXPECT_EQ(found, "") << alternate;
        ASSERT_TRUE(sound);
        EXPECT_EQ(sound->directory, "unchanged") << alternate;
        for (const std::string& path : reached)
            EXPECT_FALSE(path.starts_with(outside.string())) << path;
        if (!alternate) {
            EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("is refused: " + outside.string())));
        }
    }
    std::filesystem::remove_all(outside);
}

TEST_F(Catalog, ReadsTheOldestFormAndRefusesEveryTruncation)
{
    std::vector<uint8_t> bytes;
    {
        SArchive out(bytes, SArchive::Mode::Store);
        const std::string none;
        out.Write(0, 1, none, none, none, none);                             // a header of version 1
        out.Write(uint16_t{1}, uint16_t{0xFFFF}, uint16_t{1}, uint16_t{12}); // one entry, of schema 1
        out.WriteBytes("SCatalogItem", 12);
        out.Write(0, Kind::Sound, std::string("Deer"), std::string("snort"), none, none, 0, 3, std::string("q"), 0);
        out.Write(uint16_t{0});
    }
    const std::string whole(bytes.begin(), bytes.end());
    folder.Write("old.cat", whole);
    EXPECT_TRUE(SCatalog("old.cat").FindItemByKey("Deer-snort-q-2-3"));

    // Every cut, from an empty file to one byte short, has to throw while reading. A file that
    // does not exist is told apart by FileError.
    for (size_t length = 0; length < whole.size(); ++length) {
        folder.Write("cut.cat", whole.substr(0, length));
        EXPECT_THROW(SCatalog("cut.cat"), SArchiveException) << length;
    }
    EXPECT_THROW(SCatalog("none.cat"), platform::FileError);
}

TEST(CatalogDestruction, ObjectsForgetTheDeletedAndMayStillReleaseTheRest)
{
    struct Holder : SResource {
        ~Holder() override
        {
            // This runs while the catalog is being destroyed, so the catalog must still answer
            // ReleaseResource then, and must already have cleared pointers to objects it deleted.
            for (SResource* child : m_aResources)
                seen->push_back(!child ? "forgotten" : catalog->ReleaseResource(child) ? "released" : "foreign");
        }
        SCatalog* catalog;
        std::vector<std::string>* seen;
    };
    // Declared before the catalog's scope, because the holder's destructor writes to it as that
    // scope closes.
    std::vector<std::string> seen;
    {
        SCatalog catalog;
        const auto add = [&](std::unique_ptr<SResource> object) {
            SCatalogItem& item = catalog.AddItem(std::make_unique<SCatalogItem>());
            item.SetResourceObject(std::move(object));
            return item.GetResourceObject();
        };
        SResource* before = add(std::make_unique<SResource>());
        auto* holder = static_cast<Holder*>(add(std::make_unique<Holder>()));
        holder->catalog = &catalog;
        holder->seen = &seen;
        // Items are deleted in the order they were added: before is gone when the holder's turn
        // comes, and both pointers to it are null, while the object added here still lives.
        holder->GetChildResources().assign({before, add(std::make_unique<SResource>()), before});
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"forgotten", "released", "forgotten"}));
}

} // namespace
