// Which of the program's functions stands in which slot of the game library's table.
#pragma once

struct SGameCallbacks;

// Every slot but the library's own.
void FillCallbackTable(SGameCallbacks& table);
