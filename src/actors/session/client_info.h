// SClientInfo: one player's state on the client's side: its actors, the variables that the heads-up
// display shows, its ping and its flood limit. The session container owns the local player's; the
// game library keeps a list of them online, and relies on the order of the fields.
#pragma once

#include "core/math/vector.h"
#include "core/values/data_collection.h"

#include <optional>

class SActor;

// Indices into the client variables. Those from 29 to 43 are the game library's to name.
enum SClientVariable : int {
    kClientMessageMode = 0,
    kClientProgress = 1,
    kClientCanCancel = 2,
    kClientHud = 3,
    kClientInventoryOffset = 4,
    kClientInventoryText = 5,
    kClientAmmoText = 6,
    kClientViewSize = 7,
    kClientHudDepth = 8,
    kClientFirstMessage = 9,          // of 5
    kClientFirstChamber = 14,         // of 6
    kClientFirstProgressMessage = 20, // of 3
    kClientShowWind = 23,
    kClientShowCompass = 24,
    kClientLightGunImage = 25,
    kClientScopeIndex = 26,
    kClientNetGraph = 27,
    kClientFieldOfView = 28,
    kClientMouseX = 39,
    kClientMouseY = 40,
    kClientThirdPersonFieldOfView = 44,
};

enum class SPhysicsMode : int32_t { Walk = 0, Stand = 1, Truck = 2, Atv = 3, Boat = 4 };

// A client's last reported state. The program reads only the fifth vector, its movement.
struct SOrientationHist {
    std::array<SVector, 5> vectors{};
    uint32_t value = 0;
};

class SClientInfo : public SObject {
    DECLARE_CLASS_RECORD;

    static constexpr int kSampleCount = 20;

    SClientInfo();

    // Keeps the layout scripts, the text and the game library's own variables.
    void Reset();

    // Pings, in milliseconds. Spikes are cut, and zeros do not count.
    void ClearSamples();
    void AddSample(uint32_t value);
    int32_t GetSampleAverage();

    // Counts a call; true when the caller must be held back. Reaching the limit within two seconds
    // holds it back until twenty have passed.
    bool RateLimit(int limit);

    // Only the last one is kept.
    void AddOrientation(const SOrientationHist& record);
    void ClearOrientations();

    // The actors are borrowed: whoever deletes one clears it here. Fields marked "library" mean nothing
    // to the program.
    SActor* m_pHunter = nullptr;
    SActor* m_pEyes = nullptr; // it aims, too
    SActor* m_pCommanding = nullptr;
    void* m_pUser = nullptr; // library
    SActor* m_pControlYaw = nullptr;
    SActor* m_pControlPitch = nullptr;
    int32_t m_iLimiterKey = -1; // RateLimit works only from 0 up
    int32_t m_iNumber = -1;
    std::unique_ptr<SDataCollection> m_pVariables;     // by SClientVariable, and by their "cl_" names
    std::unique_ptr<SDataCollection> m_pLayoutScripts; // by layout id
    SPhysicsMode m_ePhysicsMode = SPhysicsMode::Walk;
    bool m_bHasOrientation = false;
    int32_t m_iUserState = 0;                     // library
    float m_fUserRange = 200.0f;                  // library
    SString m_sText;                              // library
    std::array<uint8_t, 2> m_auUserSwitch{1, 0};  // library
    std::array<int32_t, 3> m_aiUserMode{0, 0, 1}; // library
    SVector m_vUserOffset{0.0f, 0.2f, 0.0f};      // library
    std::array<int32_t, 7> m_aiUser{};            // library
    uint8_t m_uUser = 0;                          // library
    bool m_bOrientationMoving = false;
    int32_t m_iRateCount = 0;
    uint32_t m_uRateWindowStart = 0;                    // in ticks
    bool m_bRateFlag = false;                           // the library sets it; a penalty's end clears it
    std::array<int32_t, 4> m_aiUserIndex{0, 0, -1, -1}; // library
    std::optional<SOrientationHist> m_oOrientation;
    std::array<int32_t, 3> m_aiUserCount{}; // library
    std::array<uint32_t, kSampleCount> m_auSamples{};
    int32_t m_iSampleIndex = 0; // of the next one
    int32_t m_iSampleAverage = 0;
    uint32_t m_uLastSample = 0;
    bool m_bAverageStale = true;
    int32_t m_iUserTime = 0; // library
};
