// Short forms for the definitions that the hunter's tests make and look at.
#pragma once

#include "core/values/object_def.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

using DefValues = std::initializer_list<std::pair<const char*, const char*>>;

inline std::unique_ptr<SObjectDef> MakeDef(std::string_view name, DefValues values = {}, std::string_view base = {})
{
    auto def = std::make_unique<SObjectDef>();
    def->SetName(name);
    def->SetBaseName(base);
    for (const auto& [key, value] : values)
        def->Set(key, value);
    return def;
}

// The names with blanks between them; a fitted item as "name@weapon".
template <class Defs>
std::string ListNames(const Defs& defs)
{
    std::vector<std::string> names;
    for (const SObjectDef* def : defs) {
        const SString& weapon = def->GetValue("SubName");
        names.push_back(def->GetName() + (weapon.IsEmpty() ? "" : '@' + weapon.ToString()));
    }
    return JoinTexts(names, " ");
}

inline std::string ValueOf(const SObjectDef* def, std::string_view key)
{
    return def ? def->GetValue(key).ToString() : "(no such definition)";
}
