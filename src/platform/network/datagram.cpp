/*
 * Wraps one non-blocking IPv4 socket. The constructor leaves either a bound descriptor with its
 * real port or a descriptor of -1, on which sending and receiving simply fail. Both directions use
 * the same dotted form of address, so the sender of a received packet can be passed straight back
 * to Send.
 */
#include "platform/network/datagram.h"

#include <cstdint>
#include <utility>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {
namespace {

// An IPv4 packet carries at most 65507 bytes of UDP data, so Receive never cuts one short.
constexpr size_t kLargestPacket = 65536;

std::optional<sockaddr_in> ToSocketAddress(const Endpoint& endpoint)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(endpoint.port));
    // The range is checked on the original int, because the cast above would turn port 65537 into
    // 1.
    if (!std::in_range<uint16_t>(endpoint.port) || inet_pton(AF_INET, endpoint.address.c_str(), &address.sin_addr) != 1)
        return std::nullopt;
    return address;
}

sockaddr* AsGeneric(sockaddr_in& address)
{
    return reinterpret_cast<sockaddr*>(&address);
}

} // namespace

DatagramSocket::DatagramSocket(int port)
{
    std::optional<sockaddr_in> address = ToSocketAddress({"0.0.0.0", port});
    if (!address)
        return;
    m_iDescriptor = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (!IsOpen())
        return;
    socklen_t size = sizeof *address;
    // getsockname overwrites the address with the bound one, which is how a requested port 0
    // becomes the real number.
    if (bind(m_iDescriptor, AsGeneric(*address), size) == 0 &&
        getsockname(m_iDescriptor, AsGeneric(*address), &size) == 0)
        m_iPort = ntohs(address->sin_port);
    else
        close(std::exchange(m_iDescriptor, -1));
}

DatagramSocket::~DatagramSocket()
{
    if (IsOpen())
        close(m_iDescriptor);
}

bool DatagramSocket::Send(const Endpoint& receiver, std::string_view bytes)
{
    std::optional<sockaddr_in> address = ToSocketAddress(receiver);
    return address && sendto(m_iDescriptor, bytes.data(), bytes.size(), 0, AsGeneric(*address), sizeof *address) >= 0;
}

std::optional<Datagram> DatagramSocket::Receive()
{
    char bytes[kLargestPacket];
    sockaddr_in address{};
    socklen_t size = sizeof address;
    const ssize_t count = recvfrom(m_iDescriptor, bytes, sizeof bytes, 0, AsGeneric(address), &size);
    char dotted[INET_ADDRSTRLEN];
    // A count of 0 is an empty packet, not a failure, and is returned with its sender.
    if (count < 0 || !inet_ntop(AF_INET, &address.sin_addr, dotted, sizeof dotted))
        return std::nullopt;
    return Datagram{{dotted, ntohs(address.sin_port)}, {bytes, static_cast<size_t>(count)}};
}

} // namespace platform
