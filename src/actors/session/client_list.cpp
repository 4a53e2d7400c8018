/*
 * Wraps a standard list so that a walk can be made in single locked steps: take the head position,
 * then let LockedListGetNext return a client and advance until the position is empty. The lock is
 * not held between steps, so a caller must not let a node be erased while it holds a position
 * there.
 */
#include "actors/session/client_list.h"

#include <mutex>

namespace {

// Shared by all lists and not recursive: an operation that called another one here while holding
// it would deadlock.
std::mutex s_clientListLock;

SClientListPosition ToPosition(SClientList& list, SClientList::iterator at)
{
    return at == list.end() ? SClientListPosition() : at;
}

} // namespace

SClientListPosition LockedListGetHeadPosition(SClientList& list)
{
    const std::lock_guard lock(s_clientListLock);
    return ToPosition(list, list.begin());
}

SClientInfo* LockedListGetNext(SClientList& list, SClientListPosition& position)
{
    const std::lock_guard lock(s_clientListLock);
    if (!position)
        return nullptr;
    // Read before the position moves on, since the last step empties it.
    SClientInfo* client = **position;
    position = ToPosition(list, std::next(*position));
    return client;
}

SClientInfo* LockedListGetAt(SClientListPosition position)
{
    const std::lock_guard lock(s_clientListLock);
    return position ? **position : nullptr;
}

SClientInfo** LockedListGetAtRef(SClientListPosition position)
{
    const std::lock_guard lock(s_clientListLock);
    // Points at the list's own slot, so it is valid only while that node exists.
    return position ? std::to_address(*position) : nullptr;
}

int LockedListGetCount(const SClientList& list)
{
    const std::lock_guard lock(s_clientListLock);
    return static_cast<int>(list.size());
}

SClientListPosition LockedListFindIndex(SClientList& list, int index)
{
    const std::lock_guard lock(s_clientListLock);
    if (index < 0 || index >= std::ssize(list))
        return std::nullopt;
    return std::next(list.begin(), index);
}

SClientListPosition LockedListAddTail(SClientList& list, SClientInfo* client)
{
    const std::lock_guard lock(s_clientListLock);
    return list.insert(list.end(), client);
}
