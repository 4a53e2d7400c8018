// What the image readers share. Not for use outside them.
#pragma once

#include "display/images/image_file.h"

#include <stdexcept>
#include <string>

class SArchive;

// What a decoder throws for a file of a kind that it does not read. The reason goes to the log,
// after the file's name: "a top-down BMP".
class SImageRefusal : public std::runtime_error {
public:
    explicit SImageRefusal(const std::string& reason) : std::runtime_error(reason) {}
};

// A small compressed file can claim a vast picture, so there has to be a bound that is not the file's.
constexpr size_t kMostImagePixels = size_t(8192) * 8192;

// Reads from the archive's position. It may throw SImageRefusal, or let the archive throw.
using ImageDecoder = std::unique_ptr<SImageRecord> (*)(SArchive& archive, unsigned request);

// Runs a decoder from the file's position; a file that is refused, short or failing gives null, and
// a line in the log.
std::unique_ptr<SImageRecord> DecodeImage(platform::File& file, unsigned request, ImageDecoder decoder);
