// The object records of one archive. Classes and objects are numbered by one counter in the order in
// which they first appear, and from then on are stored by that index. Private to SArchive.
#pragma once

#include "core/archive/archive.h"

#include <unordered_map>

class SArchive::ObjectTable {
public:
    // What an object record stood for. `created` is set the first time that the object appears.
    struct Loaded {
        SObject* object = nullptr;
        std::unique_ptr<SObject> created;
    };

    explicit ObjectTable(SArchive& archive) : m_rArchive(archive) {}

    void Write(const SObject* object);
    Loaded Read(const SClassRecord& expected);
    uint32_t TakeSchema();

    // Objects that were read as references wait here for their owners.
    void Keep(std::unique_ptr<SObject> object);
    std::unique_ptr<SObject> TakeOver(const SObject* object);
    bool HasUnowned() const { return !m_mapUnowned.empty(); }

private:
    // A class, or with `object` an object of that class.
    struct Entry {
        const SClassRecord* record = nullptr;
        SObject* object = nullptr;
        uint32_t schema = 0;
    };

    void WriteClass(const SClassRecord& record);
    void WriteIndex(uint32_t index, bool isClass);
    void EnterStored(const void* classOrObject);

    Entry ReadClassRecord();
    Entry GetEntry(uint32_t index, bool isClass) const;
    Loaded ReadNewObject(const Entry& type);
    void EnterLoaded(const Entry& entry);

    SArchive& m_rArchive;
    std::unordered_map<const void*, uint32_t> m_mapStored;
    std::vector<Entry> m_aLoaded; // index 1 is the first
    std::unordered_map<const SObject*, std::unique_ptr<SObject>> m_mapUnowned;
    uint32_t m_uObjectSchema = kUnknownSchema;
};
