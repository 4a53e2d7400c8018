// What a screen needs of another that lives in a folder above its own. That screen derives from its role
// as well as from its screen base, and the other finds it by number through the screen manager.
#pragma once

#include "app/screens/screen_id.h"

// Of SScreenId::MultiMain.
class SJoinChoiceRole {
public:
    // The list of games that a guest chose from, or the online menu itself for an address.
    virtual SScreenId GetJoinListScreen() const = 0;

protected:
    ~SJoinChoiceRole() = default;
};

// Of SScreenId::SeasonCalendar.
class SSeasonHuntRole {
public:
    // From the start of a season hunt until the calendar is entered again.
    virtual void SetHuntStarted() = 0;

protected:
    ~SSeasonHuntRole() = default;
};
