// A small game library, written from docs/game-library.md alone: the player walks through the area,
// one doe wanders in front of him, and "exit" ends the hunt. The tests start the program on it, to show
// that the page is enough to write a library from.
#include "actors/scene/actor_world.h"
#include "actors/session/client_info.h"
#include "actors/session/game_items.h"
#include "app/library/game_library.h"
#include "core/console/console_host.h"
#include "core/text/text.h"
#include "models/instance/model_handle.h"
#include "platform/system/clock.h"
#include "world/renderer/parser.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The values serve as row numbers in kActions, as the numbers that DoCommand accepts, and as
// indices into m_abHeld. The two axes must stay neighbours in this order, because Take subtracts
// kTurnAxis to get slot 0 or 1.
enum Action { kForward, kBack, kLeft, kRight, kTurnAxis, kLookAxis, kActionCount };

constexpr struct {
    const char* name;
    int kind;
} kActions[] = {{"forward", 0}, {"back", 0}, {"left", 0}, {"right", 0}, {"turnaxis", 0}, {"lookaxis", 0}};

constexpr int kViewLayout = 0;
constexpr const char* kViewScript = "renderframe(0, 0, xr, yb, 60)";
constexpr const char* kDeerModel = "Model_Animal:Deer:WTDoe01";
constexpr int kWorldCapacity = 64;
constexpr int kSpeciesCount = 18;

// Metres, seconds and degrees.
constexpr float kWalkSpeed = 3;
constexpr float kDeerSpeed = 0.9f;
constexpr float kDeerTurnRate = 25;
constexpr float kDeerDistance = 12;
// Take divides an axis reading by this, so 5715 becomes 1 and -5715 becomes -1.
constexpr float kFullAxis = 5715;
constexpr float kAxisTurnRate = 90;
constexpr float kDegreesPerCount = 0.1f;
// After a stall of two seconds the hunt still moves on by 0.1 s only, which is 0.3 m of walking
// straight ahead.
constexpr float kLongestStep = 0.1f;

// The set-up values that the results must carry back unchanged.
constexpr const char* kEchoed[] = {"LeftRack",        "RightRack",  "PlayerDeerScore",
                                   "NextIdentUnique", "VSS_Season", "VSS_YearStarted"};

SVector Toward(float heading)
{
    return SVector{0, heading, 0}.AnglesToDirection();
}

// One hunt from set-up to clean-up. Start must succeed first; Load is then called until the hunt
// runs, and only from there do Update and Report have an effect. Both references must outlive the
// object, since the destructor still uses them.
class Hunt {
public:
    Hunt(SGameItems& items, const SGameCallbacks& program) : m_rItems(items), m_rProgram(program) {}

    // False, with the reason in `error`, for a refusal.
    bool Start(std::string& error)
    {
        SClientConnect* setUp = nullptr;
        SEngineSettings* settings = nullptr;
        SParser* renderer = m_rItems.m_pRenderer.get();
        if (!m_rProgram.getClientConnect(&setUp) || !m_rProgram.getEngineSettings(&settings) || !renderer) {
            error = "There is nothing to hunt in.";
            return false;
        }
        // Both are copied because they are needed long after this call: Load passes the settings
        // to each later step, and Report reads the set-up values at the end.
        m_SetUp.m_Values.CopyFrom(setUp->m_Values);
        m_Settings = *settings;
        if (!renderer->InitSession(SSessionType::Hunt, &m_Settings, 0)) {
            error = renderer->GetLastError();
            return false;
        }
        // Step 0 has just run, so Load goes on from 1.
        m_iNextStep = 1;
        return true;
    }

    // True once the area is loaded and the hunt runs.
    bool Load()
    {
        SParser* renderer = m_rItems.m_pRenderer.get();
        if (IsRunning() || !renderer)
            return IsRunning();
        // One step and one frame for each call. With 4 steps in all, three calls run steps 1, 2
        // and 3 and return false; the fourth opens the area and returns true.
        if (m_iNextStep < renderer->GetInitSessionSteps(SSessionType::Hunt)) {
            renderer->InitSession(SSessionType::Hunt, &m_Settings, m_iNextStep++);
            m_rProgram.renderFrame();
            return false;
        }
        Open(*renderer);
        return true;
    }

    // Open alone sets the player, so the pointer doubles as the mark of a loaded area.
    bool IsRunning() const { return m_pPlayer != nullptr; }

    // An axis keeps its last reading until the next command for it, and a state other than Press
    // centres it. A key counts as held from Press until another state arrives.
    void Take(Action action, SActionState state, std::string_view arguments)
    {
        if (action == kTurnAxis || action == kLookAxis)
            m_afAxes[action - kTurnAxis] =
                state == SActionState::Press ? IntToFloat(ParseInt(arguments)) / kFullAxis : 0;
        else
            m_abHeld[action] = state == SActionState::Press;
    }

    void Update(float seconds)
    {
        if (!IsRunning())
            return;
        // This comes before the walking because WalkDeer derives its heading from the total.
        m_fSeconds += seconds;
        WalkPlayer(seconds);
        WalkDeer(seconds);
        // The total is cut to whole seconds: 59.7 s into the hunt, the clock stands 59 s after the
        // start.
        m_rItems.m_tGameTime = m_tStart + static_cast<std::time_t>(m_fSeconds);
    }

    void Report()
    {
        if (!IsRunning())
            return;
        SClientConnect results;
        for (const char* name : kEchoed) {
            // A name missing from the set-up stays missing in the results, instead of turning up
            // with an empty value.
            if (m_SetUp.m_Values.FindName(name) >= 0)
                results.m_Values.Set(name, m_SetUp.m_Values.GetValue(name));
        }
        for (int species = 0; species < kSpeciesCount; ++species) {
            for (const char* key : {"VSS_BagLimits%02d", "VSS_SpeciesTrophies%02d"}) {
                // The number is padded to two digits, so the names run from VSS_BagLimits00 to
                // VSS_BagLimits17.
                const std::string name = FormatText(key, species);
                if (m_SetUp.m_Values.FindName(name) >= 0)
                    results.m_Values.Set(name, m_SetUp.m_Values.GetValue(name));
            }
        }
        results.m_Values.Set("HS_NumHunts", 1);
        m_rProgram.storeHuntResults(&results);
    }

    // Takes back what Open did; a hunt that ends while loading has nothing to undo. The client
    // info lets go of the player before the world that created him is cleared.
    ~Hunt()
    {
        if (!IsRunning())
            return;
        m_rProgram.setInputCapture(false);
        m_rProgram.showLayout(SLayoutRequest::RemoveGame, kViewLayout);
        m_rItems.m_pClientInfo->m_pHunter = m_rItems.m_pClientInfo->m_pEyes = nullptr;
        m_rItems.m_pHuntWorld->Clear();
    }

private:
    SActorWorld& World() const { return *m_rItems.m_pHuntWorld; }

    void Open(SParser& renderer)
    {
        World().Init(&renderer, m_rItems.m_pSound.get(), m_rItems.m_sBasePath, kWorldCapacity);
        // One side serves for x and z alike: 256 rows of 2 m give 512, and the player starts at
        // 256, 256.
        const float side = IntToFloat(renderer.GetGridHeight()) * renderer.GetZoneCellSize();
        m_rItems.m_tGameTime = m_tStart = World().m_tCalendar;

        m_pPlayer = World().CreateActor();
        m_pPlayer->m_sName = "Player";
        m_pPlayer->m_fEyeHeight = 1.7f;
        Place(*m_pPlayer, {side / 2, 0, side / 2}, 0);
        World().SetCamera(m_pPlayer);
        m_rItems.m_pClientInfo->m_pHunter = m_rItems.m_pClientInfo->m_pEyes = m_pPlayer;

        m_pDeer = World().CreateActor();
        m_pDeer->m_sName = "Deer";
        m_pDeer->SetModelName(kDeerModel);
        // Heading 90 is also what WalkDeer computes for zero seconds, so the doe doesn't jump
        // round at the first update.
        Place(*m_pDeer, m_pPlayer->m_vPosition + Toward(0) * kDeerDistance, 90);
        if (QFMHandle* model = m_pDeer->GetModel())
            model->PlayAnimation(model->FindAnimation("walk"), 1, kPlayLoop);

        m_rItems.m_pClientInfo->m_pLayoutScripts->SetAt(kViewLayout, "View", kViewScript);
        m_rProgram.showLayout(SLayoutRequest::ShowGame, kViewLayout);
        m_rProgram.setInputCapture(true);
    }

    // Puts an actor on the ground: the height passed in is overwritten, so callers may give 0 or
    // the old one. Only the heading is set, which leaves the player's look up or down alone.
    void Place(SActor& actor, SVector position, float heading)
    {
        position.y = static_cast<float>(World().GroundHeightAt(position));
        actor.m_vPosition = position;
        actor.m_vOrientation.y = heading;
        actor.MarkMoved();
        World().RelinkActor(&actor, position);
    }

    void WalkPlayer(float seconds)
    {
        int moveX = 0, moveY = 0;
        m_rProgram.getMouseState(&moveX, &moveY, nullptr, nullptr);
        SVector& view = m_pPlayer->m_vOrientation;
        // Mouse counts are a movement and turn the view directly, 50 counts by 5 degrees. An axis
        // is a rate and needs the time: fully over for 0.1 s, it turns the view by 9 degrees.
        view.y += IntToFloat(moveX) * kDegreesPerCount + m_afAxes[0] * kAxisTurnRate * seconds;
        view.x = std::clamp(view.x - IntToFloat(moveY) * kDegreesPerCount - m_afAxes[1] * kAxisTurnRate * seconds,
                            -80.0f, 80.0f);
        // Each difference is -1, 0 or 1, so opposite keys cancel out.
        const float ahead = IntToFloat(m_abHeld[kForward] - m_abHeld[kBack]);
        const float aside = IntToFloat(m_abHeld[kRight] - m_abHeld[kLeft]);
        const SVector step = (Toward(view.y) * ahead + Toward(view.y + 90) * aside) * (kWalkSpeed * seconds);
        Place(*m_pPlayer, m_pPlayer->m_vPosition + step, view.y);
    }

    // It strolls round in a small circle, in the player's view from where he starts.
    void WalkDeer(float seconds)
    {
        // Taken from the total time, not added up step by step. At 25 degrees a second a round
        // takes 14.4 s, and at 0.9 m/s its radius is about 2 m.
        const float heading = 90 + kDeerTurnRate * m_fSeconds;
        Place(*m_pDeer, m_pDeer->m_vPosition + Toward(heading) * (kDeerSpeed * seconds), heading);
        if (QFMHandle* model = m_pDeer->GetModel())
            model->AdvanceAnimation(seconds);
    }

    SGameItems& m_rItems;
    const SGameCallbacks& m_rProgram;
    SClientConnect m_SetUp;
    // Its address goes to the renderer at each loading step.
    SEngineSettings m_Settings;
    int m_iNextStep = 0;
    SActor* m_pPlayer = nullptr;
    SActor* m_pDeer = nullptr;
    bool m_abHeld[kActionCount] = {};
    float m_afAxes[2] = {}; // turn and look, from -1 to 1
    float m_fSeconds = 0;
    std::time_t m_tStart = 0;
};

SGameItems* g_pItems = nullptr;
// A copy of the program's table. Hunts refer to this object, so a later SetCallbacks reaches a
// running one too.
SGameCallbacks g_Program;
std::unique_ptr<Hunt> g_pHunt;
std::string g_strError;
int64_t g_iLastUpdate = 0;

} // namespace

namespace game_library {

int Initialize(SGameItems* items)
{
    g_pItems = items;
    g_pHunt.reset();
    g_iLastUpdate = platform::Microseconds();
    int index = 0;
    for (const auto& action : kActions)
        items->m_pActions->SetAt(index++, action.name, std::to_string(action.kind));
    // The index is 6 after the loop, so these bindings fill rows 6 and 7 behind the six actions.
    items->m_pActions->SetAt(index++, "3", kActions[kTurnAxis].name);
    items->m_pActions->SetAt(index, "2", kActions[kLookAxis].name);
    return 1;
}

void SetCallbacks(const SGameCallbacks* table)
{
    g_Program = *table;
}

void Update()
{
    const int64_t now = platform::Microseconds();
    // The time is taken over even when there is no hunt; otherwise the first step of a new one
    // would reach back to the last hunt.
    const float seconds = std::min(static_cast<float>(now - std::exchange(g_iLastUpdate, now)) * 1e-6f, kLongestStep);
    if (g_pHunt)
        g_pHunt->Update(seconds);
}

int DoCommand(int action, int pressState, const char* arguments)
{
    if (action < 0 || action >= kActionCount || !g_pHunt)
        return 0;
    g_pHunt->Take(static_cast<Action>(action), static_cast<SActionState>(pressState), arguments ? arguments : "");
    return 1;
}

int16_t GetState()
{
    if (!g_pHunt)
        return static_cast<int16_t>(SGameState::Idle);
    return static_cast<int16_t>(g_pHunt->IsRunning() ? SGameState::Running : SGameState::Starting);
}

int SessionCommand(SSessionCommand command, int)
{
    switch (command) {
    case SSessionCommand::StartSingle:
        // The old hunt is destroyed by this assignment, before Start touches the renderer. Its
        // clean-up therefore can't undo anything of the new one.
        g_pHunt = std::make_unique<Hunt>(*g_pItems, g_Program);
        if (g_pHunt->Start(g_strError))
            return 1;
        g_pHunt.reset();
        return 0;
    case SSessionCommand::Tick:
        // The answer is 1 whether or not loading is finished; GetState tells the two apart.
        if (g_pHunt)
            g_pHunt->Load();
        return 1;
    case SSessionCommand::End:
    case SSessionCommand::Leave:
        // The results must go out before the reset destroys the values they are copied from.
        if (g_pHunt)
            g_pHunt->Report();
        g_pHunt.reset();
        return 1;
    case SSessionCommand::RenderPass: return 1;
    default: g_strError = "This library only hunts alone."; return 0;
    }
}

int GetLastSessionError(char* buffer, int size)
{
    return CopyToBuffer(g_strError, buffer, size);
}

void ReleaseMultiplayer()
{
    // Unlike End and Leave, this drops the hunt without storing results.
    g_pHunt.reset();
}

} // namespace game_library
