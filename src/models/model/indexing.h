// Lookups by an index or a name that may be wrong, shared by the model classes.
#pragma once

#include "core/text/text.h"

#include <algorithm>
#include <iterator>

template <class Array>
bool IsIndexOf(const Array& array, int index)
{
    return index >= 0 && index < std::ssize(array);
}

// Null for an index out of range.
template <class Array>
auto* ElementAt(Array& array, int index)
{
    return IsIndexOf(array, index) ? &array[index] : nullptr;
}

// Of the first match; -1 when there is none.
template <class Array, class Matches>
int IndexWhere(const Array& array, Matches matches)
{
    const auto found = std::find_if(array.begin(), array.end(), matches);
    return found == array.end() ? -1 : static_cast<int>(found - array.begin());
}

// Of the first record with that name, in any letter case.
template <class Array>
int IndexOfName(const Array& records, std::string_view name)
{
    return IndexWhere(records, [&](const auto& record) { return EqualsNoCase(record.name, name); });
}
