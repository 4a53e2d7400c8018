/*
 * Keeps one creator function for each resource kind in a table and makes resources through it,
 * filling the new object from a file on request. A kind's creator has to be set before Create can
 * return an object for it. CreateAndLoad builds on Create and turns a failed load into a
 * platform::FileError.
 */
#include "core/resources/resource_factory.h"

#include "core/archive/exceptions.h"
#include "platform/files/file.h"

#include <string>
#include <utility>

namespace {

SResourceFactory::Creator g_creators[kResourceKindCount];

// An archive exception counts as a failed load, just like a false answer; other exceptions pass on
// to the caller of CreateAndLoad.
bool TryLoad(SResource& resource, platform::File& file)
{
    try {
        return resource.LoadFromFile(file);
    } catch (const SArchiveException&) {
        return false;
    }
}

} // namespace

SResourceFactory::Creator SResourceFactory::SetCreator(SResourceKind kind, Creator creator)
{
    // An unknown kind, such as Any with its -1, would index outside the table, so nothing is
    // stored for it.
    return IsKnownResourceKind(kind) ? std::exchange(g_creators[static_cast<int>(kind)], creator) : nullptr;
}

std::unique_ptr<SResource> SResourceFactory::Create(SResourceKind kind)
{
    const Creator creator = IsKnownResourceKind(kind) ? g_creators[static_cast<int>(kind)] : nullptr;
    return creator ? creator() : nullptr;
}

std::unique_ptr<SResource> SResourceFactory::CreateAndLoad(SResourceKind kind, std::string_view directory,
                                                           std::string_view fileName)
{
    std::unique_ptr<SResource> resource = Create(kind);
    if (!resource)
        return nullptr;

    platform::File file(std::string(directory).append(fileName));
    if (!TryLoad(*resource, file))
        throw platform::FileError(platform::FileError::Cause::Generic, file.Path());
    return resource;
}
