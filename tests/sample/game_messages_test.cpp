#include "sample/game/hunt/herd.h"
#include "sample/game/online/messages.h"

#include <gtest/gtest.h>

namespace game {
namespace {

const DeerState kDeer{.number = 7, .traits = {true, 4, 200}, .position = {10, 2, 30}, .doing = DeerState::Doing::Run};

TEST(GameMessages, ComeBackWholeAndAreRefusedWhenCutOrPadded)
{
    const Message messages[] = {Query(),
                                Advert{5, {.players = 2, .name = "(I) Camp\xFFLake, MN (EF)"}},
                                Hello{.password = "antler", .hunter = {.name = "Ann"}},
                                Welcome{3, {"Heron_Lake", "Heron_Lake_autumn", 1'000'000'000}},
                                Line{"hello"},
                                Snapshot{1'000'000'000, 90, {HunterState{.name = "Ann"}}, {kDeer}},
                                Deed{110, 0, 7, 220}};
    for (const Message& message : messages) {
        Bytes bytes = Encode(message);
        const std::optional<Message> decoded = Decode(bytes);
        ASSERT_TRUE(decoded) << message.index();
        EXPECT_EQ(Encode(*decoded), bytes);

        bytes.push_back(0);
        EXPECT_FALSE(Decode(bytes));
        for (bytes.pop_back(); !bytes.empty();) {
            bytes.pop_back();
            EXPECT_FALSE(Decode(bytes)) << message.index();
        }
    }
    EXPECT_FALSE(Decode({std::variant_size_v<Message>}));
}

TEST(GameMessages, ValuesThatNoHuntCouldHaveAreRefused)
{
    DeerState unborn = kDeer, busy = kDeer;
    unborn.traits.age = 0;
    busy.doing = static_cast<DeerState::Doing>(6);
    const Message messages[] = {Welcome{1, {"..\\Home\\hunter", "x"}},
                                Welcome{1, {"Heron_Lake", "Font:Arial"}},
                                HunterState{.position = {NAN, 0, 0}},
                                HunterState{.presence = 1000},
                                Deed{.damage = 1e6f},
                                Snapshot{.deer = {unborn}},
                                Snapshot{.deer = {busy}},
                                Snapshot{.deer = std::vector(Herd::kMostDeer + 1, kDeer)}};
    for (const Message& message : messages)
        EXPECT_FALSE(Decode(Encode(message))) << &message - messages;
}

TEST(GameMessages, TextsLoseTheirControlCharactersAndNoAnswerOutgrowsTheQuery)
{
    Bytes bytes = Encode(Line{"a-b"});
    bytes[3] = '\n';
    EXPECT_EQ(std::get<Line>(*Decode(bytes)).text, "a b");

    const std::string endless(500, 'x');
    EXPECT_LE(Encode(Advert{0, {.name = endless + SSessionEntry::kNameSeparator + endless}}).size(),
              Encode(Query()).size());
}

} // namespace
} // namespace game
