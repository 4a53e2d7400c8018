/*
 * Works as a friend of SDXDraw, losing the tracked surfaces that still have an owner and
 * overwriting its stored status.
 */
#include "display/device/display_loss.h"

#include "display/device/draw_device.h"
#include "platform/surface/surface.h"

void SDisplayLoss::LoseAllSurfaces()
{
    for (const auto& tracked : m_rDisplay.m_aSurfaces) {
        if (const auto surface = tracked.lock())
            surface->Lose();
    }
}

void SDisplayLoss::SetCooperativeStatus(SResultCode status)
{
    m_rDisplay.m_uCooperativeStatus = status;
}
