// SAppLayoutItemRender, "renderframe": the one place where the world appears during a hunt.
#pragma once

#include "ui/layout/layout_item.h"

class SAppLayoutItemRender : public SLayoutItem {
public:
    // The argument slots of "renderframe".
    struct Slot {
        enum : int { Left, Top, Right, Bottom, FieldOfView, RestoresView };
    };

    void Prepare(SDC& target) override;

protected:
    void Paint(SDC& target) override;

private:
    bool m_bRestoresView = false;
};
