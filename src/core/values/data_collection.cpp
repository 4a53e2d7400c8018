#include "core/values/data_collection.h"

#include "core/archive/archive.h"
#include "core/text/tokens.h"

#include <algorithm>

DEFINE_CLASS_RECORD(SDataElement, SObject, 1);
DEFINE_CLASS_RECORD(SDataCollection, SObject, 1);

namespace {

// Two empty strings and the tag.
constexpr std::size_t kMinStoredElementSize = 12;

const SString& EmptyText()
{
    static const SString empty;
    return empty;
}

} // namespace

uint8_t GetNameHash(std::string_view text)
{
    uint8_t hash = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int c = text[i] >= 'A' && text[i] <= 'Z' ? text[i] - 'A' + 'a' : text[i];
        hash ^= static_cast<uint8_t>((c - 64) << (i % 3));
    }
    return hash;
}

void SDataElement::Serialize(SArchive& archive)
{
    // A stored string that is empty would leave the old text standing.
    if (archive.IsLoading())
        Reset();
    archive.Transfer(m_sName, m_sValue, m_iTag);
    m_uNameHash = GetNameHash(m_sName);
    m_uValueHash = GetNameHash(m_sValue);
}

void SDataElement::Reset()
{
    *this = SDataElement();
}

void SDataElement::Copy(const SDataElement& other)
{
    *this = other;
}

void SDataElement::SetName(SString name)
{
    m_sName = std::move(name);
    m_uNameHash = GetNameHash(m_sName);
}

void SDataElement::SetValue(SString value)
{
    m_sValue = std::move(value);
    m_uValueHash = GetNameHash(m_sValue);
}

SDataCollection::SDataCollection(int initialSize, int growBy) : m_iInitialSize(initialSize), m_iGrowBy(growBy)
{
    SDataCollection::Reset();
}

void SDataCollection::Serialize(SArchive& archive)
{
    SetSize(static_cast<int>(archive.TransferCount32(m_aElements.size(), kMinStoredElementSize)));
    archive.Transfer(m_iHighestIndex);
    if (archive.IsLoading())
        m_iHighestIndex = std::clamp(m_iHighestIndex, -1, GetCount() - 1);
    for (SDataElement& element : m_aElements)
        element.Serialize(archive);
}

void SDataCollection::Reset()
{
    m_aElements.clear();
    SDataCollection::SetSize(m_iInitialSize);
    m_iHighestIndex = -1;
}

void SDataCollection::SetSize(int count)
{
    const auto size = static_cast<std::size_t>(std::max(count, 0));
    if (size > m_aElements.capacity()) {
        const std::size_t step = std::max<std::size_t>(std::clamp(GetCount() / 8, 4, 1024), std::max(m_iGrowBy, 0));
        m_aElements.reserve(std::max(size, m_aElements.size() + step));
    }
    m_aElements.resize(size);
}

int SDataCollection::GetCount() const
{
    return static_cast<int>(m_aElements.size());
}

uint32_t SDataCollection::GetChecksum() const
{
    uint32_t sum = 0;
    for (std::size_t i = 0; i < m_aElements.size(); ++i) {
        const SDataElement& element = m_aElements[i];
        const uint32_t hashes = element.GetHashOfValue() << 8 | element.GetHashOfName();
        sum += static_cast<uint32_t>(element.GetTag()) + (hashes << (i % 16));
    }
    return sum;
}

bool SDataCollection::IsIndex(int index) const
{
    return index >= 0 && index < static_cast<int>(m_aElements.size());
}

// The entry that a setter writes to, marked as used.
SDataElement* SDataCollection::UseElement(int index)
{
    if (IsIndex(index))
        MarkUsed(index);
    return GetElement(index);
}

void SDataCollection::SetName(int index, std::string_view name)
{
    if (SDataElement* element = UseElement(index))
        element->SetName(name);
}

void SDataCollection::SetValue(int index, int number)
{
    SetValue(index, FormatText("%d", number));
}

void SDataCollection::SetValue(int index, float number)
{
    SetValue(index, FormatText("%f", number));
}

void SDataCollection::SetValue(int index, std::string_view text)
{
    if (SDataElement* element = UseElement(index))
        element->SetValue(text);
}

void SDataCollection::SetTag(int index, int tag)
{
    if (SDataElement* element = UseElement(index))
        element->SetTag(tag);
}

void SDataCollection::SetAt(int index, std::string_view name, std::string_view value, int tag)
{
    if (index < 0)
        return;
    // Either text may be one of this collection's own, which growing or setting would free.
    SString ownName = name;
    SString ownValue = value;
    if (!IsIndex(index))
        SetSize(index + 1);

    SDataElement& element = *UseElement(index);
    element.SetName(std::move(ownName));
    element.SetValue(std::move(ownValue));
    element.SetTag(tag);
}

const SString& SDataCollection::GetName(int index) const
{
    return IsIndex(index) ? m_aElements[index].GetName() : EmptyText();
}

const SString& SDataCollection::GetValue(std::string_view name) const
{
    return GetValue(FindName(name));
}

const SString& SDataCollection::GetValue(int index) const
{
    return IsIndex(index) ? m_aElements[index].GetValue() : EmptyText();
}

float SDataCollection::GetFloat(std::string_view name) const
{
    return GetFloat(FindName(name));
}

float SDataCollection::GetFloat(int index) const
{
    return ParseFloat(GetValue(index));
}

int SDataCollection::GetInt(std::string_view name) const
{
    return ParseInt(GetValue(name));
}

int SDataCollection::GetInt(int index) const
{
    return ParseNumber(GetValue(index));
}

int SDataCollection::GetTag(int index) const
{
    return IsIndex(index) ? m_aElements[index].GetTag() : 0;
}

int SDataCollection::GetTag(std::string_view name) const
{
    return GetTag(FindName(name));
}

SDataCollection::Int4 SDataCollection::GetInt4(std::string_view name) const
{
    return GetInt4(FindName(name));
}

SDataCollection::Int4 SDataCollection::GetInt4(int index) const
{
    Int4 numbers{};
    std::string text = GetValue(index).ToString();
    std::string token;
    for (int32_t& number : numbers) {
        GetToken(text, token);
        if (token.empty())
            break;
        number = ParseInt(token);
    }
    return numbers;
}

SDataElement* SDataCollection::GetElement(int index)
{
    return IsIndex(index) ? &m_aElements[index] : nullptr;
}

template <class Predicate>
int SDataCollection::FindUsed(Predicate matches) const
{
    for (int i = 0; i <= m_iHighestIndex && IsIndex(i); ++i) {
        if (matches(m_aElements[i]))
            return i;
    }
    return -1;
}

int SDataCollection::FindName(std::string_view name) const
{
    return FindUsed([name, hash = GetNameHash(name)](const SDataElement& element) {
        return element.GetHashOfName() == hash && EqualsNoCase(element.GetName(), name);
    });
}

int SDataCollection::FindValue(std::string_view value) const
{
    return FindUsed([value, hash = GetNameHash(value)](const SDataElement& element) {
        return element.GetHashOfValue() == hash && EqualsNoCase(element.GetValue(), value);
    });
}

int SDataCollection::Set(std::string_view name, std::string_view value, int tag)
{
    m_iHighestIndex = std::min(m_iHighestIndex, GetCount() - 1);
    const auto isNamelessTwin = [value](const SDataElement& element) {
        return element.GetName().IsEmpty() && EqualsNoCase(element.GetValue(), value);
    };
    int index = name.empty() ? FindUsed(isNamelessTwin) : FindName(name);
    if (index < 0)
        index = m_iHighestIndex + 1;
    SetAt(index, name, value, tag);
    return index;
}

int SDataCollection::Set(std::string_view name, float number)
{
    return Set(name, FormatText("%f", number));
}

int SDataCollection::Set(std::string_view name, int number)
{
    return Set(name, FormatText("%d", number));
}

void SDataCollection::CopyFrom(const SDataCollection& other)
{
    // Counted once, since the other collection may be this one.
    for (int i = 0, count = other.GetCount(); i < count; ++i)
        Set(other.GetName(i), other.GetValue(i));
}

void SDataCollection::CopyDifferences(const SDataCollection& other, const SDataCollection& base)
{
    const int lastIndex = std::min(other.GetHighestIndex(), other.GetCount() - 1);
    for (int i = 0; i <= lastIndex; ++i) {
        if (other.GetValue(i) != base.GetValue(other.GetName(i)))
            Set(other.GetName(i), other.GetValue(i));
    }
}

void SDataCollection::MarkUsed(int index)
{
    m_iHighestIndex = std::max(m_iHighestIndex, index);
}

int SDataCollection::GetHighestIndex() const
{
    return m_iHighestIndex;
}

void SDataCollection::RemoveAt(int index)
{
    if (!IsIndex(index))
        return;
    m_aElements.erase(m_aElements.begin() + index);
    m_iHighestIndex = std::min(m_iHighestIndex, GetCount() - 1);
}

int SDataCollection::Remove(std::string_view name)
{
    RemoveAt(FindName(name));
    return GetCount();
}
