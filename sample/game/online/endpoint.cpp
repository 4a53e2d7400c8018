#include "sample/game/online/endpoint.h"

#include <algorithm>
#include <cstring>
#include <enet/enet.h>
#include <utility>

namespace game {
namespace {

// No packet of ENet's own begins like this.
constexpr uint8_t kDatagramMark[] = {0xFF, 0xFF, 0xFF, 0xFF, 'T', 'V', '5'};
constexpr size_t kChannels = 2; // one for each kind of delivery
constexpr size_t kLongestPacket = 8192;
constexpr size_t kMostEventsInAPoll = 1024;
// Milliseconds of silence after which a peer is gone. ENet asks a quiet peer for an answer twice a second,
// so a link that is slow but alive always has something to say within them. A resend whose wait has grown
// to that many times the first finds silence already.
struct Timeout {
    uint32_t growth, least, most;
};
constexpr Timeout kShortTimeout{8, 3'000, 5'000}, kLoadingTimeout{0, 20'000, 30'000};
// Callers that have not yet been let in, from one address; more calls from there are not answered.
constexpr size_t kMostWaitingPerAddress = 3;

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
    m_aTrusted.resize(m_pHost->peerCount);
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
    // ENet forgets the timeout of a line when its peer leaves, and a caller keeps that line before it is
    // seen here.
    for (ENetPeer& peer : std::span(m_pHost->peers, m_pHost->peerCount)) {
        if (peer.state == ENET_PEER_STATE_DISCONNECTED)
            SetPatience(static_cast<Peer>(&peer - m_pHost->peers), Patience::Short);
    }
    ENetEvent event;
    while (m_aEvents.size() < kMostEventsInAPoll &&
           enet_host_service(m_pHost, &event, std::exchange(milliseconds, 0)) > 0)
        Take(event);
    m_rTraffic.sent += std::exchange(m_pHost->totalSentData, 0);
    m_rTraffic.received += std::exchange(m_pHost->totalReceivedData, 0);
    return std::exchange(m_aEvents, {});
}

bool Endpoint::IsQuiet() const
{
    return std::ranges::all_of(std::span(m_pHost->peers, m_pHost->peerCount),
                               [](const ENetPeer& peer) { return peer.state == ENET_PEER_STATE_DISCONNECTED; });
}

void Endpoint::AwaitTraffic(uint32_t milliseconds)
{
    enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE | ENET_SOCKET_WAIT_INTERRUPT;
    enet_socket_wait(m_pHost->socket, &condition, milliseconds);
}

int Endpoint::Intercept(ENetHost* host, ENetEvent*)
{
    const std::span data(host->receivedData, host->receivedDataLength);
    if (data.size() < sizeof kDatagramMark || !std::ranges::equal(data.first(sizeof kDatagramMark), kDatagramMark))
        return g_pPolling->Screen(data) ? 1 : 0;
    g_pPolling->m_aEvents.push_back({.kind = Event::Kind::Datagram,
                                     .from = {host->receivedAddress.host, host->receivedAddress.port},
                                     .bytes = {data.begin() + sizeof kDatagramMark, data.end()}});
    return 1;
}

// A call is a packet from a peer without a number that begins with a connect command. ENet would give it a
// free line, or drop it in silence when there is none.
bool Endpoint::Screen(std::span<const uint8_t> data)
{
    if (data.size() < sizeof(uint16_t))
        return false;
    const uint16_t header = static_cast<uint16_t>(data[0] << 8 | data[1]);
    const size_t headerSize = header & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME ? sizeof(ENetProtocolHeader) : 2;
    ENetProtocolConnect call;
    if ((header & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) != 0 ||
        (header & ENET_PROTOCOL_MAXIMUM_PEER_ID) != ENET_PROTOCOL_MAXIMUM_PEER_ID ||
        data.size() < headerSize + sizeof call)
        return false;
    std::memcpy(&call, data.data() + headerSize, sizeof call);
    if ((call.header.command & ENET_PROTOCOL_COMMAND_MASK) != ENET_PROTOCOL_COMMAND_CONNECT)
        return false;

    const ENetAddress& from = m_pHost->receivedAddress;
    size_t waiting = 0;
    bool lineFree = false;
    for (const ENetPeer& peer : std::span(m_pHost->peers, m_pHost->peerCount)) {
        if (peer.state == ENET_PEER_STATE_DISCONNECTED) {
            lineFree = true;
        } else if (peer.address.host == from.host) {
            if (peer.address.port == from.port && peer.connectID == call.connectID)
                return false; // the caller asks again, and ENet knows it
            waiting += m_aTrusted[static_cast<size_t>(&peer - m_pHost->peers)] ? 0 : 1;
        }
    }
    if (waiting >= kMostWaitingPerAddress)
        return true;
    if (!lineFree && !m_aTurnAway.empty())
        SendDatagram({from.host, from.port}, m_aTurnAway);
    return !lineFree;
}

void Endpoint::Take(const ENetEvent& event)
{
    Event taken{Event::Kind::Left,
                static_cast<Peer>(event.peer - m_pHost->peers),
                {event.peer->address.host, event.peer->address.port}};
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
        taken.kind = Event::Kind::Connected;
        m_aTrusted[taken.peer] = false;
        SetPatience(taken.peer, Patience::Short);
    } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        taken.kind = Event::Kind::Packet;
        taken.bytes.assign(event.packet->data, event.packet->data + event.packet->dataLength);
        enet_packet_destroy(event.packet);
    } else {
        m_aTrusted[taken.peer] = false;
    }
    m_aEvents.push_back(std::move(taken));
}

void Endpoint::Connect(const Address& address)
{
    const ENetAddress to = ToENet(address);
    if (ENetPeer* peer = enet_host_connect(m_pHost, &to, kChannels, 0))
        SetPatience(static_cast<Peer>(peer - m_pHost->peers), Patience::Short);
}

void Endpoint::Disconnect(Peer peer)
{
    enet_peer_disconnect_later(&m_pHost->peers[peer], 0);
}

void Endpoint::Trust(Peer peer)
{
    m_aTrusted[peer] = true;
}

void Endpoint::SetPatience(Peer peer, Patience patience)
{
    const Timeout& timeout = patience == Patience::Short ? kShortTimeout : kLoadingTimeout;
    enet_peer_timeout(&m_pHost->peers[peer], timeout.growth, timeout.least, timeout.most);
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
