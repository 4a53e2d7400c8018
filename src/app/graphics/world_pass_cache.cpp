/*
 * Trades a redraw for a comparison and a copy. A frame calls SetScene and then Reuse; when that
 * answers false, KeepBackground comes before the drawing and KeepResult after it. The kept scene
 * number ties these together: it is 0 from KeepBackground until KeepResult has finished, so a pass
 * broken off in between is not reused.
 */
#include "app/graphics/world_pass_cache.h"

#include <cstring>
#include <utility>

namespace {

std::unique_ptr<platform::Surface> CopyOf(const platform::Surface& source, const platform::Rect& area,
                                          std::unique_ptr<platform::Surface> into)
{
    // The former surface is written over when its size and format still fit, which spares an
    // allocation.
    if (!into || into->GetSize() != area.GetSize() || into->Format() != source.Format())
        into = std::make_unique<platform::Surface>(area.GetSize(), source.Format());
    into->Write(source.Read(area), {});
    return into;
}

} // namespace

bool SWorldPassCache::Holds(const platform::Surface& kept, const platform::Surface& target) const
{
    if (kept.GetSize() != m_rKeptArea.GetSize() || kept.Format() != target.Format())
        return false;
    const platform::ConstPixelView a = kept.Read(), b = target.Read(m_rKeptArea);
    const size_t rowBytes = static_cast<size_t>(kept.Pitch());
    for (int row = 0; row < kept.Height(); ++row)
        if (std::memcmp(a.Row(row), b.Row(row), rowBytes) != 0)
            return false;
    return true;
}

void SWorldPassCache::SetScene(const void* screen, uint64_t scene, const platform::Rect& area)
{
    // Two screens may describe their scenes by the same number, so the number alone can't tell
    // their pictures apart.
    if (std::exchange(m_pScreen, screen) != screen)
        Forget();
    m_uScene = scene;
    m_rArea = area;
}

bool SWorldPassCache::Reuse(platform::Surface& target)
{
    // Compares the reach and not the kept area, since KeepResult may have narrowed the latter to
    // what changed.
    if (!m_uScene || m_uScene != m_uKeptScene || m_rArea.Intersection(target.Bounds()) != m_rKeptReach ||
        !m_pBackground || !m_pResult || !Holds(*m_pBackground, target))
        return false;
    target.Write(m_pResult->Read(), m_rKeptArea.TopLeft());
    return true;
}

void SWorldPassCache::KeepBackground(const platform::Surface& target)
{
    m_uKeptScene = 0;
    m_rKeptReach = m_rKeptArea = m_rArea.Intersection(target.Bounds());
    if (m_uScene && !m_rKeptArea.IsEmpty())
        m_pBackground = CopyOf(target, m_rKeptArea, std::move(m_pBackground));
}

void SWorldPassCache::KeepResult(const platform::Surface& target, const platform::Rect& changed)
{
    if (!m_uScene || !m_pBackground || m_rKeptArea.IsEmpty())
        return;
    // Where the pass left the target as it was, the background serves as well as the result.
    if (const platform::Rect area = changed.Intersection(m_rKeptArea); !area.IsEmpty() && area != m_rKeptArea) {
        // Counted from the background's own corner: a kept area at (100, 50) and a change at (130,
        // 70) give (30, 20). An empty change skips this and keeps the whole area.
        const platform::Rect within = platform::Rect::At(area.TopLeft() - m_rKeptArea.TopLeft(), area.GetSize());
        auto background = std::make_unique<platform::Surface>(area.GetSize(), m_pBackground->Format());
        background->Write(m_pBackground->Read(within), {});
        m_pBackground = std::move(background);
        m_rKeptArea = area;
    }
    m_pResult = CopyOf(target, m_rKeptArea, std::move(m_pResult));
    m_uKeptScene = m_uScene;
}

void SWorldPassCache::Forget()
{
    m_uKeptScene = 0;
    m_pBackground.reset();
    m_pResult.reset();
}
