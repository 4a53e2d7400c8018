#include "sample/data/screens/screens.h"

#include "sample/data/interface/window_tree.h"

namespace sample {

void AddScreens([[maybe_unused]] GameFolder& folder) {}

} // namespace sample
