// The chunks of a zone file, for SMapTQ3. Damage raises SArchiveException.
#pragma once

#include "world/zone/zone_format.h"

class SArchive;
struct SZoneContents;

// The data that follow a chunk's header. False, with nothing read, for a type that is not known. The
// zone's cells and heights must have their sizes.
bool ReadZoneChunk(SArchive& archive, zone_format::Chunk type, SZoneContents& zone);

// Chunks come in any order, so what they say about each other is checked after the last.
void CheckZoneReferences(const SZoneContents& zone);
