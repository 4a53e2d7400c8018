// SCreatePlayerScreen, where hunters are chosen, made, changed and deleted. In list mode a row shows its
// hunter; in edit mode the player types a name and notes, and steps through the bodies and their skins.
// While there is no hunter at all, it is in edit mode and cannot be left.
#pragma once

#include "screens/menus/hunter_bodies.h"
#include "screens/menus/hunter_view_screen.h"

class SCreatePlayerScreen : public SHunterViewScreen {
public:
    // Beside those of the list menu.
    enum Control : int {
        kNotesBox = 100,
        kCancelButton = 106,
        kDoneButton = 107,
        kBodyDescription = 108,
        kNameBox = 200,
        kPreviousSkin = 10000,
        kNextSkin = 10001,
        kNameWell = 10101,
        kNotesWell = 10102,
        kNameLabel = 15000,
        kNotesLabel = 15001,
    };

    SCreatePlayerScreen();

    bool LoadScreen() override;
    void OnEnter() override;
    void OnLeave() override;
    int OnNotify(int id, int code) override;
    void OnMouseWheel(uint32_t flags, int delta, SPoint point) override;
    std::string_view GetScreenGroup() const override;
    std::string_view GetToolTipGroup() const override { return "ChooseHunter"; }
    std::string_view GetAmbientSound() const override { return {}; }
    std::string_view GetMusic() const override { return {}; }

    virtual void LoadBodies();
    // For a hunter who is made elsewhere: the current body, with its first skin.
    virtual void ApplyBodyToHunter(SHunterInfo& hunter);
    // Only when something has changed. False, after telling the player, when the file cannot be written.
    static bool SaveHunterFile();

    bool IsInEditMode() const { return m_bEditMode; }
    void EnterEditMode();
    void LeaveEditMode();
    void UpdateEditControls();
    void TrimNameLeadingBlanks();
    // Whether another hunter has the typed name, in the same case. If so, the player is told.
    bool IsNameTaken();
    // False, with nothing changed, for a name that is empty or taken.
    bool SaveHunter();

    void ShowHunterRows(int first);
    // Shows the selected row's hunter, without making him the current one.
    void UpdateFromSelection();
    void DeleteHunter();

    std::string GetSkinName(int index) const { return m_Bodies.GetSkinName(index); }
    void ShowBody();
    // In place of ShowBody: the body's own models, where that shows the cropped ones.
    void BuildHunterFigure();
    void BuildDeerFigure();
    void UpdateIdlePose();

    // The picture last presented, on one page. Returns the file's path; empty after a failure.
    std::string PrintScreen();

private:
    bool ShowsDeer() const override;

    // Has the models of the body that the entry will show read while the program goes on with its start.
    void PrepareBodyModels();
    void DressControls();
    void ShowHunterList();
    void ShowNameAndNotes();
    // Hides both, and makes that one the displayed one. False when there is nothing to build.
    bool SwitchToFigure(SActor* figure);
    void RevealFigure();
    void OnClick(int id);
    void OnRowClick(int id);
    void OnAccept();
    void OnCancel();
    SHunterInfo* GetSelectedHunter() const;
    std::string GetTypedText(int id) const;

    SHunterBodies m_Bodies;
    SHunterInfo* m_pShownHunter = nullptr;
    SActor* m_pHunterFigure = nullptr;
    SActor* m_pDeerFigure = nullptr;
    bool m_bEditMode = false;
    bool m_bEditingExisting = false;
    bool m_bMustCreate = false;
};
