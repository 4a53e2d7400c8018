/*
 * Polls the devices and compares each binding's state with its last one, so that a change from or
 * to Up presses or releases the entry. A press sends the entry's name to the console callback or
 * queues its lines, which run later in the same poll until a wait or the limit stops them. The
 * axes are computed last, after commands that may have changed the settings. Create must have made
 * the devices before the polling has anything to read.
 */
#include "input/input_object.h"

#include "input/devices/light_gun.h"
#include "platform/window/pointer.h"

DEFINE_CLASS_RECORD(SInputObj, SObject, kNoSchema);

namespace {

using State = SInputObjCommand::State;
using Type = SInputObjCommand::Type;

// A latched entry is let go only after IsCommandDown has taken its press.
State NextState(const SInputObjCommand& command, bool down)
{
    // Other types simply follow the key. A latched one tapped and let go stays Pressed until
    // IsCommandDown makes it Taken, and the next poll with the key up returns it to Up. Held on,
    // it stays Taken, so one press is answered once.
    if (command.type != Type::Latched)
        return down ? State::Pressed : State::Up;
    if (down && command.state == State::Up)
        return State::Pressed;
    return !down && command.state == State::Taken ? State::Up : command.state;
}

bool SendsItsName(const SInputObjCommand& command)
{
    return !command.name.IsEmpty() && command.lines.empty();
}

// A hold command may be named with its "+".
SString WithSign(char sign, const SString& name)
{
    // Both "fire" and "+fire" become "-fire" on release. The name must not be empty, which
    // SendsItsName has checked.
    return SString(sign, 1) + name.View().substr(name[0] == '+' ? 1 : 0);
}

} // namespace

SPoint GetCursorClientPos()
{
    return platform::CursorPosition();
}

bool SInputObj::IsPointerOver() const
{
    return platform::IsCursorOverWindow();
}

SInputObj::SInputObj(CommandCallback onCommand, AxisCallback onAxes)
    : m_fnOnCommand(std::move(onCommand)), m_fnOnAxes(std::move(onAxes))
{
}

void SInputObj::ResetState()
{
    // Resets only the flags, the axes and the joystick's cursor; the devices, the bindings and the
    // typing mode stay as they are.
    m_bActive = false;
    m_bMouseAcquired = false;
    m_bEnabled = true;
    m_axes = {};
    m_joystickCursor = {};
}

bool SInputObj::Create(const SInputObjSettings& settings)
{
    ReleaseDevices();
    if (&settings != &m_settings)
        m_settings.CopyFrom(settings);
    // The input object comes first, because the keyboard and the mouse are opened through its
    // system. Without any of these three Create fails.
    if (!m_directInput.Create() || !m_keyboard.Create(m_directInput) || !m_mouse.Create(m_directInput))
        return false;

    // The gun is tried first and takes the joystick's place, so a joystick is looked for only when
    // there is no gun.
    if (m_settings.inp_lightgun && !CreateLightGun())
        m_settings.inp_lightgun = 0;
    if (!m_settings.inp_lightgun)
        m_settings.inp_calibratelightgun = 0;

    if (m_settings.inp_joystick && !m_pJoystick) {
        // Force feedback is tried first. If it fails, its setting goes off and the same joystick
        // setting is tried again without it.
        if (m_settings.inp_ffeedback && !CreateJoystick(true))
            m_settings.inp_ffeedback = 0;
        if (!m_pJoystick && !CreateJoystick(false))
            m_settings.inp_joystick = 0;
    }
    return true;
}

bool SInputObj::CreateLightGun()
{
    if (!m_directInput.EnumAttachedJoysticks() || !m_directInput.FoundJoystick())
        return false;
    auto gun = std::make_unique<SDXActLabsGS>();
    if (gun->Create(m_directInput))
        m_pJoystick = std::move(gun);
    // Tells success only because Create has emptied m_pJoystick beforehand. A gun that failed is
    // destroyed on return.
    return m_pJoystick != nullptr;
}

bool SInputObj::CreateJoystick(bool forceFeedback)
{
    const bool found = forceFeedback ? m_directInput.EnumAttachedFFJoysticks() && m_directInput.FoundFFJoystick()
                                     : m_directInput.EnumAttachedJoysticks() && m_directInput.FoundJoystick();
    if (!found)
        return false;
    auto joystick = std::make_unique<SDXJoystick>();
    joystick->SetDeadZones(m_settings.inp_jdeadz_x, m_settings.inp_jdeadz_y);
    if (forceFeedback ? joystick->CreateFF(m_directInput) : joystick->Create(m_directInput))
        m_pJoystick = std::move(joystick);
    return m_pJoystick != nullptr;
}

// The layouts switch the keyboard too, for their own edit lines: only the end of typing switches it back.
void SInputObj::SetTyping(bool typing)
{
    if (typing || m_bTyping)
        m_keyboard.SetEnabled(!typing);
    m_bTyping = typing;
}

void SInputObj::ReleaseDevices()
{
    m_pJoystick.reset();
    m_mouse.Release();
    m_keyboard.Release();
    // Goes last, since the devices above were opened through it.
    m_directInput.Release();
}

SDXActLabsGS* SInputObj::GetLightGun() const
{
    return dynamic_cast<SDXActLabsGS*>(m_pJoystick.get());
}

void SInputObj::Update()
{
    // Cleared before the early return, so a disabled input reports no turn or look. The keyboard
    // and a held mouse are still polled then, but the bindings keep their states.
    m_axes = {};
    m_keyboard.Update();
    if (m_bMouseAcquired && m_mouse.IsAcquired())
        m_mouse.Update();
    if (!m_bEnabled)
        return;

    if (m_pJoystick) {
        m_pJoystick->Update();
        if (m_settings.inp_joystick)
            m_joystickCursor.Update(*m_pJoystick, m_settings.inp_jsensitivity, !m_bActive);
    }

    m_iCommandActivity = 0;
    // The count is read again on each pass, as a command may add or remove entries.
    for (int index = 0; index < GetCommandCount(); ++index)
        PollCommand(index);
    RunPendingCommands(false);

    m_axes = ComputeAxes(m_settings, GetPolledDevices());
    if (m_fnOnAxes)
        m_fnOnAxes(m_axes.turn, m_axes.look);
}

SPolledDevices SInputObj::GetPolledDevices() const
{
    return {m_keyboard, m_mouse, m_pJoystick.get(), m_bMouseAcquired, m_bActive};
}

// The press or release comes last: its command may move or remove this entry.
void SInputObj::PollCommand(int index)
{
    SInputObjCommand& command = *GetCommand(index);
    const SPolledDevices devices = GetPolledDevices();
    const bool down = m_keyboard.IsKeyDown(command.key) || devices.IsMouseButtonDown(command.mouseButton) ||
                      devices.IsJoyButtonDown(command.joyButton);
    command.previousState = command.state;
    command.state = NextState(command, down);
    m_iCommandActivity |= static_cast<int32_t>(command.state);

    // Only changes from or to Up count: a latched entry going from Pressed to Taken sends nothing.
    if (command.previousState == State::Up && command.state != State::Up)
        PressCommand(index);
    else if (command.previousState != State::Up && command.state == State::Up)
        ReleaseCommand(index);
}

void SInputObj::OnMessage(const platform::Message& message)
{
    if (message.id == platform::MessageId::MouseMove)
        m_ptCursor = platform::UnpackPoint(message.lParam);
}

void SInputObj::FlushInput()
{
    m_mouse.Clear();
    m_keyboard.Flush();
}

void SInputObj::Acquire(bool keyboardOnly)
{
    m_bActive = true;
    // With the keyboard only, the input becomes active and the mouse is left as it was. A mouse
    // that cannot be acquired does not keep the input from being active.
    if (!keyboardOnly)
        m_bMouseAcquired = m_mouse.Acquire();
}

void SInputObj::Unacquire()
{
    if (m_bMouseAcquired)
        m_mouse.Unacquire();
    m_bMouseAcquired = false;
    m_bActive = false;
}

void SInputObj::PressCommand(int index)
{
    SInputObjCommand* command = GetCommand(index);
    if (!command)
        return;
    // Matters when a line rather than a key presses the entry. The next poll finds the key up and
    // releases it, so a hold entry sends its "+" now and its "-" then.
    command->state = State::Pressed;
    if (SendsItsName(*command)) {
        SendCommand(command->type == Type::Hold ? WithSign('+', command->name) : command->name);
        return;
    }
    // The lines are only queued here, so no command can remove the entry during the loop. A line
    // that does not resolve goes in as written.
    for (const SString& line : command->lines) {
        SString resolved;
        m_pending.Append(ResolveCommand(line, resolved) ? resolved : line);
        m_pending.EndWait();
    }
}

void SInputObj::ReleaseCommand(int index)
{
    const SInputObjCommand* command = GetCommand(index);
    // Only hold entries send something on release; an alias does not.
    if (command && command->type == Type::Hold && SendsItsName(*command))
        SendCommand(WithSign('-', command->name));
}

void SInputObj::RunPendingCommands(bool force)
{
    // The limit holds for a forced run too, and lines beyond it stay in the queue.
    for (int count = 0; count < kMostLinesInAPoll; ++count) {
        const std::optional<SString> line = m_pending.Take(force);
        if (!line)
            return;
        ExecuteLine(*line);
    }
}

void SInputObj::ExecuteLine(std::string_view line)
{
    // A wait comes before the bindings, and an entry before a console command of the same name.
    // Pressing an alias queues its lines instead of running them here, so aliases that name each
    // other do not recurse.
    if (m_pending.StartWait(line))
        return;
    if (const int index = FindCommand(line); index != kNoCommand)
        PressCommand(index);
    else
        SendCommand(line);
}

// The line is a copy, since running it may delete the entry that it came from.
void SInputObj::SendCommand(SString line) const // NOLINT(performance-unnecessary-value-param)
{
    // Calling an empty std::function would throw.
    if (m_fnOnCommand)
        m_fnOnCommand(line.c_str());
}

bool SInputObj::IsCommandDown(int index)
{
    SInputObjCommand* command = GetCommand(index);
    if (!command || command->type != Type::Latched)
        return command && command->state != State::Up;
    // Asking uses the press up: the first caller gets true, and later ones get false until the key
    // is let go and pressed again.
    if (command->state != State::Pressed)
        return false;
    command->state = State::Taken;
    return true;
}

bool SInputObj::WasCommandDown(int index) const
{
    // Unlike IsCommandDown, this changes nothing, so it may be asked repeatedly.
    const SInputObjCommand* command = m_settings.GetCommand(index);
    return command && command->previousState != State::Up;
}

void SInputObj::ResetCommandState(int index)
{
    if (SInputObjCommand* command = GetCommand(index)) {
        // With both states Up no release is sent, even for a hold entry. If the key is still down,
        // the next poll counts it as a new press.
        command->state = State::Up;
        command->previousState = State::Up;
    }
}
