// All that is said over the network. A message is its index in Message, and then its fields in the
// archive's form. Decoding checks every value, and no text is ever run or opened as it came.
#pragma once

#include "sample/game/hunt/records.h"
#include "sample/game/hunt/setup.h"
#include "sample/game/online/endpoint.h"

#include <variant>

namespace game {

inline constexpr uint8_t kProtocolVersion = 1;
inline constexpr int kMostPlayers = 16;
inline constexpr size_t kLongestLine = 96;

// A datagram that asks who hosts a game. It is as long as the answer, or it could be used to flood others.
struct Query {
    void Serialize(SArchive& archive);
};

struct Advert {
    void Serialize(SArchive& archive);

    uint32_t identity = 0; // the same over all of a host's addresses
    SSessionEntry entry;
};

// A guest's first word, answered by a Welcome or a Refusal.
struct Hello {
    void Serialize(SArchive& archive);

    uint8_t version = kProtocolVersion;
    std::string password;
    HunterState hunter;
};

struct Welcome {
    void Serialize(SArchive& archive);

    HunterNumber number = 0;
    Conditions conditions;
};

// Texts for the player. A guest sends only Lines, to which the host adds who spoke.
template <int Kind>
struct Text {
    void Serialize(SArchive& archive);

    std::string text;
};
using Refusal = Text<0>;
using Line = Text<1>;
using Ending = Text<2>;

// What a hunter's weapon or call sounds like from afar.
struct Noise {
    void Serialize(SArchive& archive);

    HunterNumber hunter = 0;
    bool isShot = false;
};

struct Snapshot {
    void Serialize(SArchive& archive);

    std::time_t time = 0;
    int32_t secondsLeft = -1; // none
    std::vector<HunterState> hunters;
    std::vector<DeerState> deer;
};

// A guest sends its own HunterState, and its Deeds.
using Message = std::variant<Query, Advert, Hello, Welcome, Refusal, Line, Ending, Noise, Snapshot, HunterState, Deed>;

Bytes Encode(Message message);
// Null for anything but one whole, sound message.
std::optional<Message> Decode(const Bytes& bytes);

} // namespace game
