// SGameObjects, the hub: it owns every manager of the program, and is the way to them all. The
// application object makes it first and destroys it last; between the two, Hub() is that object.
//
// What a getter returns by reference is there for the hub's whole life.
#pragma once

#include "app/hub/stage_timing.h"
#include "core/archive/object.h"
#include "core/text/string.h"
#include "hunter/game_type.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class CConfigData;
class CMainFrame;
class SApplication;
class SCatalog;
class SClientConnect;
class SCommandInterpreter;
class SDataCollection;
class SGameDLL;
class SGameItems;
class SGraphics;
class SHunterInfo;
class SHunterInfoList;
class SHuntSettings;
class SInputObj;
class SMapList;
class SMsgHandler;
class SParser;
class SRendererContext;
class SScreenManager;
class SSound;
struct SEngineSettings;
struct SEquipmentState;
struct SGameCallbacks;
enum class SaveFailure;

namespace platform {
class Installation;
}

enum class SConnectionKind : int32_t { Lan = 0, Internet = 1, GameSpy = 2 };

// The numbers of the console's `APP_` switches, and two more that live beside them.
struct SAppSwitches {
    int32_t fps = 0;
    int32_t input = 0;
    int32_t soundInfo = 0; // SOUND SHOW toggles it
    int32_t layout = 0;
    int32_t enhancedCpu = 1; // from `sys_enhancedcpu`
    int32_t client = -1;
    int32_t interface = 0;
    int32_t modelTrees = 0;  // APP_PTREES
    int32_t spriteTrees = 0; // APP_STREES
    int32_t lod = 0;
    int32_t billboard = 0;
    int32_t flatSkin = 0;
};

class SGameObjects : public SObject {
public:
    static constexpr const char* kHomeFolder = "Home";
    static constexpr const char* kCatalogFileName = "TQ5.cat";

    // The working folder is the start-up folder; from here on it is "Home" under that.
    explicit SGameObjects(SApplication& application);
    ~SGameObjects() override;
    SGameObjects(const SGameObjects&) = delete;
    SGameObjects& operator=(const SGameObjects&) = delete;

    // Null while there is no hub.
    static SGameObjects* GetInstance();

    // The managers --------------------------------------------------------------------------------

    SApplication& GetApplication() const { return m_rApplication; }
    CConfigData& GetConfig() const { return *m_pConfig; }
    SGraphics& GetGraphics() const { return *m_pGraphics; }
    SInputObj& GetInput() const { return *m_pInput; }
    SMsgHandler& GetMsgHandler() const { return *m_pMsgHandler; }
    SScreenManager& GetScreenManager() const { return *m_pScreenManager; }
    SGameItems& GetGameItems() const { return *m_pGameItems; }
    SSound& GetSound() const;
    SCommandInterpreter& GetInterpreter() const { return *m_pInterpreter; }
    // Before LoadGameLibrary, one that lacks every entry.
    SGameDLL& GetGameLibrary() const { return *m_pGameLibrary; }
    // Null before CreateCatalog and after Shutdown.
    SCatalog* GetCatalog() const { return m_pCatalog.get(); }
    // Borrowed, and null until it is set.
    CMainFrame* GetMainFrame() const { return m_pMainFrame; }
    void SetMainFrame(CMainFrame* frame) { m_pMainFrame = frame; }

    // The session container's. It is null without a display, and replaced at each display start.
    SParser* GetRenderer() const;
    void SetParser(std::unique_ptr<SParser> renderer);
    // To make a renderer with. It also holds the last frame's statistics.
    SRendererContext& GetRendererContext() const { return *m_pRendererContext; }

    // Start-up and exit ---------------------------------------------------------------------------

    // `fillCallbacks` writes the program's slots of the table. Throws SUserException after its message.
    // `onFailure` hears of what the library throws, from its first entry on (SGameDLL::FailureHandler).
    void LoadGameLibrary(void (*fillCallbacks)(SGameCallbacks& table),
                         std::function<void(const std::string& message, bool ends)> onFailure);
    void SetupPaths();
    // Adds the commands of defcmds.cfg that the player's bindings lack.
    void LoadDefaultBindings();
    // Throws platform::FileError or SArchiveException.
    void CreateCatalog();
    // No screen is current afterwards. The one that was may change settings and hunters as it is left.
    void LeaveScreens();
    // Deletes the screens and the catalog, while the display still exists. A second call does nothing.
    void Shutdown();

    // Paths, all without a final separator --------------------------------------------------------

    const SString& GetStartupFolder() const { return m_sStartupFolder; }
    const SString& GetBasePath() const { return m_sBasePath; }
    const SString& GetCDPath() const { return m_sCDPath; }
    // The values of install.ini.
    const platform::Installation& GetInstallation() const { return *m_pInstallation; }

    // The hunters and the hunt --------------------------------------------------------------------

    // Reads the file unless there is a list already, which `reset` first deletes. Without a current hunter,
    // the list's first becomes that. Never null.
    SHunterInfoList* LoadHunterFile(bool reset = false);
    // Only when something has changed, and never by a program that leaves the player's files alone. False,
    // after telling the player, when the file cannot be written.
    bool SaveHunterFile();
    // The same, with a failure told or only kept for the next save (hunter/records/hunter_file.h).
    bool SaveHunterFile(SaveFailure failure);
    // False in a program that must not write the player's hunters and settings: a dedicated server, which
    // may run beside a player on one game folder, and a second program on a folder that another one holds.
    bool WritesPlayerFiles() const { return m_bWritesPlayerFiles; }
    void SetWritesPlayerFiles(bool writes) { m_bWritesPlayerFiles = writes; }
    // Null before the first load.
    SHunterInfoList* GetHunterList() const { return m_pHunterList.get(); }
    // Null, or one of the list.
    SHunterInfo* GetCurrentHunter() const { return m_pCurrentHunter; }
    void SetCurrentHunter(SHunterInfo* hunter);

    // What the menus and the special starts choose from, and have chosen.
    SMapList& GetMapList() const { return *m_pMapList; }
    SHuntSettings& GetHuntSettings() const { return *m_pHuntSettings; }
    SEquipmentState& GetEquipmentState() const { return *m_pEquipmentState; }

    SGameType GetGameType() const { return m_eGameType; }
    void SetGameType(SGameType type);
    SConnectionKind GetConnectionKind() const { return m_eConnectionKind; }
    void SetConnectionKind(SConnectionKind kind) { m_eConnectionKind = kind; }
    bool NeedGunCalibration() const;

    // The two records that the callbacks fill for the game library.
    SClientConnect& GetClientConnect() const { return *m_pClientConnect; }
    SEngineSettings& GetEngineSettings() const { return *m_pEngineSettings; }

    // The console and its switches ----------------------------------------------------------------

    // Runs one line, and returns what it has to say.
    SString ExecuteLine(std::string_view line);
    // A line typed into the console. An alias that it presses runs at once, without its waits, and
    // what its lines have to say follows the line's own answer. Keys' aliases keep to the queue.
    SString ExecuteConsoleLine(std::string_view line);
    // By name, as text. Call CacheAppSwitches after a change.
    SDataCollection& GetAppSwitches() const { return *m_pAppSwitches; }
    void CacheAppSwitches();
    SAppSwitches& GetSwitches() { return m_Switches; }
    SStageTimingTable& GetStageTimes() { return m_StageTimes; }

    // The value of the library's action of that name; `value` stays when there is none.
    void FindViewSetting(std::string_view name, SString& value) const;
    int GetVersionString(char* buffer, int size) const;

private:
    struct Hosts;

    // Set by the constructor and cleared by the destructor: there is one hub at a time.
    static SGameObjects* s_pInstance;

    void InitAppSwitches();
    void InputCommandCallback(const char* line);
    void InputStateCallback(int32_t first, int32_t second);

    // Sends an axis to the console whenever its value changes.
    struct AxisCommand {
        SString name;
        int32_t lastValue = 0;
    };
    void SendAxis(AxisCommand& axis, int32_t value);

    SApplication& m_rApplication;
    SStageTimingTable m_StageTimes;
    SString m_sStartupFolder;
    SString m_sBasePath;
    SString m_sCDPath;
    AxisCommand m_FirstAxis;
    AxisCommand m_SecondAxis;
    std::unique_ptr<platform::Installation> m_pInstallation;
    std::unique_ptr<Hosts> m_pHosts;
    SRendererContext* m_pRendererContext; // one of the hosts
    std::unique_ptr<SCatalog> m_pCatalog;
    std::unique_ptr<CConfigData> m_pConfig;
    std::unique_ptr<SGraphics> m_pGraphics;
    std::unique_ptr<SInputObj> m_pInput;
    // While ExecuteConsoleLine runs an alias: where its lines' answers go.
    std::string* m_pConsoleAnswers = nullptr;
    std::unique_ptr<SMsgHandler> m_pMsgHandler;
    std::unique_ptr<SScreenManager> m_pScreenManager;
    CMainFrame* m_pMainFrame = nullptr;
    std::unique_ptr<SGameItems> m_pGameItems;
    SHunterInfo* m_pCurrentHunter = nullptr;
    bool m_bWritesPlayerFiles = true;
    std::unique_ptr<SCommandInterpreter> m_pInterpreter;
    std::unique_ptr<SGameDLL> m_pGameLibrary;
    std::unique_ptr<SClientConnect> m_pClientConnect;
    std::unique_ptr<SEngineSettings> m_pEngineSettings;
    std::unique_ptr<SHunterInfoList> m_pHunterList;
    std::unique_ptr<SMapList> m_pMapList;
    std::unique_ptr<SHuntSettings> m_pHuntSettings;
    std::unique_ptr<SEquipmentState> m_pEquipmentState;
    std::unique_ptr<SDataCollection> m_pAppSwitches;
    SAppSwitches m_Switches;
    SGameType m_eGameType = SGameType::Daily;
    SConnectionKind m_eConnectionKind = SConnectionKind::Lan;
};

// Throws std::logic_error while there is none.
SGameObjects& Hub();
