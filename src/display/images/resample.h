// Filtered rescaling of pictures in fixed point, for MIP levels and resized textures. Pictures are
// rows from top to bottom without gaps; colours are 0xAARRGGBB and all four channels filter alike.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

enum class ResampleFilter { Point, Box, Triangle, Quadratic, Cubic, Catrom, Gaussian, Sinc, Bessel };

// The filter of exactly that name ("Sinc", not "sinc"); Point for any other text.
ResampleFilter FindResampleFilter(std::string_view name);

void ResampleARGB(ResampleFilter horizontal, ResampleFilter vertical, std::span<const uint32_t> source, int sourceWidth,
                  int sourceHeight, std::span<uint32_t> destination, int width, int height);
void ResampleAlpha(ResampleFilter horizontal, ResampleFilter vertical, std::span<const uint8_t> source, int sourceWidth,
                   int sourceHeight, std::span<uint8_t> destination, int width, int height);
