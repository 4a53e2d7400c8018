/*
 * Holds the control ids and the apply order of the five tab strips, and looks them up by tab. The
 * rows must follow the order of SSettingsTab, because the tab's number is the index.
 */
#include "screens/settings/tabs/tab_strip.h"

namespace {

using enum SSettingsTab;

// clang-format off
constexpr STabStrip kStrips[kSettingsTabCount] = {
    {SScreenId::Presets,  "Preset",   {9000, 9001, 9002, 9003, 9011}, 9005, 9004, 9050, 9012,
     {Preset, Graphics, Control, Misc, Sound}},
    {SScreenId::Video,    "Graphics", {5025, 5026, 5027, 5028, 5030}, 5000, 5001, 5050, 5031,
     {Preset, Sound, Control, Misc, Graphics}},
    {SScreenId::Sound,    "Sound",    {6006, 6007, 6008, 6009, 6010}, 6001, 6000, 6050, 6011,
     {Preset, Graphics, Control, Misc, Sound}},
    {SScreenId::Controls, "Control",  {7016, 7017, 7018, 7019, 7024}, 7001, 7000, 7050, 7028,
     {Preset, Graphics, Sound, Misc, Control}},
    {SScreenId::Network,  "Misc",     {8007, 8008, 8009, 8010, 8018}, 8001, 8000, 8050, STabStrip::kNoTitle,
     {Preset, Sound, Control, Graphics, Misc}},
};
// clang-format on

} // namespace

// Does no range check. The reference is to constant static data, so screens can keep it for their
// whole life.
const STabStrip& GetTabStrip(SSettingsTab tab)
{
    return kStrips[static_cast<size_t>(tab)];
}
