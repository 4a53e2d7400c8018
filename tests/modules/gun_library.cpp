// A light-gun maker's library for the tests. Each entry point's answer shows what it was given, and
// GS_GetHandheldMode is left out.
namespace {

int g_rangeWidth = 0;

} // namespace

extern "C" {

int GS_SetHandheldRange(int minimum, int maximum)
{
    return g_rangeWidth = maximum - minimum;
}

int GS_GetHandheldRange(int, int)
{
    return g_rangeWidth;
}

int GS_SetResolutionRange(int width, int height)
{
    return width * 1000 + height;
}

int GS_SetCalibrationMode(int mode, int gun)
{
    return mode - gun;
}

int GS_UnlockResolution()
{
    return 7;
}

int GS_SetHandheldMode(int mode)
{
    return -mode;
}
}
