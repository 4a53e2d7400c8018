// The layered texture of ".stx" files: one picture in one or more pixel formats, each with its MIP
// levels, plus tags and regions. The renderer reads a file's structure first, then loads the pixels
// of one format at the size it wants. A texture owns its formats.
#pragma once

#include "display/textures/tex_format.h"
#include "display/textures/tex_info.h"

class STexture2 : public STexInfo {
public:
    // Drops formats, tags and regions; size and depth stay.
    void Clear();

    int GetFormatCount() const { return int(m_apFormats.size()); }
    STexFormat* GetFormat(int index);
    const STexFormat* GetFormat(int index) const;
    // Whether a format of the same layout is present.
    bool HasFormat(const STexFormat* format) const;
    // Appends a further format with blank levels of the texture's size.
    bool AddFormat(std::unique_ptr<STexFormat> format);
    bool RemoveFormat(int index);
    bool KeepOnlyFormat(int index);
    bool FreeFormatPixels(int index);

    // Replaces the whole texture by the picture in that format. Only level 0 is filled.
    bool ImportImage(std::string_view path, std::unique_ptr<STexFormat> format);
    bool ImportImage(const SImageRecord& image, std::unique_ptr<STexFormat> format);

    // A damaged or foreign file is refused, with a line in the log, and leaves the contents as they were. Without
    // `pixels` only the structure is read, and the levels remember where their layers lie.
    bool Load(std::string_view path, bool pixels);
    bool Read(platform::File& file, bool pixels);
    // Formats that lack a layer are left out.
    bool Save(std::string_view path);
    bool Write(platform::File& file);
    // From the file that the structure came from; without one, the texture's path is opened.
    bool LoadFormatPixels(int index, platform::File* file);

    // Leaves the full-size pictures to the image files beside the texture and keeps 4 x 4 copies.
    // With `check`, nothing changes unless all of those files exist.
    bool Externalize(bool check);
    void ClearExternTags(bool all);

    bool Resize(int width, int height);
    // Loads the only format at its size times the factors, within the limits. The factors come back
    // as the full size divided by the loaded size. Without a file, pixels that are all in memory are used.
    bool LoadFitted(float& factorX, float& factorY, int minWidth, int minHeight, int maxWidth, int maxHeight,
                    bool square, platform::File* file);

private:
    friend bool LoadExternMIP(STexture2* texture, int formatIndex, int level, std::string_view folder);

    bool CheckFormatIndex(int index) const;
    bool CheckUsable(const STexFormat& format, int width, int height) const;
    bool HasOwnShape(const STexFormat& format) const;

    bool ReadStructure(platform::File& file);
    std::vector<STexFormat*> ChooseFormatsToWrite() const;
    bool WriteStream(platform::File& file, std::span<STexFormat* const> formats) const;
    void MoveToStream(std::string_view path, int64_t start, std::span<STexFormat* const> formats);
    bool LoadStoredPixels(STexFormat& format, platform::File* file);

    bool LoadExternalPixels(int index, platform::File* file);

    int MaxMIPDepth() const;
    bool IsResizableTo(int width, int height) const;
    int FindLevelOfSize(float width, float height) const;
    void DropLevels(int count);

    std::vector<std::unique_ptr<STexFormat>> m_apFormats;
    // Where the stream begins in its file. The levels' positions count from there.
    int64_t m_iStreamStart = 0;
};

// How many levels a picture gives, at most `limit`, before a side would fall below 4.
int CountMIPLevels(int width, int height, int limit);

// The image files of one level of an external format. `folder` is empty or ends in a separator.
bool CheckExternFiles(const STexture2* texture, int formatIndex, int level, std::string_view folder);
bool LoadExternMIP(STexture2* texture, int formatIndex, int level, std::string_view folder);
