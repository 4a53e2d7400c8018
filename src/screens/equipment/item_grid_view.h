// SItemGridView draws the grid's cells, and the carried items' icons over them.
#pragma once

#include "core/math/geometry.h"
#include "core/resources/catalog.h"

#include <string>
#include <vector>

class SDC;
class SDIB;
class SItemGrid;
class SObjectDefList;

class SItemGridView {
public:
    SItemGridView();
    ~SItemGridView();

    // `origin` is the first cell's corner.
    void Draw(SDC& target, SPoint origin, const SItemGrid& grid, const SObjectDefList& carried);

private:
    struct SInventoryIcon {
        std::string text;         // "group:name"
        SResourceRef<SDIB> image; // null for one that the catalog lacks, so that it is looked for only once
    };

    SDIB* FindIcon(std::string_view text);

    SResourceRef<SDIB> m_pCellImage;
    std::vector<SInventoryIcon> m_aIcons;
};
