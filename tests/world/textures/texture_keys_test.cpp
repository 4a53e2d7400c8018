/*
 * Checks how the text tags of a texture become render states, stage states and a few options for
 * its surface and for trees. Each test builds a list with one tag, lets a reader turn it into a
 * state block or a small result, and compares the numbers found there.
 */
#include "world/textures/texture_keys.h"

#include "display/textures/tex_tags.h"
#include "world/device/state_block.h"

#include <gtest/gtest.h>

namespace {

STexTagList OneTag(const char* key, const char* value)
{
    STexTagList tags;
    tags.SetTag(key, value);
    return tags;
}

// The lambdas capture nothing and so convert to the plain function pointers of the table; float
// holds flags, enum numbers and biases alike.
#define RENDER(field) [](const SD3DStateBlock& block) { return float(block.renderStates.field); }
#define STAGE(field) [](const SD3DStateBlock& block) { return float(block.FirstStage().field); }

TEST(TextureKeys, EachKeyChangesItsStateFromTheDefault)
{
    // Keys match in either case, but a value must match as a whole: "yes please" counts as off. An
    // unknown word acts differently by key: "ccw2" leaves culling at its default of 2, while
    // "nonsense" sets the ambient source to 0 and not to its default of 1.
    const struct {
        const char* key;
        const char* value;
        float (*state)(const SD3DStateBlock&);
        float withoutKey;
        // The words of an argument combine in any order: complement 0x10, alphareplicate 0x20 and
        // texture 2 make 0x32. Where two sources are named, current (1) wins over texture or
        // diffuse, and a modifier without a source leaves the default.
        float withKey;
    } cases[] = {
        {"TXT-RSAlphaBlend", "Enable", RENDER(alphaBlendEnable), 0, 1},
        {"TXT-RSAlphaBlend", "yes please", RENDER(alphaBlendEnable), 0, 0},
        {"TXT-RSAlphaFunc", "GreaterEqual", RENDER(alphaFunction), 1, 7},
        {"TXT-RSAlphaRef", "96", RENDER(alphaReference), 0, 96},
        {"TXT-RSAlphaTest", "T", RENDER(alphaTestEnable), 0, 1},
        {"txt-rscull", "CCW", RENDER(cullMode), 2, 3},
        {"TXT-RSCull", "ccw2", RENDER(cullMode), 2, 2},
        {"TXT-RSDstBlend", "InvDstColor", RENDER(destinationBlend), 1, 10},
        {"TXT-RSSrcBlend", "SourceAlpha", RENDER(sourceBlend), 2, 5},
        {"TXT-RSZTest", "0", RENDER(depthEnable), 1, 0},
        {"TXT-RSZFunc", "Always", RENDER(depthFunction), 4, 8},
        {"TXT-RSZWrite", "n", RENDER(depthWriteEnable), 1, 0},
        {"TXT-RSZBias", "3", RENDER(depthBias), 0, 3},
        {"TXT-RSDiffSrc", "C2", RENDER(diffuseSource), 1, 2},
        {"TXT-RSAmbSrc", "nonsense", RENDER(ambientSource), 1, 0},
        {"TXT-Light", "False", RENDER(lighting), 1, 0},
        {"TXT-Wire", "Yes", RENDER(fillMode), 3, 2},
        {"TXT-TSColorOp", "ModulateInvColor_AddAlpha", STAGE(colorOperation), 4, 21},
        {"TXT-TSColorArg1", "Current|Complement", STAGE(colorArgument1), 2, 0x11},
        {"TXT-TSColorArg1", "AlphaReplicate", STAGE(colorArgument1), 2, 2},
        {"TXT-TSColorArg2", "texture current", STAGE(colorArgument2), 0, 1},
        {"TXT-TSAlphaOp", "SelectArg2", STAGE(alphaOperation), 4, 3},
        {"TXT-TSAlphaArg1", "diffuse current", STAGE(alphaArgument1), 2, 1},
        {"TXT-TSAlphaArg2", "complement alphareplicate texture", STAGE(alphaArgument2), 0, 0x32},
        {"TXT-TSAddress", "Mirror", STAGE(address), 3, 2},
        {"TXT-TSMagFilt", "Linear", STAGE(magFilter), 5, 2},
        {"TXT-TSMinFilt", "Point", STAGE(minFilter), 3, 1},
        {"TXT-TSMIPFilt", "None", STAGE(mipFilter), 3, 1},
        {"TXT-TSMIPBias", "-0.5", STAGE(mipBias), 0, -0.5f},
        {"TXT-RepeatU", "4", STAGE(scaleU), 1, 4},
        {"TXT-RepeatV", "0.25", STAGE(scaleV), 1, 0.25f},
    };
    for (const auto& c : cases) {
        SD3DStateBlock block;
        ReadStateKeys(OneTag(c.key, c.value), block);
        EXPECT_EQ(c.state(block), c.withKey) << c.key << " = " << c.value;
        // The same block is read again without the key and must return to its default. A state
        // left over here would pass from one texture to the next when a block is reused.
        ReadStateKeys({}, block);
        EXPECT_EQ(c.state(block), c.withoutKey) << c.key;
    }
}

TEST(TextureKeys, AnUnknownWordCountsAsTrueOnlyForNoManage)
{
    EXPECT_FALSE(ReadSurfaceKeys({}).unmanaged);
    EXPECT_FALSE(ReadSurfaceKeys(OneTag("TXT-NoManage", "Disable")).unmanaged);
    EXPECT_TRUE(ReadSurfaceKeys(OneTag("TXT-NoManage", "perhaps")).unmanaged);
    EXPECT_FALSE(ReadSurfaceKeys(OneTag("TXT-FreezeSize", "perhaps")).freezeSize);
}

TEST(TextureKeys, OscillatorsAreBytesUpToNine)
{
    // The number is cut to a byte first and then held to 9: -1 becomes 255 and so 9, while 259
    // becomes 3.
    for (const auto& [text, expected] : {std::pair("12", 9), {"-1", 9}, {"259", 3}})
        EXPECT_EQ(ReadTreeKeys(OneTag("TREE-Oscillator2", text)).oscillator2, expected) << text;
}

} // namespace
