// QFMObject: one animated model, shared by any number of instances (QFMHandle).
//
// The renderer loads it, prepares it once (RemapAxes, WeldAndComputeNormals and ComputeBounds, in this
// order) and gives its resources their textures. From then on it is only read.
#pragma once

#include "core/archive/object.h"
#include "models/model/model_data.h"

#include <memory>
#include <string_view>

class QFMHandle;
class SFMFFile;

// From a file's axes to the renderer's: (x, y, z) becomes (-y, z, x).
inline constexpr std::array<uint8_t, 3> kRendererAxes{1, 2, 0};
inline constexpr SVector kRendererAxisScale{-1.0f, 1.0f, 1.0f};

// An instance as its model knows it. A model lets every instance go when it is cleared or destroyed, and
// the instance is left without state and without a model.
class QFMModelUser {
public:
    virtual void LeaveModel() = 0;

protected:
    ~QFMModelUser() = default;
};

// The importer hands a model its file with the function that deletes one, so that the model can own the
// file without knowing its type.
struct QFMImportedFileDeleter {
    void (*deleteFile)(SFMFFile* file) = nullptr;
    void operator()(SFMFFile* file) const { deleteFile(file); }
};

class QFMObject : public SObject {
    DECLARE_CLASS_RECORD;

    QFMObject();
    // Throws QFMError, as CompleteModelData does.
    explicit QFMObject(QFMData data);
    QFMObject(const QFMObject&) = delete;
    QFMObject& operator=(const QFMObject&) = delete;
    ~QFMObject() override;

    // Files ----------------------------------------------------------------------------------------

    // A name that ends in ".FMF" is imported, with `detailStep` vertices between its detail levels;
    // any other is a model stream. A failure leaves the model unchanged or empty, never half read.
    bool Load(std::string_view path, int detailStep);
    // Why the last Load or ImportFMF failed.
    const std::string& GetLoadError() const { return m_sLoadError; }
    // As a model stream.
    bool Save(std::string_view path);
    // Loading clears the model first. It stays empty after a wrong signature, and after a damaged
    // stream, which raises SArchiveException.
    void Serialize(SArchive& archive) override;
    // The instances stay with their owners, without state and without a model.
    void Clear();

    // Contents -------------------------------------------------------------------------------------

    const std::vector<QFMGroup>& GetGroups() const { return m_oData.groups; }
    const std::vector<QFMFrame>& GetFrames() const { return m_oData.frames; }
    const std::vector<QFMAnim>& GetAnimations() const { return m_oData.animations; }
    const std::vector<QFMResource>& GetResources() const { return m_oData.resources; }
    const std::vector<QFMTag>& GetTags() const { return m_oData.tags; }
    const std::vector<QFMFace>& GetFaces() const { return m_oData.faces; }
    int GetVertexCount() const { return m_oData.vertexCount; }
    int GetFaceCount() const { return static_cast<int>(m_oData.faces.size()); }
    int GetGroupCount() const { return static_cast<int>(m_oData.groups.size()); }
    int GetFrameCount() const { return static_cast<int>(m_oData.frames.size()); }
    int GetAnimationCount() const { return static_cast<int>(m_oData.animations.size()); }
    int GetResourceCount() const { return static_cast<int>(m_oData.resources.size()); }

    // For the instances that are created afterwards.
    void SetResourceTexture(int resource, int texture);

    // Preparation ----------------------------------------------------------------------------------

    // Coordinate i of every position becomes scale[i] times its coordinate axes[i].
    void RemapAxes(const std::array<uint8_t, 3>& axes, const SVector& scale);
    // Merges the vertices that coincide in every frame, unless the model was imported: its detail
    // levels rely on the vertices' order.
    void WeldAndComputeNormals();
    // The frames' boxes and marker poses, and the groups' used vertices and meshes.
    void ComputeBounds();

    // Instances ------------------------------------------------------------------------------------

    // The instance starts with the resources' textures.
    std::unique_ptr<QFMHandle> CreateHandle();
    // With the source's group states, animation states and textures. Null for another model's instance.
    std::unique_ptr<QFMHandle> CloneHandle(const QFMHandle& source);
    // Parts the instance from the model; its destructor does so too.
    void ReleaseHandle(QFMHandle& handle);
    const std::vector<QFMModelUser*>& GetHandles() const { return m_aHandles; }

    // Import and detail levels ---------------------------------------------------------------------

    // Replaces the contents with the file's: a group for each mesh. Fails as Load does.
    bool ImportFMF(std::unique_ptr<SFMFFile> file, int detailStep);
    const SFMFFile* GetImportedFile() const { return m_pImportedFile.get(); }
    // Wider than the one asked for when the levels would otherwise take too much memory.
    int GetDetailStep() const { return m_iDetailStep; }

    // When true, every group has at least one level.
    bool HasDetailLevels() const { return !m_oData.groups.empty() && !m_oData.groups.front().detailLevels.empty(); }
    // The level at which to draw a group, judged by `size` or else by distance and field of view.
    // Always one of the group's levels, and 0 when it has none.
    int ComputeDetailLevel(const SVector& eye, float fovDegrees, const SVector& position, int group, float size,
                           bool useSize, float nearDistance, float farDistance) const;
    void FreeDetailLevels();

private:
    // Parts every instance from the model, as ReleaseHandle does.
    void DetachHandles();
    bool LoadStream(std::string_view path);
    bool LoadImported(std::string_view path, int detailStep);
    bool FailLoad(std::string reason);
    // Throws QFMError when a vertex split leads to a face that cannot be drawn.
    void BuildDetailLevels(SFMFFile& file);

    QFMData m_oData;
    std::vector<QFMModelUser*> m_aHandles; // in order of creation
    std::unique_ptr<SFMFFile, QFMImportedFileDeleter> m_pImportedFile;
    int m_iDetailStep = 1;
    std::string m_sLoadError;
};
