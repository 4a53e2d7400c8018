/*
 * Builds the managers, joins them to each other and takes them down in a set order. Input reaches
 * the command interpreter through two callbacks: one brings whole lines, the other axis values
 * that become lines when they change. What the lines of the first answer is dropped unless
 * ExecuteConsoleLine is collecting it through m_pConsoleAnswers. The switches exist twice, by name
 * in m_pAppSwitches and as numbers in m_Switches, and CacheAppSwitches copies the former to the
 * latter.
 */
#include "app/hub/game_objects.h"

#include "actors/session/game_items.h"
#include "app/frame/message_handler.h"
#include "app/graphics/graphics.h"
#include "app/hub/console_host.h"
#include "app/hub/hunter_host.h"
#include "app/hub/renderer_context.h"
#include "app/hub/ui_host.h"
#include "app/library/game_dll.h"
#include "app/screens/screen_manager.h"
#include "core/console/command_interpreter.h"
#include "core/settings/config_data.h"
#include "hunter/choices/hunt_settings.h"
#include "hunter/choices/map_list.h"
#include "hunter/equipment/equipment_rules.h"
#include "hunter/records/hunter_list.h"
#include "input/input_object.h"
#include "platform/files/installation.h"
#include "platform/files/path.h"
#include "ui/layout/layout.h"
#include "world/renderer/parser.h"

#include <stdexcept>
#include <utility>

namespace {

SGameObjects* g_hub = nullptr;

// One row for each switch that the console can name; the defaults and the cache both run over it.
// soundInfo and enhancedCpu have no row, so CacheAppSwitches leaves them as they are.
constexpr struct {
    const char* name;
    int32_t SAppSwitches::*number;
} kSwitches[] = {
    {"APP_FPS", &SAppSwitches::fps},
    {"APP_INPUT", &SAppSwitches::input},
    {"APP_FLAT_SKIN", &SAppSwitches::flatSkin},
    {"APP_LAYOUT", &SAppSwitches::layout},
    {"APP_CLIENT", &SAppSwitches::client},
    {"APP_PTREES", &SAppSwitches::modelTrees},
    {"APP_STREES", &SAppSwitches::spriteTrees},
    {"APP_LOD", &SAppSwitches::lod},
    {"APP_BILLBOARD", &SAppSwitches::billboard},
    {"APP_INTERFACE", &SAppSwitches::interface},
};

} // namespace

// The hub as the layers below it know it.
struct SGameObjects::Hosts {
    explicit Hosts(SGameObjects& hub) : console(hub), ui(hub), hunter(hub), renderer(hub) {}

    SHubConsoleHost console;
    SHubUiHost ui;
    SHubHunterHost hunter;
    SHubRendererContext renderer;
};

// Members are made in the order of their declaration in the class, whatever this list says.
// m_pHosts has to stay declared ahead of m_pInterpreter, which is given the console host, and the
// hosts receive a hub whose managers are mostly not made yet.
SGameObjects::SGameObjects(SApplication& application)
    : m_rApplication(application), m_sStartupFolder(platform::CurrentFolder()),
      m_pInstallation(std::make_unique<platform::Installation>()), m_pHosts(std::make_unique<Hosts>(*this)),
      m_pConfig(std::make_unique<CConfigData>()), m_pGraphics(std::make_unique<SGraphics>()),
      m_pInput(std::make_unique<SInputObj>()), m_pMsgHandler(std::make_unique<SMsgHandler>()),
      m_pScreenManager(std::make_unique<SScreenManager>()), m_pGameItems(std::make_unique<SGameItems>()),
      m_pInterpreter(std::make_unique<SCommandInterpreter>(m_pHosts->console)),
      m_pGameLibrary(std::make_unique<SGameDLL>()), m_pClientConnect(std::make_unique<SClientConnect>()),
      m_pEngineSettings(std::make_unique<SEngineSettings>()), m_pMapList(std::make_unique<SMapList>()),
      m_pHuntSettings(std::make_unique<SHuntSettings>()), m_pEquipmentState(std::make_unique<SEquipmentState>()),
      m_pAppSwitches(std::make_unique<SDataCollection>(0, 1))
{
    m_pInput->SetCommandCallback([this](const char* line) { InputCommandCallback(line); });
    m_pInput->SetAxisCallback([this](int32_t first, int32_t second) { InputStateCallback(first, second); });
    m_pConfig->bindings = &m_pInput->GetSettings();
    m_pGameItems->m_pConfig = m_pConfig.get();
    // m_sStartupFolder has to be read before this, as the working folder is another one
    // afterwards.
    platform::SetCurrentFolder(m_sStartupFolder + "\\" + kHomeFolder);
    InitAppSwitches();
    g_hub = this;
}

// The display manager calls back into most of the others as it goes, so it is the first to go.
SGameObjects::~SGameObjects()
{
    // Shutdown still works through the graphics, the screens and the session container, so it
    // precedes the resets. Managers that are not reset here go after this body, in reverse order
    // of declaration.
    Shutdown();
    m_pGraphics->ReleaseDevice();
    m_pGraphics.reset();
    m_pGameItems.reset();
    m_pScreenManager.reset();
    g_hub = nullptr;
}

SGameObjects* SGameObjects::GetInstance()
{
    return g_hub;
}

SGameObjects& Hub()
{
    if (!g_hub)
        throw std::logic_error("there is no hub");
    return *g_hub;
}

void SGameObjects::LeaveScreens()
{
    if (SAppScreen* screen = m_pScreenManager->GetCurrentScreen())
        screen->SetOwner(nullptr);
    m_pScreenManager->LeaveCurrentScreen(SScreenId::None);
    m_pGraphics->SetScreenWindow(nullptr);
}

void SGameObjects::Shutdown()
{
    LeaveScreens();
    m_pGraphics->ClearConsoleLayouts();
    m_pMsgHandler->DeleteConsole();
    m_pScreenManager->DeleteAllScreens();
    SLayout::DeletePending();
    m_pGraphics->SetGlobalFont({});
    m_pGameItems->EndRendererSession();

    m_pCatalog.reset();
    // The session container and the window framework have pointers to the catalog too, which are
    // cleared along with it.
    m_pGameItems->m_pCatalog = nullptr;
    WindowFramework().catalog = nullptr;
    m_pInput->ReleaseDevices();
}

SSound& SGameObjects::GetSound() const
{
    return *m_pGameItems->m_pSound;
}

SParser* SGameObjects::GetRenderer() const
{
    return m_pGameItems->m_pRenderer.get();
}

void SGameObjects::SetParser(std::unique_ptr<SParser> renderer)
{
    m_pGameItems->ReleaseRenderer();
    m_pGameItems->m_pRenderer = std::move(renderer);
}

SRendererContext& SGameObjects::GetRendererContext() const
{
    return m_pHosts->renderer;
}

SString SGameObjects::ExecuteLine(std::string_view line)
{
    SString output;
    m_pInterpreter->ExecuteLine(line, output);
    return output;
}

void SGameObjects::InitAppSwitches()
{
    // A fresh SAppSwitches supplies the defaults: -1 for APP_CLIENT and 0 for the other rows.
    // m_Switches starts with the same values, so the two agree before the first caching.
    for (const auto& row : kSwitches)
        m_pAppSwitches->Set(row.name, SAppSwitches().*row.number);
}

void SGameObjects::CacheAppSwitches()
{
    for (const auto& row : kSwitches)
        m_Switches.*row.number = m_pAppSwitches->GetInt(row.name);
}

SString SGameObjects::ExecuteConsoleLine(std::string_view line)
{
    std::string answers(ExecuteLine(line).View());
    {
        // Puts the former target back when the block ends, by an exception too. A call made from
        // within another thus collects its own answers, and the outer one then goes on with its
        // own.
        struct Collecting {
            std::string*& target;
            std::string* outer;
            ~Collecting() { target = outer; }
        } collecting{m_pConsoleAnswers, std::exchange(m_pConsoleAnswers, &answers)};
        m_pInput->RunPendingCommands(true);
    }
    // Collected answers end in a line break, and the last one is dropped here.
    if (answers.ends_with('\n'))
        answers.pop_back();
    return SString(answers);
}

void SGameObjects::InputCommandCallback(const char* line)
{
    const SString answer = ExecuteLine(line);
    if (m_pConsoleAnswers && !answer.IsEmpty()) {
        // The typed line's own answer may lack a line break. With "one" there and "two" arriving,
        // the break goes in first, so that they stay on separate lines.
        if (!m_pConsoleAnswers->empty() && !m_pConsoleAnswers->ends_with('\n'))
            *m_pConsoleAnswers += '\n';
        m_pConsoleAnswers->append(answer.View()).append("\n");
    }
}

void SGameObjects::InputStateCallback(int32_t first, int32_t second)
{
    SendAxis(m_FirstAxis, first);
    SendAxis(m_SecondAxis, second);
}

void SGameObjects::SendAxis(AxisCommand& axis, int32_t value)
{
    // For an axis named "turn", going from 0 to 5 sends "+turn 5", from 5 to 8 "+turn 8", and back
    // to 0 "-turn"; a repeated 8 sends nothing. The new value is stored before the line runs, so a
    // command that leads back here with the same value doesn't send it again.
    if (std::exchange(axis.lastValue, value) != value)
        ExecuteLine(value != 0 ? FormatText("+%s %d", axis.name.c_str(), value) : FormatText("-%s", axis.name.c_str()));
}
