// SAppLayoutItemNetGraph, "netgraph": the connection's two traffic counters as bars from the top and
// from the bottom, moving left. The picture is a surface in the layout's cache.
#pragma once

#include "ui/layout/layout_item.h"

class SAppLayoutItemNetGraph : public SLayoutItem {
public:
    // The argument slots of "netgraph".
    struct Slot {
        enum : int { Left, Top, Right, Bottom };
    };

protected:
    void Paint(SDC& target) override;

private:
    std::string m_sPictureName; // empty until it has a picture
};
