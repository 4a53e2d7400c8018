/*
 * Finds the reader for a picture file by the end of its name, and ends a failed decoding with null
 * and a line in the log. LoadImageFile opens the path and passes the file to ReadImage, which
 * walks a table of endings. DecodeImage stands apart as the guard around a decoder that may throw.
 */
#include "display/images/image_file.h"

#include "core/archive/archive.h"
#include "core/text/text.h"
#include "core/utilities/diagnostics.h"
#include "display/images/image_decoding.h"
#include "platform/files/file.h"

std::unique_ptr<SImageRecord> DecodeImage(platform::File& file, unsigned request, ImageDecoder decoder)
{
    const std::string& path = file.Path();
    try {
        // The archive is made inside the try, so a failure while it is set up is reported like one
        // while decoding.
        SArchive archive(file, SArchive::Mode::Load);
        return decoder(archive, request);
    } catch (const SImageRefusal& refusal) {
        ReportRefusedFile(path, refusal.what());
    } catch (const SArchiveException&) {
        ReportRefusedFile(path, "the picture is cut short or damaged");
    } catch (const platform::FileError&) {
        ReportRefusedFile(path, "the file cannot be read");
    } catch (const SMemoryException&) {
        ReportRefusedFile(path, "the picture is too large");
    }
    return nullptr;
}

std::unique_ptr<SImageRecord> ReadImage(platform::File& file, unsigned request)
{
    static constexpr struct {
        std::string_view ending;
        std::unique_ptr<SImageRecord> (*read)(platform::File&, unsigned);
    } kReaders[] = {
        {".bmp", ReadBMP}, {".tga", ReadTGA}, {".jpg", ReadJPEG}, {".jif", ReadJPEG}, {"jpeg", ReadJPEG},
    };
    for (const auto& reader : kReaders) {
        if (EndsWithNoCase(file.Path(), reader.ending))
            return reader.read(file, request);
    }
    ReportRefusedFile(file.Path(), "pictures are read only from files ending in .bmp, .tga, .jpg, .jif or jpeg");
    return nullptr;
}

std::unique_ptr<SImageRecord> LoadImageFile(std::string_view path, unsigned request)
{
    try {
        platform::File file(path);
        return ReadImage(file, request);
    } catch (const platform::FileError&) {
        // A file that does not open ends here, silently.
        return nullptr;
    }
}
