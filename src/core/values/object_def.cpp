#include "core/values/object_def.h"

#include "core/archive/archive.h"
#include "core/files/text_file.h"
#include "core/values/object_parser.h"

DEFINE_CLASS_RECORD(SObjectDef, SDataCollection, 1);

namespace {

constexpr int kIndentStep = 4;

} // namespace

SObjectDef::SObjectDef() : SDataCollection(0, 1) {}

SObjectDef::SObjectDef(const SObjectDef* other) : SObjectDef()
{
    SObjectDef::Copy(other);
}

SObjectDef::~SObjectDef() = default;

void SObjectDef::Serialize(SArchive& archive)
{
    archive.Transfer(m_strName, m_strBaseName);
    SDataCollection::Serialize(archive);
}

void SObjectDef::Copy(const SObjectDef* other)
{
    if (!other)
        return;
    CopyFrom(*other);
    m_strName = other->m_strName;
    m_strBaseName = other->m_strBaseName;
    m_pParent = other->m_pParent;
    m_pBase = other->m_pBase;

    // Counted once, since the other definition may be this one.
    for (int i = 0, count = other->m_lChildren.GetCount(); i < count; ++i) {
        const SObjectDef* child = other->m_lChildren.GetAt(i);
        std::unique_ptr<SObjectDef> copy = Create(&child->GetRuntimeClass());
        copy->Copy(child);
        AddChild(std::move(copy));
    }
}

void SObjectDef::CopyDefDifferences(const SObjectDef* other, const SObjectDef* base)
{
    if (!other || !base)
        return;
    m_strName = other->m_strName;
    m_strBaseName = other->m_strBaseName;
    CopyDifferences(*other, *base);
}

void SObjectDef::InheritFrom(SObjectDef* base)
{
    if (!base || base == this)
        return;
    std::string ownName = m_strName;
    Copy(base);
    m_strName = std::move(ownName);
    m_strBaseName = base->m_strName;
    m_pBase = base;
}

bool SObjectDef::IsDerivedFrom(std::string_view name) const
{
    for (const SObjectDef* def = this; def; def = def->m_pBase) {
        if (!def->m_strBaseName.empty() && EqualsNoCase(def->m_strBaseName, name))
            return true;
        if (def->m_pBase && EqualsNoCase(def->m_pBase->m_strName, name))
            return true;
    }
    return false;
}

bool SObjectDef::IsDerivedFrom(const SObjectDef* def) const
{
    for (const SObjectDef* base = m_pBase; base; base = base->m_pBase) {
        if (base == def)
            return true;
    }
    return false;
}

void SObjectDef::WriteFile(std::string_view fileName, WriteMode mode) const
{
    if (mode == WriteMode::Append)
        AppendTextFile(fileName, GetText());
    else
        SaveTextFile(fileName, GetText());
}

void SObjectDef::LoadFromFile(std::string_view fileName, SObjectParser* parser)
{
    if (parser && !fileName.empty())
        parser->ParseObjectFile(fileName, *this);
}

std::unique_ptr<SObjectDef> SObjectDef::Create(const SClassRecord* type)
{
    std::unique_ptr<SObjectDef> def = type ? CreateObjectAs<SObjectDef>(*type) : nullptr;
    return def ? std::move(def) : std::make_unique<SObjectDef>();
}

SObjectDef* SObjectDef::AddChild(std::unique_ptr<SObjectDef> child)
{
    child->m_pParent = this;
    return m_lChildren.AddTail(std::move(child));
}

std::string SObjectDef::GetText(int indent) const
{
    const SString margin(' ', indent);
    const std::string header = m_pBase ? m_strName + ':' + m_pBase->m_strName : m_strName;

    std::string text = FormatText("%sOBJECT %s\n%s{\n", margin.c_str(), header.c_str(), margin.c_str());
    for (int i = 0; i < GetCount(); ++i)
        text += FormatText("%s    set %s \"%s\"\n", margin.c_str(), GetName(i).c_str(), GetValue(i).c_str());
    for (const SObjectDef* child : m_lChildren)
        text += child->GetText(indent + kIndentStep);
    return text.append(margin).append("}\n");
}

int SObjectDef::AddRef()
{
    return ++m_iReferences;
}

int SObjectDef::Release()
{
    const int remaining = --m_iReferences;
    if (remaining == 0)
        delete this;
    return remaining;
}
