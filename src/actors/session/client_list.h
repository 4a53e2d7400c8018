// The game library's list of clients, which its threads share with the in-hunt screen. Each of these
// operations holds the one client-list lock for its single access.
#pragma once

#include <list>
#include <optional>

class SClientInfo;

// The clients are borrowed.
using SClientList = std::list<SClientInfo*>;
// Empty beyond the last client.
using SClientListPosition = std::optional<SClientList::iterator>;

SClientListPosition LockedListGetHeadPosition(SClientList& list);
// The client at the position, which then moves on. Here and below, an empty position gives null.
SClientInfo* LockedListGetNext(SClientList& list, SClientListPosition& position);
SClientInfo* LockedListGetAt(SClientListPosition position);
SClientInfo** LockedListGetAtRef(SClientListPosition position);
int LockedListGetCount(const SClientList& list);
SClientListPosition LockedListFindIndex(SClientList& list, int index);
SClientListPosition LockedListAddTail(SClientList& list, SClientInfo* client);
