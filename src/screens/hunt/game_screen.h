// SGameScreen, the screen on which a hunt runs. It starts the game library's session, shows the layouts
// that the library asks for, the 3D view among them, and moves on when the session has ended. The library
// reaches it through the callbacks, as the SHuntScreenRole.
#pragma once

#include "app/screens/screen_roles_for_app.h"
#include "screens/hunt/hunt_layouts.h"
#include "screens/hunt/hunt_mouse.h"
#include "screens/hunt/view_model_slot.h"
#include "ui/screen_bases/app_screen.h"

#include <mutex>
#include <optional>

class SGameScreen : public SAppScreen, public SHuntScreenRole {
    DECLARE_CLASS_RECORD;

    std::string_view GetTitle() const override { return "Hunt View"; }
    std::string_view GetScreenGroup() const override { return "GameScreen"; }
    std::string_view GetScreenName() const override { return "HuntView"; }

    // When the library refuses the session, it tells the player and switches to another screen.
    void OnEnter() override;
    void OnUpdate() override;
    void OnLeave() override;

    // The 3D pass, which is skipped when the library refuses it, and the overlay pass.
    int Draw(SDC* target) override;
    int Update(SDC* target) override;
    bool ReleaseSurface() override;
    bool CreateSurface(SDXDraw*) override { return true; }

    void OnMouseMove(uint32_t flags, SPoint point) override;
    void OnLButtonDown(uint32_t flags, SPoint point) override;
    void OnRButtonDown(uint32_t flags, SPoint point) override;
    void OnLButtonUp(uint32_t flags, SPoint point) override;
    void OnRButtonUp(uint32_t flags, SPoint point) override;

    // The first call ends a running hunt in order, and a second leaves it at once.
    void EndGame() override;
    virtual void EndRendererSession();

    bool ShowLayout(SLayoutRequest request, int id) override;
    bool ShowTextureLayout(bool show, int textureId, std::string_view script) override;
    void AddScreenshotLayout(int width, int height, bool keepViewActors, std::string_view script,
                             std::string_view folder) override;
    virtual void RemoveFinishedLayouts();
    virtual void ClearLayouts();
    virtual void SetLayoutLevel(int level) { m_Layouts.SetLevel(level); }
    virtual void SetLayoutRect(const SRect& rect) { m_Layouts.SetRect(rect); }
    virtual void RenderTextureLayouts();
    virtual void RenderScreenshotLayouts(SDC& target);
    virtual void DrawFlatSkin(SDC& target);
    const SHuntLayouts& GetLayouts() const { return m_Layouts; }

    bool SetViewModel(uint8_t mode, int index, const float* rectangle) override;
    uint8_t GetViewMode() const override { return m_ViewModel.GetMode(); }
    SViewModel* GetViewModel() const override { return m_ViewModel.GetModel(); }
    virtual void DeleteViewModel() { m_ViewModel.DeleteModel(); }

    void SetMouseMode(int bits) override { m_Mouse.SetMode(bits); }
    virtual void ClickAt(SPoint point, SHuntButton button);
    bool SendStartPosition() override;

private:
    // One for each surface of the flipping chain.
    static constexpr int kRefreshPasses = 2;

    static bool IsDedicatedServer();
    // `step` names what it is doing, for when that throws.
    void StartSession(const char*& step);
    void ReportRefusal(std::string_view step);
    void StartSounds();
    void DrawLayouts(SDC& target);
    void Refresh() { m_iRefreshPasses = kRefreshPasses; }

    // The library may ask for layouts from threads of its own.
    static inline std::recursive_mutex s_RenderLock;

    SHuntLayouts m_Layouts;
    SHuntMouse m_Mouse;
    SViewModelSlot m_ViewModel;
    // The library's state in which the screen is left; none while the hunt has not been ended. Any
    // number may be a state of the library's own.
    std::optional<SGameState> m_oEndState;
    int m_iRefreshPasses = 0; // that still draw the layouts' "depth" blocks
    bool m_bExitRequested = false;
    bool m_bSoundsStarted = false;
    bool m_bRefused = false;
};
