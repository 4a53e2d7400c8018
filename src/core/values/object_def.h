// SObjectDef, a named collection of values that may inherit from a base and own children, and its
// lists. Equipment, hunters, skins and trophies are described this way, in text files
// (object_parser.h) and in archives. The game library relies on the order of the virtual operations.
#pragma once

#include "core/values/data_collection.h"

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class SObjectDef;
class SObjectParser;

// Definitions in order. The list deletes only where an operation says so, and not when it is
// destroyed; SOwningObjectDefList is the list that does.
class SObjectDefList : public SObject {
public:
    // Loading forgets what the list held and appends new definitions, which the caller must delete.
    void Serialize(SArchive& archive) override;

    int GetCount() const { return static_cast<int>(m_apDefs.size()); }
    bool IsEmpty() const { return m_apDefs.empty(); }
    // Null out of range.
    SObjectDef* GetAt(int index) const;
    auto begin() const { return m_apDefs.begin(); }
    auto end() const { return m_apDefs.end(); }

    // Both return the definition. With the second, deleting it becomes the business of the list's owner.
    // Null is no definition: the list stays as it was.
    SObjectDef* AddTail(SObjectDef* def);
    SObjectDef* AddTail(std::unique_ptr<SObjectDef> def);

    SObjectDef* Find(std::string_view name) const;
    // Appends every definition that derives from `name`, directly or not.
    void GetDerived(std::string_view name, SObjectDefList& output) const;
    // Deletes those whose own base is `name`.
    void DeleteDerived(std::string_view name);
    bool Remove(const SObjectDef* def);
    bool RemoveAndDelete(SObjectDef* def);
    void RemoveAll() { m_apDefs.clear(); }
    void DeleteAll();
    void ReleaseAll();

    std::string GetText() const;
    // Replaces a file that exists, and creates none. Returns the text; errors are ignored.
    std::string WriteFile(std::string_view fileName) const;

private:
    void UnlinkBase(const SObjectDef* base);

    std::vector<SObjectDef*> m_apDefs;
};

// A list that deletes its definitions when it is destroyed or loaded anew.
class SOwningObjectDefList : public SObjectDefList {
public:
    SOwningObjectDefList() = default;
    SOwningObjectDefList(SOwningObjectDefList&& other) noexcept { *this = std::move(other); }
    SOwningObjectDefList& operator=(SOwningObjectDefList&& other) noexcept;
    ~SOwningObjectDefList() override { DeleteAll(); }

    void Serialize(SArchive& archive) override;
};

class SObjectDef : public SDataCollection {
    DECLARE_CLASS_RECORD;

    enum class WriteMode { Replace, Append };

    SObjectDef();
    // A Copy of `other`, which may be null.
    explicit SObjectDef(const SObjectDef* other);
    ~SObjectDef() override;

    // An empty definition of that class; a plain one for null or a class that is no definition.
    static std::unique_ptr<SObjectDef> Create(const SClassRecord* type);

    // The name, the base's name and the values. Children and pointers are not stored.
    void Serialize(SArchive& archive) override;

    // Takes the other's names and links, sets its values by name and appends copies of its children.
    virtual void Copy(const SObjectDef* other);
    // Takes the other's names and those of its values that differ from the base's. Children stay.
    virtual void CopyDefDifferences(const SObjectDef* other, const SObjectDef* base);
    // The base is borrowed: it must outlive this definition and its copies.
    virtual void InheritFrom(SObjectDef* base);
    // A definition does not derive from itself.
    virtual bool IsDerivedFrom(std::string_view name) const;
    virtual bool IsDerivedFrom(const SObjectDef* def) const;
    bool IsDerivedFrom(const char* name) const { return IsDerivedFrom(TextOrEmpty(name)); }
    // Errors are ignored.
    virtual void WriteFile(std::string_view fileName, WriteMode mode = WriteMode::Replace) const;
    virtual void Reserved() {}
    // The file's top-level lines become values, its blocks children, and its name this one's name.
    virtual void LoadFromFile(std::string_view fileName, SObjectParser* parser);

    using SDataCollection::GetName;
    using SDataCollection::SetName;
    const std::string& GetName() const { return m_strName; }
    void SetName(std::string_view name) { m_strName = name; }
    const std::string& GetBaseName() const { return m_strBaseName; }
    void SetBaseName(std::string_view name) { m_strBaseName = name; }
    SObjectDef* GetBase() const { return m_pBase; }
    // Links a loaded definition to its base again; copies nothing.
    void SetBase(SObjectDef* base) { m_pBase = base; }
    SObjectDef* GetParent() const { return m_pParent; }
    void SetParent(SObjectDef* parent) { m_pParent = parent; }
    const SObjectDefList& GetChildren() const { return m_lChildren; }
    SObjectDefList& GetChildren() { return m_lChildren; }
    SObjectDef* AddChild(std::unique_ptr<SObjectDef> child);

    // The form that SObjectParser reads, with "\n" between the lines.
    std::string GetText(int indent = 0) const;

    // The count starts at 1. Both return the new count; at 0 the definition deletes itself.
    int AddRef();
    int Release();

private:
    SObjectDef* m_pParent = nullptr;
    std::string m_strName;
    SObjectDef* m_pBase = nullptr;
    std::string m_strBaseName;
    SOwningObjectDefList m_lChildren;
    std::atomic<int32_t> m_iReferences = 1;
};
