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

TEST(FrameBuffer, TradesItsRecordsOnlyWithTheSameRoom)
{
    SFrameBuffer<Counted> buffer(8);
    buffer.Take(2)->value = 1;
    std::vector<Counted> other;
    other.reserve(8);
    other.resize(5);
    other[3].value = 4;

    std::vector<Counted> smaller(5);
    EXPECT_FALSE(buffer.Exchange(smaller, 4));
    EXPECT_EQ(buffer.GetCount(), 2u);
    EXPECT_FALSE(buffer.Exchange(other, 6)) << "more than it holds";

    ASSERT_TRUE(buffer.Exchange(other, 4));
    EXPECT_EQ(buffer.GetCount(), 4u);
    EXPECT_EQ(buffer.GetRecords()[3].value, 4);
    EXPECT_EQ(other.front().value, 1);
    // The room is as it was: it takes as many more as before, and no more.
    EXPECT_EQ(buffer.GetCapacity(), 8u);
    EXPECT_TRUE(buffer.Take(4));
    EXPECT_EQ(buffer.Take(), nullptr);
}
