// The frame of a model-view session: no landscape, only the objects that a menu has linked in.
#pragma once

class SSceneDrawer;
struct SRendererParts;

// Opens and closes the device's scene itself.
void QFMV_RenderFrame(SRendererParts& parts, SSceneDrawer& scene);
