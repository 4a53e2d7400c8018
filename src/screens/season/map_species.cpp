/*
 * Finds which species a map holds by matching its tags against the game library's list.
 * LoadSpeciesList parses that list, and LoadMapSpecies reads the map's header, takes a population
 * from each tag and looks it up with FindSpecies. The slots it passes on are used as array indexes
 * by the screens, so they are checked once, while parsing.
 */
#include "screens/season/map_species.h"

#include "actors/records/season_stats.h"
#include "core/text/text.h"
#include "core/values/object_def.h"
#include "hunter/choices/map_list.h"
#include "hunter/host.h"
#include "world/zone/map_tq3.h"

#include <algorithm>

namespace {

constexpr std::string_view kPopulationPrefix = "pop";

// Up to the first colon, which is dropped from the text too.
std::string_view TakeField(std::string_view& text)
{
    // "3:Elk:Big Elk" gives "3" and leaves "Elk:Big Elk". Without a colon the whole text is the
    // field, and the min keeps the removal from passing its end.
    const std::string_view field = text.substr(0, text.find(':'));
    text.remove_prefix(std::min(field.size() + 1, text.size()));
    return field;
}

// Empty for a tag that names none.
std::string_view GetPopulation(std::string_view tagName)
{
    // The tag must be at least two characters longer than the prefix: "pop-" yields nothing,
    // "pop-Elk" yields "Elk".
    if (tagName.size() <= kPopulationPrefix.size() + 1 || !StartsWithNoCase(tagName, kPopulationPrefix))
        return {};
    const size_t hyphen = tagName.find('-');
    return hyphen == std::string_view::npos ? tagName : tagName.substr(hyphen + 1);
}

} // namespace

SSpeciesList LoadSpeciesList()
{
    const SObjectDefList* objects = HunterHost().GetObjectList();
    const SObjectDef* definition = objects ? objects->Find("AnimalSpecies") : nullptr;
    SSpeciesList species;
    for (int number = 0; definition; ++number) {
        std::string_view text = definition->GetValue(FormatText("Species%02d", number));
        // The first empty value ends the list, so the numbers must run on without a gap.
        if (text.empty())
            break;
        const int slot = ParseInt(TakeField(text));
        const std::string_view population = TakeField(text);
        // A bad entry is skipped without ending the list. Since no empty population gets in, a tag
        // that names none can match nothing in LoadMapSpecies.
        if (slot >= 0 && slot < SVSStats::kSpeciesCount && !population.empty())
            species.push_back({slot, std::string(population), std::string(text)});
    }
    return species;
}

const SSpecies* FindSpecies(const SSpeciesList& species, std::string_view population)
{
    const auto found = std::ranges::find_if(
        species, [&](const SSpecies& entry) { return EqualsNoCase(entry.population, population); });
    return found == species.end() ? nullptr : &*found;
}

SSpeciesList LoadMapSpecies(const SSpeciesList& species, std::string_view mapFile)
{
    SMapTQ3 zone;
    if (!ReadZoneHeader({}, HunterHost().GetBasePath() + "\\maps\\" + std::string(mapFile), zone))
        return {};

    SSpeciesList found;
    for (const SMapTQ3Tag& tag : zone.GetContents().tags) {
        const std::string_view population = GetPopulation(tag.name);
        // The limit keeps the rows' ids apart: 32 values take 5050 to 5081, below the names at
        // 5100.
        if (const SSpecies* known = FindSpecies(species, population); known && found.size() < kSpeciesRowCount)
            found.push_back({known->slot, std::string(population), known->displayText});
    }
    return found;
}
