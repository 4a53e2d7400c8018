// SDIB, the image resource: a bitmap of 8, 24 or 32 bits from a BMP, TGA or JPEG file or from inside
// the catalog. It draws straight from its bits, or from a surface once CreateSurface has made one.
// Bits that can be read from a file again are then given up.
#pragma once

#include "core/resources/resource.h"
#include "platform/surface/canvas.h"
#include "platform/surface/pixel_format.h"

#include <span>

struct SImageRecord;

class SDIB : public SResource {
    DECLARE_CLASS_RECORD;

    static constexpr int kNoTransparentIndex = -1;

    // A blank placeholder of one pixel.
    SDIB();
    ~SDIB() override;

    // Only a 32-bit bitmap that has its bits is stored; any other reads back without a picture.
    void Serialize(SArchive& archive) override;
    void Unload() override;
    SResource* Clone(SResource* target) const override;
    bool Render(SDXSurface& target) override;
    bool GetPaletteEntries(int first, int count, SPaletteEntry* entries) const override;
    bool GetColorTable(int first, int count, SColorQuad* colors) const override;
    int GetWidth() const override;
    int GetHeight() const override;
    bool ReleaseSurface() override;
    // True even when no surface came of it: ask HasSurface.
    bool CreateSurface(SDXDraw* display) override;
    // False, and no picture, for a file that is no image.
    bool LoadFromFile(platform::File& file) override;
    int Accept(SResourceVisitor& visitor) override;

    // Between two 8-bit bitmaps, and only when the rectangle lies inside both.
    virtual void CopyRect8(SDIB* destination, int toX, int toY, int width, int height, int fromX, int fromY,
                           int transparentIndex = kNoTransparentIndex) const;
    // 8 bits, with a ramp of greys.
    virtual bool CreateBlank(int width, int height);
    // From a bitmap compiled into a module: a 40-byte header, 256 colours and the uncompressed 8-bit rows.
    virtual bool LoadBitmapResource(std::span<const uint8_t> resource);
    virtual bool LoadFile(std::string_view path);
    virtual bool LoadArchiveFile(SArchive& archive);
    virtual bool SaveArchiveFile(SArchive& archive) const;
    // As a TGA file. Only a 32-bit bitmap that has its bits.
    virtual bool SaveImage(platform::File& file) const;

    // From the surface it is blended or keyed; from the bits it is a plain copy.
    virtual bool DrawToSurface(SDXSurface* target, int x, int y);
    virtual bool DrawToDC(platform::Canvas& canvas, int x, int y, platform::RasterOp op = platform::RasterOp::Copy);
    // A 32-bit bitmap copied onto an alpha source keeps its alpha.
    virtual bool DrawToSurfaceRop(SDXSurface* target, int x, int y, platform::RasterOp op = platform::RasterOp::Copy);
    virtual bool CopyToLockedSurface(SDXSurface* target, int x, int y);

    virtual bool HasSurface() const { return m_pSurface != nullptr; }
    virtual SDXSurface* GetSurface() const { return m_pSurface.get(); }
    // Also resets the transparent index, the colour key and the flip.
    virtual void FreeBits();
    virtual void FreeSurface();

    // The picture on a surface that the caller owns: an alpha source for 32 bits, else a plain surface
    // without a key. Null on failure.
    std::unique_ptr<SDXSurface> CopyToNewSurface(SDXDraw* display, std::string_view name = {});

    // Becomes a copy of those pixels: 8 or 24 bits as they are, anything else as 32. This is how
    // pictures are made in memory.
    bool CreateFromPixels(const platform::ConstPixelView& pixels);
    // Borrows 8-, 24- or 32-bit pixels, and copies their palette.
    void SetBits(const platform::PixelView& pixels);
    bool OwnsBits() const { return !m_aBits.empty(); }
    // Trades borrowed bits for a copy of its own.
    void TakeOwnershipOfBits();
    bool HasBits() const { return m_Pixels.bits != nullptr; }
    // Top row first. Empty without bits.
    platform::ConstPixelView GetBits() const { return m_Pixels.AsConst(); }
    // Of the bits, else of the surface, where only an alpha source counts as 32. 0 without either.
    int GetBitCount() const;

    // From the top row, and 0 outside. An 8-bit bitmap answers 0x00RRGGBB, the others 0xAABBGGRR.
    uint32_t GetPixel(int x, int y) const;
    // The colour of the transparent index; 0 without one.
    platform::ColorRef GetTransparentColor() const;
    // Gives an 8-bit bitmap that palette, and each pixel the nearest of its colours.
    void MapToPalette(const platform::Palette& palette);

    int GetTransparentIndex() const { return m_iTransparentIndex; }
    void SetTransparentIndex(int index) { m_iTransparentIndex = index; }
    platform::ColorRef GetColorKey() const { return m_uColorKey; }
    // A flipped bitmap draws upside down from its bits.
    bool GetFlip() const { return m_bFlip; }
    void SetFlip(bool flip) { m_bFlip = flip; }
    const SString& GetFileName() const { return m_strFileName; }

private:
    void AdoptBits(std::vector<uint8_t> bits, SSize size, platform::PixelFormat format);
    void AdoptImage(SImageRecord& image);
    void CopyBits(const platform::ConstPixelView& pixels);
    void CopyColorTable(const platform::ConstPixelView& pixels);
    SImageRecord MakeImageToSave() const;

    std::unique_ptr<SDXSurface> m_pSurface;
    platform::PixelView m_Pixels; // over m_aBits, or over borrowed memory
    platform::Palette m_aColorTable{};
    std::vector<uint8_t> m_aBits; // bottom row first, each padded to 4 bytes
    int32_t m_iTransparentIndex = kNoTransparentIndex;
    platform::ColorRef m_uColorKey = platform::kMagenta;
    bool m_bFlip = false;
    SString m_strFileName;
};
