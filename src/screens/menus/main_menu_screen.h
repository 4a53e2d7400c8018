// SMainMenuScreen, the hub of the front end: the current hunter's figure and summary, and the buttons
// that lead everywhere else. The other set-up screens reach the areas and the hunt's settings through it.
#pragma once

#include "hunter/choices/map_list.h"
#include "platform/programs/signed_program.h"
#include "screens/menus/hunter_bodies.h"
#include "screens/menus/hunter_view_screen.h"

#include <ctime>
#include <optional>

class SHunterInfo;
class SListCtrl;

class SMainMenuScreen : public SHunterViewScreen {
public:
    // The equipment menu shares both.
    static constexpr std::string_view kTitle = "Main Menu";
    static constexpr std::string_view kScreenGroup = "tq4mainmenu";

    enum Control : int {
        kChooseHunter = 1000,
        kSkillLevel = 1010,
        kTypeOfHunt = 1020,
        kTrophyRoom = 1030,
        kSettings = 1040,
        kAbout = 1050,
        kExit = 2000,
        kNext = 2010,
        kSummaryPanel = 3000,
        kSummaryHeading = 3001,
        kSummary = 3331,
    };

    // The kind of hunt from which the player will come back.
    enum class ReturnMode { None, Normal, VirtualSeason };

    SMainMenuScreen();
    ~SMainMenuScreen() override;

    bool LoadScreen() override;
    void OnEnter() override;
    void OnLeave() override;
    int OnNotify(int id, int code) override;
    std::string_view GetTitle() const override { return kTitle; }
    std::string_view GetScreenGroup() const override { return kScreenGroup; }
    std::string_view GetToolTipGroup() const override { return "MainMenu"; }
    VoiceList GetVoiceList() const override;
    // Its figure lies in the world pass, which its scene description tells apart.
    bool DescribeDrawing(SDrawnState& state) const override;

    virtual void LoadHunterDisplayDefs();
    virtual void ReadSeasonalValues(std::vector<SMapSeasonalValue>& values, std::string_view prefix,
                                    const SMapTQ3& zone) const;

    // The hunter ---------------------------------------------------------------------------------

    // The name must match exactly. Without a match there is no current hunter.
    SHunterInfo* SelectHunterByName(std::string_view name);
    std::string GetSkinName(int index) const { return m_Bodies.GetSkinName(index); }
    const SHunterBodies& GetBodies() const { return m_Bodies; }
    void RefreshHunterModel();
    // Loads every body with every skin, so that later changes are quick.
    void PreloadHunterModels();

    // The areas, as in SMapList ------------------------------------------------------------------

    void BuildMapList();
    int GetMapCount() const;
    const SMapData* GetMapData(int index) const;
    void GetMapFile(int index, std::string& file) const;
    void GetMapNameForFile(std::string_view file, std::string& name) const;
    void GetMapFileForName(std::string_view name, std::string& file) const;
    int GetCurrentMapIndex() const;
    void SetCurrentMap(int index);
    std::string GetSeasonalMapName() const;
    bool IsWinterDate() const;
    // One row for each area. Returns their number.
    int FillMapListControl(SListCtrl& list) const;
    // Nothing without a window, or without areas.
    void ShowMapDescription(SWindow* window, int index) const;

    // The next hunt, as in SHuntSettings ---------------------------------------------------------

    int GetSeason() const;
    int GetTimeOfDay() const;
    int GetWeather() const;
    int GetVehicle() const;
    int GetMPMode() const;
    void SetSeason(int season);
    void SetTimeOfDay(int timeOfDay);
    void SetWeather(int weather);
    void SetVehicle(int vehicle);
    void SetMPMode(int mode);
    void PickHuntDate();
    void SetHuntDate(std::time_t date);

    // For other screens --------------------------------------------------------------------------

    // At the next entry, the sights as that hunt left them are copied to the other inventory set.
    void SetReturnMode(ReturnMode mode) { m_eReturnMode = mode; }
    // "Exit" verifies this program once more, and starts it.
    void SetPendingUpdate(std::string path, platform::Trust trust);
    // A copy of "Master" with wider spacing; null when the catalog lacks that.
    SFont* GetMasterFont() const { return m_pMasterFont.get(); }

private:
    struct PendingUpdate {
        std::string path;
        platform::Trust trust;
    };

    void CopyMasterFont();
    SHunterInfo* ResumeLastHunter();
    void SyncSightsAfterHunt(SHunterInfo& hunter);
    SScreenId PrepareNextScreen();
    void Exit();

    std::unique_ptr<SFont> m_pMasterFont;
    SHunterBodies m_Bodies;
    ReturnMode m_eReturnMode = ReturnMode::None;
    std::optional<PendingUpdate> m_oPendingUpdate;
};

// The screen manager's, which makes it when it is first asked for.
SMainMenuScreen& MainMenu();
