/*
 * Turns a texture's tags into typed settings for its surface, states, material, tree and sort
 * class. The reading functions start from presets and let a KeyReader overwrite what the tags
 * name, so the values must hold their presets before a key is read. Enumerated values go through
 * tables of lower-case words, and numbers go straight to the tag list. SD3D6Lock calls
 * ReadSurfaceKeys before it makes a surface and ReadStateKeys after it, while the texture store
 * reads the tree keys from the loaded object.
 */
#include "world/textures/texture_keys.h"

#include "core/text/text.h"
#include "display/textures/tex_tags.h"
#include "world/device/state_block.h"

#include <algorithm>
#include <type_traits>

using platform::Blend;
using platform::Compare;
using platform::CullMode;
using platform::FillMode;
using platform::MagFilter;
using platform::MaterialSource;
using platform::MinFilter;
using platform::MipFilter;
using platform::TextureAddress;
using platform::TextureArgument;
using platform::TextureOperation;

namespace {

// One row of a table. The text must be in lower case, because the reader lowers the tag's value
// and not the table's.
template <class Value>
struct Word {
    std::string_view text;
    Value value;
};

// Just these words count: "on" or "2" leaves the bool as it was.
constexpr Word<bool> kBooleans[] = {
    {"yes", true}, {"1", true},  {"enable", true},   {"true", true},   {"t", true},  {"y", true},
    {"no", false}, {"0", false}, {"disable", false}, {"false", false}, {"f", false}, {"n", false},
};

constexpr Word<Compare> kCompares[] = {
    {"never", Compare::Never},
    {"less", Compare::Less},
    {"equal", Compare::Equal},
    {"lessequal", Compare::LessEqual},
    {"greater", Compare::Greater},
    {"notequal", Compare::NotEqual},
    {"greaterequal", Compare::GreaterEqual},
    {"always", Compare::Always},
};

constexpr Word<Blend> kBlends[] = {
    {"zero", Blend::Zero},
    {"one", Blend::One},
    {"srccolor", Blend::SourceColor},
    {"sourcecolor", Blend::SourceColor},
    {"invsrccolor", Blend::InvSourceColor},
    {"invsourcecolor", Blend::InvSourceColor},
    {"srcalpha", Blend::SourceAlpha},
    {"sourcealpha", Blend::SourceAlpha},
    {"invsrcalpha", Blend::InvSourceAlpha},
    {"invsourcealpha", Blend::InvSourceAlpha},
    {"destalpha", Blend::DestAlpha},
    {"dstalpha", Blend::DestAlpha},
    {"invdestalpha", Blend::InvDestAlpha},
    {"invdstalpha", Blend::InvDestAlpha},
    {"destcolor", Blend::DestColor},
    {"dstcolor", Blend::DestColor},
    {"invdestcolor", Blend::InvDestColor},
    {"invdstcolor", Blend::InvDestColor},
    {"srcalphasat", Blend::SourceAlphaSaturate},
    {"sourcealphasat", Blend::SourceAlphaSaturate},
    {"bothsrcalpha", Blend::BothSourceAlpha},
    {"bothsourcealpha", Blend::BothSourceAlpha},
    {"bothinvsrcalpha", Blend::BothInvSourceAlpha},
    {"bothinvsourcealpha", Blend::BothInvSourceAlpha},
};

// Read compares whole words, so "modulate" does not catch "modulate2x", and the order of the rows
// has no effect.
constexpr Word<TextureOperation> kOperations[] = {
    {"disable", TextureOperation::Disable},
    {"selectarg1", TextureOperation::SelectArg1},
    {"selectarg2", TextureOperation::SelectArg2},
    {"modulate", TextureOperation::Modulate},
    {"modulate2x", TextureOperation::Modulate2X},
    {"modulate4x", TextureOperation::Modulate4X},
    {"add", TextureOperation::Add},
    {"addsigned", TextureOperation::AddSigned},
    {"addsigned2x", TextureOperation::AddSigned2X},
    {"subtract", TextureOperation::Subtract},
    {"addsmooth", TextureOperation::AddSmooth},
    {"blenddiffusealpha", TextureOperation::BlendDiffuseAlpha},
    {"blendtexturealpha", TextureOperation::BlendTextureAlpha},
    {"blendfactoralpha", TextureOperation::BlendFactorAlpha},
    {"blendtexturealphapm", TextureOperation::BlendTextureAlphaPremultiplied},
    {"blendcurrentalpha", TextureOperation::BlendCurrentAlpha},
    {"premodulate", TextureOperation::Premodulate},
    {"modulatealpha_addcolor", TextureOperation::ModulateAlphaAddColor},
    {"modulatecolor_addalpha", TextureOperation::ModulateColorAddAlpha},
    {"modulateinvalpha_addcolor", TextureOperation::ModulateInvAlphaAddColor},
    {"modulateinvcolor_addalpha", TextureOperation::ModulateInvColorAddAlpha},
};

constexpr Word<MaterialSource> kMaterialSources[] = {
    {"material", MaterialSource::Material}, {"mat", MaterialSource::Material},  {"color1", MaterialSource::Color1},
    {"c1", MaterialSource::Color1},         {"color2", MaterialSource::Color2}, {"c2", MaterialSource::Color2},
};

constexpr Word<CullMode> kCullModes[] = {
    {"none", CullMode::None},
    {"cw", CullMode::Clockwise},
    {"clockwise", CullMode::Clockwise},
    {"ccw", CullMode::CounterClockwise},
    {"counterclockwise", CullMode::CounterClockwise},
};

constexpr Word<TextureAddress> kAddresses[] = {
    {"clamp", TextureAddress::Clamp}, {"wrap", TextureAddress::Wrap}, {"mirror", TextureAddress::Mirror}};
constexpr Word<MagFilter> kMagFilters[] = {
    {"anisotropic", MagFilter::Anisotropic}, {"point", MagFilter::Point}, {"linear", MagFilter::Linear}};
constexpr Word<MinFilter> kMinFilters[] = {
    {"anisotropic", MinFilter::Anisotropic}, {"point", MinFilter::Point}, {"linear", MinFilter::Linear}};
constexpr Word<MipFilter> kMipFilters[] = {
    {"linear", MipFilter::Linear}, {"none", MipFilter::None}, {"point", MipFilter::Point}};
constexpr Word<TextureSortClass> kSortClasses[] = {{"opaque", TextureSortClass::Opaque},
                                                   {"alpha", TextureSortClass::Alpha}};
constexpr Word<TextureHint> kHints[] = {
    {"opaque", TextureHint::Opaque}, {"static", TextureHint::Static}, {"dynamic", TextureHint::Dynamic}};

// An argument's words may stand anywhere in the value, so the order of the search matters.
constexpr Word<TextureArgument> kFirstArguments[] = {{"texture", TextureArgument::Texture},
                                                     {"current", TextureArgument::Current},
                                                     {"diffuse", TextureArgument::Diffuse}};
// The same words as for the first argument, searched the other way round. A value with both
// "diffuse" and "texture" gives Diffuse here and Texture there.
constexpr Word<TextureArgument> kSecondArguments[] = {{"diffuse", TextureArgument::Diffuse},
                                                      {"current", TextureArgument::Current},
                                                      {"texture", TextureArgument::Texture}};
// These are no arguments by themselves. ReadArgument adds them to a base that it has found.
constexpr Word<TextureArgument> kArgumentModifiers[] = {{"alphareplicate", TextureArgument::AlphaReplicate},
                                                        {"complement", TextureArgument::Complement}};

// Reads keys into values that hold their presets. A missing key or an unknown word changes nothing.
class KeyReader {
public:
    // Keeps a reference, so the tag list must outlive the reader.
    explicit KeyReader(const STexTagList& tags) : m_rTags(tags) {}

    // The type_identity_t takes the table out of template deduction: Value comes from the second
    // parameter alone, and a plain array can then convert to the span. Without it the calls that
    // pass a table would not compile.
    template <class Value>
    void Read(std::string_view key, Value& value, std::type_identity_t<std::span<const Word<Value>>> words) const
    {
        const std::string text = ToLower(m_rTags.GetTagString(key));
        // The first row with exactly this text wins. No table holds an empty word, so an empty
        // value matches nothing and the preset stays.
        if (const auto word = std::ranges::find(words, text, &Word<Value>::text); word != words.end())
            value = word->value;
    }

    void Read(std::string_view key, bool& value) const { Read(key, value, kBooleans); }
    // The present value goes in as the fallback, which is how a preset outlives a missing key.
    void Read(std::string_view key, int& value) const { value = m_rTags.GetTagInt(key, value); }
    // The cast keeps the low eight bits: 256 becomes 0 and -1 becomes 255. A limit that the caller
    // sets afterwards sees the byte, not the number in the tag.
    void Read(std::string_view key, uint8_t& value) const { value = uint8_t(m_rTags.GetTagInt(key, value)); }
    void Read(std::string_view key, float& value) const { value = m_rTags.GetTagFloat(key, value); }

    // Each channel has its own key, the prefix with a letter after it. A file with "MAT-DiffuseR"
    // alone changes red and keeps the other three channels.
    void ReadColour(const std::string& prefix, platform::ColorValue& colour) const
    {
        Read(prefix + "R", colour.r);
        Read(prefix + "G", colour.g);
        Read(prefix + "B", colour.b);
        Read(prefix + "A", colour.a);
    }

    // Finds words inside the value instead of comparing the whole of it, so a base and its
    // modifiers can share one tag with any separator between them.
    void ReadArgument(std::string_view key, TextureArgument& value, std::span<const Word<TextureArgument>> bases) const
    {
        const std::string text = ToLower(m_rTags.GetTagString(key));
        const auto occurs = [&](const Word<TextureArgument>& word) { return text.find(word.text) != text.npos; };
        // The order of the table decides, not the order of the words in the tag.
        const auto base = std::ranges::find_if(bases, occurs);
        // Without a base the modifiers are ignored too: "complement" alone leaves the preset
        // argument untouched.
        if (base == bases.end())
            return;
        value = base->value;
        // Modifiers are flags joined to the base, and both may apply. "texture complement" gives
        // Texture | Complement, whatever modifiers the preset had.
        for (const auto& modifier : kArgumentModifiers) {
            if (occurs(modifier))
                value = value | modifier.value;
        }
    }

private:
    const STexTagList& m_rTags;
};

// The states must hold their presets already, since most fields are written just when their key
// has a known word.
void ReadRenderStates(const STexTagList& tags, SD3DRenderStates& states)
{
    const KeyReader keys(tags);
    keys.Read("TXT-RSAlphaBlend", states.alphaBlendEnable);
    keys.Read("TXT-RSAlphaFunc", states.alphaFunction, kCompares);
    keys.Read("TXT-RSAlphaRef", states.alphaReference);
    keys.Read("TXT-RSAlphaTest", states.alphaTestEnable);
    keys.Read("TXT-RSCull", states.cullMode, kCullModes);
    keys.Read("TXT-RSDstBlend", states.destinationBlend, kBlends);
    keys.Read("TXT-RSSrcBlend", states.sourceBlend, kBlends);
    keys.Read("TXT-RSZTest", states.depthEnable);
    keys.Read("TXT-RSZFunc", states.depthFunction, kCompares);
    keys.Read("TXT-RSZWrite", states.depthWriteEnable);
    keys.Read("TXT-RSZBias", states.depthBias);
    keys.Read("TXT-RSDiffSrc", states.diffuseSource, kMaterialSources);
    keys.Read("TXT-Light", states.lighting);

    // The one state whose default is not its preset.
    constexpr std::string_view kAmbientSourceKey = "TXT-RSAmbSrc";
    if (!tags.HasTag(kAmbientSourceKey))
        states.ambientSource = MaterialSource::Color1;
    // Read after the default is set, so the key can replace it. No key gives Color1 and "c2" gives
    // Color2, while a key with an unknown word keeps what the block held before.
    keys.Read(kAmbientSourceKey, states.ambientSource, kMaterialSources);

    // The key is a yes or no but the state is an enum, so it goes through a bool. The fill mode is
    // set in either case: a missing key or an unknown word gives Solid, whatever was there.
    bool wire = false;
    keys.Read("TXT-Wire", wire);
    states.fillMode = wire ? FillMode::Wireframe : FillMode::Solid;
}

// Works on one stage, which the caller chooses. The argument keys go through ReadArgument, as they
// may carry modifiers, and the others must match a word in full or be numbers.
void ReadStageStates(const STexTagList& tags, SD3DStageStates& stage)
{
    const KeyReader keys(tags);
    keys.Read("TXT-TSColorOp", stage.colorOperation, kOperations);
    keys.ReadArgument("TXT-TSColorArg1", stage.colorArgument1, kFirstArguments);
    keys.ReadArgument("TXT-TSColorArg2", stage.colorArgument2, kSecondArguments);
    keys.Read("TXT-TSAlphaOp", stage.alphaOperation, kOperations);
    keys.ReadArgument("TXT-TSAlphaArg1", stage.alphaArgument1, kFirstArguments);
    keys.ReadArgument("TXT-TSAlphaArg2", stage.alphaArgument2, kSecondArguments);
    keys.Read("TXT-TSAddress", stage.address, kAddresses);
    keys.Read("TXT-TSMagFilt", stage.magFilter, kMagFilters);
    keys.Read("TXT-TSMinFilt", stage.minFilter, kMinFilters);
    keys.Read("TXT-TSMIPFilt", stage.mipFilter, kMipFilters);
    keys.Read("TXT-TSMIPBias", stage.mipBias);
    keys.Read("TXT-RepeatU", stage.scaleU);
    keys.Read("TXT-RepeatV", stage.scaleV);
}

} // namespace

SSurfaceKeys ReadSurfaceKeys(const STexTagList& tags)
{
    constexpr std::string_view kNoManageKey = "TXT-NoManage";
    constexpr std::string_view kMIPLevelsKey = "TXT-TSMIPLevels";
    const KeyReader keys(tags);
    SSurfaceKeys surface;
    keys.Read("TXT-RSColorKey", surface.colourKey);
    keys.Read("TXT-IsTree", surface.isTree);
    keys.Read("TXT-UseBackPF", surface.useBackBufferFormat);
    keys.Read("TXT-FreezeSize", surface.freezeSize);
    // Here a word that is neither true nor false counts as true.
    surface.unmanaged = tags.HasTag(kNoManageKey);
    // HasTag has already set the flag, so here just a false word changes the outcome: "no" gives
    // false, "maybe" stays true, and without the tag it stays false.
    keys.Read(kNoManageKey, surface.unmanaged);
    // Not checked against the number of stages here. SD3D6Lock::LoadProperties refuses a stage out
    // of range before it uses it as an index.
    keys.Read("TXT-TSIndex", surface.stage);
    // A missing key must leave the optional empty, which CreateSurface takes as all the levels of
    // the image. A key of 0 is a value, and is raised there to one level.
    if (tags.HasTag(kMIPLevelsKey))
        surface.mipLevels = tags.GetTagInt(kMIPLevelsKey);
    keys.Read("TXT-D3DHint", surface.hint, kHints);
    return surface;
}

STreeKeys ReadTreeKeys(const STexTagList& tags)
{
    const KeyReader keys(tags);
    STreeKeys tree;
    keys.Read("TREE-YoungScale", tree.youngScale);
    keys.Read("TREE-OldScale", tree.oldScale);
    keys.Read("TREE-Oscillator1", tree.oscillator1);
    keys.Read("TREE-Oscillator2", tree.oscillator2);
    keys.Read("TREE-ShadeLevel", tree.shadeLevel);
    // Limited once the keys are in, so 12 becomes 9. A byte has no negative values, so there is no
    // lower limit to apply.
    tree.oscillator1 = std::min(tree.oscillator1, STreeKeys::kLastOscillator);
    tree.oscillator2 = std::min(tree.oscillator2, STreeKeys::kLastOscillator);
    return tree;
}

platform::Material ReadMaterialKeys(const STexTagList& tags, float defaultPower)
{
    const KeyReader keys(tags);
    // What a texture without "MAT-" keys gets: full white diffuse, a dim specular and the caller's
    // power. The ambient colour starts from the member's own default.
    platform::Material material{
        .diffuse = {1.0f, 1.0f, 1.0f, 1.0f}, .specular = {0.2f, 0.2f, 0.2f, 0.0f}, .power = defaultPower};
    keys.ReadColour("MAT-Ambient", material.ambient);
    keys.ReadColour("MAT-Diffuse", material.diffuse);
    keys.ReadColour("MAT-Specular", material.specular);
    keys.Read("MAT-Power", material.power);
    return material;
}

TextureSortClass ReadSortClassKey(const STexTagList& tags)
{
    // Opaque unless the tag says "alpha", so a missing or misspelt word keeps the texture out of
    // the sorted pass.
    auto sortClass = TextureSortClass::Opaque;
    KeyReader(tags).Read("TXT-SortType", sortClass, kSortClasses);
    return sortClass;
}

void SetTexturePresets(SD3DStateBlock& block)
{
    // Assigns the whole structure, so a state that is not named here returns to its member default
    // and nothing from an earlier load is left. Never passes no pixel: a file that turns the alpha
    // test on has to name its function as well.
    block.renderStates = {
        .alphaFunction = Compare::Never,
        .cullMode = CullMode::Clockwise,
        .depthEnable = true,
        .depthFunction = Compare::LessEqual,
        .depthWriteEnable = true,
    };
    // These filters are a request. SD3D6Lock::ReadStates afterwards limits them to those of the
    // template for the texture's class.
    block.FirstStage() = {
        .enabled = true,
        .colorOperation = TextureOperation::Modulate,
        .colorArgument1 = TextureArgument::Texture,
        .colorArgument2 = TextureArgument::Diffuse,
        .alphaOperation = TextureOperation::Modulate,
        .alphaArgument1 = TextureArgument::Texture,
        .alphaArgument2 = TextureArgument::Diffuse,
        .address = TextureAddress::Clamp,
        .magFilter = MagFilter::Anisotropic,
        .minFilter = MinFilter::Anisotropic,
        .mipFilter = MipFilter::Linear,
    };
}

void ReadStateKeys(const STexTagList& tags, SD3DStateBlock& block)
{
    // Must come first. It replaces the render states and the stage as a whole, and would wipe out
    // the keys if it ran after them. The block's textures and material are not touched.
    SetTexturePresets(block);
    ReadRenderStates(tags, block.renderStates);
    ReadStageStates(tags, block.FirstStage());
}
