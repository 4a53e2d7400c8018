// Draws a caster's silhouette, as the light sees it, into its shadow texture. A hunt session has one.
#pragma once

#include "core/math/matrix.h"
#include "models/instance/model_handle.h"
#include "models/model/model.h"
#include "platform/gpu/texture.h"
#include "world/shadows/shadow_caster.h"
#include "world/shadows/texture_rasteriser.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

// Visits each group of the instance that is marked as drawn: its faces when it has no detail levels, else the
// mesh of its chosen level.
template <class PlainGroup, class LevelMesh>
void ForEachDrawnGroup(const QFMHandle& instance, PlainGroup&& plain, LevelMesh&& level)
{
    const std::vector<int32_t>& levels = instance.GetRenderState().detailLevels;
    for (int index = 0; index < instance.GetGroupCount(); ++index) {
        if (!instance.WasDrawn(index))
            continue;
        const QFMGroup& group = instance.GetModel()->GetGroups()[index];
        if (group.detailLevels.empty())
            plain(group);
        else
            level(group.detailLevels[index < std::ssize(levels) ? levels[index] : 0].mesh);
    }
}

// Visits the three vertex indexes of every triangle of the instance's groups that are marked as
// drawn, at their chosen detail levels.
template <class Visitor>
void ForEachDrawnTriangle(const QFMHandle& instance, Visitor&& visit)
{
    ForEachDrawnGroup(
        instance,
        [&](const QFMGroup& group) {
            for (const int16_t face : group.faces) {
                const auto& [a, b, c] = instance.GetModel()->GetFaces()[face].vertices;
                visit(SRasterTriangle{a, b, c});
            }
        },
        [&](const QFMRenderMesh& mesh) {
            const auto vertexAt = [&](int corner) { return mesh.renderVertices[mesh.cornerIndices[corner]].vertex; };
            for (int face = 0; face < mesh.FaceCount(); ++face)
                visit(SRasterTriangle{vertexAt(3 * face), vertexAt(3 * face + 1), vertexAt(3 * face + 2)});
        });
}

// Visits the vertex index of every corner of the triangles that ForEachDrawnTriangle visits: each at least once,
// some more often, in no set order. A group's used vertices and a level's render vertices are made from their
// corners, so they name those vertices exactly, and there are fewer of them than corners.
template <class Visitor>
void ForEachDrawnVertex(const QFMHandle& instance, Visitor&& visit)
{
    ForEachDrawnGroup(
        instance,
        [&](const QFMGroup& group) {
            for (const int16_t vertex : group.usedVertices)
                visit(vertex);
        },
        [&](const QFMRenderMesh& mesh) {
            for (const QFMRenderVertex& corner : mesh.renderVertices)
                visit(corner.vertex);
        });
}

class SSilhouetteRenderer {
public:
    struct Textures {
        platform::Texture* work = nullptr;   // of the slot's size class: the silhouette is copied here
        platform::Texture* shadow = nullptr; // the slot's own: it receives a copy
    };

    // The quality is gfx_shadowquality. Below, `casters` are all of the frame's. Helper threads fill the
    // silhouettes, and FinishShadowTextures helps them.
    explicit SSilhouetteRenderer(int quality);
    ~SSilhouetteRenderer();
    SSilhouetteRenderer(const SSilhouetteRenderer&) = delete;
    SSilhouetteRenderer& operator=(const SSilhouetteRenderer&) = delete;

    // The matrix takes a world point to the texture's (u, v). The shadow is darkest at v = 0, the more
    // so the lower the ambient level, and fades out at v = depth; both run from 0 to 1.
    // False, and the former shadow stays, unless the work texture is 16-bit and of the caster's size.
    bool RenderShadowTexture(const SD3D6ShadowCaster& caster, std::span<const SD3D6ShadowCaster> casters,
                             Textures textures, float depth, const SMatrix& shadowMatrix, float ambientLevel);
    // The same, but the rasteriser may still be filling the silhouette when it returns, and the copies into
    // the work and the shadow texture wait for FinishShadowTextures: until then neither texture is drawn
    // with. The main thread goes on with the frame meanwhile. Silhouettes of one size share a work texture,
    // which holds the last one started after FinishShadowTextures.
    bool StartShadowTexture(const SD3D6ShadowCaster& caster, std::span<const SD3D6ShadowCaster> casters,
                            Textures textures, float depth, const SMatrix& shadowMatrix, float ambientLevel);
    // Waits for the silhouettes started, and copies each into its shadow texture, in the order started.
    void FinishShadowTextures();
    // Whether some may be started before the next FinishShadowTextures: while they may, the rasteriser's thread
    // is ready for them.
    void ExpectShadowTextures(bool expect);

    // Adds the room that ProjectModelGeometry needs at the most.
    static void CountModelGeometry(const SD3D6ShadowCaster& caster, std::span<const SD3D6ShadowCaster> casters,
                                   int& vertices, int& triangles);
    // Writes the raster points and the drawn triangles of the caster, and of all that is attached to
    // it, from the two bases on, and advances the bases.
    void ProjectModelGeometry(const SD3D6ShadowCaster& caster, std::span<const SD3D6ShadowCaster> casters,
                              SPoint* points, SRasterTriangle* triangles, int& vertexBase, int& triangleBase,
                              const SMatrix& shadowMatrix, int height, int width) const;

private:
    // What a shadow texture was last drawn from, and its silhouette, filled here before it is copied. The
    // same again would give the same texels, and a caster that has not moved since is not drawn again.
    struct Drawn {
        const platform::Texture* texture = nullptr;
        std::weak_ptr<const platform::Texture> alive; // a texture made later in its place holds no shadow yet
        SSize size;
        int value = 0;
        std::vector<int16_t> shades;
        std::vector<SPoint> points;
        std::vector<SRasterTriangle> triangles;
        std::vector<uint16_t> texels; // the size's
    };

    // A silhouette handed to the rasteriser's thread. Its input and its texels lie in the shadow texture's
    // Drawn, whose input stays as it is until the silhouette is finished.
    struct Started {
        Textures textures;
        std::span<uint16_t> texels;
        SSize size;
        int value = 0;
        std::span<const int16_t> shades;
        std::span<const SPoint> points;
        std::span<const SRasterTriangle> triangles;
    };

    void BuildShadeTable(int height, float depth);
    Drawn& FindDrawn(const platform::Texture& texture);
    bool IsStarted(Textures textures) const;
    void Rasterise(CTexRen& rasteriser, const Started& silhouette);
    void RunRasteriser(int helper);
    void AwaitStart(size_t taken) const;

    // Threads that fill silhouettes beside the main thread; each thread has a rasteriser of its own.
    static constexpr int kHelpers = 2;
    std::unique_ptr<CTexRen> m_pRasteriser; // the main thread's
    std::array<std::unique_ptr<CTexRen>, kHelpers> m_aHelperRasterisers;
    std::vector<Drawn> m_aDrawn; // one a texture
    // Kept from one silhouette to the next, so that a steady frame allocates nothing.
    std::vector<int16_t> m_aShades;
    std::vector<SPoint> m_aPoints;
    std::vector<SRasterTriangle> m_aTriangles;

    // The silhouettes started, of which the first m_nTaken have been taken to be filled. Only the main
    // thread changes the list, and only under the lock. Each thread takes one at a time: m_nFilling helpers
    // are filling, and FinishShadowTextures takes those left.
    std::vector<Started> m_aStarted;
    size_t m_nTaken = 0;
    int m_nFilling = 0;
    bool m_bAwaiting = false;           // the first helper is up, waiting for the next start
    std::atomic<size_t> m_nStarted = 0; // the list's length, for a thread that waits without the lock
    std::atomic<bool> m_bExpecting = false;
    bool m_bAlerted = false; // by ExpectShadowTextures, until the first helper is up
    bool m_bStopping = false;
    mutable std::mutex m_mutex;
    std::condition_variable m_started;
    std::condition_variable m_filled;
    std::array<std::thread, kHelpers> m_aHelpers; // last, so that they start with everything else made
};
