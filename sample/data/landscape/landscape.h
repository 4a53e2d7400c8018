// The hunting areas with all that they are made of: ground, water, plants, rocks and the sky.
#pragma once

#include "sample/data/landscape/ground_art.h"

#include <string>

namespace authoring {
class ZoneBuilder;
}

namespace sample {

class GameFolder;

void AddLandscape(GameFolder& folder);

// The location menu's model of the land around the area's lake.
void AddPreview(GameFolder& folder, const Area& area);

// Between the landscape's own files: each pair adds the shared art, and names it in a zone.

void AddHeavens(GameFolder& folder);
void PlaceHeavens(authoring::ZoneBuilder& zone);

void AddPlantsAndRocks(GameFolder& folder);
void PlacePlantsAndRocks(authoring::ZoneBuilder& zone, const Area& area);

// A texture list that turns from the autumn picture to the winter one when the snow comes.
std::string AddSeasonalTexture(GameFolder& folder, std::string_view group, const std::string& name,
                               const std::vector<std::pair<std::string, std::string>>& tags,
                               const std::function<authoring::Picture(Season)>& paint);

} // namespace sample
