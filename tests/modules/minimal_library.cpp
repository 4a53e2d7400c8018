// The least that a game library can be.
#include "app/library/game_library.h"

namespace game_library {

int Initialize(SGameItems*)
{
    return 1;
}

void Update() {}

int SessionCommand(SSessionCommand, int)
{
    return 1;
}

} // namespace game_library
