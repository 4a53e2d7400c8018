// SGameDLL, the program's side of the game library: one operation for each entry point of
// game_library.h. Where the library lacks an entry the operation does nothing, or answers 0 or null.
// The hub owns it.
//
// What the library throws stops here, but for what its caller handles: SUserException, the framework's
// refusal, which abandons the caller's step; a want of memory, which has its own message; and from the
// season's archive entries SArchiveException, for a damaged block. An entry that throws anything else
// answers as a missing one, and the failure handler hears of it: the library's state is unknown then, and
// the program ends. Only a session's start is refused instead.
#pragma once

#include "app/library/game_library.h"

#include <functional>
#include <memory>
#include <string>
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

    // `message` names the library, the entry and what was thrown. `ends` is false for a session's start.
    using FailureHandler = std::function<void(const std::string& message, bool ends)>;
    void SetFailureHandler(FailureHandler handler) { m_onFailure = std::move(handler); }
    // For a callback that has caught what would have gone on into the library; inside its catch block.
    void ReportCallbackFailure(std::string_view callback);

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
    // After a start that threw, the message of that failure.
    int GetLastSessionError(char* buffer, int size);
    SClientList* GetClientList();
    void SetStartPosition(float x, float y, float z);

    // Properties as decimal numbers and as copies; a missing one reads as 0 or empty.
    void SetProperty(std::string_view name, int value);
    int GetPropertyInt(std::string_view name);
    std::string GetPropertyText(std::string_view name);

private:
    struct Entries;

    template <class Result, class... Parameters, class... Arguments>
    Result Call(const char* name, Result (*entry)(Parameters...), Arguments... arguments);
    void CallWithArchive(const char* name, void (*entry)(SArchive*), SArchive& archive);
    int SendSessionCommand(SSessionCommand command, int argument);
    // Inside a catch block. Returns the message.
    std::string Fail(std::string_view what, bool ends);

    std::unique_ptr<platform::Module> m_pModule;
    std::unique_ptr<Entries> m_pEntries;
    std::string m_strFileName;
    FailureHandler m_onFailure;
    std::string m_strThrownAtStart;
};
