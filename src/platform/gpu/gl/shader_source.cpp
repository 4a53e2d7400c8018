/*
 * Writes the GLSL of both shaders from a key, settling each choice of state while the text is
 * built. The vertex shader transforms and lights a vertex and passes on colours, fog and texture
 * coordinates; the fragment shader runs the stages in turn over a variable named current, then
 * applies alpha test, specular and fog. Prologue declares what passes between them from the same
 * key, so a program needs both texts made from one key. The writers append to one string, and
 * later lines use GLSL variables that earlier ones set.
 */
#include "platform/gpu/gl/shader_source.h"

#include "platform/gpu/gl/uniforms.h"

#include <initializer_list>
#include <string_view>

namespace platform {
namespace {

using Fog = ShaderKey::Fog;

// Appends a line in which $0, $1 ... stand for the arguments.
void Line(std::string& text, std::string_view pattern, std::initializer_list<std::string_view> arguments = {})
{
    // A pattern holds one digit after each $, so ten arguments at most, and neither the digit nor
    // the count is checked. Line("fog = $0;", {"1.0"}) appends "fog = 1.0;".
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '$')
            text += std::data(arguments)[pattern[++i] - '0'];
        else
            text += pattern[i];
    }
    text += '\n';
}

// What passes between the two shaders. The linker drops what the fragment shader does not read.
std::string Prologue(const ShaderKey& key, std::string_view direction)
{
    // GLSL wants the version before any other statement.
    std::string text = "#version 330 core\n";
    text += kUniformDeclarations;
    // Flat shading takes both colours from one vertex of the triangle; fog has no $0 and is
    // interpolated even then.
    Line(text, "$0 $1 vec4 diffuse; $0 $1 vec4 specular; $1 float fog;", {key.flat ? "flat" : "", direction});
    // Only textured stages get coordinates. WriteCoordinates and WriteTexel are held to the same
    // test, or they would name a variable that does not exist.
    for (int i = 0; i < key.stageCount; ++i) {
        if (key.stages[i].textured)
            Line(text, "$0 vec2 coordinates$1;", {direction, std::to_string(i)});
    }
    return text;
}

// Vertices ---------------------------------------------------------------------------------------

constexpr std::string_view kVertexPreamble = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color1;
layout(location = 3) in vec4 color2;
layout(location = 4) in vec2 set0;
layout(location = 5) in vec2 set1;
invariant gl_Position;

vec3 eye, eyeNormal, toViewer;
vec3 ambientSum = vec3(0.0), diffuseSum = vec3(0.0), specularSum = vec3(0.0);

vec3 Unit(vec3 v)
{
    return v * inversesqrt(max(dot(v, v), 1e-30));
}

void AddLight(Light light, vec3 toLight, float strength)
{
    float facing = dot(eyeNormal, toLight);
    float mirroring = dot(eyeNormal, Unit(toLight + toViewer));
    float highlight = facing > 0.0 && mirroring > 0.0 ? pow(mirroring, specularPower) : 0.0;
    ambientSum += light.ambient.rgb * strength;
    diffuseSum += light.diffuse.rgb * (max(facing, 0.0) * strength);
    specularSum += light.specular.rgb * (highlight * strength);
}

void AddDirectionalLight(Light light)
{
    AddLight(light, light.place.xyz, 1.0);
}

void AddPointLight(Light light)
{
    vec3 offset = light.place.xyz - eye;
    float away = length(offset);
    float dimming = max(dot(light.attenuation.xyz, vec3(1.0, away, away * away)), 1e-20);
    AddLight(light, Unit(offset), away <= light.attenuation.w ? 1.0 / dimming : 0.0);
}

void main()
{
    vec4 eyePoint = toEye * vec4(position, 1.0);
    gl_Position = projection * eyePoint;
    eye = eyePoint.xyz;
    eyeNormal = mat3(normalToEye) * normal;
)";

// Yields the name of a GLSL variable: a vertex input, or the uniform passed as material.
std::string_view MaterialColor(MaterialSource source, std::string_view material)
{
    return source == MaterialSource::Color1 ? "color1" : source == MaterialSource::Color2 ? "color2" : material;
}

void WriteLighting(std::string& text, const LightingKey& key)
{
    // Unlit vertices bring their finished colours with them.
    if (!key.enabled) {
        Line(text, "diffuse = color1; specular = color2;");
        return;
    }
    // Directional lights must fill the front of the lights array. With directionalCount 1 and
    // count 3, lights[0] goes to AddDirectionalLight, lights[1] and lights[2] to AddPointLight.
    for (int i = 0; i < key.count; ++i)
        Line(text, "Add$0Light(lights[$1]);", {i < key.directionalCount ? "Directional" : "Point", std::to_string(i)});
    // Alpha comes from the diffuse source alone; lights do not change it. The sums are complete
    // only after the Add calls above.
    Line(text, "diffuse = vec4($0.rgb + $1.rgb * (sceneAmbient.rgb + ambientSum) + $2.rgb * diffuseSum, $2.a);",
         {MaterialColor(key.emissive, "materialEmissive"), MaterialColor(key.ambient, "materialAmbient"),
          MaterialColor(key.diffuse, "materialDiffuse")});
    // Clamping at the vertex, before interpolation, keeps an overlit corner from spreading its
    // excess across the triangle.
    Line(text, "diffuse = clamp(diffuse, 0.0, 1.0);");
    Line(text, "specular = clamp(vec4($0.rgb * specularSum, $0.a), 0.0, 1.0);",
         {MaterialColor(key.specular, "materialSpecular")});
}

// The share of a pixel's own colour. Table fog is left unclamped here and clamped for each pixel.
std::string_view FogFactor(Fog fog)
{
    switch (fog) {
    // Clamping at the vertices would bend the ramp: factors of 3 and -1 meet at 1 halfway, but
    // clamped first to 1 and 0 they would give 0.5.
    case Fog::Table: return "(fogEnd - eye.z) * fogScale";
    case Fog::Vertex: return "clamp((fogEnd - abs(eye.z)) * fogScale, 0.0, 1.0)";
    case Fog::Range: return "clamp((fogEnd - length(eye)) * fogScale, 0.0, 1.0)";
    case Fog::SpecularAlpha: return "color2.a";
    case Fog::None: break;
    }
    return "1.0";
}

void WriteCoordinates(std::string& text, const StageKey& stage, int index)
{
    // Indexed by StageKey::Coordinates, so the order must follow that enum. The 1.0 in third place
    // makes the matrix's third column the offset of a two-dimensional transform. Reflection needs
    // toViewer and eyeNormal to be set already.
    constexpr std::string_view kSources[] = {"vec4(set0, 1.0, 0.0)", "vec4(set1, 1.0, 0.0)",
                                             "vec4(reflect(-toViewer, eyeNormal), 1.0)"};
    Line(text, stage.transformed ? "coordinates$0 = (textureMatrices[$0] * $1).xy;" : "coordinates$0 = $1.xy;",
         {std::to_string(index), kSources[static_cast<int>(stage.coordinates)]});
}

// Fragments --------------------------------------------------------------------------------------

// Of the arguments a and b, for all four channels; the caller takes the colour or the alpha.
std::string_view Formula(TextureOperation operation)
{
    using enum TextureOperation;
    // In mix(b, a, t), t = 1 gives a and t = 0 gives b. Premodulate just passes a on; WriteStage
    // does its multiplication in the next stage. The text is used for colour and alpha alike, so
    // a.a is a's alpha in either case.
    switch (operation) {
    case SelectArg1:
    case Premodulate: return "a";
    case SelectArg2: return "b";
    case Modulate: return "a * b";
    case Modulate2X: return "min(a * b * 2.0, 1.0)";
    case Modulate4X: return "min(a * b * 4.0, 1.0)";
    case Add: return "min(a + b, 1.0)";
    // The 0.5 makes the sum signed: 0.75 and 0.5 give 0.75, and 0.25 and 0.5 give 0.25.
    case AddSigned: return "clamp(a + b - 0.5, 0.0, 1.0)";
    case AddSigned2X: return "clamp((a + b - 0.5) * 2.0, 0.0, 1.0)";
    case Subtract: return "max(a - b, 0.0)";
    case AddSmooth: return "a + b - a * b";
    case BlendDiffuseAlpha: return "mix(b, a, diffuse.a)";
    case BlendTextureAlpha: return "mix(b, a, texel.a)";
    case BlendFactorAlpha: return "mix(b, a, textureFactor.a)";
    case BlendTextureAlphaPremultiplied: return "min(a + b * (1.0 - texel.a), 1.0)";
    case BlendCurrentAlpha: return "mix(b, a, current.a)";
    case ModulateAlphaAddColor: return "min(a + a.a * b, 1.0)";
    case ModulateColorAddAlpha: return "min(a * b + a.a, 1.0)";
    case ModulateInvAlphaAddColor: return "min((1.0 - a.a) * b + a, 1.0)";
    case ModulateInvColorAddAlpha: return "min((1.0 - a) * b + a.a, 1.0)";
    // Channels stand for signed values around 0.5. Two equal vectors (0.5, 0.5, 1.0) give 4 * 0.25
    // = 1, the full value.
    case DotProduct3: return "vec4(clamp(4.0 * dot(a.rgb - 0.5, b.rgb - 0.5), 0.0, 1.0))";
    case Disable: break;
    }
    // Disable, or a value outside the enum, leaves the channels as the stage received them.
    return "current";
}

std::string Argument(TextureArgument argument)
{
    // The order follows the source numbers in the low four bits of TextureArgument; a number past
    // the end reads current.
    constexpr std::string_view kSources[] = {"diffuse", "current", "texel", "textureFactor", "specular"};
    constexpr uint32_t kSourceBits = 0x0F;
    const uint32_t source = static_cast<uint32_t>(argument) & kSourceBits;

    std::string text(source < std::size(kSources) ? kSources[source] : "current");
    // OR-ing in a flag that is already set changes nothing, which is the test for it. Replication
    // is written before the complement, so both together give "1.0 - texel.aaaa".
    if ((argument | TextureArgument::AlphaReplicate) == argument)
        text += ".aaaa";
    if ((argument | TextureArgument::Complement) == argument)
        text.insert(0, "1.0 - ");
    return text;
}

void WriteCombiner(std::string& text, const CombinerKey& key, std::string_view channels)
{
    // The outcome goes to result, not current, so that the alpha combiner, written second, still
    // reads the current that the stage began with. Assigning the arguments whole to a and b spares
    // them brackets.
    Line(text, "a = $0; b = $1; result.$2 = ($3).$2;",
         {Argument(key.argument1), Argument(key.argument2), channels, Formula(key.operation)});
}

void WriteTexel(std::string& text, const StageKey& stage, int index)
{
    // A stage without a texture reads opaque white, which leaves a product unchanged.
    Line(text, stage.textured ? "texel = texture(texture$0, coordinates$0);" : "texel = vec4(1.0);",
         {std::to_string(index)});
    // Key texels are clear and black, so a filtered texel holds only the others, weighed by their share;
    // dividing by that share undoes the weighing. A pixel that is mostly key is a key pixel.
    if (stage.colorKey == StageKey::ColorKey::OpaqueTexture) {
        // Three parts red and one part key filter to red 0.75 and alpha 0.75, and 0.75 / 0.75
        // restores full red. The discard also keeps the division away from 0.
        Line(text, "if (texel.a < 0.5) discard; texel = vec4(min(texel.rgb / texel.a, 1.0), 1.0);");
    } else if (stage.colorKey == StageKey::ColorKey::AlphaTexture) {
        // Here the texel's alpha is its own, so the share comes from the coverage texture. Alpha
        // 0.4 at a share of 0.8 is sampled as 0.32, and dividing gives 0.4 back.
        Line(text, "cover = texture(coverage$0, coordinates$0).r;", {std::to_string(index)});
        Line(text, "if (cover < 0.5) discard; texel = min(texel / cover, 1.0);");
    }
}

void WriteStage(std::string& text, const ShaderKey& key, int index)
{
    const StageKey& stage = key.stages[index];
    // Comes first, because premodulation and the combiners below read texel.
    WriteTexel(text, stage, index);

    // Premodulation asks the following stage to multiply its input by its own texture.
    if (index > 0 && key.stages[index - 1].color.operation == TextureOperation::Premodulate)
        Line(text, "current.rgb *= texel.rgb;");
    if (index > 0 && key.stages[index - 1].alpha.operation == TextureOperation::Premodulate)
        Line(text, "current.a *= texel.a;");

    // The dot product fills all four channels, so the stage's alpha combiner is not run.
    if (stage.color.operation == TextureOperation::DotProduct3) {
        WriteCombiner(text, stage.color, "rgba");
    } else {
        WriteCombiner(text, stage.color, "rgb");
        WriteCombiner(text, stage.alpha, "a");
    }
    // Hands the outcome to the next stage, or after the last one to the alpha test.
    Line(text, "current = result;");
}

// Alpha is compared as the byte that it would be stored as.
void WriteAlphaTest(std::string& text, Compare test)
{
    // Indexed from Compare::Less, so the enum must run on from there in this order. The reference
    // is on a scale of 0 to 255: alpha 0.5 becomes floor(127.5 + 0.5) = 128.
    constexpr std::string_view kOperators[] = {"<", "==", "<=", ">", "!=", ">="};
    if (test == Compare::Never) {
        Line(text, "discard;");
    } else if (test != Compare::Always) {
        Line(text, "if (!(floor(current.a * 255.0 + 0.5) $0 alphaReference)) discard;",
             {kOperators[static_cast<int>(test) - static_cast<int>(Compare::Less)]});
    }
}

} // namespace

std::string VertexShaderSource(const ShaderKey& key)
{
    std::string text = Prologue(key, "out");
    // The preamble opens main and leaves it open; the lines up to the closing brace below are its
    // body.
    text += kVertexPreamble;
    // Set before lighting and reflection, which both read it. Without a local viewer each vertex
    // uses one fixed direction, back along the z axis of eye space.
    Line(text, "toViewer = $0;", {key.localViewer ? "Unit(-eye)" : "vec3(0.0, 0.0, -1.0)"});
    WriteLighting(text, key.lighting);
    Line(text, "fog = $0;", {FogFactor(key.fog)});
    for (int i = 0; i < key.stageCount; ++i) {
        if (key.stages[i].textured)
            WriteCoordinates(text, key.stages[i], i);
    }
    // OpenGL cuts away what has a negative distance. The plane is measured against the
    // untransformed position, so it must be given in that space.
    if (key.clipPlane)
        Line(text, "gl_ClipDistance[0] = dot(clipPlane, vec4(position, 1.0));");
    Line(text, "}");
    return text;
}

std::string FragmentShaderSource(const ShaderKey& key)
{
    std::string text = Prologue(key, "in");
    // All samplers are declared whatever the key; those no stage reads are dropped by the linker,
    // and BuildProgram copes with their absence.
    Line(text, "uniform sampler2D texture0, texture1, texture2, texture3;");
    Line(text, "uniform sampler2D coverage0, coverage1, coverage2, coverage3;");
    Line(text, "out vec4 pixel;");
    Line(text, "void main() {");
    // The first stage finds the vertex's diffuse colour in current, and with no stages that colour
    // is the pixel.
    Line(text, "vec4 current = diffuse, texel, a, b, result;");
    Line(text, "float cover;");
    for (int i = 0; i < key.stageCount; ++i)
        WriteStage(text, key, i);
    WriteAlphaTest(text, key.alphaTest);
    // Added after the stages, so that textures do not darken highlights, and before fog, so that
    // fog hides them too. Alpha stays as tested.
    if (key.specular)
        Line(text, "current.rgb = min(current.rgb + specular.rgb, 1.0);");
    // A factor of 1 keeps the pixel's colour and 0 leaves only fog. The clamp is what bounds table
    // fog.
    if (key.fog != Fog::None)
        Line(text, "current.rgb = mix(fogColor.rgb, current.rgb, clamp(fog, 0.0, 1.0));");
    Line(text, "pixel = current; }");
    return text;
}

} // namespace platform
