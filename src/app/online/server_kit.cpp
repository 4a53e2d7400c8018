/*
 * Keeps the servers that a list's owner adds, and plays them back to a callback in the manner of a
 * search. Update starts the round over and enters Querying; Think then reports the next few
 * servers at a time, and returns the state to Idle after the last. Nothing here sends a packet.
 */
#include "app/online/server_kit.h"

#include <algorithm>

namespace {

constexpr std::string_view kPingKey = "ping";

std::string GetSortText(const SKitServer& server, std::string_view key)
{
    return EqualsNoCase(key, kPingKey) ? std::to_string(server.ping) : server.GetString(key);
}

bool IsLess(const std::string& a, const std::string& b, SKitServerList::Comparison comparison)
{
    switch (comparison) {
    case SKitServerList::Comparison::Integer: return ParseInt(a) < ParseInt(b);
    // weak_order gives even a NaN a fixed place; with a plain < it would break the strict ordering
    // that the sort requires.
    case SKitServerList::Comparison::Float: return std::is_lt(std::weak_order(ParseFloat(a), ParseFloat(b)));
    case SKitServerList::Comparison::TextNoCase: return CompareNoCase(a, b) < 0;
    default: return a < b;
    }
}

} // namespace

std::string SKitServer::GetString(std::string_view key, std::string_view fallback) const
{
    return std::string(values.FindName(key) >= 0 ? values.GetValue(key).View() : fallback);
}

int SKitServer::GetInt(std::string_view key, int fallback) const
{
    return values.FindName(key) >= 0 ? values.GetInt(key) : fallback;
}

float SKitServer::GetFloat(std::string_view key, float fallback) const
{
    return values.FindName(key) >= 0 ? values.GetFloat(key) : fallback;
}

SKitServerList::SKitServerList(SKitQuery query, Callback callback)
    : m_Query(std::move(query)), m_fnCallback(std::move(callback))
{
}

const SKitServer* SKitServerList::GetServer(int index) const
{
    return index >= 0 && index < GetCount() ? &m_aServers[index] : nullptr;
}

void SKitServerList::Sort(bool ascending, std::string_view key, Comparison comparison)
{
    std::ranges::stable_sort(m_aServers, [&](const SKitServer& a, const SKitServer& b) {
        // Descending order swaps the operands instead of negating the result, so equal servers
        // still compare as not less and stay in order.
        return IsLess(GetSortText(ascending ? a : b, key), GetSortText(ascending ? b : a, key), comparison);
    });
}

void SKitServerList::Update(bool asynchronous)
{
    m_iReported = 0;
    SetState(State::FetchingList);
    SetState(State::Querying);
    while (!asynchronous && m_eState != State::Idle)
        Think();
}

void SKitServerList::Think()
{
    if (m_eState != State::Querying)
        return;
    // At least one server goes out per call, or a maxConcurrent of 0 would keep a synchronous
    // Update looping for ever.
    for (int left = std::max(m_Query.maxConcurrent, 1); left > 0 && m_iReported < GetCount(); --left) {
        const SKitServer* server = GetServer(m_iReported++);
        // The index has already moved on, so three servers give 33, 66 and 100 percent.
        if (m_fnCallback)
            m_fnCallback(*this, Event::Progress, server, m_iReported * 100 / GetCount());
    }
    if (m_iReported >= GetCount())
        SetState(State::Idle);
}

void SKitServerList::SetState(State state)
{
    // Stored first, so that a callback which asks GetState sees the new state.
    m_eState = state;
    if (m_fnCallback)
        m_fnCallback(*this, Event::StateChanged, nullptr, 0);
}
