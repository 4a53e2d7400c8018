// Every sound of the game folder, synthesised: interface, music, nature, animals and weapons.
#pragma once

namespace sample {

class GameFolder;

void AddSounds(GameFolder& folder);

} // namespace sample
