/*
 * Compares the bytes that windows store with records built by hand, then reads records back,
 * including older, malformed and truncated ones. Record and ExpectStoredAs cover single controls,
 * while the StoredScreen fixture builds a tree with many control classes and sends it through a
 * saved catalog to drawn pixels. The expected bytes fix the file format, so a reordered or resized
 * field in a control shows up here as a mismatch.
 */
#include "tests/support/archive_bytes.h"
#include "tests/support/window_fixture.h"
#include "ui/controls/animation.h"
#include "ui/controls/combo_box.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/font_button.h"
#include "ui/controls/list_box.h"
#include "ui/controls/list_ctrl.h"
#include "ui/controls/multi_image.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/slider.h"
#include "ui/controls/text_ctrl.h"
#include "ui/windows/dialog.h"

namespace {

// Four different values, so that two swapped edges change the bytes.
constexpr SRect kRect{1, 2, 3, 4};
constexpr uint32_t kStyle = 0x40;
constexpr int32_t kId = 77;
constexpr uint16_t kNoneInList = 0;

// What every record of version 4 begins with, followed by the values.
template <class... Values>
std::vector<uint8_t> Record(const Values&... values)
{
    // The C++ type of each argument decides how it is written, so a count must be a uint16_t here.
    // The single zero count is that of the children, and the list of resource names follows it.
    return StoreToBytes(4, kRect, kStyle, std::string("text"), kId, false, kNoneInList,
                        std::vector<std::string>{"a.bmp"}, values...);
}

// Expects the caller to have set the control's own values already, so Create must leave them
// alone. Storing the window that was read a second time shows that no field is lost on the way in.
template <class Window>
void ExpectStoredAs(Window& window, const std::vector<uint8_t>& record)
{
    SCOPED_TRACE(window.GetRuntimeClass().name);
    window.Create("text", kStyle, kRect, nullptr, kId);
    window.AddResourceName("a.bmp");
    EXPECT_EQ(StoreToBytes(window), record);
    Window read;
    LoadFromBytes(record, read);
    EXPECT_EQ(StoreToBytes(read), record);
    EXPECT_TRUE(read.IsCreated());
}

} // namespace

TEST(WindowRecord, HasItsFieldsInOrder)
{
    SDialog dialog;
    ExpectStoredAs(dialog, Record());

    SButton button;
    button.SetGroup(9);
    ExpectStoredAs(button, Record(9));

    SScrollBar bar;
    bar.SetRange(5, 60);
    // The upper bound is stored before the lower one, the reverse of the order of SetRange's
    // arguments.
    ExpectStoredAs(bar, Record(60, 5));

    SSlider slider;
    slider.SetMin(3);
    // The 3 in fourth place is the minimum set above; the other five values are those of a slider
    // nobody has touched.
    ExpectStoredAs(slider, Record(255, 30, 0, 3, 0, 0));

    SEditBox edit;
    edit.SetPromptOffset({5, 6});
    edit.SetPrompt(">");
    ExpectStoredAs(edit, Record(5, 6, std::string(">")));

    SListBox box;
    box.AddString("row");
    ExpectStoredAs(box, Record(std::vector<std::string>{"row"}));

    SAnimation animation;
    animation.SetLoop(true);
    ExpectStoredAs(animation, Record(1));

    SColumn column;
    column.title = "Name";
    column.cells = {"Ann"};
    // A column is not a window, so its record has no common beginning, and its width is a 16-bit
    // number.
    EXPECT_EQ(StoreToBytes(column), StoreToBytes(column.title, int16_t{50}, column.cells));
}

TEST(WindowRecord, OlderVersionsLackTheLaterFields)
{
    // Before version 4 the flag after the id is absent, so the two counts follow the id directly.
    // Version 2 adds the prompt's offset and version 3 its text.
    const auto old = [](int32_t version, const auto&... values) {
        return StoreToBytes(version, kRect, kStyle, std::string("text"), kId, kNoneInList, kNoneInList, values...);
    };
    for (const auto& record : {old(1), old(2, SPoint{5, 6}), old(3, SPoint{5, 6}, std::string(">"))}) {
        SEditBox edit;
        LoadFromBytes(record, edit);
        EXPECT_EQ(edit.GetId(), kId);
        // The first byte holds the version, so the prompt is expected in the third record alone.
        EXPECT_EQ(edit.GetPrompt(), record.front() == 3 ? ">" : "");
        // Whatever version was read, the window is written again as version 4.
        EXPECT_EQ(StoreToBytes(edit).front(), 4);
    }
}

TEST(WindowRecord, AMissingOrCircularChildIsRefused)
{
    constexpr uint16_t kOne = 1;
    constexpr uint16_t kNullObject = 0;
    // Announces one child and then gives the null object in its place.
    const auto nullChild = StoreToBytes(4, kRect, kStyle, std::string(), kId, false, kOne, kNullObject, kNoneInList);
    const auto nullColumn = Record(kOne, kNullObject);
    SListCtrl list;
    EXPECT_THROW(SArchive(nullChild).Transfer(list), SArchiveException);
    EXPECT_THROW(SArchive(nullColumn).Transfer(list), SArchiveException);

    SWindow root;
    SWindow& child = root.CreateChild<SWindow>({}, 1);
    // The child now contains itself, so the reader meets an object that it is still in the middle
    // of reading.
    child.AddChild(&child);
    const auto ownChild = StoreToBytes(root);
    EXPECT_THROW(SArchive(ownChild).Transfer(list), SArchiveException);
}

// One control of each stored class, in a row of its own. Each shows something green.
class StoredScreen : public WindowTest {
protected:
    static constexpr int kRowHeight = 30;

    StoredScreen()
    {
        // Magenta corners around green, so one image tells both whether a control was drawn and
        // whether its magenta was removed.
        const std::string image = AddCatalogImage("Art", "face", "mGGm|GGGG|mGGm").GetKey();
        const std::string font = AddCatalogFont("Font", "green", 'G').GetKey();
        m_pTree->CreateScreen(0, {0, 0, 640, 480}, 0);
        m_pTree->AddResourceKey(AddCatalogImage("Art", "sky", Solid('B', {640, 480})).GetKey());

        // The order of these calls sets the ids that the tests look up: the font button becomes 1,
        // the combo box 9 and the list control 11.
        Add<SButton>({image});
        Add<SFontButton>({font});
        Add<SScrollBar>({image, image}).SetRange(0, 10);
        Add<SSlider>({image, image});
        Add<SMultiImage>({image});
        Add<SAnimation>({image});
        Add<STextCtrl>({font});
        Add<SEditBox>({font});
        Add<SListBox>({image, font}).AddString("row");
        Add<SComboBox>({image, image, image, font}, kComboDropDown).AddString("choice");
        Add<SWindow>({}).CreateChild<SButton>({0, 0, 4, 3}, 100).AddResourceKey(image);
        auto& list = Add<SListCtrl>({image});
        list.SetColumnCount(2);
        list.AddItem({"a", "b"});
    }

    template <class Control>
    Control& Add(const std::vector<std::string>& keys, uint32_t style = 0)
    {
        // The number of children so far serves as both id and row. The tenth control gets id 9 and
        // its top edge at 9 * 30 = 270.
        const int row = static_cast<int>(m_pTree->GetChildren().size());
        auto& control = m_pTree->CreateChild<Control>(SRect::At({10, row * kRowHeight}, {100, 20}), row, style, "text");
        for (const std::string& key : keys)
            control.AddResourceKey(key);
        return control;
    }

    std::unique_ptr<SScreen> m_pTree = std::make_unique<SScreen>();
};

TEST_F(StoredScreen, IsReadFromACatalogPackedAndDrawnWithoutMagenta)
{
    // Taken before the tree is moved into the catalog, since m_pTree is null afterwards.
    const std::vector<uint8_t> written = StoreToBytes(*m_pTree);
    m_Catalog.AddItem(std::make_unique<SCatalogItem>(SResourceKind::Screen, "Menu", "", "all"))
        .SetResourceObject(std::move(m_pTree));
    m_Catalog.Save("all.cat");

    SCatalog catalog("all.cat");
    catalog.SearchPaths() = m_Catalog.SearchPaths();
    // The keys in the stored windows are looked up through the framework, so it must point to the
    // reopened catalog before the screen is acquired.
    WindowFramework().catalog = &catalog;
    const auto font = catalog.Acquire<SFont>(SResourceKind::Font, "Font", "green", &m_Display);
    const auto screen = catalog.Acquire<SScreen>(SResourceKind::Screen, "Menu", "all");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(StoreToBytes(*screen), written);
    EXPECT_EQ(screen->FindChild<SComboBox>(9)->GetLBText(0), "choice");
    EXPECT_EQ(screen->FindChild<SListCtrl>(11)->GetItemText(0, 1), "b");

    // Set after the bytes were compared, so that the caption cannot affect that comparison.
    screen->FindChildById(1)->SetCaption("caption");
    SetRoot(*screen);
    ASSERT_TRUE(PackImages());
    DrawFrame();
    // A resource that failed to load would have left a message here.
    EXPECT_EQ(m_Boxes.texts, std::vector<std::string>{});
    EXPECT_EQ(CountPixels('m'), 0);
    EXPECT_EQ(ColourAt({639, 479}), 'B');
    for (const SWindow* control : screen->GetChildren())
        EXPECT_GT(CountPixels('G', control->GetRect()), 0) << control->GetRuntimeClass().name;
}

TEST_F(StoredScreen, CutShortIsAnError)
{
    ExpectEveryTruncationFails<SScreen>(StoreToBytes(*m_pTree));
}
