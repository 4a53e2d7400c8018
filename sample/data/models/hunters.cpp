/*
 * Builds two hunter figures in code and hands them to the game folder as models, textures and one
 * text file of definitions. A figure is split into a lower and an upper model that meet at the
 * waist, so both take the names and lengths of their animations from one function and move to the
 * same phase. The texture names in the models, the entries in the definitions and the paths given
 * to the folder are written separately and have to agree. The definitions grow body by body and
 * are added last.
 */
#include "sample/data/game_folder.h"
#include "sample/data/models/models.h"
#include "sample/data/texture_looks.h"
#include "sample/data/tools/noise.h"
#include "sample/data/tools/painter.h"

#include <cmath>

namespace sample {
namespace {

using namespace authoring;

// The legs end at this height, and the upper body counts its heights from it: its head joint at
// 0.55 stands 1.55 above the ground.
constexpr float kWaistHeight = 1.0f;
// The menus show the figure large, but at its lowest level of detail.
constexpr DetailRange kDetail{92, 100};

struct Body {
    const char* name; // also that of its folder
    const char* description;
    bool male;
    float shoulders; // half widths
    float hips;
    Color skin;
    Color hair;
};

constexpr Body kBodies[] = {
    {"Woodsman", "An old hand, who has walked these woods for thirty autumns.", true, 0.215f, 0.17f, 0xD6A37E,
     0x4A3524},
    {"Huntress", "Patient and quiet, and a better shot than she lets on.", false, 0.18f, 0.175f, 0xE2B392, 0x7A3F1E},
};

struct Outfit {
    const char* name;
    std::array<Color, 3> jacket;
    std::array<Color, 3> trousers;
};

constexpr std::array<Color, 3> kWoodland = {0x5C6B3C, 0x39442A, 0x8A7A52};
// The position gives the skin number, from skin00 for Blaze to skin02 for Snow. The models name
// the Blaze textures themselves, so files of that name must exist.
constexpr Outfit kOutfits[] = {
    {"Blaze", {0xE8741E, 0xE26D1A, 0xEC7C28}, kWoodland},
    {"Woodland", kWoodland, kWoodland},
    {"Snow", {0xDDE0E0, 0x9AA09C, 0x70756C}, {0xC8CCCC, 0x8A908C, 0x70756C}},
};

// Returns the painter unfinished so that PaintJacket can draw pockets and seams on the cloth. The
// second patch colour goes on last and covers the first where they meet.
Painter PaintCloth(const std::array<Color, 3>& colors)
{
    Painter painter(128, 128);
    painter.Shade([&](float u, float v) {
        const auto patch = [&](uint32_t seed) { return Ease(0.15f, 0.22f, Fractal(u * 7, v * 7, 3, seed, 7)); };
        return Mix(Mix(colors[0], colors[1], patch(1)), colors[2], patch(9))
            .Times(1 + 0.05f * Noise(u * 64, v * 64, 3));
    });
    return painter;
}

// From the hem at the top of the picture to the collar, with the zip in the middle.
Picture PaintJacket(const Outfit& outfit)
{
    constexpr Color kSeam(0x201408, 0.55f), kShade(0x201408, 0.16f);
    Painter painter = PaintCloth(outfit.jacket);
    // Box is qualified because authoring has a function of that name. Larger values lie higher on
    // the body, so the seam near a pocket's bottom edge marks its flap: the first pocket ends at
    // 38 and its seam runs from 32 to 33.5.
    for (const sample::Box& pocket :
         {sample::Box{44, 12, 60, 38}, {68, 12, 84, 38}, {48, 62, 59, 80}, {69, 62, 80, 80}})
        painter.Fill(pocket, kShade).Fill({pocket.left, pocket.bottom - 6, pocket.right, pocket.bottom - 4.5f}, kSeam);
    return painter.Fill({63.3f, 0, 64.7f, 128}, kSeam)
        .Fill({0, 0, 128, 4}, kShade)
        .Fill({0, 118, 128, 128}, kSeam)
        .Finish();
}

// From the chin at the top of the picture to the crown at its bottom, with the face in the middle.
Picture PaintFace(const Body& body)
{
    Painter painter(128, 128);
    painter.Fill(body.hair).Fill({36, 0, 92, 96}, body.skin, 10);
    // Half clear hair colour makes a beard from 12 to 44, while the other body gets a fringe above
    // the eyes. The mouth lies within the beard's area, so it is drawn last.
    if (body.male)
        painter.Fill({36, 12, 92, 44}, body.hair.WithAlpha(0.5f), 12);
    else
        painter.Fill({36, 82, 92, 96}, body.hair);
    for (const float x : {56.0f, 72.0f})
        painter.Ellipse({x, 66}, 3.6f, 2.6f, Color(0xF0EAE0))
            .Ellipse({x, 66}, 1.8f, 2.6f, Color(0x2E2A22))
            .Line({{x - 4, 74}, {x + 4, 74}}, body.hair, 2.4f);
    return painter.Line({{58, 32}, {64, 30}, {70, 32}}, Color(0xA05A4C), 2.6f).Finish();
}

// Rings of an upright shape, from its height, half width, half depth and how far forward it stands.
Ring Level(float x, float y, float halfWidth, float halfDepth, Binding binding = {}, float z = 0)
{
    return {{x, y, z}, halfWidth, halfDepth, binding};
}

float Wave(float phase)
{
    return std::sin(kTwoPi * phase);
}

// Both halves have the same animations, of the same lengths.
void AddAnimations(ModelBuilder& model, const Movement& stand, const Movement& walk,
                   const std::function<void(Pose&, int idle, float amount)>& idle)
{
    model.AddCycle("stand", 8, 4, stand);
    model.AddCycle("walk", 8, 1, walk);
    // Halving the phase lets the sine climb from 0 to 1 at phase 0.5 and return to 0 at phase 1,
    // so an idle ends in the pose it started from.
    for (int number = 1; number <= 4; ++number)
        model.AddAction(FormatText("idle%d", number), 9, 3,
                        [=](Pose& pose, float phase) { idle(pose, number, Ease(0, 0.6f, Wave(phase / 2))); });
}

ModelBuilder MakeLowerBody(const Body& body)
{
    ModelBuilder model;
    // The hip is added just before its knee, so its index is one less. The walk relies on this as
    // well with hip + 1, so no joint may come between them.
    const auto addLeg = [&](float x) {
        return model.AddJoint(model.AddJoint(kRootJoint, {x, 0.92f, 0}), {x, 0.5f, 0});
    };
    const int rightKnee = addLeg(0.09f), rightHip = rightKnee - 1, leftKnee = addLeg(-0.09f), leftHip = leftKnee - 1;
    const std::map<int, int> other = {{rightHip, leftHip}, {rightKnee, leftKnee}};

    // The knee ring is shared evenly by both joints, so the trousers bend there smoothly. The
    // Woodsman's top ring centres on 0.17 - 0.095 = 0.075 with a half width of 0.092, so it
    // crosses the middle by 0.017 and the mirrored legs overlap without a gap.
    const Mesh leg =
        Loft({Level(0.115f, 0.17f, 0.056f, 0.06f, {rightKnee}), Level(0.11f, 0.36f, 0.068f, 0.073f, {rightKnee}),
              Level(0.105f, 0.5f, 0.068f, 0.072f, {rightKnee, rightHip, 0.5f}, 0.012f),
              Level(0.095f, 0.76f, 0.088f, 0.098f, {rightHip}), Level(body.hips - 0.095f, kWaistHeight, 0.092f, 0.11f)},
             10);
    const Mesh boot = (Loft({Level(0.115f, 0, 0.05f, 0.06f), Level(0.115f, 0.24f, 0.052f, 0.056f)}, 8) +
                       Ellipsoid({0.12f, 0.045f, 0.06f}, {0.055f, 0.052f, 0.14f}, 8))
                          .BoundTo(rightKnee);
    model.AddMarker("Normal");
    model.AddMarker("Waist", {0, kWaistHeight, 0});
    model.AddGroup("Trousers", kSolidGroup, leg + leg.Mirrored(other), "file;BlazeTrousers.stx");
    model.AddGroup("Boots", kSolidGroup, boot + boot.Mirrored(other), "file;Leather.stx");

    const Movement walk = [=](Pose& pose, float phase) {
        for (const auto& [hip, lag] : {std::pair{rightHip, 0.0f}, {leftHip, 0.5f}}) {
            pose[hip].angles.x = 24 * Wave(phase + lag);
            // Cutting off the negative half lets the knee bend one way only. At phase 0 the right
            // knee is at -40 * Wave(0.3), about -38; at phase 0.25, with the hip at its full 24,
            // the leg is straight.
            pose[hip + 1].angles.x = -40 * std::max(0.0f, Wave(phase + lag + 0.3f));
        }
    };
    // Odd idles turn the body one way and even ones the other, with the same signs as the head's
    // turns in kGlances.
    AddAnimations(
        model, [](Pose& pose, float phase) { pose[kRootJoint].angles.z = 0.4f * Wave(phase); }, walk,
        [](Pose& pose, int idle, float amount) { pose[kRootJoint].angles.y = (idle % 2 ? 5.0f : -5.0f) * amount; });
    return model;
}

// Its origin is at the waist.
ModelBuilder MakeUpperBody(const Body& body)
{
    ModelBuilder model;
    const float arm = body.shoulders + 0.02f;
    const int head = model.AddJoint(kRootJoint, {0, 0.55f, 0});
    const auto addArm = [&](float x) {
        return model.AddJoint(model.AddJoint(kRootJoint, {x, 0.45f, 0}), {x * 1.15f, 0.17f, 0});
    };
    const int rightElbow = addArm(arm), rightShoulder = rightElbow - 1, leftElbow = addArm(-arm),
              leftShoulder = leftElbow - 1;
    const std::map<int, int> other = {{rightShoulder, leftShoulder}, {rightElbow, leftElbow}};

    const float waist = body.hips + (body.male ? 0.012f : -0.015f);
    // Starts 0.1 below the waist and is wider there than the legs, so the jacket hides the join
    // between the two models.
    const Mesh trunk = Loft(
        {Level(0, -0.1f, body.hips + 0.03f, 0.142f), Level(0, 0, body.hips + 0.02f, 0.138f),
         Level(0, 0.13f, waist, 0.128f), Level(0, 0.3f, body.shoulders - 0.022f, 0.142f, {}, 0.012f),
         Level(0, 0.41f, body.shoulders - 0.012f, 0.125f, {}, 0.004f), Level(0, 0.48f, body.shoulders - 0.035f, 0.095f),
         Level(0, 0.525f, 0.085f, 0.074f), Level(0, 0.56f, 0.07f, 0.072f)},
        18);
    // Runs from the cuff up. The last two rings name no arm joint, so they stay with the trunk and
    // keep the shoulder closed when the arm swings.
    const Mesh sleeve = Loft({Level(arm * 1.12f, -0.04f, 0.037f, 0.04f, {rightElbow}, 0.09f),
                              Level(arm * 1.19f, 0.07f, 0.05f, 0.054f, {rightElbow}, 0.035f),
                              Level(arm * 1.2f, 0.18f, 0.054f, 0.058f, {rightElbow, rightShoulder, 0.5f}, -0.015f),
                              Level(arm * 1.07f, 0.33f, 0.062f, 0.07f, {rightShoulder}, -0.008f),
                              Level(arm * 0.94f, 0.43f, 0.066f, 0.074f, {rightShoulder}),
                              Level(arm * 0.76f, 0.475f, 0.05f, 0.06f), Level(arm * 0.55f, 0.49f, 0.02f, 0.03f)},
                             12);
    const Mesh glove = (Ellipsoid({arm * 1.08f, -0.095f, 0.11f}, {0.03f, 0.066f, 0.046f}, 10) +
                        Ellipsoid({arm * 0.98f, -0.08f, 0.14f}, {0.014f, 0.034f, 0.015f}, 6))
                           .BoundTo(rightElbow);
    // The nose takes a single point of the picture, about pixel 64, 54, which is bare skin between
    // mouth and eyes. The hair at the back takes the first 12.8 pixels across, all in hair colour,
    // as the skin begins at 36.
    const Mesh face =
        Loft({Level(0, 0.55f, 0.045f, 0.048f, {}, 0.01f), Level(0, 0.59f, 0.062f, 0.08f, {}, 0.018f),
              Level(0, 0.66f, 0.077f, 0.094f, {}, 0.012f), Level(0, 0.73f, 0.077f, 0.094f, {}, 0.008f),
              Level(0, 0.78f, 0.05f, 0.06f)},
             18) +
        Ellipsoid({0, 0.65f, 0.102f}, {0.013f, 0.022f, 0.018f}, 6).MappedTo({0.5f, 0.42f}, {0.5f, 0.42f}) +
        (body.male ? Mesh() : Ellipsoid({0, 0.61f, -0.11f}, {0.035f, 0.11f, 0.035f}, 8).MappedTo({0, 0}, {0.1f, 1}));
    const Mesh cap = Loft({Level(0, 0.718f, 0.084f, 0.101f, {}, 0.008f), Level(0, 0.775f, 0.076f, 0.09f, {}, 0.006f),
                           Level(0, 0.808f, 0.035f, 0.04f)},
                          18) +
                     Ellipsoid({0, 0.722f, 0.1f}, {0.068f, 0.007f, 0.075f}, 8);

    model.AddMarker("Normal");
    // The cap takes pixels 2.6 to 32 across and about 51 to 77 down, which is cloth without
    // pockets, zip or hem. BoundTo applies to the cap alone, so the trunk does not turn with the
    // head.
    model.AddGroup("Jacket", kSolidGroup, trunk + cap.MappedTo({0.02f, 0.4f}, {0.25f, 0.6f}).BoundTo(head),
                   "file;BlazeJacket.stx");
    // A skin dresses the groups of one name alike, and the sleeves match the trousers.
    model.AddGroup("Trousers", kSolidGroup, sleeve + sleeve.Mirrored(other), "file;BlazeTrousers.stx");
    model.AddGroup("Face", kSolidGroup, face.BoundTo(head), "file;Face.stx");
    model.AddGroup("Gloves", kSolidGroup, glove + glove.Mirrored(other), "file;Leather.stx");

    // The right arm has the opposite sign to the right hip in the walk of the lower body, so an
    // arm swings against the leg on its side.
    const auto swing = [=](Pose& pose, float angle) {
        pose[rightShoulder].angles.x = -angle;
        pose[leftShoulder].angles.x = angle;
    };
    // Looks to one side or the other, up at the sky, or at the watch.
    const auto idle = [=](Pose& pose, int number, float amount) {
        // Idles are numbered from 1, so a fifth one in AddAnimations would need a fifth row here.
        constexpr SVector kGlances[] = {{0, 45, 0}, {0, -45, 0}, {22, 10, 0}, {-28, -10, 0}};
        pose[head].angles = kGlances[number - 1] * amount;
        if (number == 4)
            pose[leftElbow].angles = SVector{85, 55, 0} * amount;
    };
    AddAnimations(
        model, [=](Pose& pose, float phase) { swing(pose, 1.5f * Wave(phase)); },
        [=](Pose& pose, float phase) { swing(pose, 20 * Wave(phase)); }, idle);
    return model;
}

std::string Definitions(const Body& body)
{
    std::string text = FormatText("OBJECT %s:Hunter\n{\n", body.name);
    text += FormatText("    SET modeldesc \"%s\"\n    SET Male %d\n", body.description, body.male);
    text +=
        FormatText("    SET LowerBody \"%s\\lower.fmf\"\n    SET UpperBody \"%s\\upper.fmf\"\n", body.name, body.name);
    // The number comes from the element's address, so the loop has to go by reference. The name
    // written here, such as WoodsmanBlaze, must match an object that the next loop defines.
    for (const Outfit& outfit : kOutfits)
        text += FormatText("    SET skin%02d %s%s\n", static_cast<int>(&outfit - kOutfits), body.name, outfit.name);
    text += "}\n\n";
    for (const Outfit& outfit : kOutfits) {
        text += FormatText("OBJECT %s%s:HunterSkin\n{\n    SET directory %s\n", body.name, outfit.name, body.name);
        text +=
            FormatText("    SET Jacket %sJacket.stx\n    SET Trousers %sTrousers.stx\n}\n\n", outfit.name, outfit.name);
    }
    return text;
}

} // namespace

void AddHunters(GameFolder& folder)
{
    std::string definitions =
        "OBJECT Hunter\n{\n    SET Species Human\n    SET ConnectGroup Waist\n}\n\nOBJECT HunterSkin\n{\n}\n\n";
    for (const Body& body : kBodies) {
        const std::string home = FormatText("Hunters\\%s\\", body.name);
        // The reference stays valid after this function returns, because it points into a table of
        // static lifetime. A loop over copies would leave it dangling.
        folder.AddFile(home + "lower.fmf",
                       [&body](const std::string& path) { MakeLowerBody(body).SaveFmf(path, kDetail); });
        folder.AddFile(home + "upper.fmf",
                       [&body](const std::string& path) { MakeUpperBody(body).SaveFmf(path, kDetail); });
        folder.AddTextureFile(home + "Face.stx", tags::kMatte, [&body] { return PaintFace(body); });
        // Both bodies share this look, but the models name their textures without a folder, so
        // each home gets its own file.
        folder.AddTextureFile(home + "Leather.stx", tags::kMatte, [] {
            return PaintCloth({0x47311E, 0x402B1A, 0x4F3722}).Finish();
        });
        for (const Outfit& outfit : kOutfits) {
            folder.AddTextureFile(home + outfit.name + "Jacket.stx", tags::kMatte,
                                  [&outfit] { return PaintJacket(outfit); });
            folder.AddTextureFile(home + outfit.name + "Trousers.stx", tags::kMatte,
                                  [&outfit] { return PaintCloth(outfit.trousers).Finish(); });
        }
        definitions += Definitions(body);
    }
    folder.AddTextFile("Hunters\\hunters.sss", definitions);
}

} // namespace sample
