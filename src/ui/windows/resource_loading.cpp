/*
 * Gets a window's resource from the framework's catalog or from a file, and gives it back the way
 * it came. Load failures go to the framework's showMessage or, when that is empty, to a message
 * box.
 */
#include "ui/windows/resource_loading.h"

#include "core/files/file_system.h"
#include "core/resources/catalog.h"
#include "core/resources/resource_factory.h"
#include "platform/files/file.h"
#include "platform/files/path.h"
#include "platform/system/message_box.h"
#include "ui/windows/framework.h"
#include "ui/windows/image_atlas.h"

void SHeldResourceDeleter::operator()(SResource* resource) const
{
    // A catalog reference is never deleted here. Once the framework's catalog is cleared, nothing
    // is called for it.
    if (!m_bFromCatalog) {
        // A new image may come to lie where this one did, and must not inherit its places.
        ImageAtlas().ForgetImage(resource);
        delete resource;
    } else if (SCatalog* catalog = WindowFramework().catalog)
        catalog->ReleaseResource(resource);
}

std::string JoinResourcePath(std::string_view directory, std::string_view name)
{
    // The names come from the window's files, and none may lead out of the game.
    if (!name.empty() && SFileSystem::JoinInside(directory, name).empty())
        return {};
    // "ui" and "a.dat" give "ui\a.dat".
    return std::string(directory).append(directory.empty() ? "" : "\\").append(name);
}

SHeldResource AcquireCatalogResource(SResourceKind kind, std::string_view name)
{
    SCatalog* catalog = WindowFramework().catalog;
    if (!catalog)
        return nullptr;
    // The caller has checked the prefix: "id;door" gives the key "door", but a name shorter than
    // the prefix would make substr throw.
    return catalog->AcquireByKey<SResource>(kind, name.substr(kCatalogKeyPrefix.size()));
}

SHeldResource LoadResourceFile(SResourceKind kind, std::string_view path)
{
    if (path.empty())
        return nullptr;
    try {
        // Only a FileError becomes null; any other exception passes on to the caller.
        return SResourceFactory::CreateAndLoad(kind, {}, path);
    } catch (const platform::FileError& error) {
        ShowLoadFailure(platform::ShownPath(error.GetPath()));
        return nullptr;
    }
}

void ShowWindowMessage(std::string_view text)
{
    if (const auto& show = WindowFramework().showMessage)
        show(text);
    else
        platform::ShowMessageBox(text);
}

void ShowLoadFailure(std::string_view path)
{
    ShowWindowMessage(FormatText("Failed to load file %s!", std::string(path).c_str()));
}
