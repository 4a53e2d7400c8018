// The catalog's bitmap fonts, rendered from the host's free fonts.
#pragma once

namespace sample {

class GameFolder;

void AddFonts(GameFolder& folder);

} // namespace sample
