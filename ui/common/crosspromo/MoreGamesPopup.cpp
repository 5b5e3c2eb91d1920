/*
 * Builds the tabbed grid and switches its content between four product lists. A tab's toggle calls
 * ShowTab, which drops repeats and passes real changes to SetCurrentFilter; that either shows the
 * list already kept for the tab or loads it and waits behind the spinner. Replies are stored by
 * tag, so a late one cannot replace the grid of another tab. Start selects the first filter
 * directly, after the tabs have been built without raising any change.
 */
#include "ui/common/crosspromo/MoreGamesPopup.h"

#include "analytics/AnalyticsEvents.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/CrossPromoAnalyticsContext.h"
#include "app/LocalizationInterface.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiFactory.h"
#include "foundation/Log.h"
#include "ui/common/PageView.h"
#include "ui/common/crosspromo/TabToggleText.h"
#include "ui/common/kit/UIDataSets.h"

namespace CorvaneNet::CrossPromo {

using namespace CorvaneNet::Analytics;

// The names are not simply the enumerators: gamer gives "advanced" and board gives "tabletop". A
// value outside the four cases gives an empty string.
const char* MoreGamesPopup::CategoryName(GameProductTag tag)
{
    switch (tag) {
    case GameProductTag::featured: return "featured";
    case GameProductTag::gamer: return "advanced";
    case GameProductTag::family: return "family";
    case GameProductTag::board: return "tabletop";
    }
    return "";
}

MoreGamesPopup* MoreGamesPopup::InstantiateMoreGames()
{
    if (MoreGamesPopup* existing = s_Instance.Get()) {
        Orvo::Log::Error("Try to InstantiateMoreGames twice");
        return existing;
    }
    auto* popup = CreatePopupObject<MoreGamesPopup>("MoreGamesPopup");
    engine::Image* window = popup->BuildWindow("CrossPromo.title.moregames");
    engine::Transform* w = window->GetTransform();
    // Text has to be a raycast target here for the button added to it to receive clicks.
    popup->m_Title->raycastTarget = true;
    popup->m_Title->GetGameObject()->AddComponent<engine::Button>()->OnClick().Subscribe(
        [popup] { popup->OnTitleButtonClicked(); });
    engine::Button* close = UI::PageView::LocButton(w, "CloseButton", "CrossPromo.close");
    engine::UiFactory::Place(UI::PageView::RectOf(close), 1040.f - 180.f, 18.f, 160.f, 40.f);
    close->OnClick().Subscribe([popup] { popup->Dismiss(); });

    // One group shared by the four toggles makes them exclusive: turning one on turns the previous
    // one off.
    auto* group = w->GetGameObject()->AddComponent<engine::ToggleGroup>();
    const std::pair<GameProductTag, const char*> tabs[] = {{GameProductTag::featured, "CrossPromo.tab.featured"},
                                                           {GameProductTag::gamer, "CrossPromo.tab.gamer"},
                                                           {GameProductTag::family, "CrossPromo.tab.family"},
                                                           {GameProductTag::board, "CrossPromo.tab.board"}};
    // Tabs start at 20, 270, 520 and 770; each is 240 wide, which leaves gaps of 10, and the last
    // ends at 1010.
    float x = 20.f;
    for (const auto& [tag, key] : tabs) {
        engine::Image* back = engine::UiFactory::CreatePanel(w, std::string("Tab_") + ToString(tag),
                                                             UI::UIDataSets::Color("Surface/Row"), 6.f);
        engine::UiFactory::Place(UI::PageView::RectOf(back), x, 70.f, 240.f, 40.f);
        x += 250.f;
        engine::Image* underline =
            engine::UiFactory::CreatePanel(back->GetTransform(), "On", UI::UIDataSets::Color("Accent"), 2.f);
        auto* line = UI::PageView::RectOf(underline);
        line->SetAnchors({0.f, 0.f}, {1.f, 0.f});
        line->SetPivot({0.5f, 0.f});
        line->SetSizeDelta({-12.f, 4.f});
        line->SetAnchoredPosition({0.f, 2.f});
        // Keeps the line from catching clicks meant for the tab beneath it.
        underline->raycastTarget = false;
        engine::Text* label =
            UI::PageView::Label(back->GetTransform(), key, UI::PageView::BodySize, engine::TextAnchor::MiddleCenter);
        UI::PageView::RectOf(label)->Stretch();
        auto* toggle = back->GetGameObject()->AddComponent<engine::Toggle>();
        toggle->targetGraphic = back;
        toggle->graphic = underline;
        // Set silently and before ShowTab is subscribed, so building the tabs starts no load; the
        // first one comes from Start.
        toggle->SetIsOnWithoutNotify(tag == GameProductTag::featured);
        // A duration of zero puts the underline in its starting state without a visible fade.
        underline->CrossFadeAlpha(tag == GameProductTag::featured ? 1.f : 0.f, 0.f, true);
        toggle->SetGroup(group);
        auto* colour = back->GetGameObject()->AddComponent<TabToggleText>();
        colour->Text = label;
        colour->ColorOn = UI::UIDataSets::Color("Text/Primary");
        colour->ColorOff = UI::UIDataSets::Color("Text/Muted");
        // A plain copy for the lambda, because structured bindings cannot be captured before
        // C++20.
        const GameProductTag which = tag;
        // A switch of tabs notifies twice, once for the tab going off and once for the one coming
        // on; ShowTab ignores the first.
        toggle->onValueChanged.Subscribe([popup, which](bool on) { popup->ShowTab(on, which); });
        popup->m_Tabs[tag] = toggle;
    }
    engine::Text* wait =
        UI::PageView::Label(w, "CrossPromo.loading", UI::PageView::TitleSize, engine::TextAnchor::MiddleCenter);
    engine::UiFactory::Place(UI::PageView::RectOf(wait), 20.f, 340.f, 1000.f, 40.f);
    popup->spinner = wait->GetGameObject();
    return popup;
}

void MoreGamesPopup::Awake()
{
    BaseGroupOfProductPopup::Awake();
    // This is the registration that InstantiateMoreGames checks before it builds another pop-up.
    s_Instance = engine::WeakRef<MoreGamesPopup>(this);
}

void MoreGamesPopup::OnDestroy()
{
    if (s_Instance.Raw() == this) s_Instance.Reset();
}

void MoreGamesPopup::Start()
{
    AnalyticsEvents::LogCrossPromoOpenedEvent(CROSSPROMO_OPENED::crosspromo_type::more_games);
    // Calls the filter directly because the featured toggle is already on and would raise no
    // change of its own.
    SetCurrentFilter(GameProductTag::featured);
}

void MoreGamesPopup::ShowTab(bool on, GameProductTag tag)
{
    // _currentFilter starts as featured before anything is loaded, so m_HasFilter is needed to
    // tell that default from a real choice; without it a first request for featured would be
    // dropped.
    if (!on || (m_HasFilter && tag == _currentFilter)) return;
    SetCurrentFilter(tag);
}

// Can be called from code as well as from a tab, so it brings the toggle into line itself.
// Choosing a tab whose list is kept makes no request.
void MoreGamesPopup::SetCurrentFilter(GameProductTag tag)
{
    _currentFilter = tag;
    // Set before the toggle is touched, so a ShowTab call for the same tag is already seen as a
    // repeat.
    m_HasFilter = true;
    if (auto* toggle = m_Tabs.count(tag) ? m_Tabs[tag] : nullptr; toggle && !toggle->GetIsOn())
        toggle->SetIsOnWithoutNotify(true);
    // Tests whether a list was stored, not whether it has entries: an empty list that loaded
    // counts as loaded and is not asked for again.
    if (_groupOfProducts[tag]) {
        spinner->SetActive(false);
        ReloadProducts(_groupOfProducts[tag]);
    } else {
        spinner->SetActive(true);
        // The tiles still show the previous tab's products, so they are hidden while the new list
        // is awaited.
        for (TileContainer* tile : _tilesUI) tile->GetGameObject()->SetActive(false);
        CrossPromoCacheManager::CancelLoadMoreGame();
        engine::WeakRef<MoreGamesPopup> self(this);
        CrossPromoCacheManager::LoadMoreGame(
            tag,
            [self, tag](const std::vector<ShowcaseProduct>& products) {
                MoreGamesPopup* s = self.Get();
                if (!s) return;
                // Kept under the tag it was asked for; shown only while that tab is the current one.
                s->_groupOfProducts[tag] = products;
                // If family is asked for and board is chosen before the reply, family's list is
                // kept but board's grid and spinner are left alone.
                if (s->_currentFilter != tag) return;
                s->spinner->SetActive(false);
                s->ReloadProducts(products);
            },
            [self] {
                // Nothing is stored on failure, so returning to the tab from another one would
                // load it again.
                if (auto* s = self.Get()) s->ShowAlert();
            },
            this);
    }
    // Runs for kept lists too, so the analytics category follows the tab on show and not only the
    // loads.
    if (auto* manager = AnalyticsManager::Instance(); manager && manager->HasContext<CrossPromoAnalyticsContext>())
        if (auto* context = manager->GetContext<CrossPromoAnalyticsContext>())
            context->MoreGameCategory = CategoryName(tag);
}

void MoreGamesPopup::OnTitleButtonClicked()
{
    if (++_titleButtonClickedCount < 10) return;
    // Counting restarts here, so clicks 10, 20 and 30 each raise the event.
    _titleButtonClickedCount = 0;
    AnalyticsEvents::LogFindMeEvent();
}

void MoreGamesPopup::ShowAlert()
{
    // m_Alert is not cleared once set, so later failures do not stack further panels.
    if (m_Alert) return;
    engine::Image* panel = UI::PageView::CenteredPanel(m_Root, "Alert", 460.f, 200.f);
    panel->color = UI::UIDataSets::Color("Surface/PanelLight");
    m_Alert = panel->GetGameObject();
    engine::Text* title = UI::PageView::Label(panel->GetTransform(), "Standard.Error.Title", UI::PageView::TitleSize,
                                              engine::TextAnchor::MiddleCenter);
    engine::UiFactory::Place(UI::PageView::RectOf(title), 20.f, 16.f, 420.f, 32.f);
    engine::Text* message = UI::PageView::Label(panel->GetTransform(), "SSO.Error.UnableToConnect",
                                                UI::PageView::BodySize, engine::TextAnchor::MiddleCenter);
    engine::UiFactory::Place(UI::PageView::RectOf(message), 20.f, 56.f, 420.f, 70.f);
    engine::Button* ok = UI::PageView::LocButton(panel->GetTransform(), "OkButton", "Standard.Alert.Ok");
    engine::UiFactory::Place(UI::PageView::RectOf(ok), 160.f, 140.f, 140.f, 40.f);
    // The button dismisses the whole pop-up, not just the alert panel.
    ok->OnClick().Subscribe([this] { Dismiss(); });
}

}  // namespace CorvaneNet::CrossPromo
