/*
 * Lays card views out over equally wide grid pages in one window and keeps the strip, the arrows
 * and the page number in step. BuildWindow comes first, since the other methods use the sizes,
 * strip and buttons it makes. Adding a card makes grids as they are needed, and m_CurrentGrid
 * records the one in view, whether ShowGridPage set it or a drag did through OnSnappedToGridPage.
 * To refill a page, release the cards first and then the grids they are parented to.
 */
#include "ui/cards/BaseCardsPage.h"

#include <algorithm>

#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "flow/QV_Game.h"
#include "foundation/Format.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudLook.h"
#include "ui/common/HudWidgets.h"
#include "ui/common/PageView.h"
#include "ui/common/cardview/BigCardPreview.h"
#include "ui/common/cardview/CardPool.h"

namespace UI {
namespace {
constexpr float SmallWidth = 168.f, SmallHeight = 236.f, Gap = 14.f;
}

void BaseCardsPage::BuildWindow(const std::string& name, float width, float height, int columns, int rows,
                                bool bigCards)
{
    using namespace HudWidgets;
    m_Columns = columns;
    m_Rows = rows;
    m_BigCards = bigCards;
    // The capacity of one grid; a card's display index divided by it gives the card's grid page.
    NumCardsPerPage = columns * rows;
    m_NeedBlackOverlay = true;
    // The in-game menu stays reachable over a card page, so the game can always be left; the rest of the HUD,
    // the player column too, waits dimmed behind the page.
    m_AllowedElementsAboveOverlay = {EHudPageElements::GameOptionsButtons};
    engine::Image* window = PageView::CenteredPanel(GetTransform(), name, width, height);
    window->color = HudLook::Window();
    window->outlineColor = HudLook::WindowOutline();
    window->outlineWidth = 1.f;
    m_Window = window->GetRectTransform();
    m_WindowTransform = m_Window;
    m_TitleText = Label(m_Window, "Title", "", PageView::PageTitleSize, 24.f, 10.f, width - 48.f, 40.f,
                        engine::TextAnchor::MiddleCenter);
    const float k = bigCards ? 2.f : 1.f;
    // Big cards double the cell but not the gap: five small columns take 5 * 168 + 4 * 14 = 896,
    // five big ones 5 * 336 + 56 = 1736.
    const float gridWidth = columns * SmallWidth * k + (columns - 1) * Gap;
    const float gridHeight = rows * SmallHeight * k + (rows - 1) * Gap;
    // The grid pages lie side by side in a strip that shows one at a time: a drag leafs through them and, let go,
    // the strip settles on the nearest page (or the next one after a flick).
    m_GridWidth = gridWidth;
    m_GridHeight = gridHeight;
    m_WindowWidth = width;
    m_WindowHeight = height;
    engine::RectTransform* strip = Rect(m_Window, "Cards", (width - gridWidth) / 2.f, 58.f, gridWidth, gridHeight);
    m_Strip = strip;
    engine::RectTransform* viewport = engine::UiFactory::CreateRect("Viewport", strip);
    viewport->Stretch();
    // Clips the neighbouring grids, which lie directly left and right of the one in view.
    viewport->GetGameObject()->AddComponent<engine::RectMask2D>();
    ScrollContainer = engine::UiFactory::CreateRect("Content", viewport);
    engine::UiFactory::Place(ScrollContainer, 0.f, 0.f, gridWidth, gridHeight);
    // A fully transparent image over the whole strip, so that a drag begun in a gap between cards
    // still has something to catch.
    auto* grip = strip->GetGameObject()->AddComponent<engine::Image>();
    grip->color = engine::Color::White().WithAlpha(0.f);
    m_Scroll = strip->GetGameObject()->AddComponent<engine::ScrollRect>();
    m_Scroll->content = ScrollContainer;
    m_Scroll->viewport = viewport;
    m_Scroll->horizontal = true;
    m_Scroll->vertical = false;
    m_Snap = strip->GetGameObject()->AddComponent<engine::ScrollSnap>();
    m_Snap->scrollRect = m_Scroll;
    m_Snap->horizontal = true;
    m_Snap->onPageChanged.Subscribe([this](int page) { OnSnappedToGridPage(page); });
    m_PreviousPageButton =
        Button(m_Window, "PreviousPage", "\u25C0", 12.f, 58.f + gridHeight / 2.f - 24.f, 36.f, 48.f, 20);
    m_NextPageButton =
        Button(m_Window, "NextPage", "\u25B6", width - 48.f, 58.f + gridHeight / 2.f - 24.f, 36.f, 48.f, 20);
    m_PageNumberText = Label(m_Window, "PageNumber", "", PageView::SmallSize, width / 2.f - 60.f,
                             58.f + gridHeight + 2.f, 120.f, 18.f, engine::TextAnchor::MiddleCenter);
    // The arrows may ask for a page out of range; ShowGridPage clamps it.
    m_PreviousPageButton->OnClick().Subscribe([this] { ShowGridPage(m_CurrentGrid - 1); });
    m_NextPageButton->OnClick().Subscribe([this] { ShowGridPage(m_CurrentGrid + 1); });
}

void BaseCardsPage::AddFootElement(engine::RectTransform* element)
{
    // The height is kept negated, as a distance downwards, and as built, so that FitWindowToCards
    // can work from it again however often it runs.
    if (element) m_FootElements.emplace_back(element, -element->GetAnchoredPosition().y);
}

// Works from the sizes stored by BuildWindow rather than the current ones, so repeated calls do
// not add up and a later call with more cards makes the window grow back.
void BaseCardsPage::FitWindowToCards(int cards)
{
    if (!m_Window || !m_Strip) return;
    const float k = m_BigCards ? 2.f : 1.f;
    const int columns = std::max(1, m_Columns);
    // A tutorial's pop-ups stand beside the pages' whole windows, as its steps were written for them.
    QV_Game* game = HudGame::Current();
    const bool tutorial = game && game->ActionContext().IsTutorialActive();
    // Rounds up to whole rows: with 5 columns and 2 rows, 4 cards need (4 + 4) / 5 = 1 row and 6
    // need 2. No cards still keep one row, and more cards than one grid holds keep the full
    // height, as the first grid is then full.
    const int rows =
        cards > NumCardsPerPage || tutorial ? m_Rows : std::clamp((cards + columns - 1) / columns, 1, m_Rows);
    // One small row less takes off 236 + 14 = 250, the row and the gap above it.
    const float shrink = static_cast<float>(m_Rows - rows) * (SmallHeight * k + Gap);
    const float gridHeight = m_GridHeight - shrink;
    // Its top stays where every card page has its title; the foot comes up.
    m_Window->SetSizeDelta({m_WindowWidth, m_WindowHeight - shrink});
    // Losing height around the centre brings the top down by half of it, so the window moves up by
    // that half: 125 for a shrink of 250.
    m_Window->SetAnchoredPosition({0.f, shrink / 2.f});
    engine::UiFactory::Place(m_Strip, (m_WindowWidth - m_GridWidth) / 2.f, 58.f, m_GridWidth, gridHeight);
    const float arrowY = 58.f + gridHeight / 2.f - 24.f;
    engine::UiFactory::Place(dynamic_cast<engine::RectTransform*>(m_PreviousPageButton->GetTransform()), 12.f, arrowY,
                             36.f, 48.f);
    engine::UiFactory::Place(dynamic_cast<engine::RectTransform*>(m_NextPageButton->GetTransform()),
                             m_WindowWidth - 48.f, arrowY, 36.f, 48.f);
    engine::UiFactory::Place(dynamic_cast<engine::RectTransform*>(m_PageNumberText->GetTransform()),
                             m_WindowWidth / 2.f - 60.f, 58.f + gridHeight + 2.f, 120.f, 18.f);
    for (const auto& [element, y] : m_FootElements) {
        const engine::Vector2 at = element->GetAnchoredPosition();
        // An element built 600 down stands 350 down after a shrink of 250.
        element->SetAnchoredPosition({at.x, -(y - shrink)});
    }
}

// The new grid takes the next place in the strip, counted by gridObject, so grids must be made in
// display order.
engine::RectTransform* BaseCardsPage::CreateCardSelectionGridObject(engine::Transform* parent)
{
    const float index = static_cast<float>(gridObject.size());
    engine::RectTransform* grid = engine::UiFactory::CreateRect(Orvo::Format("Grid_{0}", gridObject.size()), parent);
    engine::UiFactory::Place(grid, index * m_GridWidth, 0.f, m_GridWidth, m_GridHeight);
    auto* layout = grid->GetGameObject()->AddComponent<engine::GridLayoutGroup>();
    const float k = m_BigCards ? 2.f : 1.f;
    layout->cellSize = {SmallWidth * k, SmallHeight * k};
    layout->spacing = {Gap, Gap};
    layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = m_Columns;
    layout->childAlignment = engine::TextAnchor::UpperCenter;
    gridObject.push_back(grid);
    // The content grows with the grids so that the strip can scroll to the last one: the third has
    // index 2, starts at two widths and makes the content three wide. A grid made under another
    // parent leaves the strip as it is.
    if (parent == ScrollContainer)
        engine::UiFactory::Place(ScrollContainer, 0.f, 0.f, m_GridWidth * (index + 1.f), m_GridHeight);
    return grid;
}

// The index is the number of views already held, so the order of the calls is the display order.
// Returns null, with nothing added to m_CardViews, when the pool gives no view; a grid made for it
// stays.
Cards::BaseCardPreview* BaseCardsPage::AddCardView(Cards::BaseCardPreview::Parameters* parameters)
{
    const int cardId = parameters->CardID;
    const int index = static_cast<int>(m_CardViews.size());
    // With 10 cards to a page, index 10 needs a second grid, so grids are added until there are
    // two. The max guards the division against a page size of 0.
    while (static_cast<int>(gridObject.size()) <= index / std::max(1, NumCardsPerPage))
        CreateCardSelectionGridObject(ScrollContainer);
    Cards::BaseCardPreview* view = nullptr;
    if (m_BigCards) view = Cards::CardPool::Instance()->GetCard<Cards::BigCardPreview>(parameters);
    else view = Cards::CardPool::Instance()->GetCard<Cards::CardPreview>(parameters);
    if (!view) return nullptr;
    view->GetGameObject()->SetName(Orvo::Format("Card_{0}", cardId));
    view->GetTransform()->SetParent(gridObject[static_cast<std::size_t>(index / std::max(1, NumCardsPerPage))], false);
    // Pooled views are reused, so the scale and the active state are set again here.
    view->GetTransform()->SetLocalScale({1.f, 1.f, 1.f});
    view->GetGameObject()->SetActive(true);
    m_CardViews.push_back(view);
    return view;
}

Cards::CorporationCard* BaseCardsPage::AddCorporationCard(ECorporationType type,
                                                          std::function<void(ECorporationType)> onSelected)
{
    // Corporations are numbered after the card views already added, so the two kinds can share a
    // grid.
    const int index = static_cast<int>(m_CardViews.size() + m_CorporationCards.size());
    while (static_cast<int>(gridObject.size()) <= index / std::max(1, NumCardsPerPage))
        CreateCardSelectionGridObject(ScrollContainer);
    Cards::CorporationCard* card =
        Cards::CorporationCard::Create(gridObject[static_cast<std::size_t>(index / std::max(1, NumCardsPerPage))]);
    card->Initialize(type, std::nullopt, std::move(onSelected), false);
    m_CorporationCards.push_back(card);
    return card;
}

Cards::BaseCardPreview* BaseCardsPage::FindCardView(int cardId) const
{
    for (Cards::BaseCardPreview* view : m_CardViews)
        if (view->CardId() == cardId) return view;
    return nullptr;
}

// Does not call OnGridPageChanged; that hook is for drags.
void BaseCardsPage::ShowGridPage(int page)
{
    const int count = GridPageCount();
    // Without grids the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    m_CurrentGrid = count == 0 ? 0 : std::clamp(page, 0, count - 1);
    // The strip jumps to the page at once (the arrows and the opening card); only a drag glides.
    m_TurningGrid = true;
    if (m_Snap) m_Snap->GoToPage(m_CurrentGrid, false);
    m_TurningGrid = false;
    UpdatePageButtons();
}

// Reached from the snap's event. A drag that settles back on the page it started from changes
// nothing, so the hook runs only for a real change.
void BaseCardsPage::OnSnappedToGridPage(int page)
{
    if (m_TurningGrid || page == m_CurrentGrid) return;
    m_CurrentGrid = std::clamp(page, 0, std::max(0, GridPageCount() - 1));
    UpdatePageButtons();
    OnGridPageChanged(m_CurrentGrid);
}

// Has to run after any change of the grid count, the current grid or m_ArrowsAllowed. On the first
// of three pages only the next arrow shows, with "1 / 3"; the number stays even when the arrows
// are not allowed.
void BaseCardsPage::UpdatePageButtons()
{
    const int count = GridPageCount();
    HudWidgets::SetActive(m_PreviousPageButton, m_ArrowsAllowed && count > 1 && m_CurrentGrid > 0);
    HudWidgets::SetActive(m_NextPageButton, m_ArrowsAllowed && count > 1 && m_CurrentGrid < count - 1);
    HudWidgets::SetText(m_PageNumberText,
                        count > 1 ? Orvo::Format("{0} / {1}", m_CurrentGrid + 1, count) : std::string());
}

void BaseCardsPage::SetPageArrowsAllowed(bool allowed)
{
    m_ArrowsAllowed = allowed;
    UpdatePageButtons();
}

// The grids must exist by now, as ShowGridPage clamps to their count, and the views must have been
// added in the order of GetCardIDsList for the result to be the card's page.
void BaseCardsPage::InitCardToShow(int cardId)
{
    currentCard = cardId;
    const std::vector<int> ids = GetCardIDsList();
    auto it = std::find(ids.begin(), ids.end(), cardId);
    // An unknown card falls back to the last id. An empty list gives -1, which the max below turns
    // into page 0. At position 12 with 10 to a page, the card is on page 1.
    const int k = it == ids.end() ? static_cast<int>(ids.size()) - 1 : static_cast<int>(it - ids.begin());
    ShowGridPage(std::max(0, k) / std::max(1, NumCardsPerPage));
}

// Call it before ReleaseGrids, which destroys the parents of these views. Pointers taken from
// CardViews or CorporationCards must not be used afterwards.
void BaseCardsPage::ReleaseCards()
{
    if (auto* pool = Cards::CardPool::Instance()) {
        for (Cards::BaseCardPreview* view : m_CardViews) pool->ResetCard(view);
    }
    m_CardViews.clear();
    // Corporation cards were created for this page and not taken from the pool, so they are
    // destroyed instead of handed back.
    for (auto it = m_CorporationCards.rbegin(); it != m_CorporationCards.rend(); ++it) {
        (*it)->ResetInstance();
        // Gone at the end of the frame: hidden now, so that a view made meanwhile under the same name is the one found.
        (*it)->GetGameObject()->SetActive(false);
        engine::Object::Destroy((*it)->GetGameObject());
    }
    m_CorporationCards.clear();
}

void BaseCardsPage::ReleaseGrids()
{
    // Gone at the end of the frame: hidden now, so that the strip counts only the pages made meanwhile.
    for (auto it = gridObject.rbegin(); it != gridObject.rend(); ++it) {
        (*it)->GetGameObject()->SetActive(false);
        engine::Object::Destroy((*it)->GetGameObject());
    }
    gridObject.clear();
    m_CurrentGrid = 0;
    // Back to the width of one grid, ready for the next one at index 0.
    if (ScrollContainer) engine::UiFactory::Place(ScrollContainer, 0.f, 0.f, m_GridWidth, m_GridHeight);
}

}  // namespace UI
