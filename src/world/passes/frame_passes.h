// The passes that draw a frame, with their lists and buffers. SD3D6Parser owns the one instance.
#pragma once

class SWorldQueries;
struct SRendererParts;

class SFramePasses {
public:
    SFramePasses(SRendererParts&, SWorldQueries&) {}

    // A hunt's first step: its settings and view range are in place, its zone is not.
    void BeginHunt() {}
    // A hunt's third step, once the near-tree lists are built: shades every vertex.
    void ShadeTerrain() {}
    void BeginModelView() {}
    // Before the parts are emptied.
    void EndSession() {}
};
