// Everything that has been set on a 3D device, as it was set. The rest of this folder derives
// OpenGL's state, the shaders and their uniforms from it.
#pragma once

#include "platform/gpu/device.h"
#include "platform/gpu/texture.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

// Values by the number of their state.
template <class State>
class StateTable {
public:
    StateValue& operator[](State state) { return m_aValues[static_cast<uint8_t>(state)]; }
    StateValue operator[](State state) const { return m_aValues[static_cast<uint8_t>(state)]; }

    template <class T>
    T Get(State state) const
    {
        return (*this)[state].template As<T>();
    }
    bool IsOn(State state) const { return Get<bool>(state); }

private:
    std::array<StateValue, 256> m_aValues;
};

struct TextureStage {
    StateTable<StageState> states;
    std::shared_ptr<Texture> texture;
    Matrix4 matrix = kIdentityMatrix;
};

struct LightSlot {
    std::optional<Light> light;
    bool enabled = false;
};

// The lights in use, the directional ones first.
struct ActiveLights {
    std::array<const Light*, kMaxActiveLights> lights = {};
    int directionalCount = 0;
    int count = 0;
};

struct DeviceState {
    DeviceState();

    const Matrix4& Matrix(Transform which) const { return transforms[static_cast<int>(which)]; }
    // The stages before the first whose colour operation is disabled.
    int ActiveStageCount() const;
    ActiveLights GetActiveLights() const;

    StateTable<RenderState> render;
    std::array<TextureStage, kTextureStageCount> stages;
    std::array<Matrix4, 3> transforms = {kIdentityMatrix, kIdentityMatrix, kIdentityMatrix};
    std::array<float, 4> clipPlane = {};
    Material material;
    std::vector<LightSlot> lights;
    Rect viewport;
    std::optional<Rect> scissor;

    // What draws and clears may touch: the viewport, or the part of it inside the scissor.
    Rect Reach() const { return scissor ? viewport.Intersection(*scissor) : viewport; }
};

} // namespace platform
