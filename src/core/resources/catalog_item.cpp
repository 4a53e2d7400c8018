/*
 * Stores catalog entries in an archive and brings their objects to life. Serialize moves the
 * naming fields first, rebuilds the key from them, then handles the object where the entry embeds
 * it, and last the texts and children. Load makes a missing object from its file and hands it to
 * the second stage with the catalog's directories. An entry takes its catalog from
 * SCatalog::s_pBeingSerialized at construction, and without one it resolves no file path and skips
 * the second stage.
 */
#include "core/resources/catalog_item.h"

#include "core/archive/archive.h"
#include "core/resources/catalog.h"
#include "core/resources/resource_factory.h"
#include "platform/files/file.h"
#include "platform/files/path.h"
#include "platform/window/message_queue.h"

#include <algorithm>
#include <utility>

namespace {

constexpr uint32_t kSchemaWithChildren = 2;
constexpr uint32_t kSchemaWithObject = 3;

void Announce(uint32_t message, const SCatalogItem& parent, const SCatalogItem& child)
{
    platform::Messages().Dispatch({static_cast<platform::MessageId>(message), reinterpret_cast<intptr_t>(&parent),
                                   reinterpret_cast<intptr_t>(&child)});
}

bool IsImageOrSound(SResourceKind kind)
{
    return kind == SResourceKind::Image || kind == SResourceKind::Sound;
}

} // namespace

DEFINE_CLASS_RECORD(SCatalogItem, SObject, kVersionableSchema | kSchemaWithObject);

SCatalogItem::SCatalogItem() : m_pCatalog(SCatalog::s_pBeingSerialized)
{
    UpdateKey();
}

SCatalogItem::SCatalogItem(SResourceKind kind, std::string_view group, std::string_view directory,
                           std::string_view name, int variant, std::string_view qualifier, SCatalogItem* firstChild)
    : m_pCatalog(SCatalog::s_pBeingSerialized), m_eKind(kind), m_iVariant(variant), m_sGroup(group),
      m_sQualifier(qualifier)
{
    // Has to follow the initializers: it reads the catalog's base directory and builds the key
    // from the kind, group, variant and qualifier.
    SetPaths(directory, name);
    if (firstChild)
        AddChild(*firstChild);
}

void SCatalogItem::UpdateKey()
{
    m_sKey = FormatText("%s-%s-%s-%d-%d", m_sGroup.c_str(), m_sName.c_str(), m_sQualifier.c_str(),
                        static_cast<int>(m_eKind), m_iVariant);
}

void SCatalogItem::Serialize(SArchive& archive)
{
    // Storing uses schema 3, loading the archive's number: schema 2 gives texts and children but
    // no object, schema 1 only the texts.
    const uint32_t schema = archive.IsLoading() ? archive.GetObjectSchema() : kSchemaWithObject;
    archive.Transfer(m_iAlternateBase, m_eKind, m_sGroup, m_sName, m_sDirectory, m_sAlternateDirectory);
    archive.Transfer(m_iFirstSpare, m_iVariant, m_sQualifier, m_iSecondSpare);
    UpdateKey();

    // The test reads the kind and group, so they are transferred before it. Loading must reach the
    // same answer as storing did, or all that follows is read out of step.
    if (schema >= kSchemaWithObject && !IsExcluded() && HasResourceClass(m_eKind))
        SerializeObject(archive);
    archive.Transfer(m_aTexts);
    if (schema >= kSchemaWithChildren)
        SCatalog::SerializeItems(archive, m_aChildren, m_pCatalog);
}

// Whether the object stays out of the catalog file and in a file of its own.
bool SCatalogItem::IsExcluded() const
{
    return IsImageOrSound(m_eKind) && !(m_pCatalog && m_pCatalog->IsEmbeddedGroup(m_sGroup));
}

void SCatalogItem::SerializeObject(SArchive& archive)
{
    // An embedded image or sound may not be loaded yet, so its file is read now to have data to
    // store.
    if (archive.IsStoring() && !m_pObject && IsImageOrSound(m_eKind))
        Load();
    // An entry stored without an object writes a fresh one, since loading expects object data at
    // this place.
    if (archive.IsLoading() || !m_pObject)
        m_pObject = SResourceFactory::Create(m_eKind);
    if (!m_pObject)
        throw SArchiveException(SArchiveException::Cause::BadClass, "no class for the catalog entry " + m_sKey);
    m_pObject->Serialize(archive);
}

void SCatalogItem::Load(SLoadContext context)
{
    if (!m_pObject) {
        try {
            m_pObject = SResourceFactory::CreateAndLoad(m_eKind, {}, FindFilePath());
        } catch (const platform::FileError&) {
            // Each caller reports a missing resource in its own way.
        }
    }
    // Counts of 0 and 1 go on to the second stage; 2 and up stop here.
    if (!m_pObject || !m_pCatalog || m_iRefCount > 1)
        return;

    if (m_pCatalog->HasBaseDirectory()) {
        const std::string directory = GetLoadDirectory();
        if (LiesInGameFolders(directory))
            m_pObject->LoadFromDirectory(directory, context);
        else
            platform::LogRefusedName(directory);
    } else
        m_pObject->LoadFromSearchPaths(m_pCatalog->SearchPaths(), context);
}

std::unique_ptr<SResource> SCatalogItem::SetResourceObject(std::unique_ptr<SResource> object)
{
    return std::exchange(m_pObject, std::move(object));
}

void SCatalogItem::Release()
{
    if (m_iRefCount > 0)
        --m_iRefCount;
}

void SCatalogItem::AddChild(SCatalogItem& child)
{
    if (&child == this)
        return;
    m_aChildren.push_back(&child);
    Announce(kChildAddedMessage, *this, child);
}

void SCatalogItem::RemoveChild(SCatalogItem& child)
{
    // A child that was added twice is removed twice, with one message for each.
    for (auto removed = std::erase(m_aChildren, &child); removed > 0; --removed)
        Announce(kChildRemovedMessage, *this, child);
}

void SCatalogItem::RemoveChildByResource(const SResource* object)
{
    // Takes out the first match only and sends no message, unlike RemoveChild.
    const auto child = std::ranges::find(m_aChildren, object, &SCatalogItem::GetResourceObject);
    if (child != m_aChildren.end())
        m_aChildren.erase(child);
}
