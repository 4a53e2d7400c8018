/*
 * Pairs two item lists in three rounds over one result, the strictest first, so a close match is
 * made before a looser one can take its counterpart.
 */
#include "app/library/item_pairing.h"

#include "core/text/text.h"
#include "core/values/object_def.h"
#include "hunter/equipment/fittings.h"

#include <algorithm>

namespace {

bool ShareName(const SObjectDef& a, const SObjectDef& b)
{
    return EqualsNoCase(a.GetName(), b.GetName());
}

bool AreTwins(const SObjectDef& a, const SObjectDef& b)
{
    return ShareName(a, b) && EqualsNoCase(a.GetValue(kOwnerKeys.name), b.GetValue(kOwnerKeys.name));
}

// With two like scopes on one weapon and one such scope as the only other item, the first takes it
// in round one, and the second finds it taken until round three lets it share.
constexpr struct {
    bool (*matches)(const SObjectDef&, const SObjectDef&);
    bool mayShare;
} kRounds[] = {{AreTwins, false}, {ShareName, false}, {AreTwins, true}};

} // namespace

std::vector<SObjectDef*> PairItems(const SObjectDefList& items, const SObjectDefList& others)
{
    std::vector<SObjectDef*> pairs(items.GetCount());
    for (const auto& round : kRounds) {
        for (int i = 0; i < items.GetCount(); ++i) {
            const auto other = std::ranges::find_if(others, [&](const SObjectDef* candidate) {
                return round.matches(*items.GetAt(i), *candidate) &&
                       (round.mayShare || std::ranges::count(pairs, candidate) == 0);
            });
            // A pair made in an earlier round stays.
            if (!pairs[i] && other != others.end())
                pairs[i] = *other;
        }
    }
    return pairs;
}
