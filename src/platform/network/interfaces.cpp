/*
 * Sorts the host's IPv4 interfaces into a kind of connection, reading them anew when asked.
 * ListLinks keeps two outcomes apart: no value when the list cannot be read, and an empty list
 * when nothing is up. A state set by ScopedNetworkState overrides FindConnection, and through it
 * IsNetworkConnected, while LocalAddress still reports the real interfaces.
 */
#include "platform/network/interfaces.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace platform {
namespace {

constexpr const char* kLoopbackAddress = "127.0.0.1";
constexpr const char* kProxyVariables[] = {"http_proxy", "https_proxy", "all_proxy"};

std::optional<Connection> g_connection;

struct Link {
    std::string address;
    bool pointToPoint;
};

// The interfaces that are up, but for the loopback one. None when they cannot be read.
std::optional<std::vector<Link>> ListLinks()
{
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return std::nullopt;
    // Frees the whole list on every way out; the entries must not be used after that, so addresses
    // are copied as text.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);

    std::vector<Link> links;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // Equal only if the up flag is set and the loopback flag is clear.
        const bool outward = (entry->ifa_flags & (IFF_UP | IFF_LOOPBACK)) == IFF_UP;
        // An interface without an address has a null pointer here, so that is tested before the
        // family.
        if (!outward || !entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET)
            continue;
        char text[INET_ADDRSTRLEN];
        if (inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr, text, sizeof text))
            links.push_back({text, (entry->ifa_flags & IFF_POINTOPOINT) != 0});
    }
    return links;
}

bool IsSet(const char* variable)
{
    // A variable that is set but empty counts as not set.
    const char* value = std::getenv(variable);
    return value && *value;
}

} // namespace

std::string LocalAddress()
{
    const auto links = ListLinks();
    if (!links)
        return {};
    return links->empty() ? kLoopbackAddress : links->front().address;
}

Connection FindConnection()
{
    if (g_connection)
        return *g_connection;
    const auto links = ListLinks();
    if (!links)
        return Connection::Unknown;
    // Must come before the test below, because all_of is true for an empty list and would report a
    // modem.
    if (links->empty())
        return std::ranges::any_of(kProxyVariables, IsSet) ? Connection::Proxy : Connection::None;
    return std::ranges::all_of(*links, &Link::pointToPoint) ? Connection::Modem : Connection::Lan;
}

bool IsNetworkConnected()
{
    const Connection connection = FindConnection();
    // Proxy and Unknown both count as not connected.
    return connection == Connection::Lan || connection == Connection::Modem;
}

ScopedNetworkState::ScopedNetworkState(bool connected)
    : ScopedNetworkState(connected ? Connection::Lan : Connection::None)
{
}

ScopedNetworkState::ScopedNetworkState(Connection connection)
{
    g_connection = connection;
}

ScopedNetworkState::~ScopedNetworkState()
{
    g_connection.reset();
}

} // namespace platform
