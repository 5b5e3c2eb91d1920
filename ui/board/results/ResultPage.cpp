/*
 * Builds the end-of-game page and takes its rows from the score race through the reordering to the
 * final scoreboard. InitializePage picks the scores, from the page parameters or else from the
 * running game, ranks them and passes them to ShowScores, which marks winners and ties, builds a
 * row per record and enters the first state. SetState then moves on through the callbacks of the
 * race. m_Rows and m_Scores run in parallel by index, and the rows point into m_Scores, so both
 * have to be replaced together.
 */
#include "ui/board/results/ResultPage.h"

#include <algorithm>

#include "app/LocalizationInterface.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiTypes.h"
#include "engine/ui/UiFactory.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/ScoreManager.h"
#include "ui/common/EndGameAchievements.h"
#include "ui/common/HestrelsHudViews.h"
#include "ui/common/HudWidgets.h"
#include "ui/common/PageView.h"
#include "ui/common/PresenterBridge.h"
#include "ui/common/ResultExit.h"
#include "ui/common/ResultPageParameters.h"
#include "ui/common/UIManager.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/UIDataSets.h"

namespace UI {

namespace {
// Takes a position and a size in the parent's units, unlike the fractional areas used inside the
// result rows.
engine::RectTransform* Place(engine::Transform* parent, const std::string& name, float x, float y, float w, float h)
{
    engine::RectTransform* rect = engine::UiFactory::CreateRect(name, parent);
    engine::UiFactory::Place(rect, x, y, w, h);
    return rect;
}
QV_Game* RunningGame() { return GameManager::Instance() ? GameManager::Instance()->Game() : nullptr; }

// Has to list the same categories in the same order as the score table in PlayerResultScore.cpp,
// since the heads made from it stand over that table's figures.
constexpr EScoreType kColumns[] = {EScoreType::AwardsScore, EScoreType::MilestonesScore, EScoreType::VovavEdavuroScore,
                                   EScoreType::CitiesScore, EScoreType::GreeneriesScore, EScoreType::VictoryPoints,
                                   EScoreType::FinalScore};
}  // namespace

ResultPage* ResultPage::Build(engine::Transform* parent)
{
    auto* page = PageView::CreatePage<ResultPage>(parent, "ResultPage");
    page->PageEnumValue = EPage::ResultPage;
    PageView::Backdrop(page->GetTransform(), "Backdrop");
    engine::Image* window =
        engine::UiFactory::CreatePanel(page->GetTransform(), "Window", UIDataSets::Color("Surface/Panel"), 12.f);
    engine::UiFactory::Place(window->GetRectTransform(), 140.f, 50.f, 1000.f, 620.f);
    page->m_WindowTransform = window->GetRectTransform();

    // Two races over the same texts: the wide one, and the one of a small window (its title bar behind the title).
    auto* race = window->GetGameObject()->AddComponent<HorseRace>();
    auto* small = window->GetGameObject()->AddComponent<HorseRaceMobile>();
    // The wide race is only the starting value; ShowScores chooses again at each showing.
    page->m_HorseRace = page->m_WideRace = race;
    page->m_SmallRace = small;
    page->m_Scoreboard = window->GetGameObject()->AddComponent<Scoreboard>();
    small->m_ImgTitleBar =
        engine::UiFactory::CreatePanel(window->GetTransform(), "TitleBar", engine::Color::Clear(), 8.f);
    engine::UiFactory::Place(small->m_ImgTitleBar->GetRectTransform(), 20.f, 12.f, 960.f, 44.f);
    small->m_ImgTitleBar->raycastTarget = false;
    small->m_ImgTitleBar->GetGameObject()->SetActive(false);
    race->m_TxtWinnerTitle = engine::UiFactory::CreateText(
        Place(window->GetTransform(), "WinnerTitle", 20.f, 14.f, 960.f, 40.f), "", PageView::PageTitleSize,
        UIDataSets::Color("Text/Primary"), engine::TextAnchor::MiddleCenter);
    race->m_TxtWinnerTitle->GetRectTransform()->Stretch();
    race->m_TxtWinnerTitle->fontStyle = engine::Text::FontStyle::Bold;
    race->m_WinnerTitleGroup = race->m_TxtWinnerTitle->GetGameObject()->AddComponent<engine::CanvasGroup>();
    engine::RectTransform* category = Place(window->GetTransform(), "Category", 20.f, 62.f, 960.f, 36.f);
    small->m_CategoryGroup = category->GetGameObject()->AddComponent<engine::CanvasGroup>();
    race->m_Icon = Place(category, "Icon", 380.f, 2.f, 32.f, 32.f)->GetGameObject()->AddComponent<engine::Image>();
    race->m_Icon->preserveAspect = true;
    race->m_TxtCategory =
        engine::UiFactory::CreateText(Place(category, "Text", 420.f, 0.f, 400.f, 36.f), "", PageView::TitleSize,
                                      UIDataSets::Color("Text/Primary"), engine::TextAnchor::MiddleLeft);
    race->m_TxtCategory->GetRectTransform()->Stretch();
    // The small race borrows the text and icon objects of the wide one, so these lines have to
    // follow their creation. Whichever race runs writes to the same objects.
    small->m_TxtWinnerTitle = race->m_TxtWinnerTitle;
    small->m_WinnerTitleGroup = race->m_WinnerTitleGroup;
    small->m_Icon = race->m_Icon;
    small->m_TxtCategory = race->m_TxtCategory;

    // The score table's column heads: the category icons over their numbers.
    engine::RectTransform* heads = Place(window->GetTransform(), "ColumnHeads", 20.f, 104.f, 960.f, 30.f);
    // Repeats the score table's layout in units: the table starts at kResultTableStart of the 960
    // wide row and its columns share 78% of what remains. With a start of 0.25, for example,
    // tableX is 240 and a column is 720 * 0.78 / 7, about 80. The heads line up only because their
    // container and the players' container have the same x and width.
    const float tableX = 960.f * kResultTableStart, column = 960.f * (1.f - kResultTableStart) * 0.78f / 7.f;
    for (std::size_t i = 0; i < std::size(kColumns); ++i) {
        // Half a column minus 13, half of the icon's 26, centres the icon over its column.
        auto* icon =
            Place(heads, "Head", tableX + column * static_cast<float>(i) + column / 2.f - 13.f, 2.f, 26.f, 26.f)
                ->GetGameObject()
                ->AddComponent<engine::Image>();
        icon->sprite = UIDataSets::PageResources().GetScoreCategoryIcon(kColumns[i]);
        icon->preserveAspect = true;
    }
    page->m_PlayersContainer = Place(window->GetTransform(), "Players", 20.f, 140.f, 960.f, 400.f);
    // Both races get the same row height, so the choice of layout does not change it.
    race->RowHeight = small->RowHeight = 78.f;
    page->DoneButton =
        PageView::LocButton(window->GetTransform(), "DoneButton", RunningGame() ? "EndGame/done" : "Menus/Back");
    engine::UiFactory::Place(dynamic_cast<engine::RectTransform*>(page->DoneButton->GetTransform()), 510.f, 560.f,
                             160.f, 40.f);
    // Remembered because InitializePage moves the button to the middle anchor when the board
    // button is hidden, and has to be able to move it back.
    page->m_DoneButtonPosition =
        dynamic_cast<engine::RectTransform*>(page->DoneButton->GetTransform())->GetAnchoredPosition();
    page->ShowBoardButton = PageView::LocButton(window->GetTransform(), "ShowBoardButton", "EndGame/show_board");
    engine::UiFactory::Place(dynamic_cast<engine::RectTransform*>(page->ShowBoardButton->GetTransform()), 330.f, 560.f,
                             160.f, 40.f);
    page->ShowBoardButton->OnClick().Subscribe([page] { page->OnShowBoard(); });
    // The two buttons cover 330 to 490 and 510 to 670, a pair centred on 500. This anchor covers
    // 420 to 580, so a single button has the same centre.
    page->MiddleButtonAnchor = Place(window->GetTransform(), "MiddleButtonAnchor", 420.f, 560.f, 160.f, 40.f);
    // Done leaves the finished game (a solo score may be saved); from the solo leaderboard it closes the page.
    page->DoneButton->OnClick().Subscribe(
        [page] { ResultExit::OnDone(page->m_Scores, page->m_IsFromSoloLeaderBoard || RunningGame() == nullptr); });
    // Over a game the in-game page keeps only its option buttons.
    page->m_ManageHUDElements = RunningGame() != nullptr;
    page->m_DisabledHUDElements = {
        EHudPageElements::Callouts,      EHudPageElements::PlayerTabs, EHudPageElements::GlobalParameters,
        EHudPageElements::ActionButtons, EHudPageElements::PlayerTray, EHudPageElements::CheckGameStateToggle,
        EHudPageElements::Deck};
    return page;
}

// Returns pairs of seat and rank, best first. Records equal in final score and credits share a
// rank, and the next different record gets the next number without a gap: 80/10, 80/10, 80/5 and
// 70/30 give 1, 1, 2 and 3. The scores are taken by value, so the sort leaves the caller's order
// alone.
std::vector<std::pair<int, int>> ResultPage::DenseRanks(std::vector<PlayerScoreData> scores)
{
    // Higher credits decide between equal final scores. The sort is stable, so records equal in
    // both keep the order they came in. MarkWinnersAndTies and RowsInOrder use the same ordering,
    // and a change in one has to be made in all three.
    std::stable_sort(scores.begin(), scores.end(), [](const PlayerScoreData& a, const PlayerScoreData& b) {
        return a.FinalScore != b.FinalScore ? a.FinalScore > b.FinalScore : a.Credits > b.Credits;
    });
    std::vector<std::pair<int, int>> ranks;
    for (std::size_t i = 0; i < scores.size(); ++i) {
        const bool same =
            i > 0 && scores[i].FinalScore == scores[i - 1].FinalScore && scores[i].Credits == scores[i - 1].Credits;
        ranks.emplace_back(scores[i].PlayerLocalId(),
                           i == 0 ? 1 : (same ? ranks.back().second : ranks.back().second + 1));
    }
    return ranks;
}

// The pointer leads into m_Scores and holds until the next ShowScores or ResetPage. Null means
// that no game runs or that the user's seat has no record.
const PlayerScoreData* ResultPage::GetMatchScoreData() const
{
    QV_Game* game = RunningGame();
    if (!game) return nullptr;
    const int me = game->GetMyPlayerLocalId();
    for (const PlayerScoreData& score : m_Scores)
        if (score.PlayerLocalId() == me) return &score;
    return nullptr;
}

// 0 means that no game runs or that the user's seat is not in the list; a found seat gives at
// least 1.
int ResultPage::GetMyPlayerRank() const
{
    QV_Game* game = RunningGame();
    if (!game) return 0;
    const int me = game->GetMyPlayerLocalId();
    for (std::size_t i = 0; i < m_RankByPlayerLocalId.size(); ++i)
        if (m_RankByPlayerLocalId[i].first == me) return static_cast<int>(i) + 1;
    return 0;
}

// Does nothing when no view provides the tray controls or when that view has no HUD at the moment.
void ResultPage::OnShowBoard()
{
    if (IHudTrayControls* hud = PresenterBridge::View<IHudTrayControls>(); hud && hud->HasHud())
        hud->InspectBoardEndGame();
}

// A tie means an equal final score, whatever the credits, while winning also depends on the
// credits. With 80/10, 80/5 and 70/30 the first two are tied but only the first wins, and the
// third's larger credits do not help it. The flags are reset first, so marks from an earlier
// showing do not survive.
void ResultPage::MarkWinnersAndTies(std::vector<PlayerScoreData>& scores)
{
    for (PlayerScoreData& a : scores) {
        a.IsWinner = false;
        // The count includes the record itself, so a tie needs more than one match.
        a.HasEquality = std::count_if(scores.begin(), scores.end(),
                                      [&](const PlayerScoreData& b) { return b.FinalScore == a.FinalScore; }) > 1;
    }
    // A single record is left without a winner mark, as there is no one to beat.
    if (scores.size() < 2) return;
    // Pointers are sorted instead of the records, so the flags are written in place and the vector
    // keeps its order.
    std::vector<PlayerScoreData*> ranked;
    for (PlayerScoreData& s : scores) ranked.push_back(&s);
    std::stable_sort(ranked.begin(), ranked.end(), [](const PlayerScoreData* a, const PlayerScoreData* b) {
        return a->FinalScore != b->FinalScore ? a->FinalScore > b->FinalScore : a->Credits > b->Credits;
    });
    // The front has the highest final score and, among those, the highest credits. Another record
    // can pass both comparisons below only by equalling it in both, and then the two are winners
    // together.
    const PlayerScoreData* first = ranked.front();
    for (PlayerScoreData* s : ranked)
        s->IsWinner = s == first || (s->FinalScore >= first->FinalScore && s->Credits >= first->Credits);
}

// Pairs each row with its record by index, so m_Rows may not be longer than m_Scores. Unranked,
// the pairs keep the order of the scores; ranked, they go best first. The members themselves are
// not reordered, and the returned pointers lead into m_Scores.
std::vector<HorseRace::Row> ResultPage::RowsInOrder(bool ranked) const
{
    std::vector<HorseRace::Row> rows;
    for (std::size_t i = 0; i < m_Rows.size(); ++i) rows.emplace_back(m_Rows[i], &m_Scores[i]);
    if (ranked)
        std::stable_sort(rows.begin(), rows.end(), [](const HorseRace::Row& a, const HorseRace::Row& b) {
            return a.second->FinalScore != b.second->FinalScore ? a.second->FinalScore > b.second->FinalScore
                                                                : a.second->Credits > b.second->Credits;
        });
    return rows;
}

void ResultPage::InitializePage()
{
    PageBase::InitializePage();
    QV_Game* game = RunningGame();
    // Stored scores given (a game of the solo leaderboard) are shown as they were, without the race.
    const auto* parameters = dynamic_cast<const ResultPageParameters*>(Parameters());
    // Only the flag marks a showing as coming from the leaderboard; parameters without it still
    // supply the scores below but count as results of the running game, if there is one.
    m_IsFromSoloLeaderBoard = parameters && parameters->FromSoloLeaderboard;
    std::vector<PlayerScoreData> scores;
    // Parameters win even when their score list is empty; the score manager is asked only when
    // there are none.
    if (parameters) scores = parameters->Scores;
    else if (game && game->GetScoreManager()) scores = game->GetScoreManager()->GetPlayerScores();
    // The board can be shown only over the game whose results these are.
    const bool overGame = game && !m_IsFromSoloLeaderBoard;
    ShowBoardButton->GetGameObject()->SetActive(overGame);
    auto* done = dynamic_cast<engine::RectTransform*>(DoneButton->GetTransform());
    // Without the board button, the done button takes the middle place. Setting the position in
    // both cases brings it back when the page is next shown over a game.
    done->SetAnchoredPosition(overGame ? m_DoneButtonPosition : MiddleButtonAnchor->GetAnchoredPosition());
    HudWidgets::SetText(HudWidgets::ButtonLabel(DoneButton),
                        LocalizationInterface::GetLocalizedText(overGame ? "EndGame/done" : "Menus/Back"));
    m_ManageHUDElements = overGame;
    // The player cards page is taken off the stack when the results of the running game appear.
    if (overGame)
        if (UIManager* pages = UIManager::Instance(); pages && pages->IsPageInStack(EPage::ViewPlayerCardsPage))
            pages->Pop(EPage::ViewPlayerCardsPage);
    // With no scores the page keeps its buttons, but neither ranks nor rows are updated.
    if (scores.empty()) return;
    // Has to come before the scores are moved into ShowScores, which leaves this vector without
    // its contents.
    m_RankByPlayerLocalId = DenseRanks(scores);
    // The race runs once on this page: shown again (after the board inspection) it opens on the scoreboard.
    ShowScores(std::move(scores), !m_IsFromSoloLeaderBoard && !m_HasShownHorseRace);
}

// Empties the page for its next showing. m_HasShownHorseRace is kept on purpose of the rule in
// InitializePage: a race that has finished is not run again on this page.
void ResultPage::ResetPage()
{
    for (PlayerResultUI* row : m_Rows) engine::Object::Destroy(row->GetGameObject());
    m_Rows.clear();
    m_Scores.clear();
    m_State = EPlayerResultState::None;
    PageBase::ResetPage();
}

// Starts a showing from nothing: old rows go, the layout is chosen, and the new records are stored
// and marked before rows are built on them. Without the race the rows are placed in their final
// order at once.
void ResultPage::ShowScores(std::vector<PlayerScoreData> scores, bool race)
{
    for (PlayerResultUI* row : m_Rows) engine::Object::Destroy(row->GetGameObject());
    m_Rows.clear();
    m_RecordedForAchievements = false;
    // The window's size at the showing picks the race's layout.
    m_HorseRace =
        HorseRaceMobile::IsSmallWindow(engine::Screen::Width(), engine::Screen::Height()) ? m_SmallRace : m_WideRace;
    // The category line is shared by both layouts, so its opacity is restored and the small
    // layout's title bar hidden whichever race was chosen.
    if (m_SmallRace->m_CategoryGroup) m_SmallRace->m_CategoryGroup->alpha = 1.f;
    if (m_SmallRace->m_ImgTitleBar) m_SmallRace->m_ImgTitleBar->GetGameObject()->SetActive(false);
    // Stored before the rows are built, because each row keeps the address of its record. Resizing
    // m_Scores after this would leave those pointers dangling.
    m_Scores = std::move(scores);
    MarkWinnersAndTies(m_Scores);
    // Starts at 0, so the highest score handed to the race is not negative even if all final
    // scores are.
    int highest = 0;
    for (const PlayerScoreData& s : m_Scores) highest = std::max(highest, s.FinalScore);
    for (std::size_t i = 0; i < m_Scores.size(); ++i) {
        PlayerResultUI* row =
            PlayerResultUI::Build(m_PlayersContainer, "PlayerResult_" + std::to_string(m_Scores[i].PlayerLocalId()));
        row->Initialize(m_Scores[i], race);
        m_Rows.push_back(row);
    }
    // The race gets the rows in the order of the scores; the ranked order follows through
    // SetOrderedList or PlaceRows.
    m_HorseRace->Initialize(RowsInOrder(false), highest);
    // SetState ignores a change to the state it is already in. Without this reset, a second
    // showing that goes straight from ScoreBoard to ScoreBoard would not enter the scoreboard.
    m_State = EPlayerResultState::None;
    if (!race) {
        m_HorseRace->PlaceRows(RowsInOrder(true));
        SetState(EPlayerResultState::ScoreBoard);
        return;
    }
    SetState(EPlayerResultState::HorseRace);
}

// The test for empty scores also protects the access to the first ranked row, whose seat is
// reported as the best one.
void ResultPage::RecordEndGameForAchievement()
{
    // Once per showing of a running game's results; the solo leaderboard's showings record nothing.
    QV_Game* game = RunningGame();
    if (m_RecordedForAchievements || !game || m_Scores.empty()) return;
    // Set before the view is looked up, so a showing without an achievements view is not tried
    // again either.
    m_RecordedForAchievements = true;
    if (auto* achievements = PresenterBridge::View<IEndGameAchievements>())
        achievements->RecordEndGame(*game, RowsInOrder(true).front().second->PlayerLocalId());
}

// Runs the sequence HorseRace, ReorderPlayers, ScoreBoard, each step started by the callback of
// the one before. The state is stored before its work begins, so a callback that calls SetState
// again finds the current value, and a repeated request for the same state does nothing.
void ResultPage::SetState(EPlayerResultState state)
{
    if (state == m_State) return;
    m_State = state;
    switch (state) {
    case EPlayerResultState::HorseRace:
        m_HorseRace->Enter([this] {
            // Set when the race reports its end, not when it starts, so a page closed in mid-race
            // can run it again at the next showing.
            m_HasShownHorseRace = true;
            SetState(EPlayerResultState::ReorderPlayers);
        });
        m_HorseRace->SetOrderedList(RowsInOrder(true));
        break;
    case EPlayerResultState::ReorderPlayers:
        m_HorseRace->Reorder([this] { SetState(EPlayerResultState::ScoreBoard); });
        break;
    case EPlayerResultState::ScoreBoard:
        // The scoreboard is the last state, so no callback is passed to lead on from it.
        m_Scoreboard->Enter(RowsInOrder(true), nullptr);
        if (!m_IsFromSoloLeaderBoard) RecordEndGameForAchievement();
        break;
    case EPlayerResultState::None: break;
    }
}

}  // namespace UI
