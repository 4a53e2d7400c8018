#include "sample/game/properties.h"

namespace game {
namespace {

// A dedicated start has a name of its own for one of the server's settings.
std::string_view MainName(std::string_view name)
{
    return EqualsNoCase(name, "DangerousAnimals") ? "ServerDangerousAnimals" : name;
}

} // namespace

void Properties::Set(std::string_view name, std::string_view value)
{
    m_Values.insert_or_assign(std::string(MainName(name)), std::string(value));
}

const char* Properties::Find(std::string_view name) const
{
    const auto found = m_Values.find(MainName(name));
    return found == m_Values.end() ? nullptr : found->second.c_str();
}

} // namespace game
