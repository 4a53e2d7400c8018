// SParser, the renderer as the rest of the program and the game library know it. The session
// container owns the one instance, an SD3D6Parser, which a display restart replaces.
//
// The game library calls these operations by position: none may be inserted, removed or moved.
// Coordinates are renderer units, angles radians and fields of view degrees. An index out of range
// changes nothing and gets the "none" answer: false, 0, -1 or null.
#pragma once

#include "core/archive/object.h"
#include "core/math/geometry.h"
#include "core/math/matrix.h"
#include "world/records/texture_area.h"
#include "world/session/parser_state.h"
#include "world/zone/map_records.h"

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Surface;
}
class SD3D6Lock;
class SD3D6Raster;
class SModelStore;
class SRendererContext;
struct SParserDevice;

class SParser : public SObject {
    DECLARE_CLASS_RECORD;

    static constexpr uint16_t kNoMaterial = 0xFFFF;

    ~SParser() override;
    SParser(const SParser&) = delete;
    SParser& operator=(const SParser&) = delete;

    // The device ---------------------------------------------------------------------------------

    // The options stay the caller's and must outlive the renderer.
    virtual bool SetSettings(SParserOptions* options) = 0;
    virtual bool ReleaseWorld() = 0;
    virtual bool StartDevice(const SParserDevice* device) = 0;
    virtual bool StopDevice() = 0;
    virtual SD3D6Raster* GetRaster() = 0;

    // Sessions -----------------------------------------------------------------------------------

    // Run the steps in order, after ending any other session. Only a hunt's first step can fail.
    virtual bool InitSession(SSessionType type, SSessionSettings settings, int step) = 0;
    // Takes the few settings that can change while a session runs.
    virtual bool UpdateSession(SSessionSettings settings) = 0;
    virtual int GetInitSessionSteps(SSessionType type) const = 0;
    virtual bool EndSession(int step) = 0;
    virtual int GetEndSessionSteps(SSessionType type) const = 0;

    virtual const char* GetName() const;
    virtual int Reserved14() = 0;
    virtual int Reserved15(int) = 0;

    // Frames. They do nothing until the session is ready ------------------------------------------

    virtual void BeginFrame() = 0;
    // Clamps the area. 1 when it did not fit the clip rectangle and was drawn at the target's corner.
    virtual int RenderToTexture(int16_t texture, float fov, float secondFov, STextureArea& area) = 0;
    virtual void RenderFrame() = 0;
    virtual void EndFrame() = 0;
    virtual void EvictManagedTextures() = 0;
    virtual bool CopySurfaceToTexture(platform::Surface* surface, int16_t texture) = 0;
    virtual bool CopyTextureToSurface(int16_t texture, platform::Surface* surface) = 0;

    // The camera ---------------------------------------------------------------------------------

    virtual void SetCameraPosition(float x, float y, float z) = 0;
    virtual void SetCameraAngles(float pitch, float yaw, float roll) = 0;
    // The second field of view is that of the view models.
    virtual void SetProjection(float fov, float secondFov, float nearPlane, float farPlane) = 0;
    virtual void SetEyePosition(float x, float y, float z) = 0;
    virtual bool SetViewport(SRect view, SRect clip) = 0;
    virtual void GetCameraPosition(float& x, float& y, float& z) const = 0;
    virtual void GetCameraAngles(float& pitch, float& yaw, float& roll) const = 0;
    virtual void GetProjection(float& fov, float& secondFov, float& nearPlane, float& farPlane) const = 0;
    virtual void GetEyePosition(float& x, float& y, float& z) const = 0;
    virtual void GetViewport(SRect& view, SRect& clip) const = 0;
    virtual void SetViewportRect(SRect view) = 0;
    // The setters above take effect on the device only now.
    virtual void UpdateTransforms() = 0;

    virtual void IncrementCounter();

    // The ray through a pixel, without the camera's roll.
    virtual bool ScreenToWorldRay(SPoint point, SVector& origin, SVector& direction) const;
    virtual bool ScreenToWorldAngles(SPoint point, SVector& angles) const;
    virtual bool ScreenToWorldDirection(SPoint point, SVector& direction) const;

    virtual void SetDateTime(int year, int month, int day, int hour, int minute, int second);
    // The offset table. Both answer 3 * index + 69, or the index itself when it is out of range.
    virtual int16_t SetTableEntry(int16_t index, float a, float b, float c);
    virtual int16_t GetTableEntry(int16_t index, float& a, float& b, float& c) const;
    // A raised, far-seeing view for pictures of the map. Fewer than one cell ends it.
    virtual void SetShotView(int viewCells, float eyeHeight, uint32_t fogStart, uint32_t fogEnd);

    // Models, textures and the map's tags --------------------------------------------------------

    // Each call makes a new instance. It loses its model when the session ends.
    virtual std::unique_ptr<QFMHandle> LoadModelByKey(std::string_view group, std::string_view name,
                                                      std::string_view key);
    virtual std::unique_ptr<QFMHandle> LoadQFMModel(std::string_view group, std::string_view name);
    virtual std::unique_ptr<QFMHandle> LoadModel(std::string_view path) = 0;
    // A catalog key, "file;" and a path, or "cmd;" and a work texture's description. With `inherit`
    // a file may stand for the texture that it names as its parent. Indices last for the session.
    virtual int16_t LoadTexture(std::string_view name, int32_t argument = 0, bool inherit = true) = 0;
    virtual int16_t GetModelResourceIndex(std::string_view name) = 0;

    // Here and below, a text that fills its buffer gets no terminator.
    virtual bool GetTextureName(int16_t index, char* buffer, int16_t length) const = 0;
    // Tags match by their exact name.
    virtual bool GetMapTagValue(std::string_view name, int* type, char* buffer, int length) const = 0;
    virtual bool GetMapTag(std::string_view name, SMapTQ3Tag& tag) const = 0;
    virtual int16_t GetMapTagCount() const = 0;
    virtual bool GetMapTagTextAt(int16_t index, int* type, char* name, int nameLength, char* value,
                                 int valueLength) const = 0;
    virtual bool GetMapTagAt(int16_t index, SMapTQ3Tag& tag) const = 0;
    virtual SD3D6Lock* GetTexture(int16_t index) = 0;
    virtual bool WriteStatusLog() = 0;

    // Attached objects ---------------------------------------------------------------------------

    // Takes `matrix` from the parent's model space to the child's. Without a parent it takes it from
    // the world to the child's.
    virtual void GetTagTransform(const ActorDesc* parent, const ActorDesc* child, SMatrix& matrix, bool interpolate);
    virtual SVector& TransformPoint(SVector& point, const SMatrix& matrix) const;
    // Projects a texture onto the model, along the line from the first point to the second.
    virtual bool AddModelDecal(ActorDesc* object, int16_t texture, const SVector& first, const SVector& second,
                               float size, float spin) = 0;

    // Cells and trees. A cell's number is z * GetGridWidth() + x ---------------------------------

    // Replaces the contents of `found` and returns their number. `raw` leaves out the objects that
    // would need the ActorDescCallback.
    virtual int GetObjectsInCells(uint8_t cellX, uint8_t cellZ, uint8_t radius, std::vector<ActorDesc*>& found,
                                  bool raw) = 0;
    virtual bool IsTreeVisible(uint16_t cell, uint8_t tree, int all, int spriteDensity, int modelDensity) const = 0;
    virtual uint8_t GetTreeCount(uint16_t cell) const = 0;
    // Negative while the tree is hidden.
    virtual int16_t GetTreeKind(uint16_t cell, uint8_t tree) const = 0;
    virtual int16_t GetTreeTexture(uint16_t cell, uint8_t tree) const = 0;
    virtual void GetTreePosition(uint16_t cell, uint8_t tree, float& x, float& z) const = 0;
    virtual float GetTreeHeight(uint16_t cell, uint8_t tree) const = 0;
    virtual float GetTreeRadius(uint16_t cell, uint8_t tree) const = 0;
    // Whether the tree was shown before.
    virtual bool ShowTree(uint16_t cell, uint8_t tree, bool show) = 0;
    // A byte for the game library's own use; 255 without a world.
    virtual uint8_t GetCellFlag(uint16_t cell) const = 0;
    virtual void SetCellFlag(uint16_t cell, uint8_t value) = 0;
    virtual int16_t Reserved70(int) = 0;
    virtual void Reserved71(int, int) = 0;
    // The texture index of the ground, or kNoMaterial.
    virtual uint16_t GetGroundMaterial(float x, float z) const = 0;
    virtual bool SetGroundMaterial(float x, float z, int16_t material) = 0;
    // Replaces the contents of `textures` and returns their number, or -1.
    virtual int GetTreeTextures(std::vector<int16_t>& textures, uint16_t cell, uint8_t tree) const = 0;
    virtual void SetTreeKind(uint16_t cell, uint8_t tree, int16_t kind) = 0;
    virtual void Reserved76(int) = 0;
    virtual void Reserved77(int) = 0;

    // What the map's author placed. The sounds are gone after the hunt's set-up step 3 -----------

    virtual int16_t GetModelOutputCount() const = 0;
    virtual SMapTQ3Model_Output* GetModelOutput(int16_t index) = 0;
    virtual int16_t GetSoundOutputCount() const = 0;
    virtual SMapTQ3Sound_Output* GetSoundOutput(int16_t index) = 0;

    // The sun and the moon -----------------------------------------------------------------------

    virtual SParserEnvironment* GetEnvironment();
    virtual int GetTrackCount() const = 0;
    // Track -1 makes a new track and answers the number of tracks; any other, the number of its keys.
    virtual int AddTrackKey(int track, const SParserTrackKey* key) = 0;
    virtual int GetTrackKeyCount(int track) const = 0;
    // Key -1 is the last evaluation.
    virtual SParserTrackKey* GetTrackKey(int track, int key) = 0;
    // The number of keys left; -2 when the track went with its only key.
    virtual int DeleteTrackKey(int track, int key) = 0;
    virtual int DeleteTrack(int track) = 0;
    // Into the track's current key when `result` is null.
    virtual void EvaluateTrack(int track, int secondsAfterMidnight, SParserTrackKey* result) = 0;

    virtual bool IsModelResourceLoaded(int16_t index) const = 0;
    virtual int16_t FindModelResource(std::string_view name) const = 0;

    // Ground decals. Slot -1 is the ring's next; the ring spares its leading decals with tag -1 ----

    virtual void AddDecal(int16_t texture, float x, float z, float yaw, float scale, bool mirror, int32_t d, int32_t e,
                          int16_t secondIndex, int32_t tag, int32_t slot);
    virtual void SetDecal(const ActorDesc& decal, int32_t unused, int32_t tag, int32_t slot) = 0;

    // Lights and fog -----------------------------------------------------------------------------

    // Replaces the scene's own lights by white ones that shine straight down.
    virtual void SetLightCount(int count) = 0;
    virtual int GetLightCount() const = 0;
    virtual SLightDesc* GetLight(int index) = 0;
    virtual void SetLight(int index, const SLightDesc& light) = 0;
    // For sprites and normal maps.
    virtual void SetLightDirection(const SVector& direction);
    virtual void SetFogScale(float scale);

    // Traces and the ground ----------------------------------------------------------------------

    // A frame leaves its cells marked, and a trace passes over marked cells.
    virtual void ClearCellMarks() = 0;
    // True when nothing is in the way. The flags are STraceFlag.
    virtual bool TraceSegment(const SVector& target, const SVector& origin, float nearSize, float farSize,
                              int32_t flags) = 0;
    virtual SParserTraceResult* GetTraceResult();
    virtual void Reserved103(int, int, int) = 0;
    virtual int Reserved104(int) = 0;
    virtual float GetGroundHeight(double x, double z) const = 0;
    virtual void GetGroundTexCoord(double x, double z, double& u, double& v) const = 0;
    // Of the water where there is some, else of the ground.
    virtual double GetSurfaceHeight(double x, double z) const = 0;
    // Where only one of them exists, both get its height; where neither does, both are left alone.
    virtual void GetGroundAndWaterHeight(double x, double z, double& ground, double& water) const = 0;

    // Callbacks; null clears one -----------------------------------------------------------------

    virtual void SetActorDescCallback(ActorDescCallback callback);
    virtual void SetProgressCallback(ProgressCallback callback);
    virtual void SetActorEnumCallback(ActorEnumCallback callback);
    virtual void SetDateRangeCallback(DateRangeCallback callback);

    // Objects in the scene. They stay the caller's; the flags are SLinkFlag ------------------------

    virtual bool UnlinkObjectFromCell(void* object, int16_t cellX, int16_t cellZ) = 0;
    virtual bool UnlinkObject(void* object, double x, double z) = 0;
    virtual void LinkObjectToCell(void* object, uint8_t flags, int16_t cellX, int16_t cellZ) = 0;
    virtual void LinkObject(void* object, uint8_t flags, double x, double z) = 0;
    virtual bool MoveObjectBetweenCells(void* object, int16_t fromX, int16_t fromZ, int16_t toX, int16_t toZ) = 0;
    virtual bool MoveObject(void* object, double fromX, double fromZ, double toX, double toZ) = 0;

    // Beside the contract ------------------------------------------------------------------------

    SSessionType GetSessionType() const { return m_State.sessionType; }
    bool IsReady() const { return m_State.ready; }
    // In cells.
    int GetGridWidth() const { return m_State.gridWidth; }
    int GetGridHeight() const { return m_State.gridHeight; }
    // In the zone's units, which are the actors'.
    float GetZoneCellSize() const { return m_State.zoneCellSize; }
    int GetCounter() const { return static_cast<int>(m_uCounter); }
    std::time_t GetDateTime() const { return m_tWorldDate; }
    const std::string& GetLastError() const { return m_strLastError; }
    void SetTracing(bool on) { m_State.tracing = on; }
    // Lets a later LoadModel of that path find the file read and prepared. Nothing when there is no
    // store of models.
    void PrepareModel(std::string_view path);

    // Every step of EndSession, when a session runs.
    void EndRunningSession();
    // Every step of InitSession, up to one that fails.
    bool StartSession(SSessionType type, SSessionSettings settings);

protected:
    explicit SParser(SRendererContext& context);

    SRendererContext& m_rContext;
    SParserState m_State;
    SModelStore* m_pModelStore = nullptr; // the implementation's, where it has one
    std::string m_strLastError = "No Error";

private:
    uint32_t m_uCounter = 0;
    std::time_t m_tWorldDate = 0;
};
