#include "ui/layout/game/terms.h"

#include "actors/session/client_info.h"
#include "actors/session/game_items.h"
#include "core/text/text.h"
#include "ui/host.h"

#include <algorithm>
#include <array>
#include <climits>
#include <vector>

namespace {

using enum SVariable;

// In small letters. Scripts rely on "cy" being x, and "cx" the height.
constexpr std::pair<std::string_view, SVariable> kVariables[] = {
    {"xr", Width},
    {"xc", HalfWidth},
    {"yb", Height},
    {"yc", HalfHeight},
    {"xs", WidthShare},
    {"ys", HeightShare},
    {"vl", ViewLeft},
    {"vr", ViewRight},
    {"vt", ViewTop},
    {"vb", ViewBottom},
    {"vxc", ViewCentreX},
    {"vyc", ViewCentreY},
    {"vxs", ViewWidthShare},
    {"vys", ViewHeightShare},
    {"str", Strings},
    {"setting", Settings},
    {"path", Paths},
    {"client", Client},
    {"cyaw", Yaw},
    {"cpitch", Pitch},
    {"cy", PositionX},
    {"cx", PositionY},
    {"cz", PositionZ},
    {"crange", Range},
    {"cthirdperson", ThirdPerson},
    {"calt", Altitude},
    {"clat", Latitude},
    {"clon", Longitude},
    {"cheading", Heading},
    {"cpos", Position},
    {"cvel", Velocity},
    {"corient", Orientation},
    {"cslow", SlowDown},
    {"cping", Ping},
};

} // namespace

std::string_view TakeWord(std::string_view& text)
{
    text = TrimLeft(text);
    const std::string_view word =
        text.substr(0, static_cast<std::size_t>(std::ranges::find_if(text, IsWhiteSpace) - text.begin()));
    text.remove_prefix(word.size());
    return word;
}

SVariable FindVariable(std::string_view word)
{
    // Most words are numbers.
    if (word.empty() || word.front() <= '9')
        return None;
    // The names are in small letters, so no word whose first letter, made small, differs can match. The
    // layouts look words up many times a frame, so the names are kept by their first letters.
    using Names = std::vector<std::pair<std::string_view, SVariable>>;
    static const auto namesByFirst = [] {
        std::array<Names, UCHAR_MAX + 1> names;
        for (const auto& entry : kVariables)
            names[static_cast<unsigned char>(entry.first.front())].push_back(entry);
        return names;
    }();
    for (const auto& [name, variable] : namesByFirst[static_cast<unsigned char>(ToLower(word.front()))]) {
        if (name.size() == word.size() && EqualsNoCase(name, word))
            return variable;
    }
    return None;
}

const SDataCollection* FindCollection(SVariable variable)
{
    const SGameItems* session = UiHost().GetGameItems();
    if (!session)
        return nullptr;
    switch (variable) {
    case Strings: return session->m_pStrings.get();
    case Settings: return session->m_pVariables.get();
    case Paths: return session->m_pSoundNames.get();
    case Client: return session->m_pClientInfo->m_pVariables.get();
    default: return nullptr;
    }
}
