// What every test and benchmark program sets up before its first case.
#pragma once

// Selects the host's drivers that need no display and no sound card, lifts the frame cap and registers all classes.
void PrepareTestEnvironment();
