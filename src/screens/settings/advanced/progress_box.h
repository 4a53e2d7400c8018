// SDXProgress, the speed test's progress box. It shows over a screen for as long as it lives, and draws
// its own frames: the main loop does not run meanwhile.
#pragma once

#include "app/dialogs/updatable_object.h"
#include "core/math/geometry.h"
#include "core/resources/catalog.h"

class SDialog;
class SSurfaceDC;
class SWindow;

class SDXProgress : public SUpdatableObject {
public:
    explicit SDXProgress(SWindow* parent);
    ~SDXProgress() override;

    void SetProgress(int position) override;
    bool IsInGame() const override { return true; }

private:
    SResourceRef<SDialog> m_pDialog; // null when the catalog lacks it
    SRect m_rcFormer;
    std::unique_ptr<SSurfaceDC> m_pAtlas;
};
