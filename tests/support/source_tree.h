// Where the tests find the project's own scripts and the programs that were built with them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// A host path in build/<preset>/bin/.
inline std::string BuiltFile(std::string_view name)
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

// A host path from the project's root.
inline std::string SourceFile(std::string_view name)
{
    return std::filesystem::path(BuiltFile("../../../" + std::string(name))).lexically_normal();
}
