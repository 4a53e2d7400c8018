// Which of the game library's items a screen offers.
#include "hunter/equipment/equipment_rules.h"
#include "hunter/host.h"
#include "hunter/records/hunter_info.h"

#include <algorithm>

namespace {

constexpr std::string_view kBaseDefinitions[] = {"InvCropSeed", "InvBait", "InvBlind",        "Permit",
                                                 "InvItem",     "GameTag", "PlayerAttractant"};

constexpr int kLastPrimitivePeriod = 2;

template <class Predicate>
void DeleteItemsIf(SObjectDefList& list, Predicate unwanted)
{
    // Walks a copy of the list, because deleting from the list being walked would upset the loop.
    // The copy holds the same pointers, and none is used again after its item is deleted.
    for (SObjectDef* item : SObjectDefList(list)) {
        if (unwanted(*item))
            list.RemoveAndDelete(item);
    }
}

bool IsModern(const SObjectDef& item)
{
    // A value of 0 makes any item modern, not just a weapon, so the rule also strikes equipment
    // that is not marked as allowed.
    return item.GetInt("VSAllowForPrimative") == 0;
}

// Null in any other kind of hunt.
const SHunterInfo* GetSeasonHunter()
{
    return HunterHost().GetGameType() == SGameType::Season ? HunterHost().GetCurrentHunter() : nullptr;
}

} // namespace

void SEquipmentRules::BuildItemCatalog()
{
    // Ends the life of all former entries, so no pointer into the catalog may be kept across a
    // rebuild. Without a library the catalog simply stays empty.
    m_lCatalog.DeleteAll();
    if (const SObjectDefList* library = HunterHost().GetObjectList()) {
        SObjectDefList items;
        library->GetDerived("InvWeapon", items);
        library->GetDerived("InvItem", items);
        for (const SObjectDef* item : items) {
            // A name gets one entry only. When a definition turns up again, its values are copied
            // over the entry that is already there.
            if (SObjectDef* entry = m_lCatalog.Find(item->GetName()))
                entry->CopyDefDifferences(item, entry);
            else
                m_lCatalog.AddTail(CopyItem(*item));
        }
    }
    // Has to run before CollectCategories, so that a base definition does not contribute a
    // category of its own.
    RemoveBaseDefinitions();
    if (m_eKind == Kind::Scope)
        ApplyPrimitiveWeaponsRule();
    CollectCategories();
    // Runs after the categories were collected, so a category can stay listed although all its
    // permits are removed here.
    RemoveUnlistedPermits();
}

void SEquipmentRules::RemoveBaseDefinitions()
{
    // Compares the item's own name, so items that derive from these definitions stay.
    DeleteItemsIf(m_lCatalog, [](const SObjectDef& item) {
        return std::ranges::find(kBaseDefinitions, item.GetName()) != std::end(kBaseDefinitions);
    });
}

void SEquipmentRules::CollectCategories()
{
    for (const SObjectDef* item : GetCatalog()) {
        const SString& category = item->GetValue("Category");
        // Letter case is ignored and the first spelling is kept. Categories from an earlier build
        // stay and are not added twice.
        const auto isSame = [&](const std::string& known) { return EqualsNoCase(known, category); };
        if (!category.IsEmpty() && std::ranges::none_of(m_rView.categories, isSame))
            m_rView.categories.push_back(category.ToString());
    }
}

void SEquipmentRules::ApplyPrimitiveWeaponsRule()
{
    const SHunterInfo* hunter = GetSeasonHunter();
    // Periods up to and including 2 are restricted; from 3 on nothing is removed.
    if (!hunter || hunter->GetCurrentPeriod() > kLastPrimitivePeriod)
        return;

    // The names are copied first, because removing an item while walking the carried list would
    // upset the loop, and its name would go with it.
    std::vector<std::string> forbidden;
    for (const SObjectDef* item : hunter->GetCarried()) {
        if (IsModern(*item))
            forbidden.push_back(item->GetName());
    }

    // The inventory's procedure removes only what is still in the catalog; the scope screen's never
    // refuses what is not.
    if (m_eKind == Kind::Inventory) {
        for (const std::string& name : forbidden)
            RemoveItemFromHunter(name);
    }
    DeleteItemsIf(m_lCatalog, IsModern);
    if (m_eKind == Kind::Scope) {
        for (const std::string& name : forbidden)
            RemoveFitting(name);
    }
}

bool SEquipmentRules::IsPermitInRuleSet(const SObjectDef& ruleObject, std::string_view permitName)
{
    return MatchesRuleSet(ruleObject, permitName);
}

void SEquipmentRules::RemoveUnlistedPermits()
{
    const SHunterInfo* hunter = GetSeasonHunter();
    const SObjectDef* rules = hunter ? hunter->m_Season.FindRuleObject() : nullptr;
    // Outside a season hunt, or when the season has no rule object, every permit stays on offer.
    if (!rules)
        return;
    DeleteItemsIf(m_lCatalog, [rules](const SObjectDef& item) {
        return item.IsDerivedFrom("Permit") && !IsPermitInRuleSet(*rules, item.GetName());
    });
}
