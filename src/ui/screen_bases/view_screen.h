// S3DViewScreen, the base of the screens that show models. It owns a small actor world, which is filled
// between OnEnter and OnLeave, and runs it on the renderer's model-view session; that session goes on
// into the next such screen. A drag with the left button turns the model, one with the right zooms.
#pragma once

#include "actors/scene/actor_world.h"
#include "ui/screen_bases/app_screen.h"

class SObjectDef;

// How a screen describes its view. Angles are degrees.
struct S3DViewSettings {
    SRect viewRect; // the viewport, and where drags may begin
    int32_t clearSwitch = 1;
    uint32_t clearColor = 0;
    bool mouseControl = true;
    float minFov = 30.0f;
    float maxFov = 90.0f;
    // How far a drag may turn the model.
    float yawCentre = 0.0f;
    float yawRange = 360.0f;
    float pitchCentre = 0.0f;
    float pitchRange = 0.0f;
    std::string backgroundCommand = "cmd;256 256 modelbackground";
    SActor* model = nullptr; // OnLeave clears it
    // From 1 up, every update turns the model. A left press lowers it for good, a right one while it lasts.
    int32_t autoRotateCount = 0;
    // Every update calls AutoRotate, until the model is grabbed.
    bool autoRotateHook = false;
};

class S3DViewScreen : public SAppScreen {
public:
    static constexpr float kDefaultFov = 60.0f;

    ~S3DViewScreen() override;

    // The renderer goes with the display: the view stays empty until the next entry.
    bool ReleaseSurface() override;
    void OnMouseMove(uint32_t flags, SPoint point) override;
    void OnLButtonDown(uint32_t flags, SPoint point) override;
    void OnLButtonDblClk(uint32_t flags, SPoint point) override;
    void OnRButtonDown(uint32_t flags, SPoint point) override;
    void OnLButtonUp(uint32_t flags, SPoint point) override;
    void OnRButtonUp(uint32_t flags, SPoint point) override;
    // Ends a hunt's session. Afterwards the world holds only the camera.
    void OnEnter() override;
    // Deletes the world's actors.
    void OnLeave() override;
    // May switch screens: an override that goes on afterwards must see that there is still a camera.
    void OnUpdate() override;

    // The same record at every call: this class writes the model and the two auto-rotate fields.
    virtual S3DViewSettings& GetViewSettings() = 0;
    virtual void StartWorldView() { m_World.AttachActorsToRenderer(); }
    // At every update, to place the camera.
    virtual void UpdateCamera(SActor& /*camera*/) {}
    // With mouse control: on entry, and at a double click.
    virtual void ResetZoom() { m_fFov = kDefaultFov; }
    // By one degree of yaw.
    virtual void ApplyRotation();
    virtual void AutoRotate() {}
    virtual void SetupRenderer();
    virtual void ApplyViewSettings();

    // Each value of the definition is a texture for the group of that name, in the model and in those
    // that it carries: a catalog key, or a file in the hunter folder's sub-folder "directory".
    void LoadModelTextures(const SObjectDef* definition);
    bool UseModelBackground() const;

    SActorWorld& GetWorld() { return m_World; }
    // What the world pass draws, hashed; 0 while the screen shows no world.
    uint64_t DescribeWorldPass() const;
    // Null while the screen is not the current one.
    SActor* GetCamera() const { return m_pCamera; }
    float GetFov() const { return m_fFov; }
    void SetFov(float degrees) { m_fFov = degrees; }

protected:
    // Idle: a button is down, but began no drag.
    enum class DragMode { None, Turning, Zooming, Idle };

    SActorWorld m_World;
    SActor* m_pCamera = nullptr;
    DragMode m_eDragMode = DragMode::None;
    SRect m_rView;         // the view's rectangle at the last update
    SVector m_vBaseAngles; // the model's, when the turn began
    SPoint m_ptDragStart;
    float m_fStartFov = 0.0f;
    float m_fFov = kDefaultFov;
    // Counts what changes the scene outside its actors: entries, lights and textures.
    uint32_t m_uSceneChanges = 0;

private:
    // How many pixels a unit spans at a distance of one unit; 0 for a view without a field.
    float PixelsPerUnit() const;

    void ShowWorld();
    void ClearWorld();
    void Turn(const S3DViewSettings& settings, SPoint point);
};
