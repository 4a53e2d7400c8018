/*
 * Runs the console's commands and takes a session from its start through loading to the hunt and
 * its end. StartSession builds the session, each Tick loads one step of the land, and the last
 * step creates the Hunt, which Update then drives. The season's memory moves along: Game holds it
 * until the hunt takes it, and RememberHunt fetches it back.
 */
#include "sample/game/game.h"

#include "core/text/tokens.h"
#include "platform/system/clock.h"
#include "sample/game/online/guest.h"
#include "sample/game/online/host.h"

#include <algorithm>

namespace game {
namespace {

// After a longer pause the hunt goes on where it was.
constexpr float kLongestStep = 0.1f;

// The console's "set" changes these, in startup.cfg for one.
constexpr struct {
    const char* name;
    const char* value;
} kVariables[] = {
    {"net_port", "27510"},                // to host on, and to look for games on
    {"net_listen", "0.0.0.0"},            // the host's own address
    {"net_broadcast", "255.255.255.255"}, // where local games are looked for
    {"srv_curse", ""},                    // the words that a clean server masks, with blanks between
    {"srv_logfile", ""},                  // the program writes it, and hands it over as a property
};

} // namespace

Game::Game(SGameItems& items) : program{items}
{
    PublishActions(*items.m_pActions);
    // SetVariable accepts names that are already in this collection, so a setting has to be
    // entered here before the console can change it.
    for (const auto& variable : kVariables)
        items.m_pVariables->Set(variable.name, variable.value);
    m_Parser.SetTargetList(&program.objects);
}

void Game::LoadDefinitions()
{
    m_Parser.ParseFile(program.ScriptPath("Objects.sss"));
}

void Game::Update()
{
    const int64_t now = platform::Microseconds();
    // A step of 16000 microseconds gives 0.016 s, and a pause of 3 s gives 0.1 s. The difference
    // is taken in whole microseconds, as a float could not hold the clock's large values exactly.
    const float seconds = std::min(static_cast<float>(now - std::exchange(m_iLastUpdate, now)) * 1e-6f, kLongestStep);
    browser.Update();

    Hunt* hunt = GetHunt();
    if (!hunt) {
        // Presses made without a hunt are thrown away, or they would all take effect in its first
        // step.
        controls.TakePresses();
        if (m_pSession && m_pSession->loader->IsLost())
            program.calls.executeCommand("exit");
        return;
    }
    hunt->Update(controls, seconds);
    // The earlier time is 0 except in a season: 3600 s from before and 120 s in this hunt give
    // 3720.
    program.properties.Set("TimeHunted", FloatToInt(m_pSession->timeHuntedBefore + hunt->GetGameSeconds()));
    if (hunt->MustEnd())
        program.calls.executeCommand("exit");
}

// The console -------------------------------------------------------------------------------------

bool Game::RunLine(std::string_view line)
{
    std::string rest(line), word;
    // Takes the first word off the line, so that rest is left with the arguments.
    GetToken(rest, word);
    if (EqualsNoCase(word, "set")) {
        SetVariable(rest);
    } else if (EqualsNoCase(word, "say") && GetHunt()) {
        // Without a hunt, "say" falls through to the last branch and returns false.
        GetHunt()->Say(rest);
    } else if (EqualsNoCase(word, "players")) {
        for (SClientInfo* client : program.clients)
            program.Print(
                FormatText("%d: %s, %d ms", client->m_iNumber, client->m_sText.c_str(), client->GetSampleAverage()));
    } else if (EqualsNoCase(word, "help") || word == "?") {
        program.Print("In an online hunt: SAY text, PLAYERS");
    } else {
        // The release of a key whose command is an alias ends up here too.
        if (!word.starts_with('-'))
            program.Print("Unknown command: " + word);
        return false;
    }
    return true;
}

void Game::SetVariable(std::string arguments)
{
    std::string name, value;
    GetToken(arguments, name);
    GetToken(arguments, value);
    if (program.items.m_pVariables->FindName(name) >= 0)
        program.items.m_pVariables->Set(name, value);
    else
        program.Print("Unknown setting: " + name);
}

void Game::ReadDefinition(std::string_view line)
{
    m_bReadingDefinition = m_Parser.ParseLine(line);
}

// Sessions ----------------------------------------------------------------------------------------

SGameState Game::GetState() const
{
    // The state is not stored but follows from what exists: no session is Idle, a session without
    // a hunt is Starting.
    if (const Hunt* hunt = GetHunt())
        return hunt->IsOver() ? SGameState::Over : SGameState::Running;
    return m_pSession ? SGameState::Starting : SGameState::Idle;
}

bool Game::RunSessionCommand(SSessionCommand command)
try {
    using enum SSessionCommand;
    switch (command) {
    case StartSingle:
    case StartHost:
    case StartJoin: StartSession(command); return true;
    case Tick: ContinueLoading(); return true;
    case End:
    case Leave: EndSession(); return true;
    case RequestServerList: browser.RequestServerList(); return true;
    case RenderPass: return true;
    }
    // Reached by a value that none of the cases names. The handler below turns this, like a
    // SessionError from any command, into false and a text for GetLastError.
    throw SessionError("The game library does not know that session command.");
} catch (const SessionError& error) {
    m_strLastError = error.what();
    return false;
}

void Game::StartSession(SSessionCommand command)
{
    // EndSession clears the season, so its memory is set aside here and put back once the new
    // session stands.
    SeasonMemory memory = std::exchange(season, {});
    EndSession();
    m_strLastError.clear();
    Gear::CheckLoan(program);

    // Built apart from m_pSession: if a step below throws, the state stays Idle, and Update never
    // meets a session without a loader.
    auto session = std::make_unique<Session>(program);
    // Has to come before the loader, because joining a game replaces the conditions from which the
    // land is loaded.
    session->company = FindCompany(command, session->setup);
    session->loader.emplace(program, session->setup.conditions);
    if (session->setup.kind == HuntKind::Season)
        session->timeHuntedBefore = program.properties.GetInt("TimeHunted");
    session->headsUp.Show(Layout::Loading, true);
    m_pSession = std::move(session);
    season = std::move(memory);
}

std::unique_ptr<Company> Game::FindCompany(SSessionCommand command, Setup& setup)
{
    if (command == SSessionCommand::StartHost)
        return std::make_unique<Host>(program, setup);
    if (command == SSessionCommand::StartJoin) {
        auto guest = std::make_unique<Guest>(program, setup, browser.FindGameToJoin());
        setup.conditions = guest->GetConditions();
        return guest;
    }
    return setup.kind == HuntKind::Tournament ? std::make_unique<Tournament>(setup) : std::make_unique<Company>();
}

void Game::ContinueLoading()
{
    // A Tick may come in any state. Past this point there must be a session whose company has not
    // yet been moved into a hunt.
    if (GetState() != SGameState::Starting)
        return;
    Session& session = *m_pSession;
    // The first step is the long one, and the player should see why nothing moves.
    session.headsUp.Set("progress", session.loader->GetPercent() * 2);
    program.calls.renderFrame();
    // One step for each Tick, so the program gets control back in between.
    if (!session.loader->Step())
        return;
    session.headsUp.Show(Layout::Loading, false);
    session.hunt = std::make_unique<Hunt>(program, session.setup, session.headsUp, std::move(session.company),
                                          std::exchange(season, {}));
}

void Game::EndSession()
{
    // The report needs the hunt, so it comes before the session is dropped. A session still
    // loading has nothing to report.
    if (Hunt* hunt = GetHunt())
        hunt->Report();
    DropSession();
}

void Game::DropSession()
{
    // Members are destroyed in reverse order, so the hunt goes before the setup and the display
    // that it was given.
    m_pSession.reset();
    season = {};
}

void Game::RememberHunt()
{
    if (const Hunt* hunt = GetHunt())
        season = hunt->Remember();
}

} // namespace game
