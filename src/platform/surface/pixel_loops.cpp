#include "platform/surface/pixel_loops.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace platform {

namespace {

// Four pixels, and the same 16 bytes as eight 16-bit lanes.
using Quad = uint32_t __attribute__((vector_size(16)));
using Lanes = uint16_t __attribute__((vector_size(16)));
constexpr int kQuadPixels = 4;
constexpr int kPixelBytes = 4;
constexpr int kEight = 8;
// Shorter stretches go by eights as fast as whole, as they hold only one or two.
constexpr int kLongStretch = 4 * kEight;

uint32_t LoadWord(const uint8_t* at)
{
    uint32_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

Quad LoadQuad(const uint8_t* at)
{
    Quad quad;
    std::memcpy(&quad, at, sizeof quad);
    return quad;
}

void StoreQuad(uint8_t* at, Quad quad)
{
    std::memcpy(at, &quad, sizeof quad);
}

// (over * alpha + under * (255 - alpha)) / 255, rounded, in each lane.
Lanes Mix(Lanes over, Lanes under, Lanes alpha)
{
    const Lanes sum = over * alpha + under * (alpha ^ 0xFF) + 128;
    // The sum stays below 65536, so (sum + sum / 256) / 256 is the high half of sum * 257.
#if defined(__SSE2__)
    return Lanes(_mm_mulhi_epu16(__m128i(sum), _mm_set1_epi16(257)));
#else
    return (sum + (sum >> 8)) >> 8;
#endif
}

// Inlined: the blending loop calls it for every four pixels of the heads-up's images.
[[gnu::always_inline]] inline Quad BlendQuad(Quad over, Quad under)
{
    const Quad alphas = over >> 24;
    const auto alpha = Lanes(alphas | alphas << 16);
    // Mixing in a full alpha gives the coverage of the two together.
    const auto top = Lanes(over | kOpaque);
    const auto bottom = Lanes(under);
    return Quad(Mix(top & 0xFF, bottom & 0xFF, alpha) | Mix(top >> 8, bottom >> 8, alpha) << 8);
}

// How the last pixels of a row are blended: as the four-pixel loop does them up to `quadWidth`, and past it as
// the general loop does, leaving clear pixels as they are and keeping only the `kept` bits.
struct RowEnd {
    int quadWidth;
    uint32_t underAlpha;
    uint32_t kept;
};

// Eight pixels at a time where the processor can, with the same sums as BlendQuad. Those sums leave the target
// as it was under a clear pixel and give the source pixel itself for an opaque one, so eight of either kind are
// passed over or copied, as around the letters of a text. The last pixels of a row go as eight with some left
// out, as RowEnd says.
#if defined(__x86_64__)
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i LoadEight(const void* at)
{
    return _mm256_loadu_si256(static_cast<const __m256i*>(at));
}

[[gnu::target("avx2"), gnu::always_inline]] inline __m256i MixEights(__m256i over, __m256i under, __m256i alpha,
                                                                     __m256i rest)
{
    const __m256i sum = _mm256_add_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(over, alpha), _mm256_mullo_epi16(under, rest)), _mm256_set1_epi16(128));
    return _mm256_mulhi_epu16(sum, _mm256_set1_epi16(257));
}

[[gnu::target("avx2"), gnu::always_inline]] inline __m256i BlendEight(__m256i over, __m256i under)
{
    const __m256i low = _mm256_set1_epi16(0xFF);
    const __m256i alphas = _mm256_srli_epi32(over, 24);
    const __m256i alpha = _mm256_or_si256(alphas, _mm256_slli_epi32(alphas, 16));
    const __m256i rest = _mm256_xor_si256(alpha, low);
    const __m256i top = _mm256_or_si256(over, _mm256_set1_epi32(static_cast<int>(kOpaque)));
    const __m256i even = MixEights(_mm256_and_si256(top, low), _mm256_and_si256(under, low), alpha, rest);
    const __m256i odd = MixEights(_mm256_srli_epi16(top, 8), _mm256_srli_epi16(under, 8), alpha, rest);
    return _mm256_or_si256(even, _mm256_slli_epi16(odd, 8));
}

// The same sums, term by term, with the source's part of them worked out ahead in its BlendLanes.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i BlendPreparedEight(__m256i under, __m256i even, __m256i odd,
                                                                              __m256i share)
{
    const __m256i low = _mm256_set1_epi16(0xFF);
    const __m256i half = _mm256_set1_epi16(257);
    const __m256i evens =
        _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_and_si256(under, low), share), even), half);
    const __m256i odds =
        _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_srli_epi16(under, 8), share), odd), half);
    return _mm256_or_si256(evens, _mm256_slli_epi16(odds, 8));
}

// Eight pixels of a row: passed over where all are clear, copied where all are opaque, blended otherwise.
[[gnu::target("avx2"), gnu::always_inline]] inline void BlendEightAt(const uint8_t* source, uint8_t* target)
{
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(kOpaque));
    const __m256i over = LoadEight(source);
    if (_mm256_testz_si256(over, opaque))
        return;
    if (!_mm256_testc_si256(over, opaque))
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(target), BlendEight(over, LoadEight(target)));
    else
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(target), over);
}

// The same from the lanes, which tell clear and opaque pixels by 255 less their alpha, so that the source is read
// only to be copied.
// Where the lanes' memory lies, held apart from them so that writing the target is seen to leave it.
struct LaneRows {
    LaneRows() = default;
    explicit LaneRows(const BlendLanes& lanes)
        : even(lanes.even.data()), odd(lanes.odd.data()), rest(lanes.rest.data()), stretches(lanes.stretches.data()),
          rowStretches(lanes.rowStretches.data()), width(static_cast<size_t>(lanes.size.width))
    {
    }

    const uint32_t* even = nullptr;
    const uint32_t* odd = nullptr;
    const uint32_t* rest = nullptr;
    const BlendLanes::Stretch* stretches = nullptr;
    const uint32_t* rowStretches = nullptr;
    size_t width = 0;
};

[[gnu::target("avx2"), gnu::always_inline]] inline void BlendPreparedEightAt(const uint8_t* source, uint8_t* target,
                                                                             const LaneRows& lanes, size_t laneAt)
{
    const __m256i share = LoadEight(lanes.rest + laneAt);
    if (_mm256_testc_si256(share, _mm256_set1_epi16(0xFF)))
        return;
    if (!_mm256_testz_si256(share, share))
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(target),
                            BlendPreparedEight(LoadEight(target), LoadEight(lanes.even + laneAt),
                                               LoadEight(lanes.odd + laneAt), share));
    else
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(target), LoadEight(source));
}

// `eights` times eight pixels that are all the source pixel whose lanes are at `laneAt`: as BlendEightAt does them,
// without reading more of the source.
[[gnu::target("avx2"), gnu::always_inline]] inline void
BlendAlikeEights(uint8_t* target, int eights, const LaneRows& lanes, size_t laneAt, uint32_t pixel)
{
    const uint32_t alpha = pixel >> 24;
    if (alpha == 0)
        return;
    auto* const at = reinterpret_cast<__m256i*>(target);
    if (alpha == 0xFF) {
        const __m256i over = _mm256_set1_epi32(static_cast<int>(pixel));
        for (int eight = 0; eight < eights; ++eight)
            _mm256_storeu_si256(at + eight, over);
        return;
    }
    const __m256i even = _mm256_set1_epi32(static_cast<int>(lanes.even[laneAt]));
    const __m256i odd = _mm256_set1_epi32(static_cast<int>(lanes.odd[laneAt]));
    const __m256i share = _mm256_set1_epi32(static_cast<int>(lanes.rest[laneAt]));
    for (int eight = 0; eight < eights; ++eight)
        _mm256_storeu_si256(at + eight, BlendPreparedEight(_mm256_loadu_si256(at + eight), even, odd, share));
}

// The eights of a row from 0 to `end`, the source's stretches of alike pixels taken whole.
[[gnu::target("avx2"), gnu::always_inline]] inline void BlendPreparedRow(const uint8_t* source, uint8_t* target,
                                                                         const LaneRows& lanes, Point at, int end)
{
    const size_t rowAt = static_cast<size_t>(at.y) * lanes.width;
    const BlendLanes::Stretch* next = lanes.stretches + lanes.rowStretches[at.y];
    const BlendLanes::Stretch* const last = lanes.stretches + lanes.rowStretches[at.y + 1];
    int x = 0;
    while (x < end) {
        // Columns from here on are of this row's section.
        while (next != last && next->end - at.x < x + kEight)
            ++next;
        int usual = end;
        if (next != last) {
            const int start = next->start - at.x;
            if (start <= x) {
                const int stop = std::min(end, x + (next->end - at.x - x) / kEight * kEight);
                BlendAlikeEights(target + x * kPixelBytes, (stop - x) / kEight, lanes, rowAt + at.x + x,
                                 LoadWord(source + x * kPixelBytes));
                x = stop;
                continue;
            }
            usual = std::min(end, x + (start - x + kEight - 1) / kEight * kEight);
        }
        for (; x < usual; x += kEight)
            BlendPreparedEightAt(source + x * kPixelBytes, target + x * kPixelBytes, lanes, rowAt + at.x + x);
    }
}

template <bool kPrepared>
[[gnu::target("avx2")]] void BlendRowsByEights(const ConstPixelView& from, const PixelView& to, const BlendLanes* lanes,
                                               Point at, RowEnd rowEnd)
{
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(kOpaque));
    const int width = from.size.width;
    const int end = width / kEight * kEight;
    // The last pixels: which of the eight there are, which of those go as the general loop's, and what of them
    // is kept.
    const __m256i index = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i present = _mm256_cmpgt_epi32(_mm256_set1_epi32(width - end), index);
    const __m256i general = _mm256_cmpgt_epi32(index, _mm256_set1_epi32(rowEnd.quadWidth - end - 1));
    const __m256i addedAlpha = _mm256_and_si256(general, _mm256_set1_epi32(static_cast<int>(rowEnd.underAlpha)));
    const __m256i keptBits =
        _mm256_or_si256(_mm256_andnot_si256(general, _mm256_set1_epi32(-1)),
                        _mm256_and_si256(general, _mm256_set1_epi32(static_cast<int>(rowEnd.kept))));
    // Copies, which the writes to the target are seen to leave alone.
    const ConstPixelView over = from;
    const PixelView under = to;
    const LaneRows rows = kPrepared ? LaneRows(*lanes) : LaneRows();
    for (int y = 0; y < over.size.height; ++y) {
        const uint8_t* source = over.Row(y);
        uint8_t* target = under.Row(y);
        if constexpr (kPrepared)
            BlendPreparedRow(source, target, rows, {at.x, at.y + y}, end);
        else
            for (int x = 0; x < end; x += kEight)
                BlendEightAt(source + x * kPixelBytes, target + x * kPixelBytes);
        if (end == width)
            continue;
        auto* const last = reinterpret_cast<int*>(target + end * kPixelBytes);
        const __m256i over = _mm256_maskload_epi32(reinterpret_cast<const int*>(source + end * kPixelBytes), present);
        // Those left out load as clear, and a clear pixel leaves the target as it was.
        if (_mm256_testz_si256(over, opaque))
            continue;
        const __m256i under = _mm256_maskload_epi32(last, present);
        // BlendEight, not the lanes, which would be read past the end of the row.
        const __m256i blended = _mm256_and_si256(BlendEight(over, _mm256_or_si256(under, addedAlpha)), keptBits);
        const __m256i clear = _mm256_cmpeq_epi32(_mm256_and_si256(over, opaque), _mm256_setzero_si256());
        _mm256_maskstore_epi32(last, present, _mm256_blendv_epi8(blended, under, clear));
    }
}

bool HasEightPixelLoop()
{
    static const bool hasWideLanes = __builtin_cpu_supports("avx2");
    return hasWideLanes;
}

void BlendRowsWide(const ConstPixelView& from, const PixelView& to, const BlendLanes* lanes, Point at, RowEnd rowEnd)
{
    if (lanes)
        BlendRowsByEights<true>(from, to, lanes, at, rowEnd);
    else
        BlendRowsByEights<false>(from, to, nullptr, at, rowEnd);
}
#else
bool HasEightPixelLoop()
{
    return false;
}

void BlendRowsWide(const ConstPixelView&, const PixelView&, const BlendLanes*, Point, RowEnd) {}
#endif

// How many pixels at the start of each row the four-pixel loops can take.
int QuadWidth(const ConstPixelView& from, const PixelView& to)
{
    const bool fits = BytesPerPixel(from.format) == kPixelBytes && CopiesRaw(from, to);
    return fits ? from.size.width / kQuadPixels * kQuadPixels : 0;
}

} // namespace

uint32_t BlendColor(uint32_t over, uint32_t under)
{
    return BlendQuad(Quad{over}, Quad{under})[0];
}

void FillPixels(const PixelView& to, uint32_t pixel)
{
    if (to.Bounds().IsEmpty())
        return;
    const int bytes = BytesPerPixel(to.format);
    const size_t rowBytes = static_cast<size_t>(to.size.width) * bytes;
    StorePixel(to.bits, bytes, pixel);
    for (size_t filled = bytes; filled < rowBytes; filled *= 2)
        std::memcpy(to.bits + filled, to.bits, std::min(filled, rowBytes - filled));
    for (int y = 1; y < to.size.height; ++y)
        std::memcpy(to.Row(y), to.bits, rowBytes);
}

void CopyKeyedPixels(const ConstPixelView& from, const PixelView& to, uint32_t key)
{
    key &= kColorBits;
    const int quadWidth = QuadWidth(from, to);
    const int fromBytes = BytesPerPixel(from.format);
    const int toBytes = BytesPerPixel(to.format);
    const bool raw = CopiesRaw(from, to);
    for (int y = 0; y < from.size.height; ++y) {
        const uint8_t* source = from.Row(y);
        uint8_t* target = to.Row(y);
        for (int offset = 0; offset < quadWidth * kPixelBytes; offset += sizeof(Quad)) {
            const Quad pixels = LoadQuad(source + offset);
            const auto hidden = Quad((pixels & kColorBits) == key);
            StoreQuad(target + offset, (pixels & ~hidden) | (LoadQuad(target + offset) & hidden));
        }
        for (int x = quadWidth; x < from.size.width; ++x) {
            const uint32_t pixel = LoadPixel(source + x * fromBytes, fromBytes);
            if ((pixel & kColorBits) != key)
                StorePixel(target + x * toBytes, toBytes,
                           raw ? pixel : FromArgb(ToArgb(pixel, from.format, from.palette), to.format, to.palette));
        }
    }
}

bool HasWideBlending()
{
    return HasEightPixelLoop();
}

BlendLanes PrepareBlendLanes(const ConstPixelView& pixels)
{
    BlendLanes lanes{pixels.size, {}, {}, {}};
    const size_t count = static_cast<size_t>(pixels.size.width) * pixels.size.height;
    lanes.even.reserve(count);
    lanes.odd.reserve(count);
    lanes.rest.reserve(count);
    const auto pair = [](uint32_t low, uint32_t high) { return low | high << 16; };
    const auto alike = [](uint32_t one, uint32_t other) { return one == other || ((one | other) & kOpaque) == 0; };
    lanes.rowStretches.reserve(static_cast<size_t>(pixels.size.height) + 1);
    lanes.rowStretches.push_back(0);
    for (int y = 0; y < pixels.size.height; ++y) {
        const uint8_t* row = pixels.Row(y);
        int start = 0;
        for (int x = 0; x <= pixels.size.width; ++x) {
            if (x < pixels.size.width && alike(LoadWord(row + x * kPixelBytes), LoadWord(row + start * kPixelBytes)))
                continue;
            if (x - start >= kLongStretch)
                lanes.stretches.push_back({start, x});
            start = x;
        }
        lanes.rowStretches.push_back(static_cast<uint32_t>(lanes.stretches.size()));
        for (int x = 0; x < pixels.size.width; ++x) {
            uint32_t pixel;
            std::memcpy(&pixel, row + x * kPixelBytes, kPixelBytes);
            const uint32_t alpha = pixel >> 24;
            const auto times = [&](int shift) { return (pixel >> shift & 0xFF) * alpha + 128; };
            lanes.even.push_back(pair(times(0), times(16)));
            lanes.odd.push_back(pair(times(8), 0xFF * alpha + 128));
            lanes.rest.push_back(pair(alpha ^ 0xFF, alpha ^ 0xFF));
        }
    }
    return lanes;
}

void BlendPixels(const ConstPixelView& from, const PixelView& to, const BlendLanes* lanes, Point at)
{
    if (lanes && Rect::At(at, from.size).Intersection(Rect::At({}, lanes->size)) != Rect::At(at, from.size))
        lanes = nullptr;
    const bool raw = from.format == PixelFormat::Argb8888 && CopiesRaw(from, to);
    const int quadWidth = raw ? QuadWidth(from, to) : 0;
    // The last pixels of a row, as the general loop below does them: without the 4-pixel loop's alpha
    // in the top byte of a target that has none.
    const bool opaqueTarget = to.format == PixelFormat::Xrgb8888;
    const uint32_t underAlpha = opaqueTarget ? kOpaque : 0;
    const uint32_t kept = opaqueTarget ? kColorBits : ~0u;
    if (raw && HasEightPixelLoop()) {
        BlendRowsWide(from, to, lanes, at, {quadWidth, underAlpha, kept});
        return;
    }
    const int fromBytes = BytesPerPixel(from.format);
    const int toBytes = BytesPerPixel(to.format);
    for (int y = 0; y < from.size.height; ++y) {
        const uint8_t* source = from.Row(y);
        uint8_t* target = to.Row(y);
        for (int offset = 0; offset < quadWidth * kPixelBytes; offset += sizeof(Quad))
            StoreQuad(target + offset, BlendQuad(LoadQuad(source + offset), LoadQuad(target + offset)));
        if (raw) {
            for (int x = quadWidth; x < from.size.width; ++x) {
                uint32_t over, under;
                std::memcpy(&over, source + x * kPixelBytes, kPixelBytes);
                if ((over & kOpaque) == 0)
                    continue;
                std::memcpy(&under, target + x * kPixelBytes, kPixelBytes);
                const uint32_t blended = BlendQuad(Quad{over}, Quad{under | underAlpha})[0] & kept;
                std::memcpy(target + x * kPixelBytes, &blended, kPixelBytes);
            }
            continue;
        }
        for (int x = quadWidth; x < from.size.width; ++x) {
            const uint32_t over = ToArgb(LoadPixel(source + x * fromBytes, fromBytes), from.format, from.palette);
            if ((over & kOpaque) == 0)
                continue;
            const uint32_t under = ToArgb(LoadPixel(target + x * toBytes, toBytes), to.format, to.palette);
            StorePixel(target + x * toBytes, toBytes, FromArgb(BlendColor(over, under), to.format, to.palette));
        }
    }
}

void GatherPixels(const uint8_t* row, std::span<const int> columns, int bytesPerPixel, uint8_t* to)
{
    for (const int column : columns) {
        if (bytesPerPixel == kPixelBytes) // a constant size makes the copy one instruction
            std::memcpy(to, row + column * kPixelBytes, kPixelBytes);
        else
            std::memcpy(to, row + column * bytesPerPixel, static_cast<size_t>(bytesPerPixel));
        to += bytesPerPixel;
    }
}

} // namespace platform
