// Which groups of a model are drawn. The object pass and the shadows must agree on it.
#pragma once

class QFMHandle;

// Marks as drawn exactly those groups that are shown, visible in the chosen frame, and have faces and
// a texture. False when there is none.
bool ChooseDrawnGroups(QFMHandle& instance);
