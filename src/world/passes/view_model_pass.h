// The view-model pass: draws what the hunter holds in front of the camera, after the world and with a
// field of view of its own.
#pragma once

class SSceneDrawer;
struct SRendererParts;

// Does nothing unless the camera sits at the hunter's eye. The depth buffer should be clear.
void Hunt_DrawViewModels(SRendererParts& parts, SSceneDrawer& scene);
