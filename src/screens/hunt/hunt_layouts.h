// SHuntLayouts, the layouts that the game library shows during a hunt: game layouts in the 3D pass,
// overlays after it, layouts that are drawn into the renderer's textures, and those that are drawn once
// into a file. The in-hunt screen owns them, and holds its render lock around every call.
#pragma once

#include "app/graphics/active_layout.h"
#include "display/device/draw_surface.h"

#include <deque>
#include <list>
#include <string>

class SDC;
class SParser;
class SWindow;

// Its id is the texture's index.
struct STextureLayout : SActiveLayout {
    using SActiveLayout::SActiveLayout;

    std::unique_ptr<SDXSurface> surface; // of the texture's size, from the first draw on
};

struct SScrnShotLayout {
    SSize size;
    bool keepViewActors = false;
    std::string script;
    std::string folder;
};

enum class SLayoutLayer { Game, Overlay };

class SHuntLayouts {
public:
    // Lists, because a layout that is being drawn may have another one shown.
    using List = std::list<SActiveLayout>;

    // One that is shown already gets the new script. Only with a parent does it get the mouse and the keys.
    void Show(SLayoutLayer layer, int id, std::string_view script, SWindow* parent);
    void Finish(SLayoutLayer layer, int id);
    void ShowOnTexture(int textureId, std::string_view script);
    void HideOnTexture(int textureId);
    void QueueScreenshot(SScrnShotLayout screenshot) { m_Screenshots.push_back(std::move(screenshot)); }

    // The content window takes the focus from one that had it.
    void RemoveFinished(SWindow* content);
    void Clear(SWindow* content);

    // Of the game and overlay layouts.
    void SetLevel(int level);
    void SetRect(const SRect& rect);
    const List& GetList(SLayoutLayer layer) const { return layer == SLayoutLayer::Game ? m_lGame : m_lOverlays; }

    void Draw(SLayoutLayer layer, SDC& target);
    void RenderTextures(SParser& renderer);
    // The textures' pictures in rows, for whoever designs them.
    void DrawTextureSheet(SDC& target, int width) const;
    void ReleaseTextureSurfaces();
    // Draws the oldest over the target's corner, and saves that. False when none was waiting.
    bool RenderNextScreenshot(SDC& target);

private:
    List& ListOf(SLayoutLayer layer) { return layer == SLayoutLayer::Game ? m_lGame : m_lOverlays; }

    List m_lGame;
    List m_lOverlays;
    std::list<STextureLayout> m_lTextures;
    std::deque<SScrnShotLayout> m_Screenshots;
};
