/*
 * Drives a texture list whose setters act on one current entry. Entries are stored to bytes and
 * read back, get their folder from a search, and have their textures imported, converted and
 * saved. Names are relative, with backslashes, and resolve inside a temporary folder. A load that
 * finds nothing returns false, while an unreadable file or a save without a picture throws.
 */
#include "tests/display/textures/texture_fixtures.h"

#include "core/resources/resource_factory.h"
#include "display/textures/texture_handler.h"
#include "platform/files/folder.h"
#include "platform/files/path.h"
#include "tests/support/archive_bytes.h"
#include "tests/support/message_box_recorder.h"

#include <filesystem>

using namespace authoring;

namespace {

class TextureList : public testing::Test {
protected:
    const SLoadContext withTexture = SLoadContext::FromFlag(true);
    TempFolder folder;
    STextureHandler list;
};

TEST_F(TextureList, IsStoredWithItsEntriesAndProperties)
{
    list.SetFileName("summer.stx");
    // AddEntry makes the new entry current, so the name, day range and scale set below go to entry
    // 1.
    list.AddEntry();
    list.SetFileName("winter.stx");
    list.SetDayRange(300, 60);
    list.SetScale(2.0f, 3.0f);
    list.SetProperty("Kind", "Grass");
    const std::vector<uint8_t> bytes = StoreToBytes(list);

    const auto resource = SResourceFactory::Create(SResourceKind::TextureList);
    auto& loaded = dynamic_cast<STextureHandler&>(*resource);
    LoadFromBytes(bytes, loaded);
    ASSERT_EQ(loaded.GetCount(), 2);
    EXPECT_EQ(loaded.GetFilePath(), "summer.stx");
    EXPECT_EQ(loaded.GetFilePath(1), "winter.stx");
    // After loading, entry 0 has a texture object and entry 1 has none; index 2 is past the end
    // and gives null.
    EXPECT_TRUE(loaded.GetTexture(0) && !loaded.GetTexture(1) && !loaded.GetTexture(2));
    int first = 0, last = 0;
    loaded.GetDayRange(first, last, 1);
    // The first day, 300, is larger than the last, 60. The pair comes back in that order, neither
    // sorted nor refused.
    EXPECT_EQ(std::pair(first, last), std::pair(300, 60));
    float a = 0, b = 0;
    loaded.GetScale(a, b, 1);
    EXPECT_EQ(std::pair(a, b), std::pair(2.0f, 3.0f));
    EXPECT_EQ(loaded.GetProperty("kind"), "Grass");

    ExpectEveryTruncationFails<STextureHandler>(bytes);
    for (const auto& withoutEntry : {StoreToBytes(1, uint16_t(0)), StoreToBytes(1, uint16_t(1), uint16_t(0))})
        EXPECT_THROW(LoadFromBytes(withoutEntry, loaded), SArchiveException);
    // The refused streams above were read into this same list, which still has its two entries.
    EXPECT_EQ(loaded.GetCount(), 2);
}

TEST_F(TextureList, LooksForNoFileOutsideTheGame)
{
    // If the folder's path ends in a separator, parent_path drops just that, so "/tmp/x/" gives
    // the sibling "/tmp/x-outside". Its name starts like the game folder's, which a plain prefix
    // comparison would accept.
    const std::filesystem::path outside = std::filesystem::path(folder.HostPath()).parent_path().string() + "-outside";
    std::filesystem::create_directories(outside);
    WriteTexture("a.stx", Picture(8, 8));
    std::filesystem::copy_file(folder.HostPath("a.stx"), outside / "a.stx");
    list.SetFileName("..\\" + outside.filename().string() + "\\a.stx");
    std::vector<std::string> reached;
    {
        const platform::ScopedPathRecord record;
        EXPECT_FALSE(list.LoadFromDirectory({}, withTexture));
        EXPECT_EQ(list.GetFilePath(), "");
        reached = record.GetHostPaths();
    }
    // The file really existed during the load, so the failure is not due to a missing file.
    // Removal comes before the checks, on paths copied out of the record.
    std::filesystem::remove_all(outside);
    for (const std::string& path : reached)
        EXPECT_FALSE(path.starts_with(outside.string())) << path;
}

TEST_F(TextureList, LearnsItsFolderAndLoadsOnlyWhenAsked)
{
    platform::MakeFolder("second");
    WriteTexture("second\\a.stx", Picture(8, 8));
    SStringArray paths;
    paths.push_back("first");
    paths.push_back("second");
    EXPECT_FALSE(list.LoadFromSearchPaths(paths, {}));

    list.SetFileName("a.stx");
    ASSERT_TRUE(list.LoadFromSearchPaths(paths, {}));
    EXPECT_EQ(list.GetFilePath(), "second\\a.stx");
    // Without the flag the search stores the folder where it found the file but reads no formats.
    EXPECT_EQ(list.GetCurrentFormat(), nullptr);
    ASSERT_TRUE(list.LoadFromSearchPaths(paths, withTexture));
    EXPECT_EQ(list.GetCurrentFormat()->GetWidth(), 8);

    const MessageBoxRecorder boxes;
    folder.Write("second/a.stx", "junk");
    EXPECT_THROW(list.LoadFromDirectory("second", withTexture), SUserException);
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"File load failed"});
}

TEST_F(TextureList, ImportsConvertsAndSavesItsTexture)
{
    list.SetFileName("a.stx");
    EXPECT_THROW(list.SaveTexture(), SUserException);
    WriteTga("a.tga", Picture(8, 8, Rgba{0x10, 0x10, 0x13, 0x80}));
    ASSERT_TRUE(list.ImportImage("a.tga", kFormatArgb8888));
    ASSERT_TRUE(list.AddConvertedFormat(ParseTexFormat(kFormatPalette)));
    list.SaveTexture();

    // Removing an entry selects the last one, which loads it.
    list.GetTexture()->Clear();
    // The texture was cleared in memory, so the format found below has to come from the saved
    // file.
    list.AddEntry();
    list.RemoveEntry(STextureHandler::kCurrentEntry);
    const STexFormat* converted = list.FindFormat("Palette");
    ASSERT_TRUE(converted);
    // The index fits a grey ramp: for (16, 16, 19), shade 17 has squared distance 1 + 1 + 4 = 6,
    // against 9 for 16 and for 18. Alpha 0x80 packs to 8 in four bits and widens to 8 * 17 = 0x88.
    EXPECT_EQ(converted->GetPixel(0, 7, 7), 0x11u);
    EXPECT_EQ(converted->GetAlphaPixel(0, 7, 7), 0x88);

    // Removing the sole entry leaves one blank entry, so the count does not reach 0.
    list.RemoveEntry(0);
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetFilePath(), "");
}

} // namespace
