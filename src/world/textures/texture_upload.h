// From a texture file's formats to a device texture's pixels.
#pragma once

#include "platform/surface/pixel_format.h"
#include "world/textures/hit_mask.h"

class STexFormat;
class STexture2;

namespace platform {
class Texture;
}

// The index of the format that suits the device's pixel format best, or -1 when none does.
int ChooseTextureFormat(const STexture2& texture, platform::PixelFormat pixelFormat, bool colourKeyed);

// Fills every level of a device texture of the format's size. With the colour key, clear texels
// become white, and white becomes the key. The mask is empty when no alpha reaches the device.
STextureHitMask UploadTexture(const STexFormat& format, bool colourKeyed, platform::Texture& texture);
