// SWorldPassCache keeps the last picture that the world pass made, with what lay under it, so that a
// frame whose scene and whose background are as they were then can take the picture in place of
// drawing it again. On a software rasteriser a model view's figure is most of a resting menu's cost.
// Only what the pass changed, inside the area that it can change at all, is kept and compared.
// SGraphics owns it.
#pragma once

#include "platform/surface/surface.h"

#include <cstdint>
#include <memory>

class SWorldPassCache {
public:
    // The screen's description of its scene; 0, the default, for one that is drawn at every frame. What
    // another screen kept is forgotten. The area is the part of the target that the pass may change.
    void SetScene(const void* screen, uint64_t scene, const platform::Rect& area);

    // Puts the kept picture on the surface and answers true when the scene and the area are the kept
    // ones and the surface holds the kept background there.
    bool Reuse(platform::Surface& target);
    // Before the pass: what the pass will draw over. Nothing is kept for a scene without a description.
    void KeepBackground(const platform::Surface& target);
    // After it, with the part of the target that it changed.
    void KeepResult(const platform::Surface& target, const platform::Rect& changed);
    void Forget();

private:
    bool Holds(const platform::Surface& kept, const platform::Surface& target) const;

    const void* m_pScreen = nullptr; // only compared
    uint64_t m_uScene = 0;
    uint64_t m_uKeptScene = 0;
    platform::Rect m_rArea;
    platform::Rect m_rKeptReach;
    platform::Rect m_rKeptArea; // of the two surfaces, inside the reach
    std::unique_ptr<platform::Surface> m_pBackground;
    std::unique_ptr<platform::Surface> m_pResult;
};
