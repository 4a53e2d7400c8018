// SSprite, the sprite resource: frames whose image files are drawn one under the other into a single
// surface. Drawing copies the current frame's area of that surface, less its hot spot, keyed on magenta.
#pragma once

#include "core/resources/resource.h"
#include "display/device/draw_surface.h"
#include "display/sprites/frame.h"

#include <memory>
#include <optional>
#include <string>

class SDIB;

class SSprite : public SResource {
    DECLARE_CLASS_RECORD;

    using Frames = std::vector<std::unique_ptr<SFrame>>;

    SSprite() = default;

    void Serialize(SArchive& archive) override;
    void Unload() override { FreeSurface(); }
    SResource* Clone(SResource* target) const override;
    // From the first of the folders that holds the first frame's file.
    bool LoadFromSearchPaths(const SStringArray& searchPaths, SLoadContext context) override;
    bool LoadFromDirectory(std::string_view directory, SLoadContext context) override;
    bool RestoreSurface(SDXDraw* display) override;
    bool ReleaseSurface() override;
    bool CreateSurface(SDXDraw* display) override;
    int Accept(SResourceVisitor& visitor) override;

    virtual bool Reserved21(std::string_view) { return true; }
    virtual bool Reserved22(std::string_view) { return true; }
    // Both read a sprite file; false when it is missing or damaged. The first borrows the surface.
    virtual bool LoadArchive(std::string_view path, SDXSurface* surface);
    virtual bool LoadArchiveFor(std::string_view path, SDXDraw* display);
    virtual void Reserved25(void*, void*) {}

    virtual void DrawDefault(SDXSurface* target, int x, int y) { DrawAt(target, x, y); }
    // The part `source` of the frame, stretched over `destination`. The hot spot does not count.
    virtual void DrawClipped(SDXSurface* target, const SRect& destination, const SRect& source);
    virtual void DrawAt(SDXSurface* target, int x, int y);
    // Stretched over the rectangle.
    virtual void DrawInRect(SDXSurface* target, const SRect& rect);
    // At its own position.
    virtual void DrawIn(SDXSurface* target, const SRect* clip = nullptr);

    // Back to the defaults, without a surface. The frames stay.
    virtual void Init();
    virtual void Clear();
    virtual void DeleteFrames();
    // A borrowed surface stays in use.
    virtual void FreeSurface();
    // An earlier frame with the same file, whose area this one shares.
    virtual SFrame* FindFrame(const SFrame* frame) const;
    // Cuts the destination to the clip rectangle and the source in proportion. False when nothing is left.
    virtual bool ClipRects(SRect& destination, SRect& source, const SRect* clip) const;
    virtual bool BuildSurface(SDXDraw* display);
    // Null keeps the folder. A frame whose file does not load is left out.
    virtual bool LoadFrames(const char* folder = nullptr);

    // A negative position appends; else it goes in before the frame there, and there must be one.
    bool AddFrame(std::unique_ptr<SFrame> frame, int position = -1);
    bool RemoveFrame(int position);
    bool MoveFrame(int from, int to);
    // Everything but the frames, of which it is left with none.
    void Copy(const SSprite& other);

    const Frames& GetFrames() const { return m_aFrames; }
    int GetFrameCount() const { return static_cast<int>(m_aFrames.size()); }
    // Both are null out of range.
    SFrame* GetFrame(int index) const;
    SFrame* GetCurrentFrame() const { return GetFrame(m_State.currentFrame); }
    int GetCurrentFrameIndex() const { return m_State.currentFrame; }
    void SetCurrentFrame(int index) { m_State.currentFrame = index; }
    // Where the current frame and its hit rectangle lie on the target.
    SRect GetFrameRect() const;
    SRect GetHitRect() const;

    SDXSurface* GetSurface() const { return m_pOwnSurface ? m_pOwnSurface.get() : m_pBorrowedSurface; }
    // The widest frame, and the sum of the heights.
    SSize GetSheetSize() const { return m_State.size; }
    SPoint GetPosition() const { return m_State.position; }
    void SetPosition(SPoint position) { m_State.position = position; }
    int GetLayer() const { return m_State.layer; }
    void SetLayer(int layer) { m_State.layer = layer; }
    const std::string& GetName() const { return m_State.name; }
    void SetName(std::string_view name) { m_State.name = name; }
    const std::string& GetFolder() const { return m_State.folder; }
    // Frames that have a suffix are then stored at half size and shown at full size.
    void SetHalfResolution(bool half) { m_State.halfResolution = half; }
    // The surface then has 8 bits and the palette of the last image.
    void SetPaletted(bool paletted) { m_State.paletted = paletted; }
    void SetMirror(bool leftRight, bool upDown);

protected:
    struct State {
        SPoint position;
        int32_t layer = 0;
        int32_t currentFrame = 0;
        SSize size;
        uint32_t caps = kCapsSystemMemory;
        std::string name;
        std::string secondName;
        uint32_t colorKey = kDefaultColorKey;
        uint32_t reservedColor = 0xFFFF;
        std::string folder;
        bool halfResolution = false;
        int32_t reserved = 0;
        SBltFlags bltFlags = kBltKeyed;
        bool reservedFlag = false;
        std::string paletteImage;
        bool paletted = false;
    };

    const State& StateOf(const SSprite& other) const { return other.m_State; }
    void CopyFrames(const SSprite& other);

    State m_State;

private:
    bool IsStoredAtHalfSize(const SFrame& frame) const;
    SSize GetStoredSize(const SFrame& frame) const;
    bool CreateSheet(SDXDraw* display, SSize size, std::string_view sampleImage);
    void DrawFrame(SDXSurface* target, SPoint at, std::optional<SSize> size, const SRect* clip);
    void Blit(SDXSurface& target, const SRect& destination, const SRect& source);

    Frames m_aFrames;
    std::unique_ptr<SDXSurface> m_pOwnSurface;
    SDXSurface* m_pBorrowedSurface = nullptr;
    // The image that building the surface read to learn its kind, kept for the frames that are drawn right
    // after it in the same step, so that the file is read once. Only `CreateSurface` keeps one, and it drops
    // it when it returns: the copy is never older than the step that read it.
    struct SampleImage {
        std::string path;
        std::shared_ptr<SDIB> image;
    };
    std::optional<SampleImage> m_oSample;
    bool m_bKeepSample = false;
};
