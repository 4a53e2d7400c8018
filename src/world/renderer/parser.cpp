/*
 * Holds the parts of the renderer interface that need no device: running session steps in order,
 * turning pixels into world directions, the offset table, model lookup by catalog key, and plain
 * access to the shared state. Most of these are built on the virtual calls that the implementation
 * supplies, so StartSession drives InitSession, the screen functions read the camera getters, and
 * the model and decal helpers end in LoadModel and SetDecal. Callbacks and results live in
 * m_State, which the implementation shares.
 */
#include "world/renderer/parser.h"

#include "core/resources/catalog.h"
#include "core/resources/file_handler.h"
#include "models/instance/model_handle.h"
#include "world/geometry/tag_transform.h"
#include "world/models/model_store.h"
#include "world/session/renderer_context.h"

DEFINE_CLASS_RECORD(SParser, SObject, kNoSchema);

namespace {

bool IsTableIndex(int index)
{
    return index >= 0 && index < static_cast<int>(std::tuple_size_v<SParserState::OffsetTable>);
}

int16_t GetTableAnswer(int16_t index)
{
    // Index 0 answers 69, while -1 answers -1.
    return IsTableIndex(index) ? static_cast<int16_t>(3 * index + 69) : index;
}

} // namespace

SParser::SParser(SRendererContext& context) : m_rContext(context) {}

SParser::~SParser() = default;

const char* SParser::GetName() const
{
    return "TQ3 Generic Parser";
}

void SParser::EndRunningSession()
{
    // Read once before the loop, so the number of steps stays that of the session being ended even
    // if a step resets the type in the state.
    const SSessionType type = GetSessionType();
    for (int step = 0; type != SSessionType::None && step < GetEndSessionSteps(type); ++step)
        EndSession(step);
}

// Does not end a running session first; the caller does that. A failing step stops the loop, and
// the steps before it are not undone here.
bool SParser::StartSession(SSessionType type, SSessionSettings settings)
{
    for (int step = 0; step < GetInitSessionSteps(type); ++step) {
        if (!InitSession(type, settings, step))
            return false;
    }
    return true;
}

void SParser::IncrementCounter()
{
    // Unsigned, so the count wraps to 0 instead of overflowing.
    ++m_uCounter;
}

bool SParser::ScreenToWorldRay(SPoint point, SVector& origin, SVector& direction) const
{
    GetCameraPosition(origin.x, origin.y, origin.z);
    return ScreenToWorldDirection(point, direction);
}

bool SParser::ScreenToWorldAngles(SPoint point, SVector& angles) const
{
    SVector direction;
    ScreenToWorldDirection(point, direction);
    angles = direction.GetAngles();
    // Converted in place because angles cross this interface in radians.
    angles.ToRadians();
    return true;
}

bool SParser::ScreenToWorldDirection(SPoint point, SVector& direction) const
{
    float pitch, yaw, roll, fov, secondFov, nearPlane, farPlane;
    SRect view, clip;
    GetCameraAngles(pitch, yaw, roll);
    GetProjection(fov, secondFov, nearPlane, farPlane);
    GetViewport(view, clip);

    // Both axes go by the width, as the field of view does. Without a viewport, straight ahead.
    const float halfWidth = 0.5f * IntToFloat(view.Width());
    // World units per pixel on a plane one unit ahead. With a view 800 wide and a field of view of
    // 90 degrees, halfWidth is 400 and tan(45) is 1, giving 0.0025; a pixel 400 right of the
    // centre gets x = 1, which is 45 degrees off the axis.
    const float perPixel = halfWidth != 0.0f ? std::tan(DegreesToRadians(0.5f * fov)) / halfWidth : 0.0f;
    const SPoint offset = point - view.Center();
    // Screen y grows downwards and world y upwards, hence the minus.
    direction = SVector{IntToFloat(offset.x) * perPixel, -IntToFloat(offset.y) * perPixel, 1.0f}.Normalized();
    // Pitch has to come before yaw: it tilts about the camera's own sideways axis, which is the x
    // axis only until the yaw turns it.
    direction.RotateX(pitch);
    direction.RotateY(yaw);
    return true;
}

void SParser::SetDateTime(int year, int month, int day, int hour, int minute, int second)
{
    m_tWorldDate = platform::FromLocalTime({year, month, day, hour, minute, second});
}

int16_t SParser::SetTableEntry(int16_t index, float a, float b, float c)
{
    if (IsTableIndex(index))
        m_State.offsetTable[index] = {a, b, c};
    return GetTableAnswer(index);
}

int16_t SParser::GetTableEntry(int16_t index, float& a, float& b, float& c) const
{
    // Out of range, a, b and c keep what the caller had in them. The answer tells the cases apart,
    // since 3 * index + 69 never equals a whole index.
    if (IsTableIndex(index)) {
        a = m_State.offsetTable[index].x;
        b = m_State.offsetTable[index].y;
        c = m_State.offsetTable[index].z;
    }
    return GetTableAnswer(index);
}

void SParser::SetShotView(int, float, uint32_t, uint32_t) {}

std::unique_ptr<QFMHandle> SParser::LoadModelByKey(std::string_view group, std::string_view name, std::string_view key)
{
    std::string path;
    if (SCatalog* catalog = m_rContext.GetCatalog()) {
        if (const auto handler = catalog->Acquire<SFileHandler>(SResourceKind::FileHandler, group, name))
            handler->FindFile(key, path);
    }
    // Reached without a catalog, a handler or a match too; the path is then whatever the lookup
    // left, and LoadModel decides what comes of it.
    return LoadModel(path);
}

std::unique_ptr<QFMHandle> SParser::LoadQFMModel(std::string_view group, std::string_view name)
{
    return LoadModelByKey(group, name, "QFM");
}

void SParser::PrepareModel(std::string_view path)
{
    if (m_pModelStore)
        m_pModelStore->PrepareAhead(path);
}

void SParser::GetTagTransform(const ActorDesc* parent, const ActorDesc* child, SMatrix& matrix, bool interpolate)
{
    // Without a child the matrix is left as it was; a null parent is passed on.
    if (child)
        ComposeTagTransform(parent, *child, matrix, interpolate);
}

SVector& SParser::TransformPoint(SVector& point, const SMatrix& matrix) const
{
    return point = matrix.TransformPoint(point);
}

SParserEnvironment* SParser::GetEnvironment()
{
    // Points into the renderer's own state: writes take effect there directly, and the pointer
    // dies with the renderer.
    return &m_State.environment;
}

void SParser::AddDecal(int16_t texture, float x, float z, float yaw, float scale, bool mirror, int32_t d, int32_t e,
                       int16_t secondIndex, int32_t tag, int32_t slot)
{
    // Packs the arguments into an actor record. Mirroring travels as a first angle of pi, and
    // secondIndex rides in particleCount. The record lives only for this call, so a SetDecal
    // implementation must copy what it keeps.
    const ActorDesc decal{.flags = ActorDesc::Draw,
                          .decalD = d,
                          .decalE = e,
                          .textureIndex = texture,
                          .particleCount = secondIndex,
                          .position = {x, 0.0f, z},
                          .angles = {mirror ? kPi : 0.0f, yaw, 0.0f},
                          .scale = scale,
                          .kind = ActorDesc::Kind::Particles,
                          .subKind = ActorDesc::Mesh};
    SetDecal(decal, ActorDesc::Mesh, tag, slot);
}

void SParser::SetLightDirection(const SVector&) {}

void SParser::SetFogScale(float) {}

SParserTraceResult* SParser::GetTraceResult()
{
    return &m_State.traceResult;
}

void SParser::SetActorDescCallback(ActorDescCallback callback)
{
    // There is one slot for each kind of callback, so a new one replaces the former.
    m_State.actorDescCallback = callback;
}

void SParser::SetProgressCallback(ProgressCallback callback)
{
    m_State.progressCallback = callback;
}

void SParser::SetActorEnumCallback(ActorEnumCallback callback)
{
    m_State.actorEnumCallback = callback;
}

void SParser::SetDateRangeCallback(DateRangeCallback callback)
{
    m_State.dateRangeCallback = callback;
}
