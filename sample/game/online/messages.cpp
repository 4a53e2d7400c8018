/*
 * Turns messages into bytes and back. Encode writes a message's index in Message as the first byte
 * and lets the archive put the fields behind it; Decode makes an empty message of that index and
 * fills it from the rest. One Serialize serves both directions, so what it checks or cleans after
 * a transfer is there for the message being loaded.
 */
#include "sample/game/online/messages.h"

#include "core/archive/archive.h"
#include "sample/game/hunt/herd.h"

#include <algorithm>

namespace game {
namespace {

constexpr size_t kQueryLength = 256;
constexpr size_t kLongestNamePart = 64;

// A type must be known at compile time, so this tries the indexes in turn: 5 gives an empty Line,
// while 11 is past the last and throws, which Decode turns into null.
template <size_t Index = 0>
Message MakeMessage(size_t index)
{
    if constexpr (Index < std::variant_size_v<Message>)
        return index == Index ? Message(std::in_place_index<Index>) : MakeMessage<Index + 1>(index);
    else
        throw SArchiveException(SArchiveException::Cause::BadData);
}

// It names a file or a picture of ours, and must not lead anywhere else.
bool IsPlainName(std::string_view name)
{
    return name.size() <= kLongestNamePart && name.find_first_of("\\/:.") == name.npos &&
           CleanText(name, name.size()) == name;
}

} // namespace

void Query::Serialize(SArchive& archive)
{
    std::array<uint8_t, kQueryLength> padding{};
    archive.Transfer(padding);
}

void Advert::Serialize(SArchive& archive)
{
    // On loading the name is still empty. Both substr calls stay in range, since with no separator
    // found separator + 1 wraps to 0.
    const size_t separator = entry.name.find(SSessionEntry::kNameSeparator);
    std::string host = CleanText(entry.name.substr(0, separator), kLongestNamePart);
    std::string map = CleanText(entry.name.substr(separator + 1), kLongestNamePart);
    archive.Transfer(identity, host, map, entry.sessionFlags, entry.gameFlags, entry.gameType, entry.date);
    archive.Transfer(entry.floodLimit, entry.timeLimit, entry.killLimit);
    archive.TransferAs<uint8_t>(entry.players, entry.maxPlayers);
    entry.name = CleanText(host, kLongestNamePart) + SSessionEntry::kNameSeparator + CleanText(map, kLongestNamePart);
}

void Hello::Serialize(SArchive& archive)
{
    archive.Transfer(version, password, hunter);
}

void Welcome::Serialize(SArchive& archive)
{
    archive.Transfer(number, conditions);
    CheckLoaded(archive, IsPlainName(conditions.mapFile) && IsPlainName(conditions.mapPicture));
}

// The number serves to make Refusal, Line and Ending distinct types, which std::get_if can tell
// apart.
template <int Kind>
void Text<Kind>::Serialize(SArchive& archive)
{
    archive.Transfer(text);
    text = CleanText(text, kLongestLine);
}

void Noise::Serialize(SArchive& archive)
{
    archive.Transfer(hunter, isShot);
}

void Snapshot::Serialize(SArchive& archive)
{
    archive.TransferTime(time);
    archive.Transfer(secondsLeft, hunters, deer);
    CheckLoaded(archive, hunters.size() <= kMostPlayers && deer.size() <= Herd::kMostDeer);
}

Bytes Encode(Message message)
{
    Bytes bytes{static_cast<uint8_t>(message.index())};
    SArchive archive(bytes, SArchive::Mode::Store);
    std::visit([&](auto& fields) { archive.Transfer(fields); }, message);
    archive.Close();
    return bytes;
}

std::optional<Message> Decode(const Bytes& bytes)
try {
    SArchive archive{std::span(bytes)};
    Message message = MakeMessage(archive.Read<uint8_t>());
    std::visit([&](auto& fields) { archive.Transfer(fields); }, message);
    // Bytes left over make it no message, even though all its fields could be read.
    return archive.GetRemaining() == 0 ? std::optional(message) : std::nullopt;
} catch (const SArchiveException&) {
    return std::nullopt;
}

} // namespace game
