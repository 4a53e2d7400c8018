// Which of the program's functions stands in which slot of the game library's table.
#pragma once

#include "app/hub/game_objects.h"
#include "app/library/game_dll.h"
#include "core/archive/exceptions.h"

#include <algorithm>
#include <cstddef>

struct SGameCallbacks;

// Every slot but the library's own, each through SGuardedCallback.
void FillCallbackTable(SGameCallbacks& table);

// A slot's name as the library knows it, for the message.
template <std::size_t Length>
struct SCallbackSlotName {
    // NOLINTNEXTLINE(google-explicit-constructor): a literal stands for it
    constexpr SCallbackSlotName(const char (&name)[Length]) { std::copy_n(name, Length, text); }
    char text[Length];
};

// Nothing is thrown at the library. A step that the program abandons fails quietly, as the player has been
// told why; anything else ends the program, as the library's own failures do.
template <auto Callback, SCallbackSlotName Name>
struct SGuardedCallback;

template <class Result, class... Parameters, Result (*Callback)(Parameters...), SCallbackSlotName Name>
struct SGuardedCallback<Callback, Name> {
    static Result Call(Parameters... arguments)
    {
        try {
            return Callback(arguments...);
        } catch (const SUserException&) {
        } catch (...) {
            Hub().GetGameLibrary().ReportCallbackFailure(Name.text);
        }
        return Result();
    }
};
