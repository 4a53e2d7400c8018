/*
 * Carries a bio through an archive in one sequence for both directions, so reordering it would
 * misread existing files.
 */
#include "hunter/records/hunter_bio.h"

#include "core/archive/archive.h"

DEFINE_CLASS_RECORD(SHunterBio, SObject, 1);

void SHunterBio::Serialize(SArchive& archive)
{
    int32_t version = 1;
    archive.Transfer(version);
    for (int index : {0, 1, 3, 4, 2, 5, 6}) // the file's order
        archive.Transfer(m_astrSpare[index]);
    archive.Transfer(m_strNotes);
}
