// General tests for work with shadows. Making a shadow needs none of them.
#pragma once

#include "world/shadows/shadow_caster.h"

#include <optional>

// The least v of the caster's own vertices through its shadow matrix; empty when it has none.
std::optional<float> GetLowestProjectedV(const SD3D6ShadowCaster& caster);

// By the even-odd rule, in the texture's plane.
bool IsPointInPolygon(QFMTexCoord point, std::span<const QFMTexCoord> polygon);

// False, and nothing changes, when no part of the segment is in the box. With `shorten` the ends move
// to those of the part that is.
bool ClipSegmentToBox(SVector& start, SVector& end, const QFMBox& box, bool shorten);
