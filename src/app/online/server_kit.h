// The server-list kit, which the program shares with the game library: servers with their values by key.
// There is no master server. Whoever owns a list adds the servers that it can reach.
#pragma once

#include "core/values/data_collection.h"

#include <functional>
#include <string>
#include <vector>

struct SKitServer {
    // The fall-back serves when the server did not report the key.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;

    std::string address; // dotted
    int queryPort = 0;
    int ping = 0; // milliseconds
    // The game list reads "hostname", "mapname", "gametype", "gamever", "numplayers", "maxplayers", "hostport",
    // "password", "date" (MMDDYYYY), "ServerCleanMode", "ServerShootHunters", "ServerLog", "ServerTimeLimit",
    // "ServerKillLimit" and "ServerFloodLimit".
    SDataCollection values{0, 1};
};

// What a master server would be asked with.
struct SKitQuery {
    std::string gameName;
    std::string engineName;
    std::string secretKey;
    int maxConcurrent = 1;
};

class SKitServerList {
public:
    enum class State { Idle = 0, FetchingList = 1, SearchingLan = 2, Querying = 3 };
    enum class Event { StateChanged = 1, Progress = 2 };
    enum class Comparison { Integer = 0, Float = 1, Text = 2, TextNoCase = 3 };

    // Progress comes with a server and the percentage done.
    using Callback = std::function<void(SKitServerList& list, Event event, const SKitServer* server, int percent)>;

    explicit SKitServerList(SKitQuery query = {}, Callback callback = {});

    void Add(SKitServer server) { m_aServers.push_back(std::move(server)); }
    void Clear() { m_aServers.clear(); }
    int GetCount() const { return static_cast<int>(m_aServers.size()); }
    // Null out of range.
    const SKitServer* GetServer(int index) const;
    // The key "ping" is the measured ping. Equal servers keep their order.
    void Sort(bool ascending, std::string_view key, Comparison comparison);

    // Reports each server to the callback: at once, or a few at each Think.
    void Update(bool asynchronous);
    void Think();
    State GetState() const { return m_eState; }

private:
    void SetState(State state);

    SKitQuery m_Query;
    Callback m_fnCallback;
    std::vector<SKitServer> m_aServers;
    State m_eState = State::Idle;
    int m_iReported = 0;
};
