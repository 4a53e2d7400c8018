// The contract between the program and the game library, VRK3Game.dll, which holds the rules of the hunt
// and the networking: the library's entry points, the program's callbacks, and the records that cross
// between them. docs/game-library.md tells how they play together.
//
// A library includes this header and those of the engine's classes, and never reaches for the hub. Texts
// are in code page 1252. Unless a comment says otherwise, whatever a pointer leads to stays its maker's.
#pragma once

#include "actors/session/client_list.h"
#include "app/online/server_list.h"
#include "core/resources/resource_kind.h"
#include "core/values/object_def.h"
#include "world/session/session_settings.h"

#include <cstdint>
#include <list>
#include <string>

class SArchive;
class SDC;
class SDXSoundBuffer;
class SGameItems;
class SInputObj;
class SResource;

inline constexpr const char* kGameLibraryName = "VRK3Game.dll";

// Sessions ---------------------------------------------------------------------------------------

// The states that mean something to the program. From SetUpFirst to SetUpLast a session is being set up,
// and the console key does nothing. SetUpEarly, SetUpLate and PastRunning are the library's own: the
// program knows of them only that a session can be left in them. A library may have more states than these.
enum class SGameState : int32_t {
    Idle = 0,
    SetUpFirst = 1,
    SetUpEarly = 2,
    CursorHidden = 3,
    SetUpLate = 4,
    Starting = 5, // the program sends Tick in every pass
    SetUpLast = 6,
    Running = 7,
    PastRunning = 9,
    Over = 11,
};

enum class SSessionCommand : int32_t {
    StartSingle = 0,
    StartHost = 1,
    StartJoin = 2,
    Tick = 4,
    End = 5, // of a hunt that runs or is over; the program then waits for Idle
    Leave = 6,
    RequestServerList = 7, // answered, then or later, through `updateGameList`
    RenderPass = 8,        // with 1 before each 3D pass and 0 after it, in the menus too
};

// The hunt's set-up, which the program fills for the library, and its results, which the library fills.
class SClientConnect {
public:
    // The set-up values that also have a fixed index.
    enum Value : int {
        kName = 0,
        kView = 2,
        kViewQuads = 3,
        kAttentionSounds = 4,
        kUsingLightGun = 5,
        kStartIndex = 6,
        kMapName = 7,
        kMapDesc = 8,
    };

    virtual ~SClientConnect() = default;
    // Takes the other's values, and those of its items of the same names. Only from a longer list does it
    // also take the items that it lacks.
    virtual void CopyFrom(const SClientConnect& other);

    SObjectDef m_Values;
    // Of each, only the values that differ from the library's definition of that name.
    SOwningObjectDefList m_lItems;
};

// Online play ------------------------------------------------------------------------------------

enum class SSessionKind : int32_t {
    Internet = 1, // the game at the address in the property "Join"
    Lan = 2,
};

enum class SOnlineGameType : uint16_t { OpenHunt = 0, Competitive = 2, HunterVersusDeer = 3 };

// A game that the library has found.
struct SSessionEntry {
    static constexpr uint32_t kPasswordRequired = 0x400;

    enum GameFlag : uint32_t {
        kNoSwearing = 0x001,
        kSafetyWarning = 0x002,
        kEventLog = 0x004,
        kDedicated = 0x008, // the server itself counts among the players
        kMuzzleLoaders = 0x010,
        kArchery = 0x020,
        kSportingArms = 0x040,
        kAmbientAnimals = 0x100,
        kDangerousAnimals = 0x200,
    };
    static constexpr uint32_t kArmsMask = kMuzzleLoaders | kArchery | kSportingArms;
    // The game flags' top byte is the version, in tenths above 1.0.
    static constexpr int kVersionShift = 24;

    // A name is the host's property "Host", which begins with "(I) ", "(II) " or "(III) " for the skill;
    // then this byte; then the map's display name, a comma, and "(EF)", "(LF)", "(EW)" or "(LW)".
    static constexpr char kNameSeparator = '\xFF';

    uint32_t sessionFlags = 0;
    int32_t maxPlayers = 0;
    int32_t players = 0;
    std::string name;
    SOnlineGameType gameType = SOnlineGameType::OpenHunt;
    uint16_t floodLimit = 0;
    uint16_t timeLimit = 0;
    uint16_t killLimit = 0;
    int32_t date = 0; // in the game, as seconds since 1970; 0 or less for none
    uint32_t gameFlags = 0;
};

// The program points at the entries until it next asks for the list or calls ReleaseMultiplayer.
using SSessionList = std::list<SSessionEntry>;

// Traffic in bytes. The net graph reads and clears both for each column that it draws; 256 is full scale.
struct SCommStatistics {
    uint32_t sent = 0;     // the lower bar
    uint32_t received = 0; // the upper bar
};

// The program's callbacks ------------------------------------------------------------------------

// Game layouts are drawn in the 3D pass and overlay layouts after it.
enum class SLayoutRequest : int32_t {
    ShowGame = 0,
    UpdateGame = 1, // only has the layouts evaluated afresh, as every request does
    RemoveGame = 2,
    ShowEndOverlay = 3, // takes the mouse and gives it back to the player; ends a dedicated server
    ShowOverlay = 4,    // takes no input
    UpdateOverlay = 5,
    RemoveOverlay = 6,
};

// `data` begins with a page number, an int32_t, wherever one is needed.
enum class SJournalOperation : int32_t {
    CountPages = 0, // writes the number to `data`
    ReadPage = 1,   // overwrites `data` with those of the page's texts that fit, each terminated
    AddEntry = 2,   // the text follows the page number
    DeletePage = 3, // later pages move up
    Clear = 4,
};

enum SMouseMode : int32_t {
    kMouseMovesToGame = 0x1,
    kMouseClicksToGame = 0x2,
};

// What `getMouseState` returns.
enum SMouseStateBit : int32_t {
    kMouseLeftPressed = 0x1,
    kMouseLeftHeld = 0x2,
    kMouseRightPressed = 0x4,
    kMouseRightHeld = 0x8,
};

// The only selector that `getJoinAddress` answers.
inline constexpr int kJoinAddressSelector = -77;

// Those marked "hunt" do nothing and return false unless the in-hunt screen is the current one.
struct SGameCallbacks {
    static constexpr int32_t kSize = 140;

    int32_t size = kSize; // a tag for this form of the table, whatever its size in memory

    // Fills the program's record from the settings and the hunter, for SParser::InitSession. False for a null
    // pointer, as are the next one and registerWindow and unregisterWindow.
    bool (*getEngineSettings)(SEngineSettings** settings) = nullptr;
    // Fills the program's record anew.
    bool (*getClientConnect)(SClientConnect** setUp) = nullptr;
    // Items go back to the hunter, and statistics are added to the hunter's.
    bool (*storeHuntResults)(SClientConnect* results) = nullptr;
    // Hunt. The next frame draws the script once, and saves it as a numbered bitmap in that folder. False
    // without a script or a folder, or for a size outside the display's.
    bool (*addScreenshotLayout)(int width, int height, bool keepViewActors, const char* script,
                                const char* folder) = nullptr;
    // Hunt. The id is the script's index among the client's layout scripts: false for a request that is none
    // of SLayoutRequest, for an id past them that is to be shown, and for a removal of one that is not shown.
    bool (*showLayout)(SLayoutRequest request, int id) = nullptr;
    // While captured, the mouse aims and shows no cursor.
    bool (*setInputCapture)(bool capture) = nullptr;
    // Has the current screen renew its hover state.
    bool (*sendMousePosition)() = nullptr;
    // Runs one console line. False for a null one.
    bool (*executeCommand)(const char* line) = nullptr;
    bool (*renderFrame)() = nullptr;
    bool (*sendMousePosition2)() = nullptr;
    // The buffers are lent, and may be null. The session container's sound names count from 1.
    SDXSoundBuffer* (*getListedSoundBuffer)(int number, bool in3D) = nullptr;
    SDXSoundBuffer* (*getSoundBuffer)(const char* fileName, bool in3D) = nullptr;
    // Points the engine settings at a file of the maps' folder. False for a name that could lead elsewhere, or
    // that is empty or longer than the host's file names (255 bytes).
    bool (*setMapName)(const char* fileName) = nullptr;
    // False for a null text, and before the screens start, when there is no console to show it.
    bool (*consolePrint)(const char* text) = nullptr;
    // Draws and presents the renderer's session alone.
    bool (*renderWorld)() = nullptr;
    // The hunter's journal. Returns the number of bytes written.
    int (*journal)(SJournalOperation operation, void* data, int size) = nullptr;
    // Hunt. Mode 1 slows the mouse, and every mode but 0 draws the model of that index among the sound names
    // in place of the view-model world. `rectangle` is four floats or null; the result says which.
    bool (*setViewModel)(uint8_t mode, int index, const float* rectangle) = nullptr;
    // Hunt. The script is drawn into that texture of the renderer in every frame. False for a texture id below 0,
    // and for hiding where nothing was shown.
    bool (*showTextureLayout)(int textureId, bool show, const char* script) = nullptr;
    // What is registered, a font for one, keeps its surfaces across display restarts.
    bool (*registerWindow)(SResource* resource) = nullptr;
    bool (*unregisterWindow)(SResource* resource) = nullptr;
    // The program keeps the pointer until it is handed another list, or null. It ignores the three values.
    bool (*updateGameList)(SGameSpyServerList* servers, int, int, int) = nullptr;
    // Among what the hunter carries, and then among what is stored.
    SObjectDef* (*findHunterObject)(const char* name) = nullptr;
    // The address that the player typed last; false when there is none or it does not fit.
    bool (*getJoinAddress)(int selector, char* buffer, int size) = nullptr;
    int (*getSoftwareRendering)() = nullptr;
    // The hunter gets copies.
    bool (*addTrophies)(const SObjectDefList* trophies) = nullptr;
    const char* (*getMachineId)() = nullptr;
    // The library's own: the program leaves it as GetCallbacks filled it.
    void (*reserved)() = nullptr;
    // Hunt. Calls SetStartPosition with the last click on the start map.
    bool (*sendStartPosition)() = nullptr;
    // "Group:name". Give each one back.
    SResource* (*getCatalogResource)(const char* name, SResourceKind kind) = nullptr;
    bool (*releaseCatalogResource)(SResource* resource) = nullptr;
    SInputObj* (*getInputObject)() = nullptr;
    // As the windows saw it last; true while the left button is down.
    bool (*getLastMouseEvent)(int* x, int* y) = nullptr;
    // The captured mouse's last poll, and its difference from the one before. Returns SMouseStateBits.
    int (*getMouseState)(int* x, int* y, int* dx, int* dy) = nullptr;
    // SMouseMode bits for the in-hunt screen. False for other bits, and when no screen is current.
    bool (*setMouseMode)(int bits) = nullptr;
};

// The library's entry points ---------------------------------------------------------------------

// Define them in this namespace, and they are exported under their plain names. Any may be left out, but
// without SessionCommand no hunt starts and nothing is drawn in 3D. None may throw: the program would end,
// or refuse the start of a session (game_dll.h tells which exceptions are let through).
namespace game_library {
#pragma GCC visibility push(default)
extern "C" {

// First of all. The container lives as long as the program; it has no paths, catalog or renderer yet.
int Initialize(SGameItems* items);
// Then these two, in this order. The table lives only for the call: copy it.
void GetCallbacks(SGameCallbacks* table);
void SetCallbacks(const SGameCallbacks* table);
// After the start-up scripts, once the paths are set. By its end the actions and the objects exist.
int GameSetup();
// Once in each pass of the main loop, and of a modal dialog's.
void Update();

// A console line that nothing else took.
int ParseCommand(const char* line);
// Every line goes here while ObjectParseIsParsing.
int ObjectParse(const char* line);
bool ObjectParseIsParsing();
// The action's index among the session container's actions, and an SActionState.
int DoCommand(int action, int pressState, const char* arguments);

// An SGameState, or a state of the library's own.
int16_t GetState();
// 0 is a refusal, for which GetLastSessionError gives the reason.
int SessionCommand(SSessionCommand command, int argument);
int GetLastSessionError(char* buffer, int size);
void SetStartPosition(float x, float y, float z);
// After the overlay layouts of each hunt frame.
void PostRender(SDC* target);

void SetProperty(const char* name, const char* value);
// Null for a property that it does not have.
const char* GetProperty(const char* name);
void GetObjectList(SObjectDefList** objects);
void GetCheats(SDataCollection** cheats);

// A season hunt's world and its deer, which the hunter's file keeps between two hunts.
void SaveWorld(SArchive* archive);
void LoadWorld(SArchive* archive);
void ClearWorld();
void SaveVSDeer(SArchive* archive);
void LoadVSDeer(SArchive* archive);
void SaveVSLog(int first, int second);

// These three may return null.
const SSessionList* GetAvailableSessions(SSessionKind kind);
SClientList* GetClientList();
SCommStatistics* GetComm();
void StopAsyncEnumeration();
void ReleaseMultiplayer();
}
#pragma GCC visibility pop
} // namespace game_library
