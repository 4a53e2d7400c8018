/*
 * Makes a uniquely named folder, moves the process into it and undoes both at the end. The working
 * folder belongs to the whole process, so objects that overlap must end in reverse order.
 */
#include "tests/support/temp_folder.h"

#include "platform/files/path.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

TempFolder::TempFolder()
    : m_sHostPath(fs::temp_directory_path() / "tolvaren-XXXXXX"), m_sFormerFolder(fs::current_path())
{
    // mkdtemp replaces the X's in the string itself. On failure this throws before the working
    // folder has changed.
    if (!mkdtemp(m_sHostPath.data()))
        throw std::runtime_error("cannot make " + m_sHostPath);
    fs::current_path(m_sHostPath);
}

TempFolder::~TempFolder()
{
    // With an error code these calls report failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    fs::current_path(m_sFormerFolder, ignored);
    fs::remove_all(m_sHostPath, ignored);
}

std::string TempFolder::Path(std::string_view name) const
{
    return platform::FromHostPath(HostPath(name));
}

std::string TempFolder::HostPath(std::string_view name) const
{
    return m_sHostPath + "/" + std::string(name);
}

void TempFolder::Write(std::string_view name, std::string_view bytes) const
{
    const fs::path path = HostPath(name);
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the bytes can be read right
    // afterwards.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string TempFolder::Read(std::string_view name) const
{
    std::ifstream file(HostPath(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

bool TempFolder::Has(std::string_view name) const
{
    return fs::exists(HostPath(name));
}
