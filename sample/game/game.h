// The library's one object: the console's share of it, and the sessions from start to end.
#pragma once

#include "core/values/object_parser.h"
#include "sample/game/hunt/hunt.h"
#include "sample/game/online/browser.h"

namespace game {

class Game {
public:
    explicit Game(SGameItems& items);

    void LoadDefinitions();
    void Update();

    // False for a line that means nothing here.
    bool RunLine(std::string_view line);
    // A line of a definition that is typed into the console.
    void ReadDefinition(std::string_view line);
    bool IsReadingDefinition() const { return m_bReadingDefinition; }

    SGameState GetState() const;
    // False, with the reason in GetLastError, for a refusal.
    bool RunSessionCommand(SSessionCommand command);
    const std::string& GetLastError() const { return m_strLastError; }
    // Without a report to the program.
    void DropSession();
    // Null unless one runs.
    Hunt* GetHunt() const { return m_pSession ? m_pSession->hunt.get() : nullptr; }
    // Takes the running hunt into the season's memory.
    void RememberHunt();

    Program program;
    Controls controls;
    Browser browser{program};
    SeasonMemory season;

private:
    // Each part may use those before it.
    struct Session {
        explicit Session(Program& program) : setup(program), headsUp(program) {}

        Setup setup;
        HeadsUp headsUp;
        std::unique_ptr<Company> company; // until the hunt takes it
        std::optional<LandLoader> loader;
        std::unique_ptr<Hunt> hunt;
        int timeHuntedBefore = 0;
    };

    void StartSession(SSessionCommand command);
    std::unique_ptr<Company> FindCompany(SSessionCommand command, Setup& setup);
    void ContinueLoading();
    void EndSession();
    void SetVariable(std::string arguments);

    std::unique_ptr<Session> m_pSession;
    std::string m_strLastError;
    int64_t m_iLastUpdate = 0; // microseconds
    SObjectParser m_Parser;
    bool m_bReadingDefinition = false;
};

} // namespace game
