// Which class each screen number stands for.
#pragma once

#include "app/screens/screen_manager.h"

std::span<const SScreenFactory> GetScreenFactories();
