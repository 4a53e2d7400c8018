/*
 * Joins the system, graphics, sound, server and input binding records into one configuration. A
 * setting is offered to one record after another until one accepts it, while listing, archiving
 * and script writing visit them all. The bindings are reached through a pointer that may be null,
 * so each use tests it first.
 */
#include "core/settings/config_data.h"

#include "core/archive/archive.h"
#include "core/bindings/input_settings.h"
#include "core/values/setting_table.h"
#include "platform/files/file.h"

DEFINE_CLASS_RECORD(CConfigHeader, SObject, 1);
DEFINE_CLASS_RECORD(CConfigData, SObject, kVersionableSchema | 2);

namespace {

constexpr const char* kProfileSetting = "cfg_sysprofile";
constexpr int kRecommendedProfile = 2;

} // namespace

void CConfigHeader::Serialize(SArchive& archive)
{
    // Loading leaves in `version` what the archive held, and CConfigData::Serialize reads it from
    // there; storing replaces it with the current one.
    if (archive.IsStoring())
        version = kVersion;
    archive.Transfer(title, notice, version);
}

CConfigData::CConfigData()
{
    ApplyProfile(0);
    // Must follow ApplyProfile, which has just put 0 here.
    cfg_sysprofile = kNoProfile;
}

void CConfigData::Serialize(SArchive& archive)
{
    archive.Transfer(header, system, graphics, sound, server);
    if (bindings) {
        // The header is transferred first, so on loading this is the archive's own version.
        bindings->m_fConfigVersion = ParseFloat(header.version);
        bindings->Serialize(archive);
    }
    archive.Transfer(cfg_sysprofile);
}

bool CConfigData::SetSetting(std::string_view name, std::string_view value)
{
    if (EqualsNoCase(name, kProfileSetting)) {
        // Only notes the number. Applying the profile here would overwrite the single settings
        // that a saved script has restored by the time it reaches this one, which is written last.
        cfg_sysprofile = ParseInt(value);
        return true;
    }
    return system.SetSetting(name, value) || graphics.SetSetting(name, value) || sound.SetVariable(name, value) ||
           server.SetSetting(name, value) || (bindings && bindings->SetVariable(name, value));
}

bool CConfigData::GetSetting(std::string_view name, SString& value) const
{
    if (EqualsNoCase(name, kProfileSetting)) {
        value.Format("%d", cfg_sysprofile);
        return true;
    }
    return system.GetSetting(name, value) || graphics.GetSetting(name, value) || sound.GetVariable(name, value) ||
           server.GetSetting(name, value) || (bindings && bindings->GetVariable(name, value));
}

bool CConfigData::ListSettings(SStringArray& names) const
{
    names.emplace_back(kProfileSetting);
    system.ListSettings(names);
    graphics.ListSettings(names);
    sound.ListVariables(names);
    server.ListSettings(names);
    if (bindings)
        bindings->ListVariables(names);
    return true;
}

void CConfigData::ApplyProfile(int profile)
{
    cfg_sysprofile = profile;
    graphics.ApplyProfile(profile);
    system.ApplyProfile(profile);
    sound.ApplyPreset(profile);
}

void CConfigData::WriteSettings(platform::File& file) const
{
    using namespace settings;
    if (bindings)
        bindings->WriteCommandsWithText(&file);
    system.WriteCommands(file);
    graphics.WriteCommands(file);
    sound.WriteCommands(file);
    server.WriteCommands(file);
    WriteScript(file, "\n--\n\n" + SetLine(kProfileSetting, std::to_string(cfg_sysprofile), LineStyle::QuotedBlank));
}

void CConfigData::Save(std::string_view fileName) const
{
    platform::SafeFile file(fileName);
    WriteSettings(file);
    // Reached only when no write has thrown.
    file.Commit();
}

int DetectSystemProfile()
{
    return kRecommendedProfile;
}
