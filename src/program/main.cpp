// tolvaren5 [arguments]: the game. It is started in a game folder.

#include "platform/window/message_queue.h"
#include "program/application.h"
#include "program/command_line.h"

int main(int argc, char** argv)
{
    platform::QuitOnSignals();
    const std::span<char*> words(argv, argc);
    return CTolvaren5App(JoinArguments(words.subspan(words.empty() ? 0 : 1))).Execute();
}
