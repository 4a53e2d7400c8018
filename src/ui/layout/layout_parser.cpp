// SLayout: the keywords, and building the tree of items from a script.
#include "ui/layout/items/button_item.h"
#include "ui/layout/items/draw_item.h"
#include "ui/layout/items/edit_item.h"
#include "ui/layout/items/image_item.h"
#include "ui/layout/items/make_item.h"
#include "ui/layout/items/misc_window_item.h"
#include "ui/layout/items/slider_item.h"
#include "ui/layout/items/sprite_item.h"
#include "ui/layout/keywords.h"
#include "ui/layout/layout.h"
#include "ui/layout/layout_group.h"
#include "ui/layout/script_reader.h"

namespace {

using BlockKind = SLayoutGroup::Kind;
using ButtonFace = SLayoutItemButton::Face;
using DrawKind = SLayoutItemDraw::Kind;
using ImageKind = SLayoutItemImage::Kind;
using MakeKind = SLayoutItemMake::Kind;

// Keywords are tried whole before a final "r" is cut off, so "slider" is itself and "sliderr" is
// its reevaluated form. A new keyword must not equal another plus "r", or it would hide that one's
// reevaluated form.
constexpr SLayoutKeyword kItemKeywords[] = {
    {"string", NewItem<SLayoutItemDraw, DrawKind::LeftText>},
    {"cstring", NewItem<SLayoutItemDraw, DrawKind::CentredText>},
    {"rstring", NewItem<SLayoutItemDraw, DrawKind::RightText>},
    {"istring", NewItem<SLayoutItemDraw, DrawKind::MiddleText>},
    {"bstring", NewItem<SLayoutItemDraw, DrawKind::BoxedText>},
    {"bstringtick", NewItem<SLayoutItemDraw, DrawKind::TypedText>},
    {"rect", NewItem<SLayoutItemDraw, DrawKind::Rect>},
    {"framerect", NewItem<SLayoutItemDraw, DrawKind::Frame>},
    {"grid", NewItem<SLayoutItemDraw, DrawKind::Grid>},
    {"line", NewItem<SLayoutItemDraw, DrawKind::Line>},

    {"img", NewItem<SLayoutItemImage, ImageKind::Plain>},
    {"imgtile", NewItem<SLayoutItemImage, ImageKind::Tile>},
    {"imgdial", NewItem<SLayoutItemImage, ImageKind::Dial>},
    {"imgscale", NewItem<SLayoutItemImage, ImageKind::Scale>},
    {"imgstretch", NewItem<SLayoutItemImage, ImageKind::Stretch>},
    {"anim", NewItem<SLayoutItemSprite, SLayoutItemSprite::Kind::Animation>},
    {"dial", NewItem<SLayoutItemSprite, SLayoutItemSprite::Kind::Dial>},

    {"button", NewItem<SLayoutItemButton, ButtonFace::Image>},
    {"checkbutton", NewItem<SLayoutItemButton, ButtonFace::Image, kButtonToggle>},
    {"radiobutton", NewItem<SLayoutItemButton, ButtonFace::Image, kButtonRadio>},
    {"textbutton", NewItem<SLayoutItemButton, ButtonFace::Text>},
    {"textcheckbutton", NewItem<SLayoutItemButton, ButtonFace::Text, kButtonToggle>},
    {"textradiobutton", NewItem<SLayoutItemButton, ButtonFace::Text, kButtonRadio>},
    {"slider", NewItem<SLayoutItemSlider>},
    {"edit", NewItem<SLayoutItemEdit, SLayoutItemEdit::Kind::Line>},
    {"editfield", NewItem<SLayoutItemEdit, SLayoutItemEdit::Kind::Field>},
    {"textfield", NewItem<SLayoutItemMiscWindow, SMiscWindowKind::Text>},
    {"listbox", NewItem<SLayoutItemMiscWindow, SMiscWindowKind::ListBox>},
    {"listctrl", NewItem<SLayoutItemMiscWindow, SMiscWindowKind::ListCtrl>},

    {"makebutton", NewItem<SLayoutItemMake, MakeKind::Button>},
    {"makebuttonwithfont", NewItem<SLayoutItemMake, MakeKind::ButtonWithFont>},
    {"makefontbutton", NewItem<SLayoutItemMake, MakeKind::FontButton>},
    {"makefont", NewItem<SLayoutItemMake, MakeKind::Font>},
    {"makesprite", NewItem<SLayoutItemMake, MakeKind::Sprite>},
    {"makeslider", NewItem<SLayoutItemMake, MakeKind::Slider>},
};

// These are matched by the whole word, without the "r" suffix that items may take. "fontwin" needs
// no end keyword of its own, as "endfont" closes it too.
constexpr std::pair<std::string_view, BlockKind> kBlockKeywords[] = {
    {"group", BlockKind::Group}, {"if", BlockKind::If},     {"depth", BlockKind::Depth},
    {"cache", BlockKind::Cache}, {"font", BlockKind::Font}, {"fontwin", BlockKind::NativeFont},
};

// Any of them closes a block of any kind.
constexpr std::string_view kEndKeywords[] = {"endif", "endgroup", "enddepth", "endcache", "endfont"};

constexpr std::string_view kComma[] = {","};

// Drawing recurses through the blocks. A script ends where it would go deeper.
constexpr size_t kMaxDepth = 100;

std::optional<BlockKind> FindBlockKind(std::string_view word)
{
    for (const auto& [keyword, kind] : kBlockKeywords) {
        if (EqualsNoCase(keyword, word))
            return kind;
    }
    return std::nullopt;
}

bool IsEndKeyword(std::string_view word)
{
    return std::ranges::any_of(kEndKeywords, [word](std::string_view keyword) { return EqualsNoCase(keyword, word); });
}

// Cuts the id off "keyword:id".
int32_t TakeId(std::string_view& word)
{
    // "button:12" leaves "button" and returns 12. The number is read before the word is shortened,
    // since the colon's position refers to the full word. Without a colon the word stays as it is.
    const size_t colon = word.find(':');
    if (colon == std::string_view::npos)
        return SLayoutItem::kNoId;
    const int32_t id = ParseInt(word.substr(colon + 1));
    word = word.substr(0, colon);
    return id;
}

} // namespace

// Blocks that are still open at the end of the script close there.
void SLayout::Parse()
{
    SScriptReader reader(m_sScript);
    // SplitArguments reads through this pointer. The reader is a local, so the pointer must be
    // cleared again before Parse returns.
    m_pReader = &reader;
    // The stack of open blocks does not own them: m_aBlocks owns the root, and each other block
    // belongs to its parent. Moving a unique_ptr leaves the block where it is, so these pointers
    // stay valid.
    std::vector<SLayoutGroup*> open{m_aBlocks.emplace_back(std::make_unique<SLayoutGroup>(BlockKind::Group)).get()};
    open.back()->Link(*this, nullptr, SLayoutItem::kNoId);

    // The root counts as one. With 100 blocks open another may still start, which makes 101 and
    // ends the loop: that last block is added with its arguments but stays empty. The depth is
    // tested before a word is read, and an empty word means the end of the script.
    for (std::string_view word; open.size() <= kMaxDepth && !(word = reader.ReadWord()).empty();) {
        const int32_t id = TakeId(word);
        // Taken before a new block is pushed, or the block would become its own parent. It refers
        // to the group and not to the vector's element, so growth of the vector does not affect
        // it.
        SLayoutGroup& parent = *open.back();
        std::unique_ptr<SLayoutItem> item;
        const std::optional<BlockKind> blockKind = FindBlockKind(word);
        if (blockKind) {
            auto block = std::make_unique<SLayoutGroup>(*blockKind);
            open.push_back(block.get());
            item = std::move(block);
        } else if (!IsEndKeyword(word)) {
            item = CreateAnyItem(word);
        } else if (open.size() > 1) {
            open.pop_back();
        }
        // End keywords make no item, and neither does a word that CreateAnyItem cannot resolve.
        if (!item)
            continue;

        // An "if" keeps its operators as arguments: "x < 5" becomes "x", "<" and "5", the three
        // that IfSlot expects. Splitting at commas would leave one argument, which would be taken
        // for a plain value.
        if (blockKind == BlockKind::If)
            SplitArguments(*item, kIfOperators, true);
        else
            SplitArguments(*item, kComma, false);
        item->Link(*this, &parent, id);
        parent.AddItem(std::move(item));
    }
    m_pReader = nullptr;
}

void SLayout::SplitArguments(SLayoutItem& item, std::span<const std::string_view> separators, bool keepSeparators)
{
    // There is a reader only while Parse runs; at other times the item gets no arguments.
    if (!m_pReader)
        return;
    for (const std::string_view argument : m_pReader->ReadArguments(separators, keepSeparators))
        item.AddArgument(argument);
}

std::unique_ptr<SLayoutItem> SLayout::CreateItem(std::string_view keyword)
{
    return CreateFromTable(kItemKeywords, keyword);
}

std::unique_ptr<SLayoutItem> SLayout::CreateAnyItem(std::string_view keyword)
{
    // The order decides: the whole keyword first, then the keyword without its "r", then the
    // application's own. "stringr" thus becomes a "string" whose arguments are evaluated at every
    // draw, while CreateAppItem receives the word uncut and gets no reevaluation set here.
    if (auto item = CreateItem(keyword))
        return item;
    if (EndsWithNoCase(keyword, "r")) {
        if (auto item = CreateItem(keyword.substr(0, keyword.size() - 1))) {
            item->SetReevaluated(true);
            return item;
        }
    }
    return CreateAppItem(keyword);
}
