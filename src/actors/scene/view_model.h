// SViewModel: the arms and the weapon in front of the camera. Its pose follows the renderer's camera,
// its animation can fire triggers, and it can hide other actors after a delay. It is owned like any
// actor. The game library relies on the order of the virtual operations and of the fields.
#pragma once

#include "actors/scene/actor.h"

// Fires each time that an animation reaches a position.
struct SVMTrigger {
    int32_t animation = 0;
    int32_t framePosition = 0;
    int32_t lastPosition = -1;
    int32_t userValue = 0; // tells the callback what to do
};

struct SVMTimeEvent {
    bool keepVisible = false; // else the actor is hidden when the time is up
    SActor* actor = nullptr;
    int32_t milliseconds = 0;
};

class SViewModel : public SActor {
    DECLARE_CLASS_RECORD;

    enum class RotateType : int32_t { SyncYaw = 0, SyncPitchAndYaw = 1, LockOwnerYaw = 2 };

    using TimeEvents = std::list<SVMTimeEvent>;
    // May change the triggers.
    using TriggerCallback = std::function<void(SViewModel* viewModel, SActor* owner, const SVMTrigger& trigger)>;

    SViewModel();

    void GetDebugText(SStringList& lines) const override;
    // In the camera's space, and without the actor lock.
    ActorDesc* PrepareRender() override;
    // The owner and the events' actors usually live in another world, which does not call this.
    void ForgetActor(const SActor* actor) override;
    // Does not advance the animation.
    void Tick(float seconds) override;

    virtual void ClearTriggers() { m_aTriggers.clear(); }
    virtual void ClearTimeEvents() { m_lTimeEvents.clear(); }
    virtual TimeEvents::iterator AddTimeEvent(bool keepVisible, SActor* actor, int32_t milliseconds);
    virtual void SetDefaults();

    // Between the two synced types, the pitch eases over in the time of the current animation.
    void SetRotateType(RotateType type);
    bool CheckTrigger(SVMTrigger& trigger) const;

    SActor* m_pOwner = nullptr;     // the hunter
    SParser* m_pRenderer = nullptr; // for the camera's angles when there is no world
    SVector m_vLag;                 // x: radians of pitch
    float m_fLagRate = 0.0f;        // radians a second
    float m_fOffsetScale = 1.0f;    // on the owner's offset position
    bool m_bUser = false;
    RotateType m_eRotateType = RotateType::SyncPitchAndYaw;
    int32_t m_iUser = -1;
    std::vector<SVMTrigger> m_aTriggers;
    TimeEvents m_lTimeEvents;
    TriggerCallback m_fnOnTrigger;

private:
    SVector GetCameraAngles() const;
    void StartLag();
    void RunTimeEvents(float seconds);
    void RunTriggers();

    SMillisecondCarry m_oClock;
};
