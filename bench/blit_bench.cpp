// Keyed and blended blits of a whole 640 x 480 picture, against SDL's on the same pixels.
#include "bench/ratio.h"
#include "platform/surface/surface.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

using platform::PixelFormat;
using platform::Surface;

constexpr platform::Size kScreen{640, 480};

// Like interface art: solid patches, holes between them and soft edges.
std::unique_ptr<Surface> MakeArt(PixelFormat format)
{
    auto art = std::make_unique<Surface>(kScreen, format);
    const platform::PixelView pixels = art->Lock();
    for (int y = 0; y < kScreen.height; ++y) {
        for (int x = 0; x < kScreen.width; ++x) {
            // The distance of (x + 3y) % 96 from 48 decides: up to 16 gives 0, a hole; 20 gives 20
            // * 32 - 512 = 128, a soft edge; from 24 on the value is clamped to 255, solid.
            const uint32_t alpha = std::clamp(std::abs((x + 3 * y) % 96 - 48) * 32 - 512, 0, 255);
            // The mask clears the lowest bit of each channel, so no channel of a drawn pixel
            // reaches 0xFF.
            const uint32_t color = alpha == 0 ? platform::kMagenta : (x * 7919 + y * 104729) & 0xFEFEFE;
            platform::StorePixel(pixels.At(x, y), 4, platform::FromArgb(alpha << 24 | color, format));
        }
    }
    return art;
}

// The SDL surface borrows the pixels and does not copy them, so both work on the same memory. The
// Surface must outlive the result, whose release leaves the pixels alone.
auto ShareWithSdl(Surface& surface)
{
    const Uint32 format =
        surface.Format() == PixelFormat::Argb8888 ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_XRGB8888;
    return std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>(
        SDL_CreateRGBSurfaceWithFormatFrom(surface.Lock().bits, surface.Width(), surface.Height(), 32, surface.Pitch(),
                                           format),
        SDL_FreeSurface);
}

void KeyedBlit(benchmark::State& state)
{
    const auto art = MakeArt(PixelFormat::Xrgb8888);
    art->SetColorKey(platform::kMagenta);
    Surface screen(kScreen);
    for (auto _ : state)
        screen.Blit(*art, platform::Point{}, {.useColorKey = true});
}

void AlphaBlit(benchmark::State& state)
{
    const auto art = MakeArt(PixelFormat::Argb8888);
    Surface screen(kScreen);
    for (auto _ : state)
        screen.AlphaBlend(*art, {}, art->Bounds());
}

// SDL blends a source with alpha by itself.
void BlitWithSdl(benchmark::State& state, PixelFormat format)
{
    const auto art = MakeArt(format);
    Surface screen(kScreen);
    const auto source = ShareWithSdl(*art);
    const auto target = ShareWithSdl(screen);
    // The key is switched on only for the format without alpha; for the other the flag is 0, and
    // the blit blends instead.
    SDL_SetColorKey(source.get(), format == PixelFormat::Xrgb8888, platform::kMagenta);
    for (auto _ : state)
        SDL_BlitSurface(source.get(), nullptr, target.get(), nullptr);
}

BENCHMARK(KeyedBlit)->Repetitions(5);
BENCHMARK(AlphaBlit)->Repetitions(5);
BENCHMARK_CAPTURE(BlitWithSdl, keyed, PixelFormat::Xrgb8888)->Repetitions(5);
BENCHMARK_CAPTURE(BlitWithSdl, alpha, PixelFormat::Argb8888)->Repetitions(5);

// The names must match those the benchmarks run under, or the target finds no figure. A limit of
// 1.0 means no slower than SDL; 1.25 allows 5 ms against SDL's 4.
const bool kKeyedTarget = bench::CpuRatio("keyed blit against SDL's", "KeyedBlit", "BlitWithSdl/keyed", 1.0);
const bool kAlphaTarget = bench::CpuRatio("alpha blit against SDL's", "AlphaBlit", "BlitWithSdl/alpha", 1.25);

} // namespace
