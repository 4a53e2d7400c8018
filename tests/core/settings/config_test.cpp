/*
 * Drives a configuration through names, scripts, profiles and a binary archive, and compares what
 * comes out. The script tests share one path: a host is changed in memory, its configuration is
 * saved, a second host runs that script, and the second configuration is saved in turn, so equal
 * files mean that nothing was lost on the way. File names are relative, so each test that touches
 * a file must create its temporary folder first and keep it until its last read.
 */
#include "core/archive/archive.h"
#include "core/bindings/default_bindings.h"
#include "core/console/command_interpreter.h"
#include "platform/files/file.h"
#include "tests/support/recording_console_host.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

// The preset text survives when the lookup does not touch the value, which is how the tables can
// expect "(unknown)" for a name that is refused.
std::string Get(const CConfigData& config, std::string_view name)
{
    SString value = "(unknown)";
    config.GetSetting(name, value);
    return value.ToString();
}

// Saves one configuration and runs the script on another.
void CarryOver(const RecordingConsoleHost& from, RecordingConsoleHost& to)
{
    // Both names resolve into the temporary folder that the calling test must hold. A failed
    // assertion below leaves just this helper: the caller goes on, without a second file.
    from.config.Save("first.cfg");
    SString output;
    ASSERT_TRUE(SCommandInterpreter(to).ExecuteFile("first.cfg", output));
    to.config.Save("second.cfg");
}

TEST(Config, ValuesAreReadAndBoundedByName)
{
    // The rows run in order on one host, so a row can depend on an earlier one; keep gfx_software
    // between the two gfx_res rows, whose results differ. Most numbers are clamped (300 becomes
    // 255), but the parts of gfx_sunspecular keep their low byte: 258 becomes 2 and -1 becomes
    // 255. A short driver id is put in capitals and filled up with zeros to 32 digits.
    const struct {
        const char *name, *value, *shown;
    } cases[] = {
        {"SYS_TimeScale", " 12abc", "12"},
        {"sys_bucks", "none", "0"},
        {"srv_maxplayers", "1", "2"},
        {"srv_maxplayers", "9", "8"},
        {"srv_curse", "words", "(unknown)"},
        {"snd_enabled", "7", "1"},
        {"snd_maxsamebuffers", "-3", "1"},
        {"snd_idleremovetime", "9999", "600"},
        {"gfx_res", "1024 768", "640 480"},
        {"gfx_software", "0", "0"},
        {"gfx_res", "1024\t768", "1024 768"},
        {"gfx_sunspecular", "1 258 -1 4", "1 2 255 4"},
        {"gfx_weather", "2D", "2D"},
        {"gfx_weather", "off", "2D"},
        {"gfx_filter", "Anisotropic", "Anisotropic"},
        {"gfx_driver_guid", "0a1B", "0A1B0000000000000000000000000000"},
        {"gfx_terrainbump", "1", "(unknown)"},
        {"inp_msensitivity", "0", "1"},
        {"inp_jsensitivity", "300", "255"},
        {"inp_jdeadz_x", "-5", "0"},
        {"inp_slope", "0.5", "1.000000"},
        {"cfg_sysprofile", "2", "2"},
    };
    RecordingConsoleHost host;
    for (const auto& c : cases) {
        host.config.SetSetting(c.name, c.value);
        EXPECT_EQ(Get(host.config, c.name), c.shown) << c.name << " " << c.value;
    }
    // No row sets this field by its name. After a fresh script has been read back it is 1 instead,
    // as the script test below expects.
    EXPECT_EQ(host.config.graphics.m_iDefaultDriver, 0);
}

TEST(Config, ProfilesAreClampedOnlyForTheGraphics)
{
    CConfigData config;
    EXPECT_EQ(config.cfg_sysprofile, -1);
    EXPECT_EQ(config.graphics.gfx_landpop, 10);

    // The profile number is stored as given, 5 here, while the graphics and sound values come from
    // the profile that it leads to.
    config.ApplyProfile(5);
    EXPECT_EQ(config.cfg_sysprofile, 5);
    EXPECT_EQ(config.graphics.gfx_landpop, 25);
    EXPECT_EQ(config.sound.snd_3dresolution, 100);
    config.ApplyProfile(-4);
    EXPECT_EQ(config.graphics.gfx_filter, STextureFilter::Linear);
    EXPECT_EQ(config.sound.snd_3dresolution, 50);
}

TEST(Config, AFreshScriptHasItsFormAndReadsBackTheSame)
{
    const TempFolder folder;
    RecordingConsoleHost fresh, reader;
    // Only the writer gets the default bindings. The reader must obtain them from the script, or
    // the second file would differ from the first.
    SInputs::SetDefaultBindings(&fresh.bindings, SInputs::Layout::Arrows);
    CarryOver(fresh, reader);

    const std::string script = folder.Read("first.cfg");
    EXPECT_EQ(folder.Read("second.cfg"), script);
    // Running a plain settings script must make no recorded call on the host.
    EXPECT_EQ(reader.Take(), RecordingConsoleHost::Calls{});
    EXPECT_EQ(reader.config.graphics.m_iDefaultDriver, 1);

    EXPECT_TRUE(script.starts_with("\r\n-- Input settings\r\n\r\nbind up \"forward\" \"Walk Forward\"\r\n"));
    EXPECT_TRUE(script.ends_with("set srv_favoriteip \r\n\r\n--\r\n\r\nset cfg_sysprofile \"-1\" \r\n"));
    EXPECT_NE(
        script.find("set inp_slope \"1.000000\"\r\n\r\n-- System settings\r\n\r\nset sys_maxvisibledeer \"5\" \r\n"),
        script.npos);
    // This setting stays out of a fresh script, so the next test changes it before it lists the
    // names.
    EXPECT_EQ(script.find("sys_textobjects"), script.npos);
}

TEST(Config, EveryListedSettingSurvivesTheScript)
{
    const TempFolder folder;
    RecordingConsoleHost changed, reader;
    changed.config.system.sys_textobjects = 1;
    SStringArray names;
    changed.config.ListSettings(names);
    // Rising numbers give neighbouring settings different values where their bounds allow it, so
    // two that were swapped would show. The srv_auto settings keep their values but are still
    // compared below.
    int number = 2;
    for (const SString& name : names)
        if (!name.View().starts_with("srv_auto"))
            changed.config.SetSetting(name, std::to_string(number++));
    SCommandInterpreter console(changed);
    // These lines put the command separator where it must be carried as text: inside a quoted
    // alias, as the name of a key, and inside a bound command.
    for (const char* line :
         {"alias hop \"jump;wait 9\" \"Hop\"", "bind ; hop", "bind joy2 hop", "bind mouse2 \"a;b c\""})
        console.ExecuteLine(line);

    CarryOver(changed, reader);
    // The expected value is read back from the changed host and not taken from the number, because
    // bounds may have altered it.
    for (const SString& name : names)
        EXPECT_EQ(Get(reader.config, name), Get(changed.config, name)) << name.c_str();
    EXPECT_EQ(folder.Read("second.cfg"), folder.Read("first.cfg"));
    // The mouse buttons count from 0 here, so mouse2 is found as 1.
    EXPECT_EQ(reader.bindings.GetAliasText(reader.bindings.FindCommandByBinding(kNoInput, 1, kNoInput)), "a;b c");
}

TEST(Config, ALineBreakOrALongTextRunsNoCommand)
{
    const TempFolder folder;
    RecordingConsoleHost tampered, reader;
    // Each of these four texts tries to bring an exit of its own into the script: three by line
    // breaks, one by 300 blanks that push the word far along its line.
    tampered.config.system.sys_lasthunter = "Ann\r\nexit";
    tampered.config.server.srv_favoriteip = "1.2.3.4\nexit";
    tampered.config.system.sys_lastupdate = std::string(300, ' ') + "exit ";
    tampered.bindings.AddCommand("use", "Use\nexit\n", SInputObjCommand::Type::Hold, 0x11);
    CarryOver(tampered, reader);
    EXPECT_EQ(reader.Take(), RecordingConsoleHost::Calls{});
    // The line break is dropped and the rest is joined, so the value stays on one script line.
    EXPECT_EQ(reader.config.system.sys_lasthunter, "Annexit");
}

TEST(Config, AFailedSaveKeepsTheOldFile)
{
    const TempFolder folder;
    folder.Write("default.cfg", "old");
    // The old file has to be written before this object exists, since writes run into the full
    // disk until the scope ends.
    const platform::ScopedFullDisk disk(1000);
    EXPECT_THROW(CConfigData().Save("default.cfg"), platform::FileError);
    EXPECT_EQ(folder.Read("default.cfg"), "old");
}

TEST(Config, ArchiveForm)
{
    std::vector<uint8_t> bytes;
    RecordingConsoleHost stored, loaded;
    stored.config.ApplyProfile(3);
    stored.config.server.srv_logfile = "hunt.log";
    // This value is set but expected back as 0, because the archive does not carry it.
    stored.config.graphics.gfx_shadowtree = 1;
    stored.bindings.inp_jdeadz_y = 9;
    SArchive(bytes, SArchive::Mode::Store).Transfer(stored.config);

    SArchive archive(bytes, SArchive::Mode::Load);
    archive.Transfer(loaded.config);
    // Nothing may remain: loading has to consume exactly the bytes that storing produced, or
    // whatever follows a configuration in an archive would be read from the wrong place.
    EXPECT_EQ(archive.GetRemaining(), 0u);
    EXPECT_EQ(loaded.config.cfg_sysprofile, 3);
    EXPECT_EQ(loaded.config.graphics.gfx_terrainbumptype, 2);
    EXPECT_EQ(loaded.config.graphics.gfx_shadowtree, 0);
    EXPECT_EQ(loaded.config.graphics.gfx_weather, SWeatherMode::Off);
    EXPECT_EQ(loaded.config.server.srv_logfile, "hunt.log");
    // The dead zone was set on the bindings, yet only the configuration was transferred, so the
    // host's bindings travel with it.
    EXPECT_EQ(loaded.bindings.inp_jdeadz_y, 9);
}

} // namespace
