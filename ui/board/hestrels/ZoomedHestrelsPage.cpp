/*
 * Shows enlarged tiles in two pages, one tied to the Hestrels board and one for the compendium.
 * The first makes one cell per board tile that has a record and lines the cells up in a snapping
 * strip; mode, player and callbacks come from the board page, which must already be in the stack.
 * Arrows and drags both end in OnPageChanged, which keeps index, title and arrows together.
 * Selections are stored on the board and copied back to the tiles, while uses go to the board's
 * callback or to the tile's own trade. The compendium page draws a single tile without a game.
 */
#include "ui/board/hestrels/ZoomedHestrelsPage.h"

#include <algorithm>

#include "app/AudioInterface.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiFactory.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/PoolManager.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_HestrelsTilesGameData.h"
#include "ui/board/hestrels/HestrelWidgets.h"
#include "ui/board/hestrels/HestrelsBoardPage.h"
#include "ui/common/PageView.h"
#include "ui/common/UIManager.h"
#include "ui/common/cardview/CardPool.h"
#include "ui/common/kit/UIDataSets.h"

namespace UI {

using namespace HestrelWidgets;

namespace {
constexpr float kWindowWidth = 900.f;
constexpr float kWindowHeight = 620.f;
constexpr float kPageWidth = 820.f;
// Each tile is placed 8 below the top of its cell, so the extra 16 leaves the same gap beneath it.
constexpr float kPageHeight = ZoomedHestrelTileUI::Height + 16.f;

// Finding the page does not mean that it is on display; BoardParameters adds the check that it is
// in the stack.
HestrelsBoardPage* BoardPage()
{
    UIManager* pages = UIManager::Instance();
    return pages ? dynamic_cast<HestrelsBoardPage*>(pages->GetPage(EPage::HestrelsBoard)) : nullptr;
}
// Orders go up in steps of two by stack position, and the last page is lifted to at least the
// stack size plus one. A lone page at position 0 gets max(0, 2) = 2; a page at position 1 that is
// not last keeps 2. The result is capped at MAX_SORTING_ORDER.
int OrderAbove(EPage page, int stackPosition)
{
    UIManager* pages = UIManager::Instance();
    const int n = pages ? static_cast<int>(pages->GetStack().size()) : 0;
    const bool top = pages && n > 0 && pages->GetLastPageInStack() == page;
    return std::min(std::max(2 * stackPosition, top ? n + 1 : 0), UIManager::MAX_SORTING_ORDER);
}
}  // namespace

ZoomedHestrelsPageParameters* ZoomedHestrelsPageParameters::Create(EHestrelType startHestrel)
{
    auto* p = Orvo::PoolManager::Acquire<ZoomedHestrelsPageParameters>();
    // The object comes from a pool and may carry values from an earlier use, such as a trade
    // origin, so it is cleared before it is filled.
    p->Reset();
    p->StartHestrel = startHestrel;
    return p;
}

ZoomedHestrelsPageParameters* ZoomedHestrelsPageParameters::CreateForTrade(EHestrelType startHestrel)
{
    ZoomedHestrelsPageParameters* p = Create(startHestrel);
    // InitializePage copies this flag, and BeforeExitStack then uses it to return the board to its
    // plain mode.
    p->TradeOriginPoint = true;
    return p;
}

ZoomedHestrelsPage* ZoomedHestrelsPage::Build(engine::Transform* parent)
{
    auto* page = PageView::CreatePage<ZoomedHestrelsPage>(parent, "ZoomedHestrelsPage");
    page->PageEnumValue = EPage::ZoomedHestrelsPage;
    PageView::Backdrop(page->GetTransform(), "Backdrop")->color = UIDataSets::Color("Surface/Overlay");
    engine::Image* window = Panel(page->GetTransform(), "Window", "Surface/Panel", (1280.f - kWindowWidth) / 2.f,
                                  (720.f - kWindowHeight) / 2.f, kWindowWidth, kWindowHeight, 12.f);
    page->m_WindowTransform = window->GetRectTransform();
    engine::Transform* w = window->GetTransform();
    page->m_TitleText = Label(w, "Title", "", PageView::TitleSize, 24.f, 14.f, 700.f, 34.f);
    page->m_TitleText->fontStyle = engine::Text::FontStyle::Bold;
    page->m_CloseButton = Button(w, "CloseButton", "\u2715", kWindowWidth - 52.f, 14.f, 36.f, 36.f);
    page->m_CloseButton->OnClick().Subscribe([page] { page->OnBackButtonClick(); });
    page->m_PreviousButton =
        Button(w, "PreviousButton", Text("Hestrels/Previous"), 14.f, 60.f + kPageHeight / 2.f - 28.f, 30.f, 56.f);
    // The index may run one past either end here, because GoToTile clamps it.
    page->m_PreviousButton->OnClick().Subscribe([page] { page->GoToTile(page->m_CurrentTileIndex - 1); });
    page->m_NextButton = Button(w, "NextButton", Text("Hestrels/Next"), kWindowWidth - 44.f,
                                60.f + kPageHeight / 2.f - 28.f, 30.f, 56.f);
    page->m_NextButton->OnClick().Subscribe([page] { page->GoToTile(page->m_CurrentTileIndex + 1); });
    // One page per tile, side by side in a viewport that shows one.
    engine::RectTransform* scrollRoot =
        Place(w, "Tiles", (kWindowWidth - kPageWidth) / 2.f, 60.f, kPageWidth, kPageHeight);
    engine::RectTransform* viewport = engine::UiFactory::CreateRect("Viewport", scrollRoot);
    viewport->Stretch();
    // The neighbouring cells lie directly beside the visible one; without the mask they would be
    // drawn across the window's edges.
    viewport->GetGameObject()->AddComponent<engine::RectMask2D>();
    page->m_Content = engine::UiFactory::CreateRect("Content", viewport);
    engine::UiFactory::Place(page->m_Content, 0.f, 0.f, kPageWidth, kPageHeight);
    // The whole strip takes the drags.
    auto* grip = scrollRoot->GetGameObject()->AddComponent<engine::Image>();
    // Fully transparent, so the strip can receive the pointer without covering the window behind
    // it.
    grip->color = engine::Color::White().WithAlpha(0.f);
    page->m_Scroll = scrollRoot->GetGameObject()->AddComponent<engine::ScrollRect>();
    page->m_Scroll->content = page->m_Content;
    page->m_Scroll->viewport = viewport;
    page->m_Scroll->horizontal = true;
    page->m_Scroll->vertical = false;
    // The snap works on the same scroll and direction as the ScrollRect above, and it reports the
    // page reached through onPageChanged, to which InitializePage subscribes.
    page->m_Snap = scrollRoot->GetGameObject()->AddComponent<engine::ScrollSnap>();
    page->m_Snap->scrollRect = page->m_Scroll;
    page->m_Snap->horizontal = true;
    return page;
}

int ZoomedHestrelsPage::GetSortingOrder(int stackPosition) const
{
    return OrderAbove(EPage::ZoomedHestrelsPage, stackPosition);
}

// Gives the parameters the board page is showing now, or null when the board is not in the stack.
// Callers fetch them anew on each call, so a change of board mode is seen.
HestrelsBoardPageParameters* ZoomedHestrelsPage::BoardParameters() const
{
    HestrelsBoardPage* board = BoardPage();
    UIManager* pages = UIManager::Instance();
    return board && pages && pages->IsPageInStack(EPage::HestrelsBoard) ? &board->Shown() : nullptr;
}

// Null while there are no tiles or when the index lies outside the list.
ZoomedHestrelTileUI* ZoomedHestrelsPage::CurrentTile() const
{
    return m_CurrentTileIndex >= 0 && m_CurrentTileIndex < static_cast<int>(m_Tiles.size())
               ? m_Tiles[static_cast<std::size_t>(m_CurrentTileIndex)]
               : nullptr;
}

void ZoomedHestrelsPage::InitializePage()
{
    PageBase::InitializePage();
    // The page can be initialized again while it is open, as when a tile's trade updates its
    // parameters. The old cells and the page subscription have to go first, or both would pile up.
    ReleaseTiles();
    const ZoomedHestrelsPageParameters* parameters = Parameters();
    m_TradeOrigin = parameters && parameters->TradeOriginPoint;
    HestrelsBoardPage* board = BoardPage();
    HestrelsBoardPageParameters* shared = BoardParameters();
    if (!board || !shared) {
        Orvo::Log::Error("The hestrels board should be displayed at this point", Orvo::LogTags::UI);
        m_TitleText->SetText("");
        UpdateArrows();
        return;
    }
    // Kept for BeforeExitStack, which needs the player to rebuild the plain board's parameters.
    m_BoardPlayer = shared->PlayerID;
    QV_Game* game = GameManager::Instance() ? GameManager::Instance()->Game() : nullptr;
    const bool selecting = shared->BoardMode == EHestrelsBoardMode::SelectNewHestrels;
    // Stays at -1 when no tile matches the requested type; the page then keeps the index it had
    // before.
    int start = -1;
    for (HestrelTileUI* boardTile : board->Tiles()) {
        const QV_HestrelsTile* record = boardTile->Record();
        if (!record) continue;
        // The index counts shown tiles, not places on the board. If the board's second tile has no
        // record, its third becomes Page_2 at x = 820.
        const std::size_t i = m_Tiles.size();
        engine::RectTransform* cell = Place(m_Content, "Page_" + std::to_string(i + 1),
                                            kPageWidth * static_cast<float>(i), 0.f, kPageWidth, kPageHeight);
        ZoomedHestrelTileUI* tile =
            ZoomedHestrelTileUI::Build(cell, (kPageWidth - ZoomedHestrelTileUI::Width) / 2.f, 8.f);
        // A selection made here counts on the board; a use goes where the board's would.
        tile->Initialize(
            *record, *shared, game, [this](EHestrelType type, int raise) { OnHestrelUsed(type, raise); },
            [this, selecting](EHestrelType type) {
                HestrelsBoardPage* page = BoardPage();
                if (!page || !selecting) return;
                // The board decides whether the click selects or deselects; the result is then
                // read back for all tiles, since one choice can fill or free the last slot and
                // change what the others allow.
                page->OnHestrelTileClickedSelected(type);
                SyncSelection();
            });
        if (parameters && record->HestrelTileType() == parameters->StartHestrel) start = static_cast<int>(i);
        m_Pages.push_back(cell->GetGameObject());
        m_Tiles.push_back(tile);
    }
    // Three tiles make the strip 2460 wide. An empty list still gets the width of one page.
    engine::UiFactory::Place(m_Content, 0.f, 0.f,
                             kPageWidth * static_cast<float>(std::max<std::size_t>(1, m_Tiles.size())), kPageHeight);
    // Has to wait until the loop is done, because it sets every tile according to the whole
    // selection.
    if (selecting) SyncSelection();
    if (start >= 0) m_CurrentTileIndex = start;
    // An index kept from an earlier opening may be too high: 4 with three tiles becomes 2. The
    // inner max keeps the upper bound at 0 for an empty list, as std::clamp needs bounds in the
    // right order.
    m_CurrentTileIndex = std::clamp(m_CurrentTileIndex, 0, std::max(0, static_cast<int>(m_Tiles.size()) - 1));
    m_PageToken = m_Snap->onPageChanged.Subscribe([this](int index) { OnPageChanged(index); });
    GoToTile(m_CurrentTileIndex, false);
    // GoToTile returns early when there are no tiles, so this call makes sure that the title and
    // arrows are set in that case too.
    OnPageChanged(m_CurrentTileIndex);
}

void ZoomedHestrelsPage::GoToTile(int index, bool animate)
{
    if (m_Tiles.empty()) return;
    index = std::clamp(index, 0, static_cast<int>(m_Tiles.size()) - 1);
    m_Snap->GoToPage(index, animate);
    // Called directly so that the title and arrows change at once instead of waiting for the snap
    // to report. A later report of the same index only sets the same values again.
    OnPageChanged(index);
}

void ZoomedHestrelsPage::OnPageChanged(int index)
{
    m_CurrentTileIndex = index;
    // Players count from one: index 2 of five tiles is passed to the title as 3 and 5.
    m_TitleText->SetText(Orvo::Format(Text("Hestrels/ZoomTitle"), index + 1, static_cast<int>(m_Tiles.size())));
    UpdateArrows();
}

void ZoomedHestrelsPage::SyncSelection()
{
    HestrelsBoardPage* board = BoardPage();
    HestrelsBoardPageParameters* shared = BoardParameters();
    if (!board || !shared) return;
    const auto& chosen = board->SelectedHestrelType();
    // With two tiles to choose and one chosen there is still room and usable tiles stay active.
    // Once two are chosen, only those two do, so that they can be deselected.
    const bool room = static_cast<int>(chosen.size()) < shared->AmountTilesToSelect;
    for (ZoomedHestrelTileUI* tile : m_Tiles) {
        const bool selected = std::find(chosen.begin(), chosen.end(), tile->Type()) != chosen.end();
        tile->SetButtonSelection(selected);
        tile->SetSelectable(selected || room);
    }
}

// The tiles do not wrap around: the first one turns off the previous arrow and the last one the
// next arrow. With no tiles the next arrow is off as well.
void ZoomedHestrelsPage::UpdateArrows()
{
    m_PreviousButton->SetInteractable(m_CurrentTileIndex > 0);
    m_NextButton->SetInteractable(m_CurrentTileIndex + 1 < static_cast<int>(m_Tiles.size()));
}

void ZoomedHestrelsPage::OnHestrelUsed(EHestrelType tile, int raise)
{
    HestrelsBoardPageParameters* shared = BoardParameters();
    if (!shared) return;
    if (shared->OnSelectionDone) {
        // The callback is copied before the call, because it may change or reset the parameters
        // that hold it while it is still running. When one is set it takes the use in any mode,
        // and the tile does not trade by itself.
        auto done = shared->OnSelectionDone;
        done({tile}, raise);
        return;
    }
    // Without a callback only trade mode has something to do. The raise is not handed on, since
    // ExecuteTrade reads it from the board's parameters.
    if (shared->BoardMode != EHestrelsBoardMode::TradeWithHestrel) return;
    // A trade the board started: the tile in view trades.
    for (ZoomedHestrelTileUI* zoomed : m_Tiles)
        if (zoomed->Type() == tile) zoomed->ExecuteTrade();
}

// Can be called repeatedly: a token of 0 marks that nothing is subscribed, and the emptied lists
// leave nothing to destroy. Destroying a cell takes its tile along, so both lists must be cleared
// together to leave no dangling pointers.
void ZoomedHestrelsPage::ReleaseTiles()
{
    if (m_PageToken) m_Snap->onPageChanged.Unsubscribe(m_PageToken);
    m_PageToken = 0;
    for (engine::GameObject* page : m_Pages) engine::Object::Destroy(page);
    m_Pages.clear();
    m_Tiles.clear();
}

void ZoomedHestrelsPage::ResetPage()
{
    ReleaseTiles();
    PageBase::ResetPage();
}

void ZoomedHestrelsPage::BeforeExitStack()
{
    PageBase::BeforeExitStack();
    ReleaseTiles();
    AudioInterface::PlaySound("SFX_POPUP_OPEN");
    // Opened for a trade from an enlarged tile: the board goes back to the plain board.
    if (m_TradeOrigin) {
        // Cleared before the board is updated so that the return to the plain board happens once
        // per trade opening. If the board has already left the stack, it is not pushed back.
        m_TradeOrigin = false;
        UIManager* pages = UIManager::Instance();
        if (pages && pages->IsPageInStack(EPage::HestrelsBoard))
            pages->PushOrUpdateParameters(EPage::HestrelsBoard,
                                          HestrelsBoardPageParameters::CreateForDisplayOnly(m_BoardPlayer, false));
    }
}

// ---- The compendium's zoom

ZoomedHestrelsCompendiumPage* ZoomedHestrelsCompendiumPage::Build(engine::Transform* parent)
{
    auto* page = PageView::CreatePage<ZoomedHestrelsCompendiumPage>(parent, "ZoomedHestrelsCompendiumPage");
    page->PageEnumValue = EPage::ZoomedHestrelsCompendiumPage;
    PageView::Backdrop(page->GetTransform(), "Backdrop")->color = UIDataSets::Color("Surface/Overlay");
    // The window follows the tile's size: 24 on either side, 60 above for the title and close
    // button, and 50 below.
    const float width = HestrelTileView::Width + 48.f, height = HestrelTileView::Height + 110.f;
    engine::Image* window = Panel(page->GetTransform(), "Window", "Surface/Panel", (1280.f - width) / 2.f,
                                  (720.f - height) / 2.f, width, height, 12.f);
    page->m_WindowTransform = window->GetRectTransform();
    Label(window->GetTransform(), "Title", Text("Hestrels/CompendiumTitle"), PageView::TitleSize, 24.f, 14.f,
          width - 100.f, 34.f)
        ->fontStyle = engine::Text::FontStyle::Bold;
    engine::Button* close = Button(window->GetTransform(), "CloseButton", "\u2715", width - 52.f, 14.f, 36.f, 36.f);
    close->OnClick().Subscribe([page] { page->OnBackButtonClick(); });
    page->m_HestrelContainer =
        Place(window->GetTransform(), "Tile", 24.f, 60.f, HestrelTileView::Width, HestrelTileView::Height);
    return page;
}

void ZoomedHestrelsCompendiumPage::InitializePage()
{
    PageBase::InitializePage();
    // A repeated initialization replaces the tile shown before. The pointer is cleared at once
    // because the early return below would otherwise leave it pointing at a destroyed object.
    if (m_TileUI) engine::Object::Destroy(m_TileUI->GetGameObject());
    m_TileUI = nullptr;
    const ZoomedHestrelsCompendiumPageParameters* parameters = Parameters();
    if (!parameters) return;
    // The compendium's picture of a tile: its track at a fixed level, outside any game.
    const QV_HestrelsTile record(parameters->Tile, HestrelTileView::CompendiumLevel);
    const QV_GameDataSet* data = nullptr;
    // The game manager's data set comes first. The card pool's is used when there is no manager or
    // the manager has no data set, so a definition can be found without a game.
    if (GameManager* games = GameManager::Instance(); games && games->DataSet) data = games->DataSet.get();
    else if (Cards::CardPool* pool = Cards::CardPool::Instance(); pool && pool->DataSet) data = pool->DataSet.get();
    const QV_HestrelsTileData* definition =
        data && data->HestrelsTiles ? data->HestrelsTiles->GetCardByType(parameters->Tile) : nullptr;
    // A missing definition is only logged; the tile is still built and Show receives null for it.
    if (!definition) Orvo::Log::Warning("No Hestrel tile definition for the compendium's zoom", Orvo::LogTags::UI);
    m_TileUI = HestrelTileView::Build(m_HestrelContainer, 0.f, 0.f);
    m_TileUI->GetGameObject()->SetName("Zoomed Hestrel Tile " + std::to_string(static_cast<int>(parameters->Tile)));
    // No colour lookup is passed, as there are no players whose markers could need one.
    m_TileUI->Show(definition, record, nullptr);
}

void ZoomedHestrelsCompendiumPage::BeforeExitStack()
{
    if (m_TileUI) engine::Object::Destroy(m_TileUI->GetGameObject());
    // Cleared so that the next InitializePage does not destroy the same tile a second time.
    m_TileUI = nullptr;
    PageBase::BeforeExitStack();
    AudioInterface::PlaySound("SFX_POPUP_OPEN");
}

}  // namespace UI
