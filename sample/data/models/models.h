// The game's models. All are in metres, stand on their origin and look along +z.
#pragma once

#include "sample/authoring/model_builder.h"

namespace sample {

class GameFolder;

// "Model_Animal:Deer:WTBuck01" and "Model_Animal:Deer:WTDoe01", with the cycles stand, chew, graze, alert, walk
// and run and the action die. The same names with "_T" are head mounts. Antlers hang on the markers
// "normal antlers left" and "normal antlers right": "Model_Animal:Racks:Left3" to "...:Right6", by points.
// Also the decals "Effects-Wound--24-0" and "Effects-BulletHole--24-0".
void AddDeer(GameFolder& folder);

// In the hunters' folder: the bodies and skins of hunters.sss. The upper body hangs on the lower one's
// marker "Waist"; both have the cycles stand and walk and the actions idle1 to idle4.
void AddHunters(GameFolder& folder);

// For each row of the table in items.cpp, the model "Model_Item:<name>" and the image "Icons:<name>". A
// weapon also has "Model_View:<name>", in the hunter's hands with its origin at the eye: it has the
// cycle stand, the actions fire and reload, and a group "Scope" that is not shown at first. Also the
// object view's "Model_ItemView:Feather".
void AddItems(GameFolder& folder);

// Writes the model, and files it under a key of the catalog's file handler of that group and name.
void AddModel(GameFolder& folder, const std::string& group, const std::string& name, const std::string& key,
              const std::string& path, std::function<authoring::ModelBuilder()> make);

} // namespace sample
