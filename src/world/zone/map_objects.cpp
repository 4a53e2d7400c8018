/*
 * Puts the map's marked models into the renderer. The outputs must be taken from the zone before
 * resources are requested or objects placed. Objects of the first list share an instance held by
 * the model store, while each object of the second gets its own, kept here.
 */
#include "world/zone/map_objects.h"

#include "world/models/model_store.h"
#include "world/session/parser_state.h"
#include "world/session/search_paths.h"
#include "world/zone/zone_contents.h"

#include <set>
#include <utility>

namespace {

// How steeply the ground rises toward the right of an object with that yaw.
float GetSlope(const SMapObjectSite& site, const SVector& position, float yaw)
{
    constexpr float kReach = 32.0f;
    const auto [sine, cosine] = SinCos(yaw);
    const SVector offset = SVector{cosine, 0.0f, -sine} * kReach;
    const auto heightAt = [&site](const SVector& point) { return site.groundHeight(point.x, point.z); };
    // The two points lie 64 apart, so a rise of 64 between them gives 45 degrees.
    return std::atan2(heightAt(position + offset) - heightAt(position - offset), 2.0f * kReach);
}

} // namespace

void SMapObjects::TakeOutputs(SZoneContents& zone)
{
    m_aOutputs = std::exchange(zone.modelOutputs, {});
    m_aSecondOutputs = std::exchange(zone.secondModelOutputs, {});
}

void SMapObjects::RequestResources(SModelStore& models) const
{
    std::set<std::string_view> requested;
    for (const SMapTQ3Model_Output& output : m_aOutputs) {
        // Several outputs may name the same model; the set lets each name through once.
        if (output.IsPlaced() && requested.insert(output.name).second)
            models.GetModelResourceIndex(output.name);
    }
}

void SMapObjects::Place(const SMapObjectSite& site, const SParserState& state, SCatalog* catalog, SModelStore& models)
{
    // The instances must exist before the next loop takes the front one; an output whose resource
    // has none is passed over.
    for (SParseModelItem& resource : models.GetResources()) {
        state.ReportProgress();
        models.Instantiate(resource);
    }
    for (const SMapTQ3Model_Output& output : m_aOutputs) {
        const int resource = output.IsPlaced() ? models.FindModelResource(output.name) : -1;
        if (resource >= 0 && !models.GetResources()[resource].instances.empty())
            AddObject(site, output, *models.GetResources()[resource].instances.front());
    }

    // The objects point at these handles, whose addresses stay the same when the vector of owners
    // grows.
    for (const SMapTQ3Model_Output& output : m_aSecondOutputs) {
        const std::string path = output.IsPlaced() ? FindOnSearchPaths(catalog, output.name) : std::string();
        if (std::unique_ptr<QFMHandle> instance = path.empty() ? nullptr : models.LoadScenery(path))
            AddObject(site, output, *m_apOwnInstances.emplace_back(std::move(instance)));
    }
    state.ReportProgress();
}

void SMapObjects::AddObject(const SMapObjectSite& site, const SMapTQ3Model_Output& output, QFMHandle& instance)
{
    // Growing a deque at its end leaves the earlier objects in place, so references given to the
    // link function stay good.
    ActorDesc& object = m_aObjects.emplace_back(ActorDesc{
        .model = &instance,
        .flags = ActorDesc::Draw | ActorDesc::Traceable,
        .position = output.position * kRendererUnitsPerZoneUnit,
        .angles = {output.rotationX, output.rotationY, output.rotationZ},
        .scale = output.scale,
        .subKind = ActorDesc::MapObject,
    });
    // The ground's slopes replace the x and z angles of the record; the yaw stays.
    if (instance.GetRenderState().groundAligned) {
        // A quarter turn to the left puts the object's front on the right.
        object.angles.x = GetSlope(site, object.position, output.rotationY - kHalfPi);
        object.angles.z = GetSlope(site, object.position, output.rotationY);
    }
    site.link(object);
}
