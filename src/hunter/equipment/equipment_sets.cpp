// The sets of DefEquip.cfg, with which a hunter starts out.
#include "core/settings/config_data.h"
#include "core/values/object_parser.h"
#include "hunter/equipment/equipment_rules.h"
#include "hunter/host.h"
#include "hunter/records/hunter_list.h"

SHunterInfo* SEquipmentRules::CreateHunterWithEquipment(std::string_view hunterName, std::string_view setName,
                                                        const SObjectDefList* items)
{
    SHunterHost& host = HunterHost();
    SHunterInfoList* hunters = host.LoadHunterFile(false);
    if (!hunters)
        return nullptr;
    SHunterInfo* hunter = hunters->AddTail(std::make_unique<SHunterInfo>(hunterName));
    hunters->SetDirty();
    host.SetCurrentHunter(hunter);

    m_pBorrowedCatalog = items;
    GiveSet(setName);
    m_pBorrowedCatalog = nullptr;

    if (CConfigData* config = host.GetConfig())
        config->system.sys_lasthunter = hunter->m_strName;
    return hunter;
}

void SEquipmentRules::GiveDefaultEquipment()
{
    SHunterInfo* hunter = HunterHost().GetCurrentHunter();
    if (!hunter)
        return;
    m_bNoJump = true;
    hunter->SetDirty();
    GiveSet("SinglePlayer");
    hunter->m_bNeedsDefaultEquipment = false;
}

void SEquipmentRules::GiveSet(std::string_view setName)
{
    SOwningObjectDefList sets;
    SObjectParser parser;
    parser.SetTargetList(&sets);
    parser.ParseFile("DefEquip.cfg");
    const SObjectDef* set = sets.Find(setName);
    if (!set)
        return;

    for (int number = 0;; ++number) {
        const SString& name = set->GetValue(FormatText("Item%02d", number));
        if (name.IsEmpty())
            return;
        if (const SObjectDef* item = GetCatalog().Find(name))
            GiveItem(*item);
    }
}

// Nobody is asked: a fitting goes to the last weapon that takes it, so a set lists it after its weapon.
void SEquipmentRules::GiveItem(const SObjectDef& item)
{
    if (IsScope(item) || IsAmmo(item)) {
        if (const std::vector<SObjectDef*> weapons = ListWeaponsFor(item); !weapons.empty())
            Fit(item, *weapons.back());
    } else if (!GetCarried().Find(item.GetName())) {
        // He may have it from another set. The player asked for nothing, so there is nothing to refuse.
        AddItemToHunter(item.GetName());
    }
}
