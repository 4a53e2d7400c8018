// SSprite: its frames, its stored form and its copies. The surface is in sprite_surface.cpp.
#include "display/sprites/sprite.h"

#include "core/archive/archive.h"
#include "core/resources/resource_visitor.h"

#include <algorithm>

namespace {

constexpr uint32_t kSchemaWithHalfResolution = 2;

} // namespace

// A new stored field needs a higher schema here and its own test in Serialize, or older files
// would be read out of step.
DEFINE_CLASS_RECORD(SSprite, SResource, kVersionableSchema | kSchemaWithHalfResolution);

// Drops the borrowed surface as well, which FreeSurface and Clear leave in place.
void SSprite::Init()
{
    m_State = {};
    m_pOwnSurface.reset();
    m_pBorrowedSurface = nullptr;
}

void SSprite::Clear()
{
    FreeSurface();
    DeleteFrames();
}

void SSprite::DeleteFrames()
{
    m_aFrames.clear();
}

int SSprite::Accept(SResourceVisitor& visitor)
{
    return visitor.VisitSprite(*this);
}

// The folder, the current frame, the colour key and the blit flags are not stored, so loading
// leaves them as they were.
void SSprite::Serialize(SArchive& archive)
{
    const uint32_t schema = archive.IsStoring() ? kSchemaWithHalfResolution : archive.GetObjectSchema();
    SResource::Serialize(archive);
    if (schema >= 1)
        archive.Transfer(m_State.name, m_State.position, m_State.layer, m_State.size, m_State.caps);
    if (schema >= kSchemaWithHalfResolution)
        archive.Transfer(m_State.reserved, m_State.halfResolution);
    if (archive.IsStoring()) {
        archive.Transfer(m_aFrames);
        return;
    }
    // The frames are read aside and checked first, since the rest of the class follows their
    // pointers without a test. The old frames stay until the new ones have passed.
    auto frames = archive.Read<Frames>();
    if (std::ranges::any_of(frames, std::logical_not()))
        throw SArchiveException(SArchiveException::Cause::BadData, "a sprite lacks one of its frames");
    m_aFrames = std::move(frames);
}

bool SSprite::LoadArchive(std::string_view path, SDXSurface* surface)
{
    // GetSurface prefers an own surface, so that one has to go before the borrowed one can take
    // effect.
    FreeSurface();
    m_pBorrowedSurface = surface;
    return ReadDescription(path) && LoadFrames();
}

bool SSprite::LoadArchiveFor(std::string_view path, SDXDraw* display)
{
    return ReadDescription(path) && CreateSurface(display);
}

// Clear touches only the surface and the frames, so the state copied before it survives. When the
// source has no surface, or a like one can't be created, the state alone is copied.
void SSprite::Copy(const SSprite& other)
{
    if (&other == this)
        return;
    m_State = other.m_State;
    Clear();
    SDXSurface* source = other.GetSurface();
    auto surface = std::make_unique<SDXSurface>(m_State.name);
    if (!source || !surface->CreateLike(*source))
        return;
    surface->SetTransparentColor(m_State.colorKey);
    surface->Clear();
    surface->Blt(source, nullptr, nullptr, kBltKeyed);
    m_pOwnSurface = std::move(surface);
}

// Appends without clearing, so Clone calls Copy first, which empties the list.
void SSprite::CopyFrames(const SSprite& other)
{
    for (const auto& frame : other.m_aFrames)
        m_aFrames.emplace_back(std::make_unique<SFrame>())->Copy(*frame);
}

SResource* SSprite::Clone(SResource* target) const
{
    return CloneAs<SSprite>(target, [this](SSprite& copy) {
        copy.Copy(*this);
        copy.CopyFrames(*this);
    });
}

SFrame* SSprite::GetFrame(int index) const
{
    return index >= 0 && index < GetFrameCount() ? m_aFrames[index].get() : nullptr;
}

// The search stops at the frame itself, so the first of several frames with one file never finds a
// twin and is the one that gets drawn. A frame outside the list is compared with all of them.
SFrame* SSprite::FindFrame(const SFrame* frame) const
{
    for (const auto& earlier : m_aFrames) {
        if (!frame || earlier.get() == frame)
            break;
        if (earlier->GetFileName() == frame->GetFileName())
            return earlier.get();
    }
    return nullptr;
}

// With three frames, positions 0 to 2 insert and 3 is refused; an empty list takes only a negative
// position. Frames of 32x32 and 48x16 make the size 48x48.
bool SSprite::AddFrame(std::unique_ptr<SFrame> frame, int position)
{
    if (!frame || position >= GetFrameCount())
        return false;
    m_State.size.width = std::max(m_State.size.width, frame->GetWidth());
    m_State.size.height += frame->GetHeight();
    m_aFrames.insert(position < 0 ? m_aFrames.end() : m_aFrames.begin() + position, std::move(frame));
    return true;
}

bool SSprite::RemoveFrame(int position)
{
    if (const SFrame* frame = GetFrame(position)) {
        // The height is taken off before the erase, which destroys the frame. A size read from a
        // file may be too small for its frames, hence the floor of 0.
        m_State.size.height = std::max(m_State.size.height - frame->GetHeight(), 0);
        m_aFrames.erase(m_aFrames.begin() + position);
    }
    return position >= 0;
}

bool SSprite::MoveFrame(int from, int to)
{
    // The place counts among the frames that remain. Checking it first keeps the frame from being lost.
    if (!GetFrame(from) || to >= GetFrameCount() - 1)
        return false;
    std::unique_ptr<SFrame> frame = std::move(m_aFrames[from]);
    m_aFrames.erase(m_aFrames.begin() + from);
    // With A, B, C, moving 0 to 1 leaves B, C and puts A before C: B, A, C. A target of 2 was
    // refused above; a negative one gives B, C, A.
    m_aFrames.insert(to < 0 ? m_aFrames.end() : m_aFrames.begin() + to, std::move(frame));
    return true;
}

SRect SSprite::GetFrameRect() const
{
    const SFrame* frame = GetCurrentFrame();
    // At position 100, 80 with a hot spot of 8, 8 a 32x32 frame covers 92, 72 to 124, 104.
    return frame ? SRect::At(m_State.position - frame->GetHotSpot(), {frame->GetWidth(), frame->GetHeight()}) : SRect{};
}

SRect SSprite::GetHitRect() const
{
    const SFrame* frame = GetCurrentFrame();
    return frame && !frame->GetHitRect().IsEmpty() ? frame->GetHitRect().Moved(GetFrameRect().TopLeft()) : SRect{};
}

void SSprite::SetMirror(bool leftRight, bool upDown)
{
    m_State.bltFlags.mirrorLeftRight = leftRight;
    m_State.bltFlags.mirrorUpDown = upDown;
}
