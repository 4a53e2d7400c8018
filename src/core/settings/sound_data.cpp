/*
 * Gives the sound settings their names, bounds and listing order, and turns a quality level into
 * field values. Access by name goes through the table, while ApplyPreset and Serialize work on the
 * fields directly and so bypass the table's bounds.
 */
#include "core/settings/sound_data.h"

#include "core/archive/archive.h"
#include "core/values/setting_table.h"

DEFINE_CLASS_RECORD(CSoundData, SObject, 1);

namespace {

using namespace settings;
using Record = CSoundData;

// The two numbers after each field are its lowest and highest value. Setting snd_maxsamebuffers to
// 20 by name stores 16, and setting it to 0 stores 1.
constexpr Setting<Record> kSettings[] = {
    Number<&Record::snd_enabled, 0, 1>("snd_enabled"),
    Number<&Record::snd_3denabled, 0, 1>("snd_3denabled"),
    Number<&Record::snd_music, 0, 1>("snd_music"),
    Number<&Record::snd_3dsoftware, 0, 1>("snd_3dsoftware"),
    Number<&Record::snd_8bitquality, 0, 1>("snd_8bitquality"),
    Number<&Record::snd_3dresolution, 0, 100>("snd_3dresolution"),
    Number<&Record::snd_maxsamebuffers, 1, 16>("snd_maxsamebuffers"),
    Number<&Record::snd_idleremovetime, 0, 600>("snd_idleremovetime"),
    Text<&Record::snd_driver>("snd_driver"),
};
constexpr Table<Record> kTable("-- Sound settings", kSettings);

constexpr const char* kListed[] = {"snd_enabled",        "snd_3denabled",      "snd_3dsoftware",
                                   "snd_8bitquality",    "snd_3dresolution",   "snd_driver",
                                   "snd_maxsamebuffers", "snd_idleremovetime", "snd_music"};

// The 3D resolution of each quality level. Any other level counts as the first.
constexpr int32_t kResolutionByLevel[] = {50, 50, 50, 50, 75, 100};

} // namespace

bool CSoundData::SetVariable(std::string_view name, std::string_view value)
{
    return kTable.Set(*this, name, value);
}

bool CSoundData::GetVariable(std::string_view name, SString& value) const
{
    return kTable.Get(*this, name, value);
}

bool CSoundData::ListVariables(SStringArray& names) const
{
    kTable.List(kListed, names);
    return true;
}

void CSoundData::WriteCommands(platform::File& file) const
{
    kTable.Write(*this, file);
}

// Changes three fields and leaves the rest, such as the driver and the music switch, as the player
// had them.
void CSoundData::ApplyPreset(int level)
{
    snd_8bitquality = 0;
    snd_3denabled = 1;
    // The range test has to come before the look-up. Level 4 gives 75 and level 5 gives 100, while
    // -1 and 6 both fall back to index 0 and give 50. std::ssize is signed, so a negative level
    // compares correctly.
    snd_3dresolution = kResolutionByLevel[level >= 0 && level < std::ssize(kResolutionByLevel) ? level : 0];
}

void CSoundData::Serialize(SArchive& archive)
{
    // snd_music can be set by name but is not passed here, so serialization leaves it alone.
    archive.Transfer(snd_enabled, snd_3denabled, snd_3dsoftware, snd_8bitquality, snd_driver, snd_3dresolution,
                     snd_maxsamebuffers, snd_idleremovetime);
}
