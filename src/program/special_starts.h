// The three ways of starting that lead past the menus into an online hunt. Each is the last step of the
// start-up.
#pragma once

class SCommandLine;

// The game library says who plays. A hunter who is unknown here is stood in for by the first; without any,
// the player is asked to make one.
void StartFromLobby();

// `connect` (host:port), `name` and `password`. Nothing happens without a host and a name.
void ConnectFromCommandLine(SCommandLine& commandLine);

// Every setting comes from the command line; docs/command-line.md lists them.
void StartDedicatedServer(SCommandLine& commandLine);
