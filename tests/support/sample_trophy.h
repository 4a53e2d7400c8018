// A trophy as the game library hands one over, with the sample game's models.
#pragma once

#include "core/values/object_def.h"

#include <initializer_list>
#include <memory>
#include <utility>

using TrophyValues = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// A ten-point whitetail from a daily hunt, but for the changes. No two of its measurements are alike.
inline std::unique_ptr<SObjectDef> MakeTrophy(TrophyValues changes = {})
{
    // The figures agree with one another. The sides' 70.5 and 68.25 plus the inside spread of
    // 18.125 make the Score of 156.875. The irregular points of 2.5 and 3.25 come to 5.75, which
    // is 3.67 percent of that, and taking them off leaves the final score of 151.125. Points are 4
    // and 6, together 10. Everything is text, and nothing here is worked out again when a caller
    // changes one value.
    const TrophyValues values = {
        {"TrType", "Whitetail Deer"},
        {"Species", "Whitetail"},
        {"Gender", "Buck"},
        {"Type", "2"},
        {"GameType", "QuickHunt"},
        {"QFCGameName", "Tolvaren 5"},
        {"HunterName", "Ann"},
        {"Date", "11/12/2001"},
        {"Time", "7:15 AM"},
        {"SysDate", "03/04/2002"},
        {"SysTime", "8:30 PM"},
        {"Location", "Cedar Lake"},
        {"Weapon", "Bolt Action Rifle"},
        {"WeaponShortName", "Rifle"},
        {"WeaponAmmoName", ".270 Soft Point"},
        {"WeaponScopeName", "4x Scope"},
        {"bFireArm", "1"},
        {"ShotDistance", "87.9"},
        {"Weight", "180.5"},
        {"SkillLevel", "1"},
        {"Score", "156.875"},
        {"Points", "10"},
        {"PointsLeft", "4"},
        {"PointsRight", "6"},
        {"m_iTotalPointsL", "4"},
        {"m_iTotalPointsR", "6"},
        {"InsideSpread", "18.25"},
        {"TipSpread", "12.75"},
        {"m_fInsideSpreadMainBeams", "18.125"},
        {"m_fTip2TipSpread", "12.5"},
        {"m_fLenMainBeamL", "24.5"},
        {"m_fLenMainBeamR", "23.625"},
        {"m_fLenPointL00", "4.125"},
        {"m_fLenPointR00", "4.25"},
        {"m_fLenPointL01", "10.375"},
        {"m_fLenPointR06", "1.5"},
        {"m_fLenPointL07", "1.125"},
        {"m_fLenCircumL00", "5.5"},
        {"m_fLenCircumR03", "3.75"},
        {"m_fLenIrregPointsL00", "2.5"},
        {"m_fLenIrregPointsR13", "3.25"},
        {"m_fTotalLenIrregPointsL", "2.5"},
        {"m_fTotalLenIrregPointsR", "3.25"},
        {"m_fPercentIrreg", "3.67"},
        {"m_fScorePerSideL", "70.5"},
        {"m_fScorePerSideR", "68.25"},
        {"m_fFinalScore", "151.125"},
        {"Model", "Model_Animal:Deer:WTBuck01_T"},
        {"Model2", "Model_Animal:Deer:WTBuck01"},
        {"Scale", "1"},
        {"RackLeft", "Model_Animal:Racks:Left4"},
        {"RackRight", "Model_Animal:Racks:Right6"},
        {"AntlerScaleLeft", "1"},
        {"AntlerScaleRight", "1"},
    };
    auto trophy = std::make_unique<SObjectDef>();
    trophy->SetName("Trophy000000001");
    // The changes are set after the defaults, so theirs is the last word for a key in both lists.
    // MakeTrophy({{"Points", "8"}}) sets Points to 10 and then to 8, and leaves PointsLeft at 4
    // and PointsRight at 6. A key found only in the changes is set as well.
    for (const TrophyValues& list : {values, changes})
        for (const auto& [key, value] : list)
            trophy->Set(key, value);
    // A new object for each call, owned by the caller.
    return trophy;
}
