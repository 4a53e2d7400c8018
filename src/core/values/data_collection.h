// SDataCollection: an array of named text values, each with an integer tag. Definitions, switches,
// client variables and actor properties are all kept in one.
//
// It is no map: entries have indices, may be nameless and may leave gaps. Names match without regard
// to case. Numbers are stored as text. Out of range, or for a missing name, a getter answers empty
// or 0 and a setter does nothing. The game library relies on the order of the virtual operations.
#pragma once

#include "core/archive/object.h"
#include "core/text/string.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

// One byte that is equal for texts that differ only in the case of the letters A to Z.
uint8_t GetNameHash(std::string_view text);

class SDataElement : public SObject {
    DECLARE_CLASS_RECORD;

    void Serialize(SArchive& archive) override;
    virtual void Reset();
    virtual void Copy(const SDataElement& other);

    const SString& GetName() const { return m_sName; }
    const SString& GetValue() const { return m_sValue; }
    int32_t GetTag() const { return m_iTag; }
    uint8_t GetHashOfName() const { return m_uNameHash; }
    uint8_t GetHashOfValue() const { return m_uValueHash; }

    void SetName(SString name);
    void SetValue(SString value);
    void SetTag(int32_t tag) { m_iTag = tag; }

private:
    uint8_t m_uNameHash = 0;
    uint8_t m_uValueHash = 0;
    SString m_sName;
    SString m_sValue;
    int32_t m_iTag = 0;
};

class SDataCollection : public SObject {
    DECLARE_CLASS_RECORD;

    using Int4 = std::array<int32_t, 4>;

    // Starts with `initialSize` empty entries. `growBy` is the least room that is added at a time.
    explicit SDataCollection(int initialSize = 0, int growBy = -1);

    void Serialize(SArchive& archive) override;
    // Back to the initial number of empty entries.
    virtual void Reset();
    virtual void SetSize(int count);
    virtual int GetCount() const;
    virtual uint32_t GetChecksum() const;

    virtual void SetName(int index, std::string_view name);
    virtual void SetValue(int index, int number);
    virtual void SetValue(int index, float number);
    virtual void SetValue(int index, std::string_view text);
    virtual void SetTag(int index, int tag);
    // Grows the array when the index lies beyond it.
    virtual void SetAt(int index, std::string_view name, std::string_view value, int tag = 0);

    // The references last until the collection next changes; they may be passed to its setters.
    virtual const SString& GetName(int index) const;
    virtual const SString& GetValue(std::string_view name) const;
    virtual const SString& GetValue(int index) const;
    virtual float GetFloat(std::string_view name) const;
    virtual float GetFloat(int index) const;
    // By name only decimal numbers are read; by index, every form of ParseNumber.
    virtual int GetInt(std::string_view name) const;
    virtual int GetInt(int index) const;
    virtual int GetTag(int index) const;
    virtual int GetTag(std::string_view name) const;
    // The value's first four tokens as decimal numbers.
    virtual Int4 GetInt4(std::string_view name) const;
    virtual Int4 GetInt4(int index) const;
    virtual SDataElement* GetElement(int index);

    // The first match up to the highest used index, or -1.
    virtual int FindName(std::string_view name) const;
    virtual int FindValue(std::string_view value) const;

    // Replaces the entry of that name or appends one, and returns its index. Nameless entries match
    // by value, so they work as a set.
    virtual int Set(std::string_view name, std::string_view value, int tag = 0);
    virtual int Set(std::string_view name, float number);
    virtual int Set(std::string_view name, int number);

    // Both set entries by name, with the tag 0, and leave the others alone. The second takes only
    // the values of `other` that are not the same in `base`.
    virtual void CopyFrom(const SDataCollection& other);
    virtual void CopyDifferences(const SDataCollection& other, const SDataCollection& base);

    virtual void MarkUsed(int index);
    // The highest index that was written to; -1 when none was.
    virtual int GetHighestIndex() const;

    // Later entries move down by one.
    void RemoveAt(int index);
    // Returns the new count.
    int Remove(std::string_view name);

private:
    bool IsIndex(int index) const;
    SDataElement* UseElement(int index);
    template <class Predicate>
    int FindUsed(Predicate matches) const;

    std::vector<SDataElement> m_aElements;
    int32_t m_iInitialSize;
    int32_t m_iGrowBy;
    int32_t m_iHighestIndex = -1;
};
