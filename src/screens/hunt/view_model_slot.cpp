/*
 * Keeps the one model shown before the camera, and swaps the mouse sensitivity for a slower one
 * while the zoomed mode lasts.
 */
#include "screens/hunt/view_model_slot.h"

#include "actors/scene/actor_world.h"
#include "actors/scene/view_model.h"
#include "actors/session/game_items.h"
#include "app/hub/game_objects.h"
#include "core/values/data_collection.h"
#include "input/input_object.h"
#include "models/instance/model_handle.h"

namespace {

constexpr int kZoomedSlowdown = 4;

} // namespace

SViewModelSlot::SViewModelSlot() = default;

// Defined here, where SViewModel is a complete type, since the unique_ptr has to delete it and the
// header only declares the class.
SViewModelSlot::~SViewModelSlot() = default;

void SViewModelSlot::SetMode(uint8_t mode)
{
    m_uMode = mode;
    SInputObjSettings& settings = Hub().GetInput().GetSettings();
    if (mode == kZoomed) {
        // A second zoomed call must not take the slowed value for the full one. A setting of 50
        // becomes 50 / 4 = 12, and the kept 50 is put back later, as 12 * 4 would give only 48.
        if (!m_oFullSensitivity)
            m_oFullSensitivity = settings.inp_msensitivity;
        settings.SetVariable("inp_msensitivity", std::to_string(*m_oFullSensitivity / kZoomedSlowdown));
    } else if (m_oFullSensitivity) {
        settings.inp_msensitivity = *std::exchange(m_oFullSensitivity, std::nullopt);
    }
}

void SViewModelSlot::LoadModel(int index)
{
    DeleteModel();
    if (index < 0)
        return;
    const SGameItems& items = Hub().GetGameItems();
    m_pModel = std::make_unique<SViewModel>();
    m_pModel->SetModelHandle(items.m_pHuntWorld->ResolveResource(items.m_pSoundNames->GetValue(index)));
    // Without a model handle the slot still holds a view model; only the group and the scale are
    // left out.
    if (QFMHandle* model = m_pModel->GetModel()) {
        model->SetActiveGroup(model->FindGroup("Normal"));
        model->SetUnitScale(kRendererUnitsPerZoneUnit);
    }
    m_pModel->m_pRenderer = items.m_pHuntWorld->GetRenderer();
}

void SViewModelSlot::DeleteModel()
{
    m_pModel.reset();
}
