/*
 * Records what a caller sets and turns it into GL work at a clear or draw. The setters write into
 * one DeviceState and tell the pipeline which group of states has changed; nothing reaches GL at
 * that point. Draw then checks its input, works out the part of the target it can reach, counts
 * and hashes the call, and at last binds the target, the pipeline and the vertex stream in that
 * order. Clear goes the same way without the pipeline. SetRenderTarget has to run before anything
 * that asks for the target, which is why Create does it itself.
 */
#include "platform/gpu/device.h"

#include "platform/gpu/back_surface.h"
#include "platform/gpu/drawn_area.h"
#include "platform/gpu/gl/compiler_ahead.h"
#include "platform/gpu/gl/pipeline.h"
#include "platform/gpu/gl/texture_copies.h"
#include "platform/gpu/gl/vertex_stream.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace platform {
namespace {

// Counts the request, stores the value and tells whether it is a new one.
template <class T>
bool Receive(T& current, const T& value)
{
    ++Counters().stateChanges;
    // A matrix with a NaN in it never equals itself, so it counts as new at each call.
    if (current == value)
        return false;
    current = value;
    return true;
}

// Seven corners make 2 triangles as a list, with one corner left over, and 5 when each further
// corner adds a triangle.
size_t TriangleCount(Primitive primitive, size_t corners)
{
    // Without this, corners - 2 would wrap round to a huge count for 0 or 1 corners.
    if (corners < 3)
        return 0;
    return primitive == Primitive::TriangleList ? corners / 3 : corners - 2;
}

using IndexLanes = uint16_t __attribute__((vector_size(16)));

// Zero when there are none. Eight at a time, and four eights a round, written out so that the loop
// costs less than the comparisons: a draw of the batched pass has thousands of indices.
uint16_t HighestIndex(std::span<const uint16_t> indices)
{
    constexpr size_t kLanes = sizeof(IndexLanes) / sizeof(uint16_t);
    const auto higher = [&](IndexLanes lanes, size_t at) {
        IndexLanes next;
        // Copied and not read in place, as the indices need only be aligned for two bytes.
        std::memcpy(&next, indices.data() + at, sizeof(next));
        return next > lanes ? next : lanes;
    };
    // Four separate maxima, so that no step within a round waits for the one before it. Zero is
    // the lowest index there is and so a neutral start.
    IndexLanes a{}, b{}, c{}, d{};
    size_t at = 0;
    // Of 77 indices, two rounds here take 64, the next loop takes 8, and the last one takes the
    // remaining 5 singly.
    for (; at + 4 * kLanes <= indices.size(); at += 4 * kLanes) {
        a = higher(a, at);
        b = higher(b, at + kLanes);
        c = higher(c, at + 2 * kLanes);
        d = higher(d, at + 3 * kLanes);
    }
    a = b > a ? b : a;
    c = d > c ? d : c;
    IndexLanes lanes = c > a ? c : a;
    for (; at + kLanes <= indices.size(); at += kLanes)
        lanes = higher(lanes, at);
    uint16_t highest = 0;
    for (size_t lane = 0; lane < kLanes; ++lane)
        highest = std::max(highest, lanes[lane]);
    for (; at < indices.size(); ++at)
        highest = std::max(highest, indices[at]);
    return highest;
}

// Whether every index names one of the vertices.
bool AreIndicesInside(std::span<const uint16_t> indices, size_t vertexCount)
{
    // The empty list has to be let through first: its highest index counts as 0, which would fail
    // against zero vertices.
    return indices.empty() || HighestIndex(indices) < vertexCount;
}

// For the draw hash: all that the state holds, the textures by their contents.
uint64_t HashOfState(const DeviceState& state)
{
    // Whether there is a value is hashed ahead of the value itself, so that a missing one leaves
    // its own trace.
    const auto hashOptional = [](const auto& value, uint64_t hash) {
        return value ? HashValue(*value, HashValue(true, hash)) : HashValue(false, hash);
    };
    uint64_t hash = HashValue(state.render);
    for (const TextureStage& stage : state.stages) {
        hash = HashValue(stage.matrix, HashValue(stage.states, hash));
        if (Texture* texture = stage.texture.get())
            hash = hashOptional(texture->ColorKey(), HashValue(texture->ContentHash(), hash));
    }
    hash = HashValue(state.material, HashValue(state.clipPlane, HashValue(state.transforms, hash)));
    // Unused slots go in as well, so a longer list of lights gives another hash even if the added
    // ones are off.
    for (const LightSlot& slot : state.lights)
        hash = hashOptional(slot.light, HashValue(slot.enabled, hash));
    return hashOptional(state.scissor, HashValue(state.viewport, hash));
}

} // namespace

struct Device::Parts {
    explicit Parts(GlContext& glContext) : context(glContext), pipeline(glContext), stream(glContext) {}

    const LightSlot* FindLight(int index) const
    {
        return index >= 0 && index < std::ssize(state.lights) ? &state.lights[index] : nullptr;
    }

    // For changing a light; the list grows to hold it.
    LightSlot& EditLight(int index)
    {
        // Setting light 5 in a list of 2 makes it 6 long, and the slots between stay without a
        // light. Growing moves the slots, so pointers and references to them end here. The index
        // must not be negative, which the callers check.
        if (!FindLight(index))
            state.lights.resize(index + size_t{1});
        // This goes out before the caller has written to the slot; the new values are in place by
        // the next draw.
        pipeline.OnLightingChanged();
        return state.lights[index];
    }

    GlContext& context;
    BackSurface* target = nullptr;
    DeviceState state;
    Pipeline pipeline;
    VertexStream stream;
    bool inScene = false;
};

std::unique_ptr<Device> Device::Create(BackSurface& target)
{
    GlContext* context = GlContext::Get();
    // The empty area asks for no pixels. The call only finds out whether the target can have a
    // framebuffer at all.
    if (!context || !target.BindFramebuffer(*context, {}, Access::Read))
        return nullptr;
    std::unique_ptr<Device> device(new Device(std::make_unique<Parts>(*context)));
    device->SetRenderTarget(target);
    StartShaderCompilerAhead();
    return device;
}

Device::Device(std::unique_ptr<Parts> parts) : m_pParts(std::move(parts)) {}

// Defined here because the unique_ptr needs the complete Parts to delete it.
Device::~Device() = default;

const DeviceCapabilities& Device::Capabilities() const
{
    return m_pParts->context.Capabilities();
}

// Target -----------------------------------------------------------------------------------------

void Device::SetRenderTarget(BackSurface& target)
{
    // The target comes first, since SetViewport measures the rectangle against the current one.
    m_pParts->target = &target;
    SetViewport(target.Bounds());
    SetScissor(std::nullopt);
}

BackSurface& Device::RenderTarget() const
{
    return *m_pParts->target;
}

bool Device::SetViewport(const Rect& viewport)
{
    if (viewport.IsEmpty() || !RenderTarget().Bounds().Contains(viewport))
        return false;
    m_pParts->state.viewport = viewport;
    // Sent for each accepted viewport, even an unchanged one: the viewport does not pass through
    // Receive.
    m_pParts->pipeline.OnTransformChanged();
    return true;
}

Rect Device::Viewport() const
{
    return m_pParts->state.viewport;
}

void Device::SetScissor(const std::optional<Rect>& scissor)
{
    // The pipeline is not told: Clear, Draw and DrawnArea ask the state for its reach anew each
    // time.
    m_pParts->state.scissor = scissor;
}

const std::optional<Rect>& Device::Scissor() const
{
    return m_pParts->state.scissor;
}

// States -----------------------------------------------------------------------------------------

void Device::SetRenderState(RenderState state, StateValue value)
{
    if (Receive(m_pParts->state.render[state], value))
        m_pParts->pipeline.OnRenderStateChanged(state);
}

StateValue Device::GetRenderState(RenderState state) const
{
    return m_pParts->state.render[state];
}

void Device::SetStageState(int stage, StageState state, StateValue value)
{
    if (Receive(m_pParts->state.stages.at(stage).states[state], value))
        m_pParts->pipeline.OnStageStateChanged(stage);
}

StateValue Device::GetStageState(int stage, StageState state) const
{
    return m_pParts->state.stages.at(stage).states[state];
}

void Device::SetTexture(int stage, Texture* texture)
{
    ++Counters().stateChanges;
    // The device shares ownership, so a texture lives on while it is set here even if the caller
    // lets go of it. It must already belong to a shared_ptr, or shared_from_this throws.
    m_pParts->state.stages.at(stage).texture = texture ? texture->shared_from_this() : nullptr;
}

Texture* Device::GetTexture(int stage) const
{
    return m_pParts->state.stages.at(stage).texture.get();
}

void Device::SetTransform(Transform transform, const Matrix4& matrix)
{
    if (Receive(m_pParts->state.transforms[static_cast<int>(transform)], matrix))
        m_pParts->pipeline.OnTransformChanged();
}

const Matrix4& Device::GetTransform(Transform transform) const
{
    return m_pParts->state.Matrix(transform);
}

void Device::SetTextureTransform(int stage, const Matrix4& matrix)
{
    // A texture matrix is reported with the transforms, not as a change of its stage.
    if (Receive(m_pParts->state.stages.at(stage).matrix, matrix))
        m_pParts->pipeline.OnTransformChanged();
}

const Matrix4& Device::GetTextureTransform(int stage) const
{
    return m_pParts->state.stages.at(stage).matrix;
}

void Device::SetClipPlane(float a, float b, float c, float d)
{
    if (Receive(m_pParts->state.clipPlane, {a, b, c, d}))
        m_pParts->pipeline.OnTransformChanged();
}

// Lighting ---------------------------------------------------------------------------------------

void Device::SetMaterial(const Material* material)
{
    // A null material is turned away before Receive, so it is not counted as a request either.
    if (material && Receive(m_pParts->state.material, *material))
        m_pParts->pipeline.OnLightingChanged();
}

const Material& Device::GetMaterial() const
{
    return m_pParts->state.material;
}

void Device::SetLight(int index, const Light& light)
{
    // Unlike a material, a light is neither counted nor compared: setting the same one again still
    // has the pipeline told.
    if (index >= 0)
        m_pParts->EditLight(index).light = Light(light); // the argument may lie in the list that grows
}

const Light* Device::GetLight(int index) const
{
    const LightSlot* slot = m_pParts->FindLight(index);
    // Points into the list of lights, so it holds only until a light with a higher index makes the
    // list grow.
    return slot && slot->light ? &*slot->light : nullptr;
}

void Device::EnableLight(int index, bool enable)
{
    // Switching off a light that does not exist ends here too, and so does not grow the list.
    if (index < 0 || enable == IsLightEnabled(index))
        return;
    LightSlot& slot = m_pParts->EditLight(index);
    slot.enabled = enable;
    if (!slot.light)
        slot.light.emplace();
}

bool Device::IsLightEnabled(int index) const
{
    const LightSlot* slot = m_pParts->FindLight(index);
    return slot && slot->enabled;
}

// Drawing ----------------------------------------------------------------------------------------

bool Device::BeginScene()
{
    // A second call leaves the scene open and returns false. The flag only pairs these two
    // methods; Clear and Draw do not look at it.
    return !std::exchange(m_pParts->inScene, true);
}

bool Device::EndScene()
{
    // Hands the queued commands over without waiting for them, and does so even if no scene was
    // open.
    glFlush();
    return std::exchange(m_pParts->inScene, false);
}

void Device::Clear(const ClearValues& values)
{
    GlContext& context = m_pParts->context;
    const Rect area = m_pParts->state.Reach();
    if (area.IsEmpty())
        return;
    // Depth and stencil need none of the target's pixels, but the draws after the clear do: those that
    // memory holds newer go up before it. Sent after it, they would have a rasteriser finish the clear on
    // its own first, which on a software one is a whole round of its threads for nothing.
    if (IsDrawHashing()) {
        const auto hashOptional = [](const auto& value, uint64_t hash) {
            return value ? HashValue(*value, HashValue(true, hash)) : HashValue(false, hash);
        };
        AddToDrawHash(
            hashOptional(values.color, hashOptional(values.depth, hashOptional(values.stencil, HashValue(area)))));
    }
    const Rect fetched = AreDrawsDiscarded() ? Rect{} : Viewport();
    // A colour clear replaces the whole area, so what memory holds newer there need not go up. The
    // bind also runs while draws are discarded; only the GL calls below are then left out.
    const bool bound = values.color ? RenderTarget().BindFramebuffer(context, area, Access::Overwrite)
                                    : RenderTarget().BindFramebuffer(context, fetched, Access::Read);
    if (!bound || AreDrawsDiscarded())
        return;
    // glClear pays no heed to the GL viewport, only to the scissor box, so the area has to go
    // along.
    context.SetViewport(Viewport(), area);
    // glClear obeys the write masks, so those of the last draw must be out of the way first.
    context.SetFixedState({});

    const ColorValue color = UnpackColor(values.color.value_or(0));
    glClearColor(color.r, color.g, color.b, color.a);
    glClearDepth(values.depth.value_or(1.0f));
    glClearStencil(values.stencil.value_or(0));
    glClear((values.color ? GL_COLOR_BUFFER_BIT : 0) | (values.depth ? GL_DEPTH_BUFFER_BIT : 0) |
            (values.stencil ? GL_STENCIL_BUFFER_BIT : 0));
}

bool Device::Draw(Primitive primitive, VertexFormat format, std::span<const std::byte> vertices,
                  std::optional<std::span<const uint16_t>> indices)
{
    const size_t stride = VertexLayoutOf(format).size;
    // Without indices, bytes at the end that do not fill a whole vertex are dropped by the
    // division.
    const size_t triangles = TriangleCount(primitive, indices ? indices->size() : vertices.size() / stride);
    if (triangles == 0)
        return true;
    if (indices) {
        // One scan gives both the check and the part of the vertices that the indices use.
        const size_t used = HighestIndex(*indices) + size_t{1};
        if (used > vertices.size() / stride)
            return false;
        // With 99 as the highest index the first 100 vertices stay; those after them are neither
        // hashed nor sent.
        vertices = vertices.first(used * stride);
    }

    Parts& parts = *m_pParts;
    const Rect area = parts.state.Reach();
    // Out of reach is a success, not a failure, and is not counted as a draw.
    if (area.IsEmpty())
        return true;
    ++Counters().draws;
    Counters().triangles += triangles;
    if (IsDrawHashing()) {
        const uint64_t hash = HashValue(format, HashValue(primitive, HashOfState(parts.state)));
        AddToDrawHash(
            HashBytes(std::as_bytes(indices.value_or(std::span<const uint16_t>())), HashBytes(vertices, hash)));
    }
    // Comes after the checks, counters and hash, so those are the same whether or not draws are
    // discarded, but before the target is touched.
    if (AreDrawsDiscarded())
        return true;

    // The first step that fails stops the rest. Modify keeps the old pixels, since the triangles
    // may cover only part of the area.
    return parts.target->BindFramebuffer(parts.context, area, Access::Modify) &&
           parts.pipeline.Bind(parts.state, format) &&
           parts.stream.Draw(primitive, format, vertices, indices.value_or(std::span<const uint16_t>()));
}

Rect Device::DrawnArea(Primitive primitive, VertexFormat format, std::span<const std::byte> vertices,
                       std::span<const uint16_t> indices) const
{
    const size_t stride = VertexLayoutOf(format).size;
    if (!AreIndicesInside(indices, vertices.size() / stride))
        return {};
    const DeviceState& state = m_pParts->state;
    // Culling, the depth test and the clip plane are left out. They could only take pixels away,
    // so the result may be too large but not too small for them.
    const Matrix4 toClip = ChainTransforms(state.Matrix(Transform::World), state.Matrix(Transform::View),
                                           state.Matrix(Transform::Projection));
    // The namespace is named because the member of the same name would hide the free function. The
    // intersection brings in the scissor.
    return platform::DrawnArea(toClip, state.viewport, primitive, vertices, stride, indices)
        .Intersection(state.Reach());
}

void Device::PreLoad(Texture* texture)
{
    if (!texture)
        return;
    if (IsDrawHashing())
        texture->ContentHash(); // before its levels may go
    if (!AreDrawsDiscarded())
        TextureCopies::Get().PreLoad(m_pParts->context, *texture);
}

void Device::EvictManagedTextures()
{
    TextureCopies::Get().EvictManaged();
}

} // namespace platform
