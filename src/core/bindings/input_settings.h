// SInputObjSettings, the binding set: which key or button runs which console command, the aliases, and
// the `inp_` settings. The input object owns the live one; the console and the configuration edit it.
//
// An input is bound to at most one entry, and an entry without a name goes when its last input does.
// Entries are addressed by index; out of range, a getter answers empty, 0 or null and a setter does
// nothing. Indices and pointers last only until an input is next bound or an entry added.
#pragma once

#include "core/archive/object.h"
#include "core/text/string.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {
class File;
}

// In place of a key, a button or an entry's index.
constexpr int kNoInput = -1;
constexpr int kNoCommand = -1;

struct SInputObjCommand {
    enum class Type : int32_t {
        Unchanged = 0, // for AddCommand
        Hold = 1,      // "+name" on press, "-name" on release
        Latched = 2,   // stays down until somebody asks
        Plain = 3,     // the name on press, as for any other value
    };
    enum class State : int32_t { Up = 0, Taken = 1, Pressed = 2 };

    bool IsBound() const { return key != kNoInput || mouseButton != kNoInput || joyButton != kNoInput; }

    SString name; // empty for a binding that only runs its lines
    SString displayText;
    int32_t key = kNoInput; // a scan code
    int32_t mouseButton = kNoInput;
    int32_t joyButton = kNoInput;
    Type type = Type::Hold;
    int32_t spare = 0;
    SStringList lines; // an alias's body
    State state = State::Up;
    State previousState = State::Up;
};

// The settings' fields bear the names that the console knows them by.
struct SInputValues {
    int32_t inp_aiming = 1;   // look with the mouse
    int32_t joystickLook = 1; // follows inp_aiming when that is set by name
    int32_t inp_aiming_nload = 1;
    int32_t inp_invertx = 0;
    int32_t inp_inverty = 1;
    int32_t inp_lightgun = 0;
    int32_t inp_calibratelightgun = 0;
    int32_t inp_joystick = 0;
    int32_t inp_ffeedback = 0;
    float inp_slope = 1.0f;
    int32_t inp_msmoothing = 0;
    uint8_t inp_msensitivity = 20;
    uint8_t inp_jsensitivity = 127;
    int32_t inp_jdeadz_x = 0;
    int32_t inp_jdeadz_y = 0;
};

class SInputObjSettings : public SObject, public SInputValues {
    DECLARE_CLASS_RECORD;

    static constexpr int kAxisSlotCount = 8;

    SInputObjSettings();

    // Loading replaces the first entries and leaves any beyond the stored count.
    void Serialize(SArchive& archive) override;
    // As `alias`, `bind` and `set` lines, with or without display texts. A null file is ignored.
    virtual void WriteCommandsWithText(platform::File* file) const;
    virtual void WriteCommands(platform::File* file) const;

    // The settings and the axis slots; the entries stay.
    void SetDefaults();
    // Everything but inp_aiming_nload, inp_msmoothing and the axis slots.
    void CopyFrom(const SInputObjSettings& other);

    // False for a name that is no `inp_` setting.
    bool SetVariable(std::string_view name, std::string_view value);
    bool GetVariable(std::string_view name, SString& value) const;
    bool ListVariables(SStringArray& names) const;

    // Entries -----------------------------------------------------------------------------------

    int GetCommandCount() const { return static_cast<int>(m_aCommands.size()); }
    void SetCommandCount(int count);
    SInputObjCommand* GetCommand(int index);
    const SInputObjCommand* GetCommand(int index) const;
    int FindCommand(std::string_view name) const;
    int FindCommandByBinding(int key, int mouseButton, int joyButton) const;

    // Updates the entry of that name, or appends one, and returns its index. An empty display text,
    // Type::Unchanged and kNoInput leave their fields alone.
    int AddCommand(std::string_view name, std::string_view displayText, SInputObjCommand::Type type, int key = kNoInput,
                   int mouseButton = kNoInput, int joyButton = kNoInput);
    // Returns where the kept entry now is, since removals move it.
    int UnbindOthers(int key, int mouseButton, int joyButton, int keptIndex);
    // The names, each followed by a blank. Returns the number of all entries.
    int ListUnboundCommands(SString& names) const;

    // Refuses a line that leads back to the entry.
    bool AddSubCommand(int index, std::string_view line);
    void ClearSubCommands(int index);
    int GetSubCommandCount(int index) const;
    SString GetSubCommand(int index, int position) const;
    // The lines, joined by ";".
    SString GetAliasText(int index) const;
    // An `alias` or `bind` line as the settings script writes it, with the display text. Empty when
    // it would not fit a script line, and so would not read back as it was.
    static std::string CommandLine(std::string_view verb, std::string_view subject, std::string_view target,
                                   std::string_view displayText);
    // Follows aliases of a single line and keeps their signs. False when `text` names no such alias;
    // `resolved` is then the text itself.
    bool ResolveCommand(std::string_view text, SString& resolved) const;

    // The entries whose inputs drive the turn and look axes; kNoCommand for a bad slot.
    int SetAxisCommand(int slot, int index);
    int GetAxisCommand(int slot) const;

    // Names of inputs ---------------------------------------------------------------------------

    // "(None)" for kNoInput, "Undefined" for an unknown code.
    static SString GetKeyDisplayName(int key);
    static SString GetMouseButtonDisplayName(int button);
    static SString GetJoyButtonDisplayName(int button);
    // "Unrecognized" for an unknown code.
    static SString GetKeyBindName(int key);
    static SString GetMouseBindName(int button);
    static SString GetJoyBindName(int button);
    // Empty beyond the last.
    static SString GetKeyBindNameByIndex(int index);
    static SString GetMouseBindNameByIndex(int index);
    static SString GetJoyBindNameByIndex(int index);
    // kNoInput for an unknown name.
    static int KeyCodeFromBindName(std::string_view name);
    static int MouseButtonFromBindName(std::string_view name);
    static int JoyButtonFromBindName(std::string_view name);

    // Of the configuration that last archived this set.
    float m_fConfigVersion = 0.0f;

private:
    bool RefersTo(int index, std::string_view name, int depth) const;
    void RemoveCommand(int index);
    void WriteScript(platform::File* file, bool withDisplayTexts) const;

    std::vector<SInputObjCommand> m_aCommands;
    std::array<int32_t, kAxisSlotCount> m_aAxisCommands;
};
