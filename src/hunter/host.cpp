/*
 * Holds the one host that the rules share; SetHunterHost swaps the pointer without owning it, and
 * HunterHost throws while it is null.
 */
#include "hunter/host.h"

#include <stdexcept>
#include <utility>

namespace {

SHunterHost* g_pHost = nullptr;

} // namespace

SHunterHost* SetHunterHost(SHunterHost* host)
{
    return std::exchange(g_pHost, host);
}

bool HasHunterHost()
{
    return g_pHost != nullptr;
}

SHunterHost& HunterHost()
{
    if (!HasHunterHost())
        throw std::logic_error("The hunter's rules have no host");
    return *g_pHost;
}
