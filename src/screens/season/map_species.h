// The species that a virtual season has limits for: those of the game library's "AnimalSpecies" whose
// population the season's area names in a "pop-" tag.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The calendar and the bag limits screen have a row for each.
inline constexpr int kSpeciesRowCount = 32;
inline constexpr int kFirstSpeciesValue = 5050;
inline constexpr int kFirstSpeciesName = 5100;

struct SSpecies {
    int slot = 0; // among the season's bag limits and counts; always one that exists
    std::string population;
    std::string displayText;
};

using SSpeciesList = std::vector<SSpecies>;

// From the values "Species00" and on, each "slot:population:display text".
SSpeciesList LoadSpeciesList();
// In any case; null when there is none.
const SSpecies* FindSpecies(const SSpeciesList& species, std::string_view population);
// In the order of the tags, and no more than there are rows. A file that cannot be read gets a message.
SSpeciesList LoadMapSpecies(const SSpeciesList& species, std::string_view mapFile);
