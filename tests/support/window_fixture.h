// A fixture for everything that is made of windows: a 640 x 480 frame to draw on, an atlas, a catalog, a
// small font, a clock that stands still, and a user whose real events reach the root window.
#pragma once

#include "core/resources/catalog.h"
#include "display/drawing/surface_dc.h"
#include "display/fonts/font.h"
#include "platform/system/clock.h"
#include "tests/support/display_test.h"
#include "tests/support/host_events.h"
#include "tests/support/message_box_recorder.h"
#include "ui/windows/screen.h"

#include <utility>

// A control's id and a notification code.
using Notifications = std::vector<std::pair<int, int>>;

// Fills the frame, and notes what its controls report.
class RecordingScreen : public SScreen {
public:
    RecordingScreen();

    int OnNotify(int id, int code) override;
    void OnKeyDown(platform::Key key, int, uint32_t) override { keys.push_back(key); }
    void DrawBackground(SDC&) override {}

    // Those since the last call.
    Notifications TakeNotifications() { return std::exchange(m_aNotifications, {}); }

    std::vector<platform::Key> keys;

private:
    Notifications m_aNotifications;
};

class WindowTest : public DisplayTest {
protected:
    // Every character but the space is a block that takes up this much, less its first column and last row.
    static constexpr SSize kGlyphSize{6, 8};

    WindowTest();
    ~WindowTest() override;

    // Colours are the letters of sketch.h. Both live as long as the fixture.
    SFont* MakeFont(char ink);
    SResource* MakeImage(std::string_view sketch);
    // Writes the file and enters it in m_Catalog. The sheet of a font is not loaded until the font is acquired.
    SCatalogItem& AddCatalogImage(std::string_view group, std::string_view name, std::string_view sketch);
    SCatalogItem& AddCatalogFont(std::string_view group, std::string_view name, char ink);
    // The sketch of a rectangle in one colour.
    static std::string Solid(char colour, SSize size);

    // The window that gets the messages and is drawn: m_Screen at first.
    void SetRoot(SWindow& root) { m_pRoot = &root; }
    // Into the atlas, as when a screen becomes current.
    bool PackImages();
    // Clears the frame to black, then runs both passes.
    void DrawFrame();
    std::string Shown(const SRect& area) const { return Sketch(*m_pFrame->GetPixels(), area); }
    char ColourAt(SPoint point) const { return Shown(SRect::At(point, {1, 1})).front(); }
    int CountPixels(char colour, const SRect& area = {0, 0, 640, 480}) const;

    // Each of these delivers its events before it returns. For others, see host_events.h.
    void MoveTo(SPoint point);
    void Press(SPoint point);
    void Release(SPoint point);
    void Click(SPoint point, host_events::Button button = host_events::Button::Left);
    void Click(const SWindow& window, host_events::Button button = host_events::Button::Left);
    void Tap(SDL_Scancode key);
    void TapWithControl(SDL_Scancode key);
    void Type(std::string_view text);

    platform::TestClock m_Clock;
    MessageBoxRecorder m_Boxes;
    SCatalog m_Catalog;
    std::unique_ptr<SDXSurface> m_pFrame;
    SSurfaceDC m_Target;
    std::unique_ptr<SSurfaceDC> m_pAtlas;

private:
    std::vector<std::unique_ptr<SResource>> m_aResources;
    SWindow* m_pRoot = nullptr;

protected:
    // White. No window has it until it is given one.
    SFont* m_pFont = nullptr;
    RecordingScreen m_Screen;
};
