/*
 * Writes diagnostic text over the picture, as the application's switches ask: totals over the
 * layouts, the state of one client, and the window that the framework holds as hot.
 * DescribeLayouts and DescribeClient only build the lines, while DrawInspectors chooses among them
 * and writes them. The tables pair a text with a pointer to the member it reports, so a new row is
 * enough for a new line. The layouts are walked without a lock of their own, so the caller must
 * hold the render lock.
 */
#include "screens/hunt/inspectors.h"

#include "actors/scene/actor_world.h"
#include "actors/session/client_info.h"
#include "actors/session/game_items.h"
#include "app/hub/game_objects.h"
#include "app/library/game_dll.h"
#include "core/text/text.h"
#include "screens/hunt/hunt_layouts.h"
#include "ui/layout/game/app_layout.h"

namespace {

constexpr SPoint kHotWindowAt{15, 15};
constexpr SPoint kLinesAt{15, 45};
constexpr int kLineHeight = 15;

// Indexed by the client's physics mode, so the order must follow that enum's values.
constexpr const char* kPhysicsNames[] = {"WLK", "STD", "TRK", "ATV", "BOAT"};

// The format must take three strings in this order: the actor's name, its position and its
// parent's name. The absent text is written as it stands, without formatting.
struct ActorLine {
    const char* format;
    const char* absent;
    SActor* SClientInfo::*actor;
};

// A client has no actor of its own for the control position.
constexpr ActorLine kClientActors[] = {
    {"Hunter: %s Pos: %s Child of: %s", "Hunter: NULL!", &SClientInfo::m_pHunter},
    {"Eyes: %s Pos: %s Child of: %s", "Eyes: NULL!", &SClientInfo::m_pEyes},
    {"Commanding: %s Pos: %s Child of: %s", "Commanding: NULL!", &SClientInfo::m_pCommanding},
    {"ControlPos: %s Pos: %s Child of: %s", "ControlPos: NULL!", &SClientInfo::m_pCommanding},
    {"ControlYaw: %s Pos: %s Child of: %s", "ControlYaw: NULL!", &SClientInfo::m_pControlYaw},
    {"ControlPitch: %s Pos: %s Child of: %s", "ControlPitch: NULL!", &SClientInfo::m_pControlPitch},
};

// Each format takes two integers, the calls before the time, as DescribeLayouts passes them.
constexpr std::pair<const char*, SEvaluationCounters::Counter SEvaluationCounters::*> kEvaluations[] = {
    {" GetInt Calls: %d Time: %d", &SEvaluationCounters::integers},
    {" GetFloat Calls: %d Time: %d", &SEvaluationCounters::floats},
    {" GetString Calls: %d Time: %d", &SEvaluationCounters::texts},
};

// Each format takes a single integer, the sum of that field over the layouts.
constexpr std::pair<const char*, int32_t SLayoutProfile::*> kItemTimes[] = {
    {" Group Time: %d", &SLayoutProfile::groupTime},   {" Draw Time: %d", &SLayoutProfile::drawTime},
    {" Image Time: %d", &SLayoutProfile::imageTime},   {" Window Time: %d", &SLayoutProfile::windowTime},
    {" Sprite Time: %d", &SLayoutProfile::spriteTime},
};

// Adds up what `read` returns for each overlay and game layout, finished ones included until they
// are removed. Layouts on textures are not counted, and without any layouts the sum is 0.
template <class Read>
int Sum(const SHuntLayouts& layouts, Read read)
{
    int sum = 0;
    for (SLayoutLayer layer : {SLayoutLayer::Overlay, SLayoutLayer::Game}) {
        for (const SActiveLayout& layout : layouts.GetList(layer))
            sum += read(layout.GetWindow());
    }
    return sum;
}

std::string DescribeActor(const ActorLine& line, const SActor* actor)
{
    if (!actor)
        return line.absent;
    // An actor without a parent is reported as a child of "none".
    return FormatText(line.format, actor->m_sName.c_str(), actor->m_vPosition.Format().c_str(),
                      actor->GetParent() ? actor->GetParent()->m_sName.c_str() : "none");
}

// The player's own when the library has none of that number.
const SClientInfo& FindClient(int number)
{
    if (SClientList* clients = Hub().GetGameLibrary().GetClientList()) {
        // LockedListGetNext moves the position on as it returns the entry, so the loop has no step
        // of its own and ends when the position becomes null. Entries can be null and are passed
        // over, and the first client with the number wins.
        for (SClientListPosition position = LockedListGetHeadPosition(*clients); position;) {
            const SClientInfo* client = LockedListGetNext(*clients, position);
            if (client && client->m_iNumber == number)
                return *client;
        }
    }
    return *Hub().GetGameItems().m_pClientInfo;
}

void WriteLines(SDXSurface& target, const std::vector<std::string>& lines)
{
    // The first line is at y 45, the second at 60 and the third at 75.
    SPoint at = kLinesAt;
    for (const std::string& line : lines) {
        target.TextOut(at.x, at.y, line);
        at.y += kLineHeight;
    }
}

} // namespace

// Gives nine lines: the item count, three kinds of evaluation with calls and time, and five times.
// Each figure takes a walk of its own through the lists, so the cost grows with the lines as well
// as with the layouts.
std::vector<std::string> DescribeLayouts(const SHuntLayouts& layouts)
{
    const auto profile = [&](int32_t SLayoutProfile::*field) {
        return Sum(layouts, [&](const SAppLayout& layout) { return layout.GetProfile().*field; });
    };
    std::vector<std::string> lines{FormatText("SLayouts : %d", profile(&SLayoutProfile::itemCount))};
    for (const auto& evaluation : kEvaluations) {
        const auto counter = [&](const SAppLayout& layout) {
            return layout.GetEvaluationCounters().*evaluation.second;
        };
        const int calls = Sum(layouts, [&](const SAppLayout& layout) { return counter(layout).calls; });
        const int time = Sum(layouts, [&](const SAppLayout& layout) { return counter(layout).time; });
        lines.push_back(FormatText(evaluation.first, calls, time));
    }
    for (const auto& [format, field] : kItemTimes)
        lines.push_back(FormatText(format, profile(field)));
    return lines;
}

std::vector<std::string> DescribeClient(const SClientInfo& client, const SActorWorld& world)
{
    // The hunter's name is read here only if the world still lists the actor. "(none)" therefore
    // stands both for a client without a hunter and for one whose hunter is not in this world.
    const bool known = client.m_pHunter && world.FindActorIndex(client.m_pHunter) != kNoActor;
    const auto physics = static_cast<int>(client.m_ePhysicsMode);
    // Checked at both ends, because the number is printed whatever it is but may index the table
    // only within it: 2 gives "2 (TRK)", and 7 gives "7 (INVALID!)". std::ssize is signed, which
    // keeps the comparison free of a conversion.
    const bool named = physics >= 0 && physics < std::ssize(kPhysicsNames);
    std::vector<std::string> lines{
        FormatText("Identifier: %s", known ? client.m_pHunter->m_sName.c_str() : "(none)"),
        FormatText("Physics: %d (%s)", physics, named ? kPhysicsNames[physics] : "INVALID!"),
    };
    // Six lines follow the two above, in the order of the table, with the commanding actor in two
    // of them.
    for (const ActorLine& line : kClientActors)
        lines.push_back(DescribeActor(line, client.*line.actor));
    return lines;
}

void DrawInspectors(SDXSurface* target, const SHuntLayouts& layouts)
{
    if (!target)
        return;
    const SAppSwitches& switches = Hub().GetSwitches();
    if (switches.layout)
        WriteLines(*target, DescribeLayouts(layouts));
    // A negative number turns this inspector off, so 0 already selects a client. A number that the
    // library does not know shows the player's own client instead of nothing.
    if (switches.client >= 0)
        WriteLines(*target, DescribeClient(FindClient(switches.client), *Hub().GetGameItems().m_pHuntWorld));
    if (const SWindow* hot = WindowFramework().hot; hot && switches.interface) {
        // Cut to the eight digits that the format prints, so in a 64-bit process only the lower
        // half of the address appears: 0x7FF612345678 is shown as 12345678.
        const auto address = static_cast<unsigned>(reinterpret_cast<uintptr_t>(hot));
        target->TextOut(kHotWindowAt.x, kHotWindowAt.y,
                        FormatText("Hilite Window: %08X (%s)", address, hot->GetRuntimeClass().name));
    }
}
