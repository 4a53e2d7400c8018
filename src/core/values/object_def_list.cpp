// The two lists of object_def.h.
#include "core/archive/archive.h"
#include "core/files/text_file.h"
#include "core/values/object_def.h"
#include "platform/files/folder.h"

#include <algorithm>

// All definitions come back as plain SObjectDef objects, whatever class they had when stored.
void SObjectDefList::Serialize(SArchive& archive)
{
    const std::size_t count = archive.TransferCount32(m_apDefs.size());
    if (archive.IsStoring()) {
        for (SObjectDef* def : m_apDefs)
            def->Serialize(archive);
        return;
    }

    // Only forgotten, not deleted; the owning list deletes its old definitions before it gets
    // here.
    RemoveAll();
    // Handed over only when all are read, so that a failure leaves nothing behind to delete.
    std::vector<std::unique_ptr<SObjectDef>> loaded;
    for (std::size_t i = 0; i < count; ++i)
        loaded.emplace_back(std::make_unique<SObjectDef>())->Serialize(archive);
    for (std::unique_ptr<SObjectDef>& def : loaded)
        AddTail(std::move(def));
}

SObjectDef* SObjectDefList::GetAt(int index) const
{
    return index >= 0 && index < GetCount() ? m_apDefs[index] : nullptr;
}

SObjectDef* SObjectDefList::AddTail(SObjectDef* def)
{
    return def ? m_apDefs.emplace_back(def) : nullptr;
}

SObjectDef* SObjectDefList::AddTail(std::unique_ptr<SObjectDef> def)
{
    // Added before the release, so that the pointer still owns the definition if the list fails to
    // grow.
    AddTail(def.get());
    return def.release();
}

// Case does not count, and of several definitions with the same name the first wins.
SObjectDef* SObjectDefList::Find(std::string_view name) const
{
    const auto found =
        std::ranges::find_if(m_apDefs, [name](const SObjectDef* def) { return EqualsNoCase(def->GetName(), name); });
    return found == m_apDefs.end() ? nullptr : *found;
}

void SObjectDefList::GetDerived(std::string_view name, SObjectDefList& output) const
{
    // The count is fixed first and access goes by index, so that `output` may be this list itself:
    // with three definitions the loop ends after the third, however many it appends.
    for (int i = 0, count = GetCount(); i < count; ++i) {
        if (m_apDefs[i]->IsDerivedFrom(name))
            output.AddTail(m_apDefs[i]);
    }
}

void SObjectDefList::DeleteDerived(std::string_view name)
{
    // Gathered first: the name may belong to one of those that go.
    SObjectDefList derived;
    for (SObjectDef* def : m_apDefs) {
        if (EqualsNoCase(def->GetBaseName(), name))
            derived.AddTail(def);
    }
    for (SObjectDef* def : derived)
        RemoveAndDelete(def);
}

bool SObjectDefList::Remove(const SObjectDef* def)
{
    const auto found = std::ranges::find(m_apDefs, def);
    if (found == m_apDefs.end())
        return false;
    m_apDefs.erase(found);
    return true;
}

bool SObjectDefList::RemoveAndDelete(SObjectDef* def)
{
    // A definition that is not in the list is left alone and not deleted.
    if (!Remove(def))
        return false;
    // `def` has left the list by now, so this visits only those that remain, with their children
    // at every depth.
    UnlinkBase(def);
    delete def;
    return true;
}

// Those that derive from a definition that goes keep its name, but must not keep its address.
void SObjectDefList::UnlinkBase(const SObjectDef* base)
{
    for (SObjectDef* def : m_apDefs) {
        if (def->GetBase() == base)
            def->SetBase(nullptr);
        def->GetChildren().UnlinkBase(base);
    }
}

void SObjectDefList::DeleteAll()
{
    // The list is emptied before the first delete, so that it never holds a dead pointer
    // meanwhile.
    for (SObjectDef* def : std::exchange(m_apDefs, {}))
        delete def;
}

void SObjectDefList::ReleaseAll()
{
    // Gives up one reference each; a definition with further references lives on outside the list.
    for (SObjectDef* def : std::exchange(m_apDefs, {}))
        def->Release();
}

std::string SObjectDefList::GetText() const
{
    std::string text;
    for (const SObjectDef* def : m_apDefs)
        text += def->GetText();
    return text;
}

std::string SObjectDefList::WriteFile(std::string_view fileName) const
{
    std::string text = GetText();
    if (platform::Exists(fileName))
        SaveTextFile(fileName, text);
    return text;
}

SOwningObjectDefList& SOwningObjectDefList::operator=(SOwningObjectDefList&& other) noexcept
{
    if (this != &other) {
        // What this list owned goes first, then the pointers are copied and the other list forgets
        // them. Without that last step both destructors would delete the same definitions.
        DeleteAll();
        SObjectDefList::operator=(other);
        other.RemoveAll();
    }
    return *this;
}

void SOwningObjectDefList::Serialize(SArchive& archive)
{
    if (archive.IsLoading())
        DeleteAll();
    SObjectDefList::Serialize(archive);
}
