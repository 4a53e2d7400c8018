// SScreenManager makes each screen when it is first asked for and keeps it, switches between them, and
// prepares the two surfaces from which the current one is drawn. The hub owns it.
//
// The atlas holds the current screen's images side by side, and the background surface its background.
// Both are the display manager's, which hands them over at every display start.
#pragma once

#include "app/screens/screen_id.h"
#include "core/math/geometry.h"
#include "platform/window/message.h"
#include "ui/screen_bases/app_screen.h"

#include <array>
#include <memory>
#include <mutex>
#include <span>

class SDXDraw;
class SSurfaceDC;

struct SScreenFactory {
    SScreenId number;
    std::unique_ptr<SAppScreen> (*create)();
};

class SScreenManager : public SObject {
public:
    static constexpr SSize kAtlasSize{800, 600};

    SScreenManager() = default;
    ~SScreenManager() override;

    // The table is borrowed.
    void SetFactories(std::span<const SScreenFactory> factories) { m_aFactories = factories; }
    // Once there is a catalog. Makes the screens that must be ready at once.
    void Init(platform::Window* owner, bool dedicated);
    bool IsInitialised() const { return m_pOwner != nullptr; }
    // Makes most of the others.
    void PreloadScreens(platform::Window* owner);
    // Until no other thread is making or deleting screens.
    void WaitForLock();
    void DeleteAllScreens();

    // Null only for a number that is no screen's.
    SAppScreen* GetScreen(SScreenId number);
    // The same without making it: null too when it has not been made.
    SAppScreen* FindScreen(SScreenId number) const;
    SAppScreen* GetCurrentScreen() const;
    SScreenId GetCurrentNumber() const { return m_eCurrent; }
    // As a screen's class or role; null when it is not of that.
    template <class Screen>
    Screen* GetScreen(SScreenId number)
    {
        return dynamic_cast<Screen*>(GetScreen(number));
    }
    template <class Screen>
    Screen* GetCurrentScreen() const
    {
        return dynamic_cast<Screen*>(GetCurrentScreen());
    }

    // Leaves the current screen and enters that one, even when the two are the same. A screen may call it
    // from its own OnEnter. A number that is no screen's is reported, and changes nothing.
    void SetScreen(SScreenId number);
    // Leaves the current screen and makes that one current without entering it.
    void LeaveCurrentScreen(SScreenId number);
    int HandleMessage(const platform::Message& message);
    // Tells the current screen where the cursor is, as a mouse move would.
    void SendMousePosition();

    // For the display manager ---------------------------------------------------------------------

    // Both are borrowed; null keeps the one that it has. They are given their sizes here.
    bool SetSurfaces(SSurfaceDC* atlas, SSurfaceDC* background);
    // Before the two are deleted.
    void ForgetSurfaces();
    SSurfaceDC* GetAtlas() const { return m_pAtlas; }
    // Enters the current screen.
    bool ActivateCurrentScreen(SSurfaceDC* atlas = nullptr, SSurfaceDC* background = nullptr);
    // Packs its images and draws its background.
    bool DrawCurrentScreen();
    void ReleaseScreenSurfaces();
    // Also fills the new atlas and background for the current screen.
    void RestoreScreenSurfaces(SDXDraw* display);

private:
    void CreateScreen(SScreenId number, platform::Window* owner);
    void PrepareSurfaces(SAppScreen& screen);
    SRect GetCurrentRect() const;
    bool RenewBackground(SSurfaceDC* background);

    std::span<const SScreenFactory> m_aFactories;
    std::array<std::unique_ptr<SAppScreen>, kScreenCount> m_apScreens;
    SScreenId m_eCurrent = SScreenId::None;
    SSurfaceDC* m_pAtlas = nullptr;
    SSurfaceDC* m_pBackground = nullptr;
    platform::Window* m_pOwner = nullptr;
    std::recursive_mutex m_Lock;
};
