// SWave, a RIFF wave's format and samples, read from a file or from a module's resources. It is the
// catalog's class for sounds, where it only records a path, and the base of the buffers that play.
#pragma once

#include "core/resources/resource.h"
#include "platform/sound/sound_types.h"

#include <map>
#include <optional>
#include <span>

class SRiffReader;

// The waves that are built into a module: the bytes of each file, by resource number.
using SWaveResources = std::map<uint16_t, std::span<const uint8_t>>;
// Those of the program itself.
SWaveResources& GetProgramWaves();

class SWave : public SResource {
    DECLARE_CLASS_RECORD;

    SWave() = default;
    SWave(std::string_view path, bool readData);
    SWave(const platform::File& file, bool readData);
    SWave(int resourceId, const SWaveResources& module, bool readData);

    // Both only take note of the file's path.
    void Serialize(SArchive& archive) override;
    bool LoadFromFile(platform::File& file) override;
    int Accept(SResourceVisitor& visitor) override;

    // A failure leaves an empty wave, without even a file name. A format that the device does not play
    // is no failure, and a data chunk that claims more than the file holds is cut to what is there.
    // Samples of 24 and 32 bits and floats read as 16-bit PCM, with the format and size to match, also
    // when the samples themselves are not read.
    virtual bool LoadFromResource(int resourceId, const SWaveResources& module, bool readData);
    virtual bool LoadFile(std::string_view path, bool readData);
    void Clear();

    // Null while nothing is read.
    const platform::WaveFormat* GetFormat() const { return m_format ? &*m_format : nullptr; }
    int GetFormatSize() const { return m_iFormatSize; }
    uint32_t GetDataSize() const { return m_uDataSize; }
    bool HasData() const { return !m_aData.empty(); }
    const SString& GetFileName() const { return m_sFileName; }

    // Copies as many samples as fit and gives the wave's own up; they are read again when they are not
    // in memory. Returns the data size, or 0 when they cannot be read.
    uint32_t TakeData(std::span<uint8_t> destination);
    // Plays the file by itself: see PlayWaveFile.
    bool PlayFile() const;
    // The size that the open file's format has with its extra fields.
    bool ReadFormatSize(platform::File& file);

protected:
    // True when the samples are in memory afterwards.
    bool RequireData();
    // All but the samples.
    void CopyDescription(const SWave& other);
    void SetData(const platform::WaveFormat& format, std::span<const uint8_t> samples);
    std::span<const uint8_t> GetData() const { return m_aData; }

private:
    static constexpr int kFormatRecordSize = 18;

    // Each step answers why it refuses the wave, if it does, and Read writes that to the log.
    bool Read(const SRiffReader& riff, bool readData);
    std::optional<std::string> ReadFormat(const SRiffReader& riff);
    std::optional<std::string> FindData(const SRiffReader& riff);
    std::optional<std::string> ReadData(const SRiffReader& riff);
    // Samples that the device plays only in another format are made so; those that it does not play
    // at all are kept as they were read, and the log says why.
    bool ConvertFormat(const SRiffReader& riff);
    // A line in the log that names the file, or the resource's number.
    void ReportRefused(std::string_view reason) const;

    int32_t m_iFormatSize = kFormatRecordSize;
    std::optional<platform::WaveFormat> m_format;
    uint32_t m_uDataSize = 0;
    std::vector<uint8_t> m_aData;
    const SWaveResources* m_pModule = nullptr; // set for a resource's wave
    SString m_sFileName;
    int32_t m_iResourceId = 0;
};
