/*
 * Loads an image with its colour key in Prepare, and cuts, stretches or tiles it onto the target's
 * surface in Paint. PrepareKind reads the arguments that differ between the kinds. Places that
 * depend on the image's size are worked out at paint time, when the image is at hand. The painters
 * first find the part that can show and draw nothing if it is empty.
 */
#include "ui/layout/items/image_item.h"

#include "core/math/vector.h"
#include "ui/layout/layout.h"

namespace {

// The whole image lies at `corner`; only what is inside `clip` shows.
void PaintCut(SDXSurface& target, SDXSurface& image, SPoint corner, const SRect& clip)
{
    // Blending refuses a place above or left of the target, so the target cuts as well.
    const SRect shown = image.GetBounds().Moved(corner).Intersection(clip).Intersection(target.GetBounds());
    if (shown.IsEmpty())
        return;
    // Goes from target to image coordinates: with the corner at -10 and the shown part starting at
    // 0, the source starts at 10.
    const SRect source = shown.Moved(-corner);
    if (image.IsAlphaSource())
        target.AlphaBlt(&image, shown.left, shown.top, &source);
    else
        target.Blt(&image, &shown, &source, kBltKeyed);
}

// Shows the part of `rect` inside `clip`, filled with the same share of the image. `last` belongs
// to the item and so outlives the single paint.
void PaintStretched(SDXSurface& target, SDXSurface& image, const SRect& rect, const SRect& clip, SStretchedImage& last)
{
    const SRect shown = rect.Intersection(clip);
    if (shown.IsEmpty())
        return;
    // An image 100 wide, stretched to 200 and cut by 50 on the left, loses 25 of its own columns.
    // The product is taken in 64 bits, and the width is not zero, since an empty part has returned
    // above.
    const auto across = [&](int64_t distance) { return static_cast<int>(distance * image.GetWidth() / rect.Width()); };
    const auto down = [&](int64_t distance) { return static_cast<int>(distance * image.GetHeight() / rect.Height()); };
    // Right and bottom are counted back from the image's far edges, so a side that is not cut ends
    // exactly there, whatever the rounding.
    const SRect source{across(shown.left - rect.left), down(shown.top - rect.top),
                       image.GetWidth() - across(rect.right - shown.right),
                       image.GetHeight() - down(rect.bottom - shown.bottom)};
    last.Paint(target, image, shown, source);
}

// From the bottom left corner, so that the top row and the right column are the ones that are cut.
void PaintTiles(SDXSurface& target, SDXSurface& image, const SRect& rect)
{
    const SRect shown = rect.Intersection(target.GetBounds());
    if (shown.IsEmpty())
        return;
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    // The last tile edge at or before the shown part. With the rectangle at -50, the shown part at
    // 0 and tiles 20 wide, 50 % 20 = 10 puts it at -10.
    const int firstLeft = shown.left - (shown.left - rect.left) % width;
    // The same from below: a rectangle that ends at 130, shown down to 100 with tiles 20 high, has
    // its first tile end at 110.
    const int firstBottom = shown.bottom + (rect.bottom - shown.bottom) % height;
    // No tile begins in the rectangle's last column, though one begun earlier can cover it.
    const int end = std::min(shown.right, rect.right - 1);
    for (int bottom = firstBottom; bottom > shown.top; bottom -= height) {
        for (int left = firstLeft; left < end; left += width)
            PaintCut(target, image, {left, bottom - height}, shown);
    }
}

} // namespace

void SLayoutItemImage::Prepare(SDC& target)
{
    const SLayoutArguments arguments = Arguments(target);
    if (!arguments.Has(ImageSlot::Y))
        return;
    // Set before PrepareKind, which replaces it with a full rectangle for the area kinds.
    m_rcItem = SRect::At(arguments.Point(ImageSlot::X), {});
    const platform::ColorRef key = PrepareKind(arguments);
    m_Image.Load(*GetLayout(), arguments.Text(ImageSlot::Image), key);
}

platform::ColorRef SLayoutItemImage::PrepareKind(const SLayoutArguments& arguments)
{
    // Of these two, the key counts only as the last three arguments.
    const auto keyIfLast = [&](int first) {
        // The count must match exactly, as a longer or shorter list gets the default key.
        return arguments.Count() == first + SLayoutArguments::kColourParts ? arguments.Colour(first, kDefaultColorKey)
                                                                           : kDefaultColorKey;
    };
    switch (m_eKind) {
    case Kind::Plain: m_bCentred = arguments.Flag(ImageSlot::Centred); return keyIfLast(ImageSlot::Key);
    case Kind::Dial:
        // Without an angle the radius is 0, and the image stays at the position itself.
        m_iRadius = arguments.Has(DialSlot::Degrees) ? arguments.Pixels(DialSlot::Radius) : 0;
        m_bCentred = arguments.Flag(DialSlot::Centred);
        return keyIfLast(DialSlot::Key);
    case Kind::Scale:
        m_iSize = arguments.Pixels(ScaleSlot::Size);
        m_bSizeIsWidth = arguments.Flag(ScaleSlot::SizeIsWidth);
        m_bCentred = arguments.Flag(ScaleSlot::Centred);
        return arguments.Colour(ScaleSlot::Key, kDefaultColorKey);
    case Kind::Tile:
    case Kind::Stretch: break;
    }
    // With fewer arguments the rectangle keeps its empty size, and nothing is tiled or stretched.
    if (arguments.Has(AreaSlot::Bottom))
        m_rcItem = arguments.Rect(AreaSlot::Left);
    return arguments.Colour(AreaSlot::Key, kDefaultColorKey);
}

void SLayoutItemImage::Paint(SDC& target)
{
    const SLayoutPlace place = GetPlace(target);
    const SRect rect = m_rcItem.Moved(place.origin);
    SDXSurface* image = m_Image.Get(*GetLayout());
    SDXSurface* surface = target.GetSurface();
    // The painters need a surface, so a target without one gets the name as well.
    if (!image || !surface) {
        target.TextOut(rect.left, rect.top, m_Image.GetName());
        return;
    }

    const SSize size = image->GetBounds().GetSize();
    switch (m_eKind) {
    case Kind::Plain:
    case Kind::Dial:
        // A plain image has a zero offset and can share the dial's path.
        PaintCut(*surface, *image, PlaceAt(rect.TopLeft() + GetDialOffset(target), size).TopLeft(), place.bounds);
        break;
    case Kind::Scale:
        PaintStretched(*surface, *image, PlaceAt(rect.TopLeft(), GetScaledSize(size)), place.bounds, m_Stretched);
        break;
    case Kind::Stretch: PaintStretched(*surface, *image, rect, place.bounds, m_Stretched); break;
    case Kind::Tile: PaintTiles(*surface, *image, rect); break;
    }
}

// Straight up at 0 degrees, and clockwise from there.
SPoint SLayoutItemImage::GetDialOffset(SDC& target) const
{
    if (m_eKind != Kind::Dial)
        return {};
    // The hand starts along z and turns about y. Screen y grows downwards, so z changes its sign:
    // a radius of 10 at 0 degrees gives {0, -10}.
    SVector hand{0.0f, 0.0f, static_cast<float>(m_iRadius)};
    hand.Rotate({0.0f, Arguments(target).Float(DialSlot::Degrees), 0.0f});
    return {FloatToInt(hand.x), -FloatToInt(hand.z)};
}

SSize SLayoutItemImage::GetScaledSize(SSize image) const
{
    // The other side keeps the image's proportions in whole pixels: 200 by 100 at a width of 50
    // becomes 50 by 25.
    if (m_bSizeIsWidth)
        return {m_iSize, m_iSize * image.height / image.width};
    return {m_iSize * image.width / image.height, m_iSize};
}

SRect SLayoutItemImage::PlaceAt(SPoint position, SSize size) const
{
    // When centred, the position is the middle: an image 31 wide starts 15 to the left of it.
    return SRect::At(m_bCentred ? position - SPoint{size.width / 2, size.height / 2} : position, size);
}

int32_t* SLayoutItemImage::GetTimeCounter() const
{
    return &GetLayout()->GetProfile().imageTime;
}
