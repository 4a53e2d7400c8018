// What the switches APP_LAYOUT, APP_CLIENT and APP_INTERFACE write over a hunt.
#pragma once

#include <string>
#include <vector>

class SActorWorld;
class SClientInfo;
class SDXSurface;
class SHuntLayouts;

// The sums over the game and overlay layouts.
std::vector<std::string> DescribeLayouts(const SHuntLayouts& layouts);
std::vector<std::string> DescribeClient(const SClientInfo& client, const SActorWorld& world);

// Those whose switches are on.
void DrawInspectors(SDXSurface* target, const SHuntLayouts& layouts);
