/*
 * Prints text and a picture to a PDF, then has command-line tools turn it back into text and a
 * pixel to compare.
 */
#include "platform/print/print_job.h"
#include "platform/surface/surface.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>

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
    // The existing stats.pdf blocks the name even in another case, so a number is added.
    ASSERT_EQ(job.Finish(), folder.Path("Stats 2.pdf"));
    EXPECT_EQ(folder.Read("stats.pdf"), "earlier");

    ASSERT_EQ(std::system("pdftotext 'Stats 2.pdf' text && pdftoppm -r 72 -x 5 -y 5 -W 1 -H 1 'Stats 2.pdf' >pixel"),
              0);
    EXPECT_THAT(folder.Read("text"), testing::HasSubstr("J\u00e4ger"));
    // The length is given because the red pixel's bytes contain zeros.
    EXPECT_TRUE(folder.Read("pixel").ends_with(std::string("\xFF\0\0", 3)));
}
