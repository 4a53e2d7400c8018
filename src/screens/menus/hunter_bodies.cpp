/*
 * Reads body and skin definitions from a folder and steps through them as one ring of body and
 * skin pairs. Load either parses the files or shares another object's definitions, and resets the
 * choice; the other methods then work on the chosen body. A skin index counts the chosen body's
 * own skin entries, not the list of all skins.
 */
#include "screens/menus/hunter_bodies.h"

#include "core/files/file_system.h"
#include "core/text/text.h"
#include "core/values/object_parser.h"
#include "hunter/records/hunter_info.h"

#include <algorithm>
#include <ranges>

namespace {

constexpr std::string_view kDeer = "Deer";

// Copying sets values and removes none, so those of the former body must go first.
void ReplaceDefinition(SObjectDef& target, const SObjectDef* source)
{
    // Without a source the target keeps what it has.
    if (!source)
        return;
    // Compared with an empty definition, each value of the source is a difference, so all of them
    // are copied.
    const SObjectDef empty;
    target.Reset();
    target.CopyDefDifferences(source, &empty);
}

} // namespace

bool IsMaleBody(const SObjectDef& body)
{
    return body.GetInt("Male") != 0;
}

bool HasDeerShape(const SObjectDef& body)
{
    // A species such as "Mule Deer" passes here but not in IsDeerSpecies, which wants "Deer"
    // alone.
    return std::string_view(body.GetValue("Species")).find(kDeer) != std::string_view::npos;
}

bool IsDeerSpecies(const SObjectDef& body)
{
    return std::string_view(body.GetValue("Species")) == kDeer;
}

int FindObjectDefByName(const SObjectDefList& list, std::string_view name)
{
    const auto found = std::ranges::find(list, list.Find(name));
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

std::string SHunterBodies::Pattern(std::string_view folder)
{
    return SFileSystem::JoinPath(folder, "*.sss");
}

bool SHunterBodies::Definitions::IsCurrentFor(std::string_view other) const
{
    // The listing catches files added or removed, and the versions catch changed ones, included
    // files too. Definitions that were never read fail at the first test.
    return read && !reported && folder == other && SFileSystem::ListFiles(Pattern(folder)) == listed &&
           std::ranges::all_of(files, [](const auto& file) { return platform::GetVersion(file.first) == file.second; });
}

void SHunterBodies::Load(std::string_view folder, const SHunterBodies* loaded)
{
    m_Choice = {};
    if (loaded && loaded->m_pDefinitions->IsCurrentFor(folder)) {
        m_pDefinitions = loaded->m_pDefinitions;
        return;
    }
    auto definitions = std::make_shared<Definitions>();
    definitions->folder = folder;
    definitions->read = true;
    definitions->listed = SFileSystem::ListFiles(Pattern(folder));
    for (const std::string& file : definitions->listed) {
        definitions->files.emplace_back(file, platform::GetVersion(file));
        SObjectParser parser;
        parser.SetTargetList(&definitions->all);
        parser.ParseFile(file);
        definitions->reported = definitions->reported || parser.HasReported();
        // What it included, as it is now: it was read a moment ago.
        for (const std::string& included : parser.GetFilesRead() | std::views::drop(1))
            definitions->files.emplace_back(included, platform::GetVersion(included));
    }
    // Both lists refer to definitions held in `all`, so the three are kept and shared as one
    // object.
    definitions->all.GetDerived("Hunter", definitions->bodies);
    definitions->all.GetDerived("HunterSkin", definitions->skins);
    m_pDefinitions = std::move(definitions);
}

bool SHunterBodies::ChooseAsWornBy(const SHunterInfo& hunter)
{
    // The body comes first, since GetSkinName looks in the chosen one. If it is unknown, the skin
    // is sought in the body that stays.
    const int body = FindObjectDefByName(m_pDefinitions->bodies, hunter.m_Body.GetName());
    if (body >= 0)
        m_Choice.body = body;

    m_Choice.skin = kNoSkin;
    for (int skin = 0; skin < m_pDefinitions->skins.GetCount() && m_Choice.skin == kNoSkin; ++skin)
        if (GetSkinName(skin) == hunter.m_Skin.GetName())
            m_Choice.skin = skin;
    return body >= 0;
}

void SHunterBodies::ChooseNextSkin()
{
    // With skins 0 and 1, a step from 1 reaches 2, whose name is empty, so the next body's skin 0
    // is chosen. The last body leads to the first.
    if (GetBody() && GetSkinName(++m_Choice.skin).empty())
        m_Choice = {(m_Choice.body + 1) % GetBodyCount(), 0};
}

void SHunterBodies::ChoosePreviousSkin()
{
    if (!GetBody() || --m_Choice.skin >= 0)
        return;
    // Adding the count before subtracting keeps the index from going negative: of three bodies, 0
    // leads to 2.
    m_Choice.body = (m_Choice.body + GetBodyCount() - 1) % GetBodyCount();
    // Counts the new body's skins, so the body must be changed first. One without skins gets 0.
    m_Choice.skin = std::max(CountSkins() - 1, 0);
}

const SObjectDef* SHunterBodies::GetSkin() const
{
    const std::string name = GetSkinName(m_Choice.skin);
    return name.empty() ? nullptr : m_pDefinitions->skins.Find(name);
}

std::string SHunterBodies::GetSkinName(int index) const
{
    const SObjectDef* body = GetBody();
    // Index 7 reads the value "skin07".
    return body ? body->GetValue(FormatText("skin%02d", index)).c_str() : "";
}

int SHunterBodies::CountSkins() const
{
    int count = 0;
    while (!GetSkinName(count).empty())
        ++count;
    return count;
}

void SHunterBodies::Dress(SHunterInfo& hunter) const
{
    ReplaceDefinition(hunter.m_Body, GetBody());
    ReplaceDefinition(hunter.m_Skin, GetSkin());
}
