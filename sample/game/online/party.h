// The other hunters of an online hunt: their figures in the world, and the program's list of clients.
#pragma once

#include "actors/session/client_info.h"
#include "sample/game/hunt/land.h"
#include "sample/game/online/messages.h"

namespace game {

class Party {
public:
    explicit Party(Program& program);
    ~Party();

    // Lists the player too. Whoever is not among the others is gone.
    void Show(const Land& land, const HunterState& me, std::span<const HunterState> others, float seconds);
    void Hear(const Noise& noise);
    // Null for a hunter who has not been shown yet.
    SClientInfo* FindClient(HunterNumber number);

private:
    SActor& MakeFigure(const HunterState& hunter);
    void Dismiss(std::span<const HunterState> staying);

    Program& m_rProgram;
    SOwningObjectDefList m_lBodies;
    std::map<HunterNumber, SClientInfo> m_Clients;
};

} // namespace game
