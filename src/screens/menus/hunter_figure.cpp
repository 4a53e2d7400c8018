/*
 * Builds a hunter's figure from an actor and its children, and keeps it moving. A person has the
 * lower body on the figure and the upper body on the first child; a deer has its model on the
 * figure and a rack on each of two children. The Assemble functions use cropped models and start
 * the idle pose, which the Update functions then carry on when called again; the BuildWhole
 * functions use the whole models and play "stand". The results of assembling tell whether a model
 * changed.
 */
#include "screens/menus/hunter_figure.h"

#include "actors/scene/actor.h"
#include "actors/session/game_items.h"
#include "app/hub/game_objects.h"
#include "core/text/text.h"
#include "hunter/records/hunter_info.h"
#include "models/instance/model_handle.h"
#include "platform/system/clock.h"
#include "platform/system/random.h"
#include "screens/menus/hunter_bodies.h"

namespace {

// Pairs of a whole model and its cropped one, both relative to the hunter folder. The last key is
// a catalog name, whose replacement is a file.
constexpr std::pair<std::string_view, std::string_view> kCroppedModels[] = {
    {R"(fhunter1\fhunter_lower.fmf)", R"(fhunter1\fhunter_cropped_lower.fmf)"},
    {R"(fhunter1\fhunter_upper.fmf)", R"(fhunter1\fhunter_cropped_upper.fmf)"},
    {R"(mhunter1\mhunter1_lower.fmf)", R"(mhunter1\mhunter1_cropped_lower.fmf)"},
    {R"(mhunter1\mhunter1_upper.fmf)", R"(mhunter1\mhunter1_cropped_upper.fmf)"},
    {R"(mhunter2\mhunter2_lower.fmf)", R"(mhunter2\mhunter2_cropped_lower.fmf)"},
    {R"(mhunter2\mhunter2_upper.fmf)", R"(mhunter2\mhunter2_cropped_upper.fmf)"},
    {R"(mhunter3\mhunter3_lower.fmf)", R"(mhunter3\mhunter3_cropped_lower.fmf)"},
    {R"(mhunter3\mhunter3_upper.fmf)", R"(mhunter3\mhunter3_cropped_upper.fmf)"},
    {"Model_Animal:Deer:WTBuck01", R"(..\animals\deer\full deer\WT Large Buck\wt_large_buck_interface.FMF)"},
};

constexpr float kPersonScale = 1.0f;
constexpr float kDeerScale = 0.7f;

constexpr uint32_t kRollInterval = 5000;
constexpr int kRollRange = 100;
// Rolls run from 0 to 99. The 12 from 88 up give an idle animation, three rolls for each of the
// four names, so a change to one of these numbers must fit the others.
constexpr int kFirstIdleRoll = 88;
constexpr int kRollsPerIdle = 3;
constexpr std::string_view kIdleAnimations[] = {"idle1", "idle2", "idle3", "idle4"};

// One for all screens, so that changing between them brings no extra roll.
uint32_t g_lastRoll = 0;

std::string ValueOf(const SObjectDef& body, std::string_view key)
{
    return body.GetValue(key).c_str();
}

std::string InHunterFolder(std::string_view name)
{
    return std::string(Hub().GetGameItems().m_sHunterPath.c_str()).append(name);
}

// A name with a colon is the catalog's.
std::string GetWholeModelPath(const SObjectDef& body, std::string_view key)
{
    const std::string name = ValueOf(body, key);
    return name.find(':') != std::string::npos ? name : InHunterFolder(name);
}

std::string GetCroppedModelPath(const SObjectDef& body, std::string_view key)
{
    // The table is searched before the folder is put in front, because its keys have no folder
    // path.
    return InHunterFolder(GetCroppedModelName(ValueOf(body, key)));
}

// A name that an actor's world takes as it is: one with its drive.
bool IsFullPath(std::string_view path)
{
    // C:\a.fmf passes. A catalog name such as Model_Animal:Deer:WTBuck01 fails, since its second
    // character is no colon.
    return path.size() > 2 && path[1] == ':' && (path[2] == '\\' || path[2] == '/');
}

int CountChildren(const SActor& figure)
{
    return figure.GetChildren() ? static_cast<int>(figure.GetChildren()->size()) : 0;
}

SActor& GetChild(const SActor& figure, int index)
{
    // Callers check the number of children first; `at` throws for an index out of range.
    return *figure.GetChildren()->at(index);
}

// True when the actor had another model.
bool LoadModel(SActor& actor, std::string_view name)
{
    // Must be compared before the new name is set. Case does not count, so the same path in other
    // letters is no change.
    const bool differs = !EqualsNoCase(actor.m_sModelName, name);
    actor.SetModelName(name);
    return differs;
}

// False without a model.
bool PrepareRoot(SActor& figure, float scale)
{
    // Mount asks this model for its groups without a check, so nothing may be mounted when this
    // fails.
    QFMHandle* model = figure.GetModel();
    if (!model)
        return false;
    model->SetAnimated(1);
    model->StopAnimation();
    figure.m_fScale = scale;
    return true;
}

// True when the child had another model.
bool Mount(SActor& figure, int childIndex, std::string_view model, const std::string& group)
{
    SActor& child = GetChild(figure, childIndex);
    const bool changed = LoadModel(child, model);
    child.SetAttachmentGroup(figure.GetModel()->FindGroup(group));
    // Shows the child again, as BuildPerson hides the second one when the same figure was last a
    // person.
    child.SetFlag(SActorFlag::Visible, true);
    return changed;
}

// True when a model changed.
bool BuildPerson(SActor& figure, const SObjectDef& body, const std::string& lower, const std::string& upper)
{
    const int children = CountChildren(figure);
    // One child is enough for a person. Two are accepted as well, so that a figure fit for a deer
    // can also show a person.
    if (children != 1 && children != 2)
        return false;
    const bool lowerChanged = LoadModel(figure, lower);
    if (!PrepareRoot(figure, kPersonScale))
        return false;

    const bool upperChanged = Mount(figure, 0, upper, ValueOf(body, "ConnectGroup"));
    if (QFMHandle* model = GetChild(figure, 0).GetModel())
        model->SetAnimated(1);
    if (children == 2)
        GetChild(figure, 1).SetFlag(SActorFlag::Visible, false);
    return lowerChanged || upperChanged;
}

// True when it has its racks, and the deer's own model changed.
bool BuildDeer(SActor& figure, const SObjectDef& body, const std::string& model, const SHunterInfo* wearer)
{
    if (CountChildren(figure) != 2)
        return false;
    const bool changed = LoadModel(figure, model);
    if (!PrepareRoot(figure, kDeerScale))
        return false;

    // The left rack decides for both sides: if the wearer has one, both come from him, else both
    // are the body's defaults.
    const bool ownRacks = wearer && !wearer->m_strLeftRack.empty();
    const std::string left = ownRacks ? wearer->m_strLeftRack : ValueOf(body, "DefaultRackLeft");
    const std::string right = ownRacks ? wearer->m_strRightRack : ValueOf(body, "DefaultRackRight");
    // A missing rack on either side gives false, even though the deer's own model is loaded by
    // then.
    if (left.empty() || right.empty())
        return false;
    Mount(figure, 0, left, ValueOf(body, "ConnectGroup") + " left");
    // With "head" as the ConnectGroup value, the racks go to the groups "head left" and "head
    // right".
    Mount(figure, 1, right, ValueOf(body, "ConnectGroup") + " right");
    return changed;
}

void Play(QFMHandle* model, std::string_view animation, float speed = 1.0f, int lastEvent = 1)
{
    if (model)
        model->PlayAnimation(model->FindAnimation(animation), speed, 0, 0.0f, 0, lastEvent);
}

// 0 until the main loop has measured a pass.
float GetFrameTime()
{
    const std::span<const SStageTiming> stages = Hub().GetStageTimes().GetEntries();
    // The first entry's average is taken as passes per second, so 50 gives 0.02. A rate of 0 gives
    // 0 rather than a division by it.
    const float rate = stages.empty() ? 0.0f : stages.front().average;
    return rate > 0.0f ? 1.0f / rate : 0.0f;
}

} // namespace

std::string GetCroppedModelName(std::string_view name)
{
    for (const auto& [whole, cropped] : kCroppedModels)
        if (EqualsNoCase(name, whole))
            return std::string(cropped);
    return std::string(name);
}

bool AssembleHunterModel(SActor* figure, const SObjectDef* body, SHunterInfo* wearer)
{
    if (!figure || !body)
        return false;
    // Set before any model is loaded, so the flag follows the body even when the assembly fails.
    if (wearer)
        wearer->m_bPlaysAsDeer = HasDeerShape(*body);
    if (HasDeerShape(*body))
        return AssembleDeerModel(figure, body, wearer);

    const bool changed =
        BuildPerson(*figure, *body, GetCroppedModelPath(*body, "LowerBody"), GetCroppedModelPath(*body, "UpperBody"));
    // Starts the "stand" pose at once, since PrepareRoot has just stopped the lower body's
    // animation.
    UpdateHunterIdlePose(figure, false);
    return changed;
}

bool AssembleDeerModel(SActor* figure, const SObjectDef* body, const SHunterInfo* wearer)
{
    if (!figure || !body)
        return false;
    const bool changed = BuildDeer(*figure, *body, GetCroppedModelPath(*body, "LowerBody"), wearer);
    UpdateDeerIdlePose(figure);
    return changed;
}

std::vector<std::string> GetAssembledModelPaths(const SObjectDef& body)
{
    std::vector<std::string> paths{GetCroppedModelPath(body, "LowerBody")};
    if (!HasDeerShape(body))
        paths.push_back(GetCroppedModelPath(body, "UpperBody"));
    // Only paths with a drive stay, so the result can be empty. A deer gives one path at most, a
    // person two.
    std::erase_if(paths, [](const std::string& path) { return !IsFullPath(path); });
    return paths;
}

void BuildWholeHunter(SActor& figure, const SObjectDef& body, float speed)
{
    BuildPerson(figure, body, GetWholeModelPath(body, "LowerBody"), GetWholeModelPath(body, "UpperBody"));
    Play(figure.GetModel(), "stand", speed);
    // The result of BuildPerson is not looked at, so the figure may have no children here.
    if (CountChildren(figure) > 0)
        Play(GetChild(figure, 0).GetModel(), "stand", speed);
}

void BuildWholeDeer(SActor& figure, const SObjectDef& body, const SHunterInfo* wearer, float speed)
{
    BuildDeer(figure, body, GetWholeModelPath(body, "LowerBody"), wearer);
    Play(figure.GetModel(), "stand", speed);
}

std::string_view GetIdleAnimation(int roll)
{
    const bool idle = roll >= kFirstIdleRoll && roll < kRollRange;
    // A roll of 93 gives (93 - 88) / 3 = 1, which is "idle2". Below 88 the name is empty and no
    // idle animation starts.
    return idle ? kIdleAnimations[(roll - kFirstIdleRoll) / kRollsPerIdle] : std::string_view();
}

void UpdateHunterIdlePose(SActor* figure, bool isDeer)
{
    if (isDeer)
        return UpdateDeerIdlePose(figure);
    QFMHandle* lower = figure ? figure->GetModel() : nullptr;
    // Both halves must have a model; with only one of them nothing is moved at all.
    QFMHandle* upper = lower && CountChildren(*figure) > 0 ? GetChild(*figure, 0).GetModel() : nullptr;
    if (!upper)
        return;

    // Both halves advance by the same time and below are started together, which keeps the body in
    // step. The lower half alone decides when "stand" begins again.
    lower->AdvanceAnimation(GetFrameTime());
    upper->AdvanceAnimation(GetFrameTime());
    if (!lower->IsAnimationPlaying()) {
        Play(lower, "stand");
        Play(upper, "stand");
    }

    if (platform::Ticks() - g_lastRoll <= kRollInterval)
        return;
    // The time is noted whether or not the roll gives an idle animation, so there is one roll per
    // interval at most, over all figures together.
    g_lastRoll = platform::Ticks();
    if (const std::string_view idle = GetIdleAnimation(platform::Random() % kRollRange); !idle.empty()) {
        Play(lower, idle, 1.0f, 0);
        Play(upper, idle);
    }
}

void UpdateDeerIdlePose(SActor* figure)
{
    QFMHandle* model = figure ? figure->GetModel() : nullptr;
    if (!model)
        return;
    model->AdvanceAnimation(GetFrameTime());
    // Any other animation gives way to "chew" at once, and a finished one starts again. A deer has
    // no idle rolls.
    if (!model->IsAnimationPlaying() || model->GetCurrentAnimation() != model->FindAnimation("chew"))
        Play(model, "chew");
}
