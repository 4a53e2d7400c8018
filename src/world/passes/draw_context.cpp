/*
 * Derives a frame's view direction and level right vector from the sines and cosines of the
 * camera's angles.
 */
#include "world/passes/draw_context.h"

#include "world/scene/camera.h"

SFrameView::SFrameView(const SCamera& camera) : position(camera.GetPosition()), angles(camera.GetAngles())
{
    const SSinCos pitch = SinCos(angles.x);
    const SSinCos yaw = SinCos(angles.y);
    viewDirection = {yaw.sine, pitch.sine * yaw.cosine, pitch.cosine * yaw.cosine};
    right = {yaw.cosine, 0.0f, -yaw.sine};
}
