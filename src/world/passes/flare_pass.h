// The flare pass, with which a hunt frame ends: tints the whole view while the camera looks toward a
// bright body that nothing hides.
#pragma once

class SParser;
struct SRendererParts;

// The renderer answers the traces toward the bodies.
void Hunt_DrawFlares(SRendererParts& parts, SParser& renderer);
