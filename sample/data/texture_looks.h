// A texture's tags carry its render state. These are the few ways in which the game's textures are drawn.
#pragma once

#include "sample/authoring/texture_writer.h"

namespace sample {

inline authoring::TextureTags operator+(authoring::TextureTags tags, const authoring::TextureTags& more)
{
    tags.insert(tags.end(), more.begin(), more.end());
    return tags;
}

namespace tags {

using authoring::TextureTags;

inline const TextureTags kMatte = {{"MAT-SpecularR", "0"}, {"MAT-SpecularG", "0"}, {"MAT-SpecularB", "0"}};
inline const TextureTags kWrapped = {{"TXT-TSAddress", "Wrap"}};
inline const TextureTags kTwoSided = {{"TXT-RSCull", "None"}};
inline const TextureTags kUnlit = {{"TXT-Light", "No"}};
// Behind or over everything else.
inline const TextureTags kBackdrop = kUnlit + kTwoSided + TextureTags{{"TXT-RSZTest", "No"}, {"TXT-RSZWrite", "No"}};
// Each texel is there or not, so nothing needs sorting.
inline const TextureTags kCutOut = {
    {"TXT-RSAlphaTest", "Yes"}, {"TXT-RSAlphaFunc", "Greater"}, {"TXT-RSAlphaRef", "96"}};

inline TextureTags Blended(const char* source = "SrcAlpha", const char* destination = "InvSrcAlpha")
{
    return {{"TXT-RSAlphaBlend", "Yes"}, {"TXT-RSSrcBlend", source}, {"TXT-RSDstBlend", destination}};
}

inline const TextureTags kTranslucent = Blended() + TextureTags{{"TXT-SortType", "Alpha"}};

} // namespace tags
} // namespace sample
