/*
 * Passes the mouse on to the game library as client variables, action commands or a start
 * position. SendMove and SendButton take an event only with the matching mode bit set and the hunt
 * running, and return false otherwise, so that the caller can use it elsewhere. ClickAt sorts
 * clicks into those on a button, on the HUD and into the world. SendButton and PollButtons share
 * the button bits, so polling does not report again what an event has already sent.
 */
#include "screens/hunt/hunt_mouse.h"

#include "actors/session/client_info.h"
#include "actors/session/game_items.h"
#include "app/graphics/graphics.h"
#include "app/hub/game_objects.h"
#include "app/library/game_dll.h"
#include "core/text/text.h"
#include "input/input_object.h"
#include "ui/controls/button.h"
#include "world/renderer/parser.h"

namespace {

// The values under which the library lists these actions.
constexpr std::string_view kLeftClickAction = "4";
constexpr std::string_view kRightClickAction = "5";
constexpr std::string_view kMoveAction = "7";
constexpr std::string_view kButtonAction = "8";

// Half a cell of the inventory, so that a dragged item hangs by its middle.
constexpr SPoint kDragOffset{26, 24};
constexpr int kHudHeight = 102;

constexpr int kStartMapPixels = 256;
constexpr float kStartMapUnits = 2048.0f;
constexpr float kNearestToEdge = 0.05f;
constexpr float kFarthestFromEdge = 0.95f;

SString FindAction(std::string_view value)
{
    const SDataCollection& actions = *Hub().GetGameItems().m_pActions;
    return actions.GetName(actions.FindValue(value));
}

// A library need not have them all, and the arguments alone are no command.
void RunAction(const SString& action, const std::string& arguments)
{
    if (!action.IsEmpty())
        Hub().ExecuteLine(FormatText("%s %s", action.c_str(), arguments.c_str()));
}

SDataCollection& ClientVariables()
{
    return *Hub().GetGameItems().m_pClientInfo->m_pVariables;
}

bool IsHuntRunning()
{
    return Hub().GetGameLibrary().GetState() == SGameState::Running;
}

int BitOf(SHuntButton button)
{
    return button == SHuntButton::Left ? kMouseLeftHeld : kMouseRightHeld;
}

float ToStartCoordinate(int pixels)
{
    // Pixel 64 is a quarter of the map and gives 512. The clamp keeps the start off the border:
    // pixel 0 gives 102.4 and pixel 256 gives 1945.6. The cast comes first, as an integer division
    // would yield 0 for all pixels below 256.
    return std::clamp(static_cast<float>(pixels) / kStartMapPixels, kNearestToEdge, kFarthestFromEdge) * kStartMapUnits;
}

} // namespace

void SHuntMouse::BeginHunt()
{
    m_iMode = 0;
    m_iButtonBits = 0;
    m_ptLastSent = {};
    m_sMoveAction = FindAction(kMoveAction);
    m_sButtonAction = FindAction(kButtonAction);
}

void SHuntMouse::FindClickActions()
{
    // The order must follow the values of SHuntButton, by which ClickInWorld picks the action.
    m_asClickActions = {FindAction(kLeftClickAction), FindAction(kRightClickAction)};
}

bool SHuntMouse::GameTakes(int modeBit) const
{
    return (m_iMode & modeBit) != 0 && IsHuntRunning();
}

bool SHuntMouse::SendMove(SPoint point)
{
    if (!GameTakes(kMouseMovesToGame))
        return false;
    // A repeated position is still taken from the windows, but the variables are not written
    // again.
    if (std::exchange(m_ptLastSent, point) != point) {
        // The variables hold the dragged item's corner: the pointer at (100, 100) is sent as 74
        // and 76.
        const SPoint corner = point - kDragOffset;
        ClientVariables().SetAt(kClientMouseX, {}, std::to_string(corner.x));
        ClientVariables().SetAt(kClientMouseY, {}, std::to_string(corner.y));
    }
    return true;
}

bool SHuntMouse::SendButton(SHuntButton button, bool down, SPoint point)
{
    if (!GameTakes(kMouseClicksToGame))
        return false;
    // Updated before the action runs, so the command carries the buttons as they are after this
    // event.
    m_iButtonBits = down ? m_iButtonBits | BitOf(button) : m_iButtonBits & ~BitOf(button);
    RunAction(m_sMoveAction, FormatText("%d,%d,%d", point.x, point.y, m_iButtonBits));
    // A press lets SendMove take the drag that follows, even if the library has not asked for
    // moves. A release of either button ends that.
    m_iMode = down ? m_iMode | kMouseMovesToGame : m_iMode & ~kMouseMovesToGame;
    return true;
}

void SHuntMouse::PollButtons()
{
    const SInputObj& input = Hub().GetInput();
    if (!GameTakes(kMouseClicksToGame) || !input.GetMouse().HasDevice() || !input.HoldsPointer())
        return;
    int bits = 0;
    for (SHuntButton button : {SHuntButton::Left, SHuntButton::Right}) {
        // The enum's values double as the device's button numbers, so they cannot be changed
        // freely.
        if (input.GetMouse().GetButtonState(static_cast<int>(button)) == SDXMouse::ButtonState::Held)
            bits |= BitOf(button);
    }
    // Called repeatedly while a button stays down, this runs the action once for the press and
    // once for the release.
    if (std::exchange(m_iButtonBits, bits) != bits)
        RunAction(m_sButtonAction, std::to_string(bits));
}

void SHuntMouse::ClickAt(SPoint point, SHuntButton button, SWindow* content)
{
    if (const auto* hit = dynamic_cast<SButton*>(content ? content->HitTest(point) : nullptr)) {
        const SRect rect = hit->GetRect();
        // Kept even when the hunt is not running, so that SendStartPosition can send it later.
        // With a button whose left is 100 and bottom 400, a click at (164, 272) becomes (64, 128),
        // which is sent as 512 and 1024.
        m_ptMapClick = {point.x - rect.left, rect.bottom - point.y};
        // Only a button of at least 256 pixels each way counts as the start map. A click on a
        // smaller one ends here as well and does not reach the world behind it.
        if (IsHuntRunning() && rect.Width() >= kStartMapPixels && rect.Height() >= kStartMapPixels)
            SendStartPosition();
        return;
    }
    // On a screen 480 high the HUD takes the rows from 379 down, but only while the client
    // variable says that it is shown.
    const bool onHud =
        ClientVariables().GetInt(kClientHud) != 0 && point.y > Hub().GetGraphics().GetSize().height - kHudHeight;
    if (!onHud)
        ClickInWorld(point, button);
}

void SHuntMouse::ClickInWorld(SPoint point, SHuntButton button) const
{
    const SParser* renderer = Hub().GetRenderer();
    if (!renderer)
        return;
    SRect view;
    SRect clip;
    renderer->GetViewport(view, clip);
    SVector origin;
    SVector direction;
    // A click outside the 3D view, or one for which the renderer finds no ray, runs no action.
    if (!view.Contains(point) || !renderer->ScreenToWorldRay(point, origin, direction))
        return;
    // Only the origin is scaled to zone units; the direction is used for its angles alone, which
    // do not depend on length.
    origin = origin * (1.0f / kRendererUnitsPerZoneUnit);
    const SVector angles = direction.GetAngles();
    RunAction(m_asClickActions[static_cast<size_t>(button)],
              FormatText("%.2f,%.2f,%.2f, %.2f,%.2f", origin.x, origin.y, origin.z, angles.x, angles.y));
}

void SHuntMouse::SendStartPosition() const
{
    Hub().GetGameLibrary().SetStartPosition(ToStartCoordinate(m_ptMapClick.x), 0.0f, ToStartCoordinate(m_ptMapClick.y));
}
