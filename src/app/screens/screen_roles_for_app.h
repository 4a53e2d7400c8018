// What the callbacks and the console need of particular screens, which live a layer above them. The
// screen derives from its role as well as from SAppScreen; one that does not is passed over.
#pragma once

#include "app/library/game_library.h"

class SViewModel;

// Of SScreenId::Hunt. The first six are the callbacks of the same names in game_library.h.
class SHuntScreenRole {
public:
    virtual void AddScreenshotLayout(int width, int height, bool keepViewActors, std::string_view script,
                                     std::string_view folder) = 0;
    virtual bool ShowLayout(SLayoutRequest request, int id) = 0;
    virtual bool ShowTextureLayout(bool show, int textureId, std::string_view script) = 0;
    virtual bool SetViewModel(uint8_t mode, int index, const float* rectangle) = 0;
    virtual bool SendStartPosition() = 0;
    virtual void SetMouseMode(int bits) = 0;

    // As SetViewModel left them.
    virtual uint8_t GetViewMode() const = 0;
    virtual SViewModel* GetViewModel() const = 0;
    virtual void EndGame() = 0;

protected:
    ~SHuntScreenRole() = default;
};

// Of SScreenId::InternetGames.
class SGameListRole {
public:
    virtual bool FillGameList(SGameSpyServerList* servers) = 0;

protected:
    ~SGameListRole() = default;
};

// Of SScreenId::MultiMain.
class SJoinAddressRole {
public:
    virtual std::string GetJoinAddress() const = 0;

protected:
    ~SJoinAddressRole() = default;
};

// Of SScreenId::GunCalibrate.
class SGunCalibrationRole {
public:
    virtual void OnShot() = 0;

protected:
    ~SGunCalibrationRole() = default;
};
