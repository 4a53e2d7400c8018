// CConfigData, all the program's settings. The hub owns it. It is saved as a console script, and read
// back by running that script.
//
// Each setting is a field that bears its console name, so `config.graphics.gfx_fog` is what
// `set gfx_fog 1` changes. Names match without regard to case. Writing a field directly skips the
// bounds that setting it by name applies.
#pragma once

#include "core/settings/graphics_data.h"
#include "core/settings/server_data.h"
#include "core/settings/sound_data.h"
#include "core/settings/system_data.h"

class SInputObjSettings;

class CConfigHeader : public SObject {
    DECLARE_CLASS_RECORD;

    static constexpr const char* kVersion = "1.0";

    void Serialize(SArchive& archive) override;

    SString title = "Tolvaren 5 Configuration";
    SString notice = "Written by the game; change it on the settings screens.";
    SString version = kVersion;
};

class CConfigData : public SObject {
    DECLARE_CLASS_RECORD;

    static constexpr int kNoProfile = -1;

    // The defaults under profile 0, with no profile counted as chosen.
    CConfigData();

    void Serialize(SArchive& archive) override;

    // False when no record takes the name, or the value.
    bool SetSetting(std::string_view name, std::string_view value);
    bool GetSetting(std::string_view name, SString& value) const;
    // Appends the names, with the sections' titles among them.
    bool ListSettings(SStringArray& names) const;
    void ApplyProfile(int profile);

    // Both throw platform::FileError. A failed Save leaves the old file whole.
    void WriteSettings(platform::File& file) const;
    void Save(std::string_view fileName) const;

    CConfigHeader header;
    SInputObjSettings* bindings = nullptr; // the input object's, once the hub has linked them
    CSystemData system;
    CGraphicsData graphics;
    CSoundData sound;
    CServerData server;
    int32_t cfg_sysprofile = kNoProfile;
};

// The performance profile for this computer.
int DetectSystemProfile();
