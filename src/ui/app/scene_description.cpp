/*
 * Feeds the salt and then each actor of the world, with its model and its children, into one
 * running 64-bit hash. The order of the values counts, so the walk goes by index and adds the
 * fields in a fixed order. Actors, models and frames go in as addresses, which makes a result
 * comparable only within the same run of the program.
 */
#include "ui/app/scene_description.h"

#include "actors/scene/actor.h"
#include "actors/scene/actor_world.h"
#include "models/instance/model_handle.h"

#include <cmath>
#include <cstring>
#include <type_traits>

namespace {

class SceneHash {
public:
    template <class Value>
    void Add(const Value& value)
    {
        // The raw bytes are hashed, so a type must be plain data. 0.0f and -0.0f count as
        // different, and so does any padding inside a struct.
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

    // A sum of 0 is turned into 1, to keep the promise that the result is never 0.
    uint64_t Value() const { return m_uValue ? m_uValue : 1; }

private:
    static constexpr uint64_t kPrime = 0x100000001B3;
    uint64_t m_uValue = 0xCBF29CE484222325;
};

// The step of the blend between the key frame on show and the next. Without a next one to blend into, as
// at the end of an animation that does not loop, the picture stands still for all of the key frame.
int BlendStep(const QFMHandle& model)
{
    const QFMAnimHandle* state = model.IsAnimated() ? model.GetAnimationState(kCurrentAnimation) : nullptr;
    const QFMFrame* next = model.GetFrameAfterShow();
    if (!state || !next || next == model.GetFrameOnShow())
        return 0;
    const float duration = model.GetFrameDuration(kCurrentAnimation, state->framePosition);
    // A time of 0.05 in a key frame of 0.2 gives 0.25 * 10 = 2.5, and so step 2. A duration of 0
    // must not be divided by.
    return duration > 0.0f ? static_cast<int>(std::floor(state->frameTime / duration * kStepsPerKeyFrame)) : 0;
}

void AddModel(SceneHash& hash, const QFMHandle& model)
{
    hash.Add(model.GetModel());
    hash.Add(model.GetFrameOnShow());
    hash.Add(model.GetCurrentAnimation());
    hash.Add(BlendStep(model));
    for (const QFMGroupHandle& group : model.GetGroupStates())
        hash.Add(group);
}

void AddActor(SceneHash& hash, const SActor& actor)
{
    hash.Add(&actor);
    hash.Add(actor.m_uFlags);
    hash.Add(actor.m_vPosition);
    hash.Add(actor.m_vOrientation);
    hash.Add(actor.m_fScale);
    hash.Add(actor.m_vOffsetPosition);
    hash.Add(actor.m_vOffsetAngles);
    if (const QFMHandle* model = actor.GetModel())
        AddModel(hash, *model);
    // Children are followed to any depth, so an actor must not carry itself, even indirectly.
    if (const SActorList* children = actor.GetChildren())
        for (const SActor* child : *children)
            if (child)
                AddActor(hash, *child);
}

} // namespace

uint64_t DescribeScene(const SActorWorld& world, uint64_t salt)
{
    SceneHash hash;
    hash.Add(salt);
    // The highest index is itself in use, hence <=. Slots in between may be empty.
    for (int index = 0; index <= world.GetHighestIndex(); ++index)
        if (const SActor* actor = world.GetActor(index))
            AddActor(hash, *actor);
    return hash.Value();
}
