// The places that the map's author marked, and the fixed objects that the renderer shows at some.
#pragma once

#include "models/instance/model_handle.h"
#include "world/records/actor_desc.h"
#include "world/zone/map_records.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

class SCatalog;
class SModelStore;
struct SParserState;
struct SZoneContents;

// What placing the objects needs of the renderer: the ground's height at a point, and linking an
// object into the cells under it.
struct SMapObjectSite {
    std::function<float(double x, double z)> groundHeight;
    std::function<void(ActorDesc& object)> link;
};

class SMapObjects {
public:
    // Moves both lists of model outputs out of the zone.
    void TakeOutputs(SZoneContents& zone);
    // Fetches the catalog resources that the first list places.
    void RequestResources(SModelStore& models) const;
    // Makes the objects of both lists and links them into the renderer's cells.
    void Place(const SMapObjectSite& site, const SParserState& state, SCatalog* catalog, SModelStore& models);
    // The cells must not hold the objects any more.
    void Clear() { *this = {}; }

    // The first list, which the game library reads.
    std::vector<SMapTQ3Model_Output>& GetOutputs() { return m_aOutputs; }
    const std::deque<ActorDesc>& GetObjects() const { return m_aObjects; }

private:
    void AddObject(const SMapObjectSite& site, const SMapTQ3Model_Output& output, QFMHandle& instance);

    std::vector<SMapTQ3Model_Output> m_aOutputs;
    std::vector<SMapTQ3Model_Output> m_aSecondOutputs;
    std::deque<ActorDesc> m_aObjects;
    std::vector<std::unique_ptr<QFMHandle>> m_apOwnInstances; // those of the second list
};
