// SGameScreen: the library's layout requests, and the two passes that draw them.
#include "actors/scene/actor_world.h"
#include "actors/session/client_info.h"
#include "actors/session/game_items.h"
#include "app/callbacks/callbacks.h"
#include "app/graphics/graphics.h"
#include "app/graphics/render_pass.h"
#include "app/hub/game_objects.h"
#include "app/library/game_dll.h"
#include "app/screens/screen_manager.h"
#include "screens/hunt/game_screen.h"
#include "screens/hunt/inspectors.h"
#include "ui/windows/image_atlas.h"

namespace {

// Keeps the hunter's arms and weapon out of a picture. Afterwards all of them are visible, whatever they were.
class ViewActorsHidden {
public:
    // The hiding lasts as long as the object, so the scope it stands in decides which drawing goes
    // without the actors. A copy would show them again as soon as it was destroyed, hence no
    // copying.
    ViewActorsHidden() { Show(false); }
    ~ViewActorsHidden() { Show(true); }
    ViewActorsHidden(const ViewActorsHidden&) = delete;
    ViewActorsHidden& operator=(const ViewActorsHidden&) = delete;

private:
    static void Show(bool visible)
    {
        const SActorWorld& world = *Hub().GetGameItems().m_pViewModelWorld;
        // The highest index is a slot in use itself, hence the <=, and a slot below it can be
        // empty.
        for (int index = 0; index <= world.GetHighestIndex(); ++index) {
            if (SActor* actor = world.GetActor(index))
                actor->SetFlag(SActorFlag::Visible, visible);
        }
    }
};

const SString& LayoutScript(int id)
{
    return Hub().GetGameItems().m_pClientInfo->m_pLayoutScripts->GetValue(id);
}

} // namespace

// The lock has to be recursive: a layout that is being drawn may have another one shown, on the
// thread that already holds the lock in Draw or Update. Only the two remove requests can return
// false, when no unfinished layout has that id. The update requests do no more than restart the
// refresh passes.
bool SGameScreen::ShowLayout(SLayoutRequest request, int id)
{
    const std::lock_guard lock(s_RenderLock);
    bool done = true;
    switch (request) {
    case SLayoutRequest::ShowGame: m_Layouts.Show(SLayoutLayer::Game, id, LayoutScript(id), GetContentWindow()); break;
    case SLayoutRequest::ShowEndOverlay:
        CbSetInputCapture(false);
        // Only noted here. Draw runs the command after the layouts have been drawn, in the next 3D
        // pass that the library accepts, and |= keeps a request that is still waiting.
        m_bExitRequested |= IsDedicatedServer();
        m_Layouts.Show(SLayoutLayer::Overlay, id, LayoutScript(id), GetContentWindow());
        break;
    case SLayoutRequest::ShowOverlay: m_Layouts.Show(SLayoutLayer::Overlay, id, LayoutScript(id), nullptr); break;
    case SLayoutRequest::RemoveGame: done = m_Layouts.Finish(SLayoutLayer::Game, id); break;
    case SLayoutRequest::RemoveOverlay: done = m_Layouts.Finish(SLayoutLayer::Overlay, id); break;
    case SLayoutRequest::UpdateGame:
    case SLayoutRequest::UpdateOverlay: break;
    }
    Refresh();
    return done;
}

bool SGameScreen::ShowTextureLayout(bool show, int textureId, std::string_view script)
{
    if (textureId < 0)
        return false;
    const std::lock_guard lock(s_RenderLock);
    bool done = true;
    if (show)
        m_Layouts.ShowOnTexture(textureId, script);
    else
        done = m_Layouts.HideOnTexture(textureId);
    Refresh();
    return done;
}

void SGameScreen::AddScreenshotLayout(int width, int height, bool keepViewActors, std::string_view script,
                                      std::string_view folder)
{
    const std::lock_guard lock(s_RenderLock);
    // Draw takes one from the queue per accepted pass, so three requests need three passes.
    m_Layouts.QueueScreenshot({{width, height}, keepViewActors, std::string(script), std::string(folder)});
}

void SGameScreen::RemoveFinishedLayouts()
{
    const std::lock_guard lock(s_RenderLock);
    m_Layouts.RemoveFinished();
}

void SGameScreen::ClearLayouts()
{
    const std::lock_guard lock(s_RenderLock);
    m_Layouts.Clear();
}

bool SGameScreen::ReleaseSurface()
{
    const std::lock_guard lock(s_RenderLock);
    // The layouts stay listed without their surfaces, and the next RenderTextures makes new ones.
    m_Layouts.ReleaseTextureSurfaces();
    Refresh(); // the new back surface has nothing of what the "depth" blocks drew
    return true;
}

int SGameScreen::Draw(SDC* target)
{
    Hub().GetGraphics().SetWorldPass(false);
    const std::lock_guard lock(s_RenderLock);
    SParser* renderer = Hub().GetRenderer();
    if (!renderer || !target || !target->GetSurface())
        return 0;
    if (GetContentWindow() && !ImageAtlas().GetSurface())
        Hub().GetScreenManager().DrawCurrentScreen();
    // No layout will paint over the last screen's picture, or over the cursor's trail.
    if (m_bRefused)
        target->GetSurface()->Clear();

    // While the library refuses the pass, the first start of the sounds, the layouts and a waiting
    // exit are all put off to a later one.
    if (const SRenderPass pass{*renderer, Hub().GetGameLibrary()}) {
        StartSounds();
        DrawLayouts(*target);
        if (std::exchange(m_bExitRequested, false))
            CbExecuteCommand("exit");
    }
    return 0;
}

void SGameScreen::StartSounds()
{
    if (std::exchange(m_bSoundsStarted, true))
        return;
    StartAmbient();
    StartMusic();
}

void SGameScreen::DrawLayouts(SDC& target)
{
    SetLayoutRect(target.GetSurface()->GetBounds());
    SetLayoutLevel(m_iRefreshPasses);
    RenderTextureLayouts();
    // Drawn into the same target ahead of the game layer, which then paints over the picture.
    RenderScreenshotLayouts(target);
    // Set again because a screenshot restarts the count. From 0 it goes to 2, the game layouts are
    // drawn at level 2, and the count leaves this pass as 1; with the first call alone they would
    // be drawn at level 0.
    SetLayoutLevel(m_iRefreshPasses);
    m_Layouts.Draw(SLayoutLayer::Game, target);
    m_iRefreshPasses = std::max(m_iRefreshPasses - 1, 0);
    DrawFlatSkin(target);
}

void SGameScreen::RenderTextureLayouts()
{
    // Lives until the function returns, so the game layer that follows has arms and weapon again.
    const ViewActorsHidden hidden;
    if (SParser* renderer = Hub().GetRenderer())
        m_Layouts.RenderTextures(*renderer);
}

void SGameScreen::RenderScreenshotLayouts(SDC& target)
{
    const std::optional<SScrnShotLayout> screenshot = m_Layouts.TakeScreenshot();
    if (!screenshot)
        return;
    // Optional, so that the hiding can depend on the request and still last past DrawAndSave to
    // the end of the function.
    std::optional<ViewActorsHidden> hidden;
    if (!screenshot->keepViewActors)
        hidden.emplace();
    screenshot->DrawAndSave(target);
    Refresh();
}

void SGameScreen::DrawFlatSkin(SDC& target)
{
    if (Hub().GetSwitches().flatSkin)
        m_Layouts.DrawTextureSheet(target, Hub().GetGraphics().GetSize().width);
}

// Later steps paint over earlier ones: the windows, then the overlays at the level that
// DrawLayouts set last, then whatever the library adds, and the inspectors on top.
int SGameScreen::Update(SDC* target)
{
    const std::lock_guard lock(s_RenderLock);
    if (!target)
        return 0;
    SWindow::Update(target);
    m_Layouts.Draw(SLayoutLayer::Overlay, *target);
    Hub().GetGameLibrary().PostRender(target);
    DrawInspectors(target->GetSurface(), m_Layouts);
    return 0;
}
