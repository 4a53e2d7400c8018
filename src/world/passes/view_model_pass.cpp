/*
 * Draws the callback's objects in front of the eye through the scene drawer. The projection, the
 * device's camera and the fog are changed for the run and put back at the end; the early return
 * comes before the first change. Objects are placed relative to the eye, so the device's camera
 * must keep its default placement until Draw is done.
 */
#include "world/passes/view_model_pass.h"

#include "models/instance/model_handle.h"
#include "world/device/render_device.h"
#include "world/geometry/group_choice.h"
#include "world/geometry/tag_transform.h"
#include "world/passes/scene_drawer.h"
#include "world/scene/camera.h"
#include "world/session/parser_state.h"
#include "world/session/renderer_context.h"
#include "world/zone/sky.h"

namespace {

constexpr float kLargestEyeOffset = 0.001f;
// Keeps a view model beyond the near plane.
constexpr float kEnlargement = 10.0f;
constexpr int kLastCursor = -1;

// The object pass then applies the description's own placement a second time, and view models are
// tuned for that. The rotation includes the camera's, so that the world's light falls on them rightly.
SPlacement PlaceBeforeCamera(const ActorDesc& object, const SVector& cameraAngles)
{
    const SMatrix turn = SMatrix::ObjectRotation(-object.angles.x, -object.angles.y, -object.angles.z);
    return {SMatrix::Scaling(kEnlargement * object.scale) * turn * SMatrix::Translation(object.position),
            GetObjectRotation(cameraAngles) * turn, kEnlargement};
}

void CollectViewModels(ActorEnumCallback next, SObjectPass& objects)
{
    SD3D6DrawContext context = objects.MakeContext();
    // The callback moves the cursor on, also past objects that are skipped, and sets -1 to end the
    // walk. An object answered along with -1 is still handled.
    for (int cursor = 0; cursor != kLastCursor;) {
        const ActorDesc* object = next(&cursor);
        if (!object || !object->model || !object->model->ChooseFrames(context.blendFrames) ||
            !ChooseDrawnGroups(*object->model))
            continue;
        context.parent = PlaceBeforeCamera(*object, context.view.angles);
        objects.Hunt_DrawObject(context, *object);
    }
}

} // namespace

void Hunt_DrawViewModels(const SViewModelParts& parts, SSceneDrawer& scene)
{
    if (!parts.state.actorEnumCallback || parts.context.GetCameraOffset().Length() > kLargestEyeOffset)
        return;

    parts.device.GetRaster()->GetStateCache().ApplyRenderStates({}, kStencilGroup | kForceStateGroups);
    parts.device.EnableFog(false);
    const SProjection projection = parts.camera.GetProjection();
    // Both fields of view take the second one: 90 and 60 become 60 and 60, with the same planes.
    parts.camera.SetProjection({projection.secondFov, projection.secondFov, projection.nearPlane, projection.farPlane});
    parts.camera.PlaceDeviceCamera({}, {});

    scene.Reset();
    CollectViewModels(parts.state.actorEnumCallback, scene.GetObjectPass());
    scene.Sort();
    scene.Draw();

    parts.camera.SetProjection(projection);
    parts.camera.RestoreDeviceCamera();
    // Fog follows the sky's flag, not the state the device had on entry.
    parts.device.EnableFog(parts.sky.fogActive);
}
