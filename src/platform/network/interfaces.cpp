#include "platform/network/interfaces.h"

#include <memory>
#include <optional>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace platform {
namespace {

constexpr const char* kLoopbackAddress = "127.0.0.1";

std::optional<bool> g_connected;

} // namespace

std::string LocalAddress()
{
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return {};
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);

    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        const bool outward = (entry->ifa_flags & (IFF_UP | IFF_LOOPBACK)) == IFF_UP;
        if (!outward || !entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET)
            continue;
        char text[INET_ADDRSTRLEN];
        if (inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr, text, sizeof text))
            return text;
    }
    return kLoopbackAddress;
}

bool IsNetworkConnected()
{
    if (g_connected)
        return *g_connected;
    const std::string address = LocalAddress();
    return !address.empty() && address != kLoopbackAddress;
}

ScopedNetworkState::ScopedNetworkState(bool connected)
{
    g_connected = connected;
}

ScopedNetworkState::~ScopedNetworkState()
{
    g_connected.reset();
}

} // namespace platform
