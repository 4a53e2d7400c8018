// SGraphics, the display manager: it starts and restarts the display, makes the renderer, and draws and
// presents each frame. On that it builds the cursor, the global font, screenshots and the program's own
// message boxes. The hub owns it, and must outlive it with the session container and the screen manager.
//
// Every display start makes a new renderer, so its users rebuild whatever they had loaded into the old one.
#pragma once

#include "app/graphics/console_layouts.h"
#include "app/graphics/display_surfaces.h"
#include "app/graphics/display_users.h"
#include "app/graphics/frame_parts.h"
#include "app/graphics/surface_registry.h"
#include "app/graphics/world_pass_cache.h"
#include "core/resources/catalog.h"
#include "display/device/draw_device.h"
#include "world/session/session_settings.h"

#include <optional>
#include <string>

class CMainFrame;
class SCursor;
class SFont;
class SLayout;
class SWindow;

enum class SMessageKind { Ok = 0, YesNo = 1 };

class SGraphics final : public SDXDraw, public SSurfaceDCHost {
    DECLARE_CLASS_RECORD;

    static constexpr SSize kDefaultSize{640, 480};

    SGraphics();
    ~SGraphics() override;

    // Starting and stopping ------------------------------------------------------------------------

    // Tells the player when no display device can be had.
    static bool CheckDirectDraw7();
    // Borrowed; without them only the registry's surfaces are looked after.
    void SetUsers(SDisplayUsers* users) { m_pUsers = users; }
    // A window of 640 x 480 on the primary display, without a device, a cursor or a font.
    void ResetState();
    // The program's first start, once the drivers are enumerated: as the settings ask, with the fallback.
    bool StartDisplay();
    // InitDisplay, and failing that each driver in turn at full screen and 16 bits, which then stays in
    // the settings. When none works, the player is shown `failure`, which says what can be done about it.
    bool InitDisplayWithFallback(std::string_view failure);
    // After a failure there is no device, and what is registered waits for the next start.
    bool InitDisplay();
    void ReleaseDevice();
    bool IsDeviceReady() const { return m_bDeviceReady; }

    // These three take effect at the next InitDisplay. A null driver is the primary display.
    void SetFullscreen(bool keep, bool fullScreen);
    void SelectDriver(const platform::Guid* driver);
    void SetSize(SSize size) { m_Size = size; }
    bool IsFullScreen() const { return m_bFullScreen; }
    bool GetKeepFlag() const { return m_bKeep; }
    SSize GetSize() const { return m_Size; }

    // Where the client area lies on the desktop. Empty at full screen.
    const SRect& GetWindowRect() const { return m_rcWindow; }
    void SetWindowOrigin(int x, int y) { m_rcWindow = SRect::At({x, y}, m_Size); }

    // Surfaces -------------------------------------------------------------------------------------

    // Null without a device. The objects themselves outlast restarts.
    SDXSurface* GetPrimarySurface() { return m_Surfaces.GetPrimary(); }
    SDXSurface* GetBackSurface() { return m_Surfaces.GetBack(); }
    // Through which frames are drawn on the back surface.
    SSurfaceDC& GetFrameDC() { return m_FrameDC; }
    // For a modal dialog: over the back surface, with the global font selected. Never null.
    std::unique_ptr<SSurfaceDC> CreateBackDC();
    // Null without a device.
    std::unique_ptr<SSurfaceDC> CreatePrimaryDC();
    // Takes the old one's place in the background context. The screen manager gives it a size.
    SDXSurface* NewBackgroundSurface() { return m_Surfaces.NewBackground(); }
    void ClearSurfaces(bool alsoBack) { m_Surfaces.Clear(alsoBack); }
    void ResetBackClipList() { m_Surfaces.ResetBackClipList(); }

    // Frames ---------------------------------------------------------------------------------------

    // The current screen, borrowed; null for none.
    void SetScreenWindow(SWindow* screen)
    {
        m_pScreenWindow = screen;
        m_oShownFrame.reset();
    }
    SWindow* GetScreenWindow() const { return m_pScreenWindow; }
    // While on, the renderer's session is drawn between the screen's two passes.
    void SetWorldPass(bool on) { m_bWorldPass = on; }
    bool HasWorldPass() const { return m_bWorldPass; }
    // Of the 3D view. False without a renderer.
    bool SetViewport(int x, int y, int width, int height);
    const SRect& GetViewport() const { return m_rcViewport; }

    void RenderFrame();
    // The main loop's: as RenderFrame, but a frame whose picture, cursor included, would be the one that the
    // window shows already is neither drawn nor presented; the pass waits as presenting would have. True when it
    // was drawn.
    bool RenderChangedFrame();
    // How many frames have been drawn so far.
    int GetDrawnFrames() const { return m_nDrawnFrames; }
    // Of those, the ones drawn inside the area where their picture had changed, and the ones among them that
    // had to be drawn whole after all.
    int GetFramesDrawnInside() const { return m_nFramesDrawnInside; }
    int GetFramesDrawnTwice() const { return m_nFramesDrawnTwice; }
    // What a modal dialog shows beneath itself. Nothing without a cursor.
    void RenderWithoutCursor();
    // Draws and presents the renderer's session alone.
    void RenderWorld();
    void Present();
    // Presents what is on the back surface, with the cursor drawn over it.
    void PresentWithCursor();
    // For modal loops: presents what they drew, and keeps the game running.
    void IdleCallback();

    // What keeps its surfaces across restarts. All of it is borrowed, and null is passed over -------

    // Sprites and images.
    void RegisterResource(SResource* resource) { m_Registry.resources.Add(resource); }
    void UnregisterResource(SResource* resource) { m_Registry.resources.Remove(resource); }
    void RestoreResourceSurfaces();
    // Fonts. Registering also builds the surface.
    void RegisterWindow(SResource* font);
    void UnregisterWindow(SResource* font) { m_Registry.fonts.Remove(font); }
    bool IsWindowRegistered(const SResource* font) const { return m_Registry.fonts.Contains(font); }
    void RegisterLayoutWindow(SLayout* layout) { m_Registry.layouts.Add(layout); }
    void UnregisterLayoutWindow(SLayout* layout) { m_Registry.layouts.Remove(layout); }
    void RegisterSurfaceDC(SSurfaceDC* context) override { m_Registry.contexts.Add(context); }
    void UnregisterSurfaceDC(SSurfaceDC* context) override { m_Registry.contexts.Remove(context); }
    SDXDraw* GetDrawDevice() override { return this; }
    SSurfaceRegistry& GetRegistry() { return m_Registry; }

    // The cursor and the global font ---------------------------------------------------------------

    // Returns the former one.
    std::unique_ptr<SCursor> SetCursor(std::unique_ptr<SCursor> cursor);
    SCursor* GetCursor() const { return m_pCursor.get(); }
    // Sets a copy of the catalog's sprite of that name in the group "Cursor"; an empty cursor without one.
    void LoadCursor(std::string_view name);
    void DrawCursor(bool toPrimary);

    // Of the catalog's group "Font". An empty name, which must come before the catalog goes, leaves none.
    void SetGlobalFont(std::string_view name, int spacing = 0);
    SFont* GetGlobalFont() const { return m_pGlobalFont.get(); }

    // Modal boxes, screenshots and the console's layouts -------------------------------------------

    // kDialogOk for OK and Yes, else kDialogCancel. Without a device or the dialog, the host asks.
    int MessageBox(std::string_view text, SMessageKind kind, SWindow* parent);
    // `text` changes only when the player accepts.
    bool InputBox(std::string_view prompt, std::string& text, SWindow* parent);

    // Of the last picture that was presented.
    void TakeScreenshot();
    // As folder\prefix01.bmp, or under the first higher number that is free. A failure is not reported.
    static void SaveSurfaceBitmap(SDXSurface* surface, const SRect& area, std::string_view folder,
                                  std::string_view prefix);

    // A control of the layout may ask for its replacement or its end.
    void ShowLayout(bool show, int id, std::string_view script);
    // Before the screens and the catalog go, into which they point.
    void ClearConsoleLayouts() { m_ConsoleLayouts.Clear(); }

private:
    bool SetUpWindowed(CMainFrame& frame);
    bool SetUpFullScreen(CMainFrame& frame);
    void HandOverInterfaceSurfaces();
    bool StartRenderer();
    void ReleaseUsersSurfaces();
    void RestoreUsersSurfaces();

    bool PrepareDisplay();
    // What the next frame's picture depends on, summed up; none when something in it cannot tell.
    std::optional<SFrameParts> DescribeFrame();
    void RestoreLostSurfaces();
    void DrawFrame();
    // The frame drawn over the last one, only where it changed: elsewhere the last picture is this one's.
    // False when the frame is to be drawn whole: having drawn nothing, when the back surface holds more than
    // the last frame, or after drawing past the area.
    bool DrawFrameInside(const SFrameChange& change, const SRect& cursorArea);
    // The windows' second pass, noting whether it drew anything.
    void UpdateWindows();
    void DrawWorldPass();
    void DrawDiagnostics();

    SRect m_rcWindow;
    SRect m_rcViewport = SRect::At({}, kDefaultSize);
    SSize m_Size = kDefaultSize;
    bool m_bDeviceReady = false;
    bool m_bDisplayLost = false;
    bool m_bFullScreen = false;
    bool m_bKeep = true;
    bool m_bWorldPass = false;
    bool m_bWarnedOfLowColour = false;
    std::optional<platform::Guid> m_oDriver;
    SParserOptions m_RendererOptions;

    SDisplayUsers* m_pUsers = nullptr;
    SSurfaceRegistry m_Registry;
    SDisplaySurfaces m_Surfaces;
    SSurfaceDC m_FrameDC;
    SConsoleLayouts m_ConsoleLayouts{m_Registry};
    SWorldPassCache m_WorldPassCache;
    SWindow* m_pScreenWindow = nullptr;
    SResourceRef<SFont> m_pGlobalFont;
    std::unique_ptr<SCursor> m_pCursor;
    bool m_bCursorEnabled = true;
    // Of the last frame that RenderChangedFrame drew; none after any other drawing.
    std::optional<SFrameParts> m_oShownFrame;
    SRect m_rWorldPassDrawn;           // where the back surface holds what the world pass drew
    SRect m_rLastWorldPass;            // what the last pass that was drawn and not taken again changed
    bool m_bDrawnOverWorldPass = true; // whether the windows' second pass drew anything after it
    uint64_t m_uShownPicture = 0;      // the count of pictures sent to the window, after that frame
    int m_nPassesInPart = 0;           // skipped or drawn in part, since the last frame drawn whole
    int m_nDrawnFrames = 0;
    int m_nFramesDrawnInside = 0;
    int m_nFramesDrawnTwice = 0;
};
