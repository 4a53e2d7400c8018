// A picture in memory, and the blits between such pictures. Everything is clipped, so no rectangle
// is an error. Every access passes through one hook, by which a subclass whose pixels also live on
// the graphics card (the back surface, a texture's level) can keep the two in step lazily.
#pragma once

#include "platform/geometry.h"
#include "platform/surface/pixel_format.h"
#include "platform/surface/pixel_memory.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

struct BlendLanes;

enum class Access {
    Read,      // the area's pixels must be current, and stay as they are
    Modify,    // they must be current, and some of them change
    Overwrite, // every one of them is replaced unread
};

struct BlitOptions {
    bool useColorKey = false; // leave out the pixels that equal the source's key, if it has one
    bool mirrorLeftRight = false;
    bool mirrorUpDown = false;
};

// Rect::At for places that scripts computed: the far edges stop at the end of the range.
Rect PlacedAt(Point corner, int64_t width, int64_t height);

class Surface {
public:
    // The longest side that callers should ask for. Sprites stack their frames, so some are very tall.
    static constexpr int kMaxSide = 32768;
    static constexpr int64_t kMaxPixels = int64_t{1} << 26;
    // Whether a size that came from outside is positive and within both limits.
    static bool IsValidSize(Size size);

    // All pixels 0. Rows are packed, the top one first. A negative side counts as 0.
    explicit Surface(Size size, PixelFormat format = kDisplayFormat);
    virtual ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    Size GetSize() const { return m_Size; }
    int Width() const { return m_Size.width; }
    int Height() const { return m_Size.height; }
    Rect Bounds() const { return Rect::At({}, m_Size); }
    PixelFormat Format() const { return m_eFormat; }
    int Pitch() const { return m_Size.width * BytesPerPixel(m_eFormat); }

    // The pixels of the area, cut to the surface. The view is good until the surface is next drawn on
    // or used by the 3D device; there is nothing to unlock.
    PixelView Lock(const Rect& area, Access access = Access::Modify);
    PixelView Lock(Access access = Access::Modify) { return Lock(Bounds(), access); }
    ConstPixelView Read(const Rect& area) const;
    ConstPixelView Read() const { return Read(Bounds()); }

    // Raised before every way the pixels may change: a lock other than for reading, and so every fill,
    // blit, blend, write and loss, and a subclass's own transfers. Counts are drawn from one sequence
    // for all surfaces, so no two surfaces, alive or gone, ever give the same one. A caller that
    // compares it reads first, since a read may bring the pixels up to date.
    uint64_t ChangeCount() const { return m_iChangeCount; }
    // For the holder of a view that went on writing through it after its lock.
    void MarkChanged();

    // Both 0 outside the surface. PixelAt is in the surface's own format, ColorAt is 0xAARRGGBB.
    uint32_t PixelAt(Point at) const;
    uint32_t ColorAt(Point at) const;

    // In the surface's own format. It counts when this surface is the source of a blit.
    const std::optional<uint32_t>& ColorKey() const { return m_ColorKey; }
    void SetColorKey(std::optional<uint32_t> pixel) { m_ColorKey = pixel; }

    const Palette* GetPalette() const { return m_pPalette.get(); }
    void SetPalette(const Palette& palette);

    // Fill and Blit change only what lies inside these rectangles, which their owner may change at any
    // time. Without a list, or with an empty one, they change anything.
    void SetClipList(std::shared_ptr<const std::vector<Rect>> rects) { m_pClipList = std::move(rects); }
    // Until it is let go, Fill, Blit and AlphaBlend change nothing outside the area, whatever the clip list: for a
    // picture drawn again only in part. Locks are not held to it.
    void HoldDrawingTo(const std::optional<Rect>& area) { m_oHeldTo = area; }

    // The pixel is stored as it is, its top byte too.
    void Fill(const Rect& area, uint32_t pixel);
    void Fill(uint32_t pixel) { Fill(Bounds(), pixel); }

    // Stretches `from` over `to` with the nearest pixels, converting the format. Alpha is copied, not
    // blended. The source may be this surface, and the rectangles may overlap.
    void Blit(const Surface& source, const Rect& to, const Rect& from, BlitOptions options = {});
    void Blit(const Surface& source, Point to, BlitOptions options = {});

    // Lays `from` over this surface by the source's alpha, unstretched. A source laid again unchanged keeps
    // what the blend works out ahead of its pixels, until it next changes.
    void AlphaBlend(const Surface& source, Point to, const Rect& from);

    // Copies pixels from elsewhere, converting the format.
    void Write(const ConstPixelView& pixels, Point to);

    // The host never loses a surface. A test can, to see its owner recover: the pixels are wiped, and
    // the mark stays until Restore. Nothing in this class looks at the mark.
    void Lose();
    bool IsLost() const { return m_bLost; }
    void Restore() { m_bLost = false; }

protected:
    // For a subclass whose pixels can also be had elsewhere, and give up their memory (FreePixels).
    Surface(Size size, PixelFormat format, PixelMemory<uint8_t> memory);

    // Called before each access, once, with a non-empty area inside the surface. Of a blit, the source
    // is told first.
    virtual void BeforeAccess(const Rect& /*area*/, Access /*access*/) {}

    // All pixels, without telling the hook: for the subclass's own transfers. Counts as a change.
    PixelView RawPixels();

    // For a subclass whose pixels can also be had elsewhere: gives up their memory, until TakeBackPixels
    // makes room for them again, all 0. The hook must do that before an access reaches them.
    void FreePixels();
    void TakeBackPixels();
    bool HoldsPixels() const { return !m_aPixels.empty() || m_Size.width == 0 || m_Size.height == 0; }

private:
    PixelView AllPixels();

    // Each piece of the area that drawing may change; without the clip list where `clipped` is false.
    template <class Action>
    void ForEachClippedArea(const Rect& area, Action action, bool clipped = true) const;

    // What blending from this surface has worked out ahead, when it is current: from the second blend at one
    // change count on, since a source laid over only once, or changed before each blend, gains nothing by it.
    const BlendLanes* LanesForBlending() const;

    Size m_Size;
    PixelFormat m_eFormat;
    PixelBytes m_aPixels;
    std::unique_ptr<Palette> m_pPalette;
    std::optional<uint32_t> m_ColorKey;
    std::shared_ptr<const std::vector<Rect>> m_pClipList;
    std::optional<Rect> m_oHeldTo;
    bool m_bLost = false;
    uint64_t m_iChangeCount;
    mutable std::unique_ptr<BlendLanes> m_pBlendLanes;
    mutable uint64_t m_iLanesChangeCount = 0; // of the lanes, or of the last blend from this surface without them
};

} // namespace platform
