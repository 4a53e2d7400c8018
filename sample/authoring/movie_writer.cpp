/*
 * Puts an AVI file together in memory and saves it in one go. Each picture is painted, compressed
 * and added to the data before the next, and the sound follows as a single chunk. The stream
 * headers are gathered along the way in the order of their stream numbers. Chunks are made from
 * the inside out, since each begins with the size of its finished content.
 */
#include "sample/authoring/movie_writer.h"

#include "platform/files/file.h"
#include "sample/authoring/wave_writer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <jpeglib.h>

namespace authoring {
namespace {

constexpr int kJpegQuality = 90;
constexpr uint32_t kSoundRate = SWaveLayout().rate;
constexpr uint32_t kBytesPerSample = 2;

// Copies the words as they lie in memory, so the machine must be little-endian, as RIFF is.
std::string Words(std::initializer_list<uint32_t> words)
{
    return {reinterpret_cast<const char*>(words.begin()), words.size() * sizeof(uint32_t)};
}

// The low half comes first in the file: Halves(1, 24) gives the bytes 1, 0, 24, 0. It must fit in
// 16 bits, or it would spill into the high one.
uint32_t Halves(uint32_t low, uint32_t high)
{
    return low | high << 16;
}

// The size leaves out the name, itself and the padding that keeps chunks at even offsets. Five
// bytes of content give a size of 5 and take up 14 bytes.
std::string Chunk(const char* name, const std::string& content)
{
    return name + Words({static_cast<uint32_t>(content.size())}) + content + std::string(content.size() % 2, '\0');
}

std::string StreamList(const char* kindAndCodec, uint32_t rate, uint32_t length, uint32_t sampleSize,
                       const std::string& format)
{
    // The rate is divided by the 1 before it, giving frames or samples a second, and the length
    // counts the same units. A sample size of 0 means that chunks vary in size, as JPEG pictures
    // do.
    const std::string header = kindAndCodec + Words({0, 0, 0, 1, rate, 0, length, 0, 0, sampleSize, 0, 0});
    return Chunk("LIST", "strl" + Chunk("strh", header) + Chunk("strf", format));
}

std::string EncodeJpeg(Picture& picture)
{
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    // The library allocates the buffer and may replace it as it grows, so the pointer and size
    // hold good after jpeg_finish_compress, and the caller frees it.
    jpeg_mem_dest(&jpeg, &bytes, &size);

    jpeg.image_width = picture.Width();
    jpeg.image_height = picture.Height();
    jpeg.input_components = sizeof(Rgba);
    // The fourth byte of a pixel is skipped, so alpha is lost and rows can be passed as they are.
    jpeg.in_color_space = JCS_EXT_RGBX;
    // The defaults depend on the input colour space, and would overwrite a quality set earlier.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, kJpegQuality, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < picture.Height(); ++y) {
        auto* row = reinterpret_cast<JSAMPLE*>(&picture.At(0, y));
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);

    std::string encoded(reinterpret_cast<const char*>(bytes), size);
    std::free(bytes);
    return encoded;
}

} // namespace

void WriteMovie(std::string_view path, const Movie& movie)
{
    const auto frames = static_cast<uint32_t>(movie.frameCount), rate = static_cast<uint32_t>(movie.framesPerSecond);
    uint32_t width = 0, height = 0;
    std::string streams, data;
    for (int frame = 0; frame < movie.frameCount; ++frame) {
        Picture picture = movie.paint(frame);
        width = picture.Width();
        height = picture.Height();
        data += Chunk("00dc", EncodeJpeg(picture));
    }
    if (frames > 0)
        streams += StreamList("vidsMJPG", rate, frames, 0,
                              Words({40, width, height, Halves(1, 24)}) + "MJPG" + Words({0, 0, 0, 0, 0}));

    if (!movie.sound.empty()) {
        const std::vector<uint8_t> wave = EncodeWave(movie.sound); // it ends in the samples
        const auto count = static_cast<uint32_t>(movie.sound.size());
        // The digits are the stream's number, so sound is stream 1 after pictures and stream 0
        // alone.
        data += Chunk(frames > 0 ? "01wb" : "00wb", {wave.end() - count * kBytesPerSample, wave.end()});
        streams +=
            StreamList("audsPCM ", kSoundRate, count, kBytesPerSample,
                       Words({Halves(1, 1), kSoundRate, kSoundRate * kBytesPerSample, Halves(kBytesPerSample, 16)}));
    }

    const uint32_t streamCount = (frames > 0) + !movie.sound.empty();
    // The first word is the microseconds a frame lasts, 66666 at 15 frames a second. The rate must
    // not be 0, even for sound alone.
    const std::string header = Words({1'000'000 / rate, 0, 0, 0, frames, 0, streamCount, 0, width, height, 0, 0, 0, 0});
    platform::SaveFile(path, Chunk("RIFF", "AVI " + Chunk("LIST", "hdrl" + Chunk("avih", header) + streams) +
                                               Chunk("LIST", "movi" + data)));
}

} // namespace authoring
