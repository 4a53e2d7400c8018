// Finds hosted games, on the local network or at an address. There is no master server to ask, so the
// Internet list holds the local games, the favourite server and the address that was typed last.
#pragma once

#include "sample/game/online/messages.h"

namespace game {

class Browser {
public:
    explicit Browser(Program& program) : m_rProgram(program) {}

    // Asks again, and lists those who have answered lately.
    const SSessionList& List(SSessionKind kind);
    // Update hands the list to the program once the answers are in.
    void RequestServerList();
    void Update();
    // What was found can still be joined.
    void Stop() { m_pEndpoint.reset(); }
    void Forget();

    // The game that the property "Join" names. Throws SessionError.
    Address FindGameToJoin() const;

private:
    struct Game {
        Advert advert;
        Address address;
        uint32_t heardAt;
        uint32_t ping;
    };

    int GetPort() const;
    void Ask(std::string_view host, int port);
    void AskLocalNetwork();
    // Until somebody answers, or the time is up.
    void Listen(uint32_t milliseconds);
    void HandOverServerList();

    Program& m_rProgram;
    std::unique_ptr<Endpoint> m_pEndpoint;
    uint32_t m_uAskedAt = 0;
    std::vector<Game> m_aGames;
    SSessionList m_lSessions;
    bool m_bListWanted = false;
    SGameSpyServerList m_ServerList; // the program keeps a pointer to it
};

} // namespace game
