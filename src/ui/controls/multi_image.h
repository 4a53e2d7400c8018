// SMultiImage, a window that shows one of the images that its resource names list. Only that one is
// loaded, and it takes over the former one's place in the atlas, so all should be of one size.
#pragma once

#include "ui/windows/window.h"

class SMultiImage : public SWindow {
    DECLARE_CLASS_RECORD;

    static constexpr int kNoImage = -1;

    void Unload() override;
    // Both load the first image.
    bool LoadFromSearchPaths(const SStringArray& searchPaths, SLoadContext context) override;
    bool LoadFromDirectory(std::string_view directory, SLoadContext context) override;
    int Accept(SResourceVisitor& visitor) override;
    int Draw(SDC* target) override;
    bool DescribeDrawing(SDrawnState& state) const override;

    // An index beyond the names changes nothing; a negative one leaves the picture as it is.
    void SetImage(int index);
    int GetImageCount() const { return static_cast<int>(m_aResourceNames.size()); }
    int GetCurrentImage() const { return m_iCurrentImage; }

private:
    SHeldResource LoadImage(std::string_view name) const;
    void TakePlace(SDC& surface, SResource& image, const SRect& place) const;

    int m_iCurrentImage = kNoImage;
    std::string m_sImageDirectory;
};
