// The sound settings, `snd_`. Part of the configuration. Setting a number by name clamps it.
#pragma once

#include "core/archive/object.h"
#include "core/text/string.h"

#include <cstdint>
#include <string_view>

namespace platform {
class File;
}

class CSoundData : public SObject {
    DECLARE_CLASS_RECORD;

    void Serialize(SArchive& archive) override;

    // False for a name that is not this record's.
    bool SetVariable(std::string_view name, std::string_view value);
    bool GetVariable(std::string_view name, SString& value) const;
    bool ListVariables(SStringArray& names) const;
    void WriteCommands(platform::File& file) const;
    void ApplyPreset(int level);

    int32_t snd_enabled = 1;
    int32_t snd_3denabled = 1;
    int32_t snd_music = 1;
    SString snd_driver;
    int32_t snd_3dsoftware = 1;
    int32_t snd_8bitquality = 1;
    float m_fSpareFactor = 1.0f;
    int32_t snd_3dresolution = 100;
    int32_t snd_maxsamebuffers = 4;
    int32_t snd_idleremovetime = 0; // seconds
};
