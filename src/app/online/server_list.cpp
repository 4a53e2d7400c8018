/*
 * Copies a kit server into plain fields for the screens, and wraps the kit's list so that it can
 * be used before it exists. GetServerInfo fetches a server by index and has Fill take a snapshot,
 * which later changes to the list do not touch. The text getters all go through one bounded copy.
 */
#include "app/online/server_list.h"

namespace {

bool CopyIfItFits(const std::string& text, int size, char* buffer)
{
    // The terminator needs a byte too, so seven characters take a size of 8. The cast keeps the
    // comparison signed: a negative size is refused instead of turning into a huge unsigned one.
    if (static_cast<int64_t>(text.size()) >= size)
        return false;
    text.copy(buffer, text.size());
    buffer[text.size()] = '\0';
    return true;
}

} // namespace

void SGameSpyServerInfo::Fill(const SKitServer& server)
{
    m_strHostName = server.GetString("hostname", "default");
    m_strMapName = server.GetString("mapname", "default");
    m_strAddress = server.address;
    m_strGameType = server.GetString("gametype", "???");
    m_iPlayers = server.GetInt("numplayers");
    m_iMaxPlayers = server.GetInt("maxplayers");
    m_iPing = server.ping;
    m_iHostPort = server.GetInt("hostport");
    m_iQueryPort = server.queryPort;
    m_fGameVersion = server.GetFloat("gamever", 1.0f);
    // Keys without a field of their own, such as "password", stay within reach of CopyKeys this
    // way.
    m_Keys = server.values;
}

bool SGameSpyServerInfo::GetHostName(int size, char* buffer) const
{
    return CopyIfItFits(m_strHostName, size, buffer);
}

bool SGameSpyServerInfo::GetMapName(int size, char* buffer) const
{
    return CopyIfItFits(m_strMapName, size, buffer);
}

bool SGameSpyServerInfo::GetAddress(int size, char* buffer) const
{
    return CopyIfItFits(m_strAddress, size, buffer);
}

bool SGameSpyServerInfo::GetGameType(int size, char* buffer) const
{
    return CopyIfItFits(m_strGameType, size, buffer);
}

void SGameSpyServerInfo::CopyKeys(SDataCollection& keys) const
{
    keys.CopyDifferences(m_Keys, SDataCollection());
}

SKitServerList& SGameSpyServerList::Create(SKitQuery query, SKitServerList::Callback callback)
{
    // A second Create destroys the earlier list, and with it any reference that was returned for
    // it.
    m_pList = std::make_unique<SKitServerList>(std::move(query), std::move(callback));
    return *m_pList;
}

int SGameSpyServerList::GetCount() const
{
    return m_pList ? m_pList->GetCount() : 0;
}

bool SGameSpyServerList::GetServerInfo(int index, SGameSpyServerInfo& info) const
{
    const SKitServer* server = m_pList ? m_pList->GetServer(index) : nullptr;
    // On failure the caller's info keeps what it held.
    if (server)
        info.Fill(*server);
    return server != nullptr;
}

void SGameSpyServerList::Sort(bool ascending, std::string_view key, SKitServerList::Comparison comparison)
{
    if (m_pList)
        m_pList->Sort(ascending, key, comparison);
}

void SGameSpyServerList::Update(bool asynchronous)
{
    if (m_pList)
        m_pList->Update(asynchronous);
}

void SGameSpyServerList::Think()
{
    if (m_pList)
        m_pList->Think();
}
