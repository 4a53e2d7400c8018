// The hub's steps of the start-up.
#include "actors/session/game_items.h"
#include "actors/session/program_version.h"
#include "app/hub/game_objects.h"
#include "app/library/game_dll.h"
#include "core/resources/catalog.h"
#include "core/settings/config_data.h"
#include "input/input_object.h"
#include "platform/files/folder.h"
#include "platform/files/installation.h"
#include "platform/files/path.h"

namespace {

std::string_view WithoutFinalSeparator(std::string_view path)
{
    // Takes off one separator at most: "C:\Game\" becomes "C:\Game". The result still views the
    // caller's text, so it must be used while that text lives.
    if (path.ends_with('\\') || path.ends_with('/'))
        path.remove_suffix(1);
    return path;
}

void AddDefaultCommand(SInputObj& live, const SInputObjCommand& command)
{
    // A command that the live object already has keeps its bindings and takes only the display
    // text. A new one gets its default binding if no command holds that, and otherwise is added
    // unbound, so that a default does not take over a binding already in use.
    if (SInputObjCommand* known = live.FindCommandByName(command.name)) {
        known->displayText = command.displayText;
    } else if (live.FindCommandByBinding(command.key, command.mouseButton, command.joyButton) == kNoCommand) {
        live.AddCommand(command.name, command.displayText, command.type, command.key, command.mouseButton,
                        command.joyButton);
    } else {
        live.AddCommand(command.name, command.displayText, command.type);
    }
}

} // namespace

void SGameObjects::LoadGameLibrary(void (*fillCallbacks)(SGameCallbacks& table),
                                   std::function<void(const std::string& message, bool ends)> onFailure)
{
    SString path = kGameLibraryName;
    // The bare file name is tried first, and the home folder below the start-up folder only when
    // that finds nothing.
    if (!platform::Exists(path))
        path.Format("%s\\%s\\%s", m_sStartupFolder.c_str(), kHomeFolder, kGameLibraryName);
    m_pGameLibrary = std::make_unique<SGameDLL>(path);
    // The handler must be in place before Initialize, or a failure in that first call would go
    // unreported.
    m_pGameLibrary->SetFailureHandler(std::move(onFailure));
    m_pGameLibrary->Initialize(m_pGameItems.get());

    SGameCallbacks table;
    // The library fills the table first and the program then writes over it, so a callback that
    // fillCallbacks leaves alone goes back with the library's own value.
    m_pGameLibrary->GetCallbacks(&table);
    fillCallbacks(table);
    m_pGameLibrary->SetCallbacks(&table);
}

void SGameObjects::SetupPaths()
{
    const std::string basePath = m_pInstallation->Text("BasePath");
    m_pGameItems->m_sBasePath = basePath;
    // The hunter path is appended with no separator added, so this needs the base path as
    // configured. Only the hub's own copies, which CreateCatalog uses, lose the final one.
    m_pGameItems->m_sHunterPath = basePath + m_pInstallation->Text("HunterPath");
    m_sBasePath = WithoutFinalSeparator(basePath);
    m_sCDPath = WithoutFinalSeparator(m_pInstallation->Text("CDPath"));

    // Must follow the paths and precede the two lookups, because the actions searched by
    // FindViewSetting exist only once the library's set-up has run.
    m_pGameLibrary->GameSetup();
    FindViewSetting("2", m_SecondAxis.name);
    FindViewSetting("3", m_FirstAxis.name);
}

void SGameObjects::LoadDefaultBindings()
{
    // The console binds into whichever input object the hub holds.
    std::unique_ptr<SInputObj> live = std::exchange(m_pInput, std::make_unique<SInputObj>());
    // The script fills the temporary object. If it throws, the live object is put back before the
    // exception goes on, so the player's bindings are not lost.
    try {
        ExecuteLine("exec defcmds.cfg");
    } catch (...) {
        m_pInput = std::move(live);
        throw;
    }
    const std::unique_ptr<SInputObj> defaults = std::exchange(m_pInput, std::move(live));

    for (int i = 0; i < defaults->GetCommandCount(); ++i) {
        if (const SInputObjCommand* command = defaults->GetCommand(i); !command->name.IsEmpty())
            AddDefaultCommand(*m_pInput, *command);
    }
}

void SGameObjects::CreateCatalog()
{
    // Needs the configuration and SetupPaths first, since both search paths are taken from the
    // hub's folders. The hub owns the catalog, and the session container only borrows the pointer.
    m_pCatalog = std::make_unique<SCatalog>(kCatalogFileName);
    m_pCatalog->UseAlternateDirectory() = m_pConfig->system.sys_releasemode != 0;
    m_pCatalog->SetBaseDirectory({});
    m_pCatalog->SetAlternateBaseDirectory({});
    m_pCatalog->SearchPaths().push_back(m_sBasePath);
    m_pCatalog->SearchPaths().push_back(m_sCDPath);
    platform::SetGameFolders(m_pCatalog->GetSearchFolders());
    m_pGameItems->m_pCatalog = m_pCatalog.get();
}

void SGameObjects::FindViewSetting(std::string_view name, SString& value) const
{
    const SDataCollection& actions = *m_pGameItems->m_pActions;
    // Without an action of that name `value` stays as it was, so the caller's earlier text serves
    // as the default.
    if (const int index = actions.FindName(name); index >= 0)
        value = actions.GetValue(index);
}

int SGameObjects::GetVersionString(char* buffer, int size) const
{
    return GetProgramVersion(buffer, size);
}
