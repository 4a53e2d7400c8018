// The light in the menus' 3D views: two directional lights and an ambient level, all three of each view's own.
#pragma once

void LightHunterView();
void LightObjectView();
void LightTrophyView();
