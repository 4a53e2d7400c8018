/*
 * Searches in order; the result points into the caller's tags and lives no longer.
 */
#include "world/zone/map_records.h"

#include <algorithm>

const SMapTQ3Tag* FindMapTag(std::span<const SMapTQ3Tag> tags, std::string_view name)
{
    const auto found = std::ranges::find_if(tags, [name](const SMapTQ3Tag& tag) { return tag.name == name; });
    return found != tags.end() ? &*found : nullptr;
}
