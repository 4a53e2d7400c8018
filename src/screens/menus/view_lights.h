// The two directional lights of the menus' 3D views.
#pragma once

void LightHunterView();
void LightObjectView();
