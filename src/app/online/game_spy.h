// SGameSpy joins a game to the server-list kit: it answers the kit's questions about a hosted game, and
// tells a listener what happens to a list of servers. It is there for the game library.
#pragma once

#include "app/online/server_list.h"
#include "app/online/server_reporter.h"

// What a hosted game says of itself. A text is written with its terminator; false leaves its key out.
class SGameSpySource {
public:
    virtual float GetGameVersion() = 0;
    virtual int GetLocation() = 0;
    virtual bool GetHostName(int size, char* buffer) = 0;
    virtual bool GetHostAddress(int size, char* buffer) = 0;
    virtual void Reserved4() {}
    virtual bool GetMapName(int size, char* buffer) = 0;
    virtual bool GetGameType(int size, char* buffer) = 0;
    virtual int GetPlayerCount() = 0;
    virtual int GetMaxPlayers() = 0;
    virtual bool IsPasswordRequired() = 0;
    virtual void GetRules(SDataCollection& rules) = 0;
    virtual bool GetPlayerName(int player, int size, char* buffer) = 0;
    virtual int GetPlayerFrags(int player) = 0;
    virtual int GetPlayerDeaths(int player) = 0;
    virtual bool GetPlayerTeam(int player, int size, char* buffer) = 0;

protected:
    ~SGameSpySource() = default;
};

class SGameSpyListener {
public:
    virtual void OnProgress(const SGameSpyServerInfo& server, int percent) = 0;
    // The list has entered that state.
    virtual void OnIdle() = 0;
    virtual void OnFetchingList() = 0;
    virtual void OnSearchingLan() = 0;
    virtual void OnQuerying() = 0;

protected:
    ~SGameSpyListener() = default;
};

class SGameSpy {
public:
    // The key is as UnscrambleText takes it. Source and listener are borrowed, and either may be null. With a
    // source it listens for questions, and throws SUserException when no port can be had.
    SGameSpy(std::string_view gameName, std::string_view scrambledKey, SGameSpySource* source,
             SGameSpyListener* listener, int baseQueryPort);
    virtual ~SGameSpy() = default;
    SGameSpy(const SGameSpy&) = delete;
    SGameSpy& operator=(const SGameSpy&) = delete;

    const std::string& GetGameName() const { return m_strGameName; }
    // Answers the waiting questions, and moves the list's update on.
    void Think();

    // Returns the kit's list, for the caller to fill.
    SKitServerList& CreateServerList();
    void UpdateServerList(bool asynchronous) { m_ServerList.Update(asynchronous); }
    SGameSpyServerList& GetServerList() { return m_ServerList; }

    // Null without a source.
    SKitReporter* GetReporter() const { return m_pReporter.get(); }
    void SendStateChanged();

private:
    void OnListEvent(const SKitServerList& list, SKitServerList::Event event, const SKitServer* server, int percent);
    void WriteBasicReply(SKitReply& reply) const;
    void WriteInfoReply(SKitReply& reply) const;
    void WriteRulesReply(SKitReply& reply) const;
    void WritePlayersReply(SKitReply& reply) const;

    SGameSpyServerList m_ServerList;
    std::string m_strScrambledKey;
    std::string m_strGameName;
    SGameSpySource* m_pSource;
    SGameSpyListener* m_pListener;
    std::unique_ptr<SKitReporter> m_pReporter;
};
