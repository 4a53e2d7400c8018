/*
 * Shows and applies the graphics settings: driver, display mode and quality. Two tables tie most
 * quality controls to fields of CGraphicsData, and ShowQuality and ApplyQuality walk them in
 * opposite directions. The lists of modes depend on the driver, so they are rebuilt whenever
 * another one is shown. While a preset is pending its values are shown in place of the stored
 * quality, and a change made here cancels it. ApplySettings fills the config first and then
 * restarts the display from it.
 */
#include "screens/settings/tabs/video_screen.h"

#include "app/graphics/graphics.h"
#include "app/hub/game_objects.h"
#include "app/screens/screen_manager.h"
#include "core/settings/config_data.h"
#include "core/text/text.h"
#include "core/values/data_collection.h"
#include "display/device/draw_drivers.h"
#include "platform/system/message_box.h"
#include "screens/common/control_values.h"
#include "screens/settings/mode_text.h"
#include "screens/settings/tabs/preset_screen.h"
#include "ui/windows/notifications.h"

#include <algorithm>
#include <bit>

namespace {

using enum SVideoScreen::Control;
using Field = int32_t CGraphicsData::*;
using GuidBytes = decltype(CGraphicsData::gfx_driver_guid);

constexpr std::string_view kFilters[] = {"None", "Linear", "Bilinear", "Trilinear", "Anisotropic"};
constexpr std::string_view kQualities[] = {"Low", "Medium", "High"};
constexpr std::string_view kDistances[] = {"Very Near", "Near", "Far", "Farther", "Farthest"};
constexpr std::string_view kBumpModes[] = {"Disable", "Directional", "Positional", "Pos. + Spec."};
constexpr std::string_view kLightTypes[] = {"Directional", "Positional"};
constexpr std::string_view kDensities[] = {"Sparse", "Moderate", "Dense"};
constexpr std::string_view kTreeLods[] = {"Billboard", "Near", "Far", "Farther", "Farthest"};
constexpr std::string_view kFogModes[] = {"Disable", "Auto select", "Pixel fog", "Vertex fog", "Vertex ranged fog"};
constexpr std::string_view kReflectionRanges[] = {"Disable", "Near", "Far", "Farther"};

// With a field, the texts stand for its values first, first + step and so on.
struct ListButton {
    int id;
    std::string_view caption;
    SPoint at;
    // Empty for the buttons whose texts depend on the driver; RefreshModeLists and ListDrivers
    // fill those.
    std::span<const std::string_view> texts = {};
    // Null for the buttons that the table loops must skip, as their values are read and written by
    // code of their own.
    Field field = nullptr;
    // View distance has first 10 and step 5, so its five texts stand for 10, 15, 20, 25 and 30.
    int first = 0;
    int step = 1;
};

constexpr ListButton kListButtons[] = {
    {kHardware, "Hardware", {200, 30}},
    {kFiltering, "Filtering", {200, 85}, kFilters},
    {kTextureQuality, "Tx.Quality", {200, 140}, kQualities, &CGraphicsData::gfx_texturequality},
    {kViewDistance, "View Dist", {200, 195}, kDistances, &CGraphicsData::gfx_landpop, 10, 5},
    {kBumpMode, "Bump Mode", {200, 250}, kBumpModes, &CGraphicsData::gfx_terrainbumptype},
    {kLights, "Lights", {200, 305}, kLightTypes, &CGraphicsData::gfx_lightstype},
    {kDisplay, "Display", {412, 30}},
    {kResolution, "Resolution", {412, 85}},
    {kColourDepth, "Color Dep.", {412, 140}},
    {kTreeDensity, "Tree Dens.", {412, 195}, kDensities, &CGraphicsData::gfx_treedensity},
    {kTreeLod, "Tree LOD", {412, 250}, kTreeLods, &CGraphicsData::gfx_treelod, 0, 25},
    {kFogMode, "Fog Mode", {412, 305}, kFogModes, &CGraphicsData::gfx_fog},
    {kReflections, "Reflections", {412, 358}, kReflectionRanges, &CGraphicsData::gfx_reflection},
};

struct CheckBox {
    int id;
    std::string_view caption;
    Field field;
};

constexpr CheckBox kCheckBoxes[] = {
    {kFastScopes, "Fast Scopes", &CGraphicsData::gfx_fastscopes},
    {kSkySprites, "Sky Sprites", &CGraphicsData::gfx_skysprites},
    {kCloudLayers, "Cloud Layers", &CGraphicsData::gfx_cloudlayers},
    {kSpecular, "Specular", &CGraphicsData::gfx_defspecular},
};

// Positions in the display button's list, which RefreshModeLists must fill in this order.
enum DisplayChoice { kFullScreenChoice, kWindowedChoice };
constexpr int kLowColourDepth = 16;

SPresetScreen& PresetTab()
{
    return *Hub().GetScreenManager().GetScreen<SPresetScreen>(SScreenId::Presets);
}

// The first text when the button lacks that one.
void ShowText(SButtonTextList& button, std::string_view text)
{
    const std::vector<std::string>& texts = button.GetStrings();
    const auto found = std::ranges::find(texts, text);
    button.SetCurSel(found == texts.end() ? 0 : static_cast<int>(found - texts.begin()));
}

} // namespace

void SVideoScreen::CreateControls()
{
    for (const ListButton& button : kListButtons)
        AddListButton(button.id, button.at, button.caption, button.texts);
    for (const CheckBox& box : kCheckBoxes)
        SetCheckCaption(*this, box.id, box.caption);
}

// Showing --------------------------------------------------------------------------------------------

void SVideoScreen::ShowSettings()
{
    const CGraphicsData& graphics = Hub().GetConfig().graphics;
    // The driver comes first, since its number decides which modes RefreshModeLists offers, and
    // ShowMode can pick just from those.
    ListDrivers(graphics);
    RefreshModeLists();
    ShowMode(graphics);
    if (const std::optional<int> preset = PresetTab().GetPendingPreset())
        ShowPreset(*preset);
    else
        ShowQuality(graphics);
    // Has to follow ShowPreset, which sets this box from a fresh CGraphicsData.
    ShowCheck(*this, kFastScopes, graphics.gfx_fastscopes); // no preset has a say in it
}

void SVideoScreen::ListDrivers(const CGraphicsData& graphics)
{
    const SDXDrawDrivers& drivers = SDXDrawDrivers::Instance();
    m_aDriverNames.clear();
    m_aDriverDescriptions.clear();
    drivers.GetDriverNames(m_aDriverNames);
    drivers.GetDriverDescriptions(m_aDriverDescriptions);

    // The config identifies the driver by its GUID, so each name is turned into one and compared
    // as raw bytes.
    const auto stored = std::ranges::find(m_aDriverNames, graphics.gfx_driver_guid, [&](const SString& name) {
        return std::bit_cast<GuidBytes>(drivers.GetDriverGUID(name));
    });
    // A stored driver that is not found shows as the first. With an empty list the number is 0 as
    // well, which is why its users compare it with the size.
    m_iShownDriver = stored == m_aDriverNames.end() ? 0 : static_cast<int>(stored - m_aDriverNames.begin());
    SetChoices(kHardware, std::vector<std::string>(m_aDriverDescriptions.begin(), m_aDriverDescriptions.end()));
    ShowChoice(*this, kHardware, m_iShownDriver);
}

// Works from m_iShownDriver rather than from the button, which still shows the previous driver
// when a click leads here. A driver that cannot render in a window gets just 16 bits and full
// screen.
void SVideoScreen::RefreshModeLists()
{
    SStringArray modes;
    bool windowedAllowed = true;
    if (m_iShownDriver < std::ssize(m_aDriverNames)) {
        SDXDrawDrivers& drivers = SDXDrawDrivers::Instance();
        drivers.GetModeList(m_aDriverNames[m_iShownDriver], modes);
        windowedAllowed = drivers.CanRenderWindowed(m_aDriverDescriptions[m_iShownDriver]);
    }
    using Texts = std::vector<std::string>;
    SetChoices(kResolution, ListResolutions(modes));
    SetChoices(kColourDepth, windowedAllowed ? Texts{"16", "32"} : Texts{"16"});
    SetChoices(kDisplay, windowedAllowed ? Texts{"Full Screen", "Windowed"} : Texts{"Full Screen"});
}

// Replaces a button's texts but keeps the choice by its text, not its position. If "32" was chosen
// and the new list holds just "16", the choice falls to the first.
void SVideoScreen::SetChoices(int id, const std::vector<std::string>& texts)
{
    auto* button = FindControl<SButtonTextList>(id);
    if (!button)
        return;
    // Copied before ResetContent empties the list.
    const std::string chosen = button->GetCurText();
    button->ResetContent();
    for (const std::string& text : texts)
        button->AddString(text);
    ShowText(*button, chosen);
}

void SVideoScreen::ShowMode(const CGraphicsData& graphics)
{
    ShowChoice(*this, kDisplay, Hub().GetConfig().system.sys_fullscreen ? kFullScreenChoice : kWindowedChoice);
    // 16 gives position 0 and any other depth position 1, which is "32".
    ShowChoice(*this, kColourDepth, graphics.gfx_bitdepth != kLowColourDepth);
    if (auto* button = FindControl<SButtonTextList>(kResolution))
        ShowText(*button, FormatResolution(graphics.gfx_res));
}

// Works on a temporary, so the config stays as it is until Ok.
void SVideoScreen::ShowPreset(int preset)
{
    CGraphicsData values;
    values.ApplyProfile(preset);
    ShowQuality(values);
}

void SVideoScreen::ShowQuality(const CGraphicsData& graphics)
{
    ShowChoice(*this, kFiltering, static_cast<int>(graphics.gfx_filter));
    // Turns a value into a position, rounding down: a view distance of 22 gives (22 - 10) / 5 = 2,
    // "Far". Values below the first, such as 7, are raised to it and give 0 instead of a negative
    // position.
    for (const ListButton& button : kListButtons)
        if (button.field)
            ShowChoice(*this, button.id, (std::max(graphics.*button.field, button.first) - button.first) / button.step);
    for (const CheckBox& box : kCheckBoxes)
        ShowCheck(*this, box.id, graphics.*box.field);
}

// Clicks ---------------------------------------------------------------------------------------------

bool SVideoScreen::IsChange(int id, int code) const
{
    return IsClick(code) && (std::ranges::count(kListButtons, id, &ListButton::id) ||
                             std::ranges::count(kCheckBoxes, id, &CheckBox::id));
}

void SVideoScreen::OnClick(int id, int code)
{
    // The pending preset gives way to the player's change. Its values are already in these
    // controls, so Ok still stores those that were left alone.
    if (IsChange(id, code))
        PresetTab().m_bChanged = false;
    // The button moves on only after this.
    if (const int count = static_cast<int>(m_aDriverNames.size()); id == kHardware && count > 0) {
        // A right click goes back by one, written as count - 1 to keep the sum from turning
        // negative: with three drivers, (0 + 2) % 3 is 2, the last.
        const int step = code == kNotifyClick ? 1 : count - 1;
        m_iShownDriver = (FindControl<SButtonTextList>(kHardware)->GetCurSel() + step) % count;
        // The modes on offer belong to the driver that the button is about to show.
        RefreshModeLists();
    }
}

// Applying -------------------------------------------------------------------------------------------

void SVideoScreen::ApplySettings()
{
    CConfigData& config = Hub().GetConfig();
    config.graphics.gfx_software = 0;
    ApplyQuality(config.graphics);
    // Must precede SetFullscreen below, which gets the sys_fullscreen that is written here.
    ApplyMode(config.graphics);
    ApplyDriver(config.graphics);

    SGraphics& display = Hub().GetGraphics();
    display.SetFullscreen(true, config.system.sys_fullscreen);
    // On failure the player gets a message, and the new values stay in the config.
    if (!display.InitDisplay())
        platform::ShowMessageBox("Driver initialization failed", "ERROR");
}

// The inverse of ShowQuality: position 2 of the view distance is stored as 10 + 5 * 2 = 20. A
// value between two steps, such as 22, is therefore rounded to 20 by an Ok.
void SVideoScreen::ApplyQuality(CGraphicsData& graphics) const
{
    ReadChoice(*this, kFiltering, graphics.gfx_filter);
    for (const ListButton& button : kListButtons)
        if (const auto* list = FindControl<SButtonTextList>(button.id); list && button.field)
            graphics.*button.field = button.first + button.step * list->GetCurSel();
    for (const CheckBox& box : kCheckBoxes)
        ReadCheck(*this, box.id, graphics.*box.field);
    // Trees have no view distance of their own here, so they take that of the land.
    graphics.gfx_treepop = graphics.gfx_landpop;

    // 1 when the first tree LOD text, "Billboard", is chosen, and 0 otherwise. Both sets of
    // switches get it.
    const int billboard = graphics.gfx_treelod == 0;
    Hub().GetAppSwitches().Set("APP_BILLBOARD", billboard);
    Hub().GetSwitches().billboard = billboard;
}

void SVideoScreen::ApplyMode(CGraphicsData& graphics) const
{
    if (const auto* button = FindControl<SButtonTextList>(kDisplay))
        Hub().GetConfig().system.sys_fullscreen = button->GetCurSel() == kFullScreenChoice;
    // A text that cannot be parsed keeps the stored resolution.
    if (const auto* button = FindControl<SButtonTextList>(kResolution))
        graphics.gfx_res = ParseResolution(button->GetCurText()).value_or(graphics.gfx_res);
    if (const auto* button = FindControl<SButtonTextList>(kColourDepth))
        graphics.gfx_bitdepth = ParseInt(button->GetCurText());
}

void SVideoScreen::ApplyDriver(CGraphicsData& graphics) const
{
    // Starts from the driver last shown, then takes the position that the button has now.
    int index = m_iShownDriver;
    ReadChoice(*this, kHardware, index);
    // With no drivers the number 0 is out of range, and the name stays empty.
    const SString name = index < std::ssize(m_aDriverNames) ? m_aDriverNames[index] : SString();

    SDXDrawDrivers& drivers = SDXDrawDrivers::Instance();
    drivers.Select(name, drivers.GetSelectedDeviceName(name), "640 x 480 x 16");
    // A null pointer stands for the default driver: the flag becomes 1, the stored GUID is
    // cleared, and the display gets the null too.
    const platform::Guid* guid = drivers.GetDriverGUIDPointer(name);
    graphics.m_iDefaultDriver = guid == nullptr;
    graphics.gfx_driver_guid = guid ? std::bit_cast<GuidBytes>(*guid) : GuidBytes{};
    Hub().GetGraphics().SelectDriver(guid);
}
