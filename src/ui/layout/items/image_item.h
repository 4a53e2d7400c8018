// SLayoutItemImage, the images of a layout script. A missing image shows as its name.
#pragma once

#include "ui/layout/items/stretched_image.h"
#include "ui/layout/layout_item.h"
#include "ui/layout/painting.h"

class SLayoutItemImage : public SLayoutItem {
public:
    enum class Kind { Plain, Tile, Dial, Scale, Stretch };

    // The argument slots of each keyword. Every one starts with the image and a corner.
    struct ImageSlot {
        enum : int { Image, X, Y, Centred, Key };
    };
    struct DialSlot {
        enum : int { Image, X, Y, Radius, Degrees, Centred, Key };
    };
    struct ScaleSlot {
        enum : int { Image, X, Y, Size, SizeIsWidth, Centred, Key };
    };
    // Of "imgtile" and "imgstretch".
    struct AreaSlot {
        enum : int { Image, Left, Top, Right, Bottom, Key };
    };

    explicit SLayoutItemImage(Kind kind) : m_eKind(kind) {}

    void Prepare(SDC& target) override;
    bool IsStill() const override { return true; }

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
    SStretchedImage m_Stretched;
};
