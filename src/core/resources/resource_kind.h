// The kinds of resource. Catalog files and the game library carry these numbers, so they never change.
#pragma once

#include <cstdint>
#include <string_view>

enum class SResourceKind : int32_t {
    Any = -1, // in look-ups only
    None = 0,
    Image = 1,
    Sound = 2,
    Sprite = 3,
    Mesh = 4,
    Texture = 5,
    Actor = 6,
    Surface = 7,
    Animation = 8,
    Button = 9,
    ComboBox = 10,
    Dialog = 11,
    EditBox = 12,
    ListBox = 13,
    Screen = 14,
    Font = 17,
    Text = 18,
    Model = 19,
    SoundEmitter = 20,
    QFMLoader = 21,
    FileHandler = 22,
    MultiImage = 23,
    TextureList = 24,
    ListCtrl = 25,
    Slider = 26,
    ScrollBar = 27,
};

constexpr int kResourceKindCount = 28;

// Whether the number is one of 0 to kResourceKindCount - 1, and so can index a table of kinds.
constexpr bool IsKnownResourceKind(SResourceKind kind)
{
    return static_cast<int>(kind) >= 0 && static_cast<int>(kind) < kResourceKindCount;
}

// Both are empty for an unknown kind. Images have no fixed extension: see SCatalogItem::GetExtension.
std::string_view GetResourceKindName(SResourceKind kind);
std::string_view GetResourceKindExtension(SResourceKind kind);

// False for the kinds that only name files (textures, actors, surfaces) and for unused numbers.
bool HasResourceClass(SResourceKind kind);
