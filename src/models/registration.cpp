/*
 * Registers four classes, of which only SMesh and SModel are also tied to a resource kind in the
 * factory.
 */
#include "models/registration.h"

#include "core/resources/resource_factory.h"
#include "models/model/model.h"
#include "models/resources/frame_model.h"
#include "models/resources/mesh.h"

void RegisterModelsClasses()
{
    RegisterClasses<QFMObject, SMesh, SModel, SModelFrame>();
    SResourceFactory::Register<SMesh>(SResourceKind::Mesh);
    SResourceFactory::Register<SModel>(SResourceKind::Model);
}
