// The hub's console: the lines it runs, the console's switches, and the input object's commands and axes.
#include "app/hub/game_objects.h"

#include "core/console/command_interpreter.h"
#include "core/values/data_collection.h"
#include "input/input_object.h"

#include <utility>

namespace {

// Ties each switch's console name to its field. InitAppSwitches and CacheAppSwitches both walk
// this table, so one new row is enough to have a switch set at the start and read back later.
constexpr struct {
    const char* name;
    int32_t SAppSwitches::*number;
} kSwitches[] = {
    {"APP_FPS", &SAppSwitches::fps},
    {"APP_INPUT", &SAppSwitches::input},
    {"APP_FLAT_SKIN", &SAppSwitches::flatSkin},
    {"APP_LAYOUT", &SAppSwitches::layout},
    {"APP_CLIENT", &SAppSwitches::client},
    {"APP_PTREES", &SAppSwitches::modelTrees},
    {"APP_STREES", &SAppSwitches::spriteTrees},
    {"APP_LOD", &SAppSwitches::lod},
    {"APP_BILLBOARD", &SAppSwitches::billboard},
    {"APP_INTERFACE", &SAppSwitches::interface},
};

} // namespace

SString SGameObjects::ExecuteLine(std::string_view line)
{
    SString output;
    m_pInterpreter->ExecuteLine(line, output);
    return output;
}

void SGameObjects::InitAppSwitches()
{
    // The initial values come from a freshly constructed SAppSwitches, so a default is changed in
    // that struct and not here.
    for (const auto& row : kSwitches)
        m_pAppSwitches->Set(row.name, SAppSwitches().*row.number);
}

void SGameObjects::CacheAppSwitches()
{
    for (const auto& row : kSwitches)
        m_Switches.*row.number = m_pAppSwitches->GetInt(row.name);
}

SString SGameObjects::ExecuteConsoleLine(std::string_view line)
{
    std::string answers(ExecuteLine(line).View());
    {
        // Puts the outer pointer back even when a pending command throws, so m_pConsoleAnswers
        // does not go on pointing at this call's local string. A nested call collects into its own
        // string and then returns the collecting to the outer one.
        struct Collecting {
            std::string*& target;
            std::string* outer;
            ~Collecting() { target = outer; }
        } collecting{m_pConsoleAnswers, std::exchange(m_pConsoleAnswers, &answers)};
        m_pInput->RunPendingCommands(true);
    }
    if (answers.ends_with('\n'))
        answers.pop_back();
    return SString(answers);
}

void SGameObjects::InputCommandCallback(const char* line)
{
    const SString answer = ExecuteLine(line);
    // Answers are collected only while ExecuteConsoleLine runs. With "a" already there and "b"
    // arriving, the text becomes "a\nb\n", and ExecuteConsoleLine takes off the last line break.
    if (m_pConsoleAnswers && !answer.IsEmpty()) {
        if (!m_pConsoleAnswers->empty() && !m_pConsoleAnswers->ends_with('\n'))
            *m_pConsoleAnswers += '\n';
        m_pConsoleAnswers->append(answer.View()).append("\n");
    }
}

void SGameObjects::InputStateCallback(int32_t first, int32_t second)
{
    SendAxis(m_FirstAxis, first);
    SendAxis(m_SecondAxis, second);
}

void SGameObjects::SendAxis(AxisCommand& axis, int32_t value)
{
    // Only a change sends a line: going from 0 to 5 runs "+name 5", another 5 runs nothing, and 0
    // runs "-name".
    if (std::exchange(axis.lastValue, value) != value)
        ExecuteLine(value != 0 ? FormatText("+%s %d", axis.name.c_str(), value) : FormatText("-%s", axis.name.c_str()));
}
