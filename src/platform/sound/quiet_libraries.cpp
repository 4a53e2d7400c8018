#include "platform/sound/quiet_libraries.h"

#include "platform/system/message_box.h"

#include <cstdlib>
#include <dlfcn.h>

namespace platform {
namespace {

using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...)
{
}

// OpenAL reaches ALSA through this same library, which stays loaded and so keeps the handler.
void QuietenAlsa()
{
    void* alsa = dlopen("libasound.so.2", RTLD_NOW);
    if (!alsa)
        return;
    if (auto setHandler = reinterpret_cast<int (*)(AlsaErrorHandler)>(dlsym(alsa, "snd_lib_error_set_handler")))
        setHandler(IgnoreAlsaError);
}

// OpenAL reads it at its first call. A level that the player set stays. Written while the library loads,
// before any thread can read the environment meanwhile: writing may move its table from under a reader, and
// the host's libraries read it on threads of their own (the fonts, the shader compiler's helper) at any time.
const bool g_bOpenAlQuietened = [] {
    if (IsTracing())
        return false;
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    return true;
}();

} // namespace

void QuietenSoundLibraries()
{
    static const bool quiet = [] {
        if (g_bOpenAlQuietened)
            QuietenAlsa();
        return g_bOpenAlQuietened;
    }();
    static_cast<void>(quiet);
}

} // namespace platform
