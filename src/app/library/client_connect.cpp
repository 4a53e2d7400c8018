/*
 * Merges another hunt set-up into this one: first the values, then the paired items, and at the
 * end copies of the items that found no partner.
 */
#include "app/library/game_library.h"
#include "app/library/item_pairing.h"

#include <algorithm>

void SClientConnect::CopyFrom(const SClientConnect& other)
{
    m_Values.CopyDefDifferences(&other.m_Values, &m_Values);
    const std::vector<SObjectDef*> sources = PairItems(m_lItems, other.m_lItems);
    for (int i = 0; i < m_lItems.GetCount(); ++i)
        m_lItems.GetAt(i)->CopyDefDifferences(sources[i], m_lItems.GetAt(i));

    // With two own items and three others, an unpaired third is added; with two against two, an
    // unpaired one is left out.
    if (other.m_lItems.GetCount() <= m_lItems.GetCount())
        return;
    for (const SObjectDef* item : other.m_lItems) {
        if (std::ranges::count(sources, item) == 0) {
            SObjectDef* copy = m_lItems.AddTail(std::make_unique<SObjectDef>());
            copy->CopyDefDifferences(item, copy);
        }
    }
}
