// An advertisement library for the tests. Each entry point answers true only for the values that the test
// passes, in their order. The first number of the start says whether it starts.
#include <cstdint>
#include <string_view>

namespace {

using Callback = void (*)(void* context);

void* g_handle = nullptr;
Callback g_onShutdown = nullptr;
void* g_context = nullptr;

} // namespace

extern "C" {

bool _Startup(void* handle, void* module, void*, long starts, short b, unsigned long c)
{
    g_handle = handle;
    return module && starts && b == 2 && c == 3;
}

bool _Shutdown(void* handle)
{
    if (handle == g_handle && g_onShutdown)
        g_onShutdown(g_context);
    return true;
}

bool _SetCallback(void*, Callback function, void* context)
{
    g_onShutdown = function;
    g_context = context;
    return true;
}

// The context is the object that the handle must point back to.
bool _SetAdRecordedCallback(void* handle, Callback, void* context)
{
    return *static_cast<void**>(handle) == context;
}

bool _SetNetworkCallback(void*, Callback function, void* context)
{
    return function && !context;
}

bool _Paint(void*, void*, int x, int y)
{
    return x == 4 && y == 5;
}

bool _OnClick(void* handle)
{
    return handle == g_handle;
}

bool _SetBandwidthThrottle(void*, long value)
{
    return value == 6;
}

bool _SetMinimumAdDisplayTime(void*, long value)
{
    return value == 7;
}

bool _IsConnectOkay(void*, int32_t* connected)
{
    *connected += 0x100;
    return *connected == 0x100;
}

bool _RetryConnect(void*)
{
    return true;
}

bool _SetNetworkState(void*, bool state)
{
    return state;
}

bool _SetProxy(void*, const char* first, long value, const char* second)
{
    return std::string_view(first) == "a" && value == 8 && std::string_view(second) == "b";
}

bool _GetStatus(void*, unsigned long* status, bool flag)
{
    *status = 9;
    return flag;
}

bool _UseDefaultAd(void*, const char* first, const char* second)
{
    return std::string_view(first) == "c" && std::string_view(second) == "d";
}

bool _debugTriggerEvent(void*, int event)
{
    return event == 10;
}
}
