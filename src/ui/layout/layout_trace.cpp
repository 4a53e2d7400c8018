/*
 * Flattens each answer to a plain record, a number as its 32 bits and a text as an offset and
 * length into one shared string, so that the check can evaluate the expressions again in recorded
 * order and compare them in that form.
 */
#include "ui/layout/layout_trace.h"

#include "ui/layout/layout.h"

#include <bit>

void SLayoutTrace::Clear()
{
    m_aEntries.clear();
    m_sTexts.clear();
}

void SLayoutTrace::Add(const std::string& expression, const SLayoutGroup* block, int32_t value)
{
    m_aEntries.push_back({&expression, block, Form::Integer, std::bit_cast<uint32_t>(value), 0});
}

void SLayoutTrace::Add(const std::string& expression, const SLayoutGroup* block, float value)
{
    m_aEntries.push_back({&expression, block, Form::Real, std::bit_cast<uint32_t>(value), 0});
}

void SLayoutTrace::Add(const std::string& expression, std::string_view value)
{
    // The offset is taken before the append, so it marks where this text will begin: after "ab",
    // the text "cde" is stored with offset 2 and length 3. Offsets stay good when the string
    // reallocates; pointers would not.
    m_aEntries.push_back({&expression, nullptr, Form::Text, static_cast<uint32_t>(m_sTexts.size()),
                          static_cast<uint32_t>(value.size())});
    m_sTexts.append(value);
}

bool SLayoutTrace::GivesTheSame(SLayout& layout, SDC& target) const
{
    const std::string_view texts = m_sTexts;
    for (const Entry& entry : m_aEntries) {
        const std::string& expression = *entry.expression;
        switch (entry.form) {
        case Form::Integer:
            if (std::bit_cast<uint32_t>(layout.EvalInt(expression, target, entry.block)) != entry.value)
                return false;
            break;
        case Form::Real:
            // Comparing bits lets a NaN match the same NaN, which == would report as a change on
            // every check.
            if (std::bit_cast<uint32_t>(layout.EvalFloat(expression, target, entry.block)) != entry.value)
                return false;
            break;
        case Form::Text:
            if (layout.EvalString(expression, target) != texts.substr(entry.value, entry.length))
                return false;
            break;
        }
    }
    return true;
}
