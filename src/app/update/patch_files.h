// The two files of an update: the index, which anybody may have forged, and the patch that it names.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Of the lines "version:install type:host/folder/file", the locations of those that match, in their order.
std::vector<std::string> FindPatchLocations(std::string_view index, std::string_view version, int installType);

// Whether a file of that name would be a plain, visible file of the folder that it is joined to.
bool IsPlainFileName(std::string_view name);

// Moves the file into the folder under that name, and returns its new path. It never replaces a file with
// another content: the name then gets a number in front.
std::optional<std::string> KeepPatch(std::string_view path, std::string_view folder, std::string_view name);
