/*
 * Registers six audio classes and gives two of them, SWave and SSoundEmitter, a resource kind for
 * the factory.
 */
#include "audio/registration.h"

#include "audio/manager/sound.h"
#include "audio/waves/sound_emitter.h"
#include "core/resources/resource_factory.h"

void RegisterAudioClasses()
{
    RegisterClasses<SWave, SSoundEmitter, SSoundEmitterInfo, SDXSoundBuffer, SDXSound3DBuffer, SDXSound3DListener>();
    SResourceFactory::Register<SWave>(SResourceKind::Sound);
    SResourceFactory::Register<SSoundEmitter>(SResourceKind::SoundEmitter);
}
