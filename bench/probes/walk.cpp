// The real program on the sample data: to the main menu, into the large area, and along a fixed path.
// A first start chooses the preset High and 640 x 480.
#include "actors/session/game_items.h"
#include "app/library/game_dll.h"
#include "bench/probes/first_screen.h"
#include "bench/probes/report.h"
#include "hunter/choices/hunt_settings.h"
#include "hunter/choices/map_list.h"
#include "hunter/records/hunter_info.h"
#include "platform/gpu/diagnostics.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/running_game.h"
#include "world/renderer/parser.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace {

constexpr int kFrames = 1000;

// What one frame of the walk did, so that the slowest frames can be told apart from the usual ones.
struct FrameRecord {
    int frame = 0;
    double seconds = 0.0;
    platform::GpuCounters work; // of that frame alone
};

platform::GpuCounters Difference(const platform::GpuCounters& after, const platform::GpuCounters& before)
{
    return {.draws = after.draws - before.draws,
            .triangles = after.triangles - before.triangles,
            .textureUploads = after.textureUploads - before.textureUploads,
            .textureReadBacks = after.textureReadBacks - before.textureReadBacks,
            .surfaceUploads = after.surfaceUploads - before.surfaceUploads,
            .readBacks = after.readBacks - before.readBacks,
            .shadersBuilt = after.shadersBuilt - before.shadersBuilt,
            .readBackMicroseconds = after.readBackMicroseconds - before.readBackMicroseconds,
            .presentMicroseconds = after.presentMicroseconds - before.presentMicroseconds};
}

// The averages of a group of frames, as "group.figure value" lines: where in the walk they lie, how long
// they took, how much of that went on waiting in read-backs and presents, and what they drew, sent and took back.
void ReportGroup(const std::string& group, std::span<const FrameRecord> records)
{
    const auto mean = [&](auto figure) {
        double sum = 0.0;
        for (const FrameRecord& record : records)
            sum += static_cast<double>(figure(record));
        return sum / static_cast<double>(records.size());
    };
    Report((group + ".frame").c_str(), mean([](auto& r) { return r.frame; }));
    Report((group + ".ms").c_str(), mean([](auto& r) { return r.seconds * 1000; }));
    Report((group + ".readBackMs").c_str(), mean([](auto& r) { return r.work.readBackMicroseconds / 1000.0; }));
    Report((group + ".presentMs").c_str(), mean([](auto& r) { return r.work.presentMicroseconds / 1000.0; }));
    Report((group + ".draws").c_str(), mean([](auto& r) { return r.work.draws; }));
    Report((group + ".triangles").c_str(), mean([](auto& r) { return r.work.triangles; }));
    Report((group + ".textureUploads").c_str(), mean([](auto& r) { return r.work.textureUploads; }));
    Report((group + ".textureReadBacks").c_str(), mean([](auto& r) { return r.work.textureReadBacks; }));
    Report((group + ".shadersBuilt").c_str(), mean([](auto& r) { return r.work.shadersBuilt; }));
}

void EnterHunt(RunningGame& game)
{
    Hub().SetGameType(SGameType::Daily);
    const double start = WallSeconds();
    game.Open(SScreenId::Hunt);
    game.StepUntil([] { return Hub().GetGameLibrary().GetState() == SGameState::Running; });
    Report("loadSeconds", WallSeconds() - start);
    game.Press(SDL_SCANCODE_RETURN);
    game.Wait(500);
}

double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Running in a wide arc: along the lake, over the meadow and into the woods. Returns the frames, fastest first.
// With `followers`, each frame is followed by one whose draws are discarded, and the main thread's CPU seconds
// in those are summed there: the program's own time in a frame that comes after a drawn one, whose rasteriser
// has just had the caches. The followers move the walk on too, so its frames are not the usual walk's.
[[gnu::noinline]] std::vector<FrameRecord> Walk(RunningGame& game, bool discarding, double* followers = nullptr)
{
    host_events::KeyDown(SDL_SCANCODE_W);
    host_events::KeyDown(SDL_SCANCODE_LSHIFT);
    std::vector<FrameRecord> records;
    for (int frame = 0; frame < kFrames; ++frame) {
        host_events::MoveBy({frame < kFrames / 2 ? 3 : 0, 0});
        const platform::GpuCounters before = platform::GetGpuCounters();
        const double start = WallSeconds();
        game.Step();
        records.push_back({frame, WallSeconds() - start, Difference(platform::GetGpuCounters(), before)});
        if (followers) {
            platform::SetDiscardDraws(true);
            const double followerStart = ThreadSeconds();
            game.Step();
            *followers += ThreadSeconds() - followerStart;
            platform::SetDiscardDraws(discarding);
        }
    }
    std::ranges::sort(records, {}, &FrameRecord::seconds);
    return records;
}

// The software rasteriser names its threads after itself; a rasteriser elsewhere has none here.
int CountRasteriserThreads()
{
    constexpr std::string_view kThreadName = "llvmpipe-";
    int count = 0;
    for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream file(thread.path() / "comm");
        std::string name;
        std::getline(file, name);
        count += name.starts_with(kThreadName) ? 1 : 0;
    }
    return count;
}

// The CPU seconds that the process's threads have run, summed by thread name; the rasteriser's numbered threads
// count as one name.
std::map<std::string, double> CpuSecondsByThreadName()
{
    const double tick = static_cast<double>(sysconf(_SC_CLK_TCK));
    std::map<std::string, double> seconds;
    for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream file(thread.path() / "stat");
        std::string stat;
        std::getline(file, stat);
        const size_t open = stat.find('('), close = stat.rfind(')');
        if (open == std::string::npos || close == std::string::npos)
            continue;
        std::string name = stat.substr(open + 1, close - open - 1);
        name.erase(std::ranges::find_if(name, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }),
                   name.end());
        std::ranges::replace(name, ' ', '_');
        if (thread.path().filename() == std::to_string(getpid()))
            name = "main";
        std::istringstream fields(stat.substr(close + 2));
        std::string field;
        for (int skipped = 0; skipped < 11; ++skipped)
            fields >> field;
        double user = 0, system = 0;
        fields >> user >> system;
        seconds[name] += (user + system) / tick;
    }
    return seconds;
}

size_t CountAllocationsOfWorldPasses()
{
    SParser& renderer = *Hub().GetRenderer();
    const AllocationCounter allocations;
    renderer.BeginFrame();
    renderer.RenderFrame();
    renderer.EndFrame();
    return allocations.Count();
}

} // namespace

// With "discard", the device discards its draws. With "hash", it hashes them, which costs time, and the
// walk's draws are reported as "drawHash", a 48-bit number. With "followed", each frame is followed by a
// discarding one, whose main-thread CPU time a frame is "followerThreadSeconds".
int main(int argc, char** argv)
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const bool discard = std::ranges::count(arguments, "discard") > 0;
    platform::SetDrawHashing(std::ranges::count(arguments, "hash") > 0);
    const std::unique_ptr<RunningGame> started = StartToFirstScreen();
    RunningGame& game = *started;

    game.MakeHunter().SetMapFile("Heron_Lake.zon");
    Hub().GetMapList().SetCurrentMap(Hub().GetMapList().GetCurrentMapIndex());
    Hub().GetHuntSettings().SetTimeOfDay(1);
    EnterHunt(game);

    platform::SetDiscardDraws(discard);
    platform::ResetGpuCounters();
    platform::ResetDrawHash();
    const double threadStart = ThreadSeconds();
    const std::map<std::string, double> cpuBefore = CpuSecondsByThreadName();
    double followers = 0;
    const bool followed = std::ranges::count(arguments, "followed") > 0;
    const std::vector<FrameRecord> records = Walk(game, discard, followed ? &followers : nullptr);
    if (followed)
        Report("followerThreadSeconds", followers / kFrames);
    // What each kind of thread ran in the walk, per frame: the main thread, the rasteriser's, the shadows'.
    for (const auto& [name, seconds] : CpuSecondsByThreadName())
        Report(("cpuMs." + name).c_str(),
               1000 * (seconds - (cpuBefore.contains(name) ? cpuBefore.at(name) : 0)) / kFrames);
    // What the main thread itself ran, on its own clock, which a busy machine does not stretch.
    Report("meanThreadSeconds", (ThreadSeconds() - threadStart) / kFrames);
    const auto secondsAt = [&](int rank) { return records[rank].seconds; };
    Report("meanSeconds", std::transform_reduce(records.begin(), records.end(), 0.0, std::plus(),
                                                [](const FrameRecord& r) { return r.seconds; }) /
                              kFrames);
    Report("medianSeconds", secondsAt(kFrames / 2));
    Report("slowSeconds", secondsAt(kFrames * 99 / 100));
    Report("readBacks", static_cast<double>(platform::GetGpuCounters().readBacks) / kFrames);
    Report("rasteriserThreads", CountRasteriserThreads());
    if (std::ranges::count(arguments, "hash") > 0)
        Report("drawHash", static_cast<double>(platform::GetDrawHash() >> 16));
    // The slowest in a hundred against a tenth of the frames around the median.
    ReportGroup("slowest", std::span(records).subspan(kFrames * 99 / 100));
    ReportGroup("middle", std::span(records).subspan(kFrames * 9 / 20, kFrames / 10));
    // With "frames", every frame's record, in walk order, for telling the frames that do more from the delayed.
    if (std::ranges::count(arguments, "frames") > 0)
        for (const FrameRecord& record : records)
            std::printf("frame.%d %f %f %lld %lld %lld\n", record.frame, record.seconds * 1000,
                        record.work.readBackMicroseconds / 1000.0, static_cast<long long>(record.work.draws),
                        static_cast<long long>(record.work.textureUploads),
                        static_cast<long long>(record.work.triangles));
    // The peak of the start, the loading and the walk: the picture saved below is the probe's own.
    ReportPeakMemory();
    if (!discard)
        game.SavePng("bench-walk");
    Report("allocations", static_cast<double>(CountAllocationsOfWorldPasses()));
}
