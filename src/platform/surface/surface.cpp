/*
 * Fills, blits and blends between surfaces, with clipping, stretching and mirroring worked out
 * before the pixel loops run. A blit builds one map per axis from target to source positions,
 * trims the target to what the source can show, reads the source, and only then locks each clipped
 * piece of the target. Locks and reads pass through Lock, which calls the subclass's hook before
 * it hands out a view. Changes draw a fresh number from one shared counter, and the lanes kept for
 * repeated blends are valid only while that number stays the same.
 */
#include "platform/surface/surface.h"

#include "platform/surface/pixel_loops.h"

#include <algorithm>
#include <atomic>
#include <climits>

namespace platform {

namespace {

// The first count given out is 1, so a surface's initial m_iLanesChangeCount of 0 matches no
// picture.
std::atomic<uint64_t> g_iChanges{0};

uint64_t NextChangeCount()
{
    // Relaxed order is enough: the counts need only be unique, and no other data is published
    // through them.
    return g_iChanges.fetch_add(1, std::memory_order_relaxed) + 1;
}

// One direction of a blit: which source position each target position shows.
class AxisMap {
public:
    // The lengths are taken in 64 bits, since the distance between two int edges can exceed an
    // int.
    AxisMap(int toStart, int toEnd, int fromStart, int fromEnd, bool mirrored)
        : m_iToStart(toStart), m_iToLength(int64_t{toEnd} - toStart), m_iFromStart(fromStart),
          m_iFromLength(int64_t{fromEnd} - fromStart), m_bMirrored(mirrored)
    {
    }

    bool IsShift() const { return m_iToLength == m_iFromLength && !m_bMirrored; }

    // The source pixel under the centre of the target pixel.
    int operator()(int position) const
    {
        // Mirrored, the last target position shows the first source pixel: for a target from 10 to
        // 14, position 10 gives step 3 and position 13 gives step 0.
        const int64_t step = m_bMirrored ? m_iToStart + m_iToLength - 1 - position : position - m_iToStart;
        if (m_iToLength == m_iFromLength)
            return static_cast<int>(m_iFromStart + step);
        // The half step picks the pixel's centre. With 2 source pixels over 4 target ones, step 1
        // gives 1.5 * 2 / 4 = 0.75, so pixel 0, and step 2 gives 1.25, so pixel 1. Equal lengths
        // took the exact integer path above.
        const double offset = (double(step) + 0.5) * double(m_iFromLength) / double(m_iToLength);
        return static_cast<int>(m_iFromStart + static_cast<int64_t>(offset));
    }

    // Narrows a range of target positions to those that show a pixel of a source that long.
    void Trim(int& start, int& end, int sourceLength) const
    {
        // Source positions only rise or only fall along the axis, so those outside the source lie
        // at the ends and trimming there is enough. If no position shows a pixel, the range ends
        // up empty.
        const auto isOutside = [&](int position) { return (*this)(position) < 0 || (*this)(position) >= sourceLength; };
        while (start < end && isOutside(start))
            ++start;
        while (start < end && isOutside(end - 1))
            --end;
    }

private:
    int64_t m_iToStart;
    int64_t m_iToLength;
    int64_t m_iFromStart;
    int64_t m_iFromLength;
    bool m_bMirrored;
};

struct BlitMap {
    BlitMap(const Rect& to, const Rect& from, BlitOptions options)
        : x(to.left, to.right, from.left, from.right, options.mirrorLeftRight),
          y(to.top, to.bottom, from.top, from.bottom, options.mirrorUpDown)
    {
    }

    Rect Trimmed(Rect area, Size source) const
    {
        x.Trim(area.left, area.right, source.width);
        y.Trim(area.top, area.bottom, source.height);
        return area;
    }

    // The source pixels that a non-empty target area shows.
    Rect SourceOf(const Rect& area) const
    {
        // Mirroring swaps the ends, so they are sorted: a mirrored 4-pixel row maps its ends to 3
        // and 0, which gives the range 0 to 4.
        const auto [left, right] = std::minmax({x(area.left), x(area.right - 1)});
        const auto [top, bottom] = std::minmax({y(area.top), y(area.bottom - 1)});
        return {left, top, right + 1, bottom + 1};
    }

    AxisMap x;
    AxisMap y;
};

// The pixels that a blit reads. They are set aside when the blit could write over them.
class BlitSource {
public:
    // The source is read here, before the caller locks any target piece. From then on m_Pixels
    // shows either the surface's memory or the copy in m_aCopy.
    BlitSource(const Surface& source, const Rect& area, bool setAside) : m_Area(area), m_Pixels(source.Read(area))
    {
        if (!setAside)
            return;
        const ptrdiff_t pitch = ptrdiff_t{area.Width()} * BytesPerPixel(m_Pixels.format);
        m_aCopy.resize(static_cast<size_t>(pitch * area.Height()));
        const PixelView copy{m_aCopy.data(), pitch, m_Pixels.size, m_Pixels.format, m_Pixels.palette};
        ConvertPixels(m_Pixels, copy);
        m_Pixels = copy.AsConst();
    }

    // In the source surface's coordinates.
    ConstPixelView Section(const Rect& area) const { return m_Pixels.Section(area.Moved(-m_Area.TopLeft())); }

private:
    Rect m_Area;
    ConstPixelView m_Pixels;
    std::vector<uint8_t> m_aCopy;
};

void CopyPixels(const ConstPixelView& from, const PixelView& to, std::optional<uint32_t> key)
{
    if (key)
        CopyKeyedPixels(from, to, *key);
    else
        ConvertPixels(from, to);
}

// Fills `to`, which holds the target's `area`, one resampled row at a time.
void CopyResampled(const BlitSource& source, const BlitMap& map, const Rect& area, const PixelView& to,
                   std::optional<uint32_t> key)
{
    // Rows and columns below count from the corner of `shown`, because `from` begins there.
    const Rect shown = map.SourceOf(area);
    const ConstPixelView from = source.Section(shown);
    std::vector<int> columns;
    for (int x = area.left; x < area.right; ++x)
        columns.push_back(map.x(x) - shown.left);

    const int bytes = BytesPerPixel(from.format);
    std::vector<uint8_t> row(columns.size() * bytes);
    // The pitch can be 0 because this view has a single row, whose memory is used again for each
    // target row.
    const ConstPixelView gathered{row.data(), 0, {area.Width(), 1}, from.format, from.palette};
    for (int y = 0; y < area.Height(); ++y) {
        GatherPixels(from.Row(map.y(area.top + y) - shown.top), columns, bytes, row.data());
        CopyPixels(gathered, to.Section({0, y, area.Width(), y + 1}), key);
    }
}

} // namespace

Rect PlacedAt(Point corner, int64_t width, int64_t height)
{
    // The sums are made in 64 bits and then clamped: a corner 10 below INT_MAX with a width of 100
    // gives a rectangle 10 wide instead of wrapping round.
    const auto edge = [](int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX)); };
    return {corner.x, corner.y, edge(corner.x + width), edge(corner.y + height)};
}

bool Surface::IsValidSize(Size size)
{
    // Both limits matter: 32768 by 2048 is exactly kMaxPixels and passes, while 32768 by 32768 has
    // allowed sides but too many pixels.
    return size.width > 0 && size.height > 0 && size.width <= kMaxSide && size.height <= kMaxSide &&
           int64_t{size.width} * size.height <= kMaxPixels;
}

Surface::Surface(Size size, PixelFormat format) : Surface(size, format, PixelMemory<uint8_t>()) {}

// Pitch() uses m_Size and m_eFormat, so both must stay declared before m_aPixels.
Surface::Surface(Size size, PixelFormat format, PixelMemory<uint8_t> memory)
    : m_Size{std::max(size.width, 0), std::max(size.height, 0)}, m_eFormat(format),
      m_aPixels(static_cast<size_t>(Pitch()) * m_Size.height, memory), m_iChangeCount(NextChangeCount())
{
}

Surface::~Surface() = default;

PixelView Surface::RawPixels()
{
    m_iChangeCount = NextChangeCount();
    return AllPixels();
}

void Surface::MarkChanged()
{
    m_iChangeCount = NextChangeCount();
}

PixelView Surface::AllPixels()
{
    return {m_aPixels.data(), Pitch(), m_Size, m_eFormat, m_pPalette.get()};
}

void Surface::FreePixels()
{
    m_iChangeCount = NextChangeCount();
    // Clearing the vector would keep its capacity; swapping with an empty one frees it. The empty
    // one takes the same allocator, because vectors with unequal allocators may not be swapped.
    PixelBytes(m_aPixels.get_allocator()).swap(m_aPixels);
}

void Surface::TakeBackPixels()
{
    m_iChangeCount = NextChangeCount();
    // After FreePixels the vector is empty, so the resize fills it with zeros. If the pixels are
    // still held, they stay as they are.
    m_aPixels.resize(static_cast<size_t>(Pitch()) * m_Size.height);
}

PixelView Surface::Lock(const Rect& area, Access access)
{
    // The hook runs before the view is made, as it may allocate the pixels anew with
    // TakeBackPixels and so move them. An area wholly outside skips the hook, yet a writing lock
    // still raises the count.
    const Rect inside = area.Intersection(Bounds());
    if (!inside.IsEmpty())
        BeforeAccess(inside, access);
    if (access != Access::Read)
        m_iChangeCount = NextChangeCount();
    return AllPixels().Section(inside);
}

ConstPixelView Surface::Read(const Rect& area) const
{
    // Bringing the pixels up to date does not change the picture.
    return const_cast<Surface*>(this)->Lock(area, Access::Read).AsConst();
}

uint32_t Surface::PixelAt(Point at) const
{
    return Bounds().Contains(at) ? LoadPixel(Read(Rect::At(at, {1, 1})).bits, BytesPerPixel(m_eFormat)) : 0;
}

uint32_t Surface::ColorAt(Point at) const
{
    return Bounds().Contains(at) ? ToArgb(PixelAt(at), m_eFormat, GetPalette()) : 0;
}

void Surface::SetPalette(const Palette& palette)
{
    // With a palette the same stored pixels can mean other colours, so a new one counts as a
    // change.
    m_iChangeCount = NextChangeCount();
    m_pPalette = std::make_unique<Palette>(palette);
}

template <class Action>
void Surface::ForEachClippedArea(const Rect& whole, Action action, bool clipped) const
{
    const Rect area = m_oHeldTo ? whole.Intersection(*m_oHeldTo) : whole;
    if (!clipped || !m_pClipList || m_pClipList->empty()) {
        if (!area.IsEmpty())
            action(area);
        return;
    }
    // Where clip rectangles overlap, a pixel is drawn more than once. For fills and blits the
    // result is the same, but a blend would be laid on twice.
    for (const Rect& clip : *m_pClipList) {
        if (const Rect piece = area.Intersection(clip); !piece.IsEmpty())
            action(piece);
    }
}

void Surface::Fill(const Rect& area, uint32_t pixel)
{
    ForEachClippedArea(area, [&](const Rect& piece) { FillPixels(Lock(piece, Access::Overwrite), pixel); });
}

void Surface::Blit(const Surface& source, const Rect& to, const Rect& from, BlitOptions options)
{
    if (from.IsEmpty())
        return;
    const BlitMap map(to, from, options);
    // From here on each target position in `area` maps to a pixel inside the source, so the loops
    // need no bounds checks.
    const Rect area = map.Trimmed(to.Intersection(Bounds()), source.GetSize());
    if (area.IsEmpty())
        return;

    // When a surface is drawn onto itself, the pixels are set aside first, or an overlapping
    // target would overwrite source pixels still to be read.
    const BlitSource pixels(source, map.SourceOf(area), &source == this);
    const std::optional<uint32_t> key = options.useColorKey ? source.ColorKey() : std::nullopt;
    ForEachClippedArea(area, [&](const Rect& piece) {
        // A keyed blit leaves some target pixels standing, so they must be current; without a key
        // each one is replaced, and the hook is told so.
        const PixelView target = Lock(piece, key ? Access::Modify : Access::Overwrite);
        // Unstretched and unmirrored pieces are copied whole; the others go row by row through the
        // map.
        if (map.x.IsShift() && map.y.IsShift())
            CopyPixels(pixels.Section(map.SourceOf(piece)), target, key);
        else
            CopyResampled(pixels, map, piece, target, key);
    });
}

void Surface::Blit(const Surface& source, Point to, BlitOptions options)
{
    Blit(source, PlacedAt(to, source.Width(), source.Height()), source.Bounds(), options);
}

void Surface::AlphaBlend(const Surface& source, Point to, const Rect& from)
{
    const Rect placed = PlacedAt(to, int64_t{from.right} - from.left, int64_t{from.bottom} - from.top);
    // The source rectangle is rebuilt from the placed size. If PlacedAt cut the far edge, both
    // lengths shrink alike and the map stays a plain shift.
    const BlitMap map(placed, PlacedAt(from.TopLeft(), int64_t{placed.right} - to.x, int64_t{placed.bottom} - to.y),
                      {});
    const Rect area = map.Trimmed(placed.Intersection(Bounds()), source.GetSize());
    if (area.IsEmpty())
        return;
    const BlitSource pixels(source, map.SourceOf(area), &source == this);
    // After the read, which may bring the source up to date.
    const BlendLanes* lanes = &source == this ? nullptr : source.LanesForBlending();
    // A blend writes where it is placed, as a lock would, clip list or not.
    ForEachClippedArea(
        area,
        [&](const Rect& piece) {
            const Rect from = map.SourceOf(piece);
            // The lanes cover the whole source surface, so the blend is also told where in it this
            // piece begins.
            BlendPixels(pixels.Section(from), Lock(piece, Access::Modify), lanes, from.TopLeft());
        },
        false);
}

const BlendLanes* Surface::LanesForBlending() const
{
    // A few of the larger heads-up images; the lanes take three times the pixels' memory.
    constexpr int64_t kMostPixels = int64_t{1} << 17;
    // The limit is 131072 pixels, which 512 by 256 just meets. The pixels must be held because
    // they are read below without telling the hook.
    if (m_eFormat != PixelFormat::Argb8888 || !HoldsPixels() || int64_t{m_Size.width} * m_Size.height > kMostPixels ||
        !HasWideBlending())
        return nullptr;
    // The first blend at a change count drops the old lanes, notes the count and goes without. The
    // second finds the count unchanged and builds the lanes, and later ones reuse them until the
    // surface changes.
    if (m_iLanesChangeCount != m_iChangeCount) {
        m_pBlendLanes.reset();
        m_iLanesChangeCount = m_iChangeCount;
        return nullptr;
    }
    if (!m_pBlendLanes)
        m_pBlendLanes =
            std::make_unique<BlendLanes>(PrepareBlendLanes(const_cast<Surface*>(this)->AllPixels().AsConst()));
    return m_pBlendLanes.get();
}

void Surface::Write(const ConstPixelView& pixels, Point to)
{
    const Rect area = PlacedAt(to, pixels.size.width, pixels.size.height).Intersection(Bounds());
    // Moving the area back by `to` gives the part of the input to copy: with `to` at (-3, 0), the
    // copy starts at the input's column 3.
    if (!area.IsEmpty())
        ConvertPixels(pixels.Section(area.Moved(-to)), Lock(area, Access::Overwrite));
}

void Surface::Lose()
{
    // The wipe goes through Lock, so the hook hears of it and the change count rises.
    FillPixels(Lock(Access::Overwrite), 0);
    m_bLost = true;
}

} // namespace platform
