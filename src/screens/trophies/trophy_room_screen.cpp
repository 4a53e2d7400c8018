/*
 * Shows the hunter's own trophies one at a time, either as a mounted model or as a score card. The
 * selection, a category and an index, is the state everything shares: the buttons and menu change
 * it, and ShowTrophy or the score card reads it. The model is set up when the selection changes,
 * but the card is filled anew on each Draw while m_bScoreCard is set. CloseScoreCard returns to
 * the model, and runs on entering and on leaving.
 */
#include "screens/trophies/trophy_room_screen.h"

#include "app/graphics/graphics.h"
#include "app/hub/game_objects.h"
#include "display/fonts/font.h"
#include "display/images/image_resource.h"
#include "hunter/records/hunter_info.h"
#include "hunter/trophies/record_bucks.h"
#include "hunter/trophies/trophy_folder.h"
#include "screens/common/screen_print.h"
#include "screens/trophies/import_trophy_room_screen.h"

STrophyRoomScreen::STrophyRoomScreen() : STrophyViewScreen(STrophyRoomKind::Own) {}

STrophyRoomScreen::~STrophyRoomScreen()
{
    // PrepareCardBoxes registered this font with the graphics, which must let go of it before the
    // member is destroyed.
    Hub().GetGraphics().UnregisterWindow(m_pCardFont.get());
}

void STrophyRoomScreen::OnEnter()
{
    STrophyViewScreen::OnEnter();
    CloseScoreCard();
    PrepareCardBoxes();
    // The selection has to be settled before BuildMenu, which marks the row of its category, and
    // before ShowTrophy, which displays it.
    ChooseFirstTrophy();
    BuildMenu();
    SlideIn(SSlideMode::ListMenu);
    ShowTrophy();
}

void STrophyRoomScreen::OnLeave()
{
    CloseScoreCard();
    STrophyViewScreen::OnLeave();
}

void STrophyRoomScreen::ChooseFirstTrophy()
{
    switch (Hub().GetGameType()) {
    case SGameType::Daily: m_Selection.category = STrophyCategory::Daily; break;
    case SGameType::Season: m_Selection.category = STrophyCategory::Season; break;
    case SGameType::OnlineHost:
    case SGameType::OnlineGuest: m_Selection.category = STrophyCategory::Online; break;
    // A tournament has no category of its own here, so the one selected before stays.
    case SGameType::Tournament: break;
    }

    m_Selection.index = STrophySelection::kNone;
    // A new trophy is taken to be the last in the hunter's list: with 5 trophies that is index 4.
    // The flag is only read here, not cleared.
    if (const SHunterInfo* hunter = Hub().GetCurrentHunter(); hunter && hunter->m_bNewTrophy)
        m_Selection.index = hunter->GetTrophyCount() - 1;
    else
        PreviousTrophy();
}

void STrophyRoomScreen::BuildMenu()
{
    SWindow* content = GetContentWindow();
    if (!content)
        return;
    // The first three rows must keep the order of STrophyCategory, because the category is cast to
    // a row here and OnMenuEntry casts the row back. All six must also match the entries that
    // OnMenuEntry switches on.
    SListCtrl* list = FillListMenu(
        *content, {"Daily Hunt", "Hunting Season", "Hunt Online", "Export Trophy", "View Exp.Trophy", "Trophy Score"},
        static_cast<int>(m_Selection.category));
    LayoutMenu(true, list, "Statistics", "Delete");
    SetButtonCaption(*this, kNextTrophy, "Next Trophy");
    SetButtonCaption(*this, kPreviousTrophy, "Previous Trophy");
    ShowControls(*this, {kPositionLine}, true);
}

const SObjectDef* STrophyRoomScreen::GetSelectedTrophy() const
{
    // Null when the index points at no trophy, as in an empty room, so callers test it before use.
    return GetCurrentTrophies().GetAt(m_Selection.index);
}

bool STrophyRoomScreen::IsRecordCandidate() const
{
    const SObjectDef* trophy = GetSelectedTrophy();
    // The leading :: is needed, since without it the name would find this member, which takes no
    // argument.
    return trophy && ::IsRecordCandidate(*trophy);
}

void STrophyRoomScreen::ShowTrophy()
{
    if (const SObjectDef* trophy = GetSelectedTrophy()) {
        Display(*trophy);
    } else {
        ClearTexts();
        SetControlText(*this, kInfoArea, "(No trophies)");
        Hub().GetGraphics().SetWorldPass(false);
    }
    // Done with or without a trophy, so that the position line is also right for an empty
    // category.
    const auto [number, count] = CountCategoryTrophies();
    SetControlText(*this, kPositionLine, FormatText("Trophy %d of %d", number, count));
}

int STrophyRoomScreen::Draw(SDC* target)
{
    const int result = STrophyViewScreen::Draw(target);
    if (!m_bScoreCard) {
        DrawInfoBoxes(target);
        return result;
    }
    // The picture goes first and the texts over it. If DrawScoreCard finds that the trophy has no
    // card, it closes the card and the boxes drawn below are empty.
    DrawScoreCard(target);
    for (const GMultiFontTextBox& box : m_aCardBoxes)
        DrawTextBox(box, target);
    return result;
}

// The player's choices ---------------------------------------------------------------------------

int STrophyRoomScreen::OnNotify(int id, int code)
{
    if (code != kNotifyClick)
        return 0;
    switch (id) {
    case kPoseToggle:
        TogglePose();
        ShowTrophy();
        break;
    case kStatistics: LeaveFor(SScreenId::Statistics, SSlideMode::ListMenu); break;
    case kDelete: DeleteSelectedTrophy(); break;
    case kNextTrophy:
    case kPreviousTrophy:
        id == kNextTrophy ? NextTrophy() : PreviousTrophy();
        // With the card open only the selection has to move, because the next Draw fills the card
        // from it.
        if (!m_bScoreCard)
            ShowTrophy();
        break;
    case kDone:
        Hub().SaveHunterFile();
        LeaveFor(SScreenId::MainMenu, SSlideMode::ListMenu);
        ShowTrophy();
        break;
    default:
        if (const int row = GetListMenuRow(id); row >= 0 && HandleListMenuClick(*GetContentWindow(), id))
            OnMenuEntry(row);
    }
    return 0;
}

void STrophyRoomScreen::OnMenuEntry(int entry)
{
    ShowControls(*this, {kRecordBadge}, false);
    switch (entry) {
    case kDailyHunts:
    case kSeasonHunts:
    case kOnlineHunts: ShowCategory(static_cast<STrophyCategory>(entry)); break;
    case kExport: ExportTrophy(); break;
    case kViewExported: OpenImportedTrophies(); break;
    // Setting the flag is enough; the next Draw hides the model and builds the card.
    case kScore: m_bScoreCard = true; break;
    }
}

void STrophyRoomScreen::ShowCategory(STrophyCategory category)
{
    m_Selection.category = category;
    NextTrophy();
    ShowTrophy();
    CloseScoreCard();
}

void STrophyRoomScreen::OpenImportedTrophies()
{
    if (SImportTrophyRoomScreen::CountTrophyFiles() == 0)
        Tell("No trophies for import");
    else
        LeaveFor(SScreenId::ImportedTrophies, SSlideMode::ListMenu);
}

void STrophyRoomScreen::DeleteSelectedTrophy()
{
    if (!GetSelectedTrophy() || !DeleteTrophyIfConfirmed(m_Selection.index, *this))
        return;
    // Once trophy 3 is gone, the former 4 takes its place. Stepping back to 2 lets NextTrophy
    // arrive at 3 instead of passing over it.
    --m_Selection.index;
    NextTrophy();
    ShowTrophy();
    PlayVoice("delete", true);
    ShowControls(*this, {kRecordBadge}, false);
}

void STrophyRoomScreen::ExportTrophy()
{
    const SObjectDef* trophy = GetSelectedTrophy();
    if (!trophy)
        return Tell("No trophies for export");
    const std::optional<SExportedTrophy> files = STrophyFolder().Export(*trophy);
    Tell(files ? files->definitionFile + "\n" + files->pageFile : "The trophy could not be exported.");
}

std::string STrophyRoomScreen::PrintTrophy()
{
    return PrintScreenPicture("Tolvaren 5 Trophy");
}

void STrophyRoomScreen::Tell(std::string_view message)
{
    Hub().GetGraphics().MessageBox(message, SMessageKind::Ok, this);
}

// The score card ---------------------------------------------------------------------------------

void STrophyRoomScreen::PrepareCardBoxes()
{
    // The clone is made once and kept for later visits. It is a font of its own so that the
    // spacing and trim set here do not alter the key font.
    if (!m_pCardFont && m_pKeyFont) {
        m_pCardFont = std::make_unique<SFont>();
        m_pKeyFont->Clone(m_pCardFont.get());
        Hub().GetGraphics().RegisterWindow(m_pCardFont.get());
        m_pCardFont->SetSpacing(1);
    }
    // Every time: a font forgets its trim when its sheet is loaded again.
    if (m_pCardFont)
        m_pCardFont->SetSpaceTrim(m_pCardFont->GetCellSize().width + m_pCardFont->GetSpacing() - kScoreCardBlankWidth);
    for (GMultiFontTextBox& box : m_aCardBoxes) {
        ResetTextBox(box, m_pCardFont.get());
        box.m_bCentred = false;
    }
}

void STrophyRoomScreen::CloseScoreCard()
{
    m_bScoreCard = false;
    m_pCardPicture.reset();
    std::ranges::for_each(m_aCardBoxes, &GMultiFontTextBox::Clear);
    // Undoes the hiding in DrawScoreCard; without it the model would stay invisible after the card
    // is closed.
    SetTrophyVisible(true);
}

void STrophyRoomScreen::DrawScoreCard(SDC* target)
{
    std::ranges::for_each(m_aCardBoxes, &GMultiFontTextBox::Clear);
    const SObjectDef* trophy = GetSelectedTrophy();
    if (!trophy)
        return;
    // Reached when the card is asked for, or the player steps on, to an animal without one, such
    // as a bear. OnEnter resets the whole screen, so the card closes and the selection is made
    // anew.
    if (!HasScoreCard(*trophy))
        return OnEnter();

    DrawCardPicture(*trophy, target);
    SetTrophyVisible(false);
    // Emptied on each frame, so that the screen's usual texts do not show on top of the form.
    for (const int id : {kTitleLine, kGameName, kPositionLine, kViewFrame})
        SetControlText(*this, id, {});

    // Boxes and fields are paired by position alone, so m_aCardBoxes needs at least
    // kScoreCardFieldCount elements.
    auto box = m_aCardBoxes.begin();
    for (const auto& [corner, text] : FillScoreCard(*trophy)) {
        box->m_rcBox = {corner.x, corner.y, kScreenSize.width, kScreenSize.height};
        box++->SetText(text);
    }
}

// The last frame's picture is given back only once this one's is taken, so that it is not loaded anew.
void STrophyRoomScreen::DrawCardPicture(const SObjectDef& trophy, SDC* target)
{
    const std::string name = GetScoreCardPicture(trophy);
    // For an animal without a form this releases the previous picture, and only the texts are
    // drawn.
    m_pCardPicture = name.empty() ? nullptr : AcquireImage("Interface", name);
    if (m_pCardPicture && target)
        target->DrawDIB(kScoreCardCorner, m_pCardPicture.get());
}
