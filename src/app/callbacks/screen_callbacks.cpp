// The callbacks that reach a particular screen.
#include "actors/scene/actor_world.h"
#include "actors/scene/view_model.h"
#include "actors/session/client_info.h"
#include "actors/session/game_items.h"
#include "app/callbacks/callbacks.h"
#include "app/graphics/graphics.h"
#include "app/hub/game_objects.h"
#include "app/screens/screen_manager.h"
#include "app/screens/screen_roles_for_app.h"

namespace {

// The bits that CbSetMouseMode accepts.
constexpr int kKnownMouseModes = kMouseMovesToGame | kMouseClicksToGame;

// Null when the current screen is not a hunt, so each caller checks before using it.
SHuntScreenRole* CurrentHunt()
{
    return Hub().GetScreenManager().GetCurrentScreen<SHuntScreenRole>();
}

bool IsKnownRequest(SLayoutRequest request)
{
    // Relies on the order of the enumeration, with ShowGame as the first request and RemoveOverlay
    // as the last.
    return request >= SLayoutRequest::ShowGame && request <= SLayoutRequest::RemoveOverlay;
}

bool IsRemoval(SLayoutRequest request)
{
    return request == SLayoutRequest::RemoveGame || request == SLayoutRequest::RemoveOverlay;
}

// A layout is named by the index of its script among the client's layout scripts. One that is shown can
// be removed whatever has become of its script since.
bool IsLayoutId(SLayoutRequest request, int id)
{
    return IsRemoval(request) || (id >= 0 && id < Hub().GetGameItems().m_pClientInfo->m_pLayoutScripts->GetCount());
}

// A picture is taken from the back surface, so a larger one would only be black beyond it.
bool FitsTheDisplay(int width, int height)
{
    const SSize display = Hub().GetGraphics().GetSize();
    return width > 0 && height > 0 && width <= display.width && height <= display.height;
}

// Takes both: third person is off, and the camera sits on the hunter or on his eyes. A camera on
// any other actor shows no view model.
bool IsFirstPerson(const SGameItems& items)
{
    const SActor* camera = items.m_pHuntWorld->GetCamera();
    const SClientInfo& client = *items.m_pClientInfo;
    return !items.m_pHuntWorld->IsThirdPerson() && (camera == client.m_pHunter || camera == client.m_pEyes);
}

SActor* FindViewModel(int index)
{
    const SGameItems& items = Hub().GetGameItems();
    if (!IsFirstPerson(items))
        return nullptr;
    // In a view mode other than 0 the hunt screen supplies the model, and the index plays no part.
    if (const SHuntScreenRole* hunt = CurrentHunt(); hunt && hunt->GetViewMode() != 0)
        return hunt->GetViewModel();
    // Otherwise the index picks an actor from the view model world, and one that is not visible or
    // is hidden from the view counts as none.
    SActor* actor = items.m_pViewModelWorld->GetActor(index);
    return actor && actor->Has(SActorFlag::Visible) && !actor->m_bHiddenFromView ? actor : nullptr;
}

} // namespace

bool CbAddScreenshotLayout(int width, int height, bool keepViewActors, const char* script, const char* folder)
{
    SHuntScreenRole* hunt = CurrentHunt();
    // The folder must have a name, while an empty script is let through.
    if (!hunt || !FitsTheDisplay(width, height) || !script || !folder || !*folder)
        return false;
    hunt->AddScreenshotLayout(width, height, keepViewActors, script, folder);
    return true;
}

bool CbShowLayout(SLayoutRequest request, int id)
{
    SHuntScreenRole* hunt = CurrentHunt();
    // The checks run from left to right, and the screen is asked only when they all hold. With
    // three scripts, the ids 0 to 2 can be shown and 3 is refused; a removal passes with any id.
    return hunt && IsKnownRequest(request) && IsLayoutId(request, id) && hunt->ShowLayout(request, id);
}

bool CbShowTextureLayout(int textureId, bool show, const char* script)
{
    SHuntScreenRole* hunt = CurrentHunt();
    // The screen takes the flag before the texture's id, the reverse of this callback's order.
    return hunt && hunt->ShowTextureLayout(show, textureId, TextOrEmpty(script));
}

bool CbSetViewModel(uint8_t mode, int index, const float* rectangle)
{
    SHuntScreenRole* hunt = CurrentHunt();
    return hunt && hunt->SetViewModel(mode, index, rectangle);
}

bool CbSendStartPosition()
{
    SHuntScreenRole* hunt = CurrentHunt();
    return hunt && hunt->SendStartPosition();
}

bool CbSetMouseMode(int bits)
{
    // A single unknown bit refuses the whole request and leaves the mode as it was.
    if ((bits & ~kKnownMouseModes) != 0)
        return false;
    if (SHuntScreenRole* hunt = CurrentHunt())
        hunt->SetMouseMode(bits);
    // True whenever there is a current screen, even one that is not a hunt and so was not given
    // the mode.
    return Hub().GetScreenManager().GetCurrentScreen() != nullptr;
}

// A screen that is made before there is a catalog stays empty for good, so these two wait for one.
bool CbUpdateGameList(SGameSpyServerList* servers, int, int, int)
{
    if (!Hub().GetScreenManager().IsInitialised())
        return false;
    auto* list = Hub().GetScreenManager().GetScreen<SGameListRole>(SScreenId::InternetGames);
    return list && list->FillGameList(servers);
}

bool CbGetJoinAddress(int selector, char* buffer, int size)
{
    if (selector != kJoinAddressSelector || !buffer || !Hub().GetScreenManager().IsInitialised())
        return false;
    const auto* screen = Hub().GetScreenManager().GetScreen<SJoinAddressRole>(SScreenId::MultiMain);
    const std::string address = screen ? screen->GetJoinAddress() : std::string();
    // The size must exceed the length, to leave room for the terminating zero: an address of 15
    // characters needs 16 bytes. The same test turns away a size of zero or less.
    if (address.empty() || std::ssize(address) >= size)
        return false;
    CopyToBuffer(address, buffer, size);
    return true;
}

ActorDesc* EnumViewModelCallback(int* cursor)
{
    // The cursor holds the index on entry and is -1 afterwards, whether or not a model was found.
    SActor* actor = FindViewModel(std::exchange(*cursor, -1));
    ActorDesc* description = actor ? actor->PrepareRender() : nullptr;
    // A description without a model is reported as none, so the caller never receives one that has
    // nothing to draw.
    return description && description->model ? description : nullptr;
}

// Succeeds on every screen, but only the calibration screen hears of the shot.
bool GunCalibrationShot()
{
    if (auto* screen = Hub().GetScreenManager().GetCurrentScreen<SGunCalibrationRole>())
        screen->OnShot();
    return true;
}
