/*
 * Builds a small world of windows in memory and takes it down again after the test. Images and
 * fonts are made from text sketches that are written to bitmap files and loaded back. Input goes
 * into the host's event queue and is dispatched at once, which brings it through the message
 * procedure to the current root window. Drawing goes the other way, from the root window into the
 * frame, whose pixels are read back as letters.
 */
#include "tests/support/window_fixture.h"

#include "display/images/image_resource.h"
#include "platform/window/message_queue.h"
#include "ui/windows/image_atlas.h"

namespace {

constexpr SSize kFrameSize{640, 480};
constexpr SSize kAtlasSize{800, 600};

// Returns the file's name.
std::string WriteGlyphSheet(char ink, SSize cell)
{
    // The first cell is the space and stays blank. In a 6 x 8 cell the other glyphs have 5 x 7 =
    // 35 pixels of ink, the number by which tests count characters.
    constexpr int kColumns = 8;
    std::string sketch;
    for (int y = 0; y < SFont::kGlyphCount / kColumns * cell.height; ++y) {
        for (int x = 0; x < kColumns * cell.width; ++x) {
            const bool inSpace = x < cell.width && y < cell.height;
            sketch += inSpace || x % cell.width == 0 || y % cell.height == cell.height - 1 ? 'm' : ink;
        }
        sketch += '|';
    }
    // The bar stands between rows, so the last one has to go.
    sketch.pop_back();
    const std::string fileName = std::string("glyphs_") + ink + ".bmp";
    WriteSketchBmp(fileName, sketch);
    return fileName;
}

} // namespace

RecordingScreen::RecordingScreen()
{
    CreateScreen(0, SRect::At({}, kFrameSize), 0);
}

// Noted before the base class handles it, so the list keeps the order in which the reports
// arrived.
int RecordingScreen::OnNotify(int id, int code)
{
    m_aNotifications.emplace_back(id, code);
    return SScreen::OnNotify(id, code);
}

// Members are built in the order of their declaration, not of this list. The atlas needs m_Target,
// which needs the frame, and MakeFont stores into m_aResources, so these have to stay declared in
// that order. Only the address of m_Screen is taken here, as it is built last.
WindowTest::WindowTest()
    : m_pFrame(MakeSurface(kFrameSize.width, kFrameSize.height)), m_Target(m_pFrame.get()),
      m_pAtlas(m_Target.CreateOffscreenDC(kAtlasSize.width, kAtlasSize.height)), m_pRoot(&m_Screen),
      m_pFont(MakeFont('W'))
{
    host_events::Reset();
    // Looks up m_pRoot for each message, so SetRoot takes effect at once.
    platform::Messages().SetProcedure([this](const platform::Message& message) {
        m_pRoot->HandleMessage(message);
        return platform::Messages().DefaultProcedure(message);
    });

    m_Catalog.SearchPaths().emplace_back(m_Folder.Path());
    WindowFramework() = {};
    WindowFramework().catalog = &m_Catalog;
    SWindow::SetImageDC(m_pAtlas.get());
}

WindowTest::~WindowTest()
{
    // The atlas dies with the fixture; a background set by the test dies with the test. Left behind, either
    // is what the next test draws from.
    EXPECT_EQ(ImageAtlas().GetBackground(), nullptr) << "the test left the screen's background surface set";
    SWindow::SetImageDC(nullptr);
    SScreen::SetBackgroundDC(nullptr);
    // The procedure holds this fixture's address and the framework that of its catalog, so both
    // are cleared before the members die.
    platform::Messages().SetProcedure({});
    WindowFramework() = {};
}

SFont* WindowTest::MakeFont(char ink)
{
    auto font = std::make_unique<SFont>();
    EXPECT_TRUE(font->LoadSheet(WriteGlyphSheet(ink, kGlyphSize), &m_Display));
    font->SetSpaceTrim(0);
    return static_cast<SFont*>(m_aResources.emplace_back(std::move(font)).get());
}

SResource* WindowTest::MakeImage(std::string_view sketch)
{
    // The next call writes over this file, so the image has to be loaded before this one returns.
    WriteSketchBmp("made_image.bmp", sketch);
    auto image = std::make_unique<SDIB>();
    EXPECT_TRUE(image->LoadFile("made_image.bmp"));
    return m_aResources.emplace_back(std::move(image)).get();
}

SCatalogItem& WindowTest::AddCatalogImage(std::string_view group, std::string_view name, std::string_view sketch)
{
    WriteSketchBmp(std::string(name) + ".bmp", sketch);
    return m_Catalog.AddItem(std::make_unique<SCatalogItem>(SResourceKind::Image, group, "", name));
}

SCatalogItem& WindowTest::AddCatalogFont(std::string_view group, std::string_view name, char ink)
{
    auto font = std::make_unique<SFont>();
    font->SetSheetFileName(WriteGlyphSheet(ink, kGlyphSize));
    SCatalogItem& item = m_Catalog.AddItem(std::make_unique<SCatalogItem>(SResourceKind::Font, group, "", name));
    item.SetResourceObject(std::move(font));
    return item;
}

// Solid('R', {3, 2}) gives "RRR|RRR". A height below 1 still gives one row.
std::string WindowTest::Solid(char colour, SSize size)
{
    std::string sketch(size.width, colour);
    for (int row = 1; row < size.height; ++row)
        sketch.append("|").append(size.width, colour);
    return sketch;
}

bool WindowTest::PackImages()
{
    SPoint position;
    return m_pRoot->PackImages(m_pAtlas.get(), kAtlasSize.width, kAtlasSize.height, position);
}

void WindowTest::DrawFrame()
{
    const SBrush black{platform::kBlack, std::nullopt};
    m_Target.FillRect(m_pFrame->GetBounds(), &black);
    m_pRoot->Draw(&m_Target);
    m_pRoot->Update(&m_Target);
}

int WindowTest::CountPixels(char colour, const SRect& area) const
{
    return static_cast<int>(std::ranges::count(Shown(area), colour));
}

void WindowTest::MoveTo(SPoint point)
{
    host_events::MoveTo(point);
    host_events::DispatchAll();
}

// Leaves the button down. With a Release at another point it makes a drag.
void WindowTest::Press(SPoint point)
{
    host_events::MoveTo(point);
    host_events::ButtonDown();
    host_events::DispatchAll();
}

void WindowTest::Release(SPoint point)
{
    host_events::MoveTo(point);
    host_events::ButtonUp();
    host_events::DispatchAll();
}

void WindowTest::Click(SPoint point, host_events::Button button)
{
    host_events::Click(point, button);
    host_events::DispatchAll();
}

void WindowTest::Click(const SWindow& window, host_events::Button button)
{
    Click(window.GetRect().Center(), button);
}

void WindowTest::Tap(SDL_Scancode key)
{
    host_events::Tap(key);
    host_events::DispatchAll();
}

void WindowTest::TapWithControl(SDL_Scancode key)
{
    host_events::Chord(SDL_SCANCODE_LCTRL, key);
    host_events::DispatchAll();
}

void WindowTest::Type(std::string_view text)
{
    host_events::Type(text);
    host_events::DispatchAll();
}
