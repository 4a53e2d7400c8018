#include "program/registration.h"

#include "core/registration.h"
#include "models/registration.h"

void RegisterAllClasses()
{
    RegisterCoreClasses();
    RegisterModelsClasses();
}
