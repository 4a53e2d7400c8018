// AimDll, the way to the advertisement library "advert.dll" of the working folder. The program exports the
// class and does not use it itself. What the values mean is the library's business.
//
// Without the library or one of its entry points, or when it will not start, every operation answers false.
#pragma once

#include <cstdint>
#include <memory>

class SDC;

namespace platform {
class Window;
}

class AimDll {
public:
    using Callback = void (*)(void* context);

    static constexpr uint32_t kLibraryMissing = 0x80000000;

    AimDll(long a, platform::Window* window, short b, unsigned long c);
    // Copies share the library's session, which ends with the last of them.
    AimDll(const AimDll& other) = default;
    AimDll& operator=(const AimDll& other);
    ~AimDll();

    bool isOkay() const { return m_pSession != nullptr; }
    // 0, or kLibraryMissing.
    uint32_t GetLoadStatus() const { return m_uStatus; }

    bool Paint(SDC* target, int x, int y);
    bool OnClick();
    bool SetCallback(Callback function, void* context);
    bool SetAdRecordedCallback(Callback function, void* context);
    bool SetNetworkCallback(Callback function, void* context);
    bool SetBandwidthThrottle(long value);
    bool SetMinimumAdDisplayTime(long value);
    bool IsConnectOkay(bool& connected);
    bool RetryConnect();
    bool SetNetworkState(bool state);
    bool SetProxy(const char* first, long value, const char* second);
    bool GetStatus(unsigned long& status, bool flag);
    bool UseDefaultAd(const char* first, const char* second);
    bool debugTriggerEvent(int event);

private:
    class Session;

    template <class... Arguments>
    bool Forward(const char* entry, Arguments... arguments);
    void LeaveSession();

    uint32_t m_uStatus = 0;
    std::shared_ptr<Session> m_pSession;
};
