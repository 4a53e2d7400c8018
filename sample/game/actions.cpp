#include "sample/game/actions.h"

#include "core/values/data_collection.h"

namespace game {
namespace {

// An action's value tells the program what kind it is.
enum Kind {
    kHeld = 0,
    kOnce = 1,
    kLeftClick = 4, // this and the next two come with a ray
    kRightClick = 5,
    kAimed = 6,
    kMouseMove = 7,
    kMouseButtons = 8,
};

// In the order of Action.
constexpr struct {
    const char* name;
    Kind kind;
} kActions[] = {
    {"forward", kHeld},
    {"back", kHeld},
    {"right", kHeld},
    {"left", kHeld},
    {"run", kHeld},
    {"jump", kOnce},
    {"crouch", kOnce},
    {"shift", kHeld},
    {"tright", kHeld},
    {"tleft", kHeld},
    {"lup", kHeld},
    {"ldown", kHeld},
    {"use", kOnce},
    {"use2", kOnce},
    {"weapon", kOnce},
    {"lower", kOnce},
    {"open", kOnce},
    {"close", kOnce},
    {"zoomin", kOnce},
    {"zoomout", kOnce},
    {"viewdec", kOnce},
    {"viewinc", kOnce},
    {"cycle", kOnce},
    {"removeactiveitem", kOnce},
    {"nextweapon", kOnce},
    {"map", kOnce},
    {"menu", kOnce},
    {"snapshot", kOnce},
    {"chat", kOnce},
    {"turnaxis", kHeld},
    {"lookaxis", kHeld},
    {"clickleft", kLeftClick},
    {"clickright", kRightClick},
    {"gunshot", kAimed},
    {"mousemove", kMouseMove},
    {"mousebuttons", kMouseButtons},
};
static_assert(std::size(kActions) == static_cast<size_t>(Action::Count));

const char* NameOf(Action action)
{
    return kActions[static_cast<int>(action)].name;
}

} // namespace

void PublishActions(SDataCollection& actions)
{
    int index = 0;
    for (const auto& action : kActions)
        actions.SetAt(index++, action.name, std::to_string(action.kind));
    // The two axes are looked up the other way round.
    actions.SetAt(index++, "2", NameOf(Action::LookAxis));
    actions.SetAt(index, "3", NameOf(Action::TurnAxis));
}

} // namespace game
