/*
 * Runs each layer's own registration in one fixed order, from core to hunter, so that start-up has
 * a single function to call.
 */
#include "program/registration.h"

#include "actors/registration.h"
#include "audio/registration.h"
#include "core/registration.h"
#include "display/registration.h"
#include "hunter/registration.h"
#include "models/registration.h"
#include "ui/registration.h"

void RegisterAllClasses()
{
    RegisterCoreClasses();
    RegisterDisplayClasses();
    RegisterAudioClasses();
    RegisterModelsClasses();
    RegisterActorsClasses();
    RegisterUiClasses();
    RegisterHunterClasses();
}
