#include "platform/movie/decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace platform {
namespace {

constexpr int64_t kMaxPicturePixels = int64_t{4096} * 4096;
constexpr AVRational kMicroseconds{1, 1'000'000};

} // namespace

struct Decoder::State {
    AVFormatContext* file = nullptr;
    AVStream* stream = nullptr;
    AVCodecContext* codec = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    AVFrame* converted = av_frame_alloc();
    SwsContext* scaler = nullptr;
    SwrContext* resampler = swr_alloc();

    ~State()
    {
        swr_free(&resampler);
        sws_freeContext(scaler);
        av_frame_free(&converted);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&file);
    }
};

Decoder::Decoder(const std::string& hostPath, Kind kind)
    : m_p(std::make_unique<State>()), m_iError(Open(hostPath, kind))
{
}

Decoder::~Decoder() = default;

int Decoder::Open(const std::string& hostPath, Kind kind)
{
    av_log_set_level(AV_LOG_FATAL);
    // The format is named, because some that the library would guess are lists of other files and addresses.
    int result = avformat_open_input(&m_p->file, ("file:" + hostPath).c_str(), av_find_input_format("avi"), nullptr);
    if (result < 0 || (result = avformat_find_stream_info(m_p->file, nullptr)) < 0)
        return result;

    const AVCodec* codec = nullptr;
    const AVMediaType type = kind == Kind::Video ? AVMEDIA_TYPE_VIDEO : AVMEDIA_TYPE_AUDIO;
    if ((result = av_find_best_stream(m_p->file, type, -1, -1, &codec, 0)) < 0)
        return result;
    m_p->stream = m_p->file->streams[result];

    m_p->codec = avcodec_alloc_context3(codec);
    if (!m_p->codec || !m_p->packet || !m_p->frame || !m_p->converted || !m_p->resampler)
        return AVERROR(ENOMEM);
    m_p->codec->max_pixels = kMaxPicturePixels;
    if ((result = avcodec_parameters_to_context(m_p->codec, m_p->stream->codecpar)) < 0 ||
        (result = avcodec_open2(m_p->codec, codec, nullptr)) < 0)
        return result;
    return kind == Kind::Video && Rect::At({}, PictureSize()).IsEmpty() ? AVERROR_INVALIDDATA : 0;
}

Size Decoder::PictureSize() const
{
    return {m_p->codec->width, m_p->codec->height};
}

bool Decoder::SendPacket()
{
    while (av_read_frame(m_p->file, m_p->packet) >= 0) {
        const bool ours = m_p->packet->stream_index == m_p->stream->index;
        const int result = ours ? avcodec_send_packet(m_p->codec, m_p->packet) : 0;
        av_packet_unref(m_p->packet);
        if (ours)
            return result >= 0;
    }
    return avcodec_send_packet(m_p->codec, nullptr) >= 0; // for the frames that the codec holds back
}

bool Decoder::NextFrame()
{
    int result = 0;
    while ((result = avcodec_receive_frame(m_p->codec, m_p->frame)) == AVERROR(EAGAIN) && SendPacket()) {}
    return result >= 0;
}

int64_t Decoder::FrameStart() const
{
    return av_rescale_q(std::max<int64_t>(m_p->frame->best_effort_timestamp, 0), m_p->stream->time_base, kMicroseconds);
}

// In this format a picture lasts one unit of its stream's time.
int64_t Decoder::FrameEnd() const
{
    return av_sat_add64(FrameStart(), av_rescale_q(1, m_p->stream->time_base, kMicroseconds));
}

void Decoder::DrawFrame(const PixelView& target)
{
    const AVFrame& frame = *m_p->frame;
    AVFrame& converted = *m_p->converted;
    m_p->scaler = sws_getCachedContext(m_p->scaler, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                                       target.size.width, target.size.height, AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr,
                                       nullptr, nullptr);
    // The scaler writes past the end of packed rows, so it gets a frame of its own.
    av_frame_unref(&converted);
    if (m_p->scaler && sws_scale_frame(m_p->scaler, &converted, &frame) >= 0)
        ConvertPixels({converted.data[0], converted.linesize[0], target.size, PixelFormat::Xrgb8888}, target);
}

void Decoder::AppendSamples(std::vector<uint8_t>& samples)
{
    AVFrame& converted = *m_p->converted;
    av_frame_unref(&converted);
    av_channel_layout_default(&converted.ch_layout, 2);
    converted.sample_rate = kSoundRate;
    converted.format = AV_SAMPLE_FMT_S16;
    if (AVChannelLayout& layout = m_p->frame->ch_layout; layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&layout, layout.nb_channels);
    if (swr_convert_frame(m_p->resampler, &converted, m_p->frame) >= 0)
        samples.insert(samples.end(), converted.data[0], converted.data[0] + converted.nb_samples * kSoundFrameBytes);
}

} // namespace platform
