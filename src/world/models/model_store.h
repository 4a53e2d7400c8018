// The session's models: each file is loaded and prepared once, and shared by all its instances. Also
// the catalog's model resources that the map's objects name.
#pragma once

#include "platform/files/folder.h"
#include "world/session/hashed_name.h"

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

class QFMHandle;
class QFMObject;
class SModel;
class SRendererContext;
class STextureStore;
struct SRenderSettings;

// A loaded model file.
struct SParseQFMItem {
    SHashedName path;
    std::unique_ptr<QFMObject> model;
};

// A model resource of the catalog, which names model files.
struct SParseModelItem {
    SHashedName name;
    SModel* resource = nullptr; // a catalog reference; null once it has been given back
    std::vector<std::unique_ptr<QFMHandle>> instances;
};

class SModelStore {
public:
    // Called for each new instance of a model that has the tag "DoShadows".
    using ShadowSwitch = std::function<void(QFMHandle&)>;

    SModelStore(SRendererContext& context, const SRenderSettings& settings, STextureStore& textures);
    ~SModelStore();

    void SetShadowSwitch(ShadowSwitch shadowSwitch) { m_fnShadowSwitch = std::move(shadowSwitch); }

    // A new instance, or null.
    std::unique_ptr<QFMHandle> LoadModel(std::string_view path);
    // Reads and prepares the file on a thread of its own, all but its textures, so that the first load of
    // that path only has to wait for it. Nothing is reported then: a failure is, as ever, when the model
    // is loaded. What is never loaded is dropped on clearing.
    void PrepareAhead(std::string_view path);
    // The same, set up to stand still in the world on its marker "Normal".
    std::unique_ptr<QFMHandle> LoadScenery(std::string_view path);

    // The first takes the resource from the catalog when it is not here yet. Both answer -1 for none.
    int16_t GetModelResourceIndex(std::string_view name);
    int16_t FindModelResource(std::string_view name) const;
    bool IsModelResourceLoaded(int index) const;
    std::span<SParseModelItem> GetResources() { return m_aResources; }
    // Makes an instance of each file that it names. A resource that gives none goes back to the catalog.
    void Instantiate(SParseModelItem& item);

    void ReleaseResources();
    // The instances that are still about lose their model.
    void Clear();

private:
    // A model read and prepared, with the reason when it could not be read.
    struct Prepared {
        std::unique_ptr<QFMObject> model;
        bool loaded = false;
    };
    struct PreparedAhead {
        SHashedName path;
        int detailStep = 0;
        std::optional<platform::FileVersion> version; // of the file before it was read
        std::future<Prepared> prepared;
    };

    static Prepared ReadAndPrepare(const std::string& path, int detailStep);
    // The one prepared ahead for that path, or else read now.
    Prepared TakeOrPrepare(std::string_view path, const SHashedName& key);
    QFMObject* FindOrLoad(std::string_view path);
    void LoadTextures(QFMObject& model, std::string_view modelPath);
    void Release(SParseModelItem& item);

    SRendererContext& m_rContext;
    const SRenderSettings& m_rSettings;
    STextureStore& m_rTextures;
    ShadowSwitch m_fnShadowSwitch;
    std::vector<SParseQFMItem> m_aModels;
    std::vector<SParseModelItem> m_aResources;
    std::vector<PreparedAhead> m_aAhead; // last, so that its threads end before the rest goes
};
