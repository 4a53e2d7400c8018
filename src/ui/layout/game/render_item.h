// SAppLayoutItemRender, "renderframe": the one place where the world appears during a hunt.
#pragma once

#include "ui/layout/layout_item.h"

class SAppLayoutItemRender : public SLayoutItem {
public:
    void Prepare(SDC& target) override;

protected:
    void Paint(SDC& target) override;

private:
    bool m_bRestoresView = false;
};
