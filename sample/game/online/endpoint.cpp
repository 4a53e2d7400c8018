#include "sample/game/online/endpoint.h"

#include <algorithm>
#include <enet/enet.h>
#include <utility>

namespace game {
namespace {

// No packet of ENet's own begins like this.
constexpr uint8_t kDatagramMark[] = {0xFF, 0xFF, 0xFF, 0xFF, 'T', 'V', '5'};
constexpr size_t kChannels = 2; // one for each kind of delivery
constexpr size_t kLongestPacket = 8192;
constexpr size_t kMostEventsInAPoll = 1024;
// A peer is silent for as long as it loads its area.
constexpr uint32_t kLeastPatience = 20'000, kMostPatience = 30'000;

// ENet's hook gets no pointer of ours.
Endpoint* g_pPolling = nullptr;

ENetAddress ToENet(const Address& address)
{
    return {address.host, address.port};
}

} // namespace

std::optional<Address> Address::Parse(std::string_view text, int defaultPort)
{
    const size_t colon = text.find(':');
    const int port = colon == text.npos ? defaultPort : ParseInt(text.substr(colon + 1));
    ENetAddress found{};
    if (port < 0 || port > UINT16_MAX ||
        enet_address_set_host(&found, std::string(Trim(text.substr(0, colon))).c_str()) != 0)
        return std::nullopt;
    return Address{found.host, static_cast<uint16_t>(port)};
}

std::string Address::GetHostText() const
{
    const ENetAddress address = ToENet(*this);
    char text[32] = {};
    enet_address_get_host_ip(&address, text, sizeof text);
    return text;
}

uint32_t NetworkTime()
{
    return enet_time_get();
}

Endpoint::Endpoint(const Address& own, size_t peers, SCommStatistics& traffic) : m_rTraffic(traffic)
{
    const ENetAddress address = ToENet(own);
    m_pHost = enet_initialize() == 0 ? enet_host_create(&address, peers, kChannels, 0, 0) : nullptr;
    if (!m_pHost)
        throw SessionError(FormatText("Port %d cannot be used. Is a game hosted here already?", own.port));
    m_pHost->intercept = Intercept;
    m_pHost->maximumPacketSize = kLongestPacket;
}

Endpoint::~Endpoint()
{
    for (ENetPeer& peer : std::span(m_pHost->peers, m_pHost->peerCount))
        enet_peer_disconnect_now(&peer, 0);
    enet_host_destroy(m_pHost);
    enet_deinitialize();
}

std::vector<Endpoint::Event> Endpoint::Poll(uint32_t milliseconds)
{
    g_pPolling = this;
    ENetEvent event;
    while (m_aEvents.size() < kMostEventsInAPoll &&
           enet_host_service(m_pHost, &event, std::exchange(milliseconds, 0)) > 0)
        Take(event);
    m_rTraffic.sent += std::exchange(m_pHost->totalSentData, 0);
    m_rTraffic.received += std::exchange(m_pHost->totalReceivedData, 0);
    return std::exchange(m_aEvents, {});
}

int Endpoint::Intercept(ENetHost* host, ENetEvent*)
{
    const std::span data(host->receivedData, host->receivedDataLength);
    if (data.size() < sizeof kDatagramMark || !std::ranges::equal(data.first(sizeof kDatagramMark), kDatagramMark))
        return 0;
    g_pPolling->m_aEvents.push_back({.kind = Event::Kind::Datagram,
                                     .from = {host->receivedAddress.host, host->receivedAddress.port},
                                     .bytes = {data.begin() + sizeof kDatagramMark, data.end()}});
    return 1;
}

void Endpoint::Take(const ENetEvent& event)
{
    Event taken{Event::Kind::Left,
                static_cast<Peer>(event.peer - m_pHost->peers),
                {event.peer->address.host, event.peer->address.port}};
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
        taken.kind = Event::Kind::Connected;
        enet_peer_timeout(event.peer, 0, kLeastPatience, kMostPatience);
    } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        taken.kind = Event::Kind::Packet;
        taken.bytes.assign(event.packet->data, event.packet->data + event.packet->dataLength);
        enet_packet_destroy(event.packet);
    }
    m_aEvents.push_back(std::move(taken));
}

void Endpoint::Connect(const Address& address)
{
    const ENetAddress to = ToENet(address);
    enet_host_connect(m_pHost, &to, kChannels, 0);
}

void Endpoint::Disconnect(Peer peer)
{
    enet_peer_disconnect_later(&m_pHost->peers[peer], 0);
}

void Endpoint::Send(Peer peer, const Bytes& bytes, Delivery delivery)
{
    const uint32_t flags =
        delivery == Delivery::Sure ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
    if (packet && enet_peer_send(&m_pHost->peers[peer], static_cast<uint8_t>(delivery), packet) != 0)
        enet_packet_destroy(packet);
    enet_host_flush(m_pHost);
}

void Endpoint::SendDatagram(const Address& to, const Bytes& bytes)
{
    Bytes data(std::begin(kDatagramMark), std::end(kDatagramMark));
    data.insert(data.end(), bytes.begin(), bytes.end());
    const ENetAddress address = ToENet(to);
    const ENetBuffer buffer{data.data(), data.size()};
    enet_socket_send(m_pHost->socket, &address, &buffer, 1);
}

uint32_t Endpoint::GetPing(Peer peer) const
{
    return m_pHost->peers[peer].roundTripTime;
}

uint16_t Endpoint::GetPort() const
{
    return m_pHost->address.port;
}

} // namespace game
