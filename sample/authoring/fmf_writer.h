// Makes and writes FMF files, which the game itself only reads.
#pragma once

#include "models/fmf/fmf_file.h"

namespace authoring {

// The shares of a mesh's vertices that its coarsest and its finest detail level keep.
struct DetailRange {
    float lowPercent = 50.0f;
    float highPercent = 100.0f;
};

IMATERIAL_TAG MakeMaterial(std::string_view name, std::string_view texture, bool hasSecondArray = false);

// The file that imports as this model: a mesh for each group, with the texture of its first skin. Markers
// are never coarsened. The model must be complete (CompleteModelData) and have a frame and a texture,
// and each group a face; otherwise this throws QFMError.
SFMFFile MakeFmf(const QFMData& model, DetailRange detail = {});

// The meshes must be at full detail, and the items of one list must have equally many chunks.
std::vector<uint8_t> EncodeFmf(const SFMFFile& file);
// Throws platform::FileError.
void WriteFmf(const SFMFFile& file, std::string_view path);

} // namespace authoring
