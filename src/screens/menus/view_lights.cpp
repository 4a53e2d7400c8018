#include "screens/menus/view_lights.h"

#include "app/hub/game_objects.h"
#include "world/renderer/light_desc.h"
#include "world/renderer/parser.h"

namespace {

void SetLights(const SLightDesc& first, const SLightDesc& second)
{
    SParser* renderer = Hub().GetRenderer();
    if (!renderer)
        return;
    renderer->SetLightCount(2);
    renderer->SetLight(0, first);
    renderer->SetLight(1, second);
}

} // namespace

void LightHunterView()
{
    constexpr SVector kFromBelow{0.0f, 0.6f, 0.75f};
    SetLights({.direction = kFromBelow, .color = SRgb::FromBytes(254, 160, 56)},
              {.direction = kFromBelow, .color = SRgb::FromBytes(200, 200, 200)});
}

void LightObjectView()
{
    SetLights({.direction = {0.0f, -1.0f, 0.75f}}, {.direction = {0.0f, 1.0f, 0.75f}});
}
