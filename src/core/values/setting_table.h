// How a record's settings are reached by name. A record describes them in one table, a row for each
// setting, in the order in which its script writes them.
#pragma once

#include "core/text/string.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>

namespace platform {
class File;
}

namespace settings {

enum class LineStyle {
    Quoted,      // set name "value"
    QuotedBlank, // the same with a blank behind it
    Bare,        // set name value
};

// One line of a script. Line breaks inside it are dropped, and so is what the reader would split off a
// long line: either would let a part of the text run as a command.
std::string ScriptLine(std::string_view text);
std::string SetLine(std::string_view name, std::string_view value, LineStyle style);
// A section's title as it is listed. A script has an empty line after it.
std::string SectionTitle(std::string_view title);
void WriteScript(platform::File& file, std::string_view script);

template <class Record>
struct Setting {
    const char* name;
    // False for a value that is refused. Null for a setting that is written but not known by name.
    bool (*set)(Record&, std::string_view value);
    std::string (*get)(const Record&);
    LineStyle style = LineStyle::Quoted;
    // For a setting that is not written as `get` shows it: the whole line, or nothing.
    std::string (*write)(const Setting&, const Record&) = nullptr;
};

template <class Field>
struct FieldTraits;
template <class Owner, class Value>
struct FieldTraits<Value Owner::*> {
    using Record = Owner;
    using Type = Value;
};
template <auto field>
using RecordOf = typename FieldTraits<decltype(field)>::Record;

template <auto field, int32_t lowest = std::numeric_limits<int32_t>::min(),
          int32_t highest = std::numeric_limits<int32_t>::max()>
constexpr Setting<RecordOf<field>> Number(const char* name, LineStyle style = LineStyle::QuotedBlank)
{
    using Type = typename FieldTraits<decltype(field)>::Type;
    const auto set = [](RecordOf<field>& record, std::string_view value) {
        record.*field = static_cast<Type>(std::clamp(ParseInt(value), lowest, highest));
        return true;
    };
    return {name, set, [](const RecordOf<field>& record) { return std::to_string(record.*field); }, style};
}

template <auto field>
constexpr Setting<RecordOf<field>> Text(const char* name, LineStyle style = LineStyle::Quoted)
{
    const auto set = [](RecordOf<field>& record, std::string_view value) {
        record.*field = value;
        return true;
    };
    return {name, set, [](const RecordOf<field>& record) { return std::string(record.*field); }, style};
}

template <class Record>
constexpr Setting<Record> WrittenBy(std::string (*write)(const Setting<Record>&, const Record&),
                                    Setting<Record> setting)
{
    setting.write = write;
    return setting;
}

template <class Record>
class Table {
public:
    constexpr Table(const char* title, std::span<const Setting<Record>> rows) : m_pTitle(title), m_aRows(rows) {}

    bool Set(Record& record, std::string_view name, std::string_view value) const
    {
        const Setting<Record>* setting = Find(name);
        return setting && setting->set(record, value);
    }

    bool Get(const Record& record, std::string_view name, SString& value) const
    {
        const Setting<Record>* setting = Find(name);
        if (setting)
            value = setting->get(record);
        return setting != nullptr;
    }

    // A listing has an order of its own, and may hold entries that are no settings.
    void List(std::span<const char* const> entries, SStringArray& names) const
    {
        names.emplace_back(SectionTitle(m_pTitle));
        names.insert(names.end(), entries.begin(), entries.end());
    }

    std::string Heading() const { return SectionTitle(m_pTitle) + '\n'; }

    std::string Lines(const Record& record) const
    {
        std::string lines;
        for (const Setting<Record>& row : m_aRows)
            lines += row.write ? row.write(row, record) : SetLine(row.name, row.get(record), row.style);
        return lines;
    }

    void Write(const Record& record, platform::File& file) const { WriteScript(file, Heading() + Lines(record)); }

private:
    const Setting<Record>* Find(std::string_view name) const
    {
        for (const Setting<Record>& row : m_aRows)
            if (row.set && EqualsNoCase(row.name, name))
                return &row;
        return nullptr;
    }

    const char* m_pTitle;
    std::span<const Setting<Record>> m_aRows;
};

} // namespace settings
