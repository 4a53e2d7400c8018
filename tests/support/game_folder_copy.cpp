/*
 * Builds a throwaway game folder out of the generated sample. The constructor brings in all but
 * the splash files, writes network settings for the Sample library and links the chosen module
 * under kGameLibraryName; AddSplash makes a second walk for the rest.
 */
#include "tests/support/game_folder_copy.h"

#include "app/library/game_library.h"
#include "tests/support/source_tree.h"

namespace fs = std::filesystem;

namespace {

void CopySampleFolder(const fs::path& target, bool splash)
{
    const fs::path source = fs::path(BuiltFile("../sample-folder")).lexically_normal();
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
        const fs::path copy = target / entry.path().lexically_relative(source);
        // Folders are made on both walks; create_directories accepts one that is already there.
        if (entry.is_directory())
            fs::create_directories(copy);
        else if (splash != copy.filename().string().starts_with("splash"))
            continue;
        else if (copy.extension() == ".cfg" || copy.extension() == ".ini")
            fs::copy_file(entry, copy);
        else
            fs::create_symlink(entry, copy);
    }
}

} // namespace

GameFolderCopy::GameFolderCopy(GameLibrary library)
{
    // In the order of GameLibrary, whose value is the index: Minimal is 2 and picks
    // libminimal_library.so.
    constexpr const char* kModules[] = {kGameLibraryName, "librecording_library.so", "libminimal_library.so",
                                        "libsmall_library.so"};
    CopySampleFolder(HostPath(), false);
    // Tests run side by side, and nothing of theirs leaves the machine.
    if (library == GameLibrary::Sample)
        Write("Home/startup.cfg", "set net_listen 127.0.0.1\nset net_broadcast 127.0.0.1\nset net_port 0\n");
    fs::create_symlink(BuiltFile(kModules[static_cast<int>(library)]), HostPath("Home/") + kGameLibraryName);
}

void GameFolderCopy::AddSplash() const
{
    CopySampleFolder(HostPath(), true);
}

void GameFolderCopy::Write(std::string_view name, std::string_view bytes) const
{
    // The entry may be a link, and opening it for writing would change the shared sample file.
    Remove(name);
    TempFolder::Write(name, bytes);
}

void GameFolderCopy::Remove(std::string_view name) const
{
    fs::remove_all(HostPath(name));
}
