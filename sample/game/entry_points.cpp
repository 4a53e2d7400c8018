// The library's entry points.
#include "core/values/object_parser.h"
#include "sample/game/actions.h"
#include "sample/game/program.h"

namespace {

std::unique_ptr<game::Program> g_pProgram;

} // namespace

namespace game_library {

int Initialize(SGameItems* items)
{
    g_pProgram.reset(new game::Program{*items});
    game::PublishActions(*items->m_pActions);
    return 1;
}

void SetCallbacks(const SGameCallbacks* table)
{
    g_pProgram->calls = *table;
}

int GameSetup()
{
    SObjectParser parser;
    parser.SetTargetList(&g_pProgram->objects);
    parser.ParseFile(std::string(g_pProgram->items.m_sBasePath) + "\\Scripts\\Objects.sss");
    return 1;
}

int SessionCommand(SSessionCommand command, int)
{
    return command > SSessionCommand::StartJoin;
}

void SetProperty(const char* name, const char* value)
{
    g_pProgram->properties.Set(TextOrEmpty(name), TextOrEmpty(value));
}

const char* GetProperty(const char* name)
{
    return g_pProgram->properties.Find(TextOrEmpty(name));
}

void GetObjectList(SObjectDefList** objects)
{
    *objects = &g_pProgram->objects;
}

} // namespace game_library
