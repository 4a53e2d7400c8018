/*
 * Keeps the process-wide table from class names to records that loading archives search, and
 * decides kinship by following the base pointers.
 */
#include "core/archive/object.h"

#include <unordered_map>

namespace {

// Built on first use, so a registration during static initialization finds it ready.
std::unordered_map<std::string_view, const SClassRecord*>& GetRegistry()
{
    static std::unordered_map<std::string_view, const SClassRecord*> registry;
    return registry;
}

} // namespace

std::unique_ptr<SObject> SClassRecord::CreateObject() const
{
    return factory ? factory() : nullptr;
}

bool SClassRecord::IsDerivedFrom(const SClassRecord& other) const
{
    for (const SClassRecord* record = this; record; record = record->base) {
        // Identity is the record's address, not its name.
        if (record == &other)
            return true;
    }
    return false;
}

constinit const SClassRecord SObject::kClassRecord{"SObject", sizeof(SObject), kNoSchema, nullptr, nullptr};

const SClassRecord& SObject::GetRuntimeClass() const
{
    return kClassRecord;
}

void SObject::Serialize(SArchive&) {}

void RegisterClass(const SClassRecord& record)
{
    // The table keeps a pointer and a view of the name, so both must outlive it.
    GetRegistry()[record.name] = &record;
}

const SClassRecord* FindClass(std::string_view name)
{
    const auto found = GetRegistry().find(name);
    return found == GetRegistry().end() ? nullptr : found->second;
}
