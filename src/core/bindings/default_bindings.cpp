/*
 * Gives a binding set its starting keys by passing each row of one fixed table to AddCommand, with
 * a column of keys for either layout. Key names become scan codes through KeyCodeFromBindName, so
 * they must be spelled as in the table of key names.
 */
#include "core/bindings/default_bindings.h"

#include "core/bindings/input_settings.h"

namespace {

struct DefaultBinding {
    const char* name;
    const char* displayText;
    const char* lettersKey;
    const char* arrowsKey;
};

// A key may stand only once in a column: AddCommand takes it away from every other entry, so an
// earlier row would end up without it.
constexpr DefaultBinding kDefaultBindings[] = {
    {"forward", "Walk Forward", "w", "up"},
    {"back", "Walk Backward", "s", "down"},
    {"right", "Step Right", "d", "end"},
    {"left", "Step Left", "a", "delete"},
    {"run", "Run", "lshift", "rshift"},
    {"jump", "Jump", "e", "ralt"},
    {"crouch", "Crouch", "c", "rctrl"},
    {"shift", "Function Shift", "rshift", "lshift"},
    {"tright", "Turn Right", "right", "right"},
    {"tleft", "Turn Left", "left", "left"},
    {"lup", "Look Up", "pgup", "pgup"},
    {"ldown", "Look Down", "pgdn", "pgdn"},
    {"use", "Use Item", "return", "return"},
    {"use2", "Use Item 2", "z", "z"},
    {"weapon", "Raise Weapon", "space", "space"},
    {"lower", "Lower Item", "l", "l"},
    {"open", "Open Weapon", "[", "["},
    {"close", "Close Weapon", "]", "]"},
    {"zoomin", "Zoom In", "=", "="},
    {"zoomout", "Zoom Out", "-", "-"},
    {"viewdec", "Decrease View", "k-", "k-"},
    {"viewinc", "Increase View", "k+", "k+"},
    {"cycle", "Cycle Start", "bckspace", "bckspace"},
};

} // namespace

void SInputs::SetDefaultBindings(SInputObjSettings* settings, Layout layout)
{
    if (!settings)
        return;
    for (const DefaultBinding& binding : kDefaultBindings) {
        const char* key = layout == Layout::Letters ? binding.lettersKey : binding.arrowsKey;
        // An existing entry of that name keeps its lines, while other entries that used the key
        // lose it.
        settings->AddCommand(binding.name, binding.displayText, SInputObjCommand::Type::Hold,
                             SInputObjSettings::KeyCodeFromBindName(key));
    }
}
