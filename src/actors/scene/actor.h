// SActor: one thing in a scene, be it an animal, the hunter, a vehicle, a trophy or a sprite. It has a
// place, a model or a texture, sounds, and children that ride on its model. A world (SActorWorld)
// owns it, links it into the renderer and answers its questions about the ground.
//
// Lengths are world units and angles degrees (pitch, yaw, roll). Nothing here fails: without a world
// or a renderer an operation gives its neutral answer.
//
// The game library derives from this class and shares its fields, so the order of the fields and of
// the virtual operations is fixed. Fields marked "library" mean nothing to the program.
#pragma once

#include "actors/scene/actor_decal.h"
#include "actors/scene/actor_flags.h"
#include "actors/scene/actor_sound.h"
#include "world/records/actor_desc.h"
#include "world/records/particles.h"

#include <list>

class SActorWorld;
class SDataCollection;
class SParser;

using SActorList = std::vector<SActor*>;

// Actors to attach or detach once they exist: each entry is an index in the world, with
// kDetachEntry set to detach.
using SAttachmentInfoList = std::vector<uint16_t>;
inline constexpr uint16_t kDetachEntry = 0x8000;

// An index that names no actor of a world.
inline constexpr int kNoActor = -1;

class SActor : public SObject {
    DECLARE_CLASS_RECORD;

    // Visible, Collide, ClipToGround, ClipToWorld, PitchToSlope and DescribeOffsets.
    static constexpr uint32_t kDefaultFlags = 0x2008B1;

    SActor();
    // Leaves its parent, its world and the renderer's grid. Its children live on, set down in the grid.
    ~SActor() override;
    SActor(const SActor&) = delete;
    SActor& operator=(const SActor&) = delete;

    // Not the model, sounds, children or decals: after loading, force ReloadModel.
    void Serialize(SArchive& archive) override;
    virtual void GetDebugText(SStringList& lines) const;

    // Null is ignored.
    virtual void SetModelHandle(std::unique_ptr<QFMHandle> model);
    // A model for SActorWorld::ResolveResource, or else a sprite's texture; so set the world first.
    // The current name is not loaded again unless forced.
    virtual void SetModelName(std::string_view name, bool force = false);

    // Null, and the sound is dropped, when two of its name are there already.
    virtual SActorSound* AddSound(std::unique_ptr<SActorSound> sound);
    virtual void RemoveSound(std::string_view name);
    virtual bool Reserved8(int, int) { return false; }
    virtual void UpdateSounds(SActor* listener, float seconds);

    // Fills m_oDesc and the children's. It runs for every frame and trace, and allocates nothing.
    virtual ActorDesc* PrepareRender();

    // Sight: nearer than the range, within 30 degrees of the view's yaw, and nothing in between that
    // the trace flags (STraceFlag) ask for.
    virtual bool CanSee(const SVector& point, int range, int32_t traceFlags);
    virtual bool CanSee2(const SActor* target, int range, int32_t traceFlags);
    virtual bool TestTarget(const SVector& eye, const SVector& viewAngles, const SActor* target, int range,
                            int32_t traceFlags);
    virtual bool TraceTo(const SVector& eye, const SVector& viewAngles, const SVector& point, int range,
                         int32_t traceFlags);
    // The ground's pitch, in [0, 360), that many degrees to the right of the facing.
    virtual float GetSlopeAngle(float yawOffset) const;

    // These two know nothing of a parent.
    virtual void GetEyePosition(SVector& eye) const;
    virtual void GetViewAngles(SVector& angles) const;
    // In the world, through the parents. The answer is kept until the placement stamp changes.
    virtual void GetPlacement(SVector& eye, SVector& angles);

    // Brings an angle in [0, 360) into the arc around `centre`; true when it was outside. An arc
    // without give allows everything.
    virtual bool StepAngle(float centre, float give, float& angle) const;
    virtual void UpdateLockedAngles();
    virtual void StepLockedAngles(float& pitch, float& yaw) const;

    // A parent does not own its children. It draws them, so they are not in the grid themselves.
    // The actor itself and its ancestors are refused.
    virtual void AttachChild(SActor* child);
    virtual void DetachChild(SActor* child);
    virtual void DetachAllChildren();
    virtual void PrepareChildren();
    // Null when there are none. Detaching or deleting a child changes the list: walk a copy.
    virtual const SActorList* GetChildren() const;
    virtual int QueryParent(int value);
    // Drops every reference to an actor that is going away. A world tells its own actors.
    virtual void ForgetActor(const SActor* actor);

    virtual void Tick(float /*seconds*/) {}
    virtual void Reserved30() {}
    virtual void Reserved31(int) {}
    virtual void Reserved32(int, int) {}
    virtual bool ReloadModel(SParser* renderer, bool force);
    // The actor itself, one of its ancestors (`up`) or one of its descendants (`down`).
    virtual bool IsRelated(const SActor* actor, bool up, bool down) const;
    virtual void Reserved35() {}
    virtual int Reserved36(int) { return 0; }
    // Returns the references left. With none, the actor deletes itself.
    virtual int Release();

    virtual void UpdateCameraDistance();
    virtual void UpdateCameraAngle();
    // The world's third tuning value.
    virtual float GetWorldValue() const;
    // In (-180, 180], against the view angles or, for null, the orientation. The direction is replaced
    // by its relative angles.
    virtual float RelativeYaw(SVector& direction, const SVector* viewAngles) const;

    // Beside the contract ------------------------------------------------------------------------

    bool Has(SActorFlag flag) const { return (m_uFlags & static_cast<uint32_t>(flag)) != 0; }
    bool Has(SMovementFlag flag) const { return (m_uMovementFlags & static_cast<uint32_t>(flag)) != 0; }
    void SetFlag(SActorFlag flag, bool on);
    void SetFlag(SMovementFlag flag, bool on);
    // By the names that scripts use, in any case. An unknown name is never set.
    void SetFlag(std::string_view name, bool on);
    bool GetFlag(std::string_view name) const;
    void SetDescFlag(int32_t flag, bool on) { m_oDesc.flags = on ? m_oDesc.flags | flag : m_oDesc.flags & ~flag; }

    // Whoever moves or turns the actor, or one that carries it, calls this for GetPlacement's sake.
    void MarkMoved() { m_iPlacementStamp = (m_iPlacementStamp + 1) & kStampMask; }

    SActor* GetParent() const { return m_pParent; }
    // Where it rides on its parent's model: on a marker group, or else on a face. -1 is none.
    void SetAttachmentGroup(int group) { m_oDesc.parentTagIndex = static_cast<int16_t>(group); }
    void SetAttachmentFace(int face, float weightA, float weightB);
    void AddAttachment(uint16_t entry) { m_aAttachments.push_back(entry); }
    // Turns the attachment entries and the target index into actors, as far as those exist yet.
    void ResolveAttachments();

    QFMHandle* GetModel() const { return m_pModel.get(); }
    std::unique_ptr<QFMHandle>& GetQFMHandleRef() { return m_pModel; }
    // Puts the decals that are not yet applied on the model.
    void ApplyDecals();

    // Made at the first call.
    SDataCollection* GetValues();
    void AddPoint(const SVector& point) { m_aPoints.push_back(point); }
    void ClearPoints() { m_aPoints = SVectorArray(); }

    // Fields -------------------------------------------------------------------------------------

    int32_t m_iTag = -1;    // library
    SVectorArray m_aPoints; // library
    int32_t m_iRefCount = 1;
    SString m_sName = "Actor";

    SVector m_vPosition;         // a child's is relative to its place on the parent
    SVector m_vGridPosition;     // at the last InsertActor or RelinkActor
    SVector m_vPreviousPosition; // library
    SVector m_vOrientation;
    SVector m_vVelocity;        // a second
    SVector m_vAngularVelocity; // library
    SVector m_vAcceleration;
    SVector m_vBoundsMinimum{-1.0f, -1.0f, -1.0f}; // library
    SVector m_vBoundsMaximum{1.0f, 1.0f, 1.0f};    // library
    SVector m_vOffsetAngles;                       // of the view, from the orientation
    SVector m_vOffsetPosition;                     // of the view, from the position
    SVector m_vLockedAngles{-1.0f, -1.0f, 0.0f};   // the middle of the allowed pitch and yaw
    SVector m_vLockedGive;                         // to either side of it
    std::array<SVector, 2> m_avStoredUser{};       // library
    std::array<SVector, 2> m_avUser{};             // library; not stored

    float m_fLength = 2.0f; // the slope is measured over half of it
    float m_fWidth = 2.0f;  // library
    float m_fEyeHeight = 1.875f;
    float m_fWadingDepth = 0.2f; // FindPlacement allows twice this
    float m_fStepHeight = 0.5f;  // library
    float m_fMass = 1600.0f;     // library
    float m_fEnergy = 100.0f;
    float m_fMaxEnergy = 100.0f; // library
    float m_fScale = 1.0f;
    float m_fSpeedPercentage = 1.0f;
    float m_fCameraDistance = 0.0f;
    float m_fCameraBearing = 0.0f;
    float m_fLifeTime = -1.0f;               // library
    float m_fTurnRate = 360.0f;              // library
    float m_fSlowDown = 1.0f;                // the library's factor, which the heads-up display can show
    float m_fTopSpeed = 6.0f;                // library
    std::array<int32_t, 2> m_aiUser{};       // library
    std::array<int16_t, 2> m_aiShort{25, 0}; // library
    int32_t m_iUserIndex = -1;               // library

    ActorDesc m_oDesc;

private:
    SActor* m_pParent = nullptr;
    SActorList m_apChildren;
    std::vector<ActorDesc*> m_apChildDescs;

public:
    SActor* m_pTarget = nullptr; // never in the way of this actor's traces
    int32_t m_iTargetIndex = kNoActor;
    uint32_t m_uFlags = kDefaultFlags; // SActorFlag
    uint32_t m_uMovementFlags = 0;     // SMovementFlag

    std::unique_ptr<QFMHandle> m_pModel;
    SString m_sModelName;
    int32_t m_iSpriteTexture = kNoTextureIndex;

    bool m_bLinked = false;                // into the renderer's grid; only the world changes it
    bool m_bExternallyOwned = false;       // no world deletes it
    int32_t m_iUserState = 0;              // library
    bool m_bHiddenFromView = false;        // left out of the view models, though Visible
    std::array<uint8_t, 2> m_auUserByte{}; // library

    int32_t m_iPlacementStamp = 0;
    int32_t m_iCachedStamp = kNoStamp;
    SVector m_vCachedEye;
    SVector m_vCachedViewAngles;
    int32_t m_iUserStamp = 0; // library

    std::list<SActorDecal> m_lDecals;
    SActorSoundList m_aSounds;
    SActorWorld* m_pWorld = nullptr;
    std::unique_ptr<SObject> m_pOwnedObject;            // library
    SString m_sUserText;                                // library
    std::array<int32_t, 4> m_aiUserValue{0, -1, -1, 0}; // library
    std::unique_ptr<SDataCollection> m_pValues;
    SAttachmentInfoList m_aAttachments;

protected:
    // As a model, which may be none.
    void DescribeAsModel();
    void DescribeChildren();

private:
    friend class SActorWorld;

    static constexpr int32_t kNoStamp = -1;
    static constexpr int32_t kStampMask = 0x3FFFFFFF;

    SVector GetDrawnPosition();
    SVector GetDrawnAngles() const;
    float GetDrawnPitch(float offset) const;
    bool IsModelDrawn() const;
    void DescribeAsSprite();
    bool IsInSight(const SVector& eye, const SVector& viewAngles, const SVector& point, float lift, int32_t traceFlags);
    SActor* GetCameraActor() const;
    void SetParent(SActor* parent);
    bool RemoveChild(const SActor* child);
    void PublishChildren();
    void ResolveTarget();
    void SetChildrenDown();
    void SetDown();
    void ApplyDecal(const SActorDecal& decal, SParser& renderer);

    SParticle m_oSprite;
    SVector m_vLinkPlace;    // where the renderer has the link, in its units: it refuses a move off the map
    bool m_bInTable = false; // of its world
};
