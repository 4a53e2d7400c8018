/*
 * Gathers the processor's maker, speed and instruction sets with the CPUID instruction on x86-64,
 * and leaves the defaults on other families. IdentifyProcessor then turns to the kernel's report
 * if the speed is still zero.
 */
#include "platform/system/processor.h"

#include <cstdlib>
#include <fstream>

#ifdef __x86_64__
#include <cpuid.h>
#endif

namespace platform {
namespace {

#ifdef __x86_64__

enum Leaf : unsigned { kMakerLeaf = 0, kFeatureLeaf = 1, kFrequencyLeaf = 0x16, kExtendedFeatureLeaf = 0x80000001 };

struct Registers {
    unsigned a = 0, b = 0, c = 0, d = 0;
};

// All zero for a leaf that the processor does not have.
Registers Ask(Leaf leaf)
{
    Registers answer;
    // __get_cpuid leaves the registers untouched when the leaf is not supported, so the zeros from
    // the initialiser remain.
    __get_cpuid(leaf, &answer.a, &answer.b, &answer.c, &answer.d);
    return answer;
}

Processor AskProcessor()
{
    const Registers maker = Ask(kMakerLeaf);
    // The maker's twelve letters are spread over the registers in the order b, d, c.
    const unsigned letters[] = {maker.b, maker.d, maker.c};
    const unsigned features = Ask(kFeatureLeaf).d;
    const unsigned extended = Ask(kExtendedFeatureLeaf).d;
    return {.maker = std::string(reinterpret_cast<const char*>(letters), sizeof letters),
            .megahertz = static_cast<int>(Ask(kFrequencyLeaf).a & 0xFFFF),
            .hasConditionalMove = (features & bit_CMOV) != 0,
            .hasMmx = (features & bit_MMX) != 0,
            .has3DNow = (extended & bit_3DNOW) != 0,
            .has3DNowExtensions = (extended & bit_3DNOWP) != 0,
            .hasSse = (features & bit_SSE) != 0};
}

#else

Processor AskProcessor()
{
    return {};
}

#endif

int MegahertzFromKernel()
{
    std::ifstream report("/proc/cpuinfo");
    // The first matching line decides, so the speed is that of the first processor listed. atoi
    // stops at the decimal point: "cpu MHz : 2400.12" gives 2400. If the report cannot be opened,
    // the loop does not run and the result is 0.
    for (std::string line; std::getline(report, line);)
        if (line.starts_with("cpu MHz"))
            return std::atoi(line.c_str() + line.find(':') + 1);
    return 0;
}

} // namespace

Processor IdentifyProcessor()
{
    Processor processor = AskProcessor();
    // Many processors do not state their speed.
    if (processor.megahertz == 0)
        processor.megahertz = MegahertzFromKernel();
    return processor;
}

} // namespace platform
