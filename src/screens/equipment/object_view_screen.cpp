/*
 * Shows a fixed model in a fixed rectangle, under a layout built from the script below. OnEnter
 * lets the base class set up first, then adds the layout, then the model if there is a camera, and
 * last saves the configuration. OnLeave gives the layout away, so the next visit builds a new one.
 * ResetZoom and UpdateCamera set model and camera to constant places, which keeps the picture the
 * same on each visit.
 */
#include "screens/equipment/object_view_screen.h"

#include "app/graphics/graphics.h"
#include "app/hub/game_objects.h"
#include "core/settings/config_data.h"
#include "platform/files/file.h"
#include "ui/layout/game/app_layout.h"

namespace {

constexpr std::string_view kVoices[] = {"Interface:ms-attention01", "Interface:ms-attention02",
                                        "Interface:ms-confirm01",   "Interface:ms-delete01",
                                        "Interface:ms-add01",       "Splash.wav"};

constexpr SVector kModelPlace{0.0f, 1.87f, 0.3f};
constexpr SVector kSlightRoll{0.0f, 0.0f, 1.0f};

// The text is handed over as it stands, so a mistake in it does not show when the program is
// built. The names made in its first lines, such as "TestButton" and "TestSprite", are used again
// further down and have to be changed together.
constexpr std::string_view kTestScript = R"script(
makebutton("TestButton", "Test:equip_12_7_nor", "Test:equip_12_7_push", "Test:equip_12_7_foc")
makefont("TestFont", "Font:Arial", 255, 0, 255, 8, 3)
makesprite("TestSprite", 39, 39, 255, 0, 255,
    "Compass1:compass000", "Compass1:compass001", "Compass1:compass002", "Compass1:compass003",
    "Compass1:compass004", "Compass1:compass005", "Compass1:compass006", "Compass1:compass007",
    "Compass1:compass008", "Compass1:compass009", "Compass1:compass010", "Compass1:compass011",
    "Compass1:compass012", "Compass1:compass013", "Compass1:compass014", "Compass1:compass015")
if(cyaw == 0)
    string("test", 100, yb -25)
    cstring("test", xc, yb -40, "font:gps", 3)
    stringr("Font Made", xc 10, yb -60, "TestFont", 1)
    framerect(xr -30, yb -30, xr -5, yb -5, 60, 120, 255)
    rect(xr -60, yb -60, xr -30, yb -30, 255, 120, 60)
    img("Font:Arial", xr -220, 10)
    img("cursor:cursor", xr -60, 300, 1)
    imgdial("cursor:cursor", xr -60, 300, 100, cyaw, 1)
    if(5 > 4)
        button("test:button1", xr -150, 400, "weapon", "Raise Weapon")
        button("TestButton", xr -215, 400, "weapon", "Raise Weapon")
        string("Rendered Using Layout: (FOV 20)", 150, 315)
        group(150, 431, 300, 480)
            string("Group string", 10, 10)
        endgroup
        renderframe(150, 330, 300, 430, 20, 1)
        dial("compass:compass1", 50, yb -50, cheading)
        dial("TestSprite", xr -150, 300, 45)
    endif
endif
)script";

} // namespace

SObjectViewScreen::SObjectViewScreen()
{
    m_ViewSettings.viewRect = kViewRect;
}

SObjectViewScreen::~SObjectViewScreen() = default;

SAppScreen::VoiceList SObjectViewScreen::GetVoiceList() const
{
    return kVoices;
}

void SObjectViewScreen::OnEnter()
{
    // Keeps ResetZoom from moving an actor of the previous visit if it is called before the new
    // one is made.
    m_ViewSettings.model = nullptr;
    SMenuScreen::OnEnter();
    ShowTestLayout();
    if (GetCamera()) {
        m_ViewSettings.model = m_World.CreateActor();
        m_ViewSettings.model->SetModelName("Model_ItemView:Feather");
        // Needs the pointer that was set above, since the model gets its place only through it.
        ResetZoom();
    }
    WriteTestSettings();
}

void SObjectViewScreen::ShowTestLayout()
{
    SScreen* content = GetContentWindow();
    // A second entry without a leave between keeps the existing layout instead of stacking another
    // on the content. Without a content there is nothing to attach it to.
    if (m_pLayout || !content)
        return;
    m_pLayout = std::make_unique<SAppLayout>();
    m_pLayout->SetParent(content);
    m_pLayout->SetRect(content->GetRect());
    m_pLayout->SetScript(kTestScript);
}

void SObjectViewScreen::WriteTestSettings()
{
    try {
        Hub().GetConfig().Save("test.cfg");
    } catch (const platform::FileError& error) {
        // A file that cannot be written costs no more than this message; the screen stays open and
        // usable.
        Hub().GetGraphics().MessageBox(error.what(), SMessageKind::Ok, this);
    }
}

void SObjectViewScreen::OnLeave()
{
    // Ownership passes to DeleteLater, so this screen no longer decides when the layout is
    // destroyed. It goes before the base class leaves.
    if (m_pLayout)
        SLayout::DeleteLater(std::move(m_pLayout));
    SMenuScreen::OnLeave();
}

void SObjectViewScreen::UpdateCamera(SActor& camera)
{
    // The camera stands at the origin with the same orientation that ResetZoom gives the model, so
    // the two are not turned against each other.
    camera.m_vPosition = {};
    camera.m_vOrientation = kSlightRoll;
    camera.MarkMoved();
}

void SObjectViewScreen::ResetZoom()
{
    if (SActor* model = m_ViewSettings.model) {
        model->m_vPosition = kModelPlace;
        model->m_vOrientation = kSlightRoll;
        model->MarkMoved();
    }
    // Runs without a model too, so that the base class's part of the reset is not lost.
    SMenuScreen::ResetZoom();
}

int SObjectViewScreen::OnNotify(int id, int code)
{
    const int result = SMenuScreen::OnNotify(id, code);
    // A message box's "OK" has the same id.
    if (id == kBack && code == kNotifyClick && !IsModal())
        SwitchToScreen(SScreenId::MainMenu);
    return result;
}
