// The sound manager's list of its buffers, for the overlay.
#include "audio/manager/sound.h"

#include <cstdio>

namespace {

struct Totals {
    int count3D = 0;
    size_t loadedBytes = 0; // samples that duplicates share count once
    size_t unloadedBytes = 0;
    size_t bytes3D = 0;
};

// Rounds down, so 1023 bytes show as 0 and 2047 as 1.
int Kilobytes(size_t bytes)
{
    return static_cast<int>(bytes >> 10);
}

Totals AddUp(const SSoundBufferList& buffers)
{
    Totals totals;
    for (const auto& buffer : buffers) {
        // A duplicate adds no bytes, but it still counts as a 3D buffer below.
        const size_t bytes = buffer->Entry().isDuplicate ? 0 : buffer->GetDataSize();
        (buffer->IsLoaded() ? totals.loadedBytes : totals.unloadedBytes) += bytes;
        if (buffer->GetType() == kSoundType3D) {
            ++totals.count3D;
            // Only loaded bytes are added, which keeps this sum a part of loadedBytes.
            totals.bytes3D += buffer->IsLoaded() ? bytes : 0;
        }
    }
    return totals;
}

std::string DescribeBuffer(SDXSoundBuffer& buffer)
{
    std::string line = "  " + SGameSounds::GetBaseName(buffer);
    // The line of a duplicate has neither a size nor the 3D mark.
    if (buffer.Entry().isDuplicate)
        line += " [Dup]";
    else
        line +=
            FormatText(" [%d k]%s", Kilobytes(buffer.GetDataSize()), buffer.GetType() == kSoundType3D ? " (3D)" : "");
    line += buffer.IsPlaying() ? " [X]" : " [  ]";
    if (buffer.Entry().priority == SSoundEntry::kNeverRemoved)
        line += " *";
    return line + "\n";
}

} // namespace

std::string SSound::GetDebugText() const
{
    const Totals app = AddUp(m_aAppBuffers);
    const Totals game = AddUp(GetGameBuffers());
    const int appCount = static_cast<int>(m_aAppBuffers.size());
    const int gameCount = static_cast<int>(GetGameBuffers().size());

    // The bytes are added before they are rounded: 1536 bytes of each kind show as 1 k apiece, but
    // as 3 k in the total.
    std::string text = FormatText("Total Buffers: %d [%d k]  App Buffers: %d [%d k] (not loaded [%d k])\n",
                                  gameCount + appCount, Kilobytes(game.loadedBytes + app.loadedBytes), appCount,
                                  Kilobytes(app.loadedBytes), Kilobytes(app.unloadedBytes));
    text += FormatText("Game Buffers: %d [%d k]  ( 3D: %d [%d k] )\n", gameCount, Kilobytes(game.loadedBytes),
                       game.count3D, Kilobytes(game.bytes3D));
    for (const auto& buffer : GetGameBuffers())
        text += DescribeBuffer(*buffer);
    return text;
}

void SSound::GetDebugText(char* buffer, int size) const
{
    // A size of 0 or less has to stop here, because the cast would turn a negative one into a huge
    // limit. Longer text is cut to size - 1 characters, and a null ends it.
    if (buffer && size > 0)
        std::snprintf(buffer, static_cast<size_t>(size), "%s", GetDebugText().c_str());
}
