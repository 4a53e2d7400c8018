/*
 * Keeps the hunt's layouts in one list per kind and draws them on demand. An id names at most one
 * unfinished layout in its list, so showing it again replaces the script instead of adding a
 * window. Finishing only marks a game or overlay layout, and RemoveFinished erases it later.
 * Texture layouts are hidden rather than finished, and get their surface in RenderTextures once
 * the renderer has the texture. Nothing here locks, so the caller must keep other threads out.
 */
#include "screens/hunt/hunt_layouts.h"

#include "app/graphics/graphics.h"
#include "app/hub/game_objects.h"
#include "core/text/text.h"
#include "ui/layout/game/app_layout.h"
#include "world/renderer/parser.h"
#include "world/textures/texture_object.h"

#include <limits>

namespace {

constexpr int kControlIdsPerLayout = 1000;

// Passes over finished layouts, which stay listed until RemoveFinished, so an id can be shown anew
// beside its finished predecessor. The pointer survives additions, since the elements of a
// std::list do not move.
template <class Layout>
Layout* FindShown(std::list<Layout>& layouts, int id)
{
    const auto found = std::ranges::find_if(
        layouts, [id](const SActiveLayout& layout) { return layout.GetId() == id && !layout.IsFinished(); });
    return found != layouts.end() ? &*found : nullptr;
}

template <class Layout>
SAppLayout& FindOrAdd(std::list<Layout>& layouts, int id)
{
    Layout* shown = FindShown(layouts, id);
    return (shown ? *shown : layouts.emplace_back(Hub().GetGraphics().GetRegistry(), id)).GetWindow();
}

// Stays without one while the renderer has no such texture.
void CreateSurface(STextureLayout& layout, SParser& renderer)
{
    // The renderer takes 16-bit indices. Unchecked, 65537 would be cast to 1 and the layout would
    // land on another texture.
    if (layout.GetId() > std::numeric_limits<int16_t>::max())
        return;
    const SD3D6Lock* texture = renderer.GetTexture(static_cast<int16_t>(layout.GetId()));
    if (!texture)
        return;
    auto surface = std::make_unique<SDXSurface>("Texture Layout");
    if (!surface->CreateSurface(&Hub().GetGraphics(), texture->GetWidth(), texture->GetHeight()))
        return;
    layout.GetWindow().SetRect(surface->GetBounds());
    // Stored only after it has been created, so a failed attempt leaves the pointer null and the
    // next RenderTextures tries again. The picture starts afresh, as the old one belonged to an
    // earlier surface.
    layout.surface = std::move(surface);
    layout.picture = {};
}

bool HasPicture(const STextureLayout& layout)
{
    return layout.surface && layout.GetWindow().IsVisible();
}

} // namespace

void SScrnShotLayout::DrawAndSave(SDC& target) const
{
    const SRect area = SRect::At({}, size);
    SAppLayout layout;
    layout.SetRect(area);
    layout.SetScript(script);
    layout.Draw(&target);

    // A final "s" of either case is dropped from the file names but not from the folder; a folder
    // "Map" serves unchanged as both.
    const std::string prefix = folder.substr(0, folder.size() - (EndsWithNoCase(folder, "s") ? 1 : 0));
    SGraphics::SaveSurfaceBitmap(target.GetSurface(), area, folder, prefix);
}

void SHuntLayouts::Show(SLayoutLayer layer, int id, std::string_view script, SWindow* parent)
{
    SAppLayout& window = FindOrAdd(ListOf(layer), id);
    // A null parent leaves an already shown layout with the parent it has.
    if (parent)
        window.SetParent(parent);
    window.SetScript(script);
    // The layout itself is listed by now, and finished ones that have not been removed count too:
    // with two in the lists, a new one gets 3.
    window.SetId(static_cast<int>(m_lGame.size() + m_lOverlays.size() + m_lTextures.size()));
    // Layout 3 starts its controls at 3000 and layout 4 at 4000. The product is taken in 64 bits
    // because a large id would overflow an int, which is undefined, whereas the cast merely wraps.
    window.SetIdBase(static_cast<int>(int64_t{id} * kControlIdsPerLayout));
}

bool SHuntLayouts::Finish(SLayoutLayer layer, int id)
{
    SActiveLayout* layout = FindShown(ListOf(layer), id);
    if (layout)
        layout->Finish();
    return layout != nullptr;
}

void SHuntLayouts::ShowOnTexture(int textureId, std::string_view script)
{
    SAppLayout& window = FindOrAdd(m_lTextures, textureId);
    window.SetVisible(true);
    window.SetScript(script);
}

bool SHuntLayouts::HideOnTexture(int textureId)
{
    const STextureLayout* layout = FindShown(m_lTextures, textureId);
    // The entry and its surface stay, so showing the layout again needs no new ones, and hiding it
    // twice still returns true.
    if (layout)
        layout->GetWindow().SetVisible(false);
    return layout != nullptr;
}

std::optional<SScrnShotLayout> SHuntLayouts::TakeScreenshot()
{
    if (m_Screenshots.empty())
        return std::nullopt;
    SScrnShotLayout oldest = std::move(m_Screenshots.front());
    m_Screenshots.pop_front();
    return oldest;
}

void SHuntLayouts::RemoveFinished()
{
    const auto finished = [](const SActiveLayout& layout) { return layout.IsFinished(); };
    m_lGame.remove_if(finished);
    m_lOverlays.remove_if(finished);
    m_lTextures.remove_if(finished);
    SLayout::DeletePending();
}

void SHuntLayouts::Clear()
{
    m_lGame.clear();
    m_lOverlays.clear();
    m_lTextures.clear();
    m_Screenshots.clear();
    SLayout::DeletePending();
}

void SHuntLayouts::SetLevel(int level)
{
    for (const List* list : {&m_lGame, &m_lOverlays}) {
        for (const SActiveLayout& layout : *list)
            layout.GetWindow().SetLevel(level);
    }
}

void SHuntLayouts::SetRect(const SRect& rect)
{
    // Texture layouts are left out, because CreateSurface gives them the size of their texture.
    for (const List* list : {&m_lGame, &m_lOverlays}) {
        for (const SActiveLayout& layout : *list)
            layout.GetWindow().SetRect(rect);
    }
}

void SHuntLayouts::Draw(SLayoutLayer layer, SDC& target)
{
    // A layout that is added to this list during the loop goes to its end and is still drawn in
    // the same pass.
    for (const SActiveLayout& layout : ListOf(layer))
        layout.GetWindow().Draw(&target);
}

void SHuntLayouts::RenderTextures(SParser& renderer)
{
    for (STextureLayout& layout : m_lTextures) {
        if (!layout.surface)
            CreateSurface(layout, renderer);
        if (!HasPicture(layout))
            continue;
        layout.picture.Render(layout.GetWindow(), *layout.surface, renderer, static_cast<int16_t>(layout.GetId()));
    }
}

void SHuntLayouts::DrawTextureSheet(SDC& target, int width) const
{
    SPoint at;
    int bottom = 0;
    for (const STextureLayout& layout : m_lTextures) {
        if (!HasPicture(layout))
            continue;
        // At a width of 640, three pictures of 256 by 256 go to (0, 0), (256, 0) and, as 512 + 256
        // is too wide, (0, 256). A picture wider than the whole sheet is still drawn, at the start
        // of a row.
        if (at.x + layout.surface->GetWidth() > width)
            at = {0, bottom};
        target.DrawSurface(layout.surface.get(), at.x, at.y);
        at.x += layout.surface->GetWidth();
        bottom = std::max(bottom, at.y + layout.surface->GetHeight());
    }
}

void SHuntLayouts::ReleaseTextureSurfaces()
{
    for (STextureLayout& layout : m_lTextures)
        layout.surface.reset();
}
