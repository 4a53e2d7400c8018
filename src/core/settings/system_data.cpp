/*
 * Maps the `sys_` names to fields and serves setting, reading, listing and writing from that one
 * table. One entry, sys_textobjects, depends on its own value: its line and its place in the list
 * appear only while it is nonzero. Two pieces of code keep that rule, the entry's writer and
 * ListSettings, and they have to agree. Serialize follows neither the table nor the list and
 * passes a smaller set of fields.
 */
#include "core/settings/system_data.h"

#include "core/archive/archive.h"
#include "core/values/setting_table.h"

DEFINE_CLASS_RECORD(CSystemData, SObject, 1);

namespace {

using namespace settings;
using Record = CSystemData;

// A developer's switch, which stays out of sight while it is off.
std::string WriteTextObjects(const Setting<Record>& setting, const Record& record)
{
    // An empty string stands for no line at all. The test reads the field itself, not its text, so
    // any nonzero value is written, and with that value rather than a plain 1.
    return record.sys_textobjects ? SetLine(setting.name, setting.get(record), setting.style) : std::string();
}

// The numbers are given no bounds of their own here, unlike those of the sound settings. Except
// for sys_textobjects, the entries keep the writer that Number or Text gives them.
constexpr Setting<Record> kSettings[] = {
    Number<&Record::sys_maxvisibledeer>("sys_maxvisibledeer"),
    Number<&Record::sys_fullscreen>("sys_fullscreen"),
    Number<&Record::sys_viewsize>("sys_viewsize"),
    Number<&Record::sys_bucks>("sys_bucks"),
    Number<&Record::sys_does>("sys_does"),
    Number<&Record::sys_otheranimals>("sys_otheranimals"),
    Number<&Record::sys_walkwobble>("sys_walkwobble"),
    Number<&Record::sys_footsteps>("sys_footsteps"),
    Number<&Record::sys_tooltips>("sys_tooltips"),
    Number<&Record::sys_activatesound>("sys_activatesound"),
    Number<&Record::sys_attentionsound>("sys_attentionsound"),
    Number<&Record::sys_enhancedcpu>("sys_enhancedcpu"),
    Number<&Record::sys_connection>("sys_connection"),
    Number<&Record::sys_releasemode>("sys_releasemode"),
    Number<&Record::sys_lastmultitype>("sys_lastmultitype"),
    Number<&Record::sys_lastgametype>("sys_lastgametype"),
    Number<&Record::sys_lastvoicetype>("sys_lastvoicetype"),
    WrittenBy(WriteTextObjects, Number<&Record::sys_textobjects>("sys_textobjects")),
    Text<&Record::sys_lasthunter>("sys_lasthunter"),
    Text<&Record::sys_lastupdate>("sys_lastupdate"),
    Number<&Record::sys_timescale>("sys_timescale"),
    Number<&Record::sys_autosnapdeer>("sys_autosnapdeer"),
    Number<&Record::sys_hitmissvoice>("sys_hitmissvoice"),
    Number<&Record::sys_numberbots>("sys_numberbots"),
    Number<&Record::sys_vslog>("sys_vslog"),
};
constexpr Table<Record> kTable("-- System settings", kSettings);

// Has 24 of the table's 25 names. The missing one is sys_textobjects, which ListSettings adds by
// itself; putting it here as well would show it while it is off and name it twice while it is on.
constexpr const char* kListed[] = {"sys_maxvisibledeer", "sys_fullscreen",    "sys_viewsize",       "sys_bucks",
                                   "sys_does",           "sys_otheranimals",  "sys_walkwobble",     "sys_footsteps",
                                   "sys_tooltips",       "sys_activatesound", "sys_attentionsound", "sys_connection",
                                   "sys_releasemode",    "sys_lastmultitype", "sys_lastgametype",   "sys_lastvoicetype",
                                   "sys_lasthunter",     "sys_lastupdate",    "sys_timescale",      "sys_autosnapdeer",
                                   "sys_hitmissvoice",   "sys_numberbots",    "sys_vslog",          "sys_enhancedcpu"};

} // namespace

bool CSystemData::SetSetting(std::string_view name, std::string_view value)
{
    return kTable.Set(*this, name, value);
}

bool CSystemData::GetSetting(std::string_view name, SString& value) const
{
    return kTable.Get(*this, name, value);
}

bool CSystemData::ListSettings(SStringArray& names) const
{
    kTable.List(kListed, names);
    // The same condition as in WriteTextObjects, so the name is listed exactly when its line is
    // written. SetSetting makes no such test: it hands the name to the table whether the switch is
    // on or off.
    if (sys_textobjects)
        names.emplace_back("sys_textobjects");
    return true;
}

void CSystemData::WriteCommands(platform::File& file) const
{
    kTable.Write(*this, file);
}

void CSystemData::Serialize(SArchive& archive)
{
    // Passes 14 fields. The others, among them sys_connection, the sys_last... fields,
    // sys_textobjects and sys_vslog, are untouched by serialization and keep the value they had.
    archive.Transfer(sys_maxvisibledeer, sys_fullscreen, sys_viewsize, sys_bucks, sys_does, sys_otheranimals,
                     sys_walkwobble, sys_footsteps, sys_tooltips, sys_activatesound, sys_timescale, sys_autosnapdeer,
                     sys_hitmissvoice, sys_numberbots);
}
