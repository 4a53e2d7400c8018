// The hub's making and ending: it makes the managers and the hosts through which the layers below reach
// them, ties the two together, and takes them down in order.
#include "app/hub/game_objects.h"

#include "actors/session/game_items.h"
#include "app/graphics/graphics.h"
#include "app/library/game_dll.h"
#include "app/messages/message_handler.h"
#include "app/screens/screen_manager.h"
#include "app/wiring/console_host.h"
#include "app/wiring/display_users.h"
#include "app/wiring/hunter_host.h"
#include "app/wiring/renderer_context.h"
#include "app/wiring/ui_host.h"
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

// The hub as the layers below it know it.
struct SGameObjects::Hosts {
    explicit Hosts(SGameObjects& hub) : console(hub), ui(hub), hunter(hub), renderer(hub), display(hub) {}

    SHubConsoleHost console;
    SHubUiHost ui;
    SHubHunterHost hunter;
    SHubRendererContext renderer;
    SHubDisplayUsers display;
};

SGameObjects::SGameObjects(SApplication& application)
    : m_rApplication(application), m_sStartupFolder(platform::CurrentFolder()),
      m_pInstallation(std::make_unique<platform::Installation>()), m_pHosts(std::make_unique<Hosts>(*this)),
      m_pRendererContext(&m_pHosts->renderer), m_pConfig(std::make_unique<CConfigData>()),
      m_pGraphics(std::make_unique<SGraphics>()), m_pInput(std::make_unique<SInputObj>()),
      m_pMsgHandler(std::make_unique<SMsgHandler>()), m_pScreenManager(std::make_unique<SScreenManager>()),
      m_pGameItems(std::make_unique<SGameItems>()),
      m_pInterpreter(std::make_unique<SCommandInterpreter>(m_pHosts->console)),
      m_pGameLibrary(std::make_unique<SGameDLL>()), m_pClientConnect(std::make_unique<SClientConnect>()),
      m_pEngineSettings(std::make_unique<SEngineSettings>()), m_pMapList(std::make_unique<SMapList>()),
      m_pHuntSettings(std::make_unique<SHuntSettings>()), m_pEquipmentState(std::make_unique<SEquipmentState>()),
      m_pAppSwitches(std::make_unique<SDataCollection>(0, 1))
{
    m_pInput->SetCommandCallback([this](const char* line) { InputCommandCallback(line); });
    m_pInput->SetAxisCallback([this](int32_t first, int32_t second) { InputStateCallback(first, second); });
    m_pGraphics->SetUsers(&m_pHosts->display);
    m_pConfig->bindings = &m_pInput->GetSettings();
    m_pGameItems->m_pConfig = m_pConfig.get();
    platform::SetCurrentFolder(m_sStartupFolder + "\\" + kHomeFolder);
    InitAppSwitches();
    s_pInstance = this;
}

// The display manager calls back into most of the others as it goes, so it is the first to go.
SGameObjects::~SGameObjects()
{
    Shutdown();
    m_pGraphics->ReleaseDevice();
    m_pGraphics.reset();
    m_pGameItems.reset();
    m_pScreenManager.reset();
    platform::SetGameFolders({});
    s_pInstance = nullptr;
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
    m_pGameItems->m_pCatalog = nullptr;
    WindowFramework().catalog = nullptr;
    m_pInput->ReleaseDevices();
}
