// One pixel format of a texture with its chain of MIP levels. Colours are packed into 1 to 4 bytes;
// alpha lives in a layer of its own. Callers exchange tight rows, top to bottom, of 0xAARRGGBB
// colours, palette indices or 8-bit alpha values. A format is owned by its texture.
#pragma once

#include "display/images/image_file.h"
#include "display/textures/tex_tags.h"

struct STexChannel {
    uint8_t bits = 0;
    uint8_t shift = 0; // of the channel's lowest bit in a packed pixel
    uint8_t mask = 0;  // after shifting down

    bool operator==(const STexChannel&) const = default;
};

// How a format packs its pixels. A texture holds each layout at most once.
struct STexLayout {
    int16_t colourDepth = 0; // 8 or less: the pixels are palette indices
    int16_t alphaBits = 0;
    int16_t bytesPerPixel = 0;
    STexChannel red;
    STexChannel green;
    STexChannel blue;
    STexChannel alpha; // its bits are the precision of the alpha layer

    bool operator==(const STexLayout&) const = default;
};

constexpr int32_t kTexNoColourKey = -1;
// No level that the texture classes build is narrower or lower.
constexpr int kTexMinimumSide = 4;

SImagePalette GreyRampPalette();

struct STexDescriptor {
    STexLayout layout;
    bool hasAlpha = false;
    // The transparent palette index, or in other formats the transparent colour 0x00RRGGBB.
    int32_t colourKey = kTexNoColourKey;
    SImagePalette palette = GreyRampPalette();
    // Colours are matched to these entries only.
    int16_t paletteFirst = 0;
    int16_t paletteLast = 255;

    // Whether pixels can be converted at all: the depth fits the pixel's size and every channel in
    // use has 1 to 8 bits inside it. Textures refuse other formats.
    bool IsUsable() const;
};

// A level's flags are stored numbers, of which only 1 counts as set.
struct STexMIPFlags {
    // A locked layer refuses stores and is never generated.
    int32_t LockRGB = 0;
    int32_t LockAlpha = 0;
    // A source layer is kept, and the levels after it are generated from it.
    int32_t GenRGB = 0;
    int32_t GenAlpha = 0;
};

// An absent layer is empty: after a structure-only read, or alpha in a format without any.
struct STexMIP {
    int width = -1;
    int height = -1;
    int pitch = 0;
    std::vector<uint8_t> colour; // height x pitch
    std::vector<uint8_t> alpha;  // height x width
    STexMIPFlags flags;
    // Where the layers lie in the file last read or written, -1 for nowhere.
    int32_t colourPosition = -1;
    int32_t alphaPosition = -1;

    size_t PixelCount() const { return size_t(width) * size_t(height); }
    size_t ColourBytes() const { return size_t(pitch) * size_t(height); }
};

struct STexStreamSize {
    size_t recordSize = 0;
    size_t pixelBytes = 0;
};

class STexFormat : public STexTagList {
public:
    enum class RowPadding { None, FourBytes };

    STexFormat() = default;
    STexFormat(std::string_view name, const STexDescriptor& descriptor);

    const std::string& GetName() const { return m_sName; }
    void SetName(std::string_view name) { m_sName = name; }
    const STexDescriptor& GetDescriptor() const { return m_oDescriptor; }
    const STexLayout& GetLayout() const { return m_oDescriptor.layout; }
    bool HasAlpha() const { return m_oDescriptor.hasAlpha; }
    // Whether the colour layer holds palette indices.
    bool IsIndexed() const { return GetLayout().bytesPerPixel == 1; }
    // Palette formats are defined with a colour depth of 1.
    bool IsPalettised() const { return GetLayout().colourDepth <= 1 && IsIndexed(); }
    // Whether the pixels come from image files beside the texture's file.
    bool IsExternal() const { return HasTag(tex_tags::kExternalized); }
    void SetColourKey(int32_t key) { m_oDescriptor.colourKey = key; }
    bool GetPalette(SImagePalette& palette) const;
    bool SetPalette(const SImagePalette& palette);

    // The levels.
    int GetWidth() const { return m_iWidth; }
    int GetHeight() const { return m_iHeight; }
    int GetMIPCount() const { return int(m_aLevels.size()); }
    STexMIP* GetMIP(int level);
    const STexMIP* GetMIP(int level) const;
    std::span<STexMIP> GetLevels() { return m_aLevels; }
    std::span<const STexMIP> GetLevels() const { return m_aLevels; }
    void SetLevels(int width, int height, std::vector<STexMIP> levels);
    // Whether a level 0 of this size fits the 16-bit sizes and pitch of a texture file.
    bool CanHold(int width, int height) const;
    // Replaces the levels by black, opaque ones. The descriptor must be usable.
    void CreateLevels(int width, int height, int depth, RowPadding padding);
    bool HasAllLayers() const;
    void FreeLayers();

    // The level flags. Setting one writes its tag too.
    bool SetGenRGB(int level, int value);
    bool SetGenAlpha(int level, int value);
    bool SetLockRGB(int level, int value);
    bool SetLockAlpha(int level, int value);
    int GetGenRGB(int level) const;
    int GetGenAlpha(int level) const;
    int GetLockRGB(int level) const;
    int GetLockAlpha(int level) const;
    void ReadFlagTags(int level);

    // Whole levels. Given no destination, a getter returns the bytes it needs; otherwise 0, or -1
    // for a failure. An indexed format exchanges indices unless forced; colours come with alpha 0.
    int GetRGBMIP(int level, std::span<std::byte> destination, bool force32) const;
    int GetAlphaMIP(int level, std::span<uint8_t> destination) const;
    bool SetRGBMIP(int level, std::span<const std::byte> source);
    bool SetAlphaMIP(int level, std::span<const uint8_t> source);
    // Stores whichever layers are not locked. Alpha is the colours' top byte; an indexed format
    // derives it from the colour key.
    bool SetRGBAlphaMIP(int level, std::span<const std::byte> source);
    bool AlphaFromColourKey();

    // The same in colours whatever the layout, matched to the palette where there is one. The
    // readers give an empty list for a failure.
    std::vector<uint32_t> ReadColours(int level) const;
    std::vector<uint8_t> ReadAlpha(int level) const;
    bool StoreColours(int level, std::span<const uint32_t> colours);

    // Single pixels: an index or 0x00RRGGBB. Bad arguments read as 0; locks do not apply.
    uint32_t GetPixel(int level, int x, int y) const;
    uint8_t GetAlphaPixel(int level, int x, int y) const;
    void SetPixel(int level, int x, int y, uint32_t colour);
    void SetAlphaPixel(int level, int x, int y, uint8_t alpha);

    // Palette formats take only indexed pictures.
    bool AcceptsColoursOf(const SImageRecord& image) const { return image.hasPalette || !IsIndexed(); }
    // A picture of exactly the level's size becomes a source layer.
    bool SetRGBMIPFromImage(int level, const SImageRecord* image);
    bool SetAlphaMIPFromImage(int level, const SImageRecord* image);
    bool SetRGBAlphaMIPFromImage(int level, const SImageRecord* image);
    // The same from a file, whose name is remembered in the level's tags.
    bool LoadExternRGBMIP(int level, std::string_view path);
    bool LoadExternAlphaMIP(int level, std::string_view path);
    bool LoadExternRGBAlphaMIP(int level, std::string_view path);
    void SetExternName(std::string_view tagPrefix, int level, std::string_view path);

    // Rebuild the layers that are neither sources nor locked, with the named filters.
    bool GenerateRGBMIPs(std::string_view upFilter, std::string_view downFilter);
    bool GenerateAlphaMIPs(std::string_view upFilter, std::string_view downFilter);
    // Makes a later level the first. There must be more levels than `count`.
    void DropLevels(int count);
    // Replaces the chain by one of another size, each level from the nearest that is large enough.
    void RebuildLevels(int width, int height, int depth, std::string_view upFilter, std::string_view downFilter);

    STexStreamSize ComputeStreamSize() const;

private:
    bool CheckAlphaLevel(int level) const;
    bool SetFlag(int level, int32_t STexMIPFlags::*flag, std::string_view tagPrefix, int value);
    bool CheckColourStore(int level) const;
    bool CheckAlphaStore(int level) const;
    bool CheckJointStore(int level) const;
    bool CheckSource(size_t given, size_t needed) const;
    bool CheckImageKind(const SImageRecord* image) const;
    bool CheckImageSize(int level, const SImageRecord* image) const;
    std::vector<std::byte> AdoptImage(const SImageRecord& image);
    size_t ExchangeBytes(const STexMIP& mip) const;
    void RenumberFlags();

    std::string m_sName;
    int m_iWidth = -1;
    int m_iHeight = -1;
    STexDescriptor m_oDescriptor;
    std::vector<STexMIP> m_aLevels;
};

// A format without levels from its definition line: a name and fifteen numbers between single
// blanks. They are colour depth, alpha bits and bytes a pixel, then the bits, the shifts and the
// masks of red, green, blue and alpha: "565 16 0 2 5 6 5 0 11 5 0 0 31 63 31 0".
std::unique_ptr<STexFormat> ParseTexFormat(std::string_view definition);
