/*
 * Decodes one stream of an AVI file with the FFmpeg libraries, which are loaded at run time and
 * called through a table of functions. Opening picks the stream and its codec; after that
 * NextFrame feeds packets to the codec until a frame comes out. That frame stays current in the
 * shared state, where the timing, drawing and sound methods read it. They therefore need a
 * successful NextFrame first, and the next call replaces what they see.
 */
#include "platform/movie/decoder.h"

#include "platform/programs/module.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <array>
#include <span>
#include <string>

namespace platform {
namespace {

// A limit on the area, 16,777,216 pixels, so a wide and low picture may still be more than 4096
// across.
constexpr int64_t kMaxPicturePixels = int64_t{4096} * 4096;
// The time base of one microsecond, for av_rescale_q.
constexpr AVRational kMicroseconds{1, 1'000'000};

// A library function called through the table needs its line here. Inline ones such as
// av_sat_add64 come from the headers and need none.
#define MOVIE_FUNCTIONS(F)                                                                                             \
    F(av_channel_layout_default)                                                                                       \
    F(av_find_best_stream)                                                                                             \
    F(av_find_input_format)                                                                                            \
    F(av_frame_alloc)                                                                                                  \
    F(av_frame_free)                                                                                                   \
    F(av_frame_unref)                                                                                                  \
    F(av_log_set_level)                                                                                                \
    F(av_packet_alloc)                                                                                                 \
    F(av_packet_free)                                                                                                  \
    F(av_packet_unref)                                                                                                 \
    F(av_read_frame)                                                                                                   \
    F(av_rescale_q)                                                                                                    \
    F(avcodec_alloc_context3)                                                                                          \
    F(avcodec_free_context)                                                                                            \
    F(avcodec_open2)                                                                                                   \
    F(avcodec_parameters_to_context)                                                                                   \
    F(avcodec_receive_frame)                                                                                           \
    F(avcodec_send_packet)                                                                                             \
    F(avformat_close_input)                                                                                            \
    F(avformat_find_stream_info)                                                                                       \
    F(avformat_open_input)                                                                                             \
    F(swr_alloc)                                                                                                       \
    F(swr_convert_frame)                                                                                               \
    F(swr_free)                                                                                                        \
    F(sws_freeContext)                                                                                                 \
    F(sws_getCachedContext)                                                                                            \
    F(sws_scale_frame)

// The movie libraries bring along every codec and format that the host has, and loading them cost a start
// more than all the rest of the program's libraries together. They are loaded when the first movie is opened.
struct MovieLibraries {
    HOST_FUNCTION_TABLE(MOVIE_FUNCTIONS)

    // Null when one of them is missing, or lacks a function; then no movie can be decoded.
    static const MovieLibraries* Load();
};

Module OpenLibrary(std::string_view name, int major)
{
    // Asks for the major version of the headers used in the build. This code reads fields of the
    // libraries' structs directly, and their layout may differ in another major version.
    return Module(Module::OfTheHost{"lib" + std::string(name) + ".so." + std::to_string(major)});
}

const MovieLibraries* MovieLibraries::Load()
{
    // Static, so the libraries are opened once and stay loaded, and the function pointers remain
    // valid. Those that others depend on come first: avutil before all, avcodec before avformat.
    static const std::array<Module, 5> modules{
        OpenLibrary("avutil", LIBAVUTIL_VERSION_MAJOR),     OpenLibrary("swresample", LIBSWRESAMPLE_VERSION_MAJOR),
        OpenLibrary("swscale", LIBSWSCALE_VERSION_MAJOR),   OpenLibrary("avcodec", LIBAVCODEC_VERSION_MAJOR),
        OpenLibrary("avformat", LIBAVFORMAT_VERSION_MAJOR),
    };
    return LoadFunctions<MovieLibraries>(modules, "movies");
}

#undef MOVIE_FUNCTIONS

} // namespace

// Owns everything here but the library table and the stream, which belongs to the file.
struct Decoder::State {
    // Must stay the first member, because the initialisers below already call through it.
    const MovieLibraries& av;
    AVFormatContext* file = nullptr;
    AVStream* stream = nullptr;
    AVCodecContext* codec = nullptr;
    // These allocations may give null. Open checks them, as an initialiser cannot report it.
    AVPacket* packet = av.av_packet_alloc();
    AVFrame* frame = av.av_frame_alloc();
    AVFrame* converted = av.av_frame_alloc();
    SwsContext* scaler = nullptr;
    SwrContext* resampler = av.swr_alloc();

    explicit State(const MovieLibraries& libraries) : av(libraries) {}

    ~State()
    {
        // The free functions accept null, so a state that Open left half filled is released in the
        // same way.
        av.swr_free(&resampler);
        av.sws_freeContext(scaler);
        av.av_frame_free(&converted);
        av.av_frame_free(&frame);
        av.av_packet_free(&packet);
        av.avcodec_free_context(&codec);
        av.avformat_close_input(&file);
    }
};

Decoder::Decoder(const std::string& hostPath, Kind kind)
{
    const MovieLibraries* libraries = MovieLibraries::Load();
    if (!libraries) {
        // Without a State only Error can be called. The code is negative, like those from Open.
        m_iError = AVERROR(ENOSYS);
        return;
    }
    m_p = std::make_unique<State>(*libraries);
    m_iError = Open(hostPath, kind);
}

Decoder::~Decoder() = default;

int Decoder::Open(const std::string& hostPath, Kind kind)
{
    // Applies to the whole process: the libraries print only fatal messages from here on.
    m_p->av.av_log_set_level(AV_LOG_FATAL);
    // The format is named, because some that the library would guess are lists of other files and addresses.
    int result = m_p->av.avformat_open_input(&m_p->file, ("file:" + hostPath).c_str(),
                                             m_p->av.av_find_input_format("avi"), nullptr);
    // Besides the headers, some packets are read to fill in what the headers leave out. A failed
    // open leaves the file null.
    if (result < 0 || (result = m_p->av.avformat_find_stream_info(m_p->file, nullptr)) < 0)
        return result;

    const AVCodec* codec = nullptr;
    const AVMediaType type = kind == Kind::Video ? AVMEDIA_TYPE_VIDEO : AVMEDIA_TYPE_AUDIO;
    // Also finds the decoder, and fails when the file has no stream of this type or no decoder for
    // it. On success the result is the stream's index.
    if ((result = m_p->av.av_find_best_stream(m_p->file, type, -1, -1, &codec, 0)) < 0)
        return result;
    m_p->stream = m_p->file->streams[result];

    m_p->codec = m_p->av.avcodec_alloc_context3(codec);
    if (!m_p->codec || !m_p->packet || !m_p->frame || !m_p->converted || !m_p->resampler)
        return AVERROR(ENOMEM);
    // Set before the codec is opened, so that it already holds for the size the file claims.
    m_p->codec->max_pixels = kMaxPicturePixels;
    if ((result = m_p->av.avcodec_parameters_to_context(m_p->codec, m_p->stream->codecpar)) < 0 ||
        (result = m_p->av.avcodec_open2(m_p->codec, codec, nullptr)) < 0)
        return result;
    // A video without any area counts as damaged, since callers make a surface of this size. For
    // sound the check is skipped.
    return kind == Kind::Video && Rect::At({}, PictureSize()).IsEmpty() ? AVERROR_INVALIDDATA : 0;
}

Size Decoder::PictureSize() const
{
    return {m_p->codec->width, m_p->codec->height};
}

bool Decoder::SendPacket()
{
    // Packets of other streams are read and thrown away until one of ours turns up. A read error
    // ends the loop just as the end of the file does.
    while (m_p->av.av_read_frame(m_p->file, m_p->packet) >= 0) {
        const bool ours = m_p->packet->stream_index == m_p->stream->index;
        const int result = ours ? m_p->av.avcodec_send_packet(m_p->codec, m_p->packet) : 0;
        // Every packet read has to be released, ours or not. The codec keeps a reference of its
        // own to what it needs.
        m_p->av.av_packet_unref(m_p->packet);
        if (ours)
            return result >= 0;
    }
    // A null packet tells the codec that no more will come, and it then gives out its remaining
    // frames.
    return m_p->av.avcodec_send_packet(m_p->codec, nullptr) >= 0; // for the frames that the codec holds back
}

bool Decoder::NextFrame()
{
    int result = 0;
    // EAGAIN means that the codec wants input, so one packet is sent and the frame asked for
    // again. Some frames take several packets. Once the codec is drained it answers with an end
    // code instead, which stops the loop and gives false. When sending fails the result is still
    // EAGAIN, which is negative too.
    while ((result = m_p->av.avcodec_receive_frame(m_p->codec, m_p->frame)) == AVERROR(EAGAIN) && SendPacket()) {}
    return result >= 0;
}

int64_t Decoder::FrameStart() const
{
    // A frame without a timestamp carries a very large negative one, which the maximum turns into
    // 0. With a time base of 1/25, timestamp 50 becomes 2,000,000.
    return m_p->av.av_rescale_q(std::max<int64_t>(m_p->frame->best_effort_timestamp, 0), m_p->stream->time_base,
                                kMicroseconds);
}

// In this format a picture lasts one unit of its stream's time.
int64_t Decoder::FrameEnd() const
{
    // With a time base of 1/25 this adds 40,000. The sum stops at the limit of int64_t instead of
    // overflowing on a wild timestamp.
    return av_sat_add64(FrameStart(), m_p->av.av_rescale_q(1, m_p->stream->time_base, kMicroseconds));
}

void Decoder::DrawFrame(const PixelView& target)
{
    const AVFrame& frame = *m_p->frame;
    AVFrame& converted = *m_p->converted;
    // Gives the same scaler back while the sizes and the format stay the same, and otherwise frees
    // it and makes a new one. The result must therefore replace the stored pointer.
    m_p->scaler = m_p->av.sws_getCachedContext(
        m_p->scaler, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format), target.size.width,
        target.size.height, AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    // The scaler writes past the end of packed rows, so it gets a frame of its own.
    m_p->av.av_frame_unref(&converted);
    // The frame was emptied above, so the scaler allocates rows of its own choosing, and linesize
    // says how far apart they are. The copy then converts to the target's format. On failure the
    // target keeps its old pixels.
    if (m_p->scaler && m_p->av.sws_scale_frame(m_p->scaler, &converted, &frame) >= 0)
        ConvertPixels({converted.data[0], converted.linesize[0], target.size, PixelFormat::Xrgb8888}, target);
}

void Decoder::AppendSamples(std::vector<uint8_t>& samples)
{
    AVFrame& converted = *m_p->converted;
    // Releases the last output and resets the fields, so the layout, rate and format have to be
    // set again after it.
    m_p->av.av_frame_unref(&converted);
    m_p->av.av_channel_layout_default(&converted.ch_layout, 2);
    converted.sample_rate = kSoundRate;
    converted.format = AV_SAMPLE_FMT_S16;
    // Some files give only a number of channels. The resampler needs a layout, so the usual one
    // for that number is filled in, such as mono for 1.
    if (AVChannelLayout& layout = m_p->frame->ch_layout; layout.order == AV_CHANNEL_ORDER_UNSPEC)
        m_p->av.av_channel_layout_default(&layout, layout.nb_channels);
    // The first call sets the resampler up from the two frames, and each call allocates the
    // output. The samples are interleaved, so all lie in data[0]: 1000 of them per channel are
    // 4000 bytes. A frame that cannot be converted adds nothing.
    if (m_p->av.swr_convert_frame(m_p->resampler, &converted, m_p->frame) >= 0)
        samples.insert(samples.end(), converted.data[0], converted.data[0] + converted.nb_samples * kSoundFrameBytes);
}

} // namespace platform
