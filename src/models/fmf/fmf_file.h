// SFMFFile: a model as the authoring tool exports it, whole in memory. It has a chunk of meshes, a list
// of frames for each mesh and a chunk of animations. The model that imports the file keeps it.
//
// Throughout, a Find answers -1 and a Get null when there is no such thing; an Add or Remove answers
// the new count, or -1 for a position out of range. Names are compared exactly.
#pragma once

#include "models/fmf/fmf_mesh.h"

inline constexpr std::string_view kFMFSignature = "SFMF";

struct SFMFAnimation {
    struct Key {
        int32_t frame = 0;
        float duration = 0.0f; // seconds
    };

    std::string name;
    std::vector<Key> keys;
};

// Only the array of its type is in use; a chunk of any other type has no data.
struct SFMFChunk {
    enum class Type : uint32_t { None = 0, Meshes = 1, Positions = 2, Words = 3, Animations = 4 };

    Type type = Type::None;
    uint32_t secondValue = 0;
    std::vector<SFMFMeshEntry> meshes;
    std::vector<SVector> positions;
    std::vector<uint32_t> words;
    std::vector<SFMFAnimation> animations;
};

struct SFMFItem {
    std::string name;
    int32_t intValue = -1;
    float floatValue = 0.05f; // in a frame list, the frame's seconds
    std::vector<SFMFChunk> chunks;

    int AddChunk(SFMFChunk chunk);
    int RemoveChunk(int position);
    int FindChunk(SFMFChunk::Type type) const;
    const SFMFChunk* GetChunk(int position) const;
};

struct SFMFList {
    // A list of any other type has no items.
    enum class Type : uint32_t { None = 0, Frames = 1001, Items = 1002 };

    std::string name;
    Type type = Type::None;
    std::vector<SFMFItem> items;

    int AddItem(SFMFItem item);
    int RemoveItem(int position);
    int FindItem(std::string_view itemName) const;
    const SFMFItem* GetItem(int position) const;
    float GetTotalTime() const;
};

class SFMFFile {
public:
    // Appends the file's chunks and lists. A file that is missing, of another kind or damaged adds
    // nothing.
    bool Read(std::string_view path);
    // Why the last Read failed.
    const std::string& GetReadError() const { return m_sReadError; }

    void Clear();
    // Drops the items and keeps the lists.
    void EmptyLists();

    const std::array<uint32_t, 2>& GetHeaderValues() const { return m_aHeaderValues; }

    int AddChunk(SFMFChunk chunk);
    int RemoveChunk(int position);
    int FindChunkByType(SFMFChunk::Type type) const;
    const SFMFChunk* GetChunk(int position) const;
    SFMFChunk* GetChunk(int position);
    const std::vector<SFMFChunk>& GetChunks() const { return m_aChunks; }

    int AddList(SFMFList list);
    int RemoveList(int position);
    int FindList(std::string_view name) const;
    const SFMFList* GetList(int position) const;
    const std::vector<SFMFList>& GetLists() const { return m_aLists; }

    // Brings one mesh of a chunk to that many vertices.
    static void SetMeshLevel(SFMFChunk& chunk, int entry, uint32_t vertexCount);

private:
    std::array<uint32_t, 2> m_aHeaderValues{};
    std::vector<SFMFChunk> m_aChunks;
    std::vector<SFMFList> m_aLists;
    std::string m_sReadError;
};
