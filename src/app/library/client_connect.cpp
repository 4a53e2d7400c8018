#include "app/library/game_library.h"

void SClientConnect::CopyFrom(const SClientConnect& other)
{
    m_Values.CopyDefDifferences(&other.m_Values, &m_Values);
    for (SObjectDef* item : m_lItems)
        item->CopyDefDifferences(other.m_lItems.Find(item->GetName()), item);

    if (other.m_lItems.GetCount() <= m_lItems.GetCount())
        return;
    for (const SObjectDef* item : other.m_lItems) {
        if (!m_lItems.Find(item->GetName())) {
            SObjectDef* copy = m_lItems.AddTail(std::make_unique<SObjectDef>());
            copy->CopyDefDifferences(item, copy);
        }
    }
}
