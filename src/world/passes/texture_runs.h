// Walks a sorted draw list by runs of items that share a texture.
#pragma once

#include "platform/gpu/device.h"
#include "world/device/render_device.h"
#include "world/passes/draw_lists.h"
#include "world/textures/texture_object.h"
#include "world/textures/texture_store.h"

#include <algorithm>
#include <utility>

// Calls `draw(run, texture)` for each run whose texture exists. The next run's texture is on its way to
// the device by then. `prepare(first item)` is called for each run before its texture is used at all.
template <class Draw, class Prepare>
void ForEachTextureRun(std::span<const SD3D6DrawItem> items, const STextureStore& textures, const SRenderDevice& device,
                       Draw&& draw, Prepare&& prepare)
{
    if (!items.empty())
        prepare(items.front());
    for (auto first = items.begin(); first != items.end();) {
        const auto end = std::find_if(first, items.end(), [&](auto& item) { return item.texture != first->texture; });
        if (end != items.end())
            prepare(*end);
        if (const SD3D6Lock* next = end == items.end() ? nullptr : textures.Find(end->texture))
            device.GetDevice()->PreLoad(next->GetSurface());
        if (const SD3D6Lock* texture = textures.Find(first->texture))
            draw(std::span(first, end), *texture);
        first = end;
    }
}

template <class Draw>
void ForEachTextureRun(std::span<const SD3D6DrawItem> items, const STextureStore& textures, const SRenderDevice& device,
                       Draw&& draw)
{
    ForEachTextureRun(items, textures, device, std::forward<Draw>(draw), [](const SD3D6DrawItem&) {});
}
