// The `inp_` settings, and the binding set as a script and in an archive.
#include "core/bindings/input_settings.h"

#include "core/archive/archive.h"
#include "core/files/text_file.h"
#include "core/values/setting_table.h"

#include <optional>

// This schema number is separate from the version that Serialize stores among the fields.
DEFINE_CLASS_RECORD(SInputObjSettings, SObject, kVersionableSchema | 1);

namespace {

using namespace settings;
using Record = SInputValues;

// Sets stored with this version or a later one carry the two dead zones after their entries.
constexpr int32_t kVersionWithDeadZones = 2;
constexpr float kLeastSlope = 1.0f;

bool SetAiming(Record& record, std::string_view value)
{
    // Both fields change together here, but only inp_aiming is read back by name. The archive
    // stores them separately, so they can differ after loading.
    record.inp_aiming = record.joystickLook = ParseInt(value);
    return true;
}

bool SetSlope(Record& record, std::string_view value)
{
    // A value of 0.5 becomes 1. The order of the arguments matters: std::max returns its first
    // when the comparison fails, so a NaN also ends as kLeastSlope.
    record.inp_slope = std::max(kLeastSlope, ParseFloat(value));
    return true;
}

// Each row joins a console name to its setter and getter, and setting, reading and script output
// all go through these rows. The sensitivities have limits of 1 and 255, which fit their uint8_t
// fields.
constexpr Setting<Record> kSettings[] = {
    {"inp_aiming", SetAiming, [](const Record& record) { return std::to_string(record.inp_aiming); }},
    Number<&Record::inp_aiming_nload>("inp_aiming_nload", LineStyle::Quoted),
    Number<&Record::inp_invertx>("inp_invertx", LineStyle::Quoted),
    Number<&Record::inp_inverty>("inp_inverty", LineStyle::Quoted),
    Number<&Record::inp_joystick>("inp_joystick", LineStyle::Quoted),
    Number<&Record::inp_lightgun>("inp_lightgun", LineStyle::Quoted),
    Number<&Record::inp_calibratelightgun>("inp_calibratelightgun", LineStyle::Quoted),
    Number<&Record::inp_ffeedback>("inp_ffeedback", LineStyle::Quoted),
    Number<&Record::inp_msmoothing>("inp_msmoothing", LineStyle::Quoted),
    Number<&Record::inp_msensitivity, 1, UINT8_MAX>("inp_msensitivity", LineStyle::Quoted),
    Number<&Record::inp_jsensitivity, 1, UINT8_MAX>("inp_jsensitivity", LineStyle::Quoted),
    Number<&Record::inp_jdeadz_x, 0>("inp_jdeadz_x", LineStyle::Quoted),
    Number<&Record::inp_jdeadz_y, 0>("inp_jdeadz_y", LineStyle::Quoted),
    {"inp_slope", SetSlope, [](const Record& record) { return FormatText("%f", record.inp_slope); }},
};
constexpr Table<Record> kTable("-- Input settings", kSettings);

// ListVariables shows these names in this order. A new row in kSettings can be set and read
// without being here, as the dead zones are, but it isn't listed.
constexpr const char* kListed[] = {"inp_aiming",     "inp_aiming_nload", "inp_invertx",           "inp_inverty",
                                   "inp_joystick",   "inp_ffeedback",    "inp_msensitivity",      "inp_jsensitivity",
                                   "inp_msmoothing", "inp_lightgun",     "inp_calibratelightgun", "inp_slope"};

// Yields, for example, `bind w "forward" "Walk Forward"`. Without a display text the last part is
// left off, while an empty one still adds a pair of quotes.
std::string CommandText(std::string_view verb, std::string_view subject, std::string_view target,
                        std::optional<std::string_view> displayText)
{
    std::string line = std::string(verb).append(" ").append(subject).append(" \"").append(target).append("\"");
    if (displayText)
        line.append(" \"").append(*displayText).append("\"");
    return line;
}

// An `alias` line when the entry is one, and a `bind` line for each of its inputs.
std::string CommandScript(const SInputObjCommand& command, const SString& aliasText, bool withDisplayText)
{
    std::string script;
    const auto add = [&](const char* verb, const SString& subject, const SString& target) {
        script += ScriptLine(CommandText(verb, subject, target,
                                         withDisplayText ? std::optional(command.displayText.View()) : std::nullopt));
    };

    if (!command.name.IsEmpty() && !command.lines.empty())
        add("alias", command.name, aliasText);
    // An entry without a name has nothing to refer to, so its lines become the target: with the
    // key z and the lines a and b it gives `bind z "a;b"`. A named alias is bound by name, after
    // its own `alias` line.
    const SString& target = command.name.IsEmpty() ? aliasText : command.name;
    if (command.key >= 0)
        add("bind", SInputObjSettings::GetKeyBindName(command.key), target);
    if (command.mouseButton >= 0)
        add("bind", SInputObjSettings::GetMouseBindName(command.mouseButton), target);
    if (command.joyButton >= 0)
        add("bind", SInputObjSettings::GetJoyBindName(command.joyButton), target);
    return script;
}

void SerializeCommand(SArchive& archive, SInputObjCommand& command)
{
    // Loading an empty text would leave the live one in place.
    if (archive.IsLoading())
        command = SInputObjCommand();
    // The order of these calls is the stored format. The two states aren't stored, so a loaded
    // entry starts as Up.
    archive.Transfer(command.name, command.displayText, command.key, command.mouseButton, command.joyButton);
    archive.Transfer(command.type, command.spare);
    archive.TransferWithCount32(command.lines);
}

} // namespace

SInputObjSettings::SInputObjSettings()
{
    // Needed because m_aAxisCommands has no initial value of its own.
    SetDefaults();
}

void SInputObjSettings::SetDefaults()
{
    // Assigns only the SInputValues part of the object, which is why the entries stay.
    SInputValues::operator=({});
    m_aAxisCommands.fill(kNoCommand);
}

void SInputObjSettings::CopyFrom(const SInputObjSettings& other)
{
    // Shrinking first clears the axis slots that point beyond the other set's entries, which plain
    // assignment wouldn't do. Slots below the new count keep their number and so refer to the
    // copied entries.
    SetCommandCount(other.GetCommandCount());
    m_aCommands = other.m_aCommands;

    // The two settings that stay are put into a copy of the other set's values, so that a field
    // added to SInputValues is copied without a change here.
    SInputValues values = other;
    values.inp_aiming_nload = inp_aiming_nload;
    values.inp_msmoothing = inp_msmoothing;
    SInputValues::operator=(values);
}

bool SInputObjSettings::SetVariable(std::string_view name, std::string_view value)
{
    return kTable.Set(*this, name, value);
}

bool SInputObjSettings::GetVariable(std::string_view name, SString& value) const
{
    return kTable.Get(*this, name, value);
}

bool SInputObjSettings::ListVariables(SStringArray& names) const
{
    kTable.List(kListed, names);
    return true;
}

void SInputObjSettings::WriteCommandsWithText(platform::File* file) const
{
    WriteScript(file, true);
}

void SInputObjSettings::WriteCommands(platform::File* file) const
{
    WriteScript(file, false);
}

void SInputObjSettings::WriteScript(platform::File* file, bool withDisplayTexts) const
{
    if (!file)
        return;
    std::string script = kTable.Heading();
    for (int index = 0; index < GetCommandCount(); ++index)
        script += CommandScript(m_aCommands[index], GetAliasText(index), withDisplayTexts);
    // The qualifier is needed, as the member function of the same name would hide the one in
    // `settings`. Settings come after all entries.
    settings::WriteScript(*file, script + kTable.Lines(*this));
}

std::string SInputObjSettings::CommandLine(std::string_view verb, std::string_view subject, std::string_view target,
                                           std::string_view displayText)
{
    std::string line = CommandText(verb, subject, target, displayText);
    return line.size() <= kLongestScriptLine ? line : std::string();
}

void SInputObjSettings::Serialize(SArchive& archive)
{
    // Storing writes this value, and loading replaces it with the stored one, which the test at
    // the end relies on.
    int32_t version = kVersionWithDeadZones;
    archive.Transfer(version, inp_aiming, joystickLook, inp_invertx, inp_inverty, inp_joystick, inp_lightgun);
    archive.Transfer(inp_calibratelightgun, inp_ffeedback, inp_msensitivity, inp_jsensitivity, inp_aiming_nload);
    archive.Transfer(inp_msmoothing, inp_slope);

    const size_t count = archive.TransferCount32(m_aCommands.size());
    // With 3 live entries and 5 stored ones, loading replaces 0 to 2 and appends 3 and 4. When
    // storing, the index stays below the size, so nothing is appended.
    for (size_t index = 0; index < count; ++index)
        SerializeCommand(archive, index < m_aCommands.size() ? m_aCommands[index] : m_aCommands.emplace_back());

    // Loading an older set leaves the dead zones as they were.
    if (version >= kVersionWithDeadZones)
        archive.Transfer(inp_jdeadz_x, inp_jdeadz_y);
}
