/*
 * Registers the core's classes by type, and then two of them again with the resource factory.
 */
#include "core/registration.h"

#include "core/bindings/input_settings.h"
#include "core/resources/catalog.h"
#include "core/resources/file_handler.h"
#include "core/resources/qfm_loader.h"
#include "core/resources/resource_factory.h"
#include "core/settings/config_data.h"
#include "core/values/object_def.h"

void RegisterCoreClasses()
{
    RegisterClasses<SDataElement, SDataCollection, SObjectDef>();
    RegisterClasses<SResource, SResourceArray, SCatalog, SCatalogItem, SFileFinder, SFileHandler, QFMLoader>();
    RegisterClasses<CConfigData, CConfigHeader, CSystemData, CGraphicsData, CSoundData, CServerData>();
    RegisterClasses<SInputObjSettings>();

    // RegisterClasses does not mention a resource kind; these calls tie each kind to its class, so
    // a new pair needs both registrations.
    SResourceFactory::Register<QFMLoader>(SResourceKind::QFMLoader);
    SResourceFactory::Register<SFileHandler>(SResourceKind::FileHandler);
}
