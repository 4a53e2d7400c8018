/*
 * Loads model files once per path and hands out instances that share them, and keeps the catalog's
 * model resources under stable indices. A file is read and prepared either on a thread started by
 * PrepareAhead or at the first load, and both ways meet in FindOrLoad, which adds the textures on
 * the calling thread. Instances depend on the models held here, so clearing goes in a fixed order.
 */
#include "world/models/model_store.h"

#include "core/files/file_system.h"
#include "core/resources/catalog.h"
#include "core/resources/file_handler.h"
#include "core/utilities/diagnostics.h"
#include "models/instance/model_handle.h"
#include "models/model/model.h"
#include "models/resources/frame_model.h"
#include "platform/files/folder.h"
#include "world/records/actor_desc.h"
#include "world/session/render_settings.h"
#include "world/session/renderer_context.h"
#include "world/session/search_paths.h"
#include "world/textures/texture_store.h"

#include <algorithm>
#include <system_error>

namespace {

constexpr std::string_view kModelFilePrefix = "QFM:";
constexpr std::string_view kSceneryMarker = "Normal";
constexpr std::string_view kShadowTag = "DoShadows";

// "name" of the catalog key "SeasonalModels-name--24-0"; empty for any other key.
std::string_view GetSeasonalName(std::string_view key)
{
    constexpr std::string_view kPrefix = "SeasonalModels-", kSuffix = "--24-0";
    // The length check matters because prefix and suffix can share a hyphen:
    // "SeasonalModels--24-0" has both, but its 20 characters are fewer than 15 + 6, and the length
    // below would wrap. "SeasonalModels-oak--24-0" gives "oak".
    if (key.size() < kPrefix.size() + kSuffix.size() || !key.starts_with(kPrefix) || !key.ends_with(kSuffix))
        return {};
    return key.substr(kPrefix.size(), key.size() - kPrefix.size() - kSuffix.size());
}

} // namespace

SModelStore::SModelStore(SRendererContext& context, const SRenderSettings& settings, STextureStore& textures)
    : m_rContext(context), m_rSettings(settings), m_rTextures(textures)
{
}

SModelStore::~SModelStore()
{
    Clear();
}

std::unique_ptr<QFMHandle> SModelStore::LoadModel(std::string_view path)
{
    QFMObject* model = FindOrLoad(path);
    if (!model)
        return nullptr;
    std::unique_ptr<QFMHandle> instance = model->CreateHandle();
    if (m_fnShadowSwitch && std::ranges::count(model->GetTags(), kShadowTag, &QFMTag::name) > 0)
        m_fnShadowSwitch(*instance);
    return instance;
}

std::unique_ptr<QFMHandle> SModelStore::LoadScenery(std::string_view path)
{
    std::unique_ptr<QFMHandle> instance = LoadModel(path);
    if (instance) {
        instance->SetAnimated(0);
        instance->SetFrame(0);
        instance->SetActiveGroup(instance->FindGroup(kSceneryMarker));
        // With the marker active, PlaceModel scales the model so that the marker gets this length,
        // times the object's scale.
        instance->SetUnitScale(kRendererUnitsPerZoneUnit);
    }
    return instance;
}

void SModelStore::PrepareAhead(std::string_view path)
{
    if (path.empty() || !IsInGameFolders(m_rContext.GetCatalog(), path))
        return;
    SHashedName key(path);
    if (std::ranges::find(m_aModels, key, &SParseQFMItem::path) != m_aModels.end() ||
        std::ranges::find(m_aAhead, key, &PreparedAhead::path) != m_aAhead.end())
        return;
    // Read here and passed by value, so that the thread does not touch the settings. It is kept
    // with the entry to show later whether the result still fits.
    const int detailStep = m_rSettings.hunt.lodDelta;
    try {
        // Taken before the read, so that a file changed while it is read is read again when it is loaded.
        std::optional<platform::FileVersion> version = platform::GetVersion(path);
        m_aAhead.push_back({std::move(key), detailStep, std::move(version),
                            std::async(std::launch::async, ReadAndPrepare, std::string(path), detailStep)});
    } catch (const std::system_error&) {
        // Without a thread the model is read when it is loaded, as any other.
    }
}

// Needs no device, so that it can run on any thread.
SModelStore::Prepared SModelStore::ReadAndPrepare(const std::string& path, int detailStep)
{
    auto model = std::make_unique<QFMObject>();
    // The model goes back even on failure, since FindOrLoad takes the load error from it.
    if (!model->Load(path, detailStep))
        return {std::move(model), false};
    model->RemapAxes(kRendererAxes, kRendererAxisScale);
    model->WeldAndComputeNormals();
    model->ComputeBounds();
    return {std::move(model), true};
}

SModelStore::Prepared SModelStore::TakeOrPrepare(std::string_view path, const SHashedName& key)
{
    const int detailStep = m_rSettings.hunt.lodDelta;
    const auto ahead = std::ranges::find(m_aAhead, key, &PreparedAhead::path);
    if (ahead == m_aAhead.end())
        return ReadAndPrepare(std::string(path), detailStep);
    // Waits for the thread if it is still reading. A future gives its result only once, so the
    // entry is erased whether or not the result is used.
    Prepared prepared = ahead->prepared.get();
    // Prepared at step 1 with the setting now at 2, or from a file that has changed since, the
    // result is dropped and the file read again. This must be settled before the erase, which
    // invalidates `ahead`.
    const bool stale = ahead->detailStep != detailStep || ahead->version != platform::GetVersion(path);
    m_aAhead.erase(ahead);
    return stale ? ReadAndPrepare(std::string(path), detailStep) : std::move(prepared);
}

QFMObject* SModelStore::FindOrLoad(std::string_view path)
{
    if (path.empty())
        return nullptr;
    if (!IsInGameFolders(m_rContext.GetCatalog(), path)) {
        platform::LogRefusedName(path);
        return nullptr;
    }
    SHashedName key(path);
    // Only the path is compared, so a model already loaded keeps its detail step until Clear, even
    // if the setting changes.
    if (const auto known = std::ranges::find(m_aModels, key, &SParseQFMItem::path); known != m_aModels.end())
        return known->model.get();

    Prepared prepared = TakeOrPrepare(path, key);
    if (!prepared.loaded) {
        // A model that is not there is only missing.
        if (platform::Exists(path))
            ReportRefusedFile(path, prepared.model->GetLoadError());
        // Failures are not remembered: the next request for this path tries the file again.
        return nullptr;
    }
    LoadTextures(*prepared.model, path);
    // The vector may move its items as it grows, but the model itself stays put behind its
    // unique_ptr, so pointers handed out earlier remain good.
    m_aModels.push_back({std::move(key), std::move(prepared.model)});
    return m_aModels.back().model.get();
}

void SModelStore::LoadTextures(QFMObject& model, std::string_view modelPath)
{
    const std::string beside = FileTextureName(SFileSystem::GetDirectory(modelPath));
    for (int i = 0; i < model.GetResourceCount(); ++i) {
        const std::string& name = model.GetResources()[i].name;
        const auto argument = static_cast<int32_t>(model.GetResources()[i].value);
        const bool isFile = name.starts_with(kFileTexturePrefix);
        int16_t texture =
            m_rTextures.LoadTexture(isFile ? beside + name.substr(kFileTexturePrefix.size()) : name, argument);
        // Only when the catalog key gave no texture is a file beside the model tried:
        // "SeasonalModels-oak--24-0" leads to "oak.stx" there. If that fails too, the negative
        // index is what the model gets.
        if (const std::string_view seasonal = GetSeasonalName(name); texture < 0 && !seasonal.empty())
            texture = m_rTextures.LoadTexture(beside + std::string(seasonal) + ".stx", argument);
        model.SetResourceTexture(i, texture);
    }
}

int16_t SModelStore::GetModelResourceIndex(std::string_view name)
{
    if (const int16_t known = FindModelResource(name); known >= 0)
        return known;
    SCatalog* catalog = m_rContext.GetCatalog();
    // Keeps the index within int16_t: the last one given out is INT16_MAX - 1.
    if (!catalog || m_aResources.size() == INT16_MAX)
        return -1;
    SResourceRef<SModel> resource = catalog->AcquireByKey<SModel>(SResourceKind::Model, name);
    if (!resource)
        return -1;
    // release() hands the catalog reference to the item, and Release gives it back.
    m_aResources.push_back({SHashedName(name), resource.release()});
    return static_cast<int16_t>(m_aResources.size() - 1);
}

int16_t SModelStore::FindModelResource(std::string_view name) const
{
    const SHashedName key(name);
    // Items whose resource has been given back are passed over, so asking for such a name again
    // adds a new item. The old one stays in place, and no other index shifts.
    const auto found = std::ranges::find_if(
        m_aResources, [&key](const SParseModelItem& item) { return item.resource && item.name == key; });
    return found != m_aResources.end() ? static_cast<int16_t>(found - m_aResources.begin()) : int16_t{-1};
}

bool SModelStore::IsModelResourceLoaded(int index) const
{
    return index >= 0 && index < std::ssize(m_aResources) && m_aResources[index].resource;
}

void SModelStore::Instantiate(SParseModelItem& item)
{
    item.instances.clear();
    SCatalog* catalog = m_rContext.GetCatalog();
    if (!item.resource || !catalog)
        return;

    for (const auto& entry : item.resource->GetFrames()) {
        if (!entry->GetName().starts_with(kModelFilePrefix))
            continue;
        const auto handler = catalog->AcquireByKey<SFileHandler>(SResourceKind::FileHandler, entry->GetHandlerKey());
        if (!handler)
            continue;
        std::string path;
        handler->FindFile(entry->GetName(), path);
        // An empty path gives null here, and the entry is passed over like one without a handler.
        if (std::unique_ptr<QFMHandle> instance = LoadScenery(path)) {
            instance->GetRenderState().groundAligned = handler->GetFlags() & SFileHandler::kAlignedToGround;
            item.instances.push_back(std::move(instance));
        }
    }
    if (item.instances.empty())
        Release(item);
}

// The catalog is asked for anew, since the program may have closed it before the renderer.
void SModelStore::Release(SParseModelItem& item)
{
    if (!item.resource)
        return;
    if (SCatalog* catalog = m_rContext.GetCatalog())
        catalog->ReleaseResource(item.resource);
    // Cleared even without a catalog, so a second call does nothing and IsModelResourceLoaded
    // answers false.
    item.resource = nullptr;
}

void SModelStore::ReleaseResources()
{
    for (SParseModelItem& item : m_aResources)
        Release(item);
}

void SModelStore::Clear()
{
    m_aAhead.clear(); // waits for each
    // The references must go back while the items that hold them exist. The items then take their
    // instances with them before the models those share are destroyed.
    ReleaseResources();
    m_aResources.clear();
    m_aModels.clear();
}
