/*
 * Evaluates an item's text arguments through its layout, and runs the cycle of preparing, painting
 * and timing that items share. Link must tie an item to its layout before the first Draw, which
 * relies on it. Reset clears the prepared flag, so that the next Draw calls Prepare again.
 */
#include "ui/layout/layout_item.h"

#include "ui/layout/layout.h"
#include "ui/layout/layout_group.h"
#include "ui/layout/layout_trace.h"

DEFINE_CLASS_RECORD(SLayoutItem, SObject, kNoSchema);

// The argument's value, written down when the layout traces its pass.
template <class Value, class Evaluate>
Value SLayoutArguments::Traced(int index, Value fallback, const Evaluate& evaluate) const
{
    // A fallback is returned without being evaluated or traced.
    if (!Has(index))
        return fallback;
    const Value value = evaluate(m_rTexts[index]);
    if (SLayoutTrace* trace = m_rLayout.GetTrace()) [[unlikely]]
        trace->Add(m_rTexts[index], m_pBlock, value);
    return value;
}

int32_t SLayoutArguments::Int(int index, int32_t fallback) const
{
    return Traced(index, fallback, [&](std::string_view text) { return m_rLayout.EvalInt(text, m_rTarget, m_pBlock); });
}

float SLayoutArguments::Float(int index, float fallback) const
{
    return Traced(index, fallback,
                  [&](std::string_view text) { return m_rLayout.EvalFloat(text, m_rTarget, m_pBlock); });
}

std::string_view SLayoutArguments::Text(int index) const
{
    if (!Has(index))
        return {};
    const std::string_view value = m_rLayout.EvalString(m_rTexts[index], m_rTarget);
    if (SLayoutTrace* trace = m_rLayout.GetTrace()) [[unlikely]]
        trace->Add(m_rTexts[index], value);
    return value;
}

SFont* SLayoutArguments::Font(int index) const
{
    return Has(index) ? m_rLayout.GetFont(Text(index)) : nullptr;
}

int SLayoutArguments::Pixels(int index, int fallback) const
{
    return std::clamp(Int(index, fallback), -SLayoutItem::kMaxPixels, SLayoutItem::kMaxPixels);
}

platform::ColorRef SLayoutArguments::Colour(int first, platform::ColorRef fallback) const
{
    // A colour that starts at argument 1 needs four arguments in all; with three, the whole
    // fallback is used.
    return Has(first + kColourParts - 1) ? platform::Rgb(Int(first), Int(first + 1), Int(first + 2)) : fallback;
}

void SLayoutItem::Link(SLayout& layout, SLayoutGroup* parent, int32_t id)
{
    m_pLayout = &layout;
    m_pParent = parent;
    m_iId = m_iScriptId = id;
    layout.NoteItemsChanged();
}

void SLayoutItem::Reset()
{
    m_bPrepared = false;
    if (m_pLayout)
        m_pLayout->NoteItemsChanged();
}

void SLayoutItem::Draw(SDC& target)
{
    m_iTime = 0;
    {
        // The timer adds to m_iTime only when it is destroyed, so this inner scope must close
        // before the time is passed on to the counter below.
        const SScopeTime time(m_iTime);
        if (!m_bPrepared || m_bReevaluated) {
            if (!m_bPrepared)
                ++m_pLayout->GetProfile().firstPrepares;
            Prepare(target);
            m_bPrepared = true;
        }
        Paint(target);
    }
    ++m_pLayout->GetProfile().itemCount;
    if (int32_t* counter = GetTimeCounter())
        *counter += m_iTime;
}

SLayoutPlace SLayoutItem::GetPlace(SDC& target) const
{
    // Scrolling moves the origin but not the bounds: a corner at 110, 70 and a scroll of 0, -30
    // give an origin of 110, 40. A root block has no parent, so it must not ask.
    const SRect bounds = m_pParent->GetGroupRect(target);
    return {bounds, bounds.TopLeft() + m_pParent->GetScroll()};
}
