// SUiHost, everything that layouts, game screens and dialogs need of the program around them. The
// application supplies one with SetUiHost, and it must outlive them all. They ask anew at every use, so
// any object that it hands out may be missing, or be replaced between two calls.
#pragma once

#include "core/math/geometry.h"
#include "core/text/string.h"

#include <array>
#include <cstdint>
#include <string_view>

class CConfigData;
class SCatalog;
class SDC;
class SDXDraw;
class SFont;
class SGameItems;
class SInputObj;
class SObjectDefList;
class SParser;
class SResource;
class SSound;

// The game library's two traffic counters, in the order in which it keeps them.
struct SNetTraffic {
    uint32_t first = 0;  // the net graph's lower bar
    uint32_t second = 0; // its upper bar
};

// What the game screens have in common. It refers to the host's sounds and catalog, and so ends with them.
struct SSharedScreenState {
    int musicSound = -1; // the sound manager's ids of what is playing
    int ambientSound = -1;
    std::array<SFont*, 3> listMenuFonts{}; // their references are never given back
    std::array<SFont*, 3> globalFonts{};
};

class SUiHost {
public:
    virtual SCatalog* GetCatalog() = 0;
    virtual CConfigData* GetConfig() = 0;
    virtual SGameItems* GetGameItems() = 0;
    virtual SInputObj* GetInput() = 0;
    // Runs one console line, and returns what it has to say.
    virtual SString ExecuteLine(std::string_view line) = 0;
    // The same for a line typed into the console, where an alias runs at once and answers too.
    virtual SString ExecuteConsoleLine(std::string_view line) = 0;

    // The game library ---------------------------------------------------------------------------

    virtual SObjectDefList* GetObjectList() = 0;
    // 0 for a property that it does not have.
    virtual int GetPropertyInt(std::string_view name) = 0;
    // Reads the counters and clears them. Zeros without a connection.
    virtual SNetTraffic TakeNetTraffic() = 0;

    // The display manager ------------------------------------------------------------------------

    virtual SDXDraw* GetDisplay() = 0;
    // Of the main window's client area. A new size takes effect at the next InitDisplay.
    virtual SSize GetDisplaySize() = 0;
    virtual void SetDisplaySize(SSize size) = 0;
    virtual bool IsFullScreen() = 0;
    // Restarts the display, and replaces the renderer.
    virtual bool InitDisplay() = 0;
    virtual void SetViewport(const SRect& view) = 0;
    // While on, every frame also draws the renderer's session over the screen.
    virtual void SetWorldPass(bool on) = 0;

    // What is registered keeps its surfaces across display restarts. This pair is for sprites and images.
    virtual void RegisterResource(SResource* resource) = 0;
    virtual void UnregisterResource(SResource* resource) = 0;
    // This one is for fonts. Registering also builds the surface.
    virtual void RegisterWindow(SResource* font) = 0;
    virtual void UnregisterWindow(SResource* font) = 0;

    virtual SFont* GetGlobalFont() = 0;
    // The context through which frames are drawn on the back surface.
    virtual SDC* GetFrameDC() = 0;
    virtual void RenderWithoutCursor() = 0;
    // For modal loops: presents what they drew, and keeps the game running.
    virtual void IdleCallback() = 0;

    // The screen manager -------------------------------------------------------------------------

    // Packs the current screen's images and redraws its background surface.
    virtual void DrawCurrentScreen() = 0;
    // A mouse move to where the pointer is, so that the current screen renews its hover state.
    virtual void SendMousePosition() = 0;

    // Not for the application to supply ----------------------------------------------------------

    // The session container's; null without one.
    SParser* GetSessionRenderer();
    SSound* GetSessionSound();
    SSharedScreenState& GetSharedScreenState() { return m_SharedScreenState; }

protected:
    ~SUiHost() = default;

private:
    SSharedScreenState m_SharedScreenState;
};

// Returns the former one. Null takes the host away.
SUiHost* SetUiHost(SUiHost* host);
// Throws std::logic_error while there is none.
SUiHost& UiHost();
