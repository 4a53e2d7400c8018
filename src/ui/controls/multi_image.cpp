#include "ui/controls/multi_image.h"

#include "core/resources/resource_visitor.h"
#include "display/drawing/surface_dc.h"
#include "ui/windows/image_atlas.h"
#include "ui/windows/resource_loading.h"

#include <typeinfo>

DEFINE_CLASS_RECORD(SMultiImage, SWindow, 1);

int SMultiImage::Accept(SResourceVisitor& visitor)
{
    return visitor.VisitMultiImage(*this);
}

bool SMultiImage::LoadFromDirectory(std::string_view directory, SLoadContext context)
{
    m_sImageDirectory = directory;
    SetImage(0);
    bool loaded = true;
    ForEachChild([&](SWindow& child) { loaded &= child.LoadFromDirectory(directory, context); });
    return loaded;
}

bool SMultiImage::LoadFromSearchPaths(const SStringArray& searchPaths, SLoadContext context)
{
    SetImage(0);
    bool loaded = true;
    ForEachChild([&](SWindow& child) { loaded &= child.LoadFromSearchPaths(searchPaths, context); });
    return loaded;
}

void SMultiImage::Unload()
{
    m_iCurrentImage = kNoImage;
    SWindow::Unload();
}

void SMultiImage::SetImage(int index)
{
    if (index >= GetImageCount() || std::exchange(m_iCurrentImage, index) == index || index < 0)
        return;

    SImageAtlas& atlas = ImageAtlas();
    SDC* surface = GetOwnImageDC() ? GetOwnImageDC() : atlas.GetSurface();
    SRect place;
    if (const SResource* former = GetResource(0); former && surface) {
        const SRect* packed = atlas.FindPlace(*surface, *former);
        place = packed ? *packed : former->GetRect();
        // Its pixels there are about to be painted over.
        atlas.RemovePlace(*surface, *former);
    }
    SHeldResource image = LoadImage(m_aResourceNames[index]);
    if (image && !place.IsEmpty())
        TakePlace(*surface, *image, place);
    ReplaceResource(0, std::move(image));
}

SHeldResource SMultiImage::LoadImage(std::string_view name) const
{
    if (!WindowFramework().catalog || !name.starts_with(kCatalogKeyPrefix))
        return LoadResourceFile(SResourceKind::Image, JoinResourcePath(m_sImageDirectory, name));

    SHeldResource image = AcquireCatalogResource(SResourceKind::Image, name);
    if (!image)
        ShowLoadFailure(name);
    return image;
}

void SMultiImage::TakePlace(SDC& surface, SResource& image, const SRect& place) const
{
    // A larger image would paint over its neighbours, so it stays out until the next packing.
    if (image.GetWidth() > place.Width() || image.GetHeight() > place.Height()) {
        image.SetPlacement({});
        return;
    }
    const SBrush transparent{platform::kMagenta, std::nullopt};
    surface.FillRect(place, &transparent);
    surface.DrawDIB(place.TopLeft(), &image);
    image.SetPlacement(place);
    ImageAtlas().SetPlace(surface, image, place);
}

bool SMultiImage::DescribeDrawing(SDrawnState& state) const
{
    // A class that draws otherwise gives an answer of its own, or none.
    if (typeid(*this) != typeid(SMultiImage))
        return false;
    state.Add(m_iCurrentImage);
    return DescribeWindow(state);
}

int SMultiImage::Draw(SDC* target)
{
    if (m_bVisible) {
        DrawImage(target, m_rcWindow, 0);
        DrawChildren(target);
    }
    return 0;
}
