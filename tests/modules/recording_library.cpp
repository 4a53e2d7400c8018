// The entry points of tests/support/recording_library.h.
#include "tests/support/recording_library.h"

#include "core/archive/archive.h"

namespace {

// Borrowed from the test. The entry points follow it without a check, so SetRecordingLibrary has
// to run before any of them, and the object must live as long as they are called.
RecordingLibrary* g_library = nullptr;

void Note(std::string call)
{
    g_library->calls.push_back(std::move(call));
}

} // namespace

extern "C" void SetRecordingLibrary(RecordingLibrary* library)
{
    g_library = library;
}

namespace game_library {

int Initialize(SGameItems* items)
{
    Note("Initialize");
    g_library->items = items;
    return 1;
}

// Fills in the reserved field alone, with the value from the last SetCallbacks, and leaves the
// caller's other fields as they are.
void GetCallbacks(SGameCallbacks* table)
{
    Note("GetCallbacks");
    table->reserved = g_library->callbacks.reserved;
}

void SetCallbacks(const SGameCallbacks* table)
{
    Note("SetCallbacks");
    g_library->callbacks = *table;
}

int GameSetup()
{
    Note("GameSetup");
    if (g_library->onGameSetup)
        g_library->onGameSetup();
    return 1;
}

void Update()
{
    // Counted instead of noted, which keeps repeated updates out of the list of calls.
    ++g_library->updates;
    if (g_library->onUpdate)
        g_library->onUpdate();
}

int ParseCommand(const char* line)
{
    Note(FormatText("ParseCommand %s", line));
    return 1;
}

int DoCommand(int action, int pressState, const char* arguments)
{
    // Empty arguments leave a blank at the end of the formatted text; Trim removes it, so 3 and 1
    // give DoCommand 3 1.
    Note(std::string(Trim(FormatText("DoCommand %d %d %s", action, pressState, arguments))));
    return 1;
}

int16_t GetState()
{
    return static_cast<int16_t>(g_library->state);
}

int SessionCommand(SSessionCommand command, int argument)
{
    if (command == SSessionCommand::RenderPass)
        g_library->renderPasses += argument;
    else
        Note(FormatText("SessionCommand %d %d", static_cast<int>(command), argument));
    // A refused command is still recorded above, but answers 0 before it can change the state or
    // reach the hook.
    if (g_library->refused.contains(command))
        return 0;

    // Relies on the order of the enumeration: each command up to StartJoin counts as a start.
    if (command <= SSessionCommand::StartJoin)
        g_library->state = SGameState::Running;
    else if (command == SSessionCommand::End || command == SSessionCommand::Leave)
        g_library->state = SGameState::Idle;
    // Runs after the state has changed, so the hook sees the new state and may replace it.
    if (g_library->onSessionCommand)
        g_library->onSessionCommand(command, argument);
    return 1;
}

int GetLastSessionError(char* buffer, int size)
{
    return CopyToBuffer(g_library->lastError, buffer, size);
}

void SetStartPosition(float x, float y, float z)
{
    Note(FormatText("SetStartPosition %g %g %g", x, y, z));
}

void PostRender(SDC*)
{
    ++g_library->postRenders;
}

void SetProperty(const char* name, const char* value)
{
    g_library->properties[name] = value;
}

// Answers null for a name that was not set. Otherwise the pointer refers to the stored string and
// lasts only until that property is set again.
const char* GetProperty(const char* name)
{
    const auto found = g_library->properties.find(name);
    return found == g_library->properties.end() ? nullptr : found->second.c_str();
}

void GetObjectList(SObjectDefList** objects)
{
    *objects = &g_library->objects;
}

void SaveWorld(SArchive* archive)
{
    Note("SaveWorld");
    // Saving and loading make the same call; the archive's own mode decides the direction.
    archive->Transfer(g_library->world);
}

void LoadWorld(SArchive* archive)
{
    Note("LoadWorld");
    archive->Transfer(g_library->world);
}

void ClearWorld()
{
    Note("ClearWorld");
}

void SaveVSDeer(SArchive* archive)
{
    Note("SaveVSDeer");
    archive->Transfer(g_library->deer);
}

void LoadVSDeer(SArchive* archive)
{
    Note("LoadVSDeer");
    archive->Transfer(g_library->deer);
}

const SSessionList* GetAvailableSessions(SSessionKind kind)
{
    return kind == SSessionKind::Lan ? &g_library->lanSessions : &g_library->internetSessions;
}

SClientList* GetClientList()
{
    return &g_library->clients;
}

SCommStatistics* GetComm()
{
    return &g_library->comm;
}

void StopAsyncEnumeration()
{
    Note("StopAsyncEnumeration");
}

void ReleaseMultiplayer()
{
    Note("ReleaseMultiplayer");
}

} // namespace game_library
