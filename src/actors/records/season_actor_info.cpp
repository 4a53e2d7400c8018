/*
 * Stores one animal's values, position and version, in that order, then each series with its own
 * 32-bit count.
 */
#include "actors/records/season_actor_info.h"

#include "core/archive/archive.h"

DEFINE_CLASS_RECORD(SVSActorInfo, SObject, 1);

void SVSActorInfo::Serialize(SArchive& archive)
{
    if (!m_pValues)
        return;
    int32_t version = 1;
    archive.Transfer(*m_pValues, m_vPosition, version);
    for (std::vector<float>& series : m_aSeries)
        archive.TransferWithCount32(series);
}
