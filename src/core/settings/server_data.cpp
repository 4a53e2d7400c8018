/*
 * Ties each `srv_` name to a field of the record through one compile-time table. Setting, reading
 * and writing by name all pass the record to that table, which holds no values itself: they live
 * in the object. Listing works from a separate array of names, and serialization names its fields
 * directly. A new setting therefore needs an entry in the table, one in the list and, if it is to
 * be archived, one in Serialize.
 */
#include "core/settings/server_data.h"

#include "core/archive/archive.h"
#include "core/values/setting_table.h"

DEFINE_CLASS_RECORD(CServerData, SObject, 1);

namespace {

using namespace settings;
using Record = CServerData;

constexpr int kFewestPlayers = 2;
constexpr int kMostPlayers = 8;

// Only the exact text "1" is written as on. A field that holds 2 still counts as nonzero in
// memory, but its line says 0.
std::string WriteOnlyOneAsOn(const Setting<Record>& setting, const Record& record)
{
    return SetLine(setting.name, setting.get(record) == "1" ? "1" : "0", setting.style);
}

// The setting comes in by value, so only this copy loses its setter. Name, getter and style stay,
// which is what writing the line needs.
constexpr Setting<Record> UnknownByName(Setting<Record> setting)
{
    setting.set = nullptr;
    return setting;
}

// Only srv_maxplayers is given bounds here, 2 to 8, and its default of 8 is the upper one. The two
// player-killer switches swap in their own writer.
constexpr Setting<Record> kSettings[] = {
    Number<&Record::srv_clean>("srv_clean"),
    Number<&Record::srv_log>("srv_log"),
    Number<&Record::srv_death>("srv_death"),
    Number<&Record::srv_flood>("srv_flood"),
    Number<&Record::srv_game>("srv_game"),
    Number<&Record::srv_kills>("srv_kills"),
    Number<&Record::srv_time>("srv_time"),
    Number<&Record::srv_maxplayers, kFewestPlayers, kMostPlayers>("srv_maxplayers"),
    WrittenBy(WriteOnlyOneAsOn, Number<&Record::srv_autokickplayerkillers>("srv_autokickplayerkillers")),
    WrittenBy(WriteOnlyOneAsOn, Number<&Record::srv_autobanplayerkillers>("srv_autobanplayerkillers")),
    Number<&Record::srv_defaults>("srv_defaults"),
    Number<&Record::srv_ambientanimals>("srv_ambientanimals"),
    Number<&Record::srv_validarms>("srv_validarms"),
    Number<&Record::srv_dangerousanimals>("srv_dangerousanimals"),
    UnknownByName(Text<&Record::srv_curse>("srv_curse", LineStyle::Bare)),
    UnknownByName(Text<&Record::srv_logfile>("srv_logfile", LineStyle::Bare)),
    Text<&Record::srv_favoriteip>("srv_favoriteip", LineStyle::Bare),
};
constexpr Table<Record> kTable("-- Server settings", kSettings);

// Holds the same 17 names as kSettings in an order of its own: srv_kills stands before srv_game
// here and after it there. A name added to only one of the two arrays is either settable but not
// listed, or listed but without an entry.
constexpr const char* kListed[] = {"srv_clean",
                                   "srv_log",
                                   "srv_death",
                                   "srv_flood",
                                   "srv_kills",
                                   "srv_game",
                                   "srv_time",
                                   "srv_curse",
                                   "srv_logfile",
                                   "srv_maxplayers",
                                   "srv_autokickplayerkillers",
                                   "srv_autobanplayerkillers",
                                   "srv_favoriteip",
                                   "srv_defaults",
                                   "srv_ambientanimals",
                                   "srv_validarms",
                                   "srv_dangerousanimals"};

} // namespace

bool CServerData::SetSetting(std::string_view name, std::string_view value)
{
    return kTable.Set(*this, name, value);
}

bool CServerData::GetSetting(std::string_view name, SString& value) const
{
    return kTable.Get(*this, name, value);
}

bool CServerData::ListSettings(SStringArray& names) const
{
    kTable.List(kListed, names);
    return true;
}

void CServerData::WriteCommands(platform::File& file) const
{
    kTable.Write(*this, file);
}

void CServerData::Serialize(SArchive& archive)
{
    // Neither array above drives this list. The two player-killer switches, srv_favoriteip,
    // srv_defaults and srv_dangerousanimals are not passed, so serialization leaves them as they
    // were.
    archive.Transfer(srv_clean, srv_log, srv_death, srv_flood, srv_game, srv_kills, srv_time, srv_curse, srv_logfile,
                     srv_maxplayers, srv_ambientanimals, srv_validarms);
}
