/*
 * Loads the game library, looks up its entry points by name once, and forwards the program's
 * operations to them. Most go through Call, and those that take an archive through
 * CallWithArchive, which both stand in for a missing entry and stop exceptions. PassTheCallersOwn
 * first lets out the exceptions that callers handle, and Fail then describes the rest to the
 * failure handler. Commands that start a session take their own way through SendSessionCommand,
 * which keeps the message for GetLastSessionError.
 */
#include "app/library/game_dll.h"

#include "app/library/library_file.h"
#include "core/archive/exceptions.h"
#include "platform/files/path.h"
#include "platform/programs/module.h"
#include "platform/system/message_box.h"

namespace {

// Inside a catch block.
std::string DescribeThrown()
{
    // Throwing again is how the type of the current exception is found out. With no exception
    // being handled, this would end the program.
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "It threw something that is no std::exception.";
    }
}

// Inside a catch block: lets through what the caller handles. The framework's refusal abandons the caller's
// step, a want of memory has its own message, and a damaged block of the season is the season's business.
void PassTheCallersOwn(bool archive = false)
{
    // The inner handlers throw out of this function, while the last one swallows its exception. A
    // normal return therefore tells the caller's catch block to go on to Fail.
    try {
        throw;
    } catch (const SUserException&) {
        throw;
    } catch (const SMemoryException&) {
        throw;
    } catch (const SArchiveException&) {
        // Outside the archive entries a damaged block counts as any other failure, so it is not
        // passed on.
        if (archive)
            throw;
    } catch (...) {
    }
}

bool IsStart(SSessionCommand command)
{
    return command == SSessionCommand::StartSingle || command == SSessionCommand::StartHost ||
           command == SSessionCommand::StartJoin;
}

} // namespace

// Calls an entry, or answers as for a missing one.
template <class Result, class... Parameters, class... Arguments>
Result SGameDLL::Call(const char* name, Result (*entry)(Parameters...), Arguments... arguments)
{
    // Result() is 0, false or null, and nothing at all for void, so one template serves every
    // signature. An entry that threw ends in the same answer.
    if (!entry)
        return Result();
    try {
        return entry(arguments...);
    } catch (...) {
        PassTheCallersOwn();
        Fail(FormatText("failed in %s", name), true);
    }
    return Result();
}

// Differs from Call in letting SArchiveException through to whoever reads or writes the season.
void SGameDLL::CallWithArchive(const char* name, void (*entry)(SArchive*), SArchive& archive)
{
    if (!entry)
        return;
    try {
        entry(&archive);
    } catch (...) {
        PassTheCallersOwn(true);
        Fail(FormatText("failed in %s", name), true);
    }
}

std::string SGameDLL::Fail(std::string_view what, bool ends)
{
    // The text is complete before the handler runs, and reads like "The game library VRK3Game.dll
    // failed in Update:" with the exception's own words on the next line.
    std::string message =
        FormatText("The game library %s %s:\n", m_strFileName.c_str(), std::string(what).c_str()) + DescribeThrown();
    if (m_onFailure)
        m_onFailure(message, ends);
    return message;
}

void SGameDLL::ReportCallbackFailure(std::string_view callback)
{
    Fail(FormatText("called %s, which failed", std::string(callback).c_str()), true);
}

// One pointer for each entry point, null where the module is null or lacks the name. The types
// come from game_library.h, so a changed declaration there also changes the calls in this file.
struct SGameDLL::Entries {
    template <class Function>
    Function* Find(const char* name) const
    {
        return module ? module->Find<Function>(name) : nullptr;
    }

    // Must stay the first data member: initializers run in order of declaration, and every Find
    // below reads this pointer.
    const platform::Module* module = nullptr;

// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument is a name to declare
#define ENTRY(name) decltype(&game_library::name) name = Find<decltype(game_library::name)>(#name)
    // ENTRY(Update), for example, declares a pointer to void() called Update and fills it with
    // Find<void()>("Update").
    ENTRY(Initialize);
    ENTRY(GameSetup);
    ENTRY(Update);
    ENTRY(ParseCommand);
    ENTRY(ObjectParse);
    ENTRY(ObjectParseIsParsing);
    ENTRY(GetState);
    ENTRY(DoCommand);
    ENTRY(GetObjectList);
    ENTRY(GetCheats);
    ENTRY(SessionCommand);
    ENTRY(SetCallbacks);
    ENTRY(GetCallbacks);
    ENTRY(SaveWorld);
    ENTRY(LoadWorld);
    ENTRY(ClearWorld);
    ENTRY(LoadVSDeer);
    ENTRY(SaveVSLog);
    ENTRY(SaveVSDeer);
    ENTRY(GetAvailableSessions);
    ENTRY(StopAsyncEnumeration);
    ENTRY(SetProperty);
    ENTRY(GetProperty);
    ENTRY(ReleaseMultiplayer);
    ENTRY(PostRender);
    ENTRY(GetComm);
    ENTRY(GetLastSessionError);
    ENTRY(GetClientList);
    ENTRY(SetStartPosition);
#undef ENTRY
};

// The table exists even without a library, with every pointer null, so the operations can read
// m_pEntries unchecked.
SGameDLL::SGameDLL() : m_pEntries(std::make_unique<Entries>()) {}

SGameDLL::SGameDLL(std::string_view path)
{
    // The file is examined before it is loaded. When a fault is found no module is made, and the
    // tests below look at the fault first so as not to reach through the null pointer.
    const std::optional<std::string> fault = FindLibraryFileFault(path);
    if (!fault)
        m_pModule = std::make_unique<platform::Module>(path);
    if (fault || !m_pModule->IsLoaded()) {
        platform::ShowMessageBox(FormatText("Failed to load game DLL '%s'!\n%s", platform::ShownPath(path).c_str(),
                                            fault ? fault->c_str() : m_pModule->Error().c_str()),
                                 "Error");
        throw SUserException();
    }
    m_pEntries = std::make_unique<Entries>(Entries{m_pModule.get()});
    // With no separator in the path, find_last_of gives npos, and npos + 1 wraps to 0, which keeps
    // the whole path as the name.
    m_strFileName = path.substr(path.find_last_of("\\/") + 1);
}

// Defined here because the header only declares Entries and Module, and deleting them needs the
// full types. The entries go before the module, as members are destroyed in reverse order.
SGameDLL::~SGameDLL() = default;

int SGameDLL::Initialize(SGameItems* items)
{
    return Call("Initialize", m_pEntries->Initialize, items);
}

bool SGameDLL::GameSetup()
{
    Call("GameSetup", m_pEntries->GameSetup);
    return true;
}

void SGameDLL::Update()
{
    Call("Update", m_pEntries->Update);
}

bool SGameDLL::ParseCommand(std::string_view line)
{
    // The temporary string lasts only until Call returns, so the library must copy any text that
    // it wants to keep. The same holds for the other operations that take text.
    Call("ParseCommand", m_pEntries->ParseCommand, std::string(line).c_str());
    return true;
}

int SGameDLL::ObjectParse(std::string_view line)
{
    return Call("ObjectParse", m_pEntries->ObjectParse, std::string(line).c_str());
}

bool SGameDLL::ObjectParseIsParsing()
{
    return Call("ObjectParseIsParsing", m_pEntries->ObjectParseIsParsing);
}

SGameState SGameDLL::GetState()
{
    // The library may answer with a state that SGameState does not list, which the enum's fixed
    // int32_t type can hold. A missing entry reads as Idle.
    return static_cast<SGameState>(Call("GetState", m_pEntries->GetState));
}

int SGameDLL::DoCommand(int action, int pressState, std::string_view arguments)
{
    return Call("DoCommand", m_pEntries->DoCommand, action, pressState, std::string(arguments).c_str());
}

SObjectDefList* SGameDLL::GetObjectList()
{
    // Stays null when the entry is missing or fails before writing it, so callers must check the
    // result.
    SObjectDefList* objects = nullptr;
    Call("GetObjectList", m_pEntries->GetObjectList, &objects);
    return objects;
}

SDataCollection* SGameDLL::GetCheats()
{
    SDataCollection* cheats = nullptr;
    Call("GetCheats", m_pEntries->GetCheats, &cheats);
    return cheats;
}

int SGameDLL::SessionCommand(SSessionCommand command, int argument)
{
    const int result = SendSessionCommand(command, argument);
    // Zero also stands for a missing entry or one that failed. TrySessionCommand is for callers
    // that want to go on after a refusal.
    if (result == 0)
        throw SUserException();
    return result;
}

bool SGameDLL::TrySessionCommand(SSessionCommand command, int argument)
{
    return SendSessionCommand(command, argument) != 0;
}

// A start that throws is refused, and the program goes on.
int SGameDLL::SendSessionCommand(SSessionCommand command, int argument)
{
    // Any command clears the message of an earlier start, so the reason for a refusal must be
    // asked for before the next command is sent.
    m_strThrownAtStart.clear();
    if (!IsStart(command))
        return Call("SessionCommand", m_pEntries->SessionCommand, command, argument);
    if (!m_pEntries->SessionCommand)
        return 0;
    // Call is not used here because it reports a failure as one that ends the program. A start
    // passes false instead and keeps the message as the reason for the refusal.
    try {
        return m_pEntries->SessionCommand(command, argument);
    } catch (...) {
        PassTheCallersOwn();
        m_strThrownAtStart = Fail("failed in SessionCommand", false);
    }
    return 0;
}

void SGameDLL::SetCallbacks(const SGameCallbacks* table)
{
    Call("SetCallbacks", m_pEntries->SetCallbacks, table);
}

void SGameDLL::GetCallbacks(SGameCallbacks* table)
{
    Call("GetCallbacks", m_pEntries->GetCallbacks, table);
}

void SGameDLL::SaveWorld(SArchive& archive)
{
    CallWithArchive("SaveWorld", m_pEntries->SaveWorld, archive);
}

void SGameDLL::LoadWorld(SArchive& archive)
{
    CallWithArchive("LoadWorld", m_pEntries->LoadWorld, archive);
}

void SGameDLL::ClearWorld()
{
    Call("ClearWorld", m_pEntries->ClearWorld);
}

void SGameDLL::LoadVSDeer(SArchive& archive)
{
    CallWithArchive("LoadVSDeer", m_pEntries->LoadVSDeer, archive);
}

void SGameDLL::SaveVSLog(int first, int second)
{
    Call("SaveVSLog", m_pEntries->SaveVSLog, first, second);
}

void SGameDLL::SaveVSDeer(SArchive& archive)
{
    CallWithArchive("SaveVSDeer", m_pEntries->SaveVSDeer, archive);
}

const SSessionList* SGameDLL::GetAvailableSessions(SSessionKind kind)
{
    return Call("GetAvailableSessions", m_pEntries->GetAvailableSessions, kind);
}

void SGameDLL::StopAsyncEnumeration()
{
    Call("StopAsyncEnumeration", m_pEntries->StopAsyncEnumeration);
}

void SGameDLL::SetProperty(std::string_view name, std::string_view value)
{
    Call("SetProperty", m_pEntries->SetProperty, std::string(name).c_str(), std::string(value).c_str());
}

void SGameDLL::SetProperty(std::string_view name, int value)
{
    SetProperty(name, std::to_string(value));
}

const char* SGameDLL::GetProperty(std::string_view name)
{
    return Call("GetProperty", m_pEntries->GetProperty, std::string(name).c_str());
}

int SGameDLL::GetPropertyInt(std::string_view name)
{
    // TextOrEmpty stands in for a null property, which the parser and the string constructor in
    // GetPropertyText would otherwise receive.
    return ParseInt(TextOrEmpty(GetProperty(name)));
}

std::string SGameDLL::GetPropertyText(std::string_view name)
{
    return std::string(TextOrEmpty(GetProperty(name)));
}

void SGameDLL::ReleaseMultiplayer()
{
    Call("ReleaseMultiplayer", m_pEntries->ReleaseMultiplayer);
}

void SGameDLL::PostRender(SDC* target)
{
    Call("PostRender", m_pEntries->PostRender, target);
}

SCommStatistics* SGameDLL::GetComm()
{
    return Call("GetComm", m_pEntries->GetComm);
}

int SGameDLL::GetLastSessionError(char* buffer, int size)
{
    // Emptied first, so the caller reads an empty text when the entry is missing or fails. A size
    // of 0 or less leaves the buffer untouched here.
    if (size > 0)
        buffer[0] = '\0';
    // A start that threw never got as far as an answer, so the message kept by SendSessionCommand
    // goes before the library's own.
    if (!m_strThrownAtStart.empty())
        return CopyToBuffer(m_strThrownAtStart, buffer, size);
    return Call("GetLastSessionError", m_pEntries->GetLastSessionError, buffer, size);
}

SClientList* SGameDLL::GetClientList()
{
    return Call("GetClientList", m_pEntries->GetClientList);
}

void SGameDLL::SetStartPosition(float x, float y, float z)
{
    Call("SetStartPosition", m_pEntries->SetStartPosition, x, y, z);
}
