/*
 * Turns the values of an item's definition into the look and place of one actor. DressItemPreview
 * chooses model, skins and animation, while PlaceItemPreview and HideItemPreview only move the
 * actor, so a screen can reset the view without loading the model again.
 */
#include "screens/equipment/item_preview.h"

#include "actors/scene/actor.h"
#include "core/text/text.h"
#include "core/values/object_def.h"
#include "models/instance/model_handle.h"
#include "models/model/model.h"
#include "platform/system/random.h"

namespace {

constexpr float kUnitScale = 12.0f;
constexpr float kDefaultDistance = 50.0f;
constexpr float kDefaultHeight = 1.87f;
constexpr SVector kDefaultAngles{0.0f, 1.0f, 0.0f};
constexpr SVector kOutOfSight{0.0f, 100.87f, 25.0f};

void PlayAnyAnimation(QFMHandle& model)
{
    // A count of zero, also used when there is no model, gives a still first frame and keeps the
    // modulo below from dividing by zero.
    const int count = model.HasModel() ? model.GetModel()->GetAnimationCount() : 0;
    model.SetAnimated(count > 0);
    if (count > 0)
        model.PlayAnimation(platform::Random() % count, 1.0f, kPlayLoop);
    else
        model.SetFrame(0);
}

} // namespace

void DressItemPreview(SActor& actor, const SObjectDef& item)
{
    actor.SetModelName(item.GetValue("ItemModel"));
    QFMHandle* model = actor.GetModel();
    actor.SetFlag(SActorFlag::Visible, model != nullptr);
    if (!model)
        return;
    model->SelectGroup("Normal_Display", kUnitScale);
    ApplyAlternateSkins(item, *model);
    PlayAnyAnimation(*model);
    // Comes after the alternate skins, so for group 0 a "SkinID" above zero has the last word.
    if (const int skin = item.GetInt("SkinID"); skin > 0)
        model->SetGroupSkin(0, skin);
}

void ApplyAlternateSkins(const SObjectDef& item, QFMHandle& model)
{
    for (int number = 0;; ++number) {
        const std::string_view value = item.GetValue(FormatText("AlternateSkin%02d", number));
        // The first empty value ends the list: with 00, 01 and 03 defined, 03 is not read. A value
        // without a colon is passed over and the count goes on.
        if (value.empty())
            return;
        if (const size_t colon = value.find(':'); colon != std::string_view::npos) {
            const int group = model.FindGroup(value.substr(0, colon));
            model.SetGroupSkin(group, model.FindSkin(group, value.substr(colon + 1)));
        }
    }
}

float GetViewDistance(const SObjectDef* item)
{
    return item ? item->GetFloat("ViewDistance") : kDefaultDistance;
}

void PlaceItemPreview(SActor& actor, const SObjectDef* item)
{
    actor.m_vPosition = {0.0f, item ? item->GetFloat("Height") : kDefaultHeight, GetViewDistance(item)};
    actor.m_vOrientation = item ? SVector{item->GetFloat("Pitch"), item->GetFloat("Yaw"), 0.0f} : kDefaultAngles;
    actor.MarkMoved();
}

void HideItemPreview(SActor& actor)
{
    actor.m_vPosition = kOutOfSight;
    actor.MarkMoved();
}
