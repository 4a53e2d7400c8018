// STrophyMount: a trophy as actors of a screen's world. It is the mounted head or the whole body, with its
// antlers, and on the body its wounds and the arrows that stuck. The record may be a stranger's, so its
// names and numbers are checked.
//
// The world owns the animal and its antlers. The mount owns the arrows, and must go before the world is cleared.
#pragma once

#include "actors/scene/actor.h"

class SObjectDef;

enum class STrophyPose { Head, Body };

class STrophyMount {
public:
    // Adds three actors: the animal, the left antler or an elk's whole rack, and the right antler.
    explicit STrophyMount(SActorWorld& world);

    // In place of what it showed. Returns the pose, which is the head for a trophy without a body.
    STrophyPose Show(const SObjectDef& trophy, STrophyPose pose);
    // A buck's head and antlers alone. False, showing nothing, when the trophy has no head.
    bool ShowRecordHead(const SObjectDef& trophy);

    // Facing the camera.
    void Place(const SVector& position);
    SActor& GetAnimal() const { return m_rAnimal; }

private:
    void Strip();
    void ShowAnimal(std::string_view model, float size);
    void Stand();
    void SetSkin(std::string_view skin);
    void HangAntler(SActor& antler, const char* key, const SObjectDef& trophy, std::string_view group, float size,
                    float turn);
    void HangAntlerPair(const SObjectDef& trophy, STrophyPose pose, bool unicorn);
    void AddWounds(const SObjectDef& trophy);
    void AddProjectiles(const SObjectDef& trophy);

    SActorWorld& m_rWorld;
    SActor& m_rAnimal;
    SActor& m_rLeftAntler;
    SActor& m_rRightAntler;
    std::vector<std::unique_ptr<SActor>> m_apProjectiles;
};
