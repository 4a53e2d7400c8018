/*
 * Stores and loads object records, in which a class or object is written in full once and
 * afterwards only by its index. Classes and objects share one numbering from 1, in order of first
 * appearance. Storing keeps it in m_mapStored and loading rebuilds it in m_aLoaded, so both sides
 * must enter a class after its name and an object before its own data; otherwise later indexes
 * point to the wrong entries. Objects first met through a borrowed pointer wait in m_mapUnowned
 * until an owner takes them.
 */
#include "core/archive/object_table.h"

#include <utility>

namespace {

using Cause = SArchiveException::Cause;

constexpr uint16_t kNullTag = 0;
constexpr uint16_t kLongTag = 0x7FFF;
constexpr uint16_t kNewClassTag = 0xFFFF;
constexpr uint16_t kShortClassBit = 0x8000;
constexpr uint32_t kLongClassBit = 0x80000000;
// Stays below kLongClassBit, so an index can never be mistaken for a class tag in the long form.
constexpr std::size_t kMaxIndex = 0x3FFFFFFD;
constexpr std::size_t kMaxClassNameLength = 63;

uint32_t IndexAfter(std::size_t entryCount)
{
    if (entryCount >= kMaxIndex)
        throw SArchiveException(Cause::BadIndex, "too many objects");
    return static_cast<uint32_t>(entryCount + 1);
}

void RequireClass(const SClassRecord& record, const SClassRecord& expected)
{
    if (!record.IsDerivedFrom(expected))
        throw SArchiveException(Cause::BadClass, FormatText("%s in place of %s", record.name, expected.name));
}

} // namespace

void SArchive::ObjectTable::Write(const SObject* object)
{
    if (!object) {
        m_rArchive.Write(kNullTag);
    } else if (const auto known = m_mapStored.find(object); known != m_mapStored.end()) {
        WriteIndex(known->second, false);
    } else {
        const Nesting nesting(m_rArchive);
        WriteClass(object->GetRuntimeClass());
        // Entered before its data are written, so that an object reached again through its own
        // members becomes a reference and a cycle ends. In a fresh archive the class gets index 1
        // and this object 2.
        EnterStored(object);
        const_cast<SObject*>(object)->Serialize(m_rArchive);
    }
}

void SArchive::ObjectTable::WriteClass(const SClassRecord& record)
{
    if (record.schema == kNoSchema)
        throw SArchiveException(Cause::NotSupported, record.name);
    if (const auto known = m_mapStored.find(&record); known != m_mapStored.end()) {
        WriteIndex(known->second, true);
        return;
    }
    const std::string_view name = record.name;
    // The cast drops kVersionableSchema, which lies above the 16 stored bits: 0x80000003 is stored
    // as 3.
    m_rArchive.Write(kNewClassTag, static_cast<uint16_t>(record.schema), static_cast<uint16_t>(name.size()));
    m_rArchive.WriteBytes(name.data(), name.size());
    EnterStored(&record);
}

void SArchive::ObjectTable::WriteIndex(uint32_t index, bool isClass)
{
    // Index 5 is stored as 0x0005 for an object and 0x8005 for a class. From 0x7FFF on the long
    // form is needed: that value is the long tag itself, and with the class bit it would read as
    // kNewClassTag.
    if (index < kLongTag)
        m_rArchive.Write(static_cast<uint16_t>(isClass ? index | kShortClassBit : index));
    else
        m_rArchive.Write(kLongTag, isClass ? index | kLongClassBit : index);
}

void SArchive::ObjectTable::EnterStored(const void* classOrObject)
{
    // Keyed by address, so whatever has been stored must stay alive while the archive is storing;
    // another object at the same address would be taken for it.
    m_mapStored.emplace(classOrObject, IndexAfter(m_mapStored.size()));
}

SArchive::ObjectTable::Loaded SArchive::ObjectTable::Read(const SClassRecord& expected)
{
    const auto shortTag = m_rArchive.Read<uint16_t>();
    Entry entry;
    if (shortTag == kNewClassTag) {
        entry = ReadClassRecord();
    } else {
        // The class bit sits at the top of whichever form was used. 0x8005 gives class 5, while
        // 0x7FFF followed by 0x80008000 gives class 0x8000.
        const uint32_t classBit = shortTag == kLongTag ? kLongClassBit : kShortClassBit;
        const uint32_t tag = shortTag == kLongTag ? m_rArchive.Read<uint32_t>() : shortTag;
        if (tag == kNullTag)
            return {};
        entry = GetEntry(tag & ~classBit, (tag & classBit) != 0);
    }
    // Checked before anything is created, for a class as well as for an object that was read
    // earlier.
    RequireClass(*entry.record, expected);
    return entry.object ? Loaded{entry.object, nullptr} : ReadNewObject(entry);
}

SArchive::ObjectTable::Entry SArchive::ObjectTable::ReadClassRecord()
{
    const uint32_t schema = m_rArchive.Read<uint16_t>();
    const std::size_t length = m_rArchive.Read<uint16_t>();
    if (length > kMaxClassNameLength || length > m_rArchive.GetRemaining())
        throw SArchiveException(Cause::BadClass, "a name that is too long or cut short");

    const std::string name = m_rArchive.ReadText(length);
    const SClassRecord* record = FindClass(name);
    if (!record || !record->factory || record->schema == kNoSchema)
        throw SArchiveException(Cause::BadClass, name);
    // A versionable class accepts any stored schema and has to ask GetObjectSchema which one it
    // got; other classes need an exact match.
    if (!(record->schema & kVersionableSchema) && schema != record->schema)
        throw SArchiveException(Cause::BadSchema, name);

    // Holds the stored schema, not the registered one, because later objects of this class refer
    // back to this entry and do not repeat it.
    const Entry entry{record, nullptr, schema};
    EnterLoaded(entry);
    return entry;
}

SArchive::ObjectTable::Entry SArchive::ObjectTable::GetEntry(uint32_t index, bool isClass) const
{
    // Entries without an object are classes. An index of the wrong kind fails just like 0 or one
    // past the end.
    if (index == 0 || index > m_aLoaded.size() || isClass != (m_aLoaded[index - 1].object == nullptr))
        throw SArchiveException(Cause::BadIndex);
    return m_aLoaded[index - 1];
}

SArchive::ObjectTable::Loaded SArchive::ObjectTable::ReadNewObject(const Entry& type)
{
    const Nesting nesting(m_rArchive);
    std::unique_ptr<SObject> object = type.record->CreateObject();
    // Entered first, so that its own data can refer to it.
    EnterLoaded({type.record, object.get(), type.schema});

    // Saved and restored around the nested call, so that an object which loads others before
    // asking for its schema still gets its own.
    const uint32_t outerSchema = std::exchange(m_uObjectSchema, type.schema);
    object->Serialize(m_rArchive);
    m_uObjectSchema = outerSchema;
    SObject* const loaded = object.get();
    return {loaded, std::move(object)};
}

void SArchive::ObjectTable::EnterLoaded(const Entry& entry)
{
    // Grows by exactly one entry, after IndexAfter has checked the limit.
    m_aLoaded.resize(IndexAfter(m_aLoaded.size()), entry);
}

uint32_t SArchive::ObjectTable::TakeSchema()
{
    return std::exchange(m_uObjectSchema, kUnknownSchema);
}

void SArchive::ObjectTable::Keep(std::unique_ptr<SObject> object)
{
    const SObject* key = object.get();
    m_mapUnowned.emplace(key, std::move(object));
}

std::unique_ptr<SObject> SArchive::ObjectTable::TakeOver(const SObject* object)
{
    // Extracting removes the entry, so a second request for the same object yields null, which
    // ReadOwned reports as two owners.
    auto node = m_mapUnowned.extract(object);
    return node ? std::move(node.mapped()) : nullptr;
}
