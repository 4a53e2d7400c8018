// Zone files. The contents are written as they are, so that tests can also write impossible ones;
// ZoneBuilder makes sound ones.
#pragma once

#include "world/zone/zone_contents.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace authoring {

// Of the cells, only the polygon lists are written. Raises std::length_error for a list or a text that
// the format cannot count.
std::vector<uint8_t> EncodeZone(const SZoneContents& zone);

// Also raises platform::FileError.
void WriteZone(std::string_view path, const SZoneContents& zone);

} // namespace authoring
