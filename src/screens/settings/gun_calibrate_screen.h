// SGunCalibrateScreen comes before a hunt when a light gun needs calibrating. The gun's own library does
// that while the player shoots at a target, which jumps between two corners.
#pragma once

#include "app/screens/screen_roles_for_app.h"
#include "audio/manager/sound.h"
#include "screens/common/menu_screen.h"

#include <optional>

class SAppLayout;
class SSprite;

class SGunCalibrateScreen : public SAppScreen, public SGunCalibrationRole {
public:
    enum Control : int { kDone = 1, kCancel = 2, kInstructions = 4 };

    SGunCalibrateScreen();
    ~SGunCalibrateScreen() override;

    std::string_view GetTitle() const override { return "Gun Calibrate"; }
    std::string_view GetScreenGroup() const override { return "MiscScreens"; }
    std::string_view GetScreenName() const override { return "GunCalibrate"; }
    std::string_view GetMusic() const override { return kMenuMusic; }

    int Draw(SDC* target) override;
    int OnNotify(int id, int code) override;
    void OnEnter() override;
    void OnLeave() override;
    void OnShot() override;

private:
    void LoadResources();
    void CreateBackground();
    void LayOut(SSize display);
    void BeginCalibration();
    bool IsShotShowing() const;

    std::unique_ptr<SAppLayout> m_pBackgroundLayout;
    SResourceRef<SSprite> m_pTargetSprite;
    SResourceRef<SSprite> m_pHoleSprite;
    int m_iShotSound = SSound::kNoSound;
    std::array<SPoint, 2> m_ptTargets;
    int m_iTarget = 0;
    int m_iShots = 0;
    std::optional<uint32_t> m_oShotTime; // until the target has moved on
    std::optional<SPoint> m_oHit;
};
