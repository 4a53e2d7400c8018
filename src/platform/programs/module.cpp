/*
 * Wraps dlopen and dlsym so that a failed load leaves a null handle and a reason instead of
 * stopping the program. Lookups in such a module give null.
 */
#include "platform/programs/module.h"

#include "platform/files/path.h"
#include "platform/system/message_box.h"

#include <dlfcn.h>

namespace platform {

Module::Module(std::string_view path)
{
    const std::string hostPath = ToHostPath(path);
    if (hostPath.empty()) {
        m_sError = "no such path";
        return;
    }
    Open(hostPath);
}

Module::Module(OfTheHost library)
{
    // The copy supplies the terminating zero that a string_view need not have.
    Open(std::string(library.fileName));
}

void Module::Open(const std::string& hostName)
{
    // Missing symbols fail here rather than at a later call, and NODELETE keeps the code mapped
    // after dlclose.
    m_pHandle = dlopen(hostName.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!m_pHandle)
        m_sError = dlerror();
}

Module::~Module()
{
    if (m_pHandle)
        dlclose(m_pHandle);
}

void* Module::FindSymbol(const char* name) const
{
    return m_pHandle ? dlsym(m_pHandle, name) : nullptr;
}

bool AreLoaded(std::span<const Module> modules, std::string_view feature)
{
    for (const Module& module : modules) {
        if (!module.IsLoaded()) {
            Trace("No " + std::string(feature) + ": " + module.Error());
            return false;
        }
    }
    return true;
}

void TraceMissingFunction(std::string_view feature, const char* name)
{
    Trace("No " + std::string(feature) + ": no library has " + name);
}

} // namespace platform
