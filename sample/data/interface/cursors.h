// The three mouse pointers that the settings offer.
#pragma once

namespace sample {

class GameFolder;

void AddCursors(GameFolder& folder);

} // namespace sample
