// SDXSurface: creating, restoring and releasing. Drawing is in draw_surface_drawing.cpp.
#include "display/device/draw_surface.h"

#include "core/resources/resource.h"
#include "display/device/draw_device.h"
#include "display/device/palette.h"
#include "display/device/screen_surface.h"
#include "platform/gpu/back_surface.h"

DEFINE_CLASS_RECORD(SDXSurface, SObject, kNoSchema);

namespace {

// The two bits travel together: CreateSurface sets both for video memory and clears both when it
// falls back.
constexpr uint32_t kAnyVideoMemory = kCapsVideoMemory | kCapsNonLocalVideoMemory;

// Why the host cannot make such a surface, or kResultOk.
SResultCode Check(const SSurfaceDesc& description)
{
    if (!platform::Surface::IsValidSize(description.size))
        return kResultInvalidParams;
    // A 3D target is held to the display's format and skips the video memory test below. Any other
    // surface that asks for video memory is refused there, which sends CreateSurface to its second
    // attempt.
    if (description.caps & kCaps3DDevice)
        return description.format == platform::kDisplayFormat ? kResultOk : kDrawInvalidPixelFormat;
    return description.caps & kCapsVideoMemory ? kDrawOutOfVideoMemory : kResultOk;
}

} // namespace

SDXSurface::SDXSurface() = default;

SDXSurface::SDXSurface(std::string_view name) : m_strName(name) {}

SDXSurface::~SDXSurface() = default;

// Leaves the description, the device and the colour key as they were. The key lasts on purpose:
// Adopt puts it on the next surface.
void SDXSurface::Release()
{
    m_Canvas.reset();
    m_bLocked = false;
    m_pSurface.reset();
    m_pBackBuffer.reset();
    m_pScreen = nullptr;
    m_bAttached = false;
    m_bAlphaSource = false;
    m_pSourceResource = nullptr;
}

// The last step of each creation; the device must not be null. It notes the mode serial that
// Restore compares later, and has the device track the surface so that it can be lost and restored
// with the others.
void SDXSurface::Adopt(std::shared_ptr<platform::Surface> surface, const SSurfaceDesc& description, SDXDraw* device)
{
    m_pSurface = std::move(surface);
    m_Description = description;
    m_pDevice = device;
    m_uModeSerial = device->m_uModeSerial;
    device->Track(m_pSurface);
    if (m_bHasColorKey)
        m_pSurface->SetColorKey(m_uColorKey);
}

bool SDXSurface::CreateSurfaceFromDesc(const SSurfaceDesc& description, SDXDraw* device)
{
    if (!device || !device->IsCreated())
        return false;
    const Operation operation(*this, "CreateSurface (DESC)");
    // Comes before the check, so a refused description leaves the object empty, not with its
    // former picture.
    Release();
    if (!Report(Check(description)))
        return false;
    if (description.caps & kCaps3DDevice)
        Adopt(std::make_shared<platform::BackSurface>(description.size), description, device);
    else
        Adopt(std::make_shared<platform::Surface>(description.size, description.format), description, device);
    return true;
}

bool SDXSurface::CreateSurface(SDXDraw* device, int width, int height, uint32_t caps, const SDXPalette* palette,
                               bool preferVideo, std::optional<platform::PixelFormat> format)
{
    const Operation operation(*this, "CreateSurface");
    SSurfaceDesc description{{width, height}, caps | kCapsOffscreenPlain};
    description.format = format.value_or(palette ? platform::PixelFormat::Indexed8 : platform::kDisplayFormat);
    if (preferVideo)
        description.caps = (description.caps & ~kCapsSystemMemory) | kAnyVideoMemory;

    bool created = CreateSurfaceFromDesc(description, device);
    // With the default caps, preferVideo turns 0x840 into 0x20004040; Check refuses that, and this
    // second attempt goes back to 0x840.
    if (!created && (description.caps & kCapsVideoMemory)) {
        description.caps = (description.caps & ~kAnyVideoMemory) | kCapsSystemMemory;
        created = CreateSurfaceFromDesc(description, device);
    }
    if (created && palette && !SetPalette(*palette)) {
        Release();
        return false;
    }
    return created;
}

bool SDXSurface::CreateAlphaSource(SDXDraw* device, int width, int height)
{
    const Operation operation(*this, "CreateAlphaSource");
    if (!CreateSurfaceFromDesc(
            {{width, height}, kCapsOffscreenPlain | kCapsSystemMemory, platform::PixelFormat::Argb8888}, device))
        return false;
    // Set after the creation, which goes through Release and would clear the mark.
    m_bAlphaSource = true;
    return true;
}

bool SDXSurface::CreateFromResource(SResource* resource, SDXDraw* device, bool paletted, bool preferVideo)
{
    if (!resource)
        return false;
    const Operation operation(*this, "CreateSurface (RESOURCE)");
    SDXPalette palette;
    if (paletted && !palette.CreatePalette(resource, device))
        return false;
    if (!CreateSurface(device, resource->GetWidth(), resource->GetHeight(), kCapsSystemMemory,
                       paletted ? &palette : nullptr, preferVideo))
        return false;
    // Also set after the creation, for the same reason. If the first drawing fails, Release
    // forgets the resource again.
    m_pSourceResource = resource;
    if (!resource->Render(*this))
        Release();
    return IsCreated();
}

bool SDXSurface::CreateLike(const SDXSurface& other)
{
    const SSurfaceDesc& description = other.m_Description;
    // Copying from itself is refused because CreateSurface would release the source before its
    // palette is read. The format is passed explicitly: without an SDXPalette, an 8-bit source
    // would otherwise get a copy in the display's format.
    if (&other == this || !other.IsCreated() ||
        !CreateSurface(other.m_pDevice, other.GetWidth(), other.GetHeight(), description.caps, nullptr, false,
                       description.format))
        return false;
    if (const platform::Palette* palette = other.m_pSurface->GetPalette())
        m_pSurface->SetPalette(*palette);
    m_bAlphaSource = other.m_bAlphaSource;
    return true;
}

std::unique_ptr<SDXSurface> SDXSurface::Duplicate(std::string_view name)
{
    auto copy = std::make_unique<SDXSurface>(name);
    return copy->CreateLike(*this) && copy->Blt(this, nullptr, nullptr) ? std::move(copy) : nullptr;
}

bool SDXSurface::CreatePrimarySurface(SDXDraw* device, int count, uint32_t extraCaps)
{
    if (!device || !device->IsCreated() || (count != 1 && count != 2))
        return false;
    const Operation operation(*this, "CreatePrimarySurface");
    Release();
    SSurfaceDesc description{device->GetPictureSize(), kCapsPrimary | extraCaps};
    if (count == 2) {
        description.backBufferCount = 1;
        description.caps |= kCapsComplex;
        if (device->GetMode() == CooperativeMode::Exclusive)
            description.caps |= kCapsFlip;
        m_pBackBuffer = std::make_shared<platform::BackSurface>(description.size);
    }
    auto screen = std::make_shared<SScreenSurface>(description.size);
    // Taken before the move below empties the local pointer. It owns nothing and is valid only as
    // long as m_pSurface holds the screen.
    m_pScreen = screen.get();
    Adopt(std::move(screen), description, device);
    return Report(kResultOk);
}

bool SDXSurface::GetBackBuffer(SDXSurface& backBuffer)
{
    if (!m_pSurface || &backBuffer == this)
        return false;
    const Operation operation(*this, "GetBackBuffer");
    backBuffer.Release();
    if (!m_pBackBuffer)
        return Report(kDrawNotFound);
    // Both objects now share one back buffer. The description is the primary's, so its caps
    // include kCapsPrimary, although IsPrimary is false for the back buffer.
    backBuffer.Adopt(m_pBackBuffer, m_Description, m_pDevice);
    backBuffer.m_bAttached = true;
    return Report(kResultOk);
}

bool SDXSurface::Restore(SDXDraw* device)
{
    if (!m_pSurface)
        return false;
    const Operation operation(*this, "Restore");
    // Both conditions count: a surface that kept its pixels is not rebuilt for a change of mode,
    // and a lost one of the current mode only needs restoring. An attached back buffer is never
    // rebuilt on its own, as it belongs to its primary surface.
    const bool ofOlderMode = m_pSurface->IsLost() && m_uModeSerial != m_pDevice->m_uModeSerial;
    if (ofOlderMode && !m_bAttached && !Recreate(device))
        return false;
    m_pSurface->Restore();
    if (m_pBackBuffer)
        m_pBackBuffer->Restore();
    Report(kResultOk);
    return !m_pSourceResource || m_pSourceResource->Render(*this);
}

bool SDXSurface::Recreate(SDXDraw* device)
{
    if (!device)
        return Report(kDrawWrongMode);
    const SSurfaceDesc description = m_Description;
    // The count includes the screen itself, so one back buffer gives 1 + 1 = 2. Only the 3D bit is
    // handed on; the size and the other caps are worked out again from the device.
    if (IsPrimary())
        return CreatePrimarySurface(device, 1 + description.backBufferCount, description.caps & kCaps3DDevice);

    // Keeps the old surface alive through the Release inside CreateSurfaceFromDesc, so that its
    // palette can still be read. The mark and the resource are saved because Release clears them.
    const std::shared_ptr<platform::Surface> old = m_pSurface;
    const bool alphaSource = m_bAlphaSource;
    SResource* resource = m_pSourceResource;
    if (!CreateSurfaceFromDesc(description, device))
        return false;
    if (old->GetPalette())
        m_pSurface->SetPalette(*old->GetPalette());
    m_bAlphaSource = alphaSource;
    m_pSourceResource = resource;
    return true;
}

platform::BackSurface* SDXSurface::GetRenderTarget() const
{
    return dynamic_cast<platform::BackSurface*>(m_pSurface.get());
}

std::string SDXSurface::DescribeError() const
{
    // The operation is a string view, which %s cannot take, hence the temporary string. After a
    // refused creation the size reads 0 x 0, since Release has already emptied the object.
    return FormatText("[SDXSurface ( %d x %d )::%s] { %s }:", GetWidth(), GetHeight(),
                      std::string(GetOperation()).c_str(), m_strName.c_str()) +
           GetDDErrorName(GetLastResult());
}
