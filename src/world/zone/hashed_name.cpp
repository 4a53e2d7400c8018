/*
 * Folds a name into one byte, ignoring case: "ab" gives 33 ^ 68 = 101.
 */
#include "world/zone/hashed_name.h"

#include "core/text/text.h"

uint8_t HashResourceName(std::string_view name)
{
    uint8_t hash = 0;
    for (std::size_t i = 0; i < name.size(); ++i)
        hash ^= static_cast<uint8_t>((ToLower(name[i]) - '@') << (i % 6));
    return hash;
}
