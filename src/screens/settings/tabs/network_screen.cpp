/*
 * Fills the tab for the cursor hand, favourite address, shadows, connection, CPU, time scale,
 * snapshot and bots, and starts the Internet update from a button. ShowSettings copies the config
 * into the controls, clamping or mapping stored values that have no place there, and ApplySettings
 * copies the choices back at Ok. The hand, the shadow quality and the snapshot setting live in
 * members in between: clicks change them, and Ok reads them from there. IsChange picks the
 * controls that mark the tab as changed, without which Ok passes it by.
 */
#include "screens/settings/tabs/network_screen.h"

#include "app/graphics/graphics.h"
#include "app/hub/game_objects.h"
#include "core/settings/config_data.h"
#include "core/text/text.h"
#include "platform/system/processor.h"
#include "screens/common/control_values.h"
#include "ui/screen_bases/screen_fonts.h"

#include <algorithm>

namespace {

using enum SNetworkScreen::Control;

// A text's position is the value stored, so the order matters: sys_connection 0 is Modem and 1 is
// Broadband.
constexpr std::string_view kNetSpeeds[] = {"Modem", "Broadband"};
constexpr std::string_view kCpuModes[] = {"Legacy", "Enhanced"};
// Indexed directly by m_iShadowQuality, which must therefore stay within 0 to 2.
constexpr std::string_view kShadowQualities[] = {"Low", "Medium", "High"};
constexpr int kShadowQualityCount = std::size(kShadowQualities);
constexpr int kMostTimeScale = 100;
constexpr int kMostBots = 8;

// Ties a check box to the value kept in sys_autosnapdeer, which is not its position: All Deer
// comes first but is stored as 3.
struct SnapshotChoice {
    int id;
    std::string_view caption;
    int setting;
};

// The last one also stands for any other setting.
constexpr SnapshotChoice kSnapshotChoices[] = {
    {kSnapshotAllDeer, "All Deer", 3}, {kSnapshotMaleDeer, "Male Deer", 2}, {kNoSnapshot, "No Snapshot", 0}};

// The update button is absent, so starting an update does not by itself make Ok apply this tab.
constexpr int kSettingControls[] = {
    kFavouriteAddress, kAnimalShadows,   kAmbientShadows,   kNetSpeed,   kCpuMode, kShadowQuality,
    kTimeScale,        kSnapshotAllDeer, kSnapshotMaleDeer, kNoSnapshot, kBots};

bool IsHand(int id)
{
    return id >= kFirstHand && id <= kLastHand;
}

// Takes the hand from the last character of the cursor's name: "HuntHand2" gives 2, and 8011 + 2
// is still a hand's id. "HuntHand7" would give 8018, past the last hand, so it falls back to 0, as
// do an empty name and one that ends in a letter.
int HandOfCursor(std::string_view name)
{
    const int hand = name.empty() ? 0 : name.back() - '0';
    return IsHand(kFirstHand + hand) ? hand : 0;
}

std::string DescribeCapabilities(const platform::Processor& processor)
{
    // Plain 3DNow is named just when its extensions are absent, so a processor with both gets one
    // entry for them.
    const std::pair<bool, const char*> capabilities[] = {
        {processor.hasConditionalMove, " P6"},
        {processor.hasMmx, " MMX"},
        {processor.has3DNowExtensions, " 3DNowExtensions"},
        {processor.has3DNow && !processor.has3DNowExtensions, " 3DNow"},
        {processor.hasSse, " SSE"},
    };
    std::string text = "CPU Detected Capabilities:";
    for (const auto& [present, name] : capabilities)
        text += present ? name : "";
    return text;
}

} // namespace

void SNetworkScreen::CreateControls()
{
    SetControlCaption(*this, kUpdateButton, "Internet Update", kCaptionCenter);
    SetCheckCaption(*this, kAnimalShadows, "Animal & Msc");
    SetCheckCaption(*this, kAmbientShadows, "Acnt.Model");
    for (const SnapshotChoice& choice : kSnapshotChoices)
        SetCheckCaption(*this, choice.id, choice.caption);
    AddListButton(kNetSpeed, {412, 280}, "Net Speed", kNetSpeeds);
    AddListButton(kCpuMode, {204, 400}, "CPU", kCpuModes);
    EnableControl(*this, kUpdateProgress, false);
    CreateTextControls();
    CreateScrollBars();
}

void SNetworkScreen::CreateTextControls()
{
    for (const int id : {kFavouriteAddress, kLastUpdate}) {
        if (SWindow* control = FindControl(id)) {
            control->SetFont(LoadListMenuFonts(*control));
            control->SetText({});
            control->SetStyle(kTextCtrlCenter);
        }
    }
    for (int id = kFirstLabel; id <= kLastLabel; ++id)
        if (SWindow* label = FindControl(id))
            label->SetFont(LoadListMenuFonts(*label));
}

void SNetworkScreen::CreateScrollBars()
{
    if (auto* bar = FindControl<SScrollBar>(kTimeScale)) {
        bar->SetRange(1, kMostTimeScale);
        // The callback keeps the text beside the bar in step while the player drags; the config is
        // not touched until Ok.
        bar->SetChangeCallback([this](int position) { OnTimeScaleChanged(position); });
    }
    if (auto* bar = FindControl<SScrollBar>(kBots)) {
        bar->SetRange(0, kMostBots);
        bar->SetChangeCallback([this](int position) { OnBotsChanged(position); });
    }
}

void SNetworkScreen::ShowSettings()
{
    const CConfigData& config = Hub().GetConfig();
    m_Update.m_UpdateSettings = GetUpdateSettings();
    // A cursor whose name ends in no known hand shows as hand 0, and becomes "HuntHand0" if this
    // tab is then applied.
    m_iHand = HandOfCursor(config.graphics.gfx_cursor);
    ShowCheck(*this, kFirstHand + m_iHand, true);
    SetControlText(*this, kFavouriteAddress, config.server.srv_favoriteip);
    SetControlText(*this, kUpdateStatus, {});
    SetControlText(*this, kLastUpdate, config.system.sys_lastupdate);

    // The clamp guards the array lookup in ShowShadowQuality: a stored 7 shows as High, a negative
    // value as Low.
    ShowShadowQuality(std::clamp(config.graphics.gfx_shadowquality, 0, kShadowQualityCount - 1));
    ShowCheck(*this, kAnimalShadows, config.graphics.gfx_shadowtolvaren);
    ShowCheck(*this, kAmbientShadows, config.graphics.gfx_shadowambient);
    ShowChoice(*this, kNetSpeed, config.system.sys_connection);
    ShowAutoSnapshot(config.system.sys_autosnapdeer);

    ShowScrollPos(*this, kTimeScale, config.system.sys_timescale);
    // The text is written here too, so that it does not depend on the bar reporting its new
    // position. A stored 0 reads as 1, the low end of the bar's range.
    OnTimeScaleChanged(std::clamp(config.system.sys_timescale, 1, kMostTimeScale));
    ShowScrollPos(*this, kBots, config.system.sys_numberbots);
    OnBotsChanged(std::clamp(config.system.sys_numberbots, 0, kMostBots));
    ShowCpuInfo();
}

void SNetworkScreen::ShowShadowQuality(int quality)
{
    m_iShadowQuality = quality;
    SetControlCaption(*this, kShadowQuality, kShadowQualities[quality], kCaptionCenter);
}

// Finds the box for a stored setting, and remembers the setting of that box rather than the one
// passed in. A stored 1 matches no row, so No Snapshot is checked and Ok would write 0.
void SNetworkScreen::ShowAutoSnapshot(int setting)
{
    const auto* chosen = std::ranges::find(kSnapshotChoices, setting, &SnapshotChoice::setting);
    if (chosen == std::end(kSnapshotChoices))
        --chosen;
    m_iAutoSnapshot = chosen->setting;
    // Compares addresses, so exactly one box ends up checked and the other two are cleared.
    for (const SnapshotChoice& choice : kSnapshotChoices)
        ShowCheck(*this, choice.id, &choice == chosen);
}

void SNetworkScreen::ShowCpuInfo()
{
    const platform::Processor processor = platform::IdentifyProcessor();
    SetControlText(*this, kCpuCapabilities, DescribeCapabilities(processor));
    SetControlText(*this, kCpuSpeed,
                   FormatText("CPU Speed: %d Mhz, Manufacturer: \"%s\"", processor.megahertz, processor.maker.c_str()));
    // Folds any value but 0 into position 1, Enhanced.
    ShowChoice(*this, kCpuMode, Hub().GetConfig().system.sys_enhancedcpu != 0);
}

void SNetworkScreen::OnTimeScaleChanged(int position)
{
    SetControlText(*this, kTimeScaleText, FormatText("1 Real Minute = %d game minute(s)", position));
}

void SNetworkScreen::OnBotsChanged(int position)
{
    SetControlText(*this, kBotsText, std::to_string(position));
}

// Ignores the code, so that typing an address or moving a scroll bar counts as well as a click.
bool SNetworkScreen::IsChange(int id, int) const
{
    return IsHand(id) || std::ranges::count(kSettingControls, id) != 0;
}

// Changes the members and the controls but not the config, so Cancel has nothing to undo for them.
// The update is the exception: it starts at once.
void SNetworkScreen::OnClick(int id, int)
{
    if (IsHand(id))
        m_iHand = id - kFirstHand;
    else if (id == kUpdateButton)
        m_Update.StartUpdate();
    else if (id == kShadowQuality)
        ShowShadowQuality((m_iShadowQuality + 1) % kShadowQualityCount);
    else if (id >= kSnapshotAllDeer && id <= kNoSnapshot)
        ShowAutoSnapshot(kSnapshotChoices[id - kSnapshotAllDeer].setting);
}

void SNetworkScreen::ApplySettings()
{
    CConfigData& config = Hub().GetConfig();
    if (const SWindow* address = FindControl(kFavouriteAddress))
        config.server.srv_favoriteip = address->GetText();
    ApplyCursor();

    ReadCheck(*this, kAmbientShadows, config.graphics.gfx_shadowambient);
    ReadCheck(*this, kAnimalShadows, config.graphics.gfx_shadowtolvaren);
    // No control on this tab stands for tree shadows; applying it turns them off.
    config.graphics.gfx_shadowtree = 0;
    config.graphics.gfx_shadowquality = m_iShadowQuality;

    ReadChoice(*this, kNetSpeed, config.system.sys_connection);
    ReadChoice(*this, kCpuMode, config.system.sys_enhancedcpu);
    // The same choice also goes to the hub's switches, which hold their own copy beside the
    // config's.
    ReadChoice(*this, kCpuMode, Hub().GetSwitches().enhancedCpu);
    ReadScrollPos(*this, kTimeScale, config.system.sys_timescale);
    ReadScrollPos(*this, kBots, config.system.sys_numberbots);
    config.system.sys_autosnapdeer = m_iAutoSnapshot;
}

// Loads the cursor just when its name differs from the stored one other than in case, so applying
// the tab for another setting does not reload it.
void SNetworkScreen::ApplyCursor()
{
    SString& cursor = Hub().GetConfig().graphics.gfx_cursor;
    if (const std::string name = FormatText("HuntHand%i", m_iHand); !EqualsNoCase(name, cursor)) {
        cursor = name;
        Hub().GetGraphics().LoadCursor(name);
    }
}
