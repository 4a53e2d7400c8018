#include "display/images/image_decoding.h"

#include "core/archive/archive.h"
#include "core/text/text.h"

#include <array>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
// After jpeglib.h, whose settings decide which messages exist.
#include <jerror.h>

namespace {

// The library reports a failure by calling back and expects no return, so the callback jumps into
// Decode. Whatever needs a destructor is therefore a member, never a local of the steps.
class JpegDecoder {
public:
    JpegDecoder()
    {
        m_oInfo.err = jpeg_std_error(&m_oErrors);
        m_oInfo.client_data = this;
        m_oErrors.error_exit = Abandon;
        m_oErrors.emit_message = OnMessage;
    }
    ~JpegDecoder() { jpeg_destroy_decompress(&m_oInfo); }
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;

    // False with the reason in GetFailure.
    bool Decode(std::span<const uint8_t> bytes, bool keep24Bits, SImageRecord& image)
    {
        if (setjmp(m_oFailure))
            return false;
        return DecodeAfterTheJumpPoint(bytes, keep24Bits, image);
    }

    const std::string& GetFailure() const { return m_sFailure; }

private:
    // Apart from the jump point, so that no object of this function's can be clobbered by the jump.
    [[gnu::noinline]] bool DecodeAfterTheJumpPoint(std::span<const uint8_t> bytes, bool keep24Bits, SImageRecord& image)
    {
        jpeg_create_decompress(&m_oInfo);
        jpeg_mem_src(&m_oInfo, bytes.data(), bytes.size());
        jpeg_read_header(&m_oInfo, TRUE);
        if (size_t(m_oInfo.image_width) * m_oInfo.image_height > kMostImagePixels)
            return Fail(FormatText("a JPEG of %u x %u pixels is too large", m_oInfo.image_width, m_oInfo.image_height));
        jpeg_start_decompress(&m_oInfo);
        const int components = m_oInfo.output_components;
        if (components != 1 && components != 3 && components != 4)
            return Fail(FormatText("a JPEG of %d colour components is not read", components));
        // Programs that write the Adobe marker store the inks inverted, 255 for none.
        m_bInvertedInks = m_oInfo.saw_Adobe_marker;
        image.Allocate(int(m_oInfo.output_width), int(m_oInfo.output_height), components == 3 && keep24Bits ? 24 : 32);
        ReadLines(image);
        jpeg_finish_decompress(&m_oInfo);
        return true;
    }

    bool Fail(std::string reason)
    {
        m_sFailure = std::move(reason);
        return false;
    }

    [[noreturn]] static void Abandon(j_common_ptr info)
    {
        auto* decoder = static_cast<JpegDecoder*>(info->client_data);
        std::array<char, JMSG_LENGTH_MAX> message = {};
        info->err->format_message(info, message.data());
        decoder->m_sFailure = std::string("the JPEG data is damaged: ") + message.data();
        std::longjmp(decoder->m_oFailure, 1);
    }

    // The library only warns of lost picture data, and would paint the rest grey.
    static void OnMessage(j_common_ptr info, int)
    {
        const int code = info->err->msg_code;
        if (code == JWRN_HIT_MARKER || code == JWRN_HUFF_BAD_CODE || code == JWRN_MUST_RESYNC)
            Abandon(info);
    }

    void ReadLines(SImageRecord& image)
    {
        m_aLine.resize(size_t(image.width) * size_t(m_oInfo.output_components));
        for (int y = 0; y < image.height; ++y) {
            JSAMPROW line = m_aLine.data();
            jpeg_read_scanlines(&m_oInfo, &line, 1);
            ConvertLine(image.Row(y), image.bitCount == 32);
        }
    }

    void ConvertLine(uint8_t* out, bool withAlpha) const
    {
        const size_t components = size_t(m_oInfo.output_components);
        if (components == 4)
            return ConvertInks(out);
        const bool grey = components == 1;
        for (size_t i = 0; i < m_aLine.size(); i += components) {
            const uint8_t* in = &m_aLine[i];
            *out++ = in[grey ? 0 : 2];
            *out++ = in[grey ? 0 : 1];
            *out++ = in[0];
            if (withAlpha)
                *out++ = grey ? in[0] : 0xFF;
        }
    }

    // Cyan, magenta, yellow and black become opaque blue, green, red: each ink takes away its share
    // of the light that black leaves.
    void ConvertInks(uint8_t* out) const
    {
        const auto light = [this](uint8_t ink) { return m_bInvertedInks ? ink : uint8_t(255 - ink); };
        for (size_t i = 0; i < m_aLine.size(); i += 4) {
            const uint8_t* in = &m_aLine[i];
            const unsigned left = light(in[3]);
            for (const int ink : {2, 1, 0})
                *out++ = uint8_t((light(in[ink]) * left + 127) / 255);
            *out++ = 0xFF;
        }
    }

    jpeg_decompress_struct m_oInfo{};
    jpeg_error_mgr m_oErrors{};
    std::jmp_buf m_oFailure{};
    std::vector<uint8_t> m_aLine;
    bool m_bInvertedInks = false;
    std::string m_sFailure;
};

std::unique_ptr<SImageRecord> DecodeJPEG(SArchive& archive, unsigned request)
{
    std::vector<uint8_t> bytes;
    archive.TransferElements(bytes, archive.GetRemaining());

    auto image = std::make_unique<SImageRecord>();
    image->source = ImageSource::Jpeg;
    JpegDecoder decoder;
    if (!decoder.Decode(bytes, request & kImageKeep24Bits, *image))
        throw SImageRefusal(decoder.GetFailure());
    if (request & kImageBottomUp)
        FlipImageRows(*image);
    return image;
}

} // namespace

std::unique_ptr<SImageRecord> ReadJPEG(platform::File& file, unsigned request)
{
    return DecodeImage(file, request, DecodeJPEG);
}
