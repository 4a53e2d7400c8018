/*
 * Plays sounds by catalog name, either plainly or placed in the world relative to a listener that
 * follows the camera.
 */
#include "sample/game/hunt/sounds.h"

#include "actors/scene/actor_world.h"
#include "audio/manager/sound.h"

namespace game {
namespace {

constexpr float kShareAtFullVolume = 0.1f; // of a sound's reach

void PlayPlain(Program& program, const char* name, uint32_t flags)
{
    // A name without a buffer stays silent.
    if (SDXSoundBuffer* buffer = program.calls.getSoundBuffer(name, false))
        buffer->Play(flags);
}

} // namespace

void StartAmbience(Program& program)
{
    PlayPlain(program, "Ambient:as-wildlifeloop01", platform::kPlayLooping);
}

void MoveListener(Program& program)
{
    SVector eye, angles;
    // Without a camera the listener stays where it was.
    if (!program.World().GetCameraPlacement(eye, angles))
        return;
    SSound& sound = *program.items.m_pSound;
    sound.SetListenerPosition(eye);
    // Only the turn about the vertical counts, so looking up or down does not tilt the hearing.
    sound.SetListenerOrientation(SVector{0, angles.y, 0}.AnglesToDirection());
    sound.CommitListener(false);
}

void PlaySound(Program& program, const std::string& name)
{
    PlayPlain(program, name.c_str(), 0);
}

void PlaySoundAt(Program& program, const std::string& name, const SVector& position, float reach)
{
    // This actor only lends its position and lives until the return.
    SActor source;
    source.m_vPosition = position;
    SActorSound sound(program.items.m_pSound.get(), &source);
    sound.m_sName = name;
    sound.m_bIn3D = true;
    // With a reach of 100, the near distance is 10 and the far one 100.
    sound.m_fNearDistance = reach * kShareAtFullVolume;
    sound.m_fFarDistance = reach;
    sound.SetBufferGetter(program.calls.getSoundBuffer);
    sound.Update(program.World().GetCamera(), 0);
    // The sound lets go of its buffer before it is destroyed here, so the buffer can play on.
    sound.ForgetBuffer();
}

} // namespace game
