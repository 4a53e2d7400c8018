/*
 * Prepares the process to run without screen or sound card, replacing driver choices already in
 * the environment.
 */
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
