#include "ui/screen_bases/scene_description.h"

#include "actors/scene/actor.h"
#include "actors/scene/actor_world.h"
#include "models/instance/model_handle.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

class SceneHash {
public:
    template <class Value>
    void Add(const Value& value)
    {
        static_assert(std::is_trivially_copyable_v<Value>);
        unsigned char bytes[sizeof(Value)];
        std::memcpy(bytes, &value, sizeof(Value));
        for (const unsigned char byte : bytes)
            m_uValue = (m_uValue ^ byte) * kPrime;
    }
    void Add(const SVector& vector)
    {
        Add(vector.x);
        Add(vector.y);
        Add(vector.z);
    }

    uint64_t Value() const { return m_uValue ? m_uValue : 1; }

private:
    static constexpr uint64_t kPrime = 0x100000001B3;
    uint64_t m_uValue = 0xCBF29CE484222325;
};

// How far a vertex of the model goes from the key frame on show to the next one, at most, in model units.
float KeyFrameMovement(const QFMHandle& model)
{
    const QFMFrame* shown = model.GetFrameOnShow();
    const QFMFrame* next = model.GetFrameAfterShow();
    if (!shown || !next || next == shown)
        return 0.0f;
    const size_t count = std::min(shown->positions.size(), next->positions.size());
    float most = 0.0f;
    for (size_t vertex = 0; vertex < count; ++vertex)
        most = std::max(most, next->positions[vertex].DistanceSquared(shown->positions[vertex]));
    return std::sqrt(most);
}

// How far the frame on show reaches from the model's origin, at most.
float FrameReach(const QFMHandle& model)
{
    const QFMFrame* shown = model.GetFrameOnShow();
    if (!shown || shown->bounds.IsEmpty())
        return 0.0f;
    const SVector& low = shown->bounds.minimum;
    const SVector& high = shown->bounds.maximum;
    const SVector farthest{std::max(std::abs(low.x), std::abs(high.x)), std::max(std::abs(low.y), std::abs(high.y)),
                           std::max(std::abs(low.z), std::abs(high.z))};
    return farthest.Length();
}

struct SFigureMovement {
    float movement = 0.0f; // of any of its points over a key frame, in the world's units
    float reach = 0.0f;    // from its origin, with what it carries
};

// A carrier's key frame moves what it carries along with it, farther out the farther that reaches: its own
// vertices' movement, which may turn them about its origin, is taken out to the reach of the whole figure.
SFigureMovement FigureMovement(const SActor& actor, float scale)
{
    scale *= actor.m_fScale;
    const QFMHandle* model = actor.GetModel();
    const float own = model ? KeyFrameMovement(*model) * scale : 0.0f;
    const float ownReach = model ? FrameReach(*model) * scale : 0.0f;
    SFigureMovement figure{0.0f, ownReach};
    float carriedReach = 0.0f;
    if (const SActorList* children = actor.GetChildren()) {
        for (const SActor* child : *children) {
            if (!child)
                continue;
            const SFigureMovement carried = FigureMovement(*child, scale);
            figure.movement = std::max(figure.movement, carried.movement);
            carriedReach = std::max(carriedReach, carried.reach);
        }
    }
    figure.reach += carriedReach;
    const float spread = ownReach > 0.0f ? figure.reach / ownReach : 1.0f;
    figure.movement = std::max(figure.movement, own * spread);
    return figure;
}

// The steps into which the key frames of a figure standing free in the world are cut, all of its models
// alike, so that they change their pictures together.
int StepsPerKeyFrame(const SActor& figure, const SSceneView& view)
{
    const float distance = figure.m_vPosition.Distance(view.eye);
    if (!(view.pixelsPerUnit > 0.0f) || !(distance > 0.0f))
        return kStepsPerKeyFrame;
    const float pixels = FigureMovement(figure, 1.0f).movement * view.pixelsPerUnit / distance;
    if (!(pixels < kStepsPerKeyFrame * kMostPixelsPerStep))
        return kStepsPerKeyFrame;
    return std::max(static_cast<int>(std::ceil(pixels / kMostPixelsPerStep)), 1);
}

// The step of the blend between the key frame on show and the next. Without a next one to blend into, as
// at the end of an animation that does not loop, the picture stands still for all of the key frame.
int BlendStep(const QFMHandle& model, int steps)
{
    const QFMAnimHandle* state = model.IsAnimated() ? model.GetAnimationState(kCurrentAnimation) : nullptr;
    const QFMFrame* next = model.GetFrameAfterShow();
    if (!state || !next || next == model.GetFrameOnShow())
        return 0;
    const float duration = model.GetFrameDuration(kCurrentAnimation, state->framePosition);
    return duration > 0.0f ? static_cast<int>(std::floor(state->frameTime / duration * static_cast<float>(steps))) : 0;
}

void AddModel(SceneHash& hash, const QFMHandle& model, int steps)
{
    hash.Add(model.GetModel());
    hash.Add(model.GetFrameOnShow());
    hash.Add(model.GetCurrentAnimation());
    hash.Add(BlendStep(model, steps));
    for (const QFMGroupHandle& group : model.GetGroupStates())
        hash.Add(group);
}

void AddActor(SceneHash& hash, const SActor& actor, int steps)
{
    hash.Add(&actor);
    hash.Add(actor.m_uFlags);
    hash.Add(actor.m_vPosition);
    hash.Add(actor.m_vOrientation);
    hash.Add(actor.m_fScale);
    hash.Add(actor.m_vOffsetPosition);
    hash.Add(actor.m_vOffsetAngles);
    if (const QFMHandle* model = actor.GetModel())
        AddModel(hash, *model, steps);
    if (const SActorList* children = actor.GetChildren())
        for (const SActor* child : *children)
            if (child)
                AddActor(hash, *child, steps);
}

} // namespace

uint64_t DescribeScene(const SActorWorld& world, uint64_t salt, const SSceneView& view)
{
    SceneHash hash;
    hash.Add(salt);
    // What a figure carries is in the world too, and steps with the whole figure, which is measured once.
    std::vector<std::pair<const SActor*, int>> figures;
    for (int index = 0; index <= world.GetHighestIndex(); ++index) {
        const SActor* actor = world.GetActor(index);
        if (!actor)
            continue;
        const SActor* figure = actor;
        while (figure->GetParent())
            figure = figure->GetParent();
        auto known = std::ranges::find(figures, figure, &std::pair<const SActor*, int>::first);
        if (known == figures.end())
            known = figures.insert(known, {figure, StepsPerKeyFrame(*figure, view)});
        AddActor(hash, *actor, known->second);
    }
    return hash.Value();
}
