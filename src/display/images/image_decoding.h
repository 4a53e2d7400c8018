// What the image readers share. Not for use outside them.
#pragma once

#include "display/images/image_file.h"

class SArchive;

// Reads from the archive's position. It may return null, or let the archive throw.
using ImageDecoder = std::unique_ptr<SImageRecord> (*)(SArchive& archive, unsigned request);

// Runs a decoder from the file's position; a short or failing file gives null.
std::unique_ptr<SImageRecord> DecodeImage(platform::File& file, unsigned request, ImageDecoder decoder);
