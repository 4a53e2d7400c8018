// The settings of a hosted game, `srv_`. Part of the configuration.
#pragma once

#include "core/archive/object.h"
#include "core/text/string.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {
class File;
}

class CServerData : public SObject {
    DECLARE_CLASS_RECORD;

    void Serialize(SArchive& archive) override;

    // False for a name that is not this record's.
    bool SetSetting(std::string_view name, std::string_view value);
    bool GetSetting(std::string_view name, SString& value) const;
    bool ListSettings(SStringArray& names) const;
    void WriteCommands(platform::File& file) const;

    int32_t srv_time = -1; // limits that are not positive are off
    int32_t srv_kills = -1;
    int32_t srv_flood = 5;
    int32_t srv_maxplayers = 8;
    int32_t srv_clean = 1;
    int32_t srv_death = 1;
    int32_t srv_log = 0;
    int32_t srv_autobanplayerkillers = 0;
    int32_t srv_autokickplayerkillers = 1;
    int32_t srv_defaults = 1;
    std::string srv_curse; // this and the next are written, but the game library takes them by name
    std::string srv_logfile;
    SString srv_favoriteip;
    int32_t srv_game = 0;
    int32_t srv_ambientanimals = 1;
    int32_t srv_validarms = 64;
    int32_t srv_dangerousanimals = 1;
};
