#include "platform/print/print_job.h"
#include "platform/surface/surface.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <regex>

using namespace platform;

TEST(PrintJob, WritesAReadablePageBesideEarlierOnes)
{
    TempFolder folder;
    folder.Write("stats.pdf", "earlier");
    Surface picture({4, 4});
    picture.Fill(0xFF0000);

    PrintJob job("Stats");
    job.TextOut({5 * job.CharacterWidth(), 5 * job.LineHeight()}, "J\xE4ger");
    job.DrawPicture(picture.Read(), {0, 0, 100, 100});
    ASSERT_EQ(job.Finish(), folder.Path("Stats 2.pdf"));
    EXPECT_EQ(folder.Read("stats.pdf"), "earlier");

    ASSERT_EQ(std::system("pdftotext 'Stats 2.pdf' text && pdftoppm -r 72 -x 5 -y 5 -W 1 -H 1 'Stats 2.pdf' >pixel"),
              0);
    EXPECT_THAT(folder.Read("text"), testing::HasSubstr("J\u00e4ger"));
    EXPECT_TRUE(folder.Read("pixel").ends_with(std::string("\xFF\0\0", 3)));
}

// Where no fixed-pitch face is installed, the family falls back to one whose widest glyph is many
// letters wide. A page measured in characters must still land on the paper, beside its labels.
TEST(PrintJob, APageMeasuredInCharactersStaysOnTheLetterPageWhateverTheFonts)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // a fresh process, which reads the font set-up anew
    TempFolder folder;
    folder.Write("fonts.conf", "<?xml version=\"1.0\"?><fontconfig><dir>/usr/share/fonts</dir>"
                               "<selectfont><rejectfont><pattern><patelt name=\"spacing\"><const>mono</const>"
                               "</patelt></pattern></rejectfont></selectfont></fontconfig>");
    // The child's own folder is gone with it: exit() destroys nothing.
    const auto leave = [&](int status) {
        std::filesystem::remove_all(folder.HostPath());
        std::exit(status);
    };
    const auto printAndRead = [&](bool withoutFixedPitch) {
        if (withoutFixedPitch)
            setenv("FONTCONFIG_FILE", folder.HostPath("fonts.conf").c_str(), 1);
        PrintJob job("Page");
        const int w = job.CharacterWidth(), h = job.LineHeight();
        // Dots of an average character of a 10 to 12 point font, and of its line.
        if (w < 18 || w > 33 || h < 40 || h > 70) {
            std::fprintf(stderr, "character %d and line %d dots", w, h);
            leave(1);
        }
        job.TextOut({8 * w, 10 * h}, "Farthest Kill Distance:");
        job.TextOut({38 * w, 10 * h}, "109.36m");
        job.TextOut({51 * w, 5 * h}, "12/31/2026");
        job.Finish();
        const std::string text = std::system("pdftotext -layout Page.pdf text") == 0 ? folder.Read("text") : "";
        std::fprintf(stderr, "%s", text.c_str());
        leave(std::regex_search(text, std::regex("12/31/2026[^]*Farthest Kill Distance: +109\\.36m")) ? 0 : 1);
    };
    for (const bool withoutFixedPitch : {false, true})
        EXPECT_EXIT(printAndRead(withoutFixedPitch), testing::ExitedWithCode(0), "") << withoutFixedPitch;
}
