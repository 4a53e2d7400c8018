/*
 * Loads textures by name and hands out indices into one growing array. A name with the file prefix
 * leads to a file, one with the work prefix to a file at a fixed size, and any other to a
 * catalogue list from which a weighted variant is drawn. Lists hold indices into the items, and
 * their entries are loaded through LoadTexture when first drawn, so both arrays are filled and
 * cleared together.
 */
#include "world/textures/texture_store.h"

#include "core/files/try_file.h"
#include "display/textures/texture_handler.h"
#include "platform/files/file.h"
#include "platform/files/folder.h"
#include "platform/system/random.h"
#include "world/device/render_device.h"
#include "world/session/parser_state.h"
#include "world/session/renderer_context.h"
#include "world/session/search_paths.h"
#include "world/textures/texture_object.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int kDayWithoutWinter = 300;
constexpr std::string_view kWorkTextureMode = "000";

// Whatever a name says, the file is the one with this extension.
std::string WithTextureExtension(std::string_view path)
{
    // Separators are searched along with the dot, so a dot in a folder's name is not taken for an
    // extension: "a.b/oak" becomes "a.b/oak.stx" and "oak.tga" becomes "oak.stx".
    const std::size_t last = path.find_last_of(".\\/");
    if (last != std::string_view::npos && path[last] == '.')
        path = path.substr(0, last);
    return std::string(path) + ".stx";
}

std::optional<platform::File> OpenTextureFile(std::string_view name, const SCatalog* catalog)
{
    // In the working folder first, then on the search paths; a name is refused only when it leads out both ways.
    std::string path = WithTextureExtension(name);
    const bool inGame = IsInGameFolders(catalog, path);
    if (!inGame || !platform::Exists(path))
        path = FindOnSearchPaths(catalog, path, inGame);
    return TryOpenFile(path);
}

// Takes the text up to the next semicolon off the front.
std::string_view TakeField(std::string_view& text)
{
    const std::string_view field = text.substr(0, text.find(';'));
    // The semicolon goes too, hence the one. The last field has none after it, and the minimum
    // keeps the removal inside the text: "64;32" gives "64", then "32", then empty fields.
    text.remove_prefix(std::min(field.size() + 1, text.size()));
    return field;
}

// The entry of that name, or -1. What was loaded last is the likeliest to be asked for again.
template <class Entries>
int FindLatest(const Entries& entries, const SHashedName& name)
{
    int index = static_cast<int>(entries.size()) - 1;
    while (index >= 0 && entries[index].name != name)
        --index;
    return index;
}

std::size_t DrawEntry(const SD3D6TextureList& list)
{
    // With weights 3 and 1 the draw runs from 0 to 3: 0 to 2 take the first entry, and 3 less 3
    // leaves 0 for the second. The lower limit of 1 avoids a division by zero when the weights add
    // up to nothing.
    int64_t draw = platform::Random() % std::max<int64_t>(list.totalWeight, 1);
    for (std::size_t i = 0; i < list.entries.size(); ++i) {
        if (draw < list.entries[i].weight)
            return i;
        draw -= list.entries[i].weight;
    }
    // Reached when no weight is above the draw, as with weights that are all 0. The caller must
    // have made sure that there is a first entry.
    return 0;
}

} // namespace

std::string FileTextureName(std::string_view path)
{
    return std::string(kFileTexturePrefix).append(path);
}

STextureStore::STextureStore(SRendererContext& context, const SParserState& state, const SRenderSettings& settings,
                             const SRenderDevice& device)
    : m_rContext(context), m_rState(state), m_rSettings(settings), m_rDevice(device)
{
}

STextureStore::~STextureStore() = default;

void STextureStore::Clear()
{
    // Indices handed out before this no longer stand for anything.
    m_aLists.clear();
    m_aItems.clear();
}

void STextureStore::PackWaitingTextures()
{
    for (const SD3D6TextureItem& item : m_aItems) {
        if (platform::Texture* texture = item.texture ? item.texture->GetSurface() : nullptr)
            texture->PackLevels();
    }
}

int16_t STextureStore::LoadTexture(std::string_view name, int32_t argument, bool inherit)
{
    const SHashedName key(name);
    // The name alone decides. A second request gets the first one's texture, even with another
    // argument or inherit flag.
    if (const int index = FindLatest(m_aItems, key); index >= 0)
        return static_cast<int16_t>(index);
    if (name.starts_with(kFileTexturePrefix))
        return LoadFile(key, name.substr(kFileTexturePrefix.size()), MakeSetup(), argument, inherit);
    if (name.starts_with(kWorkTexturePrefix))
        return CreateWorkTexture(name.substr(kWorkTexturePrefix.size()), argument, inherit);
    return LoadVariant(key, argument);
}

int16_t STextureStore::LoadFromSearchPaths(std::string_view fileName)
{
    const std::string path = FindOnSearchPaths(m_rContext.GetCatalog(), fileName);
    return path.empty() ? kNoTextureIndex : LoadTexture(FileTextureName(path));
}

int16_t STextureStore::CreateWorkTexture(std::string_view description, int32_t argument, bool inherit)
{
    constexpr platform::PixelFormat kFormat = platform::PixelFormat::Argb4444;

    // After the prefix come five fields: one that is skipped, the mode, the width, the height and
    // the file. "x;000;64;32;oak" asks for oak at 64 by 32.
    std::string_view rest = description;
    TakeField(rest);
    const std::string_view mode = TakeField(rest);
    const int width = ParseInt(TakeField(rest));
    const int height = ParseInt(TakeField(rest));
    if (mode != kWorkTextureMode || !m_rDevice.IsTextureFormatSupported(platform::LayoutOf(kFormat)))
        return kNoTextureIndex;
    if (std::min(width, height) < 1 || std::max(width, height) > platform::Texture::kMaxSize)
        return kNoTextureIndex;

    STextureSetup setup = MakeSetup();
    // Equal limits leave the fitting no choice of size.
    setup.minWidth = setup.maxWidth = width;
    setup.minHeight = setup.maxHeight = height;
    // The class still picks a template, but whichever format it picks is this one.
    setup.alphaFormat = setup.opaqueFormat = setup.treeFormat = setup.backBufferFormat = kFormat;
    // The full name is put together again, so that the next LoadTexture with it finds the item.
    return LoadFile(SHashedName(std::string(kWorkTexturePrefix).append(description)), rest, setup, argument, inherit);
}

int16_t STextureStore::LoadFile(SHashedName name, std::string_view path, const STextureSetup& setup, int32_t argument,
                                bool inherit)
{
    std::optional<platform::File> file = OpenTextureFile(path, m_rContext.GetCatalog());
    STexture2 source;
    if (!file || !source.Read(*file, false))
        return kNoTextureIndex;

    // A file may name a parent to be used in its place. The parent is loaded with inherit off, so
    // its own parent tag is not followed and two files that name each other cannot loop. If the
    // parent fails, this file's own image is used.
    if (inherit && source.HasTag(kParentClassKey)) {
        const int16_t parent = LoadTexture(source.GetTagString(kParentClassKey), argument, false);
        if (parent >= 0)
            return parent;
    }

    auto texture = std::make_unique<SD3D6Lock>(setup);
    // Indices are 16 bits wide, so a full array refuses before the work of loading starts.
    if (GetCount() == INT16_MAX || !texture->LoadProperties(&source, &*file))
        return kNoTextureIndex;
    // Read from the object, as loading has spent the source, and before the object is moved into
    // the item.
    const STreeKeys tree = ReadTreeKeys(*texture);
    m_aItems.push_back({.texture = std::move(texture), .name = std::move(name), .tree = tree});
    return static_cast<int16_t>(GetCount() - 1);
}

STextureSetup STextureStore::MakeSetup() const
{
    constexpr int kLeastFullSizeQuality = 2;

    STextureSetup setup;
    m_rDevice.FillTextureSetup(setup);
    const SEngineSettings& hunt = m_rSettings.hunt;
    // Quality 2 or more gives level 0, 1 gives level 1 and 0 gives level 2, which SD3D6Lock loads
    // at full, half and quarter size. Other sessions keep the level that the device filled in.
    if (m_rState.sessionType == SSessionType::Hunt)
        setup.detailLevel = std::max(kLeastFullSizeQuality - hunt.textureQuality, 0);
    setup.defaultMaterialPower = IntToFloat(hunt.defMatPower);
    setup.specular = hunt.defSpecular != 0;
    return setup;
}

int16_t STextureStore::LoadVariant(const SHashedName& name, int32_t argument)
{
    const int listIndex = FindLatest(m_aLists, name);
    if (listIndex >= 0)
        return PickVariant(listIndex);
    // AddList appends, so the new list is the last one.
    return AddList(name, argument) ? PickVariant(static_cast<int>(m_aLists.size()) - 1) : kNoTextureIndex;
}

bool STextureStore::AddList(const SHashedName& name, int32_t argument)
{
    SCatalog* catalog = m_rContext.GetCatalog();
    const auto handler = catalog ? catalog->AcquireByKey<STextureHandler>(SResourceKind::TextureList, name.text)
                                 : SResourceRef<STextureHandler>();
    if (!handler)
        return false;

    SD3D6TextureList list{.name = name, .argument = argument};
    // Without a callback no entry is weighed, and the list stays empty.
    for (int i = 0; m_rState.dateRangeCallback && i < handler->GetCount(); ++i) {
        int firstDay = 0, lastDay = 0;
        float firstScale = 0.0f, secondScale = 0.0f;
        handler->GetDayRange(firstDay, lastDay, i);
        handler->GetScale(firstScale, secondScale, i);
        const float weight = m_rState.dateRangeCallback(firstDay, lastDay, GetDay(), firstScale, secondScale);
        // Files that do not suit the day are left out here, once. A later change of day does not
        // alter a list that is already stored.
        if (weight > 0.0f) {
            list.entries.push_back({.weight = FloatToInt(weight), .path = FileTextureName(handler->GetFilePath(i))});
            list.totalWeight += list.entries.back().weight;
        }
    }
    // Stored even when empty, so the next request fails in PickVariant without going back to the
    // catalogue.
    m_aLists.push_back(std::move(list));
    return true;
}

int STextureStore::GetDay() const
{
    if (m_bNoWinter)
        return kDayWithoutWinter;
    return m_rState.options ? m_rState.options->dayOfYear : 0;
}

int16_t STextureStore::PickVariant(int listIndex)
{
    if (listIndex < 0 || listIndex >= std::ssize(m_aLists) || m_aLists[listIndex].entries.empty())
        return kNoTextureIndex;

    // A file that may not stand for a parent adds no list, so the references stay good.
    SD3D6TextureList& list = m_aLists[listIndex];
    // Drawn anew for each request, so one list name can give different textures.
    SD3D6TextureList::Entry& entry = list.entries[DrawEntry(list)];
    if (entry.textureIndex == SD3D6TextureList::kNotLoaded) {
        // The file is loaded when it is first drawn, and its index is kept for later draws.
        entry.textureIndex = LoadTexture(entry.path, list.argument, false);
        if (entry.textureIndex >= 0)
            m_aItems[entry.textureIndex].listIndex = static_cast<int16_t>(listIndex);
    }
    return entry.textureIndex;
}
