// SFont, the bitmap font resource. Its sheet is an image with the characters 32 to 127 in a grid;
// every other byte is a space. The font itself stores only the sheet's file name and its number of
// columns, and takes all metrics from the image.
//
// Formats are the platform::kText... bits. Lines always wrap at the rectangle's width; kTextWordBreak
// only stops the drawing at its bottom. A count of -1 is the whole text.
#pragma once

#include "core/resources/resource.h"
#include "display/fonts/text_cache.h"
#include "platform/surface/canvas.h"

#include <array>
#include <deque>
#include <span>

class SDIB;

class SFont : public SResource {
    DECLARE_CLASS_RECORD;

    static constexpr int kGlyphCount = 96;

    // They point into the text that was split.
    using Words = std::deque<std::string_view>;
    // A blank, a line break and a hyphen are each a word of their own, and the text between two of them is one.
    static constexpr bool IsWordSeparator(char character)
    {
        return character == ' ' || character == '\n' || character == '-';
    }
    // The first separator at or after `from`, or npos. Long lines are scanned on every change of an edit box, so
    // this looks at each character once.
    static size_t FindWordSeparator(std::string_view text, size_t from = 0)
    {
        for (size_t index = from; index < text.size(); ++index) {
            if (IsWordSeparator(text[index]))
                return index;
        }
        return std::string_view::npos;
    }

    struct Line {
        std::string text;
        SSize size;
        SPoint position;
    };

    SFont();
    SFont(std::string_view name, SDXDraw* display);
    // Fonts that share a sheet read it once while it is kept. Once the fonts made together are made, the
    // kept sheets may go: a font made later reads its sheet again.
    static void ForgetReadSheets();
    ~SFont() override;

    void Serialize(SArchive& archive) override;
    void Unload() override { FreeGlyphSheet(); }
    SResource* Clone(SResource* target) const override;
    // Without a display, these and the other loads give metrics only.
    bool LoadFromSearchPaths(const SStringArray& searchPaths, SLoadContext context) override;
    bool LoadFromDirectory(std::string_view directory, SLoadContext context) override;
    bool RestoreSurface(SDXDraw* display) override { return LoadGlyphSheet(display); }
    bool ReleaseSurface() override;
    bool CreateSurface(SDXDraw* display) override { return LoadGlyphSheet(display); }
    bool LoadFromFile(platform::File& file) override;
    int Accept(SResourceVisitor& visitor) override;

    virtual bool Load(std::string_view name, SDXDraw* display) { return LoadFont(name, display); }
    // The file `name` + ".fnt", and then its sheet. False when either is missing or damaged.
    virtual bool LoadFont(std::string_view name, SDXDraw* display);
    // Once found, the sheet's path is kept. A "directory" that ends in "bmp" is the sheet itself.
    virtual bool LoadSheet(std::string_view directory, SDXDraw* display);
    virtual void ClearCaches();

    virtual SSize GetTextExtent(std::string_view text, int count = -1) const;
    // Direct drawing copies the glyphs one by one, past the cache and with their background.
    virtual void TextOut(int x, int y, std::string_view text, int count, SDXSurface* target, bool direct = false);
    // With kTextCalcRect it fits the rectangle to the text, and needs no target.
    virtual void DrawText(std::string_view text, SRect& rect, uint32_t format, SDXSurface* target);
    // `offset` plus the lengths of the lines before that one; -1 beyond the text.
    virtual int GetLineStart(std::string_view text, const SRect& rect, int line, int offset, uint32_t format) const;
    // Always terminates what it copies. Returns the bytes used, 0 when there is no such line.
    virtual int GetLine(std::string_view text, const SRect& rect, int line, uint32_t format,
                        std::span<char> buffer) const;
    // Each separator is a word of its own.
    virtual Words SplitWords(std::string_view text) const;
    virtual void CalcRect(std::string_view text, SRect& rect, uint32_t format) const;
    // Takes as many words as fit. False when there are none left.
    virtual bool NextLine(int number, Words& words, const SRect& rect, uint32_t format, Line& line) const;

    virtual void FreeGlyphSheet();
    virtual void Init();
    // Refuses a number of columns that does not divide 96, and a sheet too small for its grid.
    virtual bool LoadGlyphSheet(SDXDraw* display);
    virtual int CharIndex(char character) const;
    virtual int GetTextLength(std::string_view text) const { return static_cast<int>(text.size()); }
    virtual void ComputeMetrics(const SDIB* sheet);
    virtual int GlyphTrailingBlank(int glyph, const SDIB* sheet) const;
    virtual int GlyphX(int glyph) const;
    virtual int GlyphY(int glyph) const;

    // For a rectangle that is only drawn into.
    void DrawText(std::string_view text, const SRect& rect, uint32_t format, SDXSurface* target);

    // Extra pixels after each character; may be negative.
    int GetSpacing() const { return m_Fields.spacing; }
    void SetSpacing(int pixels) { m_Fields.spacing = pixels; }
    int GetSpaceTrim() const { return m_Fields.trailingBlanks[0]; }
    // For the next load of the sheet.
    int GetColumns() const { return m_Fields.columns; }
    void SetColumns(int columns) { m_Fields.columns = columns; }
    // What is taken off the cell's width for a space, until the sheet is loaded again.
    void SetSpaceTrim(int pixels);
    const std::string& GetSheetFileName() const { return m_Fields.sheetFileName; }
    void SetSheetFileName(std::string_view fileName) { m_Fields.sheetFileName = fileName; }
    // An empty path makes the next LoadSheet look for the sheet anew.
    const std::string& GetSheetPath() const { return m_Fields.sheetPath; }
    void SetSheetPath(std::string_view path) { m_Fields.sheetPath = path; }

    SSize GetCellSize() const { return m_Fields.cell; }
    SDXSurface* GetGlyphSurface() const { return m_pGlyphSurface.get(); }
    size_t GetCachedTextCount() const { return m_TextCache.GetCount() + m_LineCache.GetCount(); }

private:
    struct Fields {
        std::string sheetPath;
        std::string sheetFileName;
        int32_t columns = 8;
        SSize cell{15, 15};
        SSize sheet;
        int32_t spacing = 0;
        SSize gridCell;
        std::array<int32_t, kGlyphCount> trailingBlanks{};
        std::array<SRect, kGlyphCount> glyphRects{};
        platform::ColorRef cacheKey = platform::kMagenta;
    };

    int Advance(char character) const;
    int LineHeight() const;
    std::unique_ptr<SDXSurface> MakeCacheSurface(std::string_view name, SSize size, const SDXSurface& target) const;
    void DrawGlyphs(SPoint pen, std::string_view text, SDXSurface& target, bool spaceTakesSpacing);
    void DrawLines(std::string_view text, const SRect& rect, uint32_t format, SDXSurface& cache);
    void BreakLongWord(Words& words, int width) const;
    void BreakAtLongestFit(Words& words, int width) const;

    Fields m_Fields;
    std::unique_ptr<SDXSurface> m_pGlyphSurface;
    STextCache m_TextCache; // of DrawText
    STextCache m_LineCache; // of TextOut
};
