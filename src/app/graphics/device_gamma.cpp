/*
 * Keeps one ramp with 256 levels each for red, green and blue, and hands it to the platform whole.
 * The setters recompute just the channels they name, so the others keep their curves. Everything
 * passes through Apply, which leaves the display alone without gamma support or while the chosen
 * primary surface is empty; the values are kept all the same.
 */
#include "app/graphics/device_gamma.h"

#include "display/device/draw_device.h"
#include "display/device/draw_drivers.h"
#include "display/device/draw_surface.h"
#include "platform/files/file.h"

#include <bit>
#include <cmath>

namespace {

constexpr int kLevels = 256;
constexpr int kFullScale = 65535;

static_assert(std::endian::native == std::endian::little, "ramp files are the ramp's bytes");

// Never deleted at exit by itself: the display may be gone by then.
CDeviceGamma* theInstance = nullptr;

platform::GammaRamp IdentityRamp()
{
    platform::GammaRamp ramp;
    for (size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = static_cast<uint16_t>(i % kLevels * kFullScale / (kLevels - 1));
    return ramp;
}

// The single-precision step is a little too long, which keeps a gamma of 1 from truncating below the identity.
uint16_t RampEntry(int level, float gamma)
{
    constexpr long double kStep = 1.0f / (kLevels - 1);
    const long double exponent = 1.0f / gamma;
    // A gamma above 1 brightens the middle levels. At the smallest gamma the exponent is 10, and
    // level 255 comes to about 65535.04, which still truncates to 65535 instead of overflowing.
    return static_cast<uint16_t>(std::pow(level * kStep, exponent) * kFullScale);
}

bool DriverSupportsGamma()
{
    const SD3DDriverInfo* driver = SDXDrawDrivers::Instance().GetSelectedDriver();
    // With no driver selected, support is assumed.
    return !driver || driver->supportsGamma;
}

} // namespace

CDeviceGamma& CDeviceGamma::GetInstance()
{
    if (!theInstance)
        theInstance = new CDeviceGamma(DriverSupportsGamma());
    return *theInstance;
}

void CDeviceGamma::DeleteInstance()
{
    delete std::exchange(theInstance, nullptr);
}

CDeviceGamma::CDeviceGamma(bool supported) : m_Ramp(IdentityRamp()), m_bSupported(supported) {}

CDeviceGamma::~CDeviceGamma()
{
    // The borrowed surface may be empty by now, and Apply would then refuse to restore the neutral
    // picture.
    m_pGammaSurface = nullptr;
    Apply(IdentityRamp());
}

bool CDeviceGamma::SetChannels(std::initializer_list<Channel> channels, float gamma)
{
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(gamma >= kMinGamma && gamma <= kMaxGamma))
        return false;
    for (Channel channel : channels) {
        m_afGamma[channel] = gamma;
        for (int level = 0; level < kLevels; ++level)
            m_Ramp[channel * kLevels + level] = RampEntry(level, gamma);
    }
    return Apply(m_Ramp);
}

bool CDeviceGamma::Apply(const platform::GammaRamp& ramp) const
{
    if (!m_bSupported || (m_pGammaSurface && !m_pGammaSurface->IsCreated()))
        return false;
    platform::SetGammaRamp(ramp);
    return true;
}

bool CDeviceGamma::UseDirectDraw(const SDXSurface* primary, const SDXDraw* display)
{
    const bool hasControl = primary && primary->IsPrimary() && display && display->IsCreated() && DriverSupportsGamma();
    m_pGammaSurface = hasControl ? primary : nullptr;
    return hasControl;
}

bool CDeviceGamma::LoadRamp(std::string_view fileName)
{
    // Read into a local ramp, so that a file that is too short throws and leaves the current one
    // unchanged.
    platform::GammaRamp ramp;
    if (platform::File(fileName).Read(ramp.data(), sizeof ramp) != sizeof ramp)
        throw platform::FileError(platform::FileError::Cause::EndOfFile, fileName);
    m_Ramp = ramp;
    return Apply(m_Ramp);
}

void CDeviceGamma::SaveRamp(std::string_view fileName) const
{
    platform::SafeFile file(fileName);
    file.Write(m_Ramp.data(), sizeof m_Ramp);
    file.Commit();
}
