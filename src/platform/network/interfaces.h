// What the machine knows of its own network. Nothing here sends a packet.
#pragma once

#include <string>

namespace platform {

// The dotted address of the first interface that is up and not the loopback one; else "127.0.0.1".
// Empty when the interfaces cannot be read.
std::string LocalAddress();

// Whether such an interface is up.
bool IsNetworkConnected();

// How the machine reaches the Internet. A point-to-point link is a modem's. Proxy means that there is no
// link, but the environment names a proxy; Unknown, that the interfaces cannot be read.
enum class Connection { Unknown, None, Lan, Modem, Proxy };
Connection FindConnection();

// For tests: the answers of IsNetworkConnected and FindConnection while it lives.
class ScopedNetworkState {
public:
    explicit ScopedNetworkState(bool connected);
    explicit ScopedNetworkState(Connection connection);
    ~ScopedNetworkState();
    ScopedNetworkState(const ScopedNetworkState&) = delete;
    ScopedNetworkState& operator=(const ScopedNetworkState&) = delete;
};

} // namespace platform
