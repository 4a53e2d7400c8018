/*
 * Rescales pictures in two passes of integer weights: source rows are filtered to the destination
 * width, then the filtered rows are blended vertically into bytes. Axis turns a filter curve into
 * the weights of one destination pixel along one direction, and serves both passes. FilteredRows
 * runs the first pass only for rows that the second asks for, and keeps them in a ring. That ring
 * must hold as many rows as the longest vertical weight list, so Resample sizes it from
 * Axis::LongestList.
 */
#include "display/images/resample.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>
#include <vector>

namespace {

using std::numbers::pi;

// The interval is open at its upper end, so of two pixels exactly half a step either side of the
// centre only one counts.
double Box(double x)
{
    return x >= -0.5 && x < 0.5 ? 1.0 : 0.0;
}

double Triangle(double x)
{
    return std::max(0.0, 1.0 - std::abs(x));
}

// The two pieces meet at 0.5, where both give 0.5.
double Quadratic(double x)
{
    x = std::abs(x);
    if (x < 0.5)
        return 0.75 - x * x;
    return x < 1.5 ? 0.5 * (x - 1.5) * (x - 1.5) : 0.0;
}

// At whole offsets this gives 1/6, 4/6, 1/6, so it softens a picture even when the size stays the
// same.
double Cubic(double x)
{
    x = std::abs(x);
    if (x < 1.0)
        return (4.0 + x * x * (-6.0 + 3.0 * x)) / 6.0;
    return x < 2.0 ? (2.0 - x) * (2.0 - x) * (2.0 - x) / 6.0 : 0.0;
}

// One at zero and zero at other whole offsets, so an unchanged size keeps its pixels. Between 1
// and 2 it is negative, for example -0.0625 at 1.5, and results can overshoot the byte range.
double CatmullRom(double x)
{
    x = std::abs(x);
    if (x < 1.0)
        return 0.5 * (2.0 + x * x * (-5.0 + 3.0 * x));
    return x < 2.0 ? 0.5 * (4.0 + x * (-8.0 + x * (5.0 - x))) : 0.0;
}

// This never reaches zero; the support in the table is what cuts it off.
double Gaussian(double x)
{
    return std::exp(-2.0 * x * x) * std::sqrt(2.0 / pi);
}

double Sinc(double x)
{
    // The limit at zero is given directly, since the quotient would be 0 / 0 there.
    return x == 0.0 ? 1.0 : std::sin(pi * x) / (pi * x);
}

double Bessel(double x)
{
    x = std::abs(x);
    // J1(z) approaches z / 2 for small z, which makes the limit at zero pi / 4.
    return x == 0.0 ? pi / 4.0 : std::cyl_bessel_j(1.0, pi * x) / (2.0 * x);
}

struct Filter {
    std::string_view name;
    // The distance from the centre, in source pixels before stretching, beyond which the curve is
    // not sampled.
    double support;
    double (*function)(double);
};

// In the order of ResampleFilter.
constexpr Filter kFilters[] = {
    {"Point", 0.0, Box},           {"Box", 0.5, Box},     {"Triangle", 1.0, Triangle},
    {"Quadratic", 1.5, Quadratic}, {"Cubic", 2.0, Cubic}, {"Catrom", 2.0, CatmullRom},
    {"Gaussian", 1.25, Gaussian},  {"Sinc", 4.0, Sinc},   {"Bessel", 3.2383, Bessel},
};

// Weights have 14 fraction bits. The first pass drops 8 of them so that its results fit 16 bits.
constexpr int kWeightBits = 14;
constexpr int kWeightOne = 1 << kWeightBits;
constexpr int kFirstPassShift = 8;
// Two weights multiply a value by 2^28, of which 20 bits remain to be dropped. A byte of 255 under
// full weight becomes 255 * 16384 >> 8 = 16320, and 16320 * 16384 >> 20 is 255 again.
constexpr int kSecondPassShift = 2 * kWeightBits - kFirstPassShift;

// What makes one destination pixel: source pixels from `first` on, with weights that sum to one.
struct WeightList {
    int first = 0;
    std::vector<int32_t> weights;
};

// The filter as it applies along one direction.
class Axis {
public:
    // The members initialise in the order of their declaration, and each of the last two reads
    // those before it. Going from 100 pixels to 50 gives scale 0.5 and stretch 2, so Triangle
    // reaches 2 source pixels. The minimum of 0.5 lets Point, with support 0, still find a pixel.
    Axis(ResampleFilter filter, int sourceSize, int size)
        : m_rFilter(kFilters[std::clamp(int(filter), 0, int(std::size(kFilters)) - 1)]), m_iSourceSize(sourceSize),
          m_dScale(double(size) / sourceSize), m_dStretch(std::max(1.0, 1.0 / m_dScale)),
          m_dSupport(std::max(0.5, m_dStretch * m_rFilter.support))
    {
    }

    // An upper bound for the lists of WeightsOf; the ring in FilteredRows relies on it.
    int LongestList() const { return std::min(m_iSourceSize, int(std::ceil(2.0 * m_dSupport))); }

    WeightList WeightsOf(int pixel) const
    {
        // The middle of the destination pixel, in source coordinates. For Box from 4 pixels to 2,
        // pixel 0 has its centre at 1.0 and support 1, so it takes source pixels 0 and 1 with 8192
        // each.
        const double centre = (pixel + 0.5) / m_dScale;
        const int first = std::max(0, int(centre - m_dSupport + 0.49));
        const int end = std::min(m_iSourceSize, int(centre + m_dSupport + 0.49));

        WeightList list{first, Quantise(Sample(first, end, centre))};
        const int sum = std::accumulate(list.weights.begin(), list.weights.end(), 0);
        // Zero means that Quantise gave up or that the weights cancel out; one pixel then takes
        // the full weight. Past this point at least one weight is not zero, which TrimZeros needs.
        if (sum == 0)
            return {(first + end) / 2, {kWeightOne}};

        TrimZeros(list);
        const int middle = std::clamp(int(centre + 0.5) - list.first, 0, int(list.weights.size()) - 1);
        // The rounding remainder goes to the middle weight, so that flat areas keep their exact
        // colour. Three equal weights round to 5461 each, 16383 in all, and the middle one becomes
        // 5462.
        list.weights[middle] += kWeightOne - sum;
        return list;
    }

private:
    std::vector<double> Sample(int first, int end, double centre) const
    {
        std::vector<double> samples;
        // Dividing the distance by the stretch widens the curve when shrinking.
        for (int i = first; i < end; ++i)
            samples.push_back(m_rFilter.function((i + 0.5 - centre) / m_dStretch));
        return samples;
    }

    // Empty when a weight would not fit 16 bits, which leaves the nearest pixel to stand in.
    static std::vector<int32_t> Quantise(const std::vector<double>& samples)
    {
        using Limits = std::numeric_limits<int16_t>;
        const double total = std::accumulate(samples.begin(), samples.end(), 0.0);
        const double scale = total == 0.0 ? kWeightOne : kWeightOne / total;
        std::vector<int32_t> weights;
        for (const double sample : samples) {
            const double weight = scale * sample;
            if (weight < Limits::min() || weight > Limits::max())
                return {};
            // floor rounds negative weights to the nearest as well, where a plain cast would pull
            // them towards zero.
            weights.push_back(int32_t(std::floor(weight + 0.5)));
        }
        return weights;
    }

    static void TrimZeros(WeightList& list)
    {
        while (list.weights.back() == 0)
            list.weights.pop_back();
        const auto lead = std::ranges::find_if(list.weights, [](int32_t weight) { return weight != 0; });
        // The start moves along with the dropped weights, so the others stay on their own pixels.
        list.first += int(lead - list.weights.begin());
        list.weights.erase(list.weights.begin(), lead);
    }

    const Filter& m_rFilter;
    int m_iSourceSize;
    double m_dScale;
    double m_dStretch; // wider than 1 when shrinking, to remove what the smaller picture cannot hold
    double m_dSupport; // in source pixels
};

// Source rows after the horizontal pass. Only a ring of the rows last asked for is kept.
template <size_t Channels>
class FilteredRows {
public:
    FilteredRows(const uint8_t* source, int sourceWidth, const Axis& horizontal, int width, int slotCount)
        : m_pSource(source), m_nSourcePitch(size_t(sourceWidth) * Channels),
          m_aSlots(size_t(slotCount), Slot{-1, std::vector<int16_t>(size_t(width) * Channels)})
    {
        // The weights of a column are the same for every row, so they are worked out once; the
        // Axis is not needed afterwards.
        for (int x = 0; x < width; ++x)
            m_aColumns.push_back(horizontal.WeightsOf(x));
    }

    const std::vector<int16_t>& Get(int row)
    {
        // Consecutive rows fall into different slots as long as there are no more of them than
        // slots, so the rows of one weight list do not evict each other. The returned reference
        // holds that row only until another takes its slot.
        Slot& slot = m_aSlots[size_t(row) % m_aSlots.size()];
        if (slot.row != row) {
            FilterRow(m_pSource + size_t(row) * m_nSourcePitch, slot.values.data());
            slot.row = row;
        }
        return slot.values;
    }

private:
    struct Slot {
        // -1 marks a slot not filled yet, as real rows start at 0.
        int row;
        std::vector<int16_t> values;
    };

    void FilterRow(const uint8_t* row, int16_t* out) const
    {
        for (const WeightList& column : m_aColumns) {
            int32_t totals[Channels] = {};
            const uint8_t* in = row + size_t(column.first) * Channels;
            for (const int32_t weight : column.weights) {
                for (int32_t& total : totals)
                    total += weight * *in++;
            }
            // Adding half of the divisor, 128, makes the shift round to nearest. Negative results
            // are kept for the second pass.
            for (const int32_t total : totals)
                *out++ = int16_t((total + (1 << (kFirstPassShift - 1))) >> kFirstPassShift);
        }
    }

    const uint8_t* m_pSource;
    size_t m_nSourcePitch;
    std::vector<WeightList> m_aColumns;
    std::vector<Slot> m_aSlots;
};

// Every byte of a pixel is a channel.
template <class Pixel>
void Resample(ResampleFilter horizontal, ResampleFilter vertical, std::span<const Pixel> source, int sourceWidth,
              int sourceHeight, std::span<Pixel> destination, int width, int height)
{
    // An empty side leaves the destination untouched, and has to be caught before Axis divides by
    // the sizes.
    if (std::min({sourceWidth, sourceHeight, width, height}) <= 0)
        return;
    assert(source.size() >= size_t(sourceWidth) * size_t(sourceHeight));
    assert(destination.size() >= size_t(width) * size_t(height));

    const Axis down(vertical, sourceHeight, height);
    FilteredRows<sizeof(Pixel)> rows(reinterpret_cast<const uint8_t*>(source.data()), sourceWidth,
                                     Axis(horizontal, sourceWidth, width), width, down.LongestList());
    std::vector<int32_t> totals(size_t(width) * sizeof(Pixel));
    auto* out = reinterpret_cast<uint8_t*>(destination.data());
    for (int y = 0; y < height; ++y) {
        // Each total starts at half of the final divisor, 1 << 19, for rounding.
        std::ranges::fill(totals, 1 << (kSecondPassShift - 1));
        const WeightList list = down.WeightsOf(y);
        int row = list.first;
        for (const int32_t weight : list.weights) {
            const std::vector<int16_t>& values = rows.Get(row++);
            for (size_t i = 0; i < totals.size(); ++i)
                totals[i] += weight * values[i];
        }
        // Negative weights can push a total below 0 or above 255, so it is clamped before it
        // becomes a byte.
        for (const int32_t total : totals)
            *out++ = uint8_t(std::clamp(total >> kSecondPassShift, 0, 255));
    }
}

} // namespace

ResampleFilter FindResampleFilter(std::string_view name)
{
    const Filter* found = std::ranges::find(kFilters, name, &Filter::name);
    return found == std::end(kFilters) ? ResampleFilter::Point : ResampleFilter(found - kFilters);
}

void ResampleARGB(ResampleFilter horizontal, ResampleFilter vertical, std::span<const uint32_t> source, int sourceWidth,
                  int sourceHeight, std::span<uint32_t> destination, int width, int height)
{
    Resample(horizontal, vertical, source, sourceWidth, sourceHeight, destination, width, height);
}

void ResampleAlpha(ResampleFilter horizontal, ResampleFilter vertical, std::span<const uint8_t> source, int sourceWidth,
                   int sourceHeight, std::span<uint8_t> destination, int width, int height)
{
    Resample(horizontal, vertical, source, sourceWidth, sourceHeight, destination, width, height);
}
