// SButtonSlide brings a screen's controls up from the bottom edge when the screen is entered, and takes
// them down before it is left. Every SAppScreen has one. Places follow from the time since the start, so
// a slide takes as long at any frame rate.
#pragma once

#include "ui/windows/window.h"

#include <optional>

enum class SSlideMode { None = 0, MenuButtons = 1, ListMenu = 2, Group = 3 };
enum class SSlidePhase { None = 0, In = 1, Out = 2 };

class SButtonSlide : public SObject {
public:
    static constexpr int kNoScreen = -1;

    // The window whose children move.
    void SetWindow(SWindow* content) { m_Screen = content; }
    void SetMode(SSlideMode mode) { m_eMode = mode; }
    void SetPhase(SSlidePhase phase) { m_ePhase = phase; }
    void SetDuration(uint32_t milliseconds) { m_dwDuration = milliseconds; }
    // These two are only kept, for the screen.
    void SetNextScreen(int number) { m_iNextScreen = number; }
    void SetAnchor(SWindow* anchor);

    void Start(bool in);
    // One step. True when there was nothing left to move.
    bool Update();

    // Of the slide that runs, or that ended last.
    bool IsSlidingIn() const { return m_bIn; }
    bool IsBusy() const { return m_bBusy; }
    SSlideMode GetMode() const { return m_eMode; }
    int GetNextScreen() const { return m_iNextScreen; }
    SWindow* GetAnchor() const { return m_Anchor.Get(); }
    int GetAnchorTop() const { return m_iAnchorTop; }

    // Whether a control of that id stays where it is in the present mode.
    bool IsFixed(int id) const;
    void AddExcludedId(int id) { m_ExcludedIds.push_back(id); }
    void RemoveExcludedId(int id);
    // Its index, or -1.
    int FindExcludedId(int id) const;

    // The group moves as one, and comes to rest where its leader stood when it was added: so form it
    // once, while its windows are in place. The first window leads unless a later one is made to.
    void AddGroupWindow(SWindow* window, bool makeLeader = false);
    // Puts the leader's corner there.
    void MoveGroupTo(int x, int y);
    void ClearGroup();

    // A sideways slide, between the two places in each movable child's slide position. The distance is
    // covered in the slide's time. True when all have arrived.
    void SetDistance(int pixels) { m_iDistance = pixels; }
    bool UpdateLinear();
    // The first movable child that lies wholly between the window's top and bottom.
    SWindow* FindFirstShownChild() const;

private:
    struct GroupWindowInfo {
        SWindowRef window;
        SRect rest;
        SPoint offset; // from the leader
    };

    float GetProgress() const;
    int GetDrop(int distance, float progress) const;
    bool StepMenuButtons(SWindow& content, float progress);
    bool StepListMenu(SWindow& content, float progress);
    bool StepGroup(float progress);
    bool StepSideways(SWindow& child, int travelled) const;

    bool m_bBusy = false;
    bool m_bIn = true;
    uint32_t m_dwStart = 0;
    int m_iNextScreen = kNoScreen;
    SSlideMode m_eMode = SSlideMode::None;
    SWindowRef m_Anchor;
    SSlidePhase m_ePhase = SSlidePhase::None;
    int m_iAnchorTop = 0;
    std::vector<int> m_ExcludedIds;
    SWindowRef m_Screen;
    uint32_t m_dwDuration = 300;
    int m_iDistance = 0;
    int m_iMoved = 0; // by the list menu, in this slide
    std::vector<GroupWindowInfo> m_Group;
    std::optional<size_t> m_iLeader;
};
