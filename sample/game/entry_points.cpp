// The library's entry points, each of which hands over to the Game.
#include "core/archive/archive.h"
#include "display/device/draw_surface.h"
#include "display/drawing/drawing_context.h"
#include "sample/game/game.h"

namespace {

// The side of the square in which the program reports a click on the start map.
constexpr float kStartMapSide = 2048;

// Initialize has to run before the other entry points, which use this pointer without a check.
std::unique_ptr<game::Game> g_pGame;

} // namespace

namespace game_library {

int Initialize(SGameItems* items)
{
    g_pGame = std::make_unique<game::Game>(*items);
    return 1;
}

void GetCallbacks(SGameCallbacks* table)
{
    *table = g_pGame->program.calls;
}

void SetCallbacks(const SGameCallbacks* table)
{
    // Replaces the whole table. To change one callback, start from the table that GetCallbacks
    // fills in.
    g_pGame->program.calls = *table;
}

int GameSetup()
{
    g_pGame->LoadDefinitions();
    return 1;
}

void Update()
{
    g_pGame->Update();
}

// The console -------------------------------------------------------------------------------------

int ParseCommand(const char* line)
{
    return g_pGame->RunLine(TextOrEmpty(line));
}

int ObjectParse(const char* line)
{
    // The result does not tell whether the definition is complete; ObjectParseIsParsing answers
    // that.
    g_pGame->ReadDefinition(TextOrEmpty(line));
    return 1;
}

bool ObjectParseIsParsing()
{
    return g_pGame->IsReadingDefinition();
}

int DoCommand(int action, int pressState, const char* arguments)
{
    // Controls uses the number as an index into its held bits, so it must lie from 0 to 35. The
    // two extra entries that PublishActions adds, 36 and 37, are refused here.
    if (action < 0 || action >= static_cast<int>(game::Action::Count))
        return 0;
    g_pGame->controls.Take(static_cast<game::Action>(action), static_cast<SActionState>(pressState),
                           TextOrEmpty(arguments));
    return 1;
}

// Sessions ----------------------------------------------------------------------------------------

int16_t GetState()
{
    return static_cast<int16_t>(g_pGame->GetState());
}

int SessionCommand(SSessionCommand command, int)
{
    return g_pGame->RunSessionCommand(command);
}

int GetLastSessionError(char* buffer, int size)
{
    // The text of a refusal stays until another refusal replaces it or a new session starts.
    return CopyToBuffer(g_pGame->GetLastError(), buffer, size);
}

void SetStartPosition(float x, float, float z)
{
    // Without a hunt the click is dropped. The position becomes a share of the map's side: 512
    // gives 0.25.
    if (game::Hunt* hunt = g_pGame->GetHunt())
        hunt->ChooseStart(x / kStartMapSide, z / kStartMapSide);
}

void PostRender(SDC* target)
{
    game::Hunt* hunt = g_pGame->GetHunt();
    if (!hunt || !target)
        return;
    // The size is noted before the mark is drawn. A target without a surface leaves the size as
    // last noted, and the mark is still drawn.
    if (const SDXSurface* surface = target->GetSurface())
        hunt->NoteDisplaySize({surface->GetWidth(), surface->GetHeight()});
    hunt->DrawHitMark(*target);
}

// Properties and objects --------------------------------------------------------------------------

void SetProperty(const char* name, const char* value)
{
    g_pGame->program.properties.Set(TextOrEmpty(name), TextOrEmpty(value));
}

const char* GetProperty(const char* name)
{
    return g_pGame->program.properties.Find(TextOrEmpty(name));
}

void GetObjectList(SObjectDefList** objects)
{
    *objects = &g_pGame->program.objects;
}

// This game has none.
void GetCheats(SDataCollection** cheats)
{
    *cheats = nullptr;
}

// The virtual season ------------------------------------------------------------------------------

void SaveWorld(SArchive* archive)
{
    // A running hunt holds the season's memory, and Game's own is empty meanwhile, so it has to be
    // fetched before it is written.
    g_pGame->RememberHunt();
    g_pGame->season.SerializeWorld(*archive);
}

void LoadWorld(SArchive* archive)
{
    // The same call reads and writes. What it reads waits in Game's season until loading ends and
    // the next hunt takes it over.
    g_pGame->season.SerializeWorld(*archive);
}

// The deer are saved after this.
void ClearWorld()
{
    // Resets the camp alone, since clearing the whole season would leave SaveVSDeer without deer.
    g_pGame->season.camp.reset();
}

void SaveVSDeer(SArchive* archive)
{
    // Writes the deer as last remembered and does not ask the hunt, so SaveWorld has to come
    // first.
    g_pGame->season.SerializeDeer(*archive);
}

void LoadVSDeer(SArchive* archive)
{
    g_pGame->season.SerializeDeer(*archive);
}

void SaveVSLog(int season, int year)
{
    // A season that holds no herd counts as 0 deer.
    const size_t deer = g_pGame->season.deer ? g_pGame->season.deer->size() : 0;
    g_pGame->program.Print(FormatText("Season %d, year %d: %zu deer", season, year, deer));
}

// Online play -------------------------------------------------------------------------------------

const SSessionList* GetAvailableSessions(SSessionKind kind)
{
    return &g_pGame->browser.List(kind);
}

SClientList* GetClientList()
{
    return &g_pGame->program.clients;
}

SCommStatistics* GetComm()
{
    return &g_pGame->program.traffic;
}

void StopAsyncEnumeration()
{
    g_pGame->browser.Stop();
}

// The in-hunt screen calls this whenever it is left, also in the middle of a hunt.
void ReleaseMultiplayer()
{
    // Unlike the End and Leave commands, this skips the hunt's report. The season's memory is
    // cleared too.
    g_pGame->DropSession();
    g_pGame->browser.Forget();
}

} // namespace game_library
