// The fixed-function states of the 3D device. The enumerators carry the numbers that texture
// definitions and state blocks store and compare.
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <type_traits>

namespace platform {

constexpr int kTextureStageCount = 4;

enum class RenderState : uint8_t {
    TexturePerspective = 4, // kept only: mapping is always perspective-correct
    DepthEnable = 7,
    FillMode = 8,
    ShadeMode = 9,
    MonoEnable = 11, // kept only
    DepthWriteEnable = 14,
    AlphaTestEnable = 15,
    SourceBlend = 19,
    DestinationBlend = 20,
    CullMode = 22,
    DepthFunction = 23,
    AlphaReference = 24, // 0 to 255
    AlphaFunction = 25,
    DitherEnable = 26, // kept only: the target has eight bits a channel
    AlphaBlendEnable = 27,
    FogEnable = 28,
    SpecularEnable = 29,
    Subpixel = 31, // kept only: positions are always finer than a pixel
    FogColor = 34,
    FogTableMode = 35, // fog for each pixel; wins over the vertex mode
    FogStart = 36,     // float
    FogEnd = 37,       // float
    ColorKeyEnable = 41,
    DepthBias = 47, // 0 to 16; more is nearer
    RangeFogEnable = 48,
    StencilEnable = 52,
    StencilFail = 53,
    StencilDepthFail = 54,
    StencilPass = 55,
    StencilFunction = 56,
    StencilReference = 57,
    StencilMask = 58,
    StencilWriteMask = 59,
    TextureFactor = 60,
    Lighting = 137,
    Ambient = 139,
    FogVertexMode = 140,
    LocalViewer = 142,
    DiffuseMaterialSource = 145,
    SpecularMaterialSource = 146,
    AmbientMaterialSource = 147,
    EmissiveMaterialSource = 148,
    ClipPlaneEnable = 152,
};

enum class StageState : uint8_t {
    ColorOperation = 1,
    ColorArgument1 = 2,
    ColorArgument2 = 3,
    AlphaOperation = 4,
    AlphaArgument1 = 5,
    AlphaArgument2 = 6,
    CoordinateIndex = 11, // the coordinate set, or-ed with a CoordinateSource
    Address = 12,
    MagFilter = 16,
    MinFilter = 17,
    MipFilter = 18,
    MipBias = 19,         // float
    LargestMipLevel = 20, // the levels above it are not sampled
    MaxAnisotropy = 21,
    TransformFlags = 24,
};

enum class Compare : int32_t { Never = 1, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };

enum class Blend : int32_t {
    Zero = 1,
    One,
    SourceColor,
    InvSourceColor,
    SourceAlpha,
    InvSourceAlpha,
    DestAlpha,
    InvDestAlpha,
    DestColor,
    InvDestColor,
    SourceAlphaSaturate,
    BothSourceAlpha, // as the source factor, these two also decide the destination factor
    BothInvSourceAlpha,
};

// Which triangles are dropped, by their winding as seen on the screen.
enum class CullMode : int32_t { None = 1, Clockwise, CounterClockwise };
enum class FillMode : int32_t { Wireframe = 2, Solid };
enum class ShadeMode : int32_t { Flat = 1, Gouraud };
enum class FogMode : int32_t { None = 0, Linear = 3 };
enum class MaterialSource : int32_t { Material, Color1, Color2 };

enum class StencilOperation : int32_t {
    Keep = 1,
    Zero,
    Replace,
    IncrementSaturate,
    DecrementSaturate,
    Invert,
    Increment,
    Decrement,
};

enum class TextureOperation : int32_t {
    Disable = 1, // as a colour operation it ends the chain; as an alpha operation it passes alpha on
    SelectArg1,
    SelectArg2,
    Modulate,
    Modulate2X,
    Modulate4X,
    Add,
    AddSigned,
    AddSigned2X,
    Subtract,
    AddSmooth,
    BlendDiffuseAlpha,
    BlendTextureAlpha,
    BlendFactorAlpha,
    BlendTextureAlphaPremultiplied,
    BlendCurrentAlpha,
    Premodulate,
    ModulateAlphaAddColor,
    ModulateColorAddAlpha,
    ModulateInvAlphaAddColor,
    ModulateInvColorAddAlpha,
    DotProduct3 = 24,
};

// One source, or-ed with any of the two modifiers. A stage without a texture reads opaque white.
enum class TextureArgument : int32_t {
    Diffuse,
    Current,
    Texture,
    Factor,
    Specular,
    Complement = 0x10,
    AlphaReplicate = 0x20,
};

constexpr TextureArgument operator|(TextureArgument a, TextureArgument b)
{
    return static_cast<TextureArgument>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

enum class TextureAddress : int32_t { Wrap = 1, Mirror, Clamp };

// Within each kind of filter a larger number is a better filter.
enum class MagFilter : int32_t { Point = 1, Linear, Anisotropic = 5 };
enum class MinFilter : int32_t { Point = 1, Linear, Anisotropic };
enum class MipFilter : int32_t { None = 1, Point, Linear };

enum class CoordinateSource : int32_t { Vertex = 0, CameraSpaceReflection = 0x30000 };

// A vertex's pair meets the matrix as (u, v, 1, 0), a reflection vector as (x, y, z, 1).
enum class TextureTransform : int32_t { Disable = 0, TwoCoordinates = 2 };

// The 32 bits of any state's value. It converts implicitly, so that callers pass a state's own type.
struct StateValue {
    constexpr StateValue() = default;
    constexpr StateValue(float value) : bits(std::bit_cast<uint32_t>(value)) {}
    template <class T>
    requires std::integral<T> || std::is_enum_v<T>
    constexpr StateValue(T value) : bits(static_cast<uint32_t>(value)) {}

    template <class T>
    constexpr T As() const
    {
        if constexpr (std::same_as<T, float>)
            return std::bit_cast<float>(bits);
        else
            return static_cast<T>(bits);
    }

    bool operator==(const StateValue&) const = default;

    uint32_t bits = 0;
};

} // namespace platform
