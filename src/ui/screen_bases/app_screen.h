// SAppScreen, the base of every game screen. It takes its controls from the catalog as one content
// window, which several screens may share, and adds sounds, tool tips and the slide. The screen manager
// makes each screen once: construction, LoadScreen, CreateScreen.
//
// A screen does not switch to another while its controls are in view. It calls SlideIn from OnEnter and
// SlideOut from a click, and asks for the next screen in OnSlideDone, when HasSlidOut.
#pragma once

#include "core/resources/catalog.h"
#include "ui/screen_bases/button_slide.h"
#include "ui/screen_bases/screen_sounds.h"
#include "ui/screen_bases/screen_tool_tips.h"
#include "ui/windows/screen.h"

class GMultiFontTextBox;
class SButtonTextList;

namespace platform {
class Window;
}

// What the screens are laid out for.
inline constexpr SSize kScreenSize{640, 480};

class SAppScreen : public SScreen {
    DECLARE_CLASS_RECORD;

    using VoiceList = std::span<const std::string_view>;

    SAppScreen();
    ~SAppScreen() override;

    // The first one after an entry starts the entry voice, the ambient loop and the music.
    int Draw(SDC* target) override;
    void DrawBackground(SDC&) override {}
    bool CreateScreen(uint32_t style, const SRect& rect, int screenNumber) override;
    // Leaves the slide as the last visit left it: start or cancel one.
    void OnEnter() override;
    // The ambient loop and the music play on into the next screen.
    void OnLeave() override;
    // May switch screens, through OnSlideDone.
    void OnUpdate() override;

    // False when the catalog lacks the content. The screen then works, and shows nothing.
    virtual bool LoadScreen();
    virtual SScreen* GetContentWindow() const { return m_pContent.get(); }

    // What a screen says of itself. Group and name find the content; an empty name is the group's first.
    virtual std::string_view GetTitle() const { return {}; }
    virtual std::string_view GetScreenGroup() const { return {}; }
    virtual std::string_view GetAmbientSound() const { return {}; }
    virtual VoiceList GetVoiceList() const { return {}; }
    virtual std::string_view GetMusic() const { return {}; }
    virtual std::string_view GetScreenName() const { return {}; }
    // When empty, the screen's name or else its group stands in.
    virtual std::string_view GetToolTipGroup() const { return {}; }

    // A gendered voice is of the group `name` + "_male" or + "_female".
    virtual void PlayVoice(std::string_view name, bool gendered);
    // It can be played after the next OnEnter or LoadVoices.
    virtual void AddVoice(std::string_view group, std::string_view reference) { m_Voices.Add(group, reference); }
    virtual void DrawTextBox(const GMultiFontTextBox& box, SDC* target);
    // At every update from when a slide's end has been drawn until the next slide starts.
    virtual void OnSlideDone() {}
    virtual void PlayEntryVoice();
    virtual void StartAmbient() { PlayAmbientLoop(GetAmbientSound()); }
    virtual void StartMusic() { PlayMusicLoop(GetMusic()); }
    // The buttons are disabled until it ends. The number and the anchor are only kept in the slide.
    virtual void StartSlide(bool in, int nextScreen, SSlideMode mode, SSlidePhase phase, SWindow* anchor = nullptr);
    // A silent slide in which nothing moves, and which ends at the next update.
    virtual void CancelSlide(bool in);
    // To `gfx_res`, as far as the desktop has room. Both restart the display when its size changes.
    virtual void FitToDisplay();
    virtual void RestoreSize640x480();
    virtual void ReleaseUnsharedSounds() { UnloadUnsharedSounds(); }
    // Those that CollectButtons found: the content's direct children, by default as they were loaded.
    virtual void DisableButtons();
    virtual void RestoreButtons();
    virtual void CollectButtons();
    virtual void ClearButtonList() { m_Buttons.clear(); }
    virtual void LoadVoices() { m_Voices.Load(); }
    virtual void ReleaseVoices() { m_Voices.Release(); }

    // The screen manager's form. The owner is the main window.
    bool CreateScreen(const SRect& rect, platform::Window* owner);
    platform::Window* GetOwner() const { return m_pOwner; }
    void SetOwner(platform::Window* owner) { m_pOwner = owner; }

    // Controls -----------------------------------------------------------------------------------

    // Anywhere in the content; null when there is no such control, or it is of another class.
    template <class Control = SWindow>
    Control* FindControl(int id) const
    {
        return m_pContent ? m_pContent->FindChild<Control>(id) : nullptr;
    }
    // From the catalog's "Common:ButtonList"; null without that. The screen owns it.
    SButtonTextList* CreateListButton(int id, int x, int y, int textX, int textY, int extra1, int extra2);

    // The slide ----------------------------------------------------------------------------------

    void SlideIn(SSlideMode mode) { StartSlide(true, SButtonSlide::kNoScreen, mode, SSlidePhase::In); }
    void SlideOut(SSlideMode mode) { StartSlide(false, SButtonSlide::kNoScreen, mode, SSlidePhase::Out); }
    bool HasSlidOut() const { return m_bSlideSeen && !m_Slide.IsSlidingIn(); }
    SButtonSlide& GetSlide() { return m_Slide; }

    // Tool tips ----------------------------------------------------------------------------------

    void CreateToolTips();
    void LoadToolTips();
    // Further groups must be added before LoadScreen.
    void AddToolTipGroup(std::string_view name) { m_ToolTips.AddGroup(name); }
    // While `sys_tooltips` is on. Groups that are shown already stay.
    void ShowToolTipGroup(std::string_view name);
    void SelectToolTipGroup(std::string_view name) { ShowToolTipGroup(name); }
    void HideToolTips() { m_ToolTips.Hide(); }
    void BindToolTip(int id) { m_ToolTips.Bind(id); }
    SToolTipCtrl* GetToolTipControl() const { return m_ToolTips.GetControl(); }

    // Sounds -------------------------------------------------------------------------------------

    void PlayPressSound(bool down);
    void PlayCameraClick();
    // The next Draw starts it again.
    void StopMusic();
    // After OnEnter, which clears it: a screen that was shown before plays no entry voice.
    void SetShownBefore(bool shown) { m_bEntryVoiceDone = shown; }

    // The time of entry --------------------------------------------------------------------------

    // For a screen that does not call this class's OnEnter.
    void RecordEnterTime();
    uint32_t GetMillisecondsSinceEnter() const;

    // Follows the key "Male" of the current hunter's body.
    static inline bool s_bMaleHunter = false;
    // The settings screens' own: whether their controls hold values that are not yet applied.
    bool m_bChanged = false;

protected:
    // The part of a screen's answer to DescribeDrawing that this class draws. False while the next Draw has
    // a sound to start or a finished slide to take note of.
    bool DescribeAppScreen(SDrawnState& state) const;

    bool m_bVoiceNoRepeat = false;
    // Set it before LoadScreen: no group is then chosen, or shown on entry.
    bool m_bNoToolTips = false;
    std::string m_strToolTipGroup = "none"; // shown on entry
    // From the first OnEnter on.
    SResourceRef<SFont> m_pGlobalFont1;
    SResourceRef<SFont> m_pFont01;

private:
    struct ButtonDisabledType {
        int id = 0;
        bool wasDisabled = false;
    };

    void PrepareContentFonts();
    void AimSlide(int nextScreen, SSlideMode mode, SWindow* anchor);
    void RestartSlide(bool in);
    void ResizeDisplay(SSize size);

    platform::Window* m_pOwner = nullptr;
    uint32_t m_dwEnterTime = 0;
    SResourceRef<SScreen> m_pContent;
    SScreenVoices m_Voices;
    bool m_bEntryVoiceDone = false;
    bool m_bAmbientDone = false;
    bool m_bMusicDone = false;
    SButtonSlide m_Slide;
    // The display's size before the last FitToDisplay.
    int32_t m_iSavedWidth = 0;
    int32_t m_iSavedHeight = 0;
    bool m_bSlideFinished = false;
    bool m_bSlideSeen = false; // a frame has been drawn since it finished
    SScreenToolTips m_ToolTips;
    std::vector<ButtonDisabledType> m_Buttons;
    bool m_bButtonsDisabled = false;
    std::vector<std::unique_ptr<SButtonTextList>> m_aListButtons;
};
