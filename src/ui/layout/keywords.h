// The form of the tables that say which item a keyword makes.
#pragma once

#include "core/text/text.h"
#include "ui/layout/layout_item.h"

#include <memory>
#include <span>

struct SLayoutKeyword {
    std::string_view name;
    std::unique_ptr<SLayoutItem> (*create)();
};

template <class Item, auto... kArguments>
std::unique_ptr<SLayoutItem> NewItem()
{
    return std::make_unique<Item>(kArguments...);
}

// Null for a word that is not in the table.
inline std::unique_ptr<SLayoutItem> CreateFromTable(std::span<const SLayoutKeyword> table, std::string_view word)
{
    for (const SLayoutKeyword& keyword : table) {
        if (EqualsNoCase(keyword.name, word))
            return keyword.create();
    }
    return nullptr;
}
