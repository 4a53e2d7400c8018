// SSprite: composing the frames on one surface, and drawing from it.
#include "core/files/file_system.h"
#include "display/device/palette.h"
#include "display/images/image_resource.h"
#include "display/sprites/sprite.h"
#include "platform/files/folder.h"
#include "platform/files/path.h"

#include <algorithm>

bool SSprite::LoadFromSearchPaths(const SStringArray& searchPaths, SLoadContext context)
{
    // A sprite without frames has nothing to load, which counts as success.
    if (m_aFrames.empty())
        return true;
    const std::string name = m_aFrames.front()->GetFileName().ToString();
    for (const SString& folder : searchPaths) {
        if (platform::LiesInGameFolders(folder.View(), name) && platform::Exists(SFileSystem::JoinPath(folder, name)))
            return LoadFromDirectory(folder, context);
    }
    FindInFolders(searchPaths, name); // for its line in the log, when no search path takes the name
    return false;
}

bool SSprite::LoadFromDirectory(std::string_view directory, SLoadContext context)
{
    // The folder is set first because building the surface and loading the frames both join their
    // file names to it.
    m_State.folder = directory;
    return CreateSurface(context.GetDisplay());
}

// The sample is dropped on failure too, so a later LoadFrames, such as the one in RestoreSurface,
// reads the files anew.
bool SSprite::CreateSurface(SDXDraw* display)
{
    m_bKeepSample = true;
    const bool created = BuildSurface(display) && LoadFrames();
    m_bKeepSample = false;
    m_oSample.reset();
    return created;
}

bool SSprite::RestoreSurface(SDXDraw* display)
{
    if (!m_pOwnSurface)
        return false;
    // A restored surface needs its pixels drawn again. If it can't be restored, a new one is
    // built. A borrowed surface was turned away above.
    return m_pOwnSurface->Restore(display) ? LoadFrames() : CreateSurface(display);
}

bool SSprite::ReleaseSurface()
{
    FreeSurface();
    return true;
}

void SSprite::FreeSurface()
{
    m_pOwnSurface.reset();
}

bool SSprite::IsStoredAtHalfSize(const SFrame& frame) const
{
    return m_State.halfResolution && !frame.GetSuffix().IsEmpty();
}

// The width and height already count a double frame twice, so the result is the same on each call:
// an area of 16 shows as 32 and is halved to 16 again. Odd sizes round down, 33 to 16.
SSize SSprite::GetStoredSize(const SFrame& frame) const
{
    const int divisor = IsStoredAtHalfSize(frame) ? 2 : 1;
    return {std::max(frame.GetWidth(), 0) / divisor, std::max(frame.GetHeight(), 0) / divisor};
}

// Adds up the sheet in the way LoadFrames later fills it, and both must skip the same twins.
// Frames of 64x32, the same file again and 48x16 need 64x48.
bool SSprite::BuildSurface(SDXDraw* display)
{
    FreeSurface();
    if (!display || m_State.size.width == 0 || m_State.size.height == 0)
        return false;

    SSize size;
    std::string lastImage;
    for (const auto& frame : m_aFrames) {
        if (FindFrame(frame.get()))
            continue;
        lastImage = SFileSystem::JoinInside(m_State.folder, frame->GetFileName());
        const SSize stored = GetStoredSize(*frame);
        size = {std::max(size.width, stored.width), size.height + stored.height};
        // Tested after each frame, so the sum stops growing once it is past the limit.
        if (size.height > platform::Surface::kMaxSide)
            return false;
    }
    if (m_State.paletted)
        m_State.paletteImage = lastImage;
    return CreateSheet(display, size, lastImage);
}

// The sample image decides the surface's kind: paletted, with alpha or plain.
bool SSprite::CreateSheet(SDXDraw* display, SSize size, std::string_view sampleImage)
{
    m_oSample.reset();
    auto kept = std::make_shared<SDIB>();
    SDIB& image = *kept;
    SDXPalette palette;
    const bool loaded = image.LoadFile(sampleImage);
    // Only the pointer moves: `image` still refers to the same picture, which the sample now owns.
    if (loaded && m_bKeepSample)
        m_oSample = SampleImage{std::string(sampleImage), std::move(kept)};
    // The outcome stays in the state. If the image or its palette fails, later builds are
    // unpaletted too, until the setting is made again.
    m_State.paletted = m_State.paletted && loaded && palette.CreatePalette(&image, display);

    auto surface = std::make_unique<SDXSurface>("Sprite " + m_State.name);
    const bool created =
        !m_State.paletted && image.GetBitCount() == 32
            ? surface->CreateAlphaSource(display, size.width, size.height)
            : surface->CreateSurface(display, size.width, size.height, 0, m_State.paletted ? &palette : nullptr, true);
    if (!created)
        return false;
    m_pOwnSurface = std::move(surface);
    m_pBorrowedSurface = nullptr;
    return true;
}

// Success means that there were frames and a surface; a file that does not load doesn't change the
// result.
bool SSprite::LoadFrames(const char* folder)
{
    SDXSurface* surface = GetSurface();
    if (m_aFrames.empty() || !surface)
        return false;
    if (folder)
        m_State.folder = folder;

    surface->SetTransparentColor(kDefaultColorKey);
    // A frame whose file is missing then shows as nothing, not as a black box.
    if (m_pOwnSurface)
        surface->Clear();

    int y = 0;
    for (const auto& frame : m_aFrames) {
        // Earlier frames already have their places, as the loop runs in order. Copying takes all
        // of the twin's fields, its hot spot and hit rectangle included.
        if (const SFrame* twin = FindFrame(frame.get())) {
            frame->Copy(*twin);
            continue;
        }
        // The area has to be set before the double flag, because the stored size depends on the
        // old flag. With the flag set first, a new 32 pixel frame would count as 64 and be stored
        // as 32 instead of 16.
        frame->SetArea(SRect::At({0, y}, GetStoredSize(*frame)));
        frame->SetDouble(IsStoredAtHalfSize(*frame));
        // The stored name is compared, so a full-size sample is not drawn for a frame whose file
        // has the suffix.
        if (m_oSample && m_oSample->path == SFileSystem::JoinInside(m_State.folder, frame->GetStoredFileName()))
            frame->DrawImage(surface, *m_oSample->image);
        else
            frame->LoadImage(surface, m_State.folder);
        // A borrowed surface does not pass the height test in BuildSurface, so the place is
        // limited here as well.
        y = std::min(frame->GetArea().bottom, platform::Surface::kMaxSide);
    }
    return true;
}

// A 32 pixel wide destination from -8 to 24, clipped at 0, loses 8 pixels. With a source from 0 to
// 16 that is 8 * 16 / 32 = 4, which leaves 4 to 16, or 0 to 12 when mirrored left to right.
bool SSprite::ClipRects(SRect& destination, SRect& source, const SRect* clip) const
{
    if (!clip)
        return true;
    const SRect whole = destination;
    destination = whole.Intersection(*clip);
    // An empty destination ends here too, so the lengths divided by below are not zero.
    if (destination.IsEmpty())
        return false;

    // A target pixel is worth one of the source, or half of one in a frame that is stored at half size.
    const auto scaled = [](int64_t distance, int sourceLength, int64_t length) {
        return static_cast<int>(distance * sourceLength / length);
    };
    const SSize sourceSize = source.GetSize();
    // In 64 bits, since the difference of two far coordinates may not fit an int.
    const int64_t width = int64_t{whole.right} - whole.left;
    const int64_t height = int64_t{whole.bottom} - whole.top;
    // Each cut is a distance from its own side, so mirroring only has to swap two of them.
    // Fractions are dropped: 3 of 32 pixels on a source of 16 cut 1.
    int left = scaled(int64_t{destination.left} - whole.left, sourceSize.width, width);
    int right = scaled(int64_t{whole.right} - destination.right, sourceSize.width, width);
    int top = scaled(int64_t{destination.top} - whole.top, sourceSize.height, height);
    int bottom = scaled(int64_t{whole.bottom} - destination.bottom, sourceSize.height, height);

    // A mirrored picture loses the source's opposite side. Blending never mirrors.
    const bool isBlended = GetSurface() && GetSurface()->IsAlphaSource();
    if (m_State.bltFlags.mirrorLeftRight && !isBlended)
        std::swap(left, right);
    if (m_State.bltFlags.mirrorUpDown && !isBlended)
        std::swap(top, bottom);
    source = {source.left + left, source.top + top, source.right - right, source.bottom - bottom};
    return true;
}

// Callers have checked that there is a surface. The blend gets only the destination's corner; its
// size and the mirror flags go to the other branch alone.
void SSprite::Blit(SDXSurface& target, const SRect& destination, const SRect& source)
{
    SDXSurface* surface = GetSurface();
    if (surface->IsAlphaSource())
        target.AlphaBlt(surface, destination.left, destination.top, &source);
    else
        target.Blt(surface, &destination, &source, m_State.bltFlags);
}

// Without a size the frame has its own.
void SSprite::DrawFrame(SDXSurface* target, SPoint at, std::optional<SSize> size, const SRect* clip)
{
    const SFrame* frame = GetCurrentFrame();
    if (!target || !GetSurface() || !frame)
        return;
    const SSize shown = size.value_or(SSize{frame->GetWidth(), frame->GetHeight()});
    // The negated hot spot serves as a size here, so the far corner of this rectangle is the
    // position less the hot spot. The next line places the frame there.
    const SRect corner = platform::PlacedAt(at, -frame->GetHotSpot().x, -frame->GetHotSpot().y);
    SRect destination = platform::PlacedAt({corner.right, corner.bottom}, shown.width, shown.height);
    SRect source = frame->GetArea();
    // The target's bounds apply even without a clip rectangle, so a frame that lies partly outside
    // is cut before the copy.
    const SRect visible = clip ? clip->Intersection(target->GetBounds()) : target->GetBounds();
    if (ClipRects(destination, source, &visible))
        Blit(*target, destination, source);
}

void SSprite::DrawAt(SDXSurface* target, int x, int y)
{
    DrawFrame(target, {x, y}, std::nullopt, nullptr);
}

void SSprite::DrawIn(SDXSurface* target, const SRect* clip)
{
    DrawFrame(target, m_State.position, std::nullopt, clip);
}

void SSprite::DrawInRect(SDXSurface* target, const SRect& rect)
{
    DrawFrame(target, rect.TopLeft(), rect.GetSize(), nullptr);
}

void SSprite::DrawClipped(SDXSurface* target, const SRect& destination, const SRect& source)
{
    const SFrame* frame = GetCurrentFrame();
    if (!target || !GetSurface() || !frame)
        return;
    const SRect& area = frame->GetArea();
    // The part counts from the frame's corner and is cut to the frame, or its neighbours in the
    // sheet would show. In an area from 0, 32 to 32, 64, the part 8, 8 to 40, 24 becomes 8, 40 to
    // 32, 56.
    Blit(*target, destination, area.Intersection(source.Moved(area.TopLeft())));
}
