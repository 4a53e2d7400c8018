// SDisplayUsers, those above the display manager that draw through surfaces of its device: the screens and
// the console. Their surfaces go and come back with the device, as those of the registry do. The hub
// supplies it, and the display manager borrows it.
#pragma once

class SDXDraw;
class SSurfaceDC;

class SDisplayUsers {
public:
    // At each display start: the atlas and the background surface from which the screens are drawn.
    virtual void HandOverSurfaces(SSurfaceDC& atlas, SSurfaceDC& background) = 0;
    virtual void ReleaseSurfaces() = 0;
    virtual void RestoreSurfaces(SDXDraw& display) = 0;
    // Before the two surfaces go with the device.
    virtual void ForgetSurfaces() = 0;
    // Once surfaces that were lost are back.
    virtual void RedrawScreen() = 0;

protected:
    ~SDisplayUsers() = default;
};
