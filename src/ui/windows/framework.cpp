#include "ui/windows/framework.h"

#include <algorithm>

SWindowFramework& WindowFramework()
{
    // Never destroyed: windows with static lifetime still reach it from their destructors.
    static SWindowFramework& framework = *new SWindowFramework;
    return framework;
}

void SImagePlaces::Set(const SDC* surface, const SResource* image, const SRect& place)
{
    Remove(surface, image);
    m_aPlaces[image].emplace_back(surface, place);
}

void SImagePlaces::Remove(const SDC* surface, const SResource* image)
{
    const auto places = m_aPlaces.find(image);
    if (places == m_aPlaces.end())
        return;
    std::erase_if(places->second, [surface](const auto& place) { return place.first == surface; });
}

void SImagePlaces::ForgetSurface(const SDC* surface)
{
    for (auto& [image, places] : m_aPlaces)
        std::erase_if(places, [surface](const auto& place) { return place.first == surface; });
}

void SImagePlaces::ForgetImage(const SResource* image)
{
    m_aPlaces.erase(image);
}

const SRect* SImagePlaces::Find(const SDC* surface, const SResource* image) const
{
    const auto places = m_aPlaces.find(image);
    if (places == m_aPlaces.end())
        return nullptr;
    const auto place = std::ranges::find(places->second, surface, &std::pair<const SDC*, SRect>::first);
    return place != places->second.end() ? &place->second : nullptr;
}
