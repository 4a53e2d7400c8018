// A texture list of the catalog: texture files that stand for one thing at different times of the
// year, plus named properties. The renderer asks it for paths and dates and loads the files itself;
// tools edit the textures through it. It always has an entry. An index of -1 is the current entry.
#pragma once

#include "core/resources/resource.h"
#include "core/values/data_collection.h"
#include "display/textures/texture.h"

class STextureData : public SObject {
    DECLARE_CLASS_RECORD;

    void Serialize(SArchive& archive) override;

    std::unique_ptr<STexture2> texture; // made on demand
    std::string fileName;               // inside the list's folder
    int32_t firstDay = 1;
    int32_t lastDay = 365;
    float firstScale = 1.0f;
    float secondScale = 1.0f;
};

using STextureDataArray = std::vector<std::unique_ptr<STextureData>>;
