/*
 * Replaces the mixer for as long as one of these objects lives, and clears the replacement in the
 * destructor. One class renders into memory on request, so that a test can measure the sound; the
 * other puts an empty pointer in the mixer's place.
 */
#include "platform/sound/test_output.h"

#include "platform/sound/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {
namespace {

// OpenAL spreads a change of gain over at most this many frames.
constexpr int kFadeFrames = 256;

} // namespace

LoopbackOutput::LoopbackOutput(int framesPerSecond)
    : m_pMixer(Mixer::Create(alcLoopbackOpenDeviceSOFT(nullptr),
                             {ALC_FREQUENCY, framesPerSecond, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                              ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE}))
{
    if (!m_pMixer)
        throw std::runtime_error("OpenAL has no loopback device");
    Mixer::SetStandIn(m_pMixer);
}

LoopbackOutput::~LoopbackOutput()
{
    Mixer::SetStandIn(std::nullopt);
}

std::vector<LoopbackOutput::Frame> LoopbackOutput::Render(int frames)
{
    std::vector<Frame> sound(static_cast<size_t>(frames));
    alcRenderSamplesSOFT(m_pMixer->Device(), sound.data(), frames);
    return sound;
}

LoopbackOutput::Frame LoopbackOutput::Peak(int frames)
{
    // These frames are thrown away, or a gain still fading down would count towards the peak.
    Render(kFadeFrames);
    Frame peak{};
    for (const Frame& frame : Render(frames))
        peak = {std::max(peak.left, std::abs(frame.left)), std::max(peak.right, std::abs(frame.right))};
    return peak;
}

MissingOutput::MissingOutput()
{
    Mixer::SetStandIn(std::shared_ptr<Mixer>());
}

MissingOutput::~MissingOutput()
{
    Mixer::SetStandIn(std::nullopt);
}

} // namespace platform
