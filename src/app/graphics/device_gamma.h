// CDeviceGamma sets the picture's gamma, for red, green and blue apart. There is one instance, made at
// first use; the graphics settings screen deletes it, which makes the picture neutral again.
#pragma once

#include "platform/gpu/present.h"

#include <string_view>

class SDXDraw;
class SDXSurface;

class CDeviceGamma {
public:
    static constexpr float kMinGamma = 0.1f;
    static constexpr float kMaxGamma = 5.0f;

    // After DeleteInstance, a fresh one.
    static CDeviceGamma& GetInstance();
    static void DeleteInstance();

    // Without support it keeps the values, and never touches the display.
    explicit CDeviceGamma(bool supported);
    ~CDeviceGamma();
    CDeviceGamma(const CDeviceGamma&) = delete;
    CDeviceGamma& operator=(const CDeviceGamma&) = delete;

    // False for a value out of range, which changes nothing, and when the ramp cannot be applied.
    bool SetRedGamma(float gamma) { return SetChannels({kRed}, gamma); }
    bool SetGreenGamma(float gamma) { return SetChannels({kGreen}, gamma); }
    bool SetBlueGamma(float gamma) { return SetChannels({kBlue}, gamma); }
    bool SetGamma(float gamma) { return SetChannels({kRed, kGreen, kBlue}, gamma); }
    float GetRedGamma() const { return m_afGamma[kRed]; }
    float GetGreenGamma() const { return m_afGamma[kGreen]; }
    float GetBlueGamma() const { return m_afGamma[kBlue]; }

    bool IsSupported() const { return m_bSupported; }
    const platform::GammaRamp& GetRamp() const { return m_Ramp; }

    // Ramps then go through that primary surface, which is borrowed, and fail while it is empty. False,
    // and they go straight to the picture again, when the surface or its driver has no gamma control.
    bool UseDirectDraw(const SDXSurface* primary, const SDXDraw* display);

    // The file is the ramp's 768 little-endian words. Both throw platform::FileError.
    bool LoadRamp(std::string_view fileName);
    void SaveRamp(std::string_view fileName) const;

private:
    enum Channel { kRed, kGreen, kBlue };

    bool SetChannels(std::initializer_list<Channel> channels, float gamma);
    bool Apply(const platform::GammaRamp& ramp) const;

    platform::GammaRamp m_Ramp;
    std::array<float, 3> m_afGamma{1.0f, 1.0f, 1.0f};
    bool m_bSupported;
    const SDXSurface* m_pGammaSurface = nullptr;
};
