#include "program/registration.h"

#include "core/registration.h"

void RegisterAllClasses()
{
    RegisterCoreClasses();
}
