/*
 * Loads the library, checks its entry points, and forwards each operation to one of them by name.
 * The loaded module and the handle passed to each entry live in a session, which copies of the
 * object hold through a shared pointer. The session exists only if the start succeeded, so a null
 * pointer stands for every kind of failure. The handle also points back to the object that made
 * the session, and that link is cut when this object leaves before its copies.
 */
#include "app/online/aim_dll.h"

#include "platform/programs/module.h"

#include <algorithm>

namespace {

constexpr const char* kLibraryName = "advert.dll";
constexpr const char* kEntries[] = {
    "_Startup",
    "_Paint",
    "_OnClick",
    "_SetCallback",
    "_SetAdRecordedCallback",
    "_SetNetworkCallback",
    "_SetBandwidthThrottle",
    "_SetMinimumAdDisplayTime",
    "_IsConnectOkay",
    "_RetryConnect",
    "_SetNetworkState",
    "_SetProxy",
    "_GetStatus",
    "_UseDefaultAd",
    "_Shutdown",
    "_debugTriggerEvent",
};

} // namespace

class AimDll::Session {
public:
    explicit Session(AimDll* owner) : m_Handle{owner} {}
    ~Session()
    {
        // Runs before the members are destroyed, so the module is still there for the call. A
        // session that did not start gets no shutdown.
        if (m_bStarted)
            Call("_Shutdown");
    }

    bool HasAllEntries() const
    {
        // Call uses what Find gives without a null test, so a session may be started only after
        // this has returned true.
        return m_Module.IsLoaded() &&
               std::ranges::all_of(kEntries, [this](const char* entry) { return m_Module.Find<void()>(entry); });
    }
    bool Start(platform::Window* window, long a, short b, unsigned long c)
    {
        // The explicit void* types make the window go over as a plain pointer; the types of the
        // last three arguments are deduced.
        return m_bStarted = Call<void*, void*>("_Startup", &m_Module, window, a, b, c);
    }
    // The entry's type follows from the arguments'.
    template <class... Arguments>
    bool Call(const char* entry, Arguments... arguments)
    {
        // Nothing checks the deduced type against the library's function, so changing an
        // argument's type at a caller, say from long to int, changes the signature that is called.
        return m_Module.Find<bool(void*, Arguments...)>(entry)(&m_Handle, arguments...);
    }
    void Forget(const AimDll* owner)
    {
        // A copy may leave too, and it must not cut the link to an owner that is still there.
        if (m_Handle.owner == owner)
            m_Handle.owner = nullptr;
    }

private:
    // Every entry gets its address first. The second word is the library's.
    struct Handle {
        AimDll* owner;
        void* data = nullptr;
    };

    platform::Module m_Module{kLibraryName};
    Handle m_Handle;
    bool m_bStarted = false;
};

AimDll::AimDll(long a, platform::Window* window, short b, unsigned long c)
{
    // If the start fails, the session is dropped here and the status stays 0, so only isOkay tells
    // of that failure.
    auto session = std::make_shared<Session>(this);
    if (!session->HasAllEntries())
        m_uStatus = kLibraryMissing;
    else if (session->Start(window, a, b, c))
        m_pSession = std::move(session);
}

AimDll& AimDll::operator=(const AimDll& other)
{
    // Assigning an object to itself or to a copy with the same session must not leave it, since
    // that could end the session.
    if (m_pSession != other.m_pSession) {
        LeaveSession();
        m_pSession = other.m_pSession;
    }
    m_uStatus = other.m_uStatus;
    return *this;
}

AimDll::~AimDll()
{
    LeaveSession();
}

// A session that lives on in a copy must not point back here.
void AimDll::LeaveSession()
{
    // The last holder skips this, so the handle still points to it during the shutdown. Without a
    // session the count is 0, and nothing is dereferenced.
    if (m_pSession.use_count() > 1)
        m_pSession->Forget(this);
    m_pSession.reset();
}

template <class... Arguments>
bool AimDll::Forward(const char* entry, Arguments... arguments)
{
    return m_pSession && m_pSession->Call(entry, arguments...);
}

bool AimDll::Paint(SDC* target, int x, int y)
{
    return Forward<void*>("_Paint", target, x, y);
}

bool AimDll::OnClick()
{
    return Forward("_OnClick");
}

bool AimDll::SetCallback(Callback function, void* context)
{
    return Forward("_SetCallback", function, context);
}

bool AimDll::SetAdRecordedCallback(Callback function, void* context)
{
    return Forward("_SetAdRecordedCallback", function, context);
}

bool AimDll::SetNetworkCallback(Callback function, void* context)
{
    return Forward("_SetNetworkCallback", function, context);
}

bool AimDll::SetBandwidthThrottle(long value)
{
    return Forward("_SetBandwidthThrottle", value);
}

bool AimDll::SetMinimumAdDisplayTime(long value)
{
    return Forward("_SetMinimumAdDisplayTime", value);
}

bool AimDll::IsConnectOkay(bool& connected)
{
    int32_t answer = 0;
    const bool result = Forward("_IsConnectOkay", &answer);
    // Without a session the caller's variable keeps its value. With one it is written whatever the
    // entry returned, and is false if the entry left the answer at 0.
    if (isOkay())
        connected = answer != 0;
    return result;
}

bool AimDll::RetryConnect()
{
    return Forward("_RetryConnect");
}

bool AimDll::SetNetworkState(bool state)
{
    return Forward("_SetNetworkState", state);
}

bool AimDll::SetProxy(const char* first, long value, const char* second)
{
    return Forward("_SetProxy", first, value, second);
}

bool AimDll::GetStatus(unsigned long& status, bool flag)
{
    return Forward("_GetStatus", &status, flag);
}

bool AimDll::UseDefaultAd(const char* first, const char* second)
{
    return Forward("_UseDefaultAd", first, second);
}

bool AimDll::debugTriggerEvent(int event)
{
    return Forward("_debugTriggerEvent", event);
}
