// SHunterBio: what a hunter says about himself. Of its eight texts only the notes are in use; the
// others are carried through the file as they are.
#pragma once

#include "core/archive/object.h"

#include <array>
#include <string>

class SHunterBio : public SObject {
    DECLARE_CLASS_RECORD;

    void Serialize(SArchive& archive) override;

    std::array<std::string, 7> m_astrSpare;
    std::string m_strNotes;
};
