// SGameSpyServerList, the Internet games as the game library hands them to the game list, and
// SGameSpyServerInfo, one of them as the screens read it.
#pragma once

#include "app/online/server_kit.h"

#include <memory>

class SGameSpyServerInfo {
public:
    void Fill(const SKitServer& server);

    // False, with the buffer left alone, when the text and its terminator do not fit.
    bool GetHostName(int size, char* buffer) const;
    bool GetMapName(int size, char* buffer) const;
    bool GetAddress(int size, char* buffer) const;
    bool GetGameType(int size, char* buffer) const;
    int GetHostPort() const { return m_iHostPort; }
    // Those that have a value.
    void CopyKeys(SDataCollection& keys) const;

    std::string m_strHostName;
    std::string m_strMapName;
    std::string m_strAddress;
    std::string m_strGameType;
    int32_t m_iPlayers = 0;
    int32_t m_iMaxPlayers = 0;
    int32_t m_iPing = 9999;
    int32_t m_iHostPort = 0;
    int32_t m_iQueryPort = 0;
    float m_fGameVersion = 0.0f;
    SDataCollection m_Keys;
};

// Until Create it is empty, and does nothing.
class SGameSpyServerList {
public:
    virtual ~SGameSpyServerList() = default;

    // Returns the kit's list, for its owner to fill.
    SKitServerList& Create(SKitQuery query = {}, SKitServerList::Callback callback = {});

    int GetCount() const;
    // False out of range.
    bool GetServerInfo(int index, SGameSpyServerInfo& info) const;
    void Sort(bool ascending, std::string_view key, SKitServerList::Comparison comparison);
    void Update(bool asynchronous);
    void Think();

private:
    std::unique_ptr<SKitServerList> m_pList;
};
