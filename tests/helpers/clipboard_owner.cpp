// clipboard-owner TEXT: puts TEXT on the X clipboard and serves it to whoever pastes, until it is ended. It
// prints "ready" once the clipboard is its own. For the tests that paste in a real window.
#include <SDL.h>

#include <csignal>
#include <cstdio>

namespace {

constexpr Uint32 kPumpMilliseconds = 5;

volatile std::sig_atomic_t g_ended = 0;

void OnEnd(int)
{
    g_ended = 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 || SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "usage: clipboard-owner TEXT, under an X server\n");
        return 2;
    }
    if (SDL_SetClipboardText(argv[1]) != 0) {
        std::fprintf(stderr, "clipboard-owner: %s\n", SDL_GetError());
        return 1;
    }
    std::signal(SIGTERM, OnEnd);
    std::signal(SIGINT, OnEnd);
    std::printf("ready\n");
    std::fflush(stdout);
    while (!g_ended) {
        SDL_PumpEvents();
        SDL_Delay(kPumpMilliseconds);
    }
    SDL_Quit();
    return 0;
}
