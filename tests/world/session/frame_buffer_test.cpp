#include "world/session/frame_buffer.h"

#include <gtest/gtest.h>

namespace {

int g_made = 0;

struct Counted {
    Counted() { ++g_made; }
    int value = 7;
};

} // namespace

// The hunt's buffers are sized for the largest frame, and most frames use a small part of them.
TEST(FrameBuffer, RecordsAreMadeAsTheyAreFirstTakenAndNeverMove)
{
    g_made = 0;
    SFrameBuffer<Counted> buffer(1000);
    EXPECT_EQ(buffer.GetCapacity(), 1000u);
    Counted* first = buffer.Take(3);
    ASSERT_TRUE(first);
    EXPECT_EQ(g_made, 3);
    first[2].value = 9;

    buffer.Reset();
    EXPECT_EQ(buffer.Take(2), first);
    EXPECT_EQ(buffer.Take(1)->value, 9) << "what the former frame left";
    EXPECT_EQ(g_made, 3);

    EXPECT_EQ(buffer.Take(997), first + 3);
    EXPECT_EQ(buffer.Take(), nullptr);
    EXPECT_EQ(buffer.GetRecords().data(), first);
    EXPECT_EQ(g_made, 1000);
}
