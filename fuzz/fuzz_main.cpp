/*
 * Links a set of named readers into one libFuzzer program and runs the one chosen through the
 * environment. Targets register through Add during static initialisation, so the table is filled
 * before LLVMFuzzerInitialize looks a name up. That call either exits, after listing names or
 * writing seeds, or leaves the chosen target in a global that LLVMFuzzerTestOneInput then hands
 * each input to.
 */
#include "fuzz/target.h"

#include "core/files/file_system.h"
#include "platform/files/file.h"
#include "platform/files/folder.h"
#include "platform/files/path.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_environment.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>

namespace fuzz {
namespace {

constexpr int64_t kLargestSeed = 64 * 1024;

std::map<std::string, Target>& Targets()
{
    // Built on first use, so Add works from another source file's static initialiser, whichever
    // file is initialised first.
    static std::map<std::string, Target> targets;
    return targets;
}

const Target* g_pTarget = nullptr;

} // namespace

bool Add(const Target& target)
{
    // False for a name already taken; the earlier target then stays.
    return Targets().emplace(target.name, target).second;
}

std::string AsFile(Bytes input, const char* name)
{
    // The temporary stream is destroyed at the end of this statement, so the file is flushed and
    // closed before the name is returned.
    std::ofstream(name, std::ios::binary) << AsText(input);
    return name;
}

std::string_view AsText(Bytes input)
{
    return {reinterpret_cast<const char*>(input.data()), input.size()};
}

void CopySeeds(const std::string& pattern)
{
    for (const platform::FileStatus& file : platform::ListMatches(pattern)) {
        // The listed name is joined to the pattern's directory for reading, but the copy is saved
        // under the bare name, in the working folder.
        if (!file.IsFolder() && file.size <= kLargestSeed)
            platform::SaveFile(file.name, platform::ReadFile(SFileSystem::GetDirectory(pattern, true) + file.name));
    }
}

} // namespace fuzz

// FUZZ_TARGET names the reader; without it the names are listed. With FUZZ_SEEDS_FROM, a game folder,
// the reader's seeds are written and nothing is run.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const char* name = std::getenv("FUZZ_TARGET");
    if (!name || !fuzz::Targets().contains(name)) {
        for (const auto& [known, target] : fuzz::Targets())
            std::puts(target.name);
        std::exit(name ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    fuzz::g_pTarget = &fuzz::Targets().at(name);
    PrepareTestEnvironment();
    if (const char* game = std::getenv("FUZZ_SEEDS_FROM")) {
        fuzz::g_pTarget->writeSeeds(platform::FromHostPath(game) + "\\");
        std::exit(EXIT_SUCCESS);
    }
    // Static, so that it lasts until the process exits and not just until this call returns.
    static const TempFolder folder;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::g_pTarget->read({data, size});
    return 0;
}
