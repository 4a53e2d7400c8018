/*
 * Runs a modal map on which a start point is picked. DoModal loads the current area into the
 * renderer, puts a cloned button at each object whose name contains PLAYER, checks the stored
 * choice and then runs the base dialog. Afterwards it ends the session and reads the checked
 * button into m_iSelection. The button's index ties these steps together: it counts start points,
 * not the renderer's objects.
 */
#include "screens/info/start_location_dialog.h"

#include "app/callbacks/callbacks.h"
#include "app/graphics/graphics.h"
#include "app/hub/game_objects.h"
#include "core/math/maths.h"
#include "core/text/text.h"
#include "hunter/records/hunter_info.h"
#include "ui/controls/button.h"
#include "ui/layout/game/app_layout.h"
#include "world/renderer/parser.h"

#include <algorithm>

namespace {

constexpr std::string_view kMapScript = R"(cache("cache_mapback") mapterrain(0, 0, xr, yb))"
                                        R"(mapiconmodel("SkinArt:map_truck", "truck", 0, 0, xr, yb, 1))"
                                        R"(mapiconmodel("SkinArt:map_atv", "atv", 0, 0, xr, yb, 1))"
                                        R"(mapiconmodel("SkinArt:map_boat", "boat", 0, 0, xr, yb, 1)endcache )";

// North, the area's z axis, is up.
SPoint PlaceOnMap(const SVector& position, const SParser& renderer, const SRect& map)
{
    // The share of the area's extent times the map's pixels. With 16 cells of 64 units and a map
    // of 256 pixels, a coordinate of 256 gives 256 / 1024 * 256 = 64. Points beyond the area are
    // clamped to the map's edge.
    const auto scale = [&](float coordinate, int cells, int pixels) {
        return std::clamp(FloatToInt(coordinate / (cells * renderer.GetZoneCellSize()) * pixels), 0, pixels);
    };
    return {map.left + scale(position.x, renderer.GetGridWidth(), map.Width()),
            map.bottom - scale(position.z, renderer.GetGridHeight(), map.Height())};
}

} // namespace

SStartLocationDialog::SStartLocationDialog(std::string_view group, std::string_view name)
    : STransparantDialog(group, name)
{
}

// Defined here because the header only declares SButton, and unique_ptr needs the whole type to
// delete it.
SStartLocationDialog::~SStartLocationDialog() = default;

int SStartLocationDialog::DoModal(SDC* target)
{
    if (!GetContent())
        return STransparantDialog::DoModal(target);
    CentreContent();
    SAppLayout mapView;
    mapView.Create(0, kMapView, GetContent(), 0);
    // mapView is a local, so it must be unregistered below before this function returns.
    Hub().GetGraphics().RegisterLayoutWindow(&mapView);

    m_aStartButtons.clear();
    if (SParser* renderer = Hub().GetRenderer()) {
        LoadArea(*renderer);
        AddStartButtons(*renderer, mapView.GetRect());
    }
    // The first button is the fallback: CheckStartButton ignores a stored index beyond the
    // buttons.
    CheckStartButton(0);
    SHunterInfo* hunter = Hub().GetCurrentHunter();
    if (const int32_t* stored = hunter ? hunter->FindStartIndex(Hub().GetGameType()) : nullptr)
        CheckStartButton(*stored);

    mapView.SetScript(kMapScript);
    const int result = STransparantDialog::DoModal(target);

    Hub().GetGraphics().UnregisterLayoutWindow(&mapView);
    EndRendererSession();
    // If no button is checked, the former selection stays.
    for (int index = 0; index < std::ssize(m_aStartButtons); ++index)
        if (m_aStartButtons[index]->IsChecked())
            m_iSelection = index;
    return result;
}

void SStartLocationDialog::EndRendererSession()
{
    if (SParser* renderer = Hub().GetRenderer())
        renderer->EndRunningSession();
}

// A hunt's first step reads the zone file, and nothing more is needed.
void SStartLocationDialog::LoadArea(SParser& renderer)
{
    EndRendererSession();
    renderer.SetActorDescCallback(nullptr);
    renderer.SetActorEnumCallback(nullptr);
    renderer.SetDateRangeCallback(nullptr);
    SEngineSettings* settings = nullptr;
    CbGetEngineSettings(&settings);
    renderer.InitSession(SSessionType::Hunt, settings, 0);
}

void SStartLocationDialog::AddStartButtons(SParser& renderer, const SRect& map)
{
    const auto pattern = Hub().GetCatalog()->Acquire<SButton>(SResourceKind::Button, "Location", "StartLocation");
    const SResource* image = pattern ? pattern->GetResource(0) : nullptr;
    if (!image)
        return;
    const SSize size{image->GetWidth(), image->GetHeight()};
    for (int16_t index = 0; index < renderer.GetModelOutputCount(); ++index) {
        const SMapTQ3Model_Output& object = *renderer.GetModelOutput(index);
        // Other objects get no button, so PLAYER objects at 1 and 3 become buttons 0 and 1.
        if (FindNoCase(object.name, "PLAYER") == std::string_view::npos)
            continue;
        SButton& button = *m_aStartButtons.emplace_back(std::make_unique<SButton>());
        pattern->Clone(&button);
        const SPoint centre = PlaceOnMap(object.position, renderer, map);
        // Centred on the point: an image of 16 by 16 at (100, 100) starts at (92, 92).
        button.SetRect(SRect::At(centre - SPoint{size.width / 2, size.height / 2}, size));
        button.SetParent(GetContent());
    }
}

void SStartLocationDialog::CheckStartButton(int index)
{
    if (index >= 0 && index < std::ssize(m_aStartButtons))
        m_aStartButtons[index]->SetCheck(true);
}
