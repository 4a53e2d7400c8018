/*
 * Loads a RIFF wave's format and, on request, its samples, from a file or a module's resource.
 * Both loaders clear the wave, note its source and call Read, which goes through format, data
 * chunk, samples and conversion in that order. A step that refuses hands back a reason, and an
 * empty optional means go on. The noted source lets RequireData fetch samples later that were left
 * out at first or given up by TakeData.
 */
#include "audio/waves/wave.h"

#include "audio/waves/riff_reader.h"
#include "audio/waves/wave_player.h"
#include "core/archive/archive.h"
#include "core/resources/resource_visitor.h"
#include "core/text/text.h"
#include "core/utilities/diagnostics.h"
#include "platform/files/file.h"
#include "platform/sound/wave_samples.h"

#include <algorithm>

DEFINE_CLASS_RECORD(SWave, SResource, 1);

namespace {

constexpr uint32_t kShortestFormatChunk = 16;
constexpr uint32_t kFormTypeSize = 4;
// The record, the valid bits, the speaker mask, then the sub-format.
constexpr uint32_t kSubFormatOffset = 24;
// A sub-format names a format tag by the tag in its first two bytes, followed by these.
constexpr std::array<uint8_t, 14> kSubFormatTail = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                    0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// Why a wave that lacks its format is not read: the form that holds the chunks, or the chunk itself.
std::string ExplainMissingFormat(const SRiffReader& riff)
{
    const std::optional<SRiffReader::Chunk> form = riff.FindWaveForm("RIFF");
    if (form && form->size < kFormTypeSize)
        return FormatText("the RIFF chunk's size is %u, too small to hold a format or data", form->size);
    if (form)
        return "the wave has no format chunk";
    if (riff.FindWaveForm("RF64"))
        return "an RF64 wave is not read, only a RIFF one";
    return "it is not a RIFF wave";
}

// The record's last field lies beyond a plain PCM chunk, and then takes whatever follows that.
std::optional<platform::WaveFormat> ParseFormat(const SRiffReader& riff, std::string* refusal = nullptr)
{
    const std::optional<SRiffReader::Chunk> chunk = riff.FindChunk("fmt ");
    if (!chunk || chunk->size < kShortestFormatChunk) {
        if (refusal)
            *refusal = chunk ? FormatText("the format chunk has %u bytes, and a format needs %u", chunk->size,
                                          kShortestFormatChunk)
                             : ExplainMissingFormat(riff);
        return std::nullopt;
    }
    // Zeroed, so the extra size is 0 when the input ends right after the 16 bytes of a plain
    // format.
    std::array<uint8_t, kShortestFormatChunk + sizeof platform::WaveFormat::extraSize> record = {};
    riff.Read(chunk->offset, record);

    platform::WaveFormat format;
    SArchive(record).Transfer(format.formatTag, format.channels, format.samplesPerSecond, format.averageBytesPerSecond,
                              format.blockAlign, format.bitsPerSample, format.extraSize);
    return format;
}

// The format with the tag that its samples really have: an extensible chunk's names it in its
// sub-format, and one that names none of the tags stands as it is.
platform::WaveFormat ReadStoredFormat(const SRiffReader& riff, const platform::WaveFormat& format)
{
    platform::WaveFormat stored = format;
    const std::optional<SRiffReader::Chunk> chunk = riff.FindChunk("fmt ");
    // Holds the two tag bytes, low byte first, and the 14 of the tail. With the offset of 24, the
    // chunk needs at least 40 bytes; tag bytes 03 00 give the tag 3.
    std::array<uint8_t, sizeof(uint16_t) + kSubFormatTail.size()> subFormat = {};
    if (format.formatTag == platform::WaveFormat::kExtensible && chunk &&
        chunk->size >= kSubFormatOffset + subFormat.size() &&
        riff.Read(chunk->offset + kSubFormatOffset, subFormat) == subFormat.size() &&
        std::ranges::equal(std::span(subFormat).subspan(sizeof(uint16_t)), kSubFormatTail))
        stored.formatTag = static_cast<uint16_t>(subFormat[0] | subFormat[1] << 8);
    return stored;
}

} // namespace

SWaveResources& GetProgramWaves()
{
    static SWaveResources waves;
    return waves;
}

SWave::SWave(std::string_view path, bool readData)
{
    // A derived class's override cannot run during this constructor, and the qualified name makes
    // that plain.
    SWave::LoadFile(path, readData);
}

// Only the path is used: the wave is opened anew, and the caller's file keeps its position.
SWave::SWave(const platform::File& file, bool readData) : SWave(file.Path(), readData) {}

SWave::SWave(int resourceId, const SWaveResources& module, bool readData)
{
    SWave::LoadFromResource(resourceId, module, readData);
}

void SWave::Serialize(SArchive& archive)
{
    SResource::Serialize(archive);
    if (const platform::File* file = archive.GetFile())
        m_sFileName = file->Path();
}

bool SWave::LoadFromFile(platform::File& file)
{
    m_sFileName = file.Path();
    return true;
}

int SWave::Accept(SResourceVisitor& visitor)
{
    return visitor.VisitWave(*this);
}

bool SWave::LoadFromResource(int resourceId, const SWaveResources& module, bool readData)
{
    Clear();
    // The number and the module are set before reading, because ReportRefused names the resource
    // by them and RequireData loads from them again.
    m_iResourceId = resourceId;
    m_pModule = &module;
    const auto resource = module.find(static_cast<uint16_t>(resourceId));
    if (resource != module.end() && Read(SRiffReader(resource->second), readData))
        return true;
    Clear();
    return false;
}

bool SWave::LoadFile(std::string_view path, bool readData)
{
    SString fileName = path; // the path may be this wave's own
    Clear();
    // The name must be in place before the read, so that the log can tell which file was refused.
    m_sFileName = std::move(fileName);
    try {
        platform::File file(m_sFileName);
        if (Read(SRiffReader(file), readData))
            return true;
    } catch (const platform::FileError&) {
        // A sound that cannot be read is only a sound less.
    }
    Clear();
    return false;
}

void SWave::Clear()
{
    m_iFormatSize = kFormatRecordSize;
    m_format.reset();
    m_uDataSize = 0;
    // Assigning a new vector gives the memory back, where clear() would keep the capacity.
    m_aData = std::vector<uint8_t>();
    m_pModule = nullptr;
    m_sFileName.Empty();
    m_iResourceId = 0;
}

// The result is the whole data size, even when less was copied: 1000 bytes into a destination of
// 400 copy 400 and return 1000. The format and the size stay, but HasData is false afterwards, so
// another call has to load the samples again.
uint32_t SWave::TakeData(std::span<uint8_t> destination)
{
    if (!RequireData())
        return 0;
    const std::vector<uint8_t> data = std::exchange(m_aData, {});
    std::copy_n(data.begin(), std::min(data.size(), destination.size()), destination.begin());
    return m_uDataSize;
}

bool SWave::PlayFile() const
{
    return PlayWaveFile(m_sFileName);
}

bool SWave::ReadFormatSize(platform::File& file)
{
    const std::optional<platform::WaveFormat> format = ParseFormat(SRiffReader(file));
    // The extra size counts only for formats other than PCM, since a plain PCM chunk may end
    // before that field. A format with 22 extra bytes gives 18 + 22 = 40.
    if (format)
        m_iFormatSize = kFormatRecordSize + (format->formatTag == platform::WaveFormat::kPcm ? 0 : format->extraSize);
    return format.has_value();
}

// A module takes precedence over a file name. The loaders are virtual, so a derived class's
// version runs here. A failed load also clears the source, after which further calls fail at once.
bool SWave::RequireData()
{
    if (HasData())
        return true;
    if (m_pModule)
        return LoadFromResource(m_iResourceId, *m_pModule, true);
    return !m_sFileName.IsEmpty() && LoadFile(m_sFileName, true);
}

// With the source copied as well, this wave can load the samples by itself. The module is only
// pointed to and must outlive both waves.
void SWave::CopyDescription(const SWave& other)
{
    m_format = other.m_format;
    m_uDataSize = other.m_uDataSize;
    m_pModule = other.m_pModule;
    m_sFileName = other.m_sFileName;
    m_iResourceId = other.m_iResourceId;
}

// The source is left as it was. Without one, samples given up by TakeData cannot be loaded again.
void SWave::SetData(const platform::WaveFormat& format, std::span<const uint8_t> samples)
{
    m_format = format;
    m_uDataSize = static_cast<uint32_t>(samples.size());
    m_aData.assign(samples.begin(), samples.end());
}

// The conversion comes last, as it needs the format, the data size and any samples that were read.
// An empty data chunk is refused only when the samples are asked for.
bool SWave::Read(const SRiffReader& riff, bool readData)
{
    std::optional<std::string> refusal = ReadFormat(riff);
    if (!refusal)
        refusal = FindData(riff);
    if (!refusal && readData)
        refusal = ReadData(riff);
    if (refusal)
        ReportRefused(*refusal);
    return !refusal && ConvertFormat(riff);
}

std::optional<std::string> SWave::ReadFormat(const SRiffReader& riff)
{
    std::string refusal;
    m_format = ParseFormat(riff, &refusal);
    return m_format ? std::nullopt : std::optional(refusal);
}

std::optional<std::string> SWave::FindData(const SRiffReader& riff)
{
    const std::optional<SRiffReader::Chunk> chunk = riff.FindChunk("data");
    m_uDataSize = chunk ? chunk->size : 0;
    return chunk ? std::nullopt : std::optional<std::string>("the wave has no data chunk");
}

std::optional<std::string> SWave::ReadData(const SRiffReader& riff)
{
    if (m_uDataSize == 0)
        return "the data chunk is empty";
    // The file may have changed since its data chunk was found.
    const std::optional<SRiffReader::Chunk> chunk = riff.FindChunk("data");
    if (!chunk || chunk->size != m_uDataSize)
        return "the data chunk changed while it was read";
    // A short read leaves this buffer partly filled, but both loaders clear the wave when Read
    // fails.
    m_aData.resize(m_uDataSize);
    if (riff.Read(chunk->offset, m_aData) != m_uDataSize)
        return "the data chunk changed while it was read";
    return std::nullopt;
}

void SWave::ReportRefused(std::string_view reason) const
{
    if (m_pModule)
        ReportRefusal(FormatText("The wave resource %d", m_iResourceId), reason);
    else
        ReportRefusedFile(m_sFileName.ToString(), reason);
}

bool SWave::ConvertFormat(const SRiffReader& riff)
{
    const platform::WaveFormat stored = ReadStoredFormat(riff, *m_format);
    std::string refusal;
    const std::optional<platform::WaveFormat> played = platform::PlayableFormat(stored, &refusal);
    if (!played) {
        // The reason is logged, yet the load succeeds with the format and samples as they were
        // read.
        ReportRefused(refusal);
        return true;
    }
    // Compared with the format as read, not with stored, so that a change of the tag alone also
    // counts as a conversion.
    if (*played == *m_format)
        return true;
    if (HasData())
        m_aData = platform::MakePlayable(stored, m_aData);
    // Dividing first drops an incomplete last block. For 24-bit stereo made 16-bit, blocks go from
    // 6 bytes to 4, so 1003 bytes hold 167 blocks and become 668. This also runs without samples,
    // so the size matches what a later load gives.
    m_uDataSize = m_uDataSize / stored.blockAlign * played->blockAlign;
    m_format = played;
    return true;
}
