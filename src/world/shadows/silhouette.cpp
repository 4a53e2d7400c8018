/*
 * Projects a caster's drawn triangles into texture space and has them filled as a grey silhouette,
 * which then goes into the shadow texture. StartShadowTexture prepares the input on the main
 * thread and queues it, unless it equals what the texture was last drawn from. Two helper threads
 * take silhouettes off the queue, and FinishShadowTextures fills the rest, waits for the helpers
 * and makes the copies. The queue and its counts are shared under one mutex, while the buffers
 * being filled belong to whoever took the silhouette. Only the main thread touches the textures,
 * and each round of starts needs a finish before its shadows are drawn.
 */
#include "world/shadows/silhouette.h"

#include "platform/gpu/texture.h"
#include "world/geometry/group_choice.h"

#include <algorithm>
#include <chrono>

namespace {

constexpr double kFullShade = 255.0;
// Keeps every point off the raster's last row and column.
constexpr float kLargestCoordinate = 0.99f;
// Its alpha bits are all set and the ramp's are all clear, which tells bare texels from the
// silhouette.
constexpr uint16_t kOpaqueWhite = 0xFFFF;
// Room from the start for a frame that serves every slot, so that a frame allocates nothing.
constexpr size_t kUsualStarts = 64;

// 4-4-4-4 texels with alpha 0, from white down to black.
constexpr auto kGreyRamp = [] {
    std::array<uint16_t, CTexRen::kRampSize> ramp{};
    // A darkness of 0 gives 0xFFF, 128 gives 7 * 0x111 = 0x777, and 255 gives 0.
    for (int darkness = 0; darkness < CTexRen::kRampSize; ++darkness)
        ramp[darkness] = static_cast<uint16_t>(((255 - darkness) >> 4) * 0x111);
    return ramp;
}();

int ToRaster(float coordinate, float samplesPerTexel, int texels)
{
    // With 64 texels, a coordinate of 1.2 becomes 0.99 * 63 = 62.37 texels, short of the last at
    // 63.
    return FloatToInt(std::clamp(coordinate, 0.0f, kLargestCoordinate) * samplesPerTexel * (texels - 1.0));
}

} // namespace

SSilhouetteRenderer::SSilhouetteRenderer(int quality) : m_pRasteriser(CTexRen::Create(quality))
{
    m_pRasteriser->SetRamp(kGreyRamp.data());
    for (std::unique_ptr<CTexRen>& rasteriser : m_aHelperRasterisers) {
        rasteriser = CTexRen::Create(quality);
        rasteriser->SetRamp(kGreyRamp.data());
    }
    m_aStarted.reserve(kUsualStarts);
    // The threads start after the loop above, since each uses its own rasteriser at once.
    for (int helper = 0; helper < kHelpers; ++helper)
        m_aHelpers[helper] = std::thread(&SSilhouetteRenderer::RunRasteriser, this, helper);
}

SSilhouetteRenderer::~SSilhouetteRenderer()
{
    // Writes what was started, so those textures must still exist. It also ends the first helper's
    // wait for more.
    FinishShadowTextures();
    {
        // Under the lock, so that a helper cannot check the flag, miss the notice and then sleep
        // for good.
        const std::lock_guard lock(m_mutex);
        m_bStopping = true;
    }
    m_started.notify_all();
    for (std::thread& helper : m_aHelpers)
        helper.join();
}

// The first helper stays up while the frame expects silhouettes; the others sleep until one is left for them.
void SSilhouetteRenderer::RunRasteriser(int helper)
{
    const bool staysUp = helper == 0;
    CTexRen& rasteriser = *m_aHelperRasterisers[helper];
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_started.wait(lock, [&] { return m_bStopping || (staysUp && m_bAlerted) || m_nTaken < m_aStarted.size(); });
        if (m_bStopping && m_nTaken == m_aStarted.size())
            return;
        if (staysUp)
            m_bAlerted = false;
        for (;;) {
            while (m_nTaken < m_aStarted.size()) {
                // A copy, because the main thread may add to the list while the lock is off, and
                // that can move its elements.
                const Started silhouette = m_aStarted[m_nTaken++];
                // Counted under the same lock as the taking, so FinishShadowTextures never sees
                // everything taken while a fill goes uncounted.
                ++m_nFilling;
                lock.unlock();
                Rasterise(rasteriser, silhouette);
                lock.lock();
                --m_nFilling;
                m_filled.notify_one();
            }
            if (!staysUp)
                break;
            const size_t taken = m_nTaken;
            // Tells StartShadowTexture that a single new silhouette needs no notice.
            m_bAwaiting = true;
            lock.unlock();
            AwaitStart(taken);
            lock.lock();
            m_bAwaiting = false;
            // A silhouette started during the wait may have come without a notice, so the list is
            // looked at once more, under the lock, before this helper sleeps.
            if (m_nTaken == m_aStarted.size())
                break;
        }
    }
}

// Waking a sleeping thread takes longer than a silhouette here, so while the frame expects some, the first
// helper stays up for a while.
void SSilhouetteRenderer::AwaitStart(size_t taken) const
{
    constexpr auto kLongestWait = std::chrono::milliseconds(2);
    const auto until = std::chrono::steady_clock::now() + kLongestWait;
    // Runs without the lock, so that the main thread can start silhouettes meanwhile; hence the
    // two atomics. A changed count, the end of expecting or the time limit ends it.
    while (m_bExpecting.load(std::memory_order_acquire) && m_nStarted.load(std::memory_order_acquire) == taken &&
           std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
}

void SSilhouetteRenderer::ExpectShadowTextures(bool expect)
{
    // Set before the alert: a helper that woke to find it false would go straight back to sleep.
    m_bExpecting.store(expect, std::memory_order_release);
    if (!expect)
        return;
    {
        const std::lock_guard lock(m_mutex);
        m_bAlerted = true;
    }
    // Both helpers wait on this condition, and only the first heeds the alert. Waking just one
    // could pick the other, and the alert would be lost.
    m_started.notify_all();
}

void SSilhouetteRenderer::Rasterise(CTexRen& rasteriser, const Started& silhouette)
{
    // The buffer is kept from one silhouette to the next, so the former one must be wiped.
    std::ranges::fill(silhouette.texels, kOpaqueWhite);
    rasteriser.SetShadeTable(silhouette.shades.data());
    rasteriser.SetTarget(silhouette.texels.data());
    rasteriser.SetWidth(silhouette.size.width);
    rasteriser.SetHeight(silhouette.size.height);
    rasteriser.SetPoints(silhouette.points);
    rasteriser.SetTriangles(silhouette.triangles);
    rasteriser.Render(silhouette.value);
}

bool SSilhouetteRenderer::IsStarted(Textures textures) const
{
    // Looks at the shadow texture alone, since slots of one size share the work texture. Needs no
    // lock, as only this thread changes the list.
    return std::ranges::any_of(m_aStarted,
                               [&](const Started& started) { return started.textures.shadow == textures.shadow; });
}

// What the helpers have not taken yet, this thread fills beside them, one at a time as they do, and then
// waits only for their last: a helper that a busy machine keeps waiting delays the frame no more than
// filling here would.
void SSilhouetteRenderer::FinishShadowTextures()
{
    m_bExpecting.store(false, std::memory_order_release);
    if (m_aStarted.empty())
        return;
    for (std::unique_lock lock(m_mutex);;) {
        if (m_nTaken == m_aStarted.size()) {
            // Everything is taken, but helpers may still be writing texels that are copied below.
            m_filled.wait(lock, [&] { return m_nFilling == 0; });
            break;
        }
        // Not counted in m_nFilling: this thread fills it before it comes round to the wait.
        const size_t index = m_nTaken++;
        lock.unlock();
        Rasterise(*m_pRasteriser, m_aStarted[index]);
        lock.lock();
    }
    // Each silhouette goes on to its shadow texture before the next one overwrites the shared work
    // texture.
    for (const Started& started : m_aStarted) {
        const platform::PixelView work = started.textures.work->Level(0).Lock(platform::Access::Overwrite);
        std::ranges::copy(started.texels, reinterpret_cast<uint16_t*>(work.bits));
        started.textures.shadow->Level(0).Write(work.AsConst(), {});
    }
    // The list and the count of those taken are reset together, or a helper could compare a new
    // length with an old count.
    const std::lock_guard lock(m_mutex);
    m_aStarted.clear();
    m_nStarted.store(0, std::memory_order_release);
    m_nTaken = 0;
}

void SSilhouetteRenderer::CountModelGeometry(const SD3D6ShadowCaster& caster,
                                             std::span<const SD3D6ShadowCaster> casters, int& vertices, int& triangles)
{
    // Counts undrawn faces too, so this is an upper limit. The caller sets both counters to 0
    // first.
    ForEachShadowPart(caster, casters, [&](const SD3D6ShadowCaster& part) {
        vertices += static_cast<int>(part.vertices.size());
        if (part.instance && part.instance->HasModel())
            triangles += part.instance->GetModel()->GetFaceCount();
    });
}

void SSilhouetteRenderer::ProjectModelGeometry(const SD3D6ShadowCaster& caster,
                                               std::span<const SD3D6ShadowCaster> casters, SPoint* points,
                                               SRasterTriangle* triangles, int& vertexBase, int& triangleBase,
                                               const SMatrix& shadowMatrix, int height, int width) const
{
    const float scaleX = m_pRasteriser->GetScaleX();
    const float scaleY = m_pRasteriser->GetScaleY();
    ForEachShadowPart(caster, casters, [&](const SD3D6ShadowCaster& part) {
        // A part's triangles number its own vertices from 0: after a part of 100 vertices, corner
        // 7 of the next is point 107.
        const int firstVertex = vertexBase;
        for (const STransformedVertex& vertex : part.vertices) {
            const SVector seen = shadowMatrix.TransformPoint(vertex.position);
            points[vertexBase++] = {ToRaster(seen.x, scaleX, width), ToRaster(seen.y, scaleY, height)};
        }
        if (!part.instance || !ChooseDrawnGroups(*part.instance))
            return;
        ForEachDrawnTriangle(*part.instance, [&](const SRasterTriangle& corners) {
            // An instance that was drawn again since may have moved on to a finer level than these vertices.
            if (std::ranges::max(corners) < std::ssize(part.vertices))
                triangles[triangleBase++] = {corners[0] + firstVertex, corners[1] + firstVertex,
                                             corners[2] + firstVertex};
        });
    });
}

void SSilhouetteRenderer::BuildShadeTable(int height, float depth)
{
    m_aShades.assign(height, 0);
    // The depth must be within 0 and 1, or the rows would run past the table. At 0 there are no
    // rows, and nothing is divided by them.
    const int rows = FloatToInt(IntToFloat(height) * depth);
    // For height 64 and depth 0.5 there are 32 rows: row 0 gets 31 * 255 * 0.5 / 32, cut to 123,
    // row 31 gets 0, and the rows below stay 0.
    for (int row = 0; row < rows; ++row)
        m_aShades[row] = static_cast<int16_t>((rows - 1 - row) * kFullShade * depth / rows);
}

SSilhouetteRenderer::Drawn& SSilhouetteRenderer::FindDrawn(const platform::Texture& texture)
{
    // The address alone is not enough: a new texture may lie where a freed one was.
    const auto found = std::ranges::find_if(
        m_aDrawn, [&](const Drawn& drawn) { return drawn.texture == &texture && !drawn.alive.expired(); });
    if (found != m_aDrawn.end())
        return *found;
    auto gone = std::ranges::find_if(m_aDrawn, [](const Drawn& drawn) { return drawn.alive.expired(); });
    // Growing the list moves the entries but not the memory of their vectors, so the spans of
    // silhouettes already started stay good.
    if (gone == m_aDrawn.end())
        gone = m_aDrawn.emplace(m_aDrawn.end());
    gone->texture = &texture;
    gone->alive = texture.weak_from_this();
    // An empty size matches no real one, so the first silhouette for this texture is always drawn.
    gone->size = {};
    return *gone;
}

bool SSilhouetteRenderer::RenderShadowTexture(const SD3D6ShadowCaster& caster,
                                              std::span<const SD3D6ShadowCaster> casters, Textures textures,
                                              float depth, const SMatrix& shadowMatrix, float ambientLevel)
{
    const bool drawn = StartShadowTexture(caster, casters, textures, depth, shadowMatrix, ambientLevel);
    // Also finishes whatever else was started before.
    FinishShadowTextures();
    return drawn;
}

bool SSilhouetteRenderer::StartShadowTexture(const SD3D6ShadowCaster& caster,
                                             std::span<const SD3D6ShadowCaster> casters, Textures textures, float depth,
                                             const SMatrix& shadowMatrix, float ambientLevel)
{
    const SSize size{caster.shadowWidth, caster.shadowHeight};
    if (!textures.work || !textures.shadow || textures.work->Level(0).GetSize() != size ||
        platform::BytesPerPixel(textures.work->Format()) != sizeof(uint16_t))
        return false;
    // A shadow's Drawn holds its silhouette's input and texels.
    if (IsStarted(textures))
        FinishShadowTextures();

    int vertexCount = 0;
    int triangleCount = 0;
    CountModelGeometry(caster, casters, vertexCount, triangleCount);
    m_aPoints.resize(vertexCount);
    m_aTriangles.resize(triangleCount);
    // From here on the two serve as bases, and end as the numbers actually written.
    vertexCount = triangleCount = 0;
    ProjectModelGeometry(caster, casters, m_aPoints.data(), m_aTriangles.data(), vertexCount, triangleCount,
                         shadowMatrix, size.height, size.width);
    BuildShadeTable(size.height, std::clamp(depth, 0.0f, 1.0f));
    const std::span<const SRasterTriangle> drawnTriangles = std::span(m_aTriangles).first(triangleCount);
    // An ambient level of 0.25 gives 0.75 * 255, so 191.
    const int value = FloatToInt((1.0 - std::clamp(ambientLevel, 0.0f, 1.0f)) * kFullShade);
    Drawn& drawn = FindDrawn(*textures.shadow);
    // Compares raster points, not world positions, so a movement too small to shift any point
    // costs no new drawing.
    if (drawn.size == size && drawn.value == value && drawn.shades == m_aShades && drawn.points == m_aPoints &&
        std::ranges::equal(drawn.triangles, drawnTriangles))
        return true;

    // Whoever fills it clears it first: the main thread goes on meanwhile.
    drawn.size = size;
    drawn.value = value;
    drawn.shades = m_aShades;
    // Copied, since m_aPoints and the other work lists are filled anew for the next silhouette
    // while helpers still read this one.
    drawn.points = m_aPoints;
    drawn.triangles.assign(drawnTriangles.begin(), drawnTriangles.end());
    drawn.texels.resize(static_cast<size_t>(size.width) * size.height);
    bool wake = false;
    {
        const std::lock_guard lock(m_mutex);
        m_aStarted.push_back({textures, drawn.texels, size, value, drawn.shades, drawn.points, drawn.triangles});
        m_nStarted.store(m_aStarted.size(), std::memory_order_release);
        // A helper that is up takes the one; waking another costs the frame more than it gives.
        wake = !m_bAwaiting || m_aStarted.size() - m_nTaken > 1;
    }
    // Should no helper wake in time, FinishShadowTextures fills the silhouette itself.
    if (wake)
        m_started.notify_one();
    return true;
}
