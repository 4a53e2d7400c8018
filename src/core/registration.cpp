#include "core/registration.h"

#include "core/values/object_def.h"

void RegisterCoreClasses()
{
    RegisterClasses<SDataElement, SDataCollection, SObjectDef>();
}
