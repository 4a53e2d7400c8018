/*
 * Reads the identifier kept in qfitid.dat or makes a new one, and returns it with the future of
 * its write, so that Take can withhold a number that was not kept.
 */
#include "program/machine_id.h"

#include "core/files/text_file.h"
#include "platform/files/path.h"
#include "platform/system/random.h"

#include <algorithm>

SPendingMachineId::SPendingMachineId(std::string id, std::future<bool> saved)
    : m_strId(std::move(id)), m_Saved(std::move(saved))
{
}

// Whoever drops it unread still leaves no write running behind it.
SPendingMachineId::~SPendingMachineId()
{
    if (m_Saved.valid())
        m_Saved.wait();
}

std::string SPendingMachineId::Take()
{
    // get leaves the future invalid, so a second Take skips this and returns the same text.
    if (m_Saved.valid() && !m_Saved.get())
        m_strId = kUnknownMachineId;
    return m_strId;
}

SPendingMachineId ReadMachineId()
{
    constexpr size_t kLongestId = 11;

    const std::string folder = platform::StateFolder();
    if (folder.empty())
        return {kUnknownMachineId, {}};
    std::string path = folder + "qfitid.dat";

    std::string id = LoadTextFile(path).value_or("");
    // Cut at the first zero byte, which the write below adds, or at 11 characters.
    id.resize(std::min({id.size(), id.find('\0'), kLongestId}));
    if (!id.empty())
        return {std::move(id), {}};

    id = std::to_string(platform::Random());
    id += std::to_string(platform::Random());
    std::future<bool> saved =
        std::async(std::launch::async, [path = std::move(path), text = id + '\0'] { return SaveTextFile(path, text); });
    return {std::move(id), std::move(saved)};
}
