// Single packets to and from other machines, over UDP. No call waits.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct Endpoint {
    std::string address; // dotted
    int port = 0;
};

struct Datagram {
    Endpoint sender;
    std::string bytes;
};

class DatagramSocket {
public:
    // On every interface. With the port 0 the host picks a free one.
    explicit DatagramSocket(int port = 0);
    ~DatagramSocket();
    DatagramSocket(const DatagramSocket&) = delete;
    DatagramSocket& operator=(const DatagramSocket&) = delete;

    // False when the port is taken, or is none.
    bool IsOpen() const { return m_iDescriptor >= 0; }
    int Port() const { return m_iPort; }

    bool Send(const Endpoint& receiver, std::string_view bytes);
    // Nothing while no packet is waiting.
    std::optional<Datagram> Receive();

private:
    int m_iDescriptor = -1;
    int m_iPort = 0;
};

} // namespace platform
