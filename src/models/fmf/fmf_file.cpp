// The containers of an FMF file. Reading is in fmf_reader.cpp.
#include "models/fmf/fmf_file.h"

#include "models/model/indexing.h"

namespace {

// The new element sits one below the answer: when this gives 3, it is at position 2. Growth may
// move the whole array, so a pointer from an earlier Get must not be used afterwards.
template <class Element>
int Append(std::vector<Element>& elements, Element element)
{
    elements.push_back(std::move(element));
    return static_cast<int>(elements.size());
}

// The elements behind the removed one move down by one, so positions and pointers taken before the
// call no longer fit them.
template <class Element>
int RemoveAt(std::vector<Element>& elements, int position)
{
    if (!IsIndexOf(elements, position))
        return -1;
    elements.erase(elements.begin() + position);
    return static_cast<int>(elements.size());
}

template <class Element>
int IndexOfExactName(const std::vector<Element>& elements, std::string_view name)
{
    return IndexWhere(elements, [&](const Element& element) { return element.name == name; });
}

int IndexOfType(const std::vector<SFMFChunk>& chunks, SFMFChunk::Type type)
{
    return IndexWhere(chunks, [&](const SFMFChunk& chunk) { return chunk.type == type; });
}

} // namespace

int SFMFItem::AddChunk(SFMFChunk chunk)
{
    return Append(chunks, std::move(chunk));
}

int SFMFItem::RemoveChunk(int position)
{
    return RemoveAt(chunks, position);
}

int SFMFItem::FindChunk(SFMFChunk::Type type) const
{
    return IndexOfType(chunks, type);
}

const SFMFChunk* SFMFItem::GetChunk(int position) const
{
    return ElementAt(chunks, position);
}

int SFMFList::AddItem(SFMFItem item)
{
    return Append(items, std::move(item));
}

int SFMFList::RemoveItem(int position)
{
    return RemoveAt(items, position);
}

int SFMFList::FindItem(std::string_view itemName) const
{
    return IndexOfExactName(items, itemName);
}

const SFMFItem* SFMFList::GetItem(int position) const
{
    return ElementAt(items, position);
}

// An empty list gives 0, and so does any list after EmptyLists. Three items with the default value
// of 0.05 give 0.15.
float SFMFList::GetTotalTime() const
{
    float total = 0.0f;
    for (const SFMFItem& item : items)
        total += item.floatValue;
    return total;
}

// The header values and the last read error stay as they are.
void SFMFFile::Clear()
{
    m_aLists.clear();
    m_aChunks.clear();
}

void SFMFFile::EmptyLists()
{
    for (SFMFList& list : m_aLists)
        list.items.clear();
}

int SFMFFile::AddChunk(SFMFChunk chunk)
{
    return Append(m_aChunks, std::move(chunk));
}

int SFMFFile::RemoveChunk(int position)
{
    return RemoveAt(m_aChunks, position);
}

int SFMFFile::FindChunkByType(SFMFChunk::Type type) const
{
    return IndexOfType(m_aChunks, type);
}

const SFMFChunk* SFMFFile::GetChunk(int position) const
{
    return ElementAt(m_aChunks, position);
}

// The import steps the meshes through their levels by way of this pointer.
SFMFChunk* SFMFFile::GetChunk(int position)
{
    return ElementAt(m_aChunks, position);
}

int SFMFFile::AddList(SFMFList list)
{
    return Append(m_aLists, std::move(list));
}

// The import takes the list at position i as the frames of mesh i, so removing one shifts the
// later lists onto other meshes.
int SFMFFile::RemoveList(int position)
{
    return RemoveAt(m_aLists, position);
}

int SFMFFile::FindList(std::string_view name) const
{
    return IndexOfExactName(m_aLists, name);
}

const SFMFList* SFMFFile::GetList(int position) const
{
    return ElementAt(m_aLists, position);
}

void SFMFFile::SetMeshLevel(SFMFChunk& chunk, int entry, uint32_t vertexCount)
{
    // An entry out of range leaves the chunk unchanged.
    if (SFMFMeshEntry* found = ElementAt(chunk.meshes, entry))
        found->SetLevel(vertexCount);
}
