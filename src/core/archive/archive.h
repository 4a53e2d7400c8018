// SArchive, the binary encoding of the catalog, the hunter file and the other data files: little-
// endian values without padding, strings and counts with a length prefix, and whole objects by class.
//
// One Serialize does both directions through Transfer:
//
//     void STrophy::Serialize(SArchive& archive)
//     {
//         archive.Transfer(m_iVersion, m_strName, m_fScore, m_aTines);
//         archive.TransferAs<int16_t>(m_eSpecies);
//         if (m_iVersion >= 2)
//             archive.TransferTime(m_tTaken);
//     }
//
// Bad data raises SArchiveException, a failing file the platform's file exception. No stored length
// or count is trusted: each is checked against the data that remain before anything is allocated.
#pragma once

#include "core/archive/exceptions.h"
#include "core/archive/object.h"
#include "core/math/geometry.h"
#include "core/text/string.h"

#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <ctime>
#include <list>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {
class File;
}

static_assert(std::endian::native == std::endian::little, "values are stored as they lie in memory");

// What is stored as it lies in memory. 64-bit integers are left out, so that a size_t or a long
// cannot slip into a file.
template <class T>
concept StoredRaw = std::same_as<T, float> || std::same_as<T, double> ||
    ((std::integral<T> || std::is_enum_v<T>)&&!std::same_as<T, bool> && sizeof(T) <= 4);

template <class T>
concept SelfSerializing = requires(T& value, SArchive& archive)
{
    value.Serialize(archive);
};

class SArchive {
public:
    enum class Mode { Store, Load };

    // What GetObjectSchema answers outside an object, or when asked twice.
    static constexpr uint32_t kUnknownSchema = 0xFFFFFFFF;

    // From the file's current position. The file, or the memory, must outlive the archive.
    SArchive(platform::File& file, Mode mode);
    // Storing appends to the bytes.
    SArchive(std::vector<uint8_t>& bytes, Mode mode);
    // Always loads.
    explicit SArchive(std::span<const uint8_t> bytes);
    SArchive(std::vector<uint8_t>&&) = delete;
    SArchive(const SArchive&) = delete;
    SArchive& operator=(const SArchive&) = delete;
    // Flushes, but cannot report a failure: call Close after storing to a file.
    ~SArchive();

    bool IsStoring() const { return m_eMode == Mode::Store; }
    bool IsLoading() const { return m_eMode == Mode::Load; }

    // Brings the file's position in step with the archive's.
    void Flush();
    // Flushes. After loading, fails when an object that was read as a reference found no owner.
    void Close();
    // Flushed, so that the caller can read or write it directly in between; null over memory.
    platform::File* GetFile();

    // Positions count from the start of the file or the memory.
    std::size_t GetPosition() const;
    // Loading only.
    std::size_t GetRemaining() const;
    void Seek(std::size_t position);
    void Skip(std::size_t size);

    // Both directions ----------------------------------------------------------------------------

    // Each value in its stored form:
    //   integers, enums, float, double   as wide as the type; bool as 32 bits
    //   std::string                      a prefix of 1, 3 or 7 bytes, then the text
    //   SString                          a 32-bit length, then the text; loading an empty one
    //                                    leaves the target as it was
    //   SPoint, SSize, SRect             32 bits a field
    //   T[N], std::array                 the elements, without a count
    //   std::vector, std::list           a count (TransferCount), then the elements
    //   std::unique_ptr<T>               an object record
    //   anything with a Serialize        its own data, without a class record
    template <class... Values>
    void Transfer(Values&... values)
    {
        (TransferOne(values), ...);
    }

    // Values whose stored type differs from their type in memory.
    template <StoredRaw Stored, class... Values>
    void TransferAs(Values&... values)
    {
        const auto transfer = [this]<class Value>(Value& value) {
            if (IsStoring())
                Write(static_cast<Stored>(value));
            else
                value = static_cast<Value>(Read<Stored>());
        };
        (transfer(values), ...);
    }

    // Seconds since 1970 as 32 unsigned bits.
    void TransferTime(std::time_t& time) { TransferAs<uint32_t>(time); }
    void TransferBytes(void* data, std::size_t size);

    // A vector or list behind a signed 32-bit count.
    template <class Container>
    void TransferWithCount32(Container& container)
    {
        TransferElements(container, TransferCount32(container.size()));
    }

    // A vector or list whose count is stored elsewhere. Loading replaces its contents.
    template <class Container>
    void TransferElements(Container& container, std::size_t count);

    // An object record for a pointer that does not own; see ReadReference.
    template <std::derived_from<SObject> T>
    void TransferReference(T*& object)
    {
        if (IsStoring())
            WriteObject(object);
        else
            object = ReadReference<T>();
    }

    // These store `count` and return it, or load one and check it as CheckCount does. The first form
    // is 16 bits, or 0xFFFF and 32 bits; the second is always 32 signed bits.
    std::size_t TransferCount(std::size_t count, std::size_t minElementSize = 1);
    std::size_t TransferCount32(std::size_t count, std::size_t minElementSize = 1);

    // Held by a Serialize that calls itself, so that a file cannot exhaust the stack. Object records
    // are counted without it.
    class Nesting {
    public:
        explicit Nesting(SArchive& archive);
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;
        ~Nesting() { --m_rArchive.m_iDepth; }

    private:
        SArchive& m_rArchive;
    };

    // Storing ------------------------------------------------------------------------------------

    template <class... Values>
    void Write(const Values&... values)
    {
        RequireMode(Mode::Store);
        (TransferOne(const_cast<Values&>(values)), ...);
    }

    void WriteBytes(const void* data, std::size_t size);
    // In the form of a std::string.
    void WriteString(std::string_view text);
    // Null is allowed. An object that is written again is stored as a reference to the first time.
    void WriteObject(const SObject* object);

    // Loading ------------------------------------------------------------------------------------

    template <class T>
    T Read()
    {
        RequireMode(Mode::Load);
        T value{};
        TransferOne(value);
        return value;
    }

    void ReadBytes(void* data, std::size_t size);

    // Fails for a count that is negative, or whose elements cannot fit in the remaining data.
    std::size_t CheckCount(int64_t count, std::size_t minElementSize = 1) const;

    // An object of class T or a derived one, or null. Fails for an object that has an owner already.
    template <std::derived_from<SObject> T = SObject>
    std::unique_ptr<T> ReadObject()
    {
        return std::unique_ptr<T>(static_cast<T*>(ReadOwned(T::kClassRecord).release()));
    }

    // The same for a pointer that only borrows. An object first met this way belongs to the archive
    // until a ReadObject of the same object, or Adopt, takes it over.
    template <std::derived_from<SObject> T = SObject>
    T* ReadReference()
    {
        return static_cast<T*>(ReadBorrowed(T::kClassRecord));
    }

    // Null when the object is null or has an owner already.
    template <std::derived_from<SObject> T>
    std::unique_ptr<T> Adopt(T* object)
    {
        return std::unique_ptr<T>(static_cast<T*>(TakeOver(object).release()));
    }

    // The stored schema of the object that is being loaded. Answers once.
    uint32_t GetObjectSchema();

private:
    class ObjectTable;

    template <StoredRaw T>
    void TransferOne(T& value)
    {
        TransferBytes(&value, sizeof value);
    }
    template <SelfSerializing T>
    void TransferOne(T& value)
    {
        value.Serialize(*this);
    }
    template <class T, std::size_t N>
    void TransferOne(T (&values)[N])
    {
        for (T& value : values)
            TransferOne(value);
    }
    template <class T, std::size_t N>
    void TransferOne(std::array<T, N>& values)
    {
        for (T& value : values)
            TransferOne(value);
    }
    template <class T>
    void TransferOne(std::vector<T>& values)
    {
        TransferElements(values, TransferCount(values.size()));
    }
    template <class T>
    void TransferOne(std::list<T>& values)
    {
        TransferElements(values, TransferCount(values.size()));
    }
    template <class T>
    void TransferOne(std::unique_ptr<T>& object)
    {
        if (IsStoring())
            WriteObject(object.get());
        else
            object = ReadObject<T>();
    }
    void TransferOne(bool& value) { TransferAs<int32_t>(value); }
    void TransferOne(std::string& text);
    void TransferOne(SString& text);
    void TransferOne(SPoint& point);
    void TransferOne(SSize& size);
    void TransferOne(SRect& rect);

    void RequireMode(Mode mode) const;
    void FillBuffer();
    std::string ReadText(std::size_t length);
    std::string ReadString();
    ObjectTable& GetObjects();
    std::unique_ptr<SObject> ReadOwned(const SClassRecord& expected);
    SObject* ReadBorrowed(const SClassRecord& expected);
    std::unique_ptr<SObject> TakeOver(const SObject* object);

    Mode m_eMode;
    platform::File* m_pFile = nullptr;
    std::vector<uint8_t> m_aBuffer;            // between the archive and its file
    std::vector<uint8_t>* m_pOutput = nullptr; // storing: the buffer, or the caller's memory
    std::span<const uint8_t> m_aInput;         // loading: the buffer, or the caller's memory
    std::size_t m_nCursor = 0;                 // the next byte of m_aInput
    int m_iDepth = 0;
    std::unique_ptr<ObjectTable> m_pObjects;
};

template <class Container>
void SArchive::TransferElements(Container& container, std::size_t count)
{
    using Element = typename Container::value_type;
    if constexpr (StoredRaw<Element> && requires { container.data(); }) {
        if (IsLoading())
            container.resize(CheckCount(static_cast<int64_t>(count), sizeof(Element)));
        TransferBytes(container.data(), container.size() * sizeof(Element));
    } else if (IsStoring()) {
        for (Element& element : container)
            TransferOne(element);
    } else {
        // Grown one by one, so that a false count ends with the data and not with the memory.
        container.clear();
        for (std::size_t i = 0; i < count; ++i)
            TransferOne(container.emplace_back());
    }
}

template <class T>
SArchive& operator<<(SArchive& archive, const T& value)
{
    archive.Write(value);
    return archive;
}

template <class T>
SArchive& operator>>(SArchive& archive, T& value)
{
    if (!archive.IsLoading())
        throw SArchiveException(SArchiveException::Cause::NotSupported, "the archive is storing");
    archive.Transfer(value);
    return archive;
}

// A text literal does not say which of the two string forms is meant.
SArchive& operator<<(SArchive& archive, const char* text) = delete;
