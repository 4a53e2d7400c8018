// What shows while the game starts: the splash picture and the opening movie.
#pragma once

namespace sample {

class GameFolder;

void AddSplash(GameFolder& folder);

} // namespace sample
