// What the image readers share. Not for use outside them.
#pragma once

#include "display/images/image_file.h"

class SArchive;

// A small compressed file can claim a vast picture, so there has to be a bound that is not the file's.
constexpr size_t kMostImagePixels = size_t(8192) * 8192;

// Reads from the archive's position. It may return null, or let the archive throw.
using ImageDecoder = std::unique_ptr<SImageRecord> (*)(SArchive& archive, unsigned request);

// Runs a decoder from the file's position; a short or failing file gives null.
std::unique_ptr<SImageRecord> DecodeImage(platform::File& file, unsigned request, ImageDecoder decoder);
