// SD3D6Parser, the renderer. It is only a front: SRendererParts holds the world, SWorldQueries answers
// questions about it and SFramePasses draws it. The operations are described in parser.h, and their
// bodies are in the parser_*.cpp files, by topic.
#pragma once

#include "platform/surface/pixel_format.h"
#include "world/renderer/parser.h"

#include <array>
#include <memory>

// Declarations are enough for the pointers and references below and keep the full headers out of
// this one. The destructor has to be defined where the owned types are complete, which is why it
// is only declared here.
class SFramePasses;
class SWorldQueries;
struct SD3D6ShadowCaster;
struct SD3D6ShadowSlot;
struct SRendererParts;

// Overrides use the table entries that SParser gives them, whatever their order here. Virtual
// functions that are new in this class take entries in order of declaration, so adding, removing
// or moving one shifts those after it.
class SD3D6Parser final : public SParser {
    DECLARE_CLASS_RECORD;

    // The base is constructed first, so its state already exists when the parts are built from it.
    explicit SD3D6Parser(SRendererContext& context);
    ~SD3D6Parser() override;

    // d3d6_parser.cpp
    bool SetSettings(SParserOptions* options) override;
    // Releases the models' resources and then destroys the zone. The parts object itself stays,
    // and the device is not stopped; that is left to StopDevice.
    bool ReleaseWorld() override;
    bool StartDevice(const SParserDevice* device) override;
    // Returns true on every path, as SetSettings and ReleaseWorld do; StartDevice passes on the
    // device's own result.
    bool StopDevice() override;
    SD3D6Raster* GetRaster() override;
    void EvictManagedTextures() override;
    const char* GetName() const override;

    // These entries ignore their arguments and return fixed values. The values differ, so they
    // cannot be merged into one default: Reserved14 gives 0, Reserved15 and Reserved104 give 1,
    // and Reserved70 gives -1.
    int Reserved14() override { return 0; }
    int Reserved15(int) override { return 1; }
    bool WriteStatusLog() override { return true; }
    int16_t Reserved70(int) override { return -1; }
    void Reserved71(int, int) override {}
    void Reserved76(int) override {}
    void Reserved77(int) override {}
    void Reserved103(int, int, int) override {}
    int Reserved104(int) override { return 1; }

    // parser_session.cpp
    bool InitSession(SSessionType type, SSessionSettings settings, int step) override;
    bool UpdateSession(SSessionSettings settings) override;
    int GetInitSessionSteps(SSessionType type) const override;
    bool EndSession(int step) override;
    int GetEndSessionSteps(SSessionType type) const override;

    // parser_camera.cpp
    void SetCameraPosition(float x, float y, float z) override;
    void SetCameraAngles(float pitch, float yaw, float roll) override;
    void SetProjection(float fov, float secondFov, float nearPlane, float farPlane) override;
    void SetEyePosition(float x, float y, float z) override;
    bool SetViewport(SRect view, SRect clip) override;
    void GetCameraPosition(float& x, float& y, float& z) const override;
    void GetCameraAngles(float& pitch, float& yaw, float& roll) const override;
    void GetProjection(float& fov, float& secondFov, float& nearPlane, float& farPlane) const override;
    void GetEyePosition(float& x, float& y, float& z) const override;
    void GetViewport(SRect& view, SRect& clip) const override;
    void SetViewportRect(SRect view) override;
    void UpdateTransforms() override;

    // parser_resources.cpp
    std::unique_ptr<QFMHandle> LoadModel(std::string_view path) override;
    // Default arguments are chosen by the type through which the call is made. A call through
    // SParser uses the defaults declared there, so a change here alone does not reach such
    // callers.
    int16_t LoadTexture(std::string_view name, int32_t argument = 0, bool inherit = true) override;
    int16_t GetModelResourceIndex(std::string_view name) override;
    bool IsModelResourceLoaded(int16_t index) const override;
    int16_t FindModelResource(std::string_view name) const override;
    bool GetTextureName(int16_t index, char* buffer, int16_t length) const override;
    SD3D6Lock* GetTexture(int16_t index) override;
    bool CopySurfaceToTexture(platform::Surface* surface, int16_t texture) override;
    bool CopyTextureToSurface(int16_t texture, platform::Surface* surface) override;
    bool GetMapTagValue(std::string_view name, int* type, char* buffer, int length) const override;
    bool GetMapTag(std::string_view name, SMapTQ3Tag& tag) const override;
    int16_t GetMapTagCount() const override;
    bool GetMapTagTextAt(int16_t index, int* type, char* name, int nameLength, char* value,
                         int valueLength) const override;
    bool GetMapTagAt(int16_t index, SMapTQ3Tag& tag) const override;
    int16_t GetModelOutputCount() const override;
    SMapTQ3Model_Output* GetModelOutput(int16_t index) override;
    int16_t GetSoundOutputCount() const override;
    SMapTQ3Sound_Output* GetSoundOutput(int16_t index) override;

    // parser_lights.cpp
    int GetTrackCount() const override;
    // A key's time is in minutes here, so 6:30 is 390. The first key of a new track also supplies
    // the track's flags and frame count.
    int AddTrackKey(int track, const SParserTrackKey* key) override;
    int GetTrackKeyCount(int track) const override;
    SParserTrackKey* GetTrackKey(int track, int key) override;
    int DeleteTrackKey(int track, int key) override;
    int DeleteTrack(int track) override;
    // Takes seconds, not the minutes of stored keys. The result's time has 16 bits and keeps only
    // the low ones: 18:30 is 66600 seconds and comes back as 1064.
    void EvaluateTrack(int track, int secondsAfterMidnight, SParserTrackKey* result) override;
    void SetLightCount(int count) override;
    int GetLightCount() const override;
    SLightDesc* GetLight(int index) override;
    // The deviceLight in the description passed in is ignored; an entry's device record belongs to
    // its table.
    void SetLight(int index, const SLightDesc& light) override;
    void SetLightDirection(const SVector& direction) override;
    void SetFogScale(float scale) override;

    // parser_frame.cpp
    void BeginFrame() override;
    // The area is in fractions of the texture's size: left 0.25 and right 0.75 on a texture 256
    // wide mean columns 64 to 192.
    int RenderToTexture(int16_t texture, float fov, float secondFov, STextureArea& area) override;
    void RenderFrame() override;
    void EndFrame() override;
    void SetShotView(int viewCells, float eyeHeight, uint32_t fogStart, uint32_t fogEnd) override;

    // parser_queries.cpp
    bool AddModelDecal(ActorDesc* object, int16_t texture, const SVector& first, const SVector& second, float size,
                       float spin) override;
    void SetDecal(const ActorDesc& decal, int32_t unused, int32_t tag, int32_t slot) override;
    bool IsTreeVisible(uint16_t cell, uint8_t tree, int all, int spriteDensity, int modelDensity) const override;
    // The 8-bit result cannot exceed 255, while a `tree` argument can name 256 places, 0 to 255.
    uint8_t GetTreeCount(uint16_t cell) const override;
    int16_t GetTreeKind(uint16_t cell, uint8_t tree) const override;
    int16_t GetTreeTexture(uint16_t cell, uint8_t tree) const override;
    int GetTreeTextures(std::vector<int16_t>& textures, uint16_t cell, uint8_t tree) const override;
    void GetTreePosition(uint16_t cell, uint8_t tree, float& x, float& z) const override;
    float GetTreeHeight(uint16_t cell, uint8_t tree) const override;
    float GetTreeRadius(uint16_t cell, uint8_t tree) const override;
    bool ShowTree(uint16_t cell, uint8_t tree, bool show) override;
    void SetTreeKind(uint16_t cell, uint8_t tree, int16_t kind) override;
    uint8_t GetCellFlag(uint16_t cell) const override;
    void SetCellFlag(uint16_t cell, uint8_t value) override;
    void ClearCellMarks() override;
    // The target comes before the origin, the reverse of the order in TraceRequest. `flags`
    // combines STraceFlag values. For TraceTree, 0x3 asks for sprites and 0x5 for trunks; 0x7
    // gives sprites only, and 0x2 or 0x4 without TraceTrees tests nothing.
    bool TraceSegment(const SVector& target, const SVector& origin, float nearSize, float farSize,
                      int32_t flags) override;
    // Read as unsigned but set as signed: the bits that read as 65535 here are -1 in
    // SetGroundMaterial.
    uint16_t GetGroundMaterial(float x, float z) const override;
    bool SetGroundMaterial(float x, float z, int16_t material) override;
    float GetGroundHeight(double x, double z) const override;
    void GetGroundTexCoord(double x, double z, double& u, double& v) const override;
    double GetSurfaceHeight(double x, double z) const override;
    void GetGroundAndWaterHeight(double x, double z, double& ground, double& water) const override;
    int GetObjectsInCells(uint8_t cellX, uint8_t cellZ, uint8_t radius, std::vector<ActorDesc*>& found,
                          bool raw) override;
    bool UnlinkObjectFromCell(void* object, int16_t cellX, int16_t cellZ) override;
    bool UnlinkObject(void* object, double x, double z) override;
    // Linked objects are untyped, so `flags`, made of SLinkFlag values, has to tell what the
    // pointer is. LinkResolved is needed for anything that is not itself an ActorDesc, since the
    // callback must then find its description.
    void LinkObjectToCell(void* object, uint8_t flags, int16_t cellX, int16_t cellZ) override;
    void LinkObject(void* object, uint8_t flags, double x, double z) override;
    bool MoveObjectBetweenCells(void* object, int16_t fromX, int16_t fromZ, int16_t toX, int16_t toZ) override;
    bool MoveObject(void* object, double fromX, double fromZ, double toX, double toZ) override;

    // What this renderer adds to the contract, in a fixed order as well --------------------------

    // Masks that are zero are not compared.
    virtual bool IsTextureFormatSupported(const platform::PixelLayout& layout) const;
    // The constructor gives the model store a callback that calls this with `on` true, so it can
    // also run from inside the store.
    virtual bool SetModelShadow(QFMHandle* instance, bool on);
    // Plants the zone's trees, while its reader is there.
    virtual void PlaceTrees();
    // The description is "name;000;width;height;file"; the file gives the texture its states.
    virtual int16_t CreateWorkTexture(std::string_view description, int32_t argument, bool inherit);

    virtual void UpdateModelShadow(SD3D6ShadowCaster& caster, const SVector& light, SD3D6Lock* workTexture,
                                   SD3D6ShadowSlot& slot, int slotIndex);
    // The limit is a squared distance: a reach of 100 units is passed as 10000.
    virtual bool TraceShadowToGround(const SVector& point, const SVector& direction, float maxDistanceSquared,
                                     SD3D6ShadowCaster& caster);
    virtual void CollectShadowTriangles(SD3D6ShadowCaster& caster, const SVector& light);
    virtual bool SetShadowProjection(SD3D6ShadowCaster& caster, const SVector& light);
    virtual void BuildShadowMesh(SD3D6ShadowCaster& caster, SD3D6ShadowSlot& slot, float unused);
    virtual void FreeShadowMesh(SD3D6ShadowSlot& slot);
    virtual bool RenderShadowTexture(SD3D6ShadowCaster& caster, SD3D6Lock* workTexture, float depth,
                                     const SMatrix& shadowMatrix);
    virtual void CreateShadowTextures();
    virtual void FreeShadowMeshes();
    virtual int16_t* SetShadowIndex(SD3D6ShadowCaster& caster, int index);
    virtual void GetModelBounds(const SD3D6ShadowCaster& caster, SVector& minimum, SVector& maximum, bool& first);
    virtual void CountModelGeometry(const SD3D6ShadowCaster& caster, int& vertices, int& triangles);
    // The two output pointers carry no length, so the caller must provide enough room beforehand.
    // Each triangle takes three 32-bit numbers, or 12 bytes.
    virtual void ProjectModelGeometry(const SD3D6ShadowCaster& caster, SPoint* points,
                                      std::array<int32_t, 3>* triangles, int& vertexBase, int& triangleBase,
                                      const SMatrix& shadowMatrix, int height, int width);

    // For tests and tools that look inside.
    SRendererParts& GetParts() { return *m_pParts; }
    // The parser keeps ownership, so a reference obtained here must not outlive it.
    SWorldQueries& GetQueries() { return *m_pQueries; }
    SFramePasses& GetPasses() { return *m_pPasses; }

private:
    void InitModelViewSession(const SModelViewSettings* settings);
    void QFMV_Init();
    // Unlike InitModelViewSession, this takes a step and returns a result.
    bool InitHuntSession(const SEngineSettings* settings, int step);
    void Hunt_SizeBuffers();
    bool Hunt_Init();
    void Hunt_BuildWorld();
    void Hunt_DressWorld();
    void ClearWorld();
    void SetDayOfYear(int day);

    // The order of these three matters, because members are constructed in order of declaration
    // and destroyed in reverse. The queries are built from the parts, and the passes from both.
    // Moving m_pParts down would make the constructor use a pointer that is not yet constructed.
    std::unique_ptr<SRendererParts> m_pParts;
    std::unique_ptr<SWorldQueries> m_pQueries;
    std::unique_ptr<SFramePasses> m_pPasses;
};
