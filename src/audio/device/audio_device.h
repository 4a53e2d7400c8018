// SDXSound, the sound device with its list of drivers. The sound manager derives from it.
#pragma once

#include "audio/device/sound_error.h"
#include "core/archive/object.h"
#include "core/text/string.h"
#include "platform/sound/sound_device.h"

// One line of a tree control, with those under it.
struct SCapsTreeItem {
    std::string text;
    std::vector<SCapsTreeItem> children;
};

class SDXSound : public SObject {
    DECLARE_CLASS_RECORD;

    // Only the second may choose the primary format.
    enum class Cooperation { Normal = 1, Priority = 2 };

    // GetCapsValue's numbers.
    enum Caps {
        kMaxHwMixingAll,
        kMaxHwMixingStatic,
        kMaxHwMixingStreaming,
        kFreeHwMixingAll,
        kFreeHwMixingStatic,
        kFreeHwMixingStreaming,
        kMaxHw3DAll,
        kMaxHw3DStatic,
        kMaxHw3DStreaming,
        kFreeHw3DAll,
        kFreeHw3DStatic,
        kFreeHw3DStreaming,
        kCapsCount
    };

    // Opens the host's default output, whichever driver is named. Only with `with3D` is there a listener.
    bool Create(const platform::Guid& driver, Cooperation level, bool with3D);
    bool CreateWithFormat(const platform::Guid& driver, bool with3D, int rate, int bits, bool stereo);
    // The format is noted; the host mixes in its own.
    bool SetPrimaryFormat(int rate, int bits, bool stereo);
    void Cleanup();

    // Null without a device.
    platform::SoundDevice* GetDevice() const { return m_pDevice.get(); }
    bool HasPrimary3D() const { return m_pDevice && m_bPrimary3D; }
    const platform::WaveFormat& GetPrimaryFormat() const { return m_primaryFormat; }
    const platform::Guid& GetSelectedDriver() const { return m_selectedDriver; }

    bool EnumerateDrivers();
    // Appends. False when there are no drivers.
    bool GetDriverNames(SStringArray& descriptions, SStringArray* modules) const;
    // Without regard to case; -1 and the null identifier stand for none.
    int FindDriverByDescription(std::string_view description) const;
    int FindDriverByModule(std::string_view module) const;
    platform::Guid GetDriverGuid(int index) const;
    platform::Guid GetDriverGuidByDescription(std::string_view description) const;
    platform::Guid GetDriverGuidByModule(std::string_view module) const;

    // 0 without a device, and for a number that is none of Caps.
    int GetCapsValue(int number) const;
    bool HasHardware3D(std::string_view driverDescription) const;
    bool FillDriverCombo(SStringArray& rows) const { return GetDriverNames(rows, nullptr); }
    bool FillCapsTree(std::vector<SCapsTreeItem>& tree) const;

    void GetErrorText(char* buffer, int size) const { m_error.GetText(buffer, size); }
    void SetErrorWindow(std::string* window) { m_error.SetWindow(window); }

protected:
    static constexpr int kPrimaryRate = 22050;

    const std::vector<platform::SoundDriver>& GetDrivers() const { return m_aDrivers; }

private:
    static constexpr platform::WaveFormat kDefaultFormat = platform::WaveFormat::Pcm(kPrimaryRate, 8, 2);

    int FindDriver(std::string platform::SoundDriver::*field, std::string_view text) const;

    std::unique_ptr<platform::SoundDevice> m_pDevice;
    platform::Guid m_selectedDriver;
    std::vector<platform::SoundDriver> m_aDrivers;
    platform::WaveFormat m_primaryFormat = kDefaultFormat;
    Cooperation m_eLevel = Cooperation::Normal;
    bool m_bPrimary3D = false;
    SSoundError m_error;
};
