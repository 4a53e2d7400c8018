/*
 * Answers questions about a resource kind. Its name and file extension come from a table indexed
 * by the kind's number, while whether it has a class is worked out from ranges of those numbers.
 */
#include "core/resources/resource_kind.h"

#include <iterator>

namespace {

struct KindTexts {
    std::string_view name;
    std::string_view extension;
};

// Indexed by kind.
constexpr KindTexts kKinds[] = {
    {"", ""},
    {"Images", ""},
    {"Sounds", "wav"},
    {"Sprites", "spr"},
    {"Meshes", "msh"},
    {"Textures", "tex"},
    {"Actors", ""},
    {"Surfaces", ""},
    {"Animations", ""},
    {"Buttons", "but"},
    {"Combo Boxes", ""},
    {"Dialogs", "dlg"},
    {"Edit Boxes", ""},
    {"List Boxes", ""},
    {"Screens", "scr"},
    {"", ""},
    {"", ""},
    {"Fonts", "fnt"},
    {"Texts", ""},
    {"Models", "mod"},
    {"Sound Emitters", "sem"},
    {"QFM Loaders", ""},
    {"File Handlers", ""},
    {"MultiImages", ""},
    {"Texture2s", ""},
    {"", ""},
    {"Sliders", ""},
    {"Scrollbars", ""},
};
// Checks the length, not the order. The empty rows at 0, 15, 16 and 25 hold their places so that
// later rows keep their index.
static_assert(std::size(kKinds) == kResourceKindCount);

KindTexts TextsOf(SResourceKind kind)
{
    return IsKnownResourceKind(kind) ? kKinds[static_cast<int>(kind)] : KindTexts{};
}

} // namespace

std::string_view GetResourceKindName(SResourceKind kind)
{
    return TextsOf(kind).name;
}

std::string_view GetResourceKindExtension(SResourceKind kind)
{
    return TextsOf(kind).extension;
}

bool HasResourceClass(SResourceKind kind)
{
    using enum SResourceKind;
    // Three runs of numbers: 1 to 4, 8 to 14 and 17 to 27. ListCtrl, 25, falls in the last
    // although its name is empty.
    return (kind >= Image && kind <= Mesh) || (kind >= Animation && kind <= Screen) ||
           (kind >= Font && kind <= ScrollBar);
}
