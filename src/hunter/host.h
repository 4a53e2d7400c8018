// SHunterHost, everything that the hunter's rules need of the program around them. The application
// supplies one with SetHunterHost. The rules ask anew at every use, and any pointer may be null.
#pragma once

#include "hunter/game_type.h"

#include <string>
#include <string_view>

namespace platform {
class Installation;
}

class CConfigData;
class SArchive;
class SGameItems;
class SHunterInfo;
class SHunterInfoList;
class SObjectDefList;

class SHunterHost {
public:
    virtual SGameType GetGameType() = 0;
    virtual SHunterInfo* GetCurrentHunter() = 0;
    virtual void SetCurrentHunter(SHunterInfo* hunter) = 0;
    // The program's list. The file is read only when there is no list yet, or with `reset`.
    virtual SHunterInfoList* LoadHunterFile(bool reset) = 0;

    virtual CConfigData* GetConfig() = 0;
    virtual SGameItems* GetGameItems() = 0;
    virtual const platform::Installation& GetInstallation() = 0;
    // Without a final separator.
    virtual std::string GetBasePath() = 0;

    // A message box with an OK button.
    virtual void ShowMessage(std::string_view text) = 0;
    // The same, and then the program ends.
    virtual void ShowFatalMessage(std::string_view text) = 0;

    // The game library. Without one these do nothing ---------------------------------------------

    virtual SObjectDefList* GetObjectList() = 0;
    virtual void SetProperty(std::string_view name, std::string_view value) = 0;
    virtual void SaveWorld(SArchive& archive) = 0;
    virtual void LoadWorld(SArchive& archive) = 0;
    virtual void ClearWorld() = 0;
    virtual void SaveVSDeer(SArchive& archive) = 0;
    virtual void LoadVSDeer(SArchive& archive) = 0;

protected:
    ~SHunterHost() = default;
};

// Returns the former one. Null takes the host away.
SHunterHost* SetHunterHost(SHunterHost* host);
// Records can be made, stored and loaded without one.
bool HasHunterHost();
// Throws std::logic_error while there is none.
SHunterHost& HunterHost();
