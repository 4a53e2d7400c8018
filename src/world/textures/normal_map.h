// The ground's bump textures are painted as heights and turned into normal maps in place once they
// are on the device. A texel then holds a normal in red, green and blue and its magnitude in alpha.
#pragma once

#include "core/math/vector.h"
#include "platform/surface/pixel_format.h"

#include <string_view>

class STexTagList;

namespace platform {
class Texture;
}

// Non-zero on a texture that was painted as normals already.
constexpr std::string_view kIsNormalMapKey = "TXT-IsNMap";

// The ways to read a height from 0 to 1 out of a pixel 0xAARRGGBB.
struct cNMapCalcMethods {
    using Method = float (*)(uint32_t pixel);

    // Two further numbers that a texture may name as its method.
    static constexpr int kReorderOnly = 10;
    static constexpr int kSolidBlue = 11;

    static float GrayScale(uint32_t pixel);
    static float Average(uint32_t pixel);
    static float Alpha(uint32_t pixel);
    static float Red(uint32_t pixel);
    static float Blue(uint32_t pixel);
    static float Green(uint32_t pixel);
    static float Maximum(uint32_t pixel);
    static float ColorSpace(uint32_t pixel);

    // By the number that textures name it with; null when that is no height method.
    static Method Find(int number);
};

// How the stored pixels are arranged, most significant byte first.
enum class NormalMapByteOrder { Argb = 1, Rgba = 2, Bgra = 3 };

struct SNormalMapKeys {
    float scale = 1.0f;
    int method = 0;
    NormalMapByteOrder byteOrder = NormalMapByteOrder::Argb;
    float spacing = 1.0f; // between texels
    float minimumMagnitude = 0.1f;
    int lastHeightLevel = 1; // later levels are averaged from the normals above them
};

SNormalMapKeys ReadNormalMapKeys(const STexTagList& tags);

// Leaves the texture as it is unless it has 32 bits a pixel and the method is a known one.
void BuildNormalChain(platform::Texture& texture, const SNormalMapKeys& keys);
// Both work on 32-bit pixels, and wrap around at the edges.
void HeightsToNormals(const platform::PixelView& level, const SNormalMapKeys& keys);
void DownsampleNormals(const platform::PixelView& destination, const platform::ConstPixelView& source,
                       float minimumMagnitude);
