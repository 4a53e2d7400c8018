// Making a format's levels from one another.
#include "display/textures/tex_format.h"

#include "display/images/resample.h"

#include <algorithm>

namespace {

// The two layers of a level, so that one algorithm serves both.
struct ColourLayer {
    using Pixels = std::vector<uint32_t>;
    static constexpr auto kBytes = &STexMIP::colour;
    static constexpr auto kSource = &STexMIPFlags::GenRGB;
    static constexpr auto kLock = &STexMIPFlags::LockRGB;
    static constexpr auto kRead = &STexFormat::ReadColours;
    static constexpr auto kStore = &STexFormat::StoreColours;
    static constexpr auto kResample = ResampleARGB;
};

struct AlphaLayer {
    using Pixels = std::vector<uint8_t>;
    static constexpr auto kBytes = &STexMIP::alpha;
    static constexpr auto kSource = &STexMIPFlags::GenAlpha;
    static constexpr auto kLock = &STexMIPFlags::LockAlpha;
    static constexpr auto kRead = &STexFormat::ReadAlpha;
    static constexpr auto kStore = &STexFormat::SetAlphaMIP;
    static constexpr auto kResample = ResampleAlpha;
};

// Which filter serves a direction that grows, stays or shrinks.
struct Filters {
    ResampleFilter up;
    ResampleFilter same;
    ResampleFilter down;

    ResampleFilter For(int from, int to) const { return from < to ? up : from == to ? same : down; }
};

template <class Layer>
bool IsSource(const STexMIP& mip)
{
    return mip.flags.*Layer::kSource == 1;
}

template <class Layer>
typename Layer::Pixels Rescale(const typename Layer::Pixels& pixels, const STexMIP& from, const STexMIP& to,
                               const Filters& filters)
{
    typename Layer::Pixels result(to.PixelCount());
    Layer::kResample(filters.For(from.width, to.width), filters.For(from.height, to.height), pixels, from.width,
                     from.height, result, to.width, to.height);
    return result;
}

// False when a level up to the first source has no layer.
template <class Layer>
bool Generate(STexFormat& format, std::string_view upFilter, std::string_view downFilter)
{
    const std::span<const STexMIP> levels = format.GetLevels();
    int source = 0;
    for (int i = 0; i < format.GetMIPCount(); ++i) {
        if ((levels[i].*Layer::kBytes).empty())
            return false;
        if (IsSource<Layer>(levels[i])) {
            source = i;
            break;
        }
    }

    const ResampleFilter up = FindResampleFilter(upFilter);
    const Filters filters{up, up, FindResampleFilter(downFilter)};
    for (int i = 0; i < format.GetMIPCount(); ++i) {
        const STexMIP& level = levels[i];
        if (IsSource<Layer>(level)) {
            source = i;
        } else if (level.flags.*Layer::kLock == 0 && !(level.*Layer::kBytes).empty()) {
            if (const auto pixels = (format.*Layer::kRead)(source); !pixels.empty())
                (format.*Layer::kStore)(i, Rescale<Layer>(pixels, levels[source], level, filters));
        }
    }
    return true;
}

template <class Layer>
void RescaleLayer(const STexFormat& from, int source, STexFormat& to, int level, const Filters& filters)
{
    STexMIP& target = to.GetLevels()[level];
    if (const auto pixels = (from.*Layer::kRead)(source); !pixels.empty())
        (to.*Layer::kStore)(level, Rescale<Layer>(pixels, from.GetLevels()[source], target, filters));
    else
        (target.*Layer::kBytes).clear();
}

// The smallest level that is at least as large as the target, or else the largest.
int FindSourceFor(std::span<const STexMIP> levels, const STexMIP& target)
{
    int source = int(levels.size()) - 1;
    while (source > 0 && (levels[source].width < target.width || levels[source].height < target.height))
        --source;
    return source;
}

} // namespace

bool STexFormat::GenerateRGBMIPs(std::string_view upFilter, std::string_view downFilter)
{
    return Generate<ColourLayer>(*this, upFilter, downFilter) || Fail("Missing Layer RGB Data");
}

bool STexFormat::GenerateAlphaMIPs(std::string_view upFilter, std::string_view downFilter)
{
    if (!HasAlpha())
        return Fail("Format has no Alpha");
    return Generate<AlphaLayer>(*this, upFilter, downFilter) || Fail("Missing Layer Alpha Data");
}

void STexFormat::DropLevels(int count)
{
    m_aLevels.erase(m_aLevels.begin(), m_aLevels.begin() + count);
    for (int i = 0; i < count; ++i) {
        m_iWidth /= 2;
        m_iHeight /= 2;
    }
    RenumberFlags();
}

void STexFormat::RebuildLevels(int width, int height, int depth, std::string_view upFilter, std::string_view downFilter)
{
    const ResampleFilter down = FindResampleFilter(downFilter);
    const Filters filters{FindResampleFilter(upFilter), down, down};
    STexFormat rebuilt(m_sName, m_oDescriptor);
    rebuilt.CreateLevels(width, height, depth, RowPadding::None);
    for (int level = 0; level < depth; ++level) {
        STexMIP& target = rebuilt.m_aLevels[level];
        const int sourceLevel = FindSourceFor(m_aLevels, target);
        const STexMIP& source = m_aLevels[sourceLevel];
        if (source.width == target.width && source.height == target.height) {
            target = {source.width, source.height, source.pitch, source.colour, source.alpha};
        } else {
            RescaleLayer<ColourLayer>(*this, sourceLevel, rebuilt, level, filters);
            if (HasAlpha())
                RescaleLayer<AlphaLayer>(*this, sourceLevel, rebuilt, level, filters);
        }
        // Last, since a lock would refuse the stores.
        target.flags = source.flags;
    }
    SetLevels(width, height, std::move(rebuilt.m_aLevels));
    RenumberFlags();
}

// After the chain has changed, each layer needs a source again and the tags follow the new numbers.
void STexFormat::RenumberFlags()
{
    if (std::ranges::none_of(m_aLevels, IsSource<ColourLayer>))
        m_aLevels.front().flags.GenRGB = 1;
    if (HasAlpha() && std::ranges::none_of(m_aLevels, IsSource<AlphaLayer>))
        m_aLevels.front().flags.GenAlpha = 1;
    for (int level = 0; level < GetMIPCount(); ++level) {
        const STexMIPFlags flags = m_aLevels[level].flags;
        SetGenRGB(level, flags.GenRGB);
        if (HasAlpha())
            SetGenAlpha(level, flags.GenAlpha);
        SetLockRGB(level, flags.LockRGB);
        if (HasAlpha())
            SetLockAlpha(level, flags.LockAlpha);
    }
}
