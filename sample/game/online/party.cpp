/*
 * Gives each other hunter in an online hunt a client entry and a figure. Show, called on every
 * step, brings both in line with the hunters it is given: it drops those who are gone, makes
 * figures for newcomers and moves the rest. The program's client list holds pointers to these
 * entries, so it is rebuilt after each removal and cleared in the destructor.
 */
#include "sample/game/online/party.h"

#include "actors/scene/actor_world.h"
#include "core/values/object_parser.h"
#include "sample/game/hunt/figure.h"
#include "sample/game/hunt/sounds.h"

#include <algorithm>

namespace game {
namespace {

constexpr float kShotReach = 700, kCallReach = 150;

void Pose(SActor& figure, const HunterState& hunter, float seconds)
{
    const char* animation = hunter.walking ? "walk" : "stand";
    KeepAnimation(figure, animation, true);
    if (const SActorList* children = figure.GetChildren())
        KeepAnimation(*children->front(), animation, true);
    AdvanceAnimations(figure, seconds);
    figure.SetFlag(SActorFlag::Visible, hunter.presence > 0);
}

} // namespace

Party::Party(Program& program) : m_rProgram(program)
{
    SObjectParser parser;
    parser.SetTargetList(&m_lBodies);
    parser.ParseFile(program.items.m_sHunterPath.ToString() + "hunters.sss");
}

Party::~Party()
{
    // With nobody staying, all figures leave the world while their entries still exist.
    Dismiss({});
    m_rProgram.clients.clear();
    m_rProgram.Client().m_iNumber = -1;
}

void Party::Show(const Land& land, const HunterState& me, std::span<const HunterState> others, float seconds)
{
    Dismiss(others);
    SClientInfo& own = m_rProgram.Client();
    own.m_iNumber = me.number;
    own.m_sText = me.name;
    m_rProgram.clients = {&own};
    for (const HunterState& hunter : others) {
        SClientInfo& client = m_Clients[hunter.number];
        client.m_iNumber = client.m_iLimiterKey = hunter.number;
        client.m_sText = hunter.name;
        // The figure is made once, when the entry is new, and later steps reuse it. Dismiss and
        // Hear rely on this pointer being set.
        if (!client.m_pHunter)
            client.m_pHunter = &MakeFigure(hunter);
        m_rProgram.clients.push_back(&client);
        Trail(*client.m_pHunter, land, {hunter.position, hunter.heading}, seconds);
        Pose(*client.m_pHunter, hunter, seconds);
    }
}

// In the first body of the right sex: a peer never names a file of ours.
SActor& Party::MakeFigure(const HunterState& hunter)
{
    SActor& figure = *m_rProgram.World().CreateActor();
    figure.m_sName = "Hunter";
    figure.SetFlag(SActorFlag::PitchToSlope, false);
    const auto body = std::ranges::find_if(m_lBodies, [&](const SObjectDef* def) {
        return def->IsDerivedFrom("Hunter") && (def->GetInt("Male") != 0) == hunter.male;
    });
    // With no fitting body the figure stays without a model but is still returned, so that
    // m_pHunter is set after Show.
    if (body != m_lBodies.end()) {
        const std::string folder = m_rProgram.items.m_sHunterPath.ToString();
        figure.SetModelName(folder + (*body)->GetValue("LowerBody").ToString());
        AttachModel(figure, (*body)->GetValue("ConnectGroup"), folder + (*body)->GetValue("UpperBody").ToString());
    }
    return figure;
}

void Party::Dismiss(std::span<const HunterState> staying)
{
    std::erase_if(m_Clients, [&](auto& entry) {
        const bool gone = std::ranges::count(staying, entry.first, &HunterState::number) == 0;
        if (gone)
            RemoveActor(*entry.second.m_pHunter);
        return gone;
    });
}

void Party::Hear(const Noise& noise)
{
    // A number without an entry, such as this player's own, makes no sound. A shot is given a
    // reach of 700, a call 150.
    if (const SClientInfo* client = FindClient(noise.hunter))
        PlaySoundAt(m_rProgram, noise.isShot ? "Weapon:shot" : "Deer:grunt", client->m_pHunter->m_vPosition,
                    noise.isShot ? kShotReach : kCallReach);
}

SClientInfo* Party::FindClient(HunterNumber number)
{
    // The pointer lasts only until the hunter is dismissed, so it must not be kept from one step
    // to the next.
    const auto found = m_Clients.find(number);
    return found == m_Clients.end() ? nullptr : &found->second;
}

} // namespace game
