// SET and LIST.
#include "core/bindings/input_settings.h"
#include "core/console/builtin_commands.h"
#include "core/settings/config_data.h"
#include "core/values/data_collection.h"
#include "platform/files/folder.h"
#include "platform/files/path.h"

#include <optional>

namespace {

// A null collection answers -1, which the callers take as not found, so an index of 0 or more also
// proves that the pointer can be used.
int IndexIn(const SDataCollection* collection, std::string_view name)
{
    return collection ? collection->FindName(name) : -1;
}

// Offers the name to one holder after another: the config, the switches, the client variables. The
// first that knows it takes the value, and a name that none of them knows goes to the library as a
// command.
void ChangeSetting(const SConsoleCall& call, const std::string& name, const SString& value)
{
    if (CConfigData* config = call.host.GetConfig(); config && config->SetSetting(name, value))
        return;

    SDataCollection* switches = call.host.GetSwitches();
    SDataCollection* clientVariables = call.host.GetClientVariables();
    if (const int switchIndex = IndexIn(switches, name); switchIndex >= 0) {
        // The switch also takes the name as typed in this call, while a client variable keeps the
        // name it has.
        switches->SetName(switchIndex, name);
        switches->SetValue(switchIndex, value);
        // Told last, so that the host finds the new name and value in place.
        call.host.OnSwitchesChanged();
    } else if (const int variableIndex = IndexIn(clientVariables, name); variableIndex >= 0) {
        clientVariables->SetValue(variableIndex, value);
    } else {
        // The quotes keep a value with blanks in one piece: the name title and the value Big Hunt
        // become title "Big Hunt".
        call.PassToLibrary(FormatText("%s \"%s\"", name.c_str(), value.c_str()));
    }
}

// Of the library's variables with that name, the last counts.
SString GetLibraryVariable(const SDataCollection* variables, std::string_view name)
{
    // Without a list the index starts at -1 and the loop is skipped, so the caller gets the same
    // empty text as for an unknown name.
    for (int index = variables ? variables->GetCount() - 1 : -1; index >= 0; --index)
        if (EqualsNoCase(variables->GetName(index), name))
            return variables->GetValue(index);
    return {};
}

// Asks the config, then the library's variables, then the client variables. Having no value is
// nullopt, which differs from an empty text found in the config or a client variable.
std::optional<SString> FindSetting(SConsoleHost& host, std::string_view name)
{
    SString value;
    if (const CConfigData* config = host.GetConfig(); config && config->GetSetting(name, value))
        return value;
    // An empty library value counts as not found, and the search goes on to the client variables.
    if (value = GetLibraryVariable(host.GetVariableList(), name); !value.IsEmpty())
        return value;
    const SDataCollection* clientVariables = host.GetClientVariables();
    if (const int index = IndexIn(clientVariables, name); index >= 0)
        return clientVariables->GetValue(index);
    return std::nullopt;
}

std::string ListInputs(const SConsoleCall& call)
{
    if (!call.host.GetBindings())
        return {};
    std::string names;
    // Each of the three functions is asked for index 0, 1, 2 and so on until it gives an empty
    // name, which marks its end.
    for (auto nameAt : {SInputObjSettings::GetKeyBindNameByIndex, SInputObjSettings::GetMouseBindNameByIndex,
                        SInputObjSettings::GetJoyBindNameByIndex})
        for (int index = 0; !nameAt(index).IsEmpty(); ++index)
            names += nameAt(index) + ' ';
    return names;
}

std::string ListActions(const SConsoleCall& call)
{
    SStringArray names;
    if (const SDataCollection* actions = call.host.GetActionList())
        for (int index = 0; index < actions->GetCount(); ++index)
            if (!actions->GetName(index).IsEmpty())
                names.push_back(actions->GetName(index));
    return ToLower(JoinTexts(names, " "));
}

// The config's settings come before the library's variables. Nothing removes duplicates, so a name
// that both hold is listed twice.
std::string ListSettingNames(const SConsoleCall& call)
{
    SStringArray names;
    if (const CConfigData* config = call.host.GetConfig())
        config->ListSettings(names);
    // The library tags the variables that it wants hidden.
    if (const SDataCollection* variables = call.host.GetVariableList())
        for (int index = 0; index < variables->GetCount(); ++index)
            if (variables->GetTag(index) == 0 && !variables->GetName(index).IsEmpty())
                names.push_back(variables->GetName(index));
    return JoinTexts(names, " ");
}

std::string ListFiles(const SConsoleCall& call)
{
    std::string pattern = call.NextToken("\"");
    if (pattern.empty())
        pattern = "*.*";
    // Without a drive the pattern is taken from the current folder: in c:\game, *.cfg becomes
    // c:\game\*.cfg. The size test must come first, as it guards the look at the second character;
    // a pattern of one character is used as it is.
    if (pattern.size() >= 2 && pattern[1] != ':')
        pattern = platform::CurrentFolder() + '\\' + pattern;

    std::string names;
    for (const platform::FileStatus& file : platform::ListMatches(pattern))
        names += file.name + ' ';
    return names.empty() ? FormatText("No files matching '%s' found.", pattern.c_str()) : names;
}

// Pairs the word typed after LIST with the function that builds the text. ConsoleList finds a new
// list through its row here alone.
constexpr struct {
    const char* info;
    std::string (*list)(const SConsoleCall&);
} kLists[] = {{"INPUTS", ListInputs}, {"CMDS", ListActions}, {"SETTINGS", ListSettingNames}, {"FILES", ListFiles}};

} // namespace

void ConsoleSet(const SConsoleCall& call)
{
    // Both calls take their text from the same command line, so the name must be read before the
    // value.
    const std::string name = call.NextToken();
    const SString value = call.NextQuoted();

    // A name with a value sets it, and a name alone shows it. An empty quoted value looks the same
    // as none, so it shows the setting and does not clear it.
    if (name.empty())
        call.output += call.usage;
    else if (!value.IsEmpty())
        ChangeSetting(call, name, value);
    else if (const auto current = FindSetting(call.host, name))
        call.output.Format("%s is \"%s\"", name.c_str(), current->c_str());
    else
        call.output.Format("%s not found.", name.c_str());
}

void ConsoleList(const SConsoleCall& call)
{
    const std::string info = call.NextToken();
    for (const auto& known : kLists) {
        if (EqualsNoCase(known.info, info)) {
            call.output = known.list(call);
            return;
        }
    }
    // An empty word matches no row of the table, so LIST alone also arrives here.
    if (info.empty())
        call.output = kAvailableInfo + call.usage;
    else
        call.output.Format("'%s' is not a recognized list of information.\n%s", info.c_str(), kAvailableInfo);
}
