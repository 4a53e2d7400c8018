/*
 * Paints the title over a valley at a given stage of sunrise, once as a still and frame by frame
 * for a movie with wind. Both are registered as callbacks and share PaintTitle, so the still
 * matches the movie's frame 0.
 */
#include "sample/data/splash.h"

#include "sample/authoring/movie_writer.h"
#include "sample/data/game_folder.h"
#include "sample/data/interface/scenery.h"
#include "sample/data/sounds/track.h"
#include "sample/data/tools/noise.h"

namespace sample {
namespace {

constexpr int kFramesPerSecond = 15;
constexpr int kSeconds = 2;

authoring::Picture PaintTitle(float sunrise)
{
    Painter painter(kScreenWidth, kScreenHeight);
    PaintValley(painter, sunrise);
    PaintEmblem(painter, {kScreenWidth / 2.0f, 140}, 1.9f);
    return painter.Finish();
}

void WriteSunrise(const std::string& path)
{
    constexpr int kFrames = kFramesPerSecond * kSeconds;
    // The wind is as long as the picture, and its decay of 0 holds it level between the fades.
    const std::vector<float> wind = Track(kSeconds).Hiss({0, kSeconds, 250, 420, 1, 0.9f, 0}).Samples(0.1f);
    authoring::WriteMovie(
        path, {kFrames, kFramesPerSecond, [](int frame) { return PaintTitle(Ease(0, kFrames, frame)); }, wind});
}

} // namespace

void AddSplash(GameFolder& folder)
{
    folder.AddImageFile("Home\\splash.bmp", [] { return PaintTitle(0); });
    folder.AddFile("Home\\splash1.avi", WriteSunrise);
}

} // namespace sample
