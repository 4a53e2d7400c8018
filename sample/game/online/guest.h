// The joining side of an online hunt: it shows the host's deer and hunters, and reports its own doings.
#pragma once

#include "sample/game/hunt/company.h"
#include "sample/game/online/party.h"

namespace game {

class Guest : public Company {
public:
    // Waits for the host's answer. Throws SessionError with the reason when it is no welcome.
    Guest(Program& program, const Setup& setup, const Address& host);

    const Conditions& GetConditions() const { return m_Welcome.conditions; }

    void Update(float seconds) override;
    void Tell(const Deed& deed) override { Send(deed); }
    void Say(std::string_view line) override { Send(Line{CleanText(line, kLongestLine)}); }

    HunterNumber GetOwnNumber() const override { return m_Welcome.number; }
    std::vector<HunterState> GetOthers() const override { return m_aOthers; }
    bool KeepsHerd() const override { return false; }
    bool IsOnline() const override { return true; }
    std::optional<double> GetTimeLeft() const override { return m_oTimeLeft; }
    std::string GetEnding() const override { return m_strEnding; }

private:
    bool TakeAnswer(const Endpoint::Event& event, const Hello& hello, const Address& host);
    void Take(const Endpoint::Event& event);
    void TakeSnapshot(const Snapshot& snapshot);
    void Send(const Message& message, Endpoint::Delivery delivery = Endpoint::Delivery::Sure);

    Program& m_rProgram;
    Endpoint m_Endpoint;
    Party m_Party;
    Welcome m_Welcome;
    bool m_bConnected = false;                   // a game answered at the address, though it may not let us in
    std::vector<Endpoint::Event> m_aEarlyEvents; // what came right behind the welcome
    std::vector<HunterState> m_aOthers;
    std::optional<double> m_oTimeLeft;
    float m_fSinceReport = 0;
    std::string m_strEnding;
};

} // namespace game
