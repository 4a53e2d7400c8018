// The classes that answer questions about the world and lay decals and shadows on it. SD3D6Parser owns
// the one instance.
#pragma once

struct SRendererParts;

class SWorldQueries {
public:
    explicit SWorldQueries(SRendererParts&) {}

    // A hunt's first step: its settings are in place, its zone is not.
    void BeginHunt() {}
    // Before the parts are emptied.
    void EndSession() {}
};
