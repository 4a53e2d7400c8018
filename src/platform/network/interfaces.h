// What the machine knows of its own network. Nothing here sends a packet.
#pragma once

#include <string>

namespace platform {

// The dotted address of the first interface that is up and not the loopback one; else "127.0.0.1".
// Empty when the interfaces cannot be read.
std::string LocalAddress();

// Whether such an interface is up.
bool IsNetworkConnected();

// For tests: the answer of IsNetworkConnected while it lives.
class ScopedNetworkState {
public:
    explicit ScopedNetworkState(bool connected);
    ~ScopedNetworkState();
    ScopedNetworkState(const ScopedNetworkState&) = delete;
    ScopedNetworkState& operator=(const ScopedNetworkState&) = delete;
};

} // namespace platform
