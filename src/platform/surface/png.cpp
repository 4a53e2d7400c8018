/*
 * Encodes a surface as a PNG in memory and then saves the bytes. The surface is blended onto an
 * empty 32-bit picture, Cairo reads that picture in place, and nothing goes to disk until the
 * encoding has succeeded.
 */
#include "platform/surface/png.h"

#include "platform/files/file.h"
#include "platform/surface/surface.h"

#include <cairo.h>

#include <memory>
#include <string>

namespace platform {

namespace {

cairo_status_t AppendBytes(void* file, const unsigned char* bytes, unsigned count)
{
    static_cast<std::string*>(file)->append(reinterpret_cast<const char*>(bytes), count);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

void SavePng(const Surface& surface, std::string_view path)
{
    // Cairo takes colours multiplied by their alpha, which is what blending onto nothing gives.
    Surface picture(surface.GetSize(), PixelFormat::Argb8888);
    picture.AlphaBlend(surface, {}, surface.Bounds());

    // RGB24 makes Cairo ignore the top byte, so a surface without alpha gives an opaque file.
    const cairo_format_t format = LayoutOf(surface.Format()).alphaMask ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24;
    // Cairo does not copy these pixels, so `picture` has to outlive `image`.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> image(
        cairo_image_surface_create_for_data(picture.Lock().bits, format, picture.Width(), picture.Height(),
                                            picture.Pitch()),
        cairo_surface_destroy);
    std::string file;
    // A failed creation shows up here too, since Cairo returns an error surface whose status the
    // write reports.
    if (cairo_surface_write_to_png_stream(image.get(), AppendBytes, &file) != CAIRO_STATUS_SUCCESS)
        throw FileError(FileError::Cause::Generic, path);
    SaveFile(path, file);
}

} // namespace platform
