/*
 * Builds a trophy out of actors: an animal, its antlers as attached children, and on a whole body
 * also wounds and arrows. Show and ShowRecordHead both go through ShowAnimal, which strips the
 * previous trophy and loads the new model; skin, antlers, wounds and arrows come after, because
 * they work on that model or attach to its actor. Place only moves the animal. Numbers from the
 * record are checked for being finite before they reach an actor, and a part whose model does not
 * load is left out.
 */
#include "screens/trophies/trophy_mount.h"

#include "actors/scene/actor_world.h"
#include "core/utilities/bits.h"
#include "hunter/trophies/trophy_folder.h"
#include "hunter/trophies/trophy_keys.h"
#include "hunter/trophies/trophy_score.h"
#include "models/instance/model_handle.h"
#include "world/renderer/parser.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::string_view kDefaultModel = "Model_Animal:Deer:WTBuck01_T";
constexpr std::string_view kBodyGroup = "body";
constexpr std::string_view kOwnSkin = "null";

constexpr float kBodySizeFactor = 0.6f;
constexpr float kHeadAntlerFactor = 1.1764706f;
constexpr SVector kFacingCamera{0.0f, 180.0f, 0.0f};
constexpr SVector kUnicornShift{0.05f, 0.0f, 0.0f};

// Far more wounds, or arrows, than a hunt can leave.
constexpr int kMaxEntries = 1000;

// The two kinds of entry, as the game library wrote them in hexadecimal.
struct WoundEntry {
    // The order and type of these fields are the stored format: 15 floats of 4 bytes, which is the
    // 60 asserted below. Reordering them would still compile but would misread existing trophies.
    SVector actorPosition;
    float pitch, yaw, roll, actorScale, frame;
    SVector point;
    SVector direction;
    float size;
};
static_assert(sizeof(WoundEntry) == 60);

struct ProjectileEntry {
    float face, faceWeightA, faceWeightB;
    SVector angles;
    SVector position;
    float size;
};
static_assert(sizeof(ProjectileEntry) == 40);

// Calls `use` with each entry and its number, up to the first gap. One that holds anything but numbers is skipped.
template <class Entry, class Use>
void ForEachEntry(const SObjectDef& trophy, const char* stem, Use use)
{
    for (int number = 0; number < kMaxEntries; ++number) {
        const SString& digits = trophy.GetValue(NumberedKey(stem, number));
        if (digits.IsEmpty())
            return;
        std::array<uint8_t, sizeof(Entry)> bytes;
        HexToBytes(bytes, digits);
        // Both kinds of entry consist of floats alone, so viewing one as an array lets a single
        // test cover all its fields. A NaN or infinity must not get as far as the conversion to
        // whole numbers.
        const auto values = std::bit_cast<std::array<float, sizeof(Entry) / sizeof(float)>>(bytes);
        if (std::ranges::all_of(values, [](float value) { return std::isfinite(value); }))
            use(std::bit_cast<Entry>(values), number);
    }
}

float GetFinite(const SObjectDef& trophy, std::string_view key)
{
    // An unusable number counts as zero, so a scale that is not finite makes its part vanish
    // instead of spoiling the transform.
    const float value = trophy.GetFloat(key);
    return std::isfinite(value) ? value : 0.0f;
}

int16_t ToShort(float value)
{
    // The narrowing does not clamp: a value outside the 16-bit range wraps, so 70000 becomes 4464.
    return static_cast<int16_t>(FloatToInt(value));
}

// Always a new instance, so that no skin or wound of the last trophy is left on it. Null when there is none.
QFMHandle* LoadStill(SActor& actor, std::string_view name)
{
    actor.SetModelName(name, true);
    QFMHandle* model = actor.GetModel();
    if (model) {
        model->SetAnimated(false);
        model->SetFrame(0);
    }
    return model;
}

// The renderer draws either a model or its decals. This actor has it draw both, by describing its model a
// second time, as one more child.
class WoundedActor : public SActor {
public:
    ActorDesc* PrepareRender() override
    {
        SActor::PrepareRender();
        // While wounds are being applied they would land on both descriptions.
        if (m_lDecals.empty() || !m_lDecals.back().applied)
            return &m_oDesc;

        m_oWounds.model = m_oDesc.model;
        m_oWounds.kind = m_oDesc.kind;
        m_oWounds.subKind = m_oDesc.subKind;
        m_oWounds.flags = ActorDesc::DecalsOnly;
        // The list is a member because the description keeps a plain pointer into it after this
        // call returns. The extra child has to be added before data() is taken, since push_back
        // may move the storage.
        m_apDescribed.assign(m_oDesc.Children().begin(), m_oDesc.Children().end());
        m_apDescribed.push_back(&m_oWounds);
        m_oDesc.children = m_apDescribed.data();
        m_oDesc.childCount = static_cast<int16_t>(m_apDescribed.size());
        return &m_oDesc;
    }

private:
    ActorDesc m_oWounds;
    std::vector<ActorDesc*> m_apDescribed;
};

} // namespace

STrophyMount::STrophyMount(SActorWorld& world)
    : m_rWorld(world), m_rAnimal(*world.CreateActor<WoundedActor>()), m_rLeftAntler(*world.CreateActor()),
      m_rRightAntler(*world.CreateActor())
{
}

STrophyPose STrophyMount::Show(const SObjectDef& trophy, STrophyPose pose)
{
    const std::string skin = GetTrophyResourceName(trophy, pose == STrophyPose::Body ? "ModelSkin2" : "ModelSkin");
    if (GetTrophyResourceName(trophy, "Model2").empty())
        pose = STrophyPose::Head;
    const bool body = pose == STrophyPose::Body;
    const std::string model = GetTrophyResourceName(trophy, body ? "Model2" : "Model");
    // A body is shown at 0.6 of the recorded scale: 1.5 becomes 0.9. A head keeps the recorded
    // scale.
    const float size = GetFinite(trophy, "Scale") * (body ? kBodySizeFactor : 1.0f);

    ShowAnimal(model.empty() ? kDefaultModel : model, size);
    if (IsTrophyOf(trophy, "Lion"))
        Stand();
    SetSkin(skin);

    // An elk's rack is one model, so it hangs on the left antler's actor, and the right one stays
    // without a model after Strip. On a body the rack also takes the body's size: with Scale 1.5
    // and AntlerScale 1.2 it gets 0.9 * 1.2 = 1.08, on a head 1.2.
    if (IsTrophyOf(trophy, "Elk"))
        HangAntler(m_rLeftAntler, "Rack", trophy, "Antlers", GetFinite(trophy, "AntlerScale") * (body ? size : 1.0f),
                   0);
    else
        HangAntlerPair(trophy, pose, IsUnicorn(trophy));

    if (body) {
        AddWounds(trophy);
        AddProjectiles(trophy);
    }
    return pose;
}

bool STrophyMount::ShowRecordHead(const SObjectDef& trophy)
{
    const std::string model = GetTrophyResourceName(trophy, "Model");
    // Tested before ShowAnimal strips anything, so on false the mount still holds what it held
    // before. Unlike Show, this does not fall back on the default model.
    if (model.empty())
        return false;
    ShowAnimal(model, GetFinite(trophy, "Scale"));
    SetSkin(GetTrophyResourceName(trophy, "ModelSkin"));
    HangAntlerPair(trophy, STrophyPose::Head, false);
    return true;
}

void STrophyMount::Place(const SVector& position)
{
    m_rAnimal.m_vPosition = position;
    m_rAnimal.m_vOrientation = kFacingCamera;
    m_rAnimal.MarkMoved();
}

void STrophyMount::Strip()
{
    // The antler actors belong to the world and are used again for the next trophy, so they lose
    // only their models. The arrows are the mount's own and are destroyed here.
    m_apProjectiles.clear();
    m_rAnimal.m_lDecals.clear();
    m_rAnimal.DetachAllChildren();
    m_rLeftAntler.SetModelName({});
    m_rRightAntler.SetModelName({});
}

void STrophyMount::ShowAnimal(std::string_view model, float size)
{
    Strip();
    m_rAnimal.m_sName = "Trophy";
    if (LoadStill(m_rAnimal, model))
        m_rAnimal.m_fScale = size;
}

void STrophyMount::Stand()
{
    QFMHandle* model = m_rAnimal.GetModel();
    if (!model)
        return;
    // LoadStill has just frozen the model, so animation must be switched on again before the pose
    // can play.
    model->SetAnimated(true);
    if (const int animation = model->FindAnimation("stand"); animation >= 0)
        model->PlayAnimation(animation, 1.0f, 0, 0.0f, 0, 1);
}

void STrophyMount::SetSkin(std::string_view skin)
{
    QFMHandle* model = m_rAnimal.GetModel();
    if (!model || skin.empty())
        return;
    // An empty skin has already returned, leaving the model as loaded. The word "null", in any
    // case, selects the group's skin 0, and any other name is loaded as a texture. If that load
    // fails, the current skin stays.
    const int group = model->FindGroup(kBodyGroup);
    if (EqualsNoCase(skin, kOwnSkin))
        model->SetGroupSkin(group, 0);
    else if (const int texture = m_rWorld.GetRenderer()->LoadTexture(skin); texture >= 0)
        model->SetGroupTexture(group, texture);
}

// `key` names both the actor and the trophy's value with its model.
void STrophyMount::HangAntler(SActor& antler, const char* key, const SObjectDef& trophy, std::string_view group,
                              float size, float turn)
{
    antler.m_sName = key;
    // Without a model the actor is emptied and not attached, and the rest of the trophy is still
    // shown.
    if (!LoadStill(antler, GetTrophyResourceName(trophy, key)))
        return antler.SetModelName({});
    const QFMHandle* head = m_rAnimal.GetModel();
    antler.SetAttachmentGroup(head ? head->FindGroup(group) : -1);
    antler.m_fScale = size;
    antler.m_vOrientation = {0.0f, turn, 0.0f};
    // The position is reset because the actor is reused, and a unicorn's shift may be left from an
    // earlier trophy.
    antler.m_vPosition = {};
    m_rAnimal.AttachChild(&antler);
}

void STrophyMount::HangAntlerPair(const SObjectDef& trophy, STrophyPose pose, bool unicorn)
{
    const float factor = pose == STrophyPose::Head ? kHeadAntlerFactor : 1.0f;
    // The antlers turn by the same angle in opposite directions: a rotation of 10 gives -10 on the
    // left and 10 on the right.
    const float turn = GetFinite(trophy, "AntlerRotation");
    HangAntler(m_rLeftAntler, "RackLeft", trophy, "normal antlers left", GetFinite(trophy, "AntlerScaleLeft") * factor,
               -turn);
    // The shift has to follow HangAntler, which sets the position to zero. The right antler is not
    // hung at all.
    if (unicorn)
        m_rLeftAntler.m_vPosition = kUnicornShift;
    else
        HangAntler(m_rRightAntler, "RackRight", trophy, "normal antlers right",
                   GetFinite(trophy, "AntlerScaleRight") * factor, turn);
}

void STrophyMount::AddWounds(const SObjectDef& trophy)
{
    constexpr double kFullTurn = 360.0;
    // Scales a full turn to one byte: 360 * 0.7083333 is 255, and 90 degrees give about 63.75
    // before the conversion. The angle is random, so the same wound can look different each time
    // it is shown.
    constexpr float kRotationStepsPerDegree = 0.7083333f;

    std::list<SActorDecal>& decals = m_rAnimal.m_lDecals;
    ForEachEntry<WoundEntry>(trophy, "Wound", [&](const WoundEntry& wound, int number) {
        decals.push_back({
            .actorIndex = static_cast<int16_t>(m_rWorld.FindActorIndex(&m_rAnimal)),
            .actorPosition = wound.actorPosition,
            .actorAngles = {ToShort(wound.pitch), ToShort(wound.yaw), ToShort(wound.roll)},
            .actorScale = ToShort(wound.actorScale),
            .frame = ToShort(wound.frame),
            .point = wound.point,
            .direction = wound.direction,
            .size = ToShort(wound.size),
            .rotation = static_cast<uint8_t>(FloatToInt(double{RandomUpTo(kFullTurn)} * kRotationStepsPerDegree)),
            .texture = GetTrophyResourceName(trophy, NumberedKey("WoundTexture", number)),
        });
        // Over the limit the oldest wound goes first, so the last ones in the record are kept.
        if (decals.size() > SActorDecal::kMaxOnModel)
            decals.pop_front();
    });
    // Called once, after the whole list is built. WoundedActor looks at the last decal to tell
    // whether this work is finished.
    m_rAnimal.ApplyDecals();
}

void STrophyMount::AddProjectiles(const SObjectDef& trophy)
{
    ForEachEntry<ProjectileEntry>(trophy, "Projectile", [&](const ProjectileEntry& entry, int number) {
        // Made here and not by the world, so its world pointer has to be set by hand.
        auto projectile = std::make_unique<SActor>();
        projectile->m_pWorld = &m_rWorld;
        // This leaves only the lambda: one arrow without a model is skipped and the later ones are
        // still added.
        if (!LoadStill(*projectile, GetTrophyResourceName(trophy, NumberedKey("ProjectileModel", number))))
            return;
        projectile->m_sName = NumberedKey("Projectile", number);
        // The renderer passes over a face that the model does not have.
        projectile->SetAttachmentFace(ToShort(entry.face), entry.faceWeightA, entry.faceWeightB);
        projectile->m_vOrientation = entry.angles;
        projectile->m_vPosition = entry.position;
        // Arrows shrink by the same factor as the body they stick in.
        projectile->m_fScale = entry.size * kBodySizeFactor;
        // The vector takes ownership first, then the animal gets the plain pointer. Growth of the
        // vector moves the unique_ptrs but not the actors, so pointers handed out earlier stay
        // valid.
        m_rAnimal.AttachChild(m_apProjectiles.emplace_back(std::move(projectile)).get());
    });
}
