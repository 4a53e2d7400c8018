#include "program/machine_id.h"

#include "core/files/text_file.h"
#include "platform/files/path.h"
#include "platform/system/random.h"

#include <algorithm>

std::string ReadMachineId()
{
    constexpr size_t kLongestId = 11;

    const std::string folder = platform::StateFolder();
    if (folder.empty())
        return kUnknownMachineId;
    const std::string path = folder + "qfitid.dat";

    std::string id = LoadTextFile(path).value_or("");
    id.resize(std::min({id.size(), id.find('\0'), kLongestId}));
    if (!id.empty())
        return id;

    id = std::to_string(platform::Random());
    id += std::to_string(platform::Random());
    return SaveTextFile(path, id + '\0') ? id : kUnknownMachineId;
}
