#include "app/library/game_dll.h"

#include "core/archive/exceptions.h"
#include "platform/programs/module.h"
#include "platform/system/message_box.h"

namespace {

// Calls an entry, or answers as for a missing one.
template <class Result, class... Parameters, class... Arguments>
Result Call(Result (*entry)(Parameters...), Arguments... arguments)
{
    return entry ? entry(arguments...) : Result();
}

} // namespace

struct SGameDLL::Entries {
    template <class Function>
    Function* Find(const char* name) const
    {
        return module ? module->Find<Function>(name) : nullptr;
    }

    const platform::Module* module = nullptr;

// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument is a name to declare
#define ENTRY(name) decltype(&game_library::name) name = Find<decltype(game_library::name)>(#name)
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

SGameDLL::SGameDLL() : m_pEntries(std::make_unique<Entries>()) {}

SGameDLL::SGameDLL(std::string_view path) : m_pModule(std::make_unique<platform::Module>(path))
{
    if (!m_pModule->IsLoaded()) {
        platform::ShowMessageBox(
            FormatText("Failed to load game DLL '%s'!\n%s", std::string(path).c_str(), m_pModule->Error().c_str()),
            "Error");
        throw SUserException();
    }
    m_pEntries = std::make_unique<Entries>(Entries{m_pModule.get()});
}

SGameDLL::~SGameDLL() = default;

int SGameDLL::Initialize(SGameItems* items)
{
    return Call(m_pEntries->Initialize, items);
}

bool SGameDLL::GameSetup()
{
    Call(m_pEntries->GameSetup);
    return true;
}

void SGameDLL::Update()
{
    Call(m_pEntries->Update);
}

bool SGameDLL::ParseCommand(std::string_view line)
{
    Call(m_pEntries->ParseCommand, std::string(line).c_str());
    return true;
}

int SGameDLL::ObjectParse(std::string_view line)
{
    return Call(m_pEntries->ObjectParse, std::string(line).c_str());
}

bool SGameDLL::ObjectParseIsParsing()
{
    return Call(m_pEntries->ObjectParseIsParsing);
}

SGameState SGameDLL::GetState()
{
    return static_cast<SGameState>(Call(m_pEntries->GetState));
}

int SGameDLL::DoCommand(int action, int pressState, std::string_view arguments)
{
    return Call(m_pEntries->DoCommand, action, pressState, std::string(arguments).c_str());
}

SObjectDefList* SGameDLL::GetObjectList()
{
    SObjectDefList* objects = nullptr;
    Call(m_pEntries->GetObjectList, &objects);
    return objects;
}

SDataCollection* SGameDLL::GetCheats()
{
    SDataCollection* cheats = nullptr;
    Call(m_pEntries->GetCheats, &cheats);
    return cheats;
}

int SGameDLL::SessionCommand(SSessionCommand command, int argument)
{
    const int result = Call(m_pEntries->SessionCommand, command, argument);
    if (result == 0)
        throw SUserException();
    return result;
}

bool SGameDLL::TrySessionCommand(SSessionCommand command, int argument)
{
    return Call(m_pEntries->SessionCommand, command, argument) != 0;
}

void SGameDLL::SetCallbacks(const SGameCallbacks* table)
{
    Call(m_pEntries->SetCallbacks, table);
}

void SGameDLL::GetCallbacks(SGameCallbacks* table)
{
    Call(m_pEntries->GetCallbacks, table);
}

void SGameDLL::SaveWorld(SArchive& archive)
{
    Call(m_pEntries->SaveWorld, &archive);
}

void SGameDLL::LoadWorld(SArchive& archive)
{
    Call(m_pEntries->LoadWorld, &archive);
}

void SGameDLL::ClearWorld()
{
    Call(m_pEntries->ClearWorld);
}

void SGameDLL::LoadVSDeer(SArchive& archive)
{
    Call(m_pEntries->LoadVSDeer, &archive);
}

void SGameDLL::SaveVSLog(int first, int second)
{
    Call(m_pEntries->SaveVSLog, first, second);
}

void SGameDLL::SaveVSDeer(SArchive& archive)
{
    Call(m_pEntries->SaveVSDeer, &archive);
}

const SSessionList* SGameDLL::GetAvailableSessions(SSessionKind kind)
{
    return Call(m_pEntries->GetAvailableSessions, kind);
}

void SGameDLL::StopAsyncEnumeration()
{
    Call(m_pEntries->StopAsyncEnumeration);
}

void SGameDLL::SetProperty(std::string_view name, std::string_view value)
{
    Call(m_pEntries->SetProperty, std::string(name).c_str(), std::string(value).c_str());
}

void SGameDLL::SetProperty(std::string_view name, int value)
{
    SetProperty(name, std::to_string(value));
}

const char* SGameDLL::GetProperty(std::string_view name)
{
    return Call(m_pEntries->GetProperty, std::string(name).c_str());
}

int SGameDLL::GetPropertyInt(std::string_view name)
{
    return ParseInt(TextOrEmpty(GetProperty(name)));
}

std::string SGameDLL::GetPropertyText(std::string_view name)
{
    return std::string(TextOrEmpty(GetProperty(name)));
}

void SGameDLL::ReleaseMultiplayer()
{
    Call(m_pEntries->ReleaseMultiplayer);
}

void SGameDLL::PostRender(SDC* target)
{
    Call(m_pEntries->PostRender, target);
}

SCommStatistics* SGameDLL::GetComm()
{
    return Call(m_pEntries->GetComm);
}

int SGameDLL::GetLastSessionError(char* buffer, int size)
{
    if (size > 0)
        buffer[0] = '\0';
    return Call(m_pEntries->GetLastSessionError, buffer, size);
}

SClientList* SGameDLL::GetClientList()
{
    return Call(m_pEntries->GetClientList);
}

void SGameDLL::SetStartPosition(float x, float y, float z)
{
    Call(m_pEntries->SetStartPosition, x, y, z);
}
