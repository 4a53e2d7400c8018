// An item's model in the equipment screens' 3D view, as its definition describes it.
#pragma once

class QFMHandle;
class SActor;
class SObjectDef;

// Gives the actor the item's "ItemModel", with its skins and one of its animations.
void DressItemPreview(SActor& actor, const SObjectDef& item);
// The values "AlternateSkin00" and on, each "group:skin".
void ApplyAlternateSkins(const SObjectDef& item, QFMHandle& model);

// For these two the item may be null.
float GetViewDistance(const SObjectDef* item);
void PlaceItemPreview(SActor& actor, const SObjectDef* item);
// Out of sight, for an item without a model.
void HideItemPreview(SActor& actor);
