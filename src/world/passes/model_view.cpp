#include "world/passes/model_view.h"

#include "platform/gpu/device.h"
#include "world/device/render_device.h"
#include "world/passes/scene_drawer.h"
#include "world/passes/triangle_stream.h"
#include "world/scene/scene_lights.h"
#include "world/session/parser_state.h"
#include "world/session/render_settings.h"
#include "world/session/renderer_context.h"

#include <optional>
#include <vector>

namespace {

// Without the switch, the models are drawn over what the screen has put there.
void QFMV_ClearTarget(SD3D6Raster& raster, const SModelViewSettings& settings)
{
    if (settings.clearSwitch)
        raster.ClearTarget(settings.clearColor);
}

void QFMV_DrawItems(std::span<const SParseQFMV> items, SObjectPass& objects)
{
    SD3D6DrawContext context = objects.MakeContext();
    for (const SParseQFMV& item : items)
        objects.DrawLinkedObject(context, item.object, item.flags);
}

// Where the listed items' triangles land on the target, worked out from the same vertices that the passes
// will send. The whole viewport when an item is of a kind that a model view does not collect.
platform::Rect QFMV_DrawnArea(const SDrawLists& lists, platform::Device& device)
{
    using Kind = SD3D6DrawItem::Kind;
    std::vector<SD3D6LitVertex> buffer;
    int32_t vertices = 0;
    int32_t triangles = 0;
    platform::Rect area;
    for (const std::span<const SD3D6DrawItem> list : {lists.GetBatchList(), lists.GetBlendList()}) {
        for (const SD3D6DrawItem& item : list) {
            const auto room = static_cast<size_t>(std::max(item.vertexCount, 0));
            if (buffer.size() < room)
                buffer.resize(room);
            STriangleStream stream;
            stream.SetTarget({.device = &device, .vertexCounter = &vertices, .triangleCounter = &triangles});
            stream.SetBuffer(std::span(buffer).first(room));
            switch (item.kind) {
            case Kind::ModelGroup: stream.AddModel(*item.Get<SD3D6ModelBatch>(), kWhiteVertex); break;
            case Kind::Triangle:
            case Kind::TreeTriangle:
            case Kind::WaterTriangle:
            case Kind::ShadowTriangle: stream.AddTriangles(item.GetVertices()); break;
            case Kind::Quads: stream.AddQuads(item.GetVertices()); break;
            case Kind::SpriteUpper: stream.AddSpriteUpper(*item.Get<SD3D6Sprite>(), kWhiteVertex); break;
            case Kind::SpriteLower: stream.AddSpriteLower(*item.Get<SD3D6Sprite>(), kWhiteVertex, kWhiteVertex); break;
            default: return device.Viewport();
            }
            area = area.Union(stream.GetPendingArea());
        }
    }
    return area;
}

// While it lives, the device keeps to the part of the target that the figure covers, so that the rasteriser
// clears, and the read-back fetches, no more than that. Only without a clear of the colour: the models then
// change nothing of the screen's picture outside their own triangles.
class FigureScissor {
public:
    FigureScissor(platform::Device& device, const std::optional<platform::Rect>& area)
        : m_rDevice(device), m_Former(device.Scissor())
    {
        if (area)
            device.SetScissor(m_Former ? m_Former->Intersection(*area) : *area);
    }
    ~FigureScissor() { m_rDevice.SetScissor(m_Former); }
    FigureScissor(const FigureScissor&) = delete;
    FigureScissor& operator=(const FigureScissor&) = delete;

private:
    platform::Device& m_rDevice;
    std::optional<platform::Rect> m_Former;
};

} // namespace

void QFMV_RenderFrame(const SModelViewParts& parts, SSceneDrawer& scene)
{
    const STracedOperation traced(parts.state, "QFMV_RenderFrame");
    parts.context.GetFrameStatistics() = {};
    SD3D6Raster& raster = *parts.device.GetRaster();
    platform::Device& device = *raster.GetDevice();
    device.BeginScene();
    parts.lights.QFMV_SetLights();

    // Collecting sends nothing to the device, so the figure's place is known before the clears.
    scene.Reset();
    QFMV_DrawItems(parts.sceneItems, scene.GetObjectPass());
    scene.Sort();
    const bool keepsScreen = !parts.settings.modelView.clearSwitch;
    const FigureScissor scissor(device,
                                keepsScreen ? std::optional(QFMV_DrawnArea(scene.GetLists(), device)) : std::nullopt);
    QFMV_ClearTarget(raster, parts.settings.modelView);
    raster.ClearZBuffer();
    scene.Draw();
    device.EndScene();
}
