// SViewModelSlot, the model that the game library puts before the camera in place of the view-model
// world's actors, a scope for one, and the slower mouse that goes with it. The in-hunt screen owns it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class SViewModel;

class SViewModelSlot {
public:
    static constexpr uint8_t kOff = 0;
    static constexpr uint8_t kZoomed = 1;

    SViewModelSlot();
    ~SViewModelSlot();

    // Every mode but kZoomed gives the mouse its speed back.
    void SetMode(uint8_t mode);
    uint8_t GetMode() const { return m_uMode; }

    // By its index among the session container's sound names; none for a negative one.
    void LoadModel(int index);
    void DeleteModel();
    SViewModel* GetModel() const { return m_pModel.get(); }

    // Only kept.
    std::array<float, 4> m_afViewRect{0.0f, 0.0f, 1.0f, 1.0f};

private:
    uint8_t m_uMode = kOff;
    std::unique_ptr<SViewModel> m_pModel;
    std::optional<uint8_t> m_oFullSensitivity; // while zoomed
};
