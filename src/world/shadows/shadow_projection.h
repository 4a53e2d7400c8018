// A caster as the light sees it.
#pragma once

#include "world/shadows/shadow_caster.h"

#include <cstdint>

// The maximum's x when bit 0 of the index is set, its y by bit 1 and its z by bit 2.
std::array<SVector, 8> GetBoxCorners(const QFMBox& box);

// Grows the box by the vertices of the drawn triangles, those of attached casters included.
void GetModelBounds(const SD3D6ShadowCaster& caster, std::span<const SD3D6ShadowCaster> casters, QFMBox& box);

// Fits the shadow matrix and the clip planes around the caster's model box. `light` is the direction in
// which the light travels, of length 1. False for a box that has no area as seen from there.
bool SetShadowProjection(SD3D6ShadowCaster& caster, const SVector& light);

// How far along the texture's v the ground box reaches, from 0 to 1.
float GetShadowDepth(const SD3D6ShadowCaster& caster);
