// SActorWorld: the actors of one scene, by index. It owns them, keeps them linked into the renderer's
// grid, points the renderer's camera from one of them and answers their questions about the area. The
// session container has three; each 3D menu screen has one more.
//
// Lengths are world units and angles degrees, unless said otherwise. Nothing here fails: without a
// renderer an operation gives its neutral answer. The game library relies on the order of the virtual
// operations and of the fields.
#pragma once

#include "actors/scene/actor.h"
#include "core/math/matrix.h"

#include <ctime>
#include <span>

struct SParserTraceResult;

// Where there is no water, `water` repeats the ground's height.
struct SHeightPair {
    double ground = 0.0;
    double water = 0.0;

    double WaterDepth() const { return water - ground; }
};

struct SCacheTexture {
    SString name;
    int16_t index = kNoTextureIndex;
};

class SActorWorld : public SObject {
    DECLARE_CLASS_RECORD;

    using MoveCallback = std::function<void(SActor* actor, const SVector& to, const SVector& from)>;

    // In place of a field of view or a clipping plane.
    static constexpr float kUnchanged = -1.0f;

    SActorWorld();
    ~SActorWorld() override;
    SActorWorld(const SActorWorld&) = delete;
    SActorWorld& operator=(const SActorWorld&) = delete;

    virtual void Reset();
    // Clears the world first. The renderer and the sound manager are borrowed, and may be null.
    virtual void Init(SParser* renderer, SSound* sound, std::string_view folder, int capacity);
    // "group:name", "group:name:key", "id;" and a name for the renderer, or a path, which may be
    // relative to the folder.
    virtual std::unique_ptr<QFMHandle> ResolveResource(std::string_view text);
    virtual int16_t GetTextureIndex(std::string_view name);

    // The table ----------------------------------------------------------------------------------

    // The world owns the actor from now on, unless that is externally owned. kNoActor takes the first
    // free index; at any other, the actor that is there is deleted. Returns the index, or kNoActor for a
    // null actor or an index below 0 or past 32767, which change nothing and leave the actor its caller's.
    virtual int AddActor(SActor* actor, bool link, int index = kNoActor);
    virtual int FindActorIndex(const SActor* actor) const;
    virtual SActor* GetActor(int index) const;
    // Hands the actor to the caller. Null when its link was not found in the grid: then only `force`
    // takes it out of the table.
    virtual SActor* RemoveActorAt(int index, bool force);
    virtual SActor* RemoveActor(SActor* actor, bool force);
    // Takes every actor that it can unlink out of the TABLE too, without deleting it.
    virtual void UnlinkAllActors();
    virtual void InsertAllActors();
    virtual void UnlinkAllFromGrid(int unused = 0);
    // Returns an externally owned actor, else null. One that only `force` gets out lives until Clear.
    virtual SActor* DeleteActorAt(int index, bool force);
    virtual SActor* DeleteActor(SActor* actor, bool force);
    // Deletes the actors and forgets the renderer: Init must follow. The sounds' buffers are left
    // alone, as the sound manager may have released them.
    virtual void Clear();
    virtual void DeleteFlaggedActors();
    // Here and below, a name matches when it contains the text in any case. Empty matches nothing.
    virtual void DeleteActorsByName(std::string_view text);

    // The camera ---------------------------------------------------------------------------------

    virtual void UpdateCamera(float fieldOfView);
    // Returns the former one.
    virtual SActor* SetCamera(SActor* actor);
    virtual SActor* GetCamera() const { return m_pCamera; }
    // With the camera offsets. False without a camera actor.
    virtual bool GetCameraPlacement(SVector& eye, SVector& angles);
    // These two are in the renderer's units and radians.
    virtual void GetCameraAngles(float& pitch, float& yaw, float& roll) const;
    virtual void SetView(const SVector& position, const SVector& angles, float fieldOfView, float nearPlane,
                         float farPlane);

    virtual void AttachActorsToRenderer();

    // The ground. Heights are 0 off the map and outside a hunt. An actor stands for its eye ---------

    virtual double GroundHeightAt(SActor* actor) const;
    virtual double GroundHeightAt(const SVector& point) const;
    virtual double GroundHeight(double x, double z) const;
    // Of the water where there is some, else of the ground.
    virtual double SecondHeightAt(SActor* actor) const;
    virtual double SecondHeightAt(const SVector& point) const;
    virtual double SecondHeight(double x, double z) const;
    // At the actor's position; zeros for one that is carried.
    virtual void HeightRangeAt(const SActor* actor, SHeightPair& heights) const;
    virtual void HeightRangeAt(const SVector& point, SHeightPair& heights) const;
    virtual void HeightRange(double x, double z, SHeightPair& heights) const;

    virtual uint8_t CellX(const SVector& point) const;
    virtual uint8_t CellX(SActor* actor) const;
    virtual uint8_t CellZ(const SVector& point) const;
    virtual uint8_t CellZ(SActor* actor) const;
    virtual int CellIndex(uint8_t cellX, uint8_t cellZ) const;
    virtual int CellIndex(const SVector& point) const;
    virtual int CellIndex(SActor* actor) const;

    // Whether there is water about.
    virtual bool TestCellsAround(const SVector& point, float radius) const;
    virtual bool TestCellsAround(SActor* actor, float radius) const;

    // The first value of a tag in the regions of a ground texture: in those that hold the point, or
    // for GroundTextureInfo in any. The text is cut to fit and terminated; its length is returned.
    virtual int GroundInfoAt(SActor* actor, std::string_view key, char* text, int size) const;
    virtual int GroundInfoAt(const SVector& point, std::string_view key, char* text, int size) const;
    virtual int GroundInfo(double x, double z, std::string_view key, char* text, int size) const;
    virtual int GroundTextureInfo(int16_t texture, std::string_view key, char* text, int size) const;
    virtual int GroundMaterialInfo(uint16_t material, double u, double v, std::string_view key, char* text,
                                   int size) const;

    // Room and traces ----------------------------------------------------------------------------

    // Moves the point, or for null the actor's position, out of deep water to a dry and clear spot no
    // farther than `maxDistance` (0: any distance). It stays when none is found; its height always does.
    virtual void FindPlacement(SActor* actor, SVector* point, float maxDistance);
    // As SParser::TraceSegment: true when clear, else the hit nearest to `origin` is the trace result.
    // Neither the actor, which may be null, nor its target is in the way.
    virtual bool Trace(SActor* actor, const SVector& target, const SVector& origin, float nearSize, float farSize,
                       int32_t flags);
    // No actor, map object or tree is within the radius.
    virtual bool IsAreaClear(const SVector& point, float radius);
    // In the renderer's units.
    virtual SParserTraceResult* GetTraceResult() const;
    // True when the point now rests on the ground or the water, or the actor is carried.
    virtual bool ClipToGround(SActor* actor) const;
    virtual bool ClipToGround(SVector& point, bool flying, bool ground, bool water) const;

    // Searches -----------------------------------------------------------------------------------

    // Nearest to the actor at the index, which itself counts.
    virtual int FindNearestByName(int index, std::string_view text) const;
    // The maximum distance holds only for `visibleOnly`. A null text takes any name.
    virtual SActor* FindNearestActor(SActor* from, float maxDistance, bool visibleOnly, const char* text) const;
    // The next one after the index, going round.
    virtual int FindActorByName(int index, std::string_view text) const;
    virtual int CountActorsByName(std::string_view text) const;

    // Told by RelinkActor.
    virtual void SetCallback(MoveCallback callback);
    // PostUpdate keeps the follower that far behind the leader.
    virtual void SetFollow(int followerIndex, int leaderIndex, int distance);

    // Carried actors. A null matrix stands for the actor's own -----------------------------------

    // From the actor's model space to the renderer's world, on whole frames and without the offsets of
    // those that are carried. The identity for an actor without a parent.
    virtual void GetActorMatrix(SActor* actor, SMatrix& matrix) const;
    // The place of the model's active marker.
    virtual void PlaceActorModel(SActor* actor, SVector& point, const SMatrix* matrix) const;
    // Adds the angles of that marker's direction.
    virtual void PlaceActorModelByName(SActor* actor, SVector& angles, const SMatrix* matrix) const;

    virtual void PostUpdate();

    // The renderer's grid ------------------------------------------------------------------------

    // A position, which may be null, becomes the actor's. A carried actor is not linked.
    virtual void InsertActor(SActor* actor, const SVector* position);
    // False for an actor that was not linked, or whose link was not found. It is unlinked in any case.
    virtual bool UnlinkActor(SActor* actor);
    // Moves only the link: the position is the caller's to set.
    virtual void RelinkActor(SActor* actor, const SVector& position);

    virtual float ToRendererUnits(float value) const { return value * kRendererUnitsPerZoneUnit; }
    virtual void Reserved70(int) {}
    // Deletes no actor; see Clear.
    virtual void ResetState();
    // Returns the highest index.
    virtual int RecountActors();
    virtual void UpdateFollow();

    // Beside the contract ------------------------------------------------------------------------

    // A new actor of this world, at the first free index. Null when every index is taken.
    template <class Actor = SActor>
    Actor* CreateActor(bool link = true)
    {
        auto actor = std::make_unique<Actor>();
        if (AddActor(actor.get(), link) == kNoActor)
            return nullptr;
        return actor.release();
    }

    int GetActorCount() const { return m_iActorCount; }
    // -1 for an empty world. Indices up to it may be free.
    int GetHighestIndex() const { return m_iHighestIndex; }
    SParser* GetRenderer() const { return m_pRenderer; }
    // For a renderer that is about to go. The actors stay, unlinked.
    void ForgetRenderer();
    // The camera stands off from its actor's eye.
    bool IsThirdPerson() const;
    bool IsOnMap(double x, double z) const;

    // Fields -------------------------------------------------------------------------------------

private:
    SActorList m_apActors;
    SActorList m_apPendingDeletions;
    int32_t m_iActorCount = 0;
    int32_t m_iHighestIndex = kNoActor;
    SActor* m_pCamera = nullptr;

public:
    bool m_bGridLinking = true;
    std::array<float, 4> m_afTuning{}; // the game library's
    int32_t m_iTraceTime = 0;          // milliseconds in all
    int32_t m_iTraceCount = 0;
    MoveCallback m_fnOnMove;
    SParser* m_pRenderer = nullptr;
    SSound* m_pSound = nullptr;
    int32_t m_iFollowerIndex = kNoActor;
    int32_t m_iLeaderIndex = kNoActor;
    int32_t m_iFollowDistance = 0;
    SVector m_vCameraOffset; // from the camera actor's eye, turning with its view
    SVector m_vCameraOffsetAngles;
    float m_fFieldOfViewOffset = 0.0f;
    std::vector<SCacheTexture> m_aTextureCache;
    std::time_t m_tCalendar; // the hunt's date
    SString m_sFolder;

private:
    friend class SActor;

    static constexpr double kUnit = kRendererUnitsPerZoneUnit;
    // In cells; it spans the largest grid.
    static constexpr int kMaxReach = 255;

    // Entries may be null.
    std::span<SActor* const> GetEntries() const { return {m_apActors.data(), std::size_t(m_iHighestIndex + 1)}; }
    // The origin for null.
    static SVector GetEyeOf(SActor* actor);
    void TakeOut(SActor& actor);
    // Leaves nothing in the world that points to the actor.
    void Drop(SActor& actor);
    void Destroy(SActor& actor);
    void Dispose(SActor& actor);

    // A place is a position in the renderer's units.
    bool IsInGrid(const SVector& place) const;
    void Link(SActor& actor, const SVector& place);
    void MoveLink(SActor& actor, const SVector& place);

    bool IsHunt() const;
    double GetMapArea() const;
    int ToCells(float length) const;
    bool IsCell(int cellX, int cellZ) const;
    bool IsObjectWithin(const SVector& point, float radius, int reach);
    bool IsTreeWithin(const SVector& point, float radius, int reach) const;
    SMatrix GetMatrixOr(SActor* actor, const SMatrix* matrix) const;

    std::vector<ActorDesc*> m_apFound; // kept for its capacity
};
