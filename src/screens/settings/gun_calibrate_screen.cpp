/*
 * Runs a short shooting round during which the light gun is calibrated. Entering resets the round,
 * loads pictures and sound, places everything by the display size and then starts the gun's
 * calibration mode if it can. OnShot and Draw share the shot time and the hit: a shot sets them,
 * and the first Draw after the show time clears them and moves the target. Done keeps the
 * calibration and goes on to the hunt; Cancel switches it off and returns to the main menu.
 */
#include "screens/settings/gun_calibrate_screen.h"

#include "app/graphics/graphics.h"
#include "app/hub/game_objects.h"
#include "display/sprites/sprite.h"
#include "input/devices/light_gun.h"
#include "input/input_object.h"
#include "platform/system/clock.h"
#include "platform/system/message_box.h"
#include "platform/window/window.h"
#include "screens/common/control_values.h"
#include "screens/common/screen_sprites.h"
#include "ui/layout/game/app_layout.h"
#include "ui/windows/notifications.h"

namespace {

enum CalibrationMode { kCalibrationOff = 0, kCalibrationKeep = 16, kCalibrationRun = 32 };

constexpr int kShotsNeeded = 3;
constexpr uint32_t kShotShowTime = 500;
constexpr int kCancelLeft = 20;
constexpr int kDoneFromRight = 128;
constexpr int kButtonsFromBottom = 50;

constexpr std::string_view kBackgroundScript = R"(imgtiler("Interface:Screen rez bkgrnd", 0, 0, xr, yb))";

constexpr std::string_view kShootingText =
    "Aim at the center of the target and pull the trigger. You will see a bullet hole appear where you have hit the "
    "target.\n\nContinue to shoot until the accuracy is satisfactory. Once you have shot the target at least 3 times, "
    "click 'Done' to proceed into the game.";
constexpr std::string_view kWindowedText =
    "Tolvaren 5 cannot calibrate your light gun in windowed mode. You must use the Act Labs calibration tool under "
    "Game Controllers.\n\nSelect the light gun from the list of controllers, and click 'Properties.' Then select Gun 1 "
    "and 'Calibrate.' Follow the on-screen instructions";

// Null when the settings turn the gun off, so callers treat a gun that is switched off like one
// that is absent.
SDXActLabsGS* GetGunInUse()
{
    const SInputObj& input = Hub().GetInput();
    return input.GetSettings().inp_lightgun ? input.GetLightGun() : nullptr;
}

void SetCalibrationMode(CalibrationMode mode)
{
    if (SDXActLabsGS* gun = GetGunInUse())
        gun->SetCalibrationMode(mode, SDXActLabsGS::kFirstGun);
}

} // namespace

// Defined here, where SAppLayout is complete: the header only declares it, and unique_ptr needs
// the whole type to delete it.
SGunCalibrateScreen::SGunCalibrateScreen() = default;

// The graphics object was given a plain pointer to the layout, which this screen owns. Members are
// destroyed after this body, so the layout still exists while it is taken off the register.
SGunCalibrateScreen::~SGunCalibrateScreen()
{
    SGraphics& graphics = Hub().GetGraphics();
    graphics.UnregisterResource(m_pTargetSprite.get());
    graphics.UnregisterResource(m_pHoleSprite.get());
    graphics.UnregisterLayoutWindow(m_pBackgroundLayout.get());
}

void SGunCalibrateScreen::OnEnter()
{
    m_iTarget = m_iShots = 0;
    m_oShotTime.reset();
    m_oHit.reset();
    // Must come before LayOut, which uses the background layout without a test for null.
    LoadResources();
    FitToDisplay();
    LayOut(Hub().GetGraphics().GetSize());
    BeginCalibration();
}

void SGunCalibrateScreen::LoadResources()
{
    if (!m_pBackgroundLayout) {
        CreateBackground();
        m_pTargetSprite = AcquireScreenSprite(GetScreenGroup(), "CalTarget");
        m_pHoleSprite = AcquireScreenSprite(GetScreenGroup(), "CalBulletHole");
    }
    SSound& sound = Hub().GetSound();
    // Registered once but loaded at each entry, since OnLeave unloads it.
    if (m_iShotSound == SSound::kNoSound)
        m_iShotSound = sound.RegisterGroupSound("Weapon", "ws-9mm-fire01");
    sound.LoadAppSound(m_iShotSound);
}

void SGunCalibrateScreen::CreateBackground()
{
    m_pBackgroundLayout = std::make_unique<SAppLayout>();
    m_pBackgroundLayout->SetScript(kBackgroundScript);
    Hub().GetGraphics().RegisterLayoutWindow(m_pBackgroundLayout.get());
    if (SWindow* content = GetContentWindow()) {
        // Listed before the background joins them, so that it is not raised along with the
        // controls and stays behind them.
        const std::vector<SWindow*> controls = content->GetChildren();
        m_pBackgroundLayout->SetParent(content);
        for (SWindow* control : controls)
            control->BringToFront();
    }
}

void SGunCalibrateScreen::LayOut(SSize display)
{
    const auto [width, height] = display;
    if (SWindow* content = GetContentWindow())
        content->SetRect(SRect::At({}, display));
    m_pBackgroundLayout->SetRect(SRect::At({}, display));
    m_pBackgroundLayout->ResetBlocks();
    // At 800 x 600 the targets are (200, 450) and (600, 150); the buttons start at y 550, with
    // Done at x 672.
    m_ptTargets = {SPoint{width / 4, 3 * height / 4}, SPoint{3 * width / 4, height / 4}};

    for (const auto& [id, left] : {std::pair{kCancel, kCancelLeft}, {kDone, width - kDoneFromRight}})
        if (SWindow* button = FindControl(id))
            button->SetRect(SRect::At({left, height - kButtonsFromBottom}, button->GetRect().GetSize()));
}

void SGunCalibrateScreen::BeginCalibration()
{
    const bool possible = GetGunInUse() && Hub().GetGraphics().IsFullScreen();
    SetControlText(*this, kInstructions, possible ? kShootingText : kWindowedText);
    // With calibration, Done waits for the shots that OnShot counts. Without it, Done works at
    // once, as no shot is asked for.
    EnableControl(*this, kDone, !possible);
    if (possible) {
        Hub().GetInput().Acquire(true);
        SetCalibrationMode(kCalibrationRun);
    } else {
        platform::Trace("This system has no Game Controllers panel to open.");
    }
}

void SGunCalibrateScreen::OnLeave()
{
    Hub().GetSound().UnloadAppSound(m_iShotSound);
    Hub().GetInput().Unacquire();
    SAppScreen::OnLeave();
}

bool SGunCalibrateScreen::IsShotShowing() const
{
    // False before the first shot and again after 500 ticks; in the second case the time stays set
    // until Draw has moved the target.
    return m_oShotTime && platform::Ticks() - *m_oShotTime < kShotShowTime;
}

void SGunCalibrateScreen::OnShot()
{
    // A trigger pull while the last shot is showing neither counts nor makes a sound.
    if (IsShotShowing())
        return;
    if (const SDXActLabsGS* gun = GetGunInUse()) {
        // Before its first shot the gun does not know where it points.
        const SPoint aim{gun->GetPosX(SDXActLabsGS::kFirstGun), gun->GetPosY(SDXActLabsGS::kFirstGun)};
        // The first shot is taken as a hit on the centre of the first target. Later aims are
        // screen coordinates and are converted to those of the window.
        m_oHit = m_iShots == 0 ? m_ptTargets[0] : GetOwner()->ScreenToClient(aim);
    }
    Hub().GetSound().PlayAppSound(m_iShotSound, 0, true);
    if (++m_iShots >= kShotsNeeded)
        EnableControl(*this, kDone, true);
    m_oShotTime = platform::Ticks();
}

int SGunCalibrateScreen::Draw(SDC* target)
{
    // The base draws first, so that the target, and then the hole, lie on top.
    const int result = SAppScreen::Draw(target);
    if (target && Hub().GetGraphics().IsFullScreen()) {
        if (m_pTargetSprite)
            m_pTargetSprite->DrawAt(target->GetSurface(), m_ptTargets[m_iTarget].x, m_ptTargets[m_iTarget].y);
        if (m_pHoleSprite && m_oHit)
            m_pHoleSprite->DrawAt(target->GetSurface(), m_oHit->x, m_oHit->y);
    }
    // Stands outside the full screen test, so the round moves on in a window too. 1 - m_iTarget
    // swaps 0 and 1.
    if (m_oShotTime && !IsShotShowing()) {
        m_oShotTime.reset();
        m_oHit.reset();
        m_iTarget = 1 - m_iTarget;
    }
    return result;
}

int SGunCalibrateScreen::OnNotify(int id, int code)
{
    if (code == kNotifyClick && id == kDone) {
        SetCalibrationMode(kCalibrationKeep);
        // Only Done clears this setting; Cancel leaves it as it was.
        Hub().GetInput().GetSettings().inp_calibratelightgun = 0;
        SwitchToScreen(SScreenId::Hunt);
    } else if (code == kNotifyClick && id == kCancel) {
        SetCalibrationMode(kCalibrationOff);
        RestoreSize640x480();
        SwitchToScreen(SScreenId::MainMenu);
    }
    return 0;
}
