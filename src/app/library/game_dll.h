// SGameDLL, the program's side of the game library: one operation for each entry point of
// game_library.h. Where the library lacks an entry the operation does nothing, or answers 0 or null.
// The hub owns it.
#pragma once

#include "app/library/game_library.h"

#include <memory>
#include <string_view>

namespace platform {
class Module;
}

class SGameDLL {
public:
    // No library: every entry is missing.
    SGameDLL();
    // Tells the player when it cannot be loaded, and throws SUserException.
    explicit SGameDLL(std::string_view path);
    virtual ~SGameDLL();

    bool IsLoaded() const { return m_pModule != nullptr; }

    int Initialize(SGameItems* items);
    // Always true, as is ParseCommand.
    bool GameSetup();
    void Update();
    bool ParseCommand(std::string_view line);
    int ObjectParse(std::string_view line);
    bool ObjectParseIsParsing();
    SGameState GetState();
    int DoCommand(int action, int pressState, std::string_view arguments);
    SObjectDefList* GetObjectList();
    SDataCollection* GetCheats();
    // Throws SUserException when the library refuses, or lacks the entry.
    int SessionCommand(SSessionCommand command, int argument = 0);
    // False in place of the exception.
    bool TrySessionCommand(SSessionCommand command, int argument = 0);
    void SetCallbacks(const SGameCallbacks* table);
    void GetCallbacks(SGameCallbacks* table);
    void SaveWorld(SArchive& archive);
    void LoadWorld(SArchive& archive);
    void ClearWorld();
    void LoadVSDeer(SArchive& archive);
    void SaveVSLog(int first, int second);
    void SaveVSDeer(SArchive& archive);
    const SSessionList* GetAvailableSessions(SSessionKind kind);
    void StopAsyncEnumeration();
    void SetProperty(std::string_view name, std::string_view value);
    // The library's own text, or null.
    const char* GetProperty(std::string_view name);
    void ReleaseMultiplayer();
    void PostRender(SDC* target);
    SCommStatistics* GetComm();
    int GetLastSessionError(char* buffer, int size);
    SClientList* GetClientList();
    void SetStartPosition(float x, float y, float z);

    // Properties as decimal numbers and as copies; a missing one reads as 0 or empty.
    void SetProperty(std::string_view name, int value);
    int GetPropertyInt(std::string_view name);
    std::string GetPropertyText(std::string_view name);

private:
    struct Entries;

    std::unique_ptr<platform::Module> m_pModule;
    std::unique_ptr<Entries> m_pEntries;
};
