/*
 * Lays images out in rows on a surface, draws them there and records, for each image, the surfaces
 * it lies on and its rectangle on each. StartPacking begins a shared atlas that PackShared extends
 * call by call, while PackOwn fills a window's own surface in one go; both put images down through
 * Place. An image carries only the placement written last, so TakePlaceOn fetches the one for the
 * surface at hand before a blit.
 */
#include "ui/windows/image_atlas.h"

#include "core/resources/resource.h"
#include "display/drawing/drawing_context.h"

#include <algorithm>

namespace {

SSize SizeOf(const SResource& image)
{
    return {image.GetWidth(), image.GetHeight()};
}

} // namespace

SImageAtlas& ImageAtlas()
{
    // Never destroyed: windows with static lifetime still reach it from their destructors.
    static SImageAtlas& atlas = *new SImageAtlas;
    return atlas;
}

void SImageAtlas::StartPacking(const SDC& surface)
{
    m_aPacked.clear();
    ForgetSurface(&surface);
}

bool SImageAtlas::PackShared(SDC& surface, SSize limit, std::span<SResource* const> images, SPoint& position)
{
    bool fits = true;
    for (SResource* image : images) {
        if (!image || std::ranges::find(m_aPacked, image) != m_aPacked.end())
            continue;
        // After the first failure the && skips Place for the rest of this call, even for images
        // small enough to fit. Those left out do not enter m_aPacked, so a later call tries them
        // again.
        fits = fits && Place(surface, limit, *image, position, m_iRowBottom);
        if (fits)
            m_aPacked.push_back(image);
        else
            LeaveOut(surface, *image);
    }
    return fits;
}

void SImageAtlas::PackOwn(SDC* surface, SSize size, std::span<SResource* const> images)
{
    if (!surface) {
        for (SResource* image : images)
            if (image)
                image->SetPlacement({});
        return;
    }
    // It may stand where a surface that nobody forgot stood before.
    ForgetSurface(surface);
    bool fits = true;
    SPoint position;
    int rowBottom = 0;
    for (SResource* image : images) {
        if (!image)
            continue;
        fits = fits && Place(*surface, size, *image, position, rowBottom);
        if (!fits)
            LeaveOut(*surface, *image);
    }
}

bool SImageAtlas::Place(SDC& surface, SSize limit, SResource& image, SPoint& position, int& rowBottom)
{
    SRect place = SRect::At(position, SizeOf(image));
    // An image that just reaches the edge wraps too: with a limit of 640, one 40 wide at x 600
    // ends at 640 and moves down. If rowBottom is 50, it goes to {0, 51}. A failed wrap returns
    // before position and rowBottom change.
    if (place.right >= limit.width) {
        place = SRect::At({0, rowBottom + 1}, place.GetSize());
        if (place.bottom > limit.height)
            return false;
    }
    rowBottom = std::max(rowBottom, place.bottom);
    surface.DrawDIB(place.TopLeft(), &image);
    image.SetPlacement(place);
    SetPlace(surface, image, place);
    position = {place.right, place.top};
    return true;
}

void SImageAtlas::LeaveOut(const SDC& surface, SResource& image)
{
    image.SetPlacement({});
    RemovePlace(surface, image);
}

void SImageAtlas::SetPlace(const SDC& surface, const SResource& image, const SRect& place)
{
    // Keeps at most one rectangle per surface for an image, which FindPlace relies on when it
    // takes the first match.
    RemovePlace(surface, image);
    m_aPlaces[&image].emplace_back(&surface, place);
}

void SImageAtlas::RemovePlace(const SDC& surface, const SResource& image)
{
    const auto places = m_aPlaces.find(&image);
    if (places != m_aPlaces.end())
        std::erase_if(places->second, [&surface](const auto& place) { return place.first == &surface; });
}

const SRect* SImageAtlas::FindPlace(const SDC& surface, const SResource& image) const
{
    const auto places = m_aPlaces.find(&image);
    if (places == m_aPlaces.end())
        return nullptr;
    const auto place = std::ranges::find(places->second, &surface, &SPlaces::value_type::first);
    // Points into the vector, so it holds only until this image's places change.
    return place != places->second.end() ? &place->second : nullptr;
}

void SImageAtlas::TakePlaceOn(const SDC& surface, SResource& image) const
{
    if (const SRect* place = FindPlace(surface, image))
        image.SetPlacement(*place);
    else if (m_aPlaces.contains(&image))
        image.SetPlacement({});
}

void SImageAtlas::ForgetSurface(const SDC* surface)
{
    for (auto& [image, places] : m_aPlaces)
        std::erase_if(places, [surface](const auto& place) { return place.first == surface; });
}
