// The binding set's entries: what they are bound to, and the lines that they run.
#include "core/bindings/input_settings.h"

#include <algorithm>
#include <iterator>
#include <set>

namespace {

// Aliases are followed this many levels deep, and no further.
constexpr int kAliasDepth = 10;

// kNoInput matches nothing. Otherwise a search by key alone would stop at the first entry that has
// no mouse button.
bool SameInput(int bound, int wanted)
{
    return wanted != kNoInput && bound == wanted;
}

} // namespace

SInputObjCommand* SInputObjSettings::GetCommand(int index)
{
    return index >= 0 && index < GetCommandCount() ? &m_aCommands[index] : nullptr;
}

const SInputObjCommand* SInputObjSettings::GetCommand(int index) const
{
    return index >= 0 && index < GetCommandCount() ? &m_aCommands[index] : nullptr;
}

// Entries go one by one through RemoveCommand, so that axis slots which name them are cleared;
// resize alone would leave those slots pointing past the end. A negative count empties the set.
void SInputObjSettings::SetCommandCount(int count)
{
    while (GetCommandCount() > std::max(count, 0))
        RemoveCommand(GetCommandCount() - 1);
    m_aCommands.resize(std::max(count, 0));
}

// The index must be valid, as it isn't checked here. Axis slots hold indices and are moved along:
// when entry 3 goes, a slot with 3 becomes kNoCommand, one with 5 becomes 4, and one with 2 stays.
void SInputObjSettings::RemoveCommand(int index)
{
    m_aCommands.erase(m_aCommands.begin() + index);
    for (int32_t& slot : m_aAxisCommands)
        if (slot >= index)
            slot = slot == index ? kNoCommand : slot - 1;
}

// Ignores case and returns the first match. An empty name finds nothing, so entries without a name
// can't be mistaken for one another and AddCommand appends a new one each time.
int SInputObjSettings::FindCommand(std::string_view name) const
{
    if (!name.empty())
        for (int index = 0; index < GetCommandCount(); ++index)
            if (EqualsNoCase(m_aCommands[index].name, name))
                return index;
    return kNoCommand;
}

int SInputObjSettings::FindCommandByBinding(int key, int mouseButton, int joyButton) const
{
    for (int index = 0; index < GetCommandCount(); ++index) {
        const SInputObjCommand& command = m_aCommands[index];
        if (SameInput(command.key, key) || SameInput(command.mouseButton, mouseButton) ||
            SameInput(command.joyButton, joyButton))
            return index;
    }
    return kNoCommand;
}

int SInputObjSettings::AddCommand(std::string_view name, std::string_view displayText, SInputObjCommand::Type type,
                                  int key, int mouseButton, int joyButton)
{
    int index = FindCommand(name);
    // The entry is built in a local copy, so `name` and `displayText` may view texts inside
    // m_aCommands: they are copied before emplace_back can move the entries.
    SInputObjCommand command = index == kNoCommand ? SInputObjCommand() : m_aCommands[index];
    command.name = name;
    if (!displayText.empty())
        command.displayText = displayText;
    if (type != SInputObjCommand::Type::Unchanged)
        command.type = type;
    if (key != kNoInput)
        command.key = key;
    if (mouseButton >= 0)
        command.mouseButton = mouseButton;
    if (joyButton >= 0)
        command.joyButton = joyButton;
    command.spare = 0;
    command.state = command.previousState = SInputObjCommand::State::Up;

    if (index == kNoCommand) {
        index = GetCommandCount();
        m_aCommands.emplace_back();
    }
    m_aCommands[index] = std::move(command);

    const bool bindsAnInput = key != kNoInput || mouseButton >= 0 || joyButton >= 0;
    // Removing entries without a name can shift this one down, so the index from before the call
    // may be stale.
    return bindsAnInput ? UnbindOthers(key, mouseButton, joyButton, index) : index;
}

int SInputObjSettings::UnbindOthers(int key, int mouseButton, int joyButton, int keptIndex)
{
    // Going from the back, a removal shifts only entries that were already visited. If 4 is kept
    // and entry 1 is removed, the kept one is then at 3. An input passed as kNoInput changes
    // nothing, since it only matches fields that already hold that value.
    for (int index = GetCommandCount() - 1; index >= 0; --index) {
        if (index == keptIndex)
            continue;
        SInputObjCommand& command = m_aCommands[index];
        if (command.key == key)
            command.key = kNoInput;
        if (command.mouseButton == mouseButton)
            command.mouseButton = kNoInput;
        if (command.joyButton == joyButton)
            command.joyButton = kNoInput;

        if (command.name.IsEmpty() && !command.IsBound()) {
            RemoveCommand(index);
            if (index < keptIndex)
                --keptIndex;
        }
    }
    return keptIndex;
}

int SInputObjSettings::ListUnboundCommands(SString& names) const
{
    names.Empty();
    for (const SInputObjCommand& command : m_aCommands)
        if (!command.name.IsEmpty() && !command.IsBound())
            names += command.name + ' ';
    return GetCommandCount();
}

bool SInputObjSettings::AddSubCommand(int index, std::string_view line)
{
    SInputObjCommand* command = GetCommand(index);
    // The whole line is looked up as a name. A line with a sign or arguments usually names no
    // entry, and then RefersTo starts from an empty level and the line is accepted.
    if (!command || RefersTo(FindCommand(line), command->name, kAliasDepth))
        return false;
    command->lines.emplace_back(line);
    return true;
}

// A chain that is still going after `depth` levels counts as a cycle. It is followed level by level,
// so that aliases which name each other many times over cost no more than those that do it once.
bool SInputObjSettings::RefersTo(int index, std::string_view name, int depth) const
{
    std::set<int> level;
    if (GetCommand(index))
        level.insert(index);
    // If b already runs a, adding "b" to a starts with the level {b}. That isn't a, so b's lines
    // give the next level {a}, which matches, and the line is refused.
    for (; depth > 0 && !level.empty(); --depth) {
        std::set<int> next;
        for (int entry : level) {
            if (EqualsNoCase(m_aCommands[entry].name, name))
                return true;
            for (const SString& line : m_aCommands[entry].lines)
                next.insert(FindCommand(line));
        }
        // Lines that name no entry all collapse into a single kNoCommand, which must go before it
        // is used as an index.
        next.erase(kNoCommand);
        level = std::move(next);
    }
    return !level.empty();
}

void SInputObjSettings::ClearSubCommands(int index)
{
    if (SInputObjCommand* command = GetCommand(index))
        command->lines.clear();
}

int SInputObjSettings::GetSubCommandCount(int index) const
{
    const SInputObjCommand* command = GetCommand(index);
    return command ? static_cast<int>(command->lines.size()) : 0;
}

SString SInputObjSettings::GetSubCommand(int index, int position) const
{
    // This covers a bad entry index as well, because the count is then 0 and no position is below
    // it.
    if (position < 0 || position >= GetSubCommandCount(index))
        return {};
    return *std::next(m_aCommands[index].lines.begin(), position);
}

SString SInputObjSettings::GetAliasText(int index) const
{
    const SInputObjCommand* command = GetCommand(index);
    return command ? JoinTexts(command->lines, ";") : std::string();
}

bool SInputObjSettings::ResolveCommand(std::string_view text, SString& resolved) const
{
    // The bound matters: a sign hides a cycle from AddSubCommand, as in `alias a "+a"`.
    std::string signs;
    std::string_view line = text;
    int depth = 0;
    // With an alias `fire` whose only line is `attack`, "+fire" puts "+" into `signs`, goes on
    // with "attack" and ends as "+attack". An alias of several lines ends the walk and stays as
    // its name.
    for (; depth <= kAliasDepth; ++depth) {
        const size_t signLength = line.starts_with('+') || line.starts_with('-') ? 1 : 0;
        const SInputObjCommand* alias = GetCommand(FindCommand(line.substr(signLength)));
        if (!alias || alias->lines.size() != 1)
            break;
        signs += line.substr(0, signLength);
        line = alias->lines.front();
    }
    resolved = signs.append(line);
    return depth > 0;
}

// The entry's index is stored unchecked, and kNoCommand clears the slot.
int SInputObjSettings::SetAxisCommand(int slot, int index)
{
    if (slot < 0 || slot >= kAxisSlotCount)
        return kNoCommand;
    return m_aAxisCommands[slot] = index;
}

int SInputObjSettings::GetAxisCommand(int slot) const
{
    return slot >= 0 && slot < kAxisSlotCount ? m_aAxisCommands[slot] : kNoCommand;
}
