// The light in the menus' 3D views: two directional lights, and an ambient level that lasts until it is set again.
#pragma once

void LightHunterView();
void LightObjectView();
void LightTrophyView();
void SetAmbientLevel(float level);
