#include "tests/support/test_environment.h"

#include "platform/window/pacing.h"
#include "program/registration.h"

#include <cstdlib>

void PrepareTestEnvironment()
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    platform::SetPacing(false);
    RegisterAllClasses();
}

// The host's font cache holds its pointers as offsets, which the leak checker takes for leaks.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}
