/*
 * Opens and closes the sound device, keeps the list of drivers, and reports what the device can
 * do. Create stores the requested settings and opens the output, after which SetPrimaryFormat may
 * note another format. The driver searches work on the list filled by EnumerateDrivers, so that
 * has to run first for them to find anything. Capability queries read one structure through two
 * tables, one for flag bits and one for numbers. Most outcomes pass through m_error, which keeps
 * the result for GetErrorText and turns it into the bool returned.
 */
#include "audio/device/audio_device.h"

#include "audio/device/sound_log.h"
#include "audio/waves/wave_player.h"

#include <algorithm>

DEFINE_CLASS_RECORD(SDXSound, SObject, kNoSchema);

namespace {

using platform::SoundResult;
using Capabilities = platform::SoundCapabilities;

// Pairs each capability bit with its label. FillCapsTree lists the bits that are set, in the order
// of these rows.
constexpr struct {
    uint32_t flag;
    const char* name;
} kFlagNames[] = {
    {Capabilities::kPrimaryMono, "DSCAPS_PRIMARYMONO"},
    {Capabilities::kPrimaryStereo, "DSCAPS_PRIMARYSTEREO"},
    {Capabilities::kPrimary8Bit, "DSCAPS_PRIMARY8BIT"},
    {Capabilities::kPrimary16Bit, "DSCAPS_PRIMARY16BIT"},
    {Capabilities::kContinuousRate, "DSCAPS_CONTINUOUSRATE"},
    {Capabilities::kEmulatedDriver, "DSCAPS_EMULDRIVER"},
    {Capabilities::kCertified, "DSCAPS_CERTIFIED"},
    {Capabilities::kSecondaryMono, "DSCAPS_SECONDARYMONO"},
    {Capabilities::kSecondaryStereo, "DSCAPS_SECONDARYSTEREO"},
    {Capabilities::kSecondary8Bit, "DSCAPS_SECONDARY8BIT"},
    {Capabilities::kSecondary16Bit, "DSCAPS_SECONDARY16BIT"},
};

// Pointers to members let one loop or one index reach any number in the structure. The order
// matters: from row kFirstNumberedValue on, the rows must follow the Caps enumeration, so
// kMaxHwMixingAll (0) is row 3 and kFreeHw3DStreaming (11) is row 14. A row inserted among them
// shifts the answers of GetCapsValue.
constexpr struct {
    uint32_t Capabilities::*value;
    const char* name;
} kValues[] = {
    {&Capabilities::minSecondarySampleRate, "Min Secondary Sample Rate"},
    {&Capabilities::maxSecondarySampleRate, "Max Secondary Sample Rate"},
    {&Capabilities::primaryBuffers, "Primary Buffers"},
    {&Capabilities::maxHwMixingAllBuffers, "Max HW Mixing All Buffers"},
    {&Capabilities::maxHwMixingStaticBuffers, "Max HW Mixing Static Buffers"},
    {&Capabilities::maxHwMixingStreamingBuffers, "Max HW Mixing Streaming Buffers"},
    {&Capabilities::freeHwMixingAllBuffers, "Free HW Mixing All Buffers"},
    {&Capabilities::freeHwMixingStaticBuffers, "Free HW Mixing Static Buffers"},
    {&Capabilities::freeHwMixingStreamingBuffers, "Free HW Mixing Streaming Buffers"},
    {&Capabilities::maxHw3DAllBuffers, "Max HW 3D All Buffers"},
    {&Capabilities::maxHw3DStaticBuffers, "Max HW 3D Static Buffers"},
    {&Capabilities::maxHw3DStreamingBuffers, "Max HW 3D Streaming Buffers"},
    {&Capabilities::freeHw3DAllBuffers, "Free HW 3D All Buffers"},
    {&Capabilities::freeHw3DStaticBuffers, "Free HW 3D Static Buffers"},
    {&Capabilities::freeHw3DStreamingBuffers, "Free HW 3D Streaming Buffers"},
    {&Capabilities::totalHwMemoryBytes, "Total Sound Card Memory"},
    {&Capabilities::freeHwMemoryBytes, "Free Sound Card Memory"},
    {&Capabilities::maxContiguousFreeHwMemoryBytes, "Max Free Block of Sound Card Memory"},
    {&Capabilities::unlockTransferRateHwBuffers, "Transfer Rate HW Buffers"},
    {&Capabilities::playCpuOverheadSwBuffers, "CPU Overhead SW Buffers"},
};

// The row at which GetCapsValue's numbers begin.
constexpr int kFirstNumberedValue = 3;

} // namespace

bool SDXSound::Create(const platform::Guid& driver, Cooperation level, bool with3D)
{
    // Wave playback is stopped before Cleanup destroys the device.
    StopWaveFile();
    Cleanup();
    m_primaryFormat = kDefaultFormat;
    // The settings are stored before the device is opened, so they hold the new request even if
    // opening fails. The driver is only remembered, as Open takes no argument.
    m_selectedDriver = driver;
    m_eLevel = level;
    m_bPrimary3D = with3D;
    m_pDevice = platform::SoundDevice::Open();
    LogSound(m_pDevice ? "[SDXSound::Create] : Sound Object Initialized.\n"
                       : "[SDXSound::Create] : Unable to create DirectSound object\n");
    return m_error.Keep(m_pDevice ? SoundResult::Ok : SoundResult::NoDriver);
}

void SDXSound::Cleanup()
{
    if (m_pDevice)
        LogSound("[SDXSound::Cleanup] : Cleaning up DirectSound.\n");
    // From here GetDevice gives null and HasPrimary3D false. A repeated call does no harm and logs
    // nothing.
    m_pDevice.reset();
}

bool SDXSound::CreateWithFormat(const platform::Guid& driver, bool with3D, int rate, int bits, bool stereo)
{
    // The format is tried only once the device is open. Priority is the level at which
    // SetPrimaryFormat records no error.
    return Create(driver, Cooperation::Priority, with3D) && SetPrimaryFormat(rate, bits, stereo);
}

bool SDXSound::SetPrimaryFormat(int rate, int bits, bool stereo)
{
    if (!m_pDevice)
        return false;
    // The format is stored at either cooperation level. Without Priority the kept error and the
    // log tell of it, but the answer is still true; only a missing device gives false.
    m_primaryFormat =
        platform::WaveFormat::Pcm(static_cast<uint32_t>(rate), static_cast<uint16_t>(bits), stereo ? 2 : 1);
    if (!m_error.Keep(m_eLevel == Cooperation::Priority ? SoundResult::Ok : SoundResult::PriorityLevelNeeded))
        LogSound("Actual Primary Sound Buffer Format doesn't match Requested.\r\n");
    return true;
}

bool SDXSound::EnumerateDrivers()
{
    // Replaces the whole list, so indices found earlier may no longer fit. The answer is true even
    // when no driver was found.
    m_aDrivers = platform::ListSoundDrivers();
    return m_error.Keep(SoundResult::Ok);
}

bool SDXSound::GetDriverNames(SStringArray& descriptions, SStringArray* modules) const
{
    // Both arrays grow in list order, so if they started empty, a row's position is also the index
    // that GetDriverGuid expects.
    for (const platform::SoundDriver& driver : m_aDrivers) {
        descriptions.emplace_back(driver.description);
        if (modules)
            modules->emplace_back(driver.module);
    }
    return !m_aDrivers.empty();
}

int SDXSound::FindDriverByDescription(std::string_view description) const
{
    return FindDriver(&platform::SoundDriver::description, description);
}

int SDXSound::FindDriverByModule(std::string_view module) const
{
    return FindDriver(&platform::SoundDriver::module, module);
}

int SDXSound::FindDriver(std::string platform::SoundDriver::*field, std::string_view text) const
{
    // The member pointer selects which text is compared, so both searches share this code. The
    // first match wins: a match in the third driver gives 2.
    const auto found =
        std::ranges::find_if(m_aDrivers, [&](const auto& driver) { return EqualsNoCase(driver.*field, text); });
    return found == m_aDrivers.end() ? -1 : static_cast<int>(found - m_aDrivers.begin());
}

platform::Guid SDXSound::GetDriverGuid(int index) const
{
    // Any index outside the list, including the -1 of a failed search, gives the null identifier.
    // The two lookups below can therefore pass on a search result unchecked.
    return index >= 0 && index < std::ssize(m_aDrivers) ? m_aDrivers[index].guid : platform::Guid{};
}

platform::Guid SDXSound::GetDriverGuidByDescription(std::string_view description) const
{
    return GetDriverGuid(FindDriverByDescription(description));
}

platform::Guid SDXSound::GetDriverGuidByModule(std::string_view module) const
{
    return GetDriverGuid(FindDriverByModule(module));
}

int SDXSound::GetCapsValue(int number) const
{
    if (!m_pDevice || number < 0 || number >= kCapsCount)
        return 0;
    // The range was checked above, so the row exists. For example, kFreeHwMixingStatic is 4 and
    // leads to row 7, the free static mixing buffers.
    return static_cast<int>(platform::SoundDevice::Capabilities().*kValues[kFirstNumberedValue + number].value);
}

// Every driver plays through the host's one mixer, so they all answer alike.
bool SDXSound::HasHardware3D(std::string_view) const
{
    const Capabilities capabilities = platform::SoundDevice::Capabilities();
    // Opens a device just for this test and drops it at the end of the expression, so the question
    // can be asked before Create.
    return platform::SoundDevice::Open() && capabilities.maxHw3DAllBuffers != 0 &&
           capabilities.maxHw3DStaticBuffers != 0;
}

bool SDXSound::FillCapsTree(std::vector<SCapsTreeItem>& tree) const
{
    // Without a device the caller's tree is left as it was.
    if (!m_pDevice)
        return false;
    const Capabilities capabilities = platform::SoundDevice::Capabilities();
    SCapsTreeItem flags{"Flags"};
    for (const auto& row : kFlagNames) {
        if (capabilities.flags & row.flag)
            flags.children.push_back({row.name});
    }
    SCapsTreeItem values{"Caps"};
    // Each number becomes a child of its label, so the tree is three levels deep here but only two
    // under Flags.
    for (const auto& row : kValues)
        values.children.push_back({row.name, {SCapsTreeItem{std::to_string(capabilities.*row.value)}}});
    // Replaces whatever the tree held with the two roots, Flags first.
    tree = {std::move(flags), std::move(values)};
    return true;
}
