// SVSActorInfo: the stored state of one animal of a virtual season. The game library owns these and
// gives the contents their meaning.
#pragma once

#include "core/math/vector.h"
#include "core/values/data_collection.h"

class SVSActorInfo : public SObject {
    DECLARE_CLASS_RECORD;

    // Does nothing for a record whose values were taken away.
    void Serialize(SArchive& archive) override;

    std::unique_ptr<SDataCollection> m_pValues = std::make_unique<SDataCollection>(0, 1);
    SVector m_vPosition;
    std::array<std::vector<float>, 4> m_aSeries;
};
