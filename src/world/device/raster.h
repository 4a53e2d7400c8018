// The interface of the renderer's device back-end. The order of the operations is fixed.
#pragma once

#include "core/math/geometry.h"

#include <cstdint>

struct SPrelitVertex;
struct SParserDevice;

namespace platform {
class Device;
class Surface;
} // namespace platform

class SRaster {
public:
    virtual ~SRaster() = default;

    // Without that exact format, the best one that the device offers with no more stencil bits.
    virtual bool CreateZBuffer(int depthBits, int stencilBits) = 0;
    // Both clears touch the viewport only.
    virtual bool ClearZBuffer() = 0;
    virtual bool ReleaseZBuffer() = 0;
    virtual bool ClearTarget(uint32_t color) = 0;
    virtual void SetOptions(int first, int second) = 0;
    virtual bool Reserved6(int) = 0;
    virtual bool DrawTriangles(const SPrelitVertex* vertices, int triangleCount) = 0;
    virtual bool Reserved8(int) = 0;
    virtual bool Reserved9(int) = 0;

    // These four only keep their values; UpdateTransforms sends them. Angles are radians, the
    // horizontal field of view is in degrees.
    virtual void SetCameraPosition(float x, float y, float z) = 0;
    virtual void SetCameraAngles(float pitch, float yaw, float roll) = 0;
    virtual void SetProjection(float fieldOfView, float nearPlane, float farPlane) = 0;
    virtual void SetScale(float x, float y, float z) = 0;
    // A result code: 0 for success.
    virtual int32_t UpdateTransforms() = 0;

    virtual platform::Device* GetDevice() = 0;
    // The view must lie inside the clip rectangle. A change sends the lights and transforms again.
    virtual bool SetViewport(SRect view, SRect clip) = 0;
    virtual bool SetViewportRect(SRect view) = 0;
    // The former target, or null when the surface cannot be drawn on.
    virtual platform::Surface* SetRenderTarget(platform::Surface* surface) = 0;

    virtual bool Create(const SParserDevice* record) = 0;
    virtual bool Release() = 0;
};
