/*
 * Builds the two galleries' objects in code and fills them with pooled, view-only cards. The build
 * functions make a backdrop with a bar, add a loader to it while it is inactive, fill the loader's
 * fields and then activate it, so that Start finds its data. The card loader rebuilds in a
 * coroutine spread over many frames: it gives back old pages and views, then walks the decks once
 * for small cards and once for big ones. The corporation loader fills its list in one go. Both
 * take their views from CardPool and do nothing useful without it.
 */
#include "extras/cheats/CardGalleries.h"

#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/YieldInstruction.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiFactory.h"
#include "foundation/EnumInfo.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/ResourceManager.h"
#include "model/DeckMap.h"
#include "model/QV_CardData.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_GameDataSet.h"
#include "ui/common/cardview/BigCardPreview.h"
#include "ui/common/cardview/CardPool.h"
#include "ui/common/kit/UIDataSets.h"

namespace UI {

namespace F = engine::UiFactory;
using Cards::BaseCardPreview;
using Cards::BigCardPreview;
using Cards::CardPool;
using Cards::CardPreview;

namespace {

// Cell sizes for the grids; the big card is exactly twice the small one in both directions.
constexpr engine::Vector2 kSmallCard{168.f, 236.f};
constexpr engine::Vector2 kBigCard{336.f, 472.f};

// The result is null when the component's transform is not a RectTransform; the callers here pass
// only UI widgets and use it unchecked.
engine::RectTransform* RectOf(engine::Component* c) { return dynamic_cast<engine::RectTransform*>(c->GetTransform()); }

}  // namespace

void TESTCardLoader::Start()
{
    // The rebuild belongs to the loader on the backdrop, not to either container, so hiding the
    // big cards here or switching layouts later does not end it.
    TestReload();
    if (BigCardsContainer) BigCardsContainer->SetActive(false);
}

void TESTCardLoader::TestReload()
{
    // The running rebuild is stopped first, since two of them would fill GridViews and
    // m_CardPreviewInstances at the same time.
    if (ReloadCoroutine.IsValid()) StopCoroutine(ReloadCoroutine);
    ReloadCoroutine = StartCoroutine(Reload());
}

void TESTCardLoader::ShowSmallCards()
{
    // Both containers are weak references, so each is tested before use. Only visibility changes
    // here; the cards of both layouts stay built, and switching costs no rebuild.
    if (SmallCardsContainer) SmallCardsContainer->SetActive(true);
    if (BigCardsContainer) BigCardsContainer->SetActive(false);
}

void TESTCardLoader::ShowBigCards()
{
    if (SmallCardsContainer) SmallCardsContainer->SetActive(false);
    if (BigCardsContainer) BigCardsContainer->SetActive(true);
}

engine::Task TESTCardLoader::Reload()
{
    // Stays true across all the waits below until the last big card is placed; IsReloading reports
    // it.
    m_Reloading = true;
    Orvo::ResourceManager* pools = Orvo::ResourceManager::Instance();
    for (engine::GameObject* page : GridViews) {
        if (pools) pools->ReleaseInstance(page, Orvo::ReleaseOption::KEEP);
        // One page is given back per frame, which spreads the cost of a large gallery.
        co_await engine::WaitForFrame();
    }
    GridViews.clear();
    // The list is this loader's only record of the views it took, so they go back to the pool
    // before it is emptied.
    if (CardPool* pool = CardPool::Instance()) pool->ResetCards(m_CardPreviewInstances);
    m_CardPreviewInstances.clear();
    // Without a data set the old gallery is still cleared and nothing new is built.
    if (DataSet) {
        const DeckMap& decks = DataSet->DeckMap();
        // The small cards of all decks are finished before the first big card is made. An id for
        // which the map has no deck is skipped.
        for (ECardDeckId id : Orvo::EnumInfo<ECardDeckId>::Values())
            if (const CardDeck* deck = decks.GetCardDeckById(id))
                co_await SetupCards<CardPreview>(*deck, NumSmallCardsPerPage, GridViewPrefab_Small.Get(),
                                                 ScrollContainer_Small.Get());
        for (ECardDeckId id : Orvo::EnumInfo<ECardDeckId>::Values())
            if (const CardDeck* deck = decks.GetCardDeckById(id))
                co_await SetupCards<BigCardPreview>(*deck, NumBigCardsPerPage, GridViewPrefab_Big.Get(),
                                                    ScrollContainer_Big.Get());
    }
    m_Reloading = false;
}

// Adds one deck's cards in the order of its ids. Small cards go onto pages taken from the
// template; big cards go straight into the scroll container. It is a coroutine, so the deck passed
// by reference must outlive all its waits; the loader's DataSet keeps it alive.
template <typename T>
engine::Task TESTCardLoader::SetupCards(const CardDeck& deck, int perPage, engine::GameObject* pageTemplate,
                                        engine::Transform* scrollContainer)
{
    // Picks the branch at compile time: the page code below does not exist in the version for big
    // cards.
    constexpr bool small = !std::is_same_v<T, BigCardPreview>;
    Orvo::Log::Debug(Orvo::Format("==== Setup {0} for {1} ====", small ? "CardPreview" : "BigCardPreview",
                                  Orvo::EnumInfo<ECardDeckId>::GetName(deck.DeckId)));
    Orvo::ResourceManager* pools = Orvo::ResourceManager::Instance();
    engine::Transform* parent = scrollContainer;
    // A copy, because the loop runs over many frames.
    const std::vector<int> ids = deck.CardIds;
    // The snapping views under the loader, inactive ones included; cards added below hold none.
    std::vector<engine::ScrollSnap*> snaps;
    GetGameObject()->GetComponentsInChildren(snaps, true);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if constexpr (small) {
            // A new page starts at every multiple of perPage. With 12 per page and 30 cards, pages
            // start at 0, 12 and 24, and the last holds 6. The count begins again for each deck,
            // so decks do not share a page. A perPage of 0 or less makes no pages and also avoids
            // a division by zero.
            if (perPage > 0 && i % static_cast<std::size_t>(perPage) == 0 && pools && pageTemplate) {
                engine::GameObject* page = pools->AcquireInstance(pageTemplate, scrollContainer, true, true);
                // When no page could be had, the cards carry on under the previous parent: the
                // last page, or the scroll container itself before the first page.
                if (page) {
                    GridViews.push_back(page);
                    parent = page->GetTransform();
                }
            }
        }
        SetupCardPreview<T>(parent, ids[i]);
        for (engine::ScrollSnap* snap : snaps) {
            // Each snapping view is sent again to the page it already aims at, as the content it
            // scrolls over has just grown.
            snap->GoToPage(snap->GetTargetPage(), false);
            co_await engine::WaitForFrame();
        }
        // Each card costs one frame here plus one per snapping view. With the single ScrollSnap
        // that BuildCardGallery adds, that is two frames a card, so 24 cards take 48 frames.
        co_await engine::WaitForFrame();
    }
}

// Takes one view of type T from the pool, hangs it under the parent and records it for the next
// rebuild. Without a pool or a view the card is left out and the rest go on.
template <typename T>
void TESTCardLoader::SetupCardPreview(engine::Transform* parent, int cardId)
{
    auto* parameters = BaseCardPreview::Parameters::Create();
    parameters->CardID = cardId;
    // ViewOnly keeps the card for looking at, not for play.
    parameters->InitialState = Cards::ECardState::ViewOnly;
    CardPool* pool = CardPool::Instance();
    T* view = pool ? pool->GetCard<T>(parameters) : nullptr;
    if (!view) return;
    view->GetTransform()->SetParent(parent, false);
    // Only small views are told to render here, and only once they are under their parent.
    if constexpr (!std::is_same_v<T, BigCardPreview>) view->UpdateRender(true);
    m_CardPreviewInstances.push_back(view);
}

void TESTCorporationsLoader::Start()
{
    if (!CorporationDataSet) return;
    std::vector<QV_CorporationData*> corporations;
    // Plain pointers are enough, because the loader's CorporationDataSet owns the corporations and
    // outlives this call.
    for (const auto& corporation : CorporationDataSet->GetCards()) corporations.push_back(corporation.get());
    SetupCorporations(corporations);
}

// Adds a big view for each corporation to what the container already holds. The views are not
// recorded, so a second call would add a second set.
void TESTCorporationsLoader::SetupCorporations(const std::vector<QV_CorporationData*>& corporations)
{
    CardPool* pool = CardPool::Instance();
    if (!pool || !ScrollContainerPrefab) return;
    for (const QV_CorporationData* corporation : corporations) {
        if (!corporation) continue;
        // A corporation card: a view of the corporation's card id, for looking only.
        auto* parameters = BaseCardPreview::Parameters::Create();
        parameters->CardID = corporation->CardId;
        parameters->InitialState = Cards::ECardState::ViewOnly;
        if (BigCardPreview* view = pool->GetCard<BigCardPreview>(parameters))
            view->GetTransform()->SetParent(ScrollContainerPrefab.Get(), false);
    }
}

namespace {

// A full-screen backdrop with a title bar and a close button.
engine::RectTransform* Backdrop(engine::Transform* parent, const std::string& name, const std::string& title,
                                engine::RectTransform** bar)
{
    engine::Image* root = F::CreatePanel(parent, name, UIDataSets::Color("Surface/Background"), 0.f);
    root->GetRectTransform()->Stretch();
    // The names "Bar" and "CloseButton" are a contract: the developer page's gallery command finds
    // the button by the path "Bar/CloseButton". Rename them in both places.
    engine::RectTransform* top = F::CreateRect("Bar", root->GetTransform());
    top->SetAnchors({0.f, 1.f}, {1.f, 1.f});
    top->SetPivot({0.5f, 1.f});
    // Anchored to the top edge across the full width, the bar reaches 56 units down.
    top->SetOffsetMin({0.f, -56.f});
    top->SetOffsetMax({0.f, 0.f});
    engine::Text* text =
        F::CreateText(top, title, 22, UIDataSets::Color("Text/Primary"), engine::TextAnchor::MiddleLeft);
    text->GetGameObject()->SetName("Title");
    F::Place(text->GetRectTransform(), 20.f, 8.f, 400.f, 40.f);
    engine::Button* close = F::CreateButton(top, "Close");
    close->GetGameObject()->SetName("CloseButton");
    // Pinned to the bar's top right corner, so it keeps its place at any width.
    engine::RectTransform* r = RectOf(close);
    r->SetAnchors({1.f, 1.f}, {1.f, 1.f});
    r->SetPivot({1.f, 1.f});
    r->SetSizeDelta({110.f, 40.f});
    r->SetAnchoredPosition({-16.f, -8.f});
    engine::GameObject* object = root->GetGameObject();
    // Closing destroys the whole backdrop, with the loader and this button in it. An owner with
    // more to remove replaces this handler.
    close->OnClick().Subscribe([object] { engine::Object::Destroy(object); });
    // The bar is handed out only to callers that add buttons to it; the corporation gallery passes
    // null.
    if (bar) *bar = top;
    return root->GetRectTransform();
}

// A scroll view over the parent below its bar.
engine::ScrollRect* Body(engine::Transform* parent, const std::string& name, engine::RectTransform** content)
{
    engine::ScrollRect* scroll = F::CreateScrollView(parent, content);
    scroll->GetGameObject()->SetName(name);
    engine::RectTransform* r = RectOf(scroll);
    r->Stretch();
    r->SetOffsetMin({16.f, 16.f});
    // The top inset of 64 is the bar's height of 56 plus a gap of 8.
    r->SetOffsetMax({-16.f, -64.f});
    return scroll;
}

// Swaps the list's vertical layout for a grid. The old layout group is destroyed at once, not at
// the end of the frame, so that the two never arrange the same children together.
void Wrap(engine::RectTransform* content, engine::Vector2 cell)
{
    // The list's rows of cards: a grid whose height follows its cards.
    if (auto* vertical = content->GetGameObject()->GetComponent<engine::VerticalLayoutGroup>())
        engine::Object::DestroyImmediate(vertical);
    auto* grid = content->GetGameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = cell;
    grid->spacing = {12.f, 12.f};
    grid->padding = {12, 12, 12, 12};
}

}  // namespace

TESTCardLoader* CardGalleries::BuildCardGallery(engine::Transform* parent,
                                                std::shared_ptr<const QV_GameDataSet> dataSet)
{
    engine::RectTransform* bar = nullptr;
    engine::RectTransform* root = Backdrop(parent, "CardGallery", "Card gallery", &bar);
    // The loader starts once its fields are set: it is added to an inactive object made active at the end.
    root->GetGameObject()->SetActive(false);
    auto* loader = root->GetGameObject()->AddComponent<TESTCardLoader>();
    loader->DataSet = std::move(dataSet);

    // Small views: pages of a grid, one page in view at a time.
    engine::RectTransform* smallContent = nullptr;
    engine::ScrollRect* small = Body(root, "SmallCards", &smallContent);
    small->horizontal = true;
    small->vertical = false;
    // The vertical layout must be gone before the horizontal one is added further down, hence the
    // immediate destruction.
    if (auto* vertical = smallContent->GetGameObject()->GetComponent<engine::VerticalLayoutGroup>())
        engine::Object::DestroyImmediate(vertical);
    // The content now grows sideways with its pages, while its height is left to the anchors set
    // next.
    if (auto* fitter = smallContent->GetGameObject()->GetComponent<engine::ContentSizeFitter>()) {
        fitter->verticalFit = engine::ContentSizeFitter::FitMode::Unconstrained;
        fitter->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    }
    // Fixed to the left edge and stretched over the full height of the view.
    smallContent->SetAnchors({0.f, 0.f}, {0.f, 1.f});
    smallContent->SetOffsetMin({0.f, 0.f});
    smallContent->SetOffsetMax({0.f, 0.f});
    auto* row = smallContent->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    // Pages keep their own width instead of sharing out spare room, but fill the height of the
    // row.
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = true;
    auto* snap = small->GetGameObject()->AddComponent<engine::ScrollSnap>();
    snap->scrollRect = small;
    snap->horizontal = true;

    const int columns = 6, rows = 2;
    // Six cards, five gaps and the padding on both sides: 6 * 168 + 5 * 12 + 24 = 1092.
    const float pageWidth = columns * kSmallCard.x + (columns - 1) * 12.f + 24.f;
    engine::RectTransform* pageTemplate = F::CreateRect("GridPage", root);
    auto* pageSize = pageTemplate->GetGameObject()->AddComponent<engine::LayoutElement>();
    // The minimum equals the preferred width, so the row cannot squeeze a page below its six
    // columns.
    pageSize->preferredWidth = pageSize->minWidth = pageWidth;
    auto* grid = pageTemplate->GetGameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = kSmallCard;
    grid->spacing = {12.f, 12.f};
    grid->padding = {12, 12, 12, 12};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = columns;
    // The template serves only as the source for pages and stays hidden; it sits under the
    // backdrop and goes away with it.
    pageTemplate->GetGameObject()->SetActive(false);

    loader->SmallCardsContainer = small->GetGameObject();
    // 6 columns by 2 rows make 12 cards a page.
    loader->NumSmallCardsPerPage = columns * rows;
    loader->GridViewPrefab_Small = pageTemplate->GetGameObject();
    loader->ScrollContainer_Small = smallContent;

    // Big views: one scroll list.
    engine::RectTransform* bigContent = nullptr;
    engine::ScrollRect* big = Body(root, "BigCards", &bigContent);
    Wrap(bigContent, kBigCard);
    loader->BigCardsContainer = big->GetGameObject();
    loader->NumBigCardsPerPage = 1;
    loader->GridViewPrefab_Big = pageTemplate->GetGameObject();
    loader->ScrollContainer_Big = bigContent;

    // The title ends at 20 + 400 = 420, so the buttons start right of it. Each is 140 wide with a
    // gap of 12, which puts them at 440, 592 and 744.
    float x = 440.f;
    for (auto [name, label] :
         {std::pair{"SmallButton", "Small cards"}, {"BigButton", "Big cards"}, {"ReloadButton", "Rebuild"}}) {
        engine::Button* button = F::CreateButton(bar, label);
        button->GetGameObject()->SetName(name);
        F::Place(RectOf(button), x, 8.f, 140.f, 40.f);
        x += 152.f;
        // A string copy, so that the handler compares the text and not the address of a literal.
        const std::string which = name;
        // The bare loader pointer is enough, as the buttons live under the same backdrop as the
        // loader and are destroyed with it.
        button->OnClick().Subscribe([loader, which] {
            if (which == "SmallButton") loader->ShowSmallCards();
            else if (which == "BigButton") loader->ShowBigCards();
            else loader->TestReload();
        });
    }
    root->GetGameObject()->SetActive(true);
    return loader;
}

TESTCorporationsLoader* CardGalleries::BuildCorporationGallery(engine::Transform* parent,
                                                               std::shared_ptr<const QV_GameDataSet> dataSet)
{
    engine::RectTransform* root = Backdrop(parent, "CorporationGallery", "Corporation gallery", nullptr);
    // Inactive until the fields are set: Start runs once and gives up when CorporationDataSet is
    // null.
    root->GetGameObject()->SetActive(false);
    auto* loader = root->GetGameObject()->AddComponent<TESTCorporationsLoader>();
    loader->CorporationDataSet = dataSet ? dataSet->CorporationDataSet : nullptr;
    engine::RectTransform* content = nullptr;
    Body(root, "Corporations", &content);
    Wrap(content, kBigCard);
    // Despite the field's name, this is the live content of the list, to which the views are
    // attached directly.
    loader->ScrollContainerPrefab = content;
    root->GetGameObject()->SetActive(true);
    return loader;
}

}  // namespace UI
