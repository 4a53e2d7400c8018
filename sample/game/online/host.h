// The hosting side of an online hunt. It keeps the herd and the score; each guest says where it walks
// and what it has hit.
#pragma once

#include "sample/game/hunt/company.h"
#include "sample/game/online/party.h"

#include <set>

namespace game {

class Host : public Company {
public:
    // Opens the port. Throws SessionError.
    Host(Program& program, const Setup& setup);

    void Enter(Scene& scene) override;
    void Update(float seconds) override;
    void Tell(const Deed& deed) override { Pass(m_pScene->me, deed); }
    void Say(std::string_view line) override { Relay(m_pScene->me, line); }

    std::vector<HunterState> GetOthers() const override;
    bool IsOnline() const override { return true; }
    std::optional<double> GetTimeLeft() const override { return m_Limits.GetTimeLeft(m_pScene->daylight); }
    std::string GetEnding() const override { return m_strEnding; }

private:
    using Peer = Endpoint::Peer;

    void Take(const Endpoint::Event& event);
    void Admit(Peer peer, const Hello& hello);
    std::string FindObjection(const Hello& hello) const;
    void TakeFromGuest(Peer peer, const Message& message);
    void MoveGuest(HunterState& guest, const HunterState& news);
    void DropSilentCallers();

    void Pass(const HunterState& hunter, const Deed& deed);
    void Relay(const HunterState& speaker, std::string_view line);
    void CountKills();
    void Announce(const std::string& text, std::optional<HunterNumber> whoKnows = {});
    void Broadcast(const Message& message, Endpoint::Delivery delivery = Endpoint::Delivery::Sure);

    // The host too, unless it is a dedicated server.
    std::vector<HunterState> GetHunters() const;
    Advert MakeAdvert() const;

    Program& m_rProgram;
    Conditions m_Conditions;
    Limits m_Limits;
    int m_iMostPlayers;
    Endpoint m_Endpoint;
    Party m_Party;
    uint32_t m_uIdentity;
    std::map<Peer, uint32_t> m_Callers; // who has not said Hello yet, and since when
    std::map<Peer, HunterState> m_Guests;
    std::set<DeerNumber> m_Counted;
    float m_fSinceSnapshot = 0;
    std::string m_strEnding;
};

} // namespace game
