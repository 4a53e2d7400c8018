// STrophySelection: which of a hunter's trophies is on show, and how to step through those of one kind of hunt.
#pragma once

class SObjectDef;
class SObjectDefList;

// In the order of the trophy room's menu. Tournaments count as daily hunts.
enum class STrophyCategory { Daily, Season, Online };

STrophyCategory GetTrophyCategory(const SObjectDef& trophy);

struct STrophySelection {
    static constexpr int kNone = -1;

    struct Position {
        int number = 0; // from 1; 0 when the selected trophy is not of the category
        int count = 0;
    };

    // Both go round, and select none when the category is empty. Without any trophies they do nothing.
    void Next(const SObjectDefList& trophies);
    void Previous(const SObjectDefList& trophies);
    Position GetPosition(const SObjectDefList& trophies) const;

    int index = kNone;
    STrophyCategory category = STrophyCategory::Daily;
};
