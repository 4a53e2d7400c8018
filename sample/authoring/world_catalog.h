// The catalog entries through which the renderer finds textures and models. File names are relative to
// the catalog's search paths. Each function returns the key by which zones and models name the entry.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class SCatalog;

namespace authoring {

struct TextureVariant {
    std::string fileName;
    int firstDay = 1;
    int lastDay = 366;
    float firstScale = 1.0f; // both scales go to the game library, which makes a weight of them
    float secondScale = 1.0f;
};

std::string AddTextureList(SCatalog& catalog, std::string_view group, std::string_view name,
                           const std::vector<TextureVariant>& variants);

// In the order of SSkybox::Face: "Sky\Day_front.stx" and so on for "Day".
std::vector<std::string> SkyFaceFileNames(std::string_view name);
// The two items that ZoneBuilder::AddSkybox needs, both with those files.
void AddSky(SCatalog& catalog, std::string_view name);

// A model that SParser::LoadQFMModel finds by this group and name.
std::string AddModelFile(SCatalog& catalog, std::string_view group, std::string_view name, std::string_view fileName);
// A model that a zone's model output can name.
std::string AddMapModel(SCatalog& catalog, std::string_view name, std::string_view fileName, bool alignedToGround);

} // namespace authoring
