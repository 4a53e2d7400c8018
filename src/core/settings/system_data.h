// The general settings, `sys_`. Part of the configuration.
#pragma once

#include "core/archive/object.h"
#include "core/text/string.h"

#include <cstdint>
#include <string_view>

namespace platform {
class File;
}

// Each setting is a public field with a default, so code may read or assign it directly without
// going through the table. A field declared here has no name in text until the table in
// system_data.cpp gets an entry for it.
class CSystemData : public SObject {
    DECLARE_CLASS_RECORD;

    void Serialize(SArchive& archive) override;

    // False for a name that is not this record's.
    bool SetSetting(std::string_view name, std::string_view value);
    bool GetSetting(std::string_view name, SString& value) const;
    // The answer depends on the record's state: sys_textobjects is named only while it is nonzero.
    bool ListSettings(SStringArray& names) const;
    void WriteCommands(platform::File& file) const;
    // None of these settings bears on speed.
    void ApplyProfile(int) {}

    int32_t sys_maxvisibledeer = 5;
    int32_t sys_fullscreen = 0;
    int32_t sys_viewsize = 0;
    int32_t sys_bucks = 1;
    int32_t sys_does = 0;
    int32_t sys_otheranimals = 1;
    int32_t sys_walkwobble = 1;
    int32_t sys_footsteps = 1;
    int32_t sys_tooltips = 1;
    int32_t sys_activatesound = 1;
    int32_t sys_attentionsound = 1;
    int32_t sys_enhancedcpu = 0;
    int32_t sys_connection = 0;
    int32_t sys_lastmultitype = 0;
    int32_t sys_lastvoicetype = 0;
    // Zero keeps the switch out of both the list and the written commands; any other value brings
    // it into both.
    int32_t sys_textobjects = 0;
    int32_t sys_releasemode = 0;
    int32_t sys_lastgametype = 0;
    int32_t sys_timescale = 6;
    int32_t sys_autosnapdeer = 3;
    int32_t sys_hitmissvoice = 1;
    int32_t sys_numberbots = 4;
    int32_t sys_vslog = 0;
    SString sys_lasthunter;
    SString sys_lastupdate;
};
