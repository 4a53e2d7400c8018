#include "screens/menus/view_lights.h"

#include "app/hub/game_objects.h"
#include "world/records/light_desc.h"
#include "world/records/sky_records.h"
#include "world/renderer/parser.h"

namespace {

// The ambient level goes into each light as it is set, so it must come first.
void SetLights(float ambientLevel, const SLightDesc& first, const SLightDesc& second)
{
    SParser* renderer = Hub().GetRenderer();
    if (!renderer)
        return;
    renderer->GetEnvironment()->ambientLevel = ambientLevel;
    renderer->SetLightCount(2);
    renderer->SetLight(0, first);
    renderer->SetLight(1, second);
}

} // namespace

void LightHunterView()
{
    constexpr SVector kFromBelow{0.0f, 0.6f, 0.75f};
    SetLights(0.0f, {.direction = kFromBelow, .color = SRgb::FromBytes(254, 160, 56)},
              {.direction = kFromBelow, .color = SRgb::FromBytes(200, 200, 200)});
}

void LightObjectView()
{
    SetLights(0.0f, {.direction = {0.0f, -1.0f, 0.75f}}, {.direction = {0.0f, 1.0f, 0.75f}});
}

// A warm lamp and a white one, both from below and in front.
void LightTrophyView()
{
    SetLights(1.0f, {.direction = {0.0f, 0.6f, 2.95f}, .color = {0.99608f, 0.62745f, 0.21961f}},
              {.direction = {0.0f, 0.6f, 1.95f}, .color = {0.78431f, 0.78431f, 0.78431f}});
}
