#include "display/images/image_file.h"

#include "core/archive/archive.h"
#include "core/text/text.h"
#include "display/images/image_decoding.h"
#include "platform/files/file.h"

std::unique_ptr<SImageRecord> DecodeImage(platform::File& file, unsigned request, ImageDecoder decoder)
{
    try {
        SArchive archive(file, SArchive::Mode::Load);
        return decoder(archive, request);
    } catch (const SArchiveException&) {
        return nullptr;
    } catch (const platform::FileError&) {
        return nullptr;
    } catch (const SMemoryException&) {
        return nullptr;
    }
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
    return nullptr;
}

std::unique_ptr<SImageRecord> LoadImageFile(std::string_view path, unsigned request)
{
    try {
        platform::File file(path);
        return ReadImage(file, request);
    } catch (const platform::FileError&) {
        return nullptr;
    }
}
