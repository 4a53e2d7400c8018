// The session's textures. Everything else refers to one by its index here.
//
// A name is one of three things: "file;" and a path; "cmd;" and the description of a work texture;
// or the key of a texture list in the catalog, which offers variants by the day of the year.
#pragma once

#include "world/session/hashed_name.h"
#include "world/textures/texture_keys.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class SD3D6Lock;
class SRenderDevice;
class SRendererContext;
struct STextureSetup;
struct SParserState;
struct SRenderSettings;

inline constexpr std::string_view kFileTexturePrefix = "file;";
inline constexpr std::string_view kWorkTexturePrefix = "cmd;";

// The name under which a texture file is loaded.
std::string FileTextureName(std::string_view path);

struct SD3D6TextureItem {
    std::unique_ptr<SD3D6Lock> texture;
    SHashedName name;
    int16_t listIndex = -1; // the list that it was picked from
    STreeKeys tree;
};

// The variants of one catalog name that are in season.
struct SD3D6TextureList {
    static constexpr int16_t kNotLoaded = -100;

    struct Entry {
        int32_t weight = 0;
        int16_t textureIndex = kNotLoaded;
        std::string path; // with its "file;"
    };

    SHashedName name;
    int32_t argument = 0;
    int64_t totalWeight = 0;
    std::vector<Entry> entries;
};

class STextureStore {
public:
    STextureStore(SRendererContext& context, const SParserState& state, const SRenderSettings& settings,
                  const SRenderDevice& device);
    ~STextureStore();

    // All of these answer the texture's index, or -1. A catalog name draws a random number each time.
    int16_t LoadTexture(std::string_view name, int32_t argument = 0, bool inherit = true);
    int16_t CreateWorkTexture(std::string_view description, int32_t argument, bool inherit);
    // A file that lies on the catalog's search paths.
    int16_t LoadFromSearchPaths(std::string_view fileName);
    int16_t PickVariant(int listIndex);

    void Clear();
    // Those that are not on the device hold their pixels packed until they are drawn or asked for.
    void PackWaitingTextures();
    // On a map without winter it is always autumn.
    void SetNoWinter(bool on) { m_bNoWinter = on; }

    int GetCount() const { return static_cast<int>(m_aItems.size()); }
    // Both null out of range. The item is good until the next load, the texture for the session.
    const SD3D6TextureItem* FindItem(int index) const
    {
        return index >= 0 && index < GetCount() ? &m_aItems[index] : nullptr;
    }
    SD3D6Lock* Find(int index) const
    {
        const SD3D6TextureItem* item = FindItem(index);
        return item ? item->texture.get() : nullptr;
    }

private:
    int16_t LoadVariant(const SHashedName& name, int32_t argument);
    int16_t LoadFile(SHashedName name, std::string_view path, const STextureSetup& setup, int32_t argument,
                     bool inherit);
    bool AddList(const SHashedName& name, int32_t argument);
    STextureSetup MakeSetup() const;
    int GetDay() const;

    SRendererContext& m_rContext;
    const SParserState& m_rState;
    const SRenderSettings& m_rSettings;
    const SRenderDevice& m_rDevice;
    std::vector<SD3D6TextureItem> m_aItems;
    std::vector<SD3D6TextureList> m_aLists;
    bool m_bNoWinter = false;
};
