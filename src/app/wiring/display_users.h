// The screens and the console, as the display manager knows them, through the hub, which owns this.
#pragma once

#include "app/graphics/display_users.h"

class SGameObjects;

class SHubDisplayUsers final : public SDisplayUsers {
public:
    explicit SHubDisplayUsers(SGameObjects& hub) : m_rHub(hub) {}

    void HandOverSurfaces(SSurfaceDC& atlas, SSurfaceDC& background) override;
    void ReleaseSurfaces() override;
    void RestoreSurfaces(SDXDraw& display) override;
    void ForgetSurfaces() override;
    void RedrawScreen() override;

private:
    SGameObjects& m_rHub;
};
