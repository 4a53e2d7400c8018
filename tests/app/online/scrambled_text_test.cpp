#include "app/online/scrambled_text.h"

#include <gtest/gtest.h>

TEST(ScrambledText, IsLoweredByItsLength)
{
    EXPECT_EQ(UnscrambleText("HIIV"), "DEER");
    EXPECT_EQ(UnscrambleText("\x01\x43"), "\xFF\x41");
    EXPECT_EQ(UnscrambleText(""), "");
}
