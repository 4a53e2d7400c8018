// SLayoutItemImage, the images of a layout script. A missing image shows as its name.
#pragma once

#include "ui/layout/layout_item.h"
#include "ui/layout/painting.h"

class SLayoutItemImage : public SLayoutItem {
public:
    enum class Kind { Plain, Tile, Dial, Scale, Stretch };

    explicit SLayoutItemImage(Kind kind) : m_eKind(kind) {}

    void Prepare(SDC& target) override;

protected:
    void Paint(SDC& target) override;
    int32_t* GetTimeCounter() const override;

private:
    // Reads what follows the position, and returns the colour key.
    platform::ColorRef PrepareKind(const SLayoutArguments& arguments);
    SPoint GetDialOffset(SDC& target) const;
    SSize GetScaledSize(SSize image) const;
    SRect PlaceAt(SPoint position, SSize size) const;

    Kind m_eKind;
    SLayoutImage m_Image;
    SRect m_rcItem; // only tiles and stretched images use more than its corner
    int32_t m_iRadius = 0;
    int32_t m_iSize = 0;
    bool m_bSizeIsWidth = false;
    bool m_bCentred = false;
};
