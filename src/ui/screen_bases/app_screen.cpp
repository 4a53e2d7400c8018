/*
 * Puts a screen from the catalog inside this one as its content and runs its life from loading to
 * leaving. Entering clears the flags for voice, ambient sound and music, and the next draw sets
 * each and starts its sound. A slide disables the buttons and ends in steps: an update finds it
 * finished and gives the buttons back, a draw marks the end as seen, and the following update
 * calls OnSlideDone. Buttons are remembered by id and looked up again when needed.
 */
#include "ui/screen_bases/app_screen.h"

#include "actors/session/game_items.h"
#include "core/settings/config_data.h"
#include "core/values/object_def.h"
#include "display/fonts/font.h"
#include "platform/system/clock.h"
#include "ui/controls/button_text_list.h"
#include "ui/host.h"
#include "ui/screen_bases/multi_font_text_box.h"
#include "ui/screen_bases/screen_fonts.h"

#include <utility>

DEFINE_CLASS_RECORD(SAppScreen, SScreen, 1);

namespace {

// Controls with these ids take the screen's two fonts.
constexpr int kGlobalFontControl = 0xFFFF;
constexpr int kMenuFontControl = 0xFFFE;

} // namespace

SAppScreen::SAppScreen() = default;

SAppScreen::~SAppScreen()
{
    // The host is told while the fonts still exist; the members let go of them only after this
    // body.
    for (SFont* font : {m_pGlobalFont1.get(), m_pFont01.get()})
        if (font)
            UiHost().UnregisterWindow(font);
}

bool SAppScreen::LoadScreen()
{
    // Without a catalog nothing is acquired, and the test below reports failure unless content was
    // already there.
    if (SCatalog* catalog = UiHost().GetCatalog())
        m_pContent = catalog->Acquire<SScreen>(SResourceKind::Screen, GetScreenGroup(), GetScreenName());
    if (!m_pContent)
        return false;

    m_pContent->SetParent(this);
    // A group can be formed and moved before the first slide.
    m_Slide.SetWindow(m_pContent.get());
    // From here on the steps search the content's children, so they need the content in place.
    PrepareContentFonts();
    CreateToolTips();
    CollectButtons();
    return true;
}

// The content was loaded without a display, so its fonts have no surfaces yet.
void SAppScreen::PrepareContentFonts()
{
    SUiHost& host = UiHost();
    for (const SWindow* child : m_pContent->GetChildren()) {
        if (SFont* font = child->GetFont()) {
            font->LoadSheet({}, host.GetDisplay());
            host.RegisterWindow(font);
        }
    }
    // The two controls get the screen's fonts as they are at this moment. OnEnter acquires the
    // fonts but does not pass them on, so they must be there before this runs.
    if (SWindow* control = FindControl(kGlobalFontControl))
        control->SetFont(m_pGlobalFont1.get());
    if (SWindow* control = FindControl(kMenuFontControl))
        control->SetFont(m_pFont01.get());
}

bool SAppScreen::CreateScreen(uint32_t style, const SRect& rect, int screenNumber)
{
    if (m_pContent)
        ShareInterfaceSounds(*m_pContent);
    return SScreen::CreateScreen(style, rect, screenNumber);
}

bool SAppScreen::CreateScreen(const SRect& rect, platform::Window* owner)
{
    m_pOwner = owner;
    return CreateScreen(0, rect, GetScreenNumber());
}

void SAppScreen::OnEnter()
{
    RecordEnterTime();
    m_Voices.ForgetEntryVoice();
    // Clearing the three flags makes the first draw after each entry start the sounds again.
    m_bEntryVoiceDone = m_bAmbientDone = m_bMusicDone = false;
    LoadVoices();
    if (!m_bNoToolTips)
        ShowToolTipGroup(m_strToolTipGroup);
    // The fonts are kept when the screen is left, so a later entry does not acquire them again.
    if (!m_pGlobalFont1)
        m_pGlobalFont1 = AcquireScreenFont("GlobalFont1");
    if (!m_pFont01)
        m_pFont01 = AcquireScreenFont("Font01");
}

void SAppScreen::OnLeave()
{
    m_Voices.ReleaseEntryVoice();
    ReleaseVoices();
    HideToolTips();
    // Left in mid-slide: another screen with this content would take the buttons for disabled ones.
    if (m_bButtonsDisabled)
        RestoreButtons();
}

int SAppScreen::Draw(SDC* target)
{
    const int result = SScreen::Draw(target);
    // The picture comes first and the sounds follow. The exchange sets the flag before the call,
    // so each sound starts once per entry even if starting it led to another draw.
    if (!std::exchange(m_bEntryVoiceDone, true))
        PlayEntryVoice();
    if (!std::exchange(m_bAmbientDone, true))
        StartAmbient();
    if (!std::exchange(m_bMusicDone, true))
        StartMusic();
    // Set only after a draw that followed the slide's last update, so its final position has been
    // painted before OnSlideDone runs.
    m_bSlideSeen |= m_bSlideFinished;
    return result;
}

// Gives no description while the next draw still has something to do besides painting: a sound to
// start or a finished slide to mark as seen.
bool SAppScreen::DescribeAppScreen(SDrawnState& state) const
{
    if (!m_bEntryVoiceDone || !m_bAmbientDone || !m_bMusicDone || m_bSlideFinished != m_bSlideSeen)
        return false;
    return DescribeWindow(state);
}

void SAppScreen::OnUpdate()
{
    // This branch is taken on every update until the flag is cleared, as RestartSlide does, and
    // the slide is not updated meanwhile.
    if (m_bSlideSeen)
        return OnSlideDone();
    if (m_Slide.Update()) {
        m_bSlideFinished = true;
        if (m_bButtonsDisabled)
            RestoreButtons();
    }
}

void SAppScreen::RecordEnterTime()
{
    m_dwEnterTime = platform::Ticks();
}

uint32_t SAppScreen::GetMillisecondsSinceEnter() const
{
    // Unsigned subtraction stays right when the tick count wraps: entered at 0xFFFFFFF0 and asked
    // at 0x10, it gives 32.
    return platform::Ticks() - m_dwEnterTime;
}

void SAppScreen::DrawTextBox(const GMultiFontTextBox& box, SDC* target)
{
    if (target)
        box.Draw(*target);
}

// The slide and the buttons ----------------------------------------------------------------------

void SAppScreen::StartSlide(bool in, int nextScreen, SSlideMode mode, SSlidePhase phase, SWindow* anchor)
{
    // The slide gets its target, mode and phase before it starts. The buttons are disabled last,
    // and the update that finds the slide finished enables them again.
    AimSlide(nextScreen, mode, anchor);
    m_Slide.SetPhase(phase);
    PlayPressSound(phase != SSlidePhase::In);
    RestartSlide(in);
    DisableButtons();
    if (!in)
        HideToolTips();
}

void SAppScreen::CancelSlide(bool in)
{
    // The slide is started again without a target or mode rather than dropped, so its end still
    // passes through OnUpdate, which restores any buttons that StartSlide disabled.
    AimSlide(SButtonSlide::kNoScreen, SSlideMode::None, nullptr);
    RestartSlide(in);
}

void SAppScreen::AimSlide(int nextScreen, SSlideMode mode, SWindow* anchor)
{
    m_Slide.SetWindow(GetContentWindow());
    m_Slide.SetNextScreen(nextScreen);
    m_Slide.SetMode(mode);
    m_Slide.SetAnchor(anchor);
}

void SAppScreen::RestartSlide(bool in)
{
    m_Slide.Start(in);
    m_bSlideFinished = m_bSlideSeen = false;
}

// Records the direct children that are buttons or derived from them. Ids are kept instead of
// pointers, so a button that has since gone is simply not found. One added later is covered only
// after another call.
void SAppScreen::CollectButtons()
{
    ClearButtonList();
    if (m_pContent)
        for (const SWindow* child : m_pContent->GetChildren())
            if (child->IsKindOf(SButton::kClassRecord))
                m_Buttons.push_back({child->GetId()});
}

void SAppScreen::DisableButtons()
{
    // A second pass would note every button as one that was disabled before.
    if (std::exchange(m_bButtonsDisabled, true))
        return;
    for (ButtonDisabledType& record : m_Buttons) {
        if (SWindow* button = FindControl(record.id)) {
            // The state is noted before the change, so that a button which was already disabled
            // stays so after the slide while the others are enabled again.
            record.wasDisabled = !button->IsEnabled();
            button->Enable(false);
        }
    }
}

void SAppScreen::RestoreButtons()
{
    for (const ButtonDisabledType& record : m_Buttons)
        if (SWindow* button = FindControl(record.id); button && !record.wasDisabled)
            button->Enable(true);
    m_bButtonsDisabled = false;
}

// Builds a button from the catalog's shared pattern, and returns null when there is no catalog or
// no pattern. The screen owns the result, so the caller must not delete it.
SButtonTextList* SAppScreen::CreateListButton(int id, int x, int y, int textX, int textY, int extra1, int extra2)
{
    SUiHost& host = UiHost();
    SCatalog* catalog = host.GetCatalog();
    const auto pattern = catalog ? catalog->Acquire<SButton>(SResourceKind::Button, "Common", "ButtonList") : nullptr;
    if (!pattern)
        return nullptr;

    SButtonTextList& button = *m_aListButtons.emplace_back(std::make_unique<SButtonTextList>());
    // The id, place and caption settings have to follow the clone, which would otherwise overwrite
    // them with the pattern's.
    pattern->Clone(&button);
    button.SetId(id);
    // The clone has whatever images the catalog found, and loading would add them a second time.
    if (const SGameItems* items = host.GetGameItems(); items && button.GetResourceCount() == 0)
        button.LoadFromDirectory(items->m_sBasePath, {});

    // The first image gives the size, so it is read after any loading. At x 10 and y 5 an image of
    // 40 by 20 makes a rectangle of that size there; without an image the size is empty.
    const SResource* image = button.GetResource(0);
    button.SetRect(SRect::At({x, y}, image ? SSize{image->GetWidth(), image->GetHeight()} : SSize{}));
    button.SetCaptionOffset({textX, textY});
    button.SetCaptionFormat(kCaptionLeft);
    button.SetExtraValues(extra1, extra2);
    button.SetParent(m_pContent.get());
    BindToolTip(id);
    return &button;
}

// Tool tips --------------------------------------------------------------------------------------

void SAppScreen::CreateToolTips()
{
    // The tips need the content as parent, and are created only once.
    if (!m_pContent || m_ToolTips.GetControl())
        return;
    m_ToolTips.Create(*m_pContent);
    // The first name that is not empty wins, from the screen's own tip group to its resource
    // group. It is remembered because OnEnter shows the tips under it.
    for (const std::string_view name : {GetToolTipGroup(), GetScreenName(), GetScreenGroup()}) {
        if (!m_bNoToolTips && !name.empty()) {
            m_strToolTipGroup = name;
            AddToolTipGroup(name);
            break;
        }
    }
    LoadToolTips();
}

void SAppScreen::LoadToolTips()
{
    const SObjectDefList* objects = UiHost().GetObjectList();
    if (const SObjectDef* texts = objects ? objects->Find("ToolTips") : nullptr)
        m_ToolTips.Load(*texts);
}

void SAppScreen::ShowToolTipGroup(std::string_view name)
{
    // Without a configuration no tips are shown, just as when the setting is off.
    if (const CConfigData* config = UiHost().GetConfig(); config && config->system.sys_tooltips)
        m_ToolTips.Show(name);
}

// Sounds -----------------------------------------------------------------------------------------

void SAppScreen::PlayVoice(std::string_view name, bool gendered)
{
    // A gendered "Hello" is played as "Hello_male" or "Hello_female"; any other name is used
    // unchanged.
    m_Voices.Play(std::string(name) + (!gendered ? "" : s_bMaleHunter ? "_male" : "_female"));
}

void SAppScreen::PlayEntryVoice()
{
    m_Voices.PlayEntryVoice(GetVoiceList(), m_bVoiceNoRepeat);
}

void SAppScreen::PlayPressSound(bool down)
{
    PlayNamedSound(down ? "interface:ms-interface-down" : "interface:ms-interface-up");
}

void SAppScreen::PlayCameraClick()
{
    PlayNamedSound("Item:is-cameraclick01");
}

void SAppScreen::StopMusic()
{
    PlayMusicLoop({});
    // With the flag cleared, the next draw calls StartMusic again.
    m_bMusicDone = false;
}
