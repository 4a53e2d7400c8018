// The passes that draw a frame, with their lists and buffers. SD3D6Parser owns the one instance, and
// the frame operations here answer as their namesakes in SParser do. Here each pass is handed the parts
// of the renderer that it reads and changes.
#pragma once

#include "world/passes/hunt_frame.h"
#include "world/passes/scene_drawer.h"
#include "world/passes/shot_view.h"
#include "world/session/session_settings.h"

class SWorldQueries;
struct SRendererParts;
struct STextureArea;

class SFramePasses {
public:
    SFramePasses(SRendererParts& parts, SWorldQueries& queries);

    // A hunt's first step: its settings and view range are in place, its zone is not.
    void BeginHunt();
    // A hunt's third step, once the near-tree lists are built: shades every vertex.
    void ShadeTerrain() { m_Hunt.GetShading().ShadeAll(); }
    void BeginModelView();
    // Before the parts are emptied.
    void EndSession();

    void BeginFrame();
    void RenderFrame();
    void EndFrame();
    int RenderToTexture(int16_t texture, float fov, float secondFov, STextureArea& area);
    void SetShotView(int viewCells, float eyeHeight, uint32_t fogStart, uint32_t fogEnd);

    // What was collected last, for tests and tools that look inside.
    const SDrawLists& GetDrawLists() { return m_Scene.GetLists(); }
    const SVisibleCells& GetVisibleCells() { return m_Hunt.GetVisibleCells(); }

private:
    bool CanDraw(SSessionType type) const;

    SRendererParts& m_rParts;
    SSceneDrawer m_Scene;
    SHuntFrame m_Hunt;
    SShotView m_ShotView;
    bool m_bFirstHuntFrame = false; // of the session, until it ends
};
