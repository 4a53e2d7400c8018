// SHuntLayouts, the layouts that the game library shows during a hunt: game layouts in the 3D pass,
// overlays after it, layouts that are drawn into the renderer's textures, and those that are drawn once
// into a file. The in-hunt screen owns them, and holds its render lock around every call.
#pragma once

#include "app/graphics/active_layout.h"
#include "display/device/draw_surface.h"
#include "screens/hunt/texture_picture.h"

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
    STexturePicture picture;             // of that surface
};

struct SScrnShotLayout {
    // Over the target's corner. A folder "Shots" gets "Shot01.bmp".
    void DrawAndSave(SDC& target) const;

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
    // False when none of that id is shown.
    bool Finish(SLayoutLayer layer, int id);
    void ShowOnTexture(int textureId, std::string_view script);
    // False when there is none on that texture.
    bool HideOnTexture(int textureId);
    void QueueScreenshot(SScrnShotLayout screenshot) { m_Screenshots.push_back(std::move(screenshot)); }
    // The one that has waited longest.
    std::optional<SScrnShotLayout> TakeScreenshot();

    // A layout that has the focus hands it to its parent.
    void RemoveFinished();
    void Clear();

    // Of the game and overlay layouts.
    void SetLevel(int level);
    void SetRect(const SRect& rect);
    const List& GetList(SLayoutLayer layer) const { return layer == SLayoutLayer::Game ? m_lGame : m_lOverlays; }
    const std::list<STextureLayout>& GetTextureLayouts() const { return m_lTextures; }

    void Draw(SLayoutLayer layer, SDC& target);
    void RenderTextures(SParser& renderer);
    // The textures' pictures in rows, for whoever designs them.
    void DrawTextureSheet(SDC& target, int width) const;
    void ReleaseTextureSurfaces();

private:
    List& ListOf(SLayoutLayer layer) { return layer == SLayoutLayer::Game ? m_lGame : m_lOverlays; }

    List m_lGame;
    List m_lOverlays;
    std::list<STextureLayout> m_lTextures;
    std::deque<SScrnShotLayout> m_Screenshots;
};
