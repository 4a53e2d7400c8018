// SFrame, one picture of a sprite: its image file, its place in the sprite's surface, a hot spot and a
// hit rectangle. Its sprite owns it.
#pragma once

#include "core/resources/resource.h"

class SDIB;

class SFrame : public SResource {
    DECLARE_CLASS_RECORD;

    SFrame() = default;
    SFrame(std::string_view fileName, SSize size, SPoint hotSpot = {});

    void Serialize(SArchive& archive) override;
    // As it is shown: twice the size of its area when it is double.
    int GetWidth() const override;
    int GetHeight() const override;
    int Accept(SResourceVisitor& visitor) override;

    void Copy(const SFrame& other) { m_Fields = other.m_Fields; }
    // Draws its image file into the target at its area.
    bool LoadImage(SDXSurface* target, std::string_view folder) const;
    // As LoadImage, with the image of its file already read.
    void DrawImage(SDXSurface* target, SDIB& image) const;
    // The file that LoadImage reads: with the suffix when the frame is double.
    std::string GetStoredFileName() const;

    // Where it lies in the sprite's surface. The sprite assigns the place; only the size counts before.
    const SRect& GetArea() const { return m_Fields.area; }
    void SetArea(const SRect& area) { m_Fields.area = area; }
    // Relative to the sprite's folder.
    SString GetFileName() const { return m_Fields.fileName; }
    void SetFileName(std::string_view fileName) { m_Fields.fileName = fileName; }
    // Taken off the position at which it is drawn.
    SPoint GetHotSpot() const { return m_Fields.hotSpot; }
    void SetHotSpot(int x, int y) { m_Fields.hotSpot = {x, y}; }
    // From the frame's corner; empty for none.
    const SRect& GetHitRect() const { return m_Fields.hitRect; }
    void SetHitRect(const SRect& rect) { m_Fields.hitRect = rect; }
    // A double frame is stored at half size, in a file with the suffix before its ".bmp".
    bool IsDouble() const { return m_Fields.isDouble; }
    void SetDouble(bool isDouble) { m_Fields.isDouble = isDouble; }
    SString GetSuffix() const { return m_Fields.suffix; }
    void SetSuffix(std::string_view suffix) { m_Fields.suffix = suffix; }

private:
    struct Fields {
        SRect area;
        int32_t reserved = 0;
        SPoint hotSpot;
        std::string fileName;
        SRect hitRect;
        bool isDouble = false;
        std::string suffix;
    };

    Fields m_Fields;
};
