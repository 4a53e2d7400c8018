// SObject, the base of everything that is created by class or stored in an archive, and
// SClassRecord, which describes such a class at run time. A class takes part in three steps:
//
//     class SFont : public SResource {          // font.h
//         DECLARE_CLASS_RECORD;                 // leaves the access public
//         void Serialize(SArchive& archive) override;
//     };
//     DEFINE_CLASS_RECORD(SFont, SResource, 1); // font.cpp; the number is the schema
//     RegisterClasses<SFont, SSprite>();        // in the folder's Register...Classes()
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>

class SArchive;
class SObject;

// The schema of a class that cannot be written as an object record.
inline constexpr uint32_t kNoSchema = 0xFFFF;
// Or-ed into the schema of a class that reads other schemas too (SArchive::GetObjectSchema).
inline constexpr uint32_t kVersionableSchema = 0x80000000;

struct SClassRecord {
    const char* name;
    std::size_t objectSize;
    uint32_t schema;
    std::unique_ptr<SObject> (*factory)();
    const SClassRecord* base;

    // An empty object; null for a class that is abstract or has no default constructor.
    std::unique_ptr<SObject> CreateObject() const;
    // True for the class itself as well.
    bool IsDerivedFrom(const SClassRecord& other) const;
};

class SObject {
public:
    static const SClassRecord kClassRecord;

    virtual const SClassRecord& GetRuntimeClass() const;
    virtual ~SObject() = default;
    // Stores or loads the object's own data, by the archive's direction.
    virtual void Serialize(SArchive& archive);

    bool IsKindOf(const SClassRecord& record) const { return GetRuntimeClass().IsDerivedFrom(record); }

protected:
    SObject() = default;
    SObject(const SObject&) = default;
    SObject& operator=(const SObject&) = default;
};

// Makes a class known to loading archives. Registering it again does no harm.
void RegisterClass(const SClassRecord& record);
// By exact name; null for a class that is not registered.
const SClassRecord* FindClass(std::string_view name);

template <class... Classes>
void RegisterClasses()
{
    (RegisterClass(Classes::kClassRecord), ...);
}

// An empty object of a class that is T or derives from it; null for any other class.
template <class T>
std::unique_ptr<T> CreateObjectAs(const SClassRecord& record)
{
    if (!record.IsDerivedFrom(T::kClassRecord))
        return nullptr;
    return std::unique_ptr<T>(static_cast<T*>(record.CreateObject().release()));
}

template <class Class, class Base>
constexpr SClassRecord MakeClassRecord(const char* name, uint32_t schema)
{
    static_assert(std::is_base_of_v<Base, Class>);
    SClassRecord record{name, sizeof(Class), schema, nullptr, &Base::kClassRecord};
    if constexpr (std::is_default_constructible_v<Class>)
        record.factory = []() -> std::unique_ptr<SObject> { return std::make_unique<Class>(); };
    return record;
}

// clang-format off
#define DECLARE_CLASS_RECORD                              \
public:                                                   \
    const SClassRecord& GetRuntimeClass() const override; \
    static const SClassRecord kClassRecord

#define DEFINE_CLASS_RECORD(Class, Base, schema)                                \
    const SClassRecord& Class::GetRuntimeClass() const { return kClassRecord; } \
    constinit const SClassRecord Class::kClassRecord = MakeClassRecord<Class, Base>(#Class, schema)
// clang-format on
