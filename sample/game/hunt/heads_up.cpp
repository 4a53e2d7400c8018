/*
 * Feeds the program's layouts with text and numbers. Values are stored under names in the
 * program's string collection, and LoadScript turns the names in a layout script into indices of
 * that collection. Showing a layout loads its script first and then requests it, while m_aShown
 * remembers what is up so that the destructor can take it down. Place and notices are written as
 * such named values, to be set again as they change.
 */
#include "sample/game/hunt/heads_up.h"

#include "actors/session/client_info.h"
#include "input/input_object.h"

#include <algorithm>
#include <array>
#include <bit>

namespace game {
namespace {

using enum SLayoutRequest;

// In the order of Layout.
constexpr struct {
    // The position of an entry is also the id under which its script is stored and its layout
    // requested.
    const char* section;
    SLayoutRequest show, remove;
} kLayouts[] = {
    {"Loading", ShowOverlay, RemoveOverlay},  {"View", ShowGame, RemoveGame},
    {"Start", ShowEndOverlay, RemoveOverlay}, {"Menu", ShowEndOverlay, RemoveOverlay},
    {"Map", ShowOverlay, RemoveOverlay},      {"Chat", ShowEndOverlay, RemoveOverlay},
};

constexpr int kLongestScript = 16384;
constexpr size_t kMostNotices = 5;
constexpr float kNoticeTime = 9;

// The layouts draw the maps and the compass at these sizes.
constexpr float kMapPixels = 256, kMiniMapPixels = 104, kMiniMapMetres = 312;
constexpr float kCompassPixelsPerDegree = 2;

bool IsNameLetter(char c)
{
    return (ToLower(c) >= 'a' && ToLower(c) <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Replaces each name that has the sign before it. What is put in is not looked at again.
std::string Expand(std::string text, char sign, const std::function<std::string(std::string_view)>& lookUp)
{
    for (size_t at = text.find(sign); at != text.npos; at = text.find(sign, at)) {
        // The name runs up to the first character that is no letter, digit or underscore. A sign
        // with nothing after it is looked up as an empty name.
        const std::string name(text.begin() + at + 1,
                               std::find_if_not(text.begin() + at + 1, text.end(), IsNameLetter));
        const std::string replacement = lookUp(name);
        text.replace(at, name.size() + 1, replacement);
        // Skipping what was put in also means that a section that names itself cannot loop
        // forever.
        at += replacement.size();
    }
    return text;
}

} // namespace

HeadsUp::HeadsUp(Program& program) : m_rProgram(program)
{
    program.items.m_pStrings->Reset();
    SetKeyNames();
}

HeadsUp::~HeadsUp()
{
    // Each call takes the layout off m_aShown, so the loop ends, with the latest one removed
    // first.
    while (!m_aShown.empty())
        Show(m_aShown.back(), false);
}

std::string HeadsUp::AsText(int number)
{
    return std::to_string(number); // as "%d" writes it
}

std::string_view HeadsUp::AsText(float number)
{
    // Compared by bits, so 0 and -0 are kept apart and a NaN is found again, which a comparison of
    // floats would not do.
    const auto bits = std::bit_cast<uint32_t>(number);
    const auto known = std::ranges::find(m_aNumberTexts, std::optional(bits), &NumberText::bits);
    if (known != m_aNumberTexts.end())
        return known->text;
    // Entries are overwritten in turn. The returned view points into its entry and holds only
    // until that one is reused, so it should not be kept.
    NumberText& made = m_aNumberTexts[m_iNextNumberText++ % m_aNumberTexts.size()];
    made = {bits, FormatText("%f", number)};
    return made.text;
}

bool HeadsUp::IsStored(const SDataCollection& strings, int index, std::string_view name, std::string_view text)
{
    return strings.GetName(index) == name && strings.GetValue(index) == text;
}

void HeadsUp::Show(Layout layout, bool show)
{
    // Asking for what is already so does nothing, and thus a layout is listed at most once.
    if (show == (std::ranges::count(m_aShown, layout) > 0))
        return;
    const int id = static_cast<int>(layout);
    if (show) {
        m_aShown.push_back(layout);
        m_rProgram.Client().m_pLayoutScripts->SetAt(id, kLayouts[id].section, LoadScript(kLayouts[id].section));
    } else {
        std::erase(m_aShown, layout);
    }
    m_rProgram.calls.showLayout(show ? kLayouts[id].show : kLayouts[id].remove, id);
}

void HeadsUp::DrawOnTexture(int texture, std::string_view section)
{
    m_rProgram.calls.showTextureLayout(texture, true, LoadScript(section).c_str());
}

void HeadsUp::TakePicture(SSize size, std::string_view section)
{
    m_rProgram.calls.addScreenshotLayout(size.width, size.height, false, LoadScript(section).c_str(), "ScreenShots");
}

std::string HeadsUp::LoadScript(std::string_view section)
{
    const auto read = [path = m_rProgram.ScriptPath("HeadsUp.lay")](std::string_view name) {
        std::string text(kLongestScript, '\0');
        // Cuts the buffer down to the length that was read, or the rest would stay in the script
        // as null characters.
        text.resize(SGameItems::LoadScriptText(path, name, text.data(), kLongestScript));
        return text;
    };
    const auto refer = [&values = *m_rProgram.items.m_pStrings](std::string_view name) {
        // Setting a name to its own value is the way to its index. The script then holds, say,
        // "str 12" instead of the value itself.
        return FormatText("str %d", values.Set(name, SString(values.GetValue(name))));
    };
    // Sections named with @ go in first, so that the $ names inside them are replaced too. An @
    // inside an inserted section stays as it is: inclusion is one level deep.
    return Expand(Expand(read(section), '@', read), '$', refer);
}

// "$key_forward" and so on.
void HeadsUp::SetKeyNames()
{
    SInputObj& input = *m_rProgram.calls.getInputObject();
    for (int index = 0; index < input.GetCommandCount(); ++index) {
        const SInputObjCommand& command = *input.GetCommand(index);
        // A command bound to a mouse button shows that button, even if it has a key as well.
        Set("key_" + std::string(command.name), command.mouseButton != kNoInput
                                                    ? SInputObjSettings::GetMouseButtonDisplayName(command.mouseButton)
                                                    : SInputObjSettings::GetKeyDisplayName(command.key));
    }
}

void HeadsUp::SetPlace(const Place& place, float side)
{
    // Positions count z from the south edge, but the map counts down from its top. In an area 1000
    // metres wide, x 250 and z 750 give mapX 64 and mapY 64.
    const float east = place.position.x, south = side - place.position.z;
    Set("compass", -FloatToInt(place.heading * kCompassPixelsPerDegree));
    Set("mapX", FloatToInt(east / side * kMapPixels));
    Set("mapY", FloatToInt(south / side * kMapPixels));

    // The small map shows a window on the large one, which stops at the area's edges as the icons' does.
    const float window = std::min(kMiniMapMetres, side), scale = kMiniMapPixels / window;
    // Centres the window on the hunter until it meets an edge. With a side of 1000 and a window of
    // 312, x 500 gives a left of 344 and a miniX of 52, the middle; x 100 gives a left of 0 and a
    // miniX of 33. The window is never wider than the area, so the upper limit cannot fall below
    // 0.
    const float left = std::clamp(east - window / 2, 0.0f, side - window);
    const float top = std::clamp(south - window / 2, 0.0f, side - window);
    Set("miniShare", window / side);
    // The edges of the whole map in pixels of the small one; they may lie outside its 104 pixels.
    Set("miniLeft", FloatToInt(-left * scale));
    Set("miniTop", FloatToInt(-top * scale));
    Set("miniRight", FloatToInt((side - left) * scale));
    Set("miniBottom", FloatToInt((side - top) * scale));
    Set("miniX", FloatToInt((east - left) * scale));
    Set("miniY", FloatToInt((south - top) * scale));
}

void HeadsUp::Notify(const std::string& line)
{
    m_rProgram.Print(line);
    // New notices go in front with the same time to live, so the last one is always the first to
    // run out. Update relies on this and checks only the back.
    m_aNotices.push_front({line, kNoticeTime});
}

void HeadsUp::Update(float seconds)
{
    for (Notice& notice : m_aNotices)
        notice.secondsLeft -= seconds;
    while (m_aNotices.size() > kMostNotices || (!m_aNotices.empty() && m_aNotices.back().secondsLeft <= 0))
        m_aNotices.pop_back();
    // The names are built once and reused, as Update needs all of them each time.
    static const auto names = [] {
        std::array<std::pair<std::string, std::string>, kMostNotices> made;
        for (size_t index = 0; index < kMostNotices; ++index)
            made[index] = {FormatText("notice%zu", index), FormatText("hasNotice%zu", index)};
        return made;
    }();
    for (size_t index = 0; index < kMostNotices; ++index) {
        const bool shown = index < m_aNotices.size();
        // Slots beyond the last notice are emptied as well, or an expired line would stay on show.
        Set(names[index].first, shown ? m_aNotices[index].line : "");
        Set(names[index].second, int{shown});
    }
}

} // namespace game
