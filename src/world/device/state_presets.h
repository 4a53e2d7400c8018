// The two state blocks that combine two textures. Each rewrites only what it needs of a block whose
// first two stages the caller has filled from those textures.
#pragma once

struct SD3DStateBlock;

// Stage 0 lights the normal map with the vertex colour, and stage 1 multiplies the ground texture in.
void ApplyNormalMapPreset(SD3DStateBlock& block);
// Stage 0 is the water, and stage 1 multiplies in the sky that it mirrors.
void ApplyReflectionPreset(SD3DStateBlock& block);
