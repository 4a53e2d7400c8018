// One row of a statistics record's table: a field, its key, and how a report changes it.
#pragma once

#include "core/math/maths.h"
#include "core/values/data_collection.h"

#include <algorithm>
#include <variant>

// Sum adds the report, Greatest keeps the larger number, and Latest overwrites even with a smaller
// one.
enum class SStatRule { Sum, Greatest, Latest };

// Saturates: a season counts its time in milliseconds.
inline int32_t AddStat(int32_t total, int32_t more)
{
    // A double holds the sum of two 32-bit integers exactly, so nothing overflows before the
    // conversion.
    return FloatToInt(static_cast<double>(total) + more);
}

inline float AddStat(float total, float more)
{
    return total + more;
}

template <class Record>
struct SStatField {
    const char* key;
    std::variant<int32_t Record::*, float Record::*> member;
    SStatRule rule = SStatRule::Sum;

    void Write(const Record& record, SDataCollection& values) const
    {
        std::visit([&](auto field) { values.Set(key, record.*field); }, member);
    }

    void Add(Record& record, const SDataCollection& values) const
    {
        // The variant's type picks the getter. `count` points to a pointer to member, hence the
        // two stars.
        if (const auto* count = std::get_if<int32_t Record::*>(&member))
            Fold(record.**count, values.GetInt(key));
        else
            Fold(record.*std::get<float Record::*>(member), values.GetFloat(key));
    }

private:
    template <class Number>
    void Fold(Number& total, Number reported) const
    {
        // Records start at 0, so under Greatest a negative report never shows.
        switch (rule) {
        case SStatRule::Sum: total = AddStat(total, reported); break;
        case SStatRule::Greatest: total = std::max(total, reported); break;
        case SStatRule::Latest: total = reported; break;
        }
    }
};
