/*
 * Builds the hunting gear from simple solids and adds a model and an inventory icon for each entry
 * of one table, plus a view model with arms for the weapons. The shape functions return meshes
 * whose texture coordinates already point into the strip of their material, so meshes of different
 * materials can be added together and still use one texture. The icon painter has no access to
 * materials as such and reads them back from those coordinates. Long shapes lie along z with y up,
 * and the side toward positive x is the one the icons show.
 */
#include "sample/data/game_folder.h"
#include "sample/data/models/models.h"
#include "sample/data/texture_looks.h"
#include "sample/data/tools/noise.h"
#include "sample/data/tools/painter.h"

#include <algorithm>
#include <cmath>

namespace sample {
namespace {

using namespace authoring;

// All items share one texture, which has a strip for each material.
enum class Material { Walnut, Maple, Steel, Brass, Canvas, Leather, Red, Green, Paper, Orange, Glass, Sleeve };
// Indexed by Material, so the two lists must keep the same order and length.
constexpr Color kMaterials[] = {0x6E4122, 0xB07D45, 0x3B3F45, 0xC9A24A, 0x5F6B40, 0x54381F,
                                0xB0352A, 0x2F6B3E, 0xE6DDC2, 0xF07018, 0x6F9FB5, 0x4F5C36};
// At 256 pixels the texture gives a strip 16 of them. Twelve strips have a material and four are
// spare, so new materials fit without moving the old ones.
constexpr float kStrips = 16;
constexpr SSize kSlot{52, 48};
constexpr const char* kTexture = "file;Materials.stx";

using enum Material;

// Uses the middle of the strip alone, so that filtering does not pull in its neighbours. Leather,
// number 5, gets u from 5.3 / 16 to 5.7 / 16; PaintIcon multiplies by 16 and drops the fraction to
// get 5 again.
Mesh Of(Material material, const Mesh& mesh)
{
    const auto strip = static_cast<float>(material);
    return mesh.MappedTo({(strip + 0.3f) / kStrips, 0}, {(strip + 0.7f) / kStrips, 1});
}

Mesh Rod(Material material, float y, float from, float to, float radius, float x = 0)
{
    return Of(material, Tube({x, y, from}, {x, y, to}, radius, radius, 10));
}

Mesh Block(Material material, const SVector& middle, const SVector& half)
{
    return Of(material, authoring::Box(middle - half, middle + half));
}

Mesh Scope()
{
    // The scope shares the gun's coordinates, so it needs no fitting. Its two feet reach from
    // 0.016 to 0.048: down into the action, whose top is at 0.022, and up into the tube, whose
    // underside is at 0.045.
    constexpr float y = 0.058f;
    return Of(Steel, Loft({{{0, y, -0.15f}, 0.019f, 0.019f},
                           {{0, y, -0.09f}, 0.019f, 0.019f},
                           {{0, y, -0.07f}, 0.013f, 0.013f},
                           {{0, y, 0.08f}, 0.013f, 0.013f},
                           {{0, y, 0.12f}, 0.023f, 0.023f},
                           {{0, y, 0.17f}, 0.023f, 0.023f}},
                          12)) +
           Rod(Glass, y, -0.151f, -0.149f, 0.015f) + Rod(Glass, y, 0.169f, 0.171f, 0.019f) +
           Block(Steel, {0, y + 0.017f, 0}, {0.008f, 0.007f, 0.008f}) +
           Block(Steel, {0, 0.032f, -0.045f}, {0.007f, 0.016f, 0.008f}) +
           Block(Steel, {0, 0.032f, 0.055f}, {0.007f, 0.016f, 0.008f});
}

// The origin is in the breech.
Mesh LongGun(Material wood, Material action, float barrel, float foreEnd)
{
    const Mesh stock = Of(wood, Loft({{{0, -0.075f, -0.46f}, 0.019f, 0.064f},
                                      {{0, -0.055f, -0.27f}, 0.02f, 0.045f},
                                      {{0, -0.045f, -0.18f}, 0.015f, 0.024f},
                                      {{0, -0.018f, -0.09f}, 0.019f, 0.027f},
                                      {{0, -0.018f, 0.1f}, 0.021f, 0.026f},
                                      {{0, -0.008f, foreEnd}, 0.015f, 0.016f}},
                                     10));
    const Mesh guard = Of(Steel, Loft({{{0, -0.04f, -0.125f}, 0.005f, 0.002f},
                                       {{0, -0.072f, -0.11f}, 0.005f, 0.002f},
                                       {{0, -0.072f, -0.07f}, 0.005f, 0.002f},
                                       {{0, -0.04f, -0.055f}, 0.005f, 0.002f}},
                                      4));
    // The barrel argument is where the muzzle lies, not a length: 0.66 gives a tube of 0.58, as it
    // starts at the end of the action at 0.08. The front sight is placed back from the muzzle and
    // moves with it.
    return stock + guard + Rod(action, 0.006f, -0.1f, 0.08f, 0.016f) + Rod(Steel, 0.01f, 0.08f, barrel, 0.0095f) +
           Block(Steel, {0, 0.024f, barrel - 0.02f}, {0.0015f, 0.007f, 0.006f}) +
           Block(Leather, {0, -0.075f, -0.465f}, {0.017f, 0.06f, 0.007f});
}

Mesh BoltRifle()
{
    return LongGun(Walnut, Steel, 0.66f, 0.34f) +
           Of(Steel, Tube({0.01f, 0.008f, -0.08f}, {0.05f, -0.012f, -0.085f}, 0.004f, 0.004f, 6) +
                         Ellipsoid({0.052f, -0.013f, -0.085f}, {0.009f, 0.009f, 0.009f}, 8));
}

Mesh Bow()
{
    std::vector<Ring> limbs;
    // The bound lies between 1 and the next step at 1.125, so both tips get a ring, 17 in all. The
    // height falls from 0.1 in the middle to -0.1 at the tips, where the string runs.
    for (float t = -1; t < 1.05f; t += 0.125f)
        limbs.push_back({{0, 0.2f * (1 - t * t) - 0.1f, 0.62f * t}, 0.016f, 0.017f - 0.012f * std::abs(t)});
    return Of(Maple, Loft(limbs, 6)) + Rod(Paper, -0.1f, -0.62f, 0.62f, 0.003f) +
           Rod(Leather, 0.1f, -0.06f, 0.06f, 0.021f);
}

// Upright, with an arrow on the string.
Mesh DrawnBow()
{
    // The shift of 0.4 and the grip's own 0.1 make 0.5, the depth at which MakeViewModel puts the
    // hand. Change them together.
    return Bow().Transformed(SMatrix::Translation({0.02f, -0.06f, 0.4f}) * SMatrix::RotationZ(0.2f) *
                             SMatrix::RotationX(-kHalfPi)) +
           Rod(Maple, 0, -0.1f, 0.66f, 0.005f) + Of(Steel, Tube({0, 0, 0.66f}, {0, 0, 0.72f}, 0.014f, 0.001f, 4));
}

Mesh Arrows()
{
    Mesh arrows;
    for (const float y : {-0.06f, 0.0f, 0.06f})
        arrows += Rod(Maple, y, -0.36f, 0.33f, 0.005f) +
                  Of(Steel, Tube({0, y, 0.33f}, {0, y, 0.39f}, 0.014f, 0.001f, 4)) +
                  Block(Orange, {0, y, -0.29f}, {0.001f, 0.018f, 0.05f});
    return arrows;
}

// A carton with three of its rounds standing before it.
Mesh Ammunition(Material carton, Material round, float radius)
{
    // The label is 0.001 wider than the carton on either side; at equal width the two surfaces
    // would flicker through each other.
    Mesh mesh =
        Block(carton, {0, 0, 0}, {0.02f, 0.04f, 0.06f}) + Block(Paper, {0, 0.018f, 0}, {0.021f, 0.011f, 0.048f});
    for (const float z : {-0.03f, 0.0f, 0.03f})
        mesh += Of(round, Loft({{{0.035f, -0.04f, z}, radius, radius},
                                {{0.035f, -0.005f, z}, radius, radius},
                                {{0.035f, 0.012f, z}, radius * 0.4f, radius * 0.4f}},
                               8));
    return mesh;
}

Mesh Pack()
{
    return Of(Canvas, Loft({{{0, -0.24f, 0}, 0.08f, 0.15f},
                            {{0, -0.15f, 0}, 0.11f, 0.19f},
                            {{0, 0.12f, 0}, 0.1f, 0.17f},
                            {{0, 0.24f, 0}, 0.05f, 0.11f}},
                           12)) +
           Block(Sleeve, {0.11f, -0.1f, 0}, {0.03f, 0.08f, 0.11f}) +
           Block(Leather, {0.1f, 0.09f, -0.06f}, {0.012f, 0.12f, 0.012f}) +
           Block(Leather, {0.1f, 0.09f, 0.06f}, {0.012f, 0.12f, 0.012f});
}

Mesh Bottle()
{
    const auto level = [](float y, float radius) { return Ring{{0, y, 0}, radius, radius}; };
    return Of(Walnut, Loft({level(-0.06f, 0.028f), level(0.02f, 0.028f), level(0.04f, 0.012f)}, 12)) +
           Of(Paper, Loft({level(-0.04f, 0.029f), level(0.005f, 0.029f)}, 12)) +
           Of(Red, Loft({level(0.04f, 0.014f), level(0.062f, 0.014f)}, 10));
}

Mesh Call()
{
    return Rod(Maple, 0, 0.01f, 0.08f, 0.016f) + Rod(Brass, 0, 0, 0.012f, 0.018f) +
           Of(Steel, Tube({0, 0, 0}, {0, 0, -0.08f}, 0.013f, 0.022f, 10));
}

Mesh Document(Material paper, Material print)
{
    // The print is thicker than the paper and so shows on both faces.
    Mesh mesh = Block(paper, {}, {0.001f, 0.04f, 0.06f}) + Block(print, {0, 0.025f, 0}, {0.0015f, 0.008f, 0.052f});
    for (const float y : {0.002f, -0.012f, -0.026f})
        mesh += Block(Steel, {0, y, 0}, {0.0015f, 0.0015f, 0.048f});
    return mesh;
}

// Upright, with its flat side toward -z.
ModelBuilder MakeFeather()
{
    const Mesh vane = Loft({{{0, -0.07f, 0}, 0.003f, 0.001f},
                            {{0, -0.03f, 0}, 0.024f, 0.001f},
                            {{0.004f, 0.06f, 0}, 0.028f, 0.001f},
                            {{0.012f, 0.11f, 0}, 0.004f, 0.001f}},
                           4);
    ModelBuilder model;
    model.AddMarker("Normal");
    model.AddGroup("Item", kSolidGroup,
                   Of(Maple, vane) + Of(Paper, Tube({0, -0.11f, 0}, {0.006f, 0.08f, 0}, 0.003f, 0.0015f, 6)), kTexture);
    return model;
}

// Slots set the size of the icon and, in MakeModel, how the display distance is found. The
// function pointer also serves as an identity, since MakeViewModel compares it with Bow.
struct Item {
    const char* name;
    SSize slots;
    bool isWeapon;
    Mesh (*make)();
};

// The item definitions give the same sizes in slots.
const Item kItems[] = {
    {"BoltRifle", {3, 1}, true, BoltRifle},
    {"LeverRifle",
     {3, 1},
     true,
     [] { return LongGun(Maple, Brass, 0.54f, 0.28f) + Rod(Steel, -0.008f, 0.28f, 0.52f, 0.007f); }},
    {"Shotgun",
     {3, 1},
     true,
     [] { return LongGun(Walnut, Steel, 0.7f, 0.14f) + Rod(Maple, -0.016f, 0.2f, 0.38f, 0.02f); }},
    {"Muzzleloader",
     {3, 1},
     true,
     [] {
         return LongGun(Maple, Brass, 0.8f, 0.62f) + Block(Brass, {0, -0.002f, 0.45f}, {0.019f, 0.024f, 0.008f});
     }},
    {"Bow", {3, 1}, true, Bow},
    {"Scope", {1, 1}, false, Scope},
    {"RifleAmmo", {1, 1}, false, [] { return Ammunition(Green, Brass, 0.006f); }},
    {"ShotgunAmmo", {1, 1}, false, [] { return Ammunition(Orange, Red, 0.01f); }},
    {"MuzzleAmmo", {1, 1}, false, [] { return Ammunition(Leather, Paper, 0.008f); }},
    {"Arrows", {2, 1}, false, Arrows},
    {"Pack", {1, 1}, false, Pack},
    {"Scent", {1, 1}, false, Bottle},
    {"Call", {1, 1}, false, Call},
    {"Permit", {1, 1}, false, [] { return Document(Paper, Green); }},
    {"Tag", {1, 1}, false, [] { return Document(Orange, Paper); }},
};

struct Bounds {
    SVector middle, size;
};

// Starts from the first vertex, so the mesh must not be empty. The size is the full extent, not
// half of it.
Bounds BoundsOf(const Mesh& mesh)
{
    SVector low = mesh.vertices.front().position, high = low;
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        const SVector& at = vertex.position;
        low = {std::min(low.x, at.x), std::min(low.y, at.y), std::min(low.z, at.z)};
        high = {std::max(high.x, at.x), std::max(high.y, at.y), std::max(high.z, at.z)};
    }
    return {(low + high) * 0.5f, high - low};
}

// Seen from its right side, the nearest triangles painted last.
Picture PaintIcon(const Item& item)
{
    Mesh mesh = item.make();
    const Bounds bounds = BoundsOf(mesh);
    const auto corner = [&](const Mesh::Triangle& triangle, int index) {
        return mesh.vertices[triangle.vertices[index]].position - bounds.middle;
    };
    // The sum of the three x values orders triangles as their mean would. The viewer is on the
    // positive side, so rising order paints from far to near, and a stable sort keeps equal ones
    // in the order they were built.
    std::ranges::stable_sort(mesh.triangles, {},
                             [&](const Mesh::Triangle& t) { return corner(t, 0).x + corner(t, 1).x + corner(t, 2).x; });

    Painter painter(item.slots.width * kSlot.width - 2, item.slots.height * kSlot.height - 2);
    const sample::Box box = painter.Bounds();
    // The smaller scale fits both directions and leaves 4 pixels at each edge. The bolt rifle is
    // 1.132 long on a picture 3 * 52 - 2 = 154 wide, so its length allows 146 / 1.132, about 129
    // pixels per unit, and decides.
    const float scale = std::min((box.right - 8) / bounds.size.z, (box.bottom - 8) / bounds.size.y);
    painter.Fill({0x9AA383, 0x6C7757}).Place({box.right / 2, box.bottom / 2});
    for (const Mesh::Triangle& triangle : mesh.triangles) {
        const SVector a = corner(triangle, 0), b = corner(triangle, 1), c = corner(triangle, 2);
        const SVector normal = (b - a).Cross(c - a).Normalized();
        // The sign of x turns the normal toward the viewer, so the winding of a triangle does not
        // matter. Faces that look up get 1.25 times the colour, those that look down 0.55.
        const Color color = kMaterials[static_cast<int>(triangle.texCoords[0].u * kStrips)].Times(
            0.9f + 0.35f * std::copysign(1.0f, normal.x) * normal.y);
        const std::vector<Spot> outline = {{a.z * scale, -a.y * scale},
                                           {b.z * scale, -b.y * scale},
                                           {c.z * scale, -c.y * scale},
                                           {a.z * scale, -a.y * scale}};
        // The thin line in the same colour closes the hairline gaps between neighbouring
        // triangles.
        painter.Polygon(outline, color).Line(outline, color, 0.5f);
    }
    return painter.Finish();
}

// The inventory shows every item from the same distance, so its own marker is as long as the item.
ModelBuilder MakeModel(const Item& item)
{
    const Mesh mesh = item.make();
    const Bounds bounds = BoundsOf(mesh);
    // Small items get room around them by their larger side: a permit is 0.08 by 0.12, so its
    // marker is 2.4 * 0.12 = 0.288 long.
    const float length = item.slots.width > 1 ? bounds.size.z : 2.4f * std::max(bounds.size.y, bounds.size.z);
    ModelBuilder model;
    model.AddMarker("Normal");
    model.AddMarker("Normal_Display", bounds.middle, kRootJoint, {0, 0, length});
    model.AddGroup("Item", kSolidGroup, mesh, kTexture);
    return model;
}

ModelBuilder MakeViewModel(const Item& item)
{
    constexpr SVector kHeld{0.15f, -0.16f, 0.46f};
    const auto arm = [](const SVector& hand, const SVector& elbow) {
        return Of(Leather, Ellipsoid(hand, {0.036f, 0.036f, 0.055f}, 8)) +
               Of(Sleeve, Tube(hand + (elbow - hand) * 0.1f, elbow, 0.036f, 0.06f, 8));
    };
    // The bow is held in another pose than its item model, so its make function is not called
    // here. The test works because the table holds Bow itself and not a lambda around it.
    const Mesh held = item.make == Bow ? DrawnBow() + arm({0.02f, -0.06f, 0.5f}, {-0.3f, -0.34f, -0.1f})
                                       : item.make() + arm({-0.008f, -0.04f, 0.22f}, {-0.2f, -0.3f, -0.1f}) +
                                             arm({0.012f, -0.055f, -0.17f}, {0.14f, -0.22f, -0.42f});

    ModelBuilder model;
    // The weapon turns about a point below and behind its origin, and both groups are bound to it,
    // so the scope follows the weapon.
    const int grip = model.AddJoint(kRootJoint, kHeld + SVector{0, -0.05f, -0.2f});
    model.AddMarker("Normal");
    model.AddGroup("Item", kGroupShown, held.Moved(kHeld).BoundTo(grip), kTexture);
    model.AddGroup("Scope", 0, Scope().Moved(kHeld).BoundTo(grip), kTexture);
    // Taking 0.25 from the cosine makes all angles zero at phase 0, the pose in which firing and
    // reloading also start and end.
    model.AddCycle("stand", 8, 3.5f, [=](Pose& pose, float phase) {
        pose[grip].angles = {0.4f * std::sin(kTwoPi * phase), 0.25f * std::cos(kTwoPi * phase) - 0.25f, 0};
    });
    model.AddAction("fire", 9, 0.55f, [=](Pose& pose, float phase) {
        // The first factor rises until phase 0.12 and the second falls from there to the end,
        // which makes a sharp kick and a slow return.
        const float kick = Ease(0, 0.12f, phase) * Ease(1, 0.12f, phase);
        pose[grip] = {{6 * kick, 0, 0}, {0, 0, -0.06f * kick}};
    });
    model.AddAction("reload", 11, 1.4f, [=](Pose& pose, float phase) {
        // Down by phase 0.25, held until 0.75 and back up at the end.
        const float lowered = Ease(0, 0.25f, phase) * Ease(1, 0.75f, phase);
        pose[grip] = {SVector{14, -24, 30} * lowered, {0, -0.09f * lowered, 0}};
    });
    return model;
}

Picture PaintMaterials()
{
    return Painter(256, 64)
        .Shade([](float u, float v) {
            // Without the limit the spare strips would read past the end of the table; at u = 0.9
            // the strip would be 14, and 11 is used.
            const size_t strip = std::min(static_cast<size_t>(u * kStrips), std::size(kMaterials) - 1);
            // The stronger grain goes to the woods, which therefore have to stay first in
            // Material. The noise changes 40 times faster across than along, which draws it out
            // into streaks.
            return kMaterials[strip].Times(1 + (strip <= static_cast<size_t>(Maple) ? 0.16f : 0.04f) *
                                                   Fractal(u * 160, v * 4, 2, 4));
        })
        .Finish();
}

} // namespace

void AddItems(GameFolder& folder)
{
    // Smaller levels would mix the strips.
    folder.AddTextureFile("Items\\Materials.stx", {{"TXT-TSMIPLevels", "2"}, {"TXT-FreezeSize", "Yes"}},
                          PaintMaterials);
    // The feather is no table entry, so it gets neither an icon nor a view model.
    AddModel(folder, "Model_ItemView", "Feather", "QFM", "Items\\Feather.qfm", MakeFeather);
    for (const Item& item : kItems) {
        // The lambdas keep a reference to the table entry, which lives as long as the program.
        folder.AddImage("Icons", item.name, [&item] { return PaintIcon(item); });
        AddModel(folder, "Model_Item", item.name, "QFM", FormatText("Items\\%s.qfm", item.name),
                 [&item] { return MakeModel(item); });
        if (item.isWeapon)
            AddModel(folder, "Model_View", item.name, "QFM", FormatText("Items\\%s_View.qfm", item.name),
                     [&item] { return MakeViewModel(item); });
    }
}

} // namespace sample
