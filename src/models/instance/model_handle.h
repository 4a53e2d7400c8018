// QFMHandle: one instance of a model, with its own skins, animation state and decals. The model makes
// it (QFMObject::CreateHandle); an actor or the renderer owns it.
//
// Nothing here fails. With an index out of range, or without a model, a setter does nothing and a
// query answers -1, 0, false or null. Names are compared without regard to case.
#pragma once

#include "models/instance/decal.h"
#include "models/model/model.h"
#include "models/model/model_data.h"

#include <memory>
#include <span>
#include <string_view>

class QFMObject;
struct SD3D6TreeInstance;

// In place of an animation's index.
inline constexpr int kCurrentAnimation = -1;
// In place of a frame's index.
inline constexpr int kFrameOnShow = -1;

enum QFMPlayFlag : uint8_t {
    kPlayLoop = 0x1,
    kPlayReverse = 0x10,
};

struct QFMGroupHandle {
    uint32_t flags = 0; // QFMGroupFlag
    uint32_t secondWord = 0;
    int32_t skin = 0; // -1 while the texture is overridden
    int32_t texture = -1;
};

struct QFMAnimHandle {
    uint32_t stateFlags = 0; // kAnimationPlaying
    uint32_t secondWord = 0;
    uint8_t playFlags = 0; // QFMPlayFlag
    bool finished = false;
    float speed = 1.0f;
    int16_t framePosition = 0; // in the animation's frame list
    float timePosition = 0.0f; // seconds into the cycle
    float frameTime = 0.0f;    // seconds into the current entry
    int16_t loopCount = 0;
    float eventValue = 0.0f; // the three event values are only kept for the caller
    int16_t eventA = 0;
    int16_t eventB = 0;
};

// What the renderer keeps with an instance.
struct QFMRenderState {
    const QFMFrame* frame = nullptr;
    const QFMFrame* nextFrame = nullptr;
    float blend = 0.0f; // from `frame` at 0 to `nextFrame` at 1

    // The active group's placement when the instance was last drawn or traced.
    SVector attachPosition;
    SVector attachAngles;
    float attachScale = 1.0f;

    bool groundAligned = false;
    std::vector<int32_t> detailLevels; // one a group; empty until first needed
    SD3D6TreeInstance* tree = nullptr; // the tree that a tree model is being drawn for
    int16_t shadowSlot = -1;           // -1 none, -2 shadowed with its parent

    bool IsBlended() const { return nextFrame && blend != 0.0f; }
};

class QFMHandle : public QFMModelUser {
public:
    QFMHandle(const QFMHandle&) = delete;
    QFMHandle& operator=(const QFMHandle&) = delete;
    virtual ~QFMHandle();

    // False once the model has been cleared or destroyed, or has released the instance.
    bool HasModel() const { return m_pModel != nullptr; }
    const QFMObject* GetModel() const { return m_pModel; }
    void FreeState();

    // Groups ---------------------------------------------------------------------------------------

    int FindGroup(std::string_view name) const;
    int GetGroupCount() const { return static_cast<int>(m_aGroups.size()); }
    std::span<QFMGroupHandle> GetGroupStates() { return m_aGroups; }
    std::span<const QFMGroupHandle> GetGroupStates() const { return m_aGroups; }

    // The active group is the marker that gives the instance its origin, direction and size: the
    // marker's edge is drawn as long as the unit scale.
    void SetActiveGroup(int group);
    int GetActiveGroup() const { return m_iActiveGroup; }
    bool SelectGroup(std::string_view name, float unitScale);
    void SetUnitScale(float scale) { m_fUnitScale = scale; }
    float GetUnitScale() const { return m_fUnitScale; }

    bool IsMarkerQuad(int group) const;
    const QFMGroupPose* GetGroupPose(int group, int frame = kFrameOnShow) const;

    void SetGroupShown(int group, bool shown) { SetGroupFlag(group, kGroupShown, shown); }
    bool IsGroupShown(int group) const { return GetGroupFlags(group) & kGroupShown; }
    void ClearDrawnMarks();
    void MarkDrawn(int group) { SetGroupFlag(group, kGroupDrawn, true); }
    bool WasDrawn(int group) const { return GetGroupFlags(group) & kGroupDrawn; }
    uint32_t GetGroupFlags(int group) const;
    void SetGroupFlags(int group, uint32_t flags);
    uint32_t GetGroupWord(int group) const;
    void SetGroupWord(int group, uint32_t word);

    // Skins and textures ---------------------------------------------------------------------------

    int FindSkin(int group, std::string_view name) const;
    void SetGroupSkin(int group, int skin);
    // Overrides the skin until one is selected again.
    void SetGroupTexture(int group, int texture);
    bool IsTextureOverridden(int group) const { return GetGroupFlags(group) & kGroupTextureOverridden; }
    // While the texture is overridden, both of these answer the overriding texture.
    int GetGroupSkin(int group) const;
    int GetSkinTexture(int group, int skin) const;
    // The renderer's texture for each of the model's resources.
    std::span<int16_t> GetResourceTextures() { return m_aResourceTextures; }
    std::span<const int16_t> GetResourceTextures() const { return m_aResourceTextures; }

    // Tags -----------------------------------------------------------------------------------------

    int FindGroupTag(int group, std::string_view name) const;
    bool GetGroupTag(int group, int tag, QFMTag& out) const;
    int FindTag(std::string_view name) const;
    bool GetTag(int tag, QFMTag& out) const;

    // Frames ---------------------------------------------------------------------------------------

    // The static frame, which shows while animation is off.
    void SetFrame(int frame);
    int GetFrame() const { return m_pModel ? m_iStaticFrame : -1; }
    int GetFrameCount() const;
    // The current animation's frame while animation is on, else the static one.
    const QFMFrame* GetFrameOnShow() const;
    // The one into which a blend takes the frame on show: the next of the current animation, or its first
    // again in a loop. Null at the end of an animation that does not loop, and while animation is off.
    const QFMFrame* GetFrameAfterShow() const;
    // Puts the frame on show into the render state and, with `blend`, the frame that follows it and
    // how far the animation is between the two. False when there is no frame to show.
    bool ChooseFrames(bool blend);

    // Animation ------------------------------------------------------------------------------------

    // Only the value 1 switches animation on. True when the instance has a model.
    bool SetAnimated(int value);
    bool IsAnimated() const { return m_pModel && m_bAnimated; }

    int FindAnimation(std::string_view name) const;
    int GetCurrentAnimation() const { return m_iCurrentAnimation; }
    const QFMAnimHandle* GetAnimationState(int animation) const;
    int GetAnimationFrameCount(int animation) const;
    int GetAnimationFrame(int animation, int position) const;
    float GetFrameDuration(int animation, int position) const;
    float GetAnimationLength(int animation) const;
    float GetAnimationTime(int animation) const;
    int GetLoopCount(int animation) const;
    int GetFramePosition(int animation) const;

    // The rest of this section acts only while animation is on. Playing an animation makes it current.
    void PlayAnimation(int animation, float speed, uint8_t playFlags, float eventValue = 0.0f, int eventA = 0,
                       int eventB = 0);
    void PlayAnimationAtTime(int animation, float seconds);
    void PlayAnimationAtFrame(int animation, int position);
    void SetAnimationSpeed(int animation, float speed);
    // 1 when there is no answer.
    float GetAnimationSpeed(int animation) const;
    void SetLoop(int animation, bool on) { SetPlayFlag(animation, kPlayLoop, on); }
    bool IsLooping(int animation) const { return GetPlayFlags(animation) & kPlayLoop; }
    void SetReverse(int animation, bool on) { SetPlayFlag(animation, kPlayReverse, on); }
    bool IsReverse(int animation) const { return GetPlayFlags(animation) & kPlayReverse; }
    void SetPlayFlags(int animation, uint8_t playFlags);
    uint8_t GetPlayFlags(int animation) const;

    // These five act on the current animation.
    void SetPlayback(uint8_t playFlags, float eventValue, int eventA, int eventB);
    bool IsAnimationPlaying() const;
    void StopAnimation();
    // Stepping does not set the finished flag: an animation that has run out is merely not playing.
    bool HasAnimationFinished() const;
    void AdvanceAnimation(float seconds);

    // Decals and drawing ---------------------------------------------------------------------------

    void AddDecal(std::unique_ptr<QFMDecal> decal);
    void RemoveDecal(int index);
    void RemoveAllDecals() { m_aDecals.clear(); }
    int GetDecalCount() const { return static_cast<int>(m_aDecals.size()); }
    const std::vector<std::unique_ptr<QFMDecal>>& GetDecals() const { return m_aDecals; }

    QFMRenderState& GetRenderState() { return m_oRenderState; }
    const QFMRenderState& GetRenderState() const { return m_oRenderState; }

private:
    friend class QFMObject;

    explicit QFMHandle(QFMObject& model);
    void LeaveModel() override;

    const QFMGroup* GroupAt(int group) const;
    void SetGroupFlag(int group, uint32_t flag, bool on);

    int ResolveAnimation(int animation) const;
    const QFMAnim* AnimationAt(int animation) const;
    // Null while animation is off.
    const QFMAnimHandle* ControlledState(int animation) const;
    QFMAnimHandle* ControlledState(int animation);
    QFMAnimHandle* Restart(int animation);
    void SetPlayFlag(int animation, uint8_t flag, bool on);

    QFMObject* m_pModel;
    int m_iCurrentAnimation = -1;
    int m_iStaticFrame = 0;
    int m_iActiveGroup = -1;
    bool m_bAnimated = false;
    std::vector<QFMGroupHandle> m_aGroups;
    std::vector<QFMAnimHandle> m_aAnimations;
    std::vector<std::unique_ptr<QFMDecal>> m_aDecals;
    std::vector<int16_t> m_aResourceTextures;
    float m_fUnitScale = 1.0f;
    QFMRenderState m_oRenderState;
};
