// One UDP socket, over ENet: connections to peers, and single datagrams beside them for finding games.
#pragma once

#include "sample/game/program.h"

#include <optional>
#include <span>

struct _ENetHost;
struct _ENetEvent;

namespace game {

using Bytes = std::vector<uint8_t>;

struct Address {
    // "host" or "host:port". Null for a name that cannot be found.
    static std::optional<Address> Parse(std::string_view text, int defaultPort);
    // Dotted, without the port.
    std::string GetHostText() const;

    uint32_t host = 0; // in network order; 0 is any
    uint16_t port = 0;
};

// Milliseconds of real time, whatever the program's clock does.
uint32_t NetworkTime();

class Endpoint {
public:
    // From 0 to one below the number of peers.
    using Peer = size_t;
    enum class Delivery { Sure, Latest };
    // How long a peer may be silent: a few seconds, or long enough for it to load its area.
    enum class Patience { Short, Loading };

    struct Event {
        enum class Kind { Connected, Left, Packet, Datagram };

        Kind kind;
        Peer peer = 0; // none for a datagram
        Address from;
        Bytes bytes;
    };

    // Port 0 takes any. Throws SessionError.
    Endpoint(const Address& own, size_t peers, SCommStatistics& traffic);
    // Says goodbye to its peers.
    ~Endpoint();
    Endpoint(const Endpoint&) = delete;
    Endpoint& operator=(const Endpoint&) = delete;

    // Waits at most that long for the first event.
    std::vector<Event> Poll(uint32_t milliseconds = 0);
    // No line is in use, not even by a caller that is still being let in or one that is being let go.
    bool IsQuiet() const;
    // Waits at most that long until something arrives, a datagram too, and leaves it for Poll. Only for a
    // quiet endpoint: meanwhile nothing is sent or resent.
    void AwaitTraffic(uint32_t milliseconds);

    void Connect(const Address& address);
    // Once what was sent to it has arrived.
    void Disconnect(Peer peer);
    // Until it is trusted, a peer counts against the few that one address may have waiting. It is forgotten
    // when it leaves.
    void Trust(Peer peer);
    void SetPatience(Peer peer, Patience patience);
    // What a caller hears when every line is taken, as a datagram. Until this is given, it hears nothing.
    void TurnAwayWhenFull(const Bytes& bytes) { m_aTurnAway = bytes; }
    void Send(Peer peer, const Bytes& bytes, Delivery delivery);
    void SendDatagram(const Address& to, const Bytes& bytes);

    uint32_t GetPing(Peer peer) const;
    uint16_t GetPort() const;

private:
    static int Intercept(_ENetHost* host, _ENetEvent*);
    // True when the datagram was a call that is not let through.
    bool Screen(std::span<const uint8_t> data);
    void Take(const _ENetEvent& event);

    _ENetHost* m_pHost;
    SCommStatistics& m_rTraffic;
    std::vector<Event> m_aEvents;
    std::vector<bool> m_aTrusted;
    Bytes m_aTurnAway;
};

} // namespace game
