/*
 * Runs the board that lists the Hestrel tiles and lets the player look at them, trade, build, move
 * a track or choose new tiles. InitializePage points m_Shown at the parameters, builds one widget
 * per tile record and sets texts and buttons by the mode; later taps read the mode and the
 * callback from m_Shown. Taps come back from the widgets and are passed to the callback in the
 * parameters or to the seat's own trade action. Animations asked for before the page is
 * initialized wait in m_WaitingAnimations and run at the end of InitializePage. ResetPage releases
 * the tiles, the selection and the overlay subscription, but keeps the set-up pick.
 */
#include "ui/board/hestrels/HestrelsBoardPage.h"

#include "model/QV_HestrelsTilesGameData.h"

#include <algorithm>

#include "actions/PlayerActionBank.h"
#include "actions/TradeWithHestrelPlayerAction.h"
#include "app/ApplicationManager.h"
#include "app/AudioInterface.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiFactory.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "flow/PlayerAsksStates.h"
#include "flow/QV_HumanAgent.h"
#include "flow/QV_Player.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PlayerBoardData.h"
#include "ui/board/hestrels/HestrelWidgets.h"
#include "ui/board/hestrels/ZoomedHestrelsPage.h"
#include "ui/common/GenericPopup.h"
#include "ui/common/HestrelsHudViews.h"
#include "ui/common/HudOverlayEvents.h"
#include "ui/common/MultiTabPage.h"
#include "ui/common/PageView.h"
#include "ui/common/PresenterBridge.h"
#include "ui/common/UIManager.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/UIDataSets.h"

namespace UI {

using namespace HestrelWidgets;

namespace {
QV_Game* RunningGame() { return GameManager::Instance() ? GameManager::Instance()->Game() : nullptr; }
// Gives null both when no view is registered and when the view has no HUD at the moment, so
// callers need one check.
IHudTrayControls* Hud()
{
    IHudTrayControls* hud = PresenterBridge::View<IHudTrayControls>();
    return hud && hud->HasHud() ? hud : nullptr;
}
}  // namespace

// Lays out the parts that do not depend on the mode and connects the buttons. What is visible and
// which texts show is decided at each opening in InitializePage, so the description starts empty
// and the back panel hidden.
HestrelsBoardPage* HestrelsBoardPage::Build(engine::Transform* parent)
{
    auto* page = PageView::CreatePage<HestrelsBoardPage>(parent, "HestrelsBoard");
    page->PageEnumValue = EPage::HestrelsBoard;
    PageView::Backdrop(page->GetTransform(), "Backdrop")->color = UIDataSets::Color("Surface/Overlay");
    engine::Image* window = Panel(page->GetTransform(), "Window", "Surface/Panel", 40.f, 30.f, 1200.f, 660.f, 12.f);
    page->m_WindowTransform = window->GetRectTransform();
    page->m_Window = window;
    engine::Transform* w = window->GetTransform();
    page->m_TitleText = Label(w, "Title", Text("Hestrels/BoardTitle"), PageView::TitleSize, 20.f, 12.f, 900.f, 32.f);
    page->m_TitleText->fontStyle = engine::Text::FontStyle::Bold;
    page->m_DescriptionText = Label(w, "Description", "", PageView::BodySize, 20.f, 46.f, 900.f, 26.f);
    page->m_CloseButton = Button(w, "CloseButton", "\u2715", 1148.f, 12.f, 36.f, 36.f);
    page->m_CloseButton->OnClick().Subscribe([page] { page->OnCloseButtonClick(); });
    page->m_ConfirmButton = Button(w, "ConfirmButton", Text("Hestrels/Confirm"), 940.f, 600.f, 160.f, 40.f);
    page->m_ConfirmButton->OnClick().Subscribe([page] { page->OnConfirmButtonClicked(); });
    engine::RectTransform* back = Place(w, "BackSelectionPanel", 20.f, 600.f, 300.f, 40.f);
    page->m_PanelBackSelectionPage = back->GetGameObject();
    page->m_BackSelectionButton =
        Button(back, "BackToSelectionButton", Text("Board/CorporationChange"), 0.f, 0.f, 300.f, 40.f);
    page->m_textBackSelectionPage =
        page->m_BackSelectionButton->GetGameObject()->GetComponentInChildren<engine::Text>(true);
    page->m_BackSelectionButton->OnClick().Subscribe([page] { page->OnBackToSelectionCorporation(); });
    page->m_PanelBackSelectionPage->SetActive(false);
    // Room for four columns and three rows: the last column ends at 3 * 232 + 228 = 924 of 940,
    // the last row at 2 * 170 + 164 = 504 of 510. With the area's offset of 20, the tiles end at
    // 944, just left of the fleets at 950. A larger tile or gap must be checked against these
    // limits.
    page->m_TilesArea = Place(w, "Tiles", 20.f, 84.f, 940.f, 510.f);
    page->m_FleetsTile = FleetsTileUI::Build(w, 950.f, 84.f);
    return page;
}

// The count must match exactly: with two tiles to select, one chosen is not enough.
bool HestrelsBoardPage::CanConfirmSelection() const
{
    return m_Shown && static_cast<int>(m_SelectedHestrelType.size()) == m_Shown->AmountTilesToSelect;
}

// The order is twice the stack position, but as the last page of the stack the board gets at least
// the page count plus one. With 5 pages and position 1 that is max(2, 6) = 6 on top and 2
// otherwise. The result is capped at MAX_SORTING_ORDER, and an empty stack is not asked for its
// last page.
int HestrelsBoardPage::GetSortingOrder(int stackPosition) const
{
    UIManager* pages = UIManager::Instance();
    const int n = pages ? static_cast<int>(pages->GetStack().size()) : 0;
    const bool top = pages && n > 0 && pages->GetLastPageInStack() == EPage::HestrelsBoard;
    return std::min(std::max(2 * stackPosition, top ? n + 1 : 0), UIManager::MAX_SORTING_ORDER);
}

// The order matters: the game and m_Shown must be set before the tiles, the fleets and the texts
// are made from them, the tiles must exist before an earlier pick can be selected again, and
// m_Initialized is set last, before the waiting animations run.
void HestrelsBoardPage::InitializePage()
{
    PageBase::InitializePage();
    AudioInterface::PlaySound("SFX_INGAME_CARDOPEN");
    m_Game = RunningGame();
    m_Shown = Parameters();
    if (!m_Shown) {
        // A board opened for a seat (a number parameter) shows that seat; anything else the first seat.
        const auto* seat = dynamic_cast<IntValuePageParameters*>(Orvo::UIPageBase::Parameters());
        if (!seat)
            Orvo::Log::Warning(
                "Parameters were null at initialize in HestrelsBoardPage, Creating default parameters with Player 1",
                Orvo::LogTags::UI);
        // The fallback is a member, so m_Shown can go on pointing to it after this method. It is
        // reset first so that nothing from an earlier opening remains. Seats count from 1, so a
        // value of 0 or less becomes seat 1.
        m_Fallback.Reset();
        m_Fallback.PlayerID = seat && seat->Value > 0 ? seat->Value : 1;
        m_Shown = &m_Fallback;
    }
    const EHestrelsBoardMode mode = m_Shown->BoardMode;
    // The inspection toggle stays usable while the player picks; on a board that only shows it is off.
    if (IHudTrayControls* hud = Hud()) {
        // The state is saved before it is changed, and m_ToggleSaved tells ResetPage that there is
        // something to restore.
        hud->SaveInspectionToggleState();
        m_ToggleSaved = true;
        if (!m_Shown->IsPickMode()) hud->PreventInspectionToggleActivation(true);
    }
    m_IsPlayerSetupPhase = m_Game && m_Game->FlowContext().GetCurrentPhase() == EPhase::PlayerSetup;
    // Also when the board comes back from the page history, which does not enter it into the stack again.
    HandleHUD(false);
    // A tap on the HUD's dark overlay acts like the close button. The token check keeps a second
    // initialization without a reset from subscribing twice, which would run the close twice for
    // one tap.
    if (!m_OverlayToken) m_OverlayToken = HudBlackOverlayClicked().Subscribe([this] { OnCloseButtonClick(); });
    PreventBackButtonTransition = m_Shown->PreventBackButtonTransition;
    BuildTiles();
    // With a single tile to select, the tap on the tile goes straight to the confirmation, so the
    // button shows only for two or more.
    m_ConfirmButton->GetGameObject()->SetActive(mode == EHestrelsBoardMode::SelectNewHestrels &&
                                                m_Shown->AmountTilesToSelect > 1);
    m_ConfirmButton->SetInteractable(CanConfirmSelection());
    m_CloseButton->GetGameObject()->SetActive(!PreventBackButtonTransition);
    m_FleetsTile->GetGameObject()->SetActive(mode != EHestrelsBoardMode::BuildHestrel &&
                                             mode != EHestrelsBoardMode::SelectNewHestrels);
    m_FleetsTile->Init(mode == EHestrelsBoardMode::DisplayOnly, *m_Shown, m_Game);
    std::string title = Text("Hestrels/BoardTitle"), description;
    switch (mode) {
    case EHestrelsBoardMode::TradeWithHestrel: description = Text("Hestrels/PickTrade"); break;
    case EHestrelsBoardMode::BuildHestrel:
        title = Text("Hestrels/BuildTitle");
        description = Text("Hestrels/PickBuild");
        break;
    case EHestrelsBoardMode::ModifyTradeLevel:
        description = Orvo::Format(Text("Hestrels/PickTrack"), m_Shown->Value);
        break;
    case EHestrelsBoardMode::SelectNewHestrels:
        title = Text(m_Shown->IsZozuzu ? "Hestrels/ZozuzuTitle" : "Hestrels/SelectTitle");
        description = Orvo::Format(Text("Hestrels/PickNew"), m_Shown->AmountTilesToSelect);
        // The caption of the back button depends on the choice the set-up returns to, so it is
        // asked from the running state.
        if (m_IsPlayerSetupPhase) {
            HandlePlayerAsksState* asks = nullptr;
            if (HandlePlayerAsksState::TryGetPlayerAsksState(m_Game, asks) && asks && m_textBackSelectionPage)
                m_textBackSelectionPage->SetText(Text(HandlePlayerAsksState::GetBackLocalizationKey(asks)));
            else
                Orvo::Log::Error(
                    "Try to get HandlePlayerAsksState but didn't find it, should be in the state hierarchy for now",
                    Orvo::LogTags::UI);
        }
        break;
    case EHestrelsBoardMode::DisplayOnly: description = Text("Hestrels/Display"); break;
    default: break;
    }
    m_PanelBackSelectionPage->SetActive(m_IsPlayerSetupPhase && mode == EHestrelsBoardMode::SelectNewHestrels);
    m_TitleText->SetText(title);
    m_DescriptionText->SetText(description);
    // Back at the set-up choice, the tiles chosen before show selected (without the selection's sound).
    // A pick is let go outside the set-up and once its game is freed.
    if (!m_IsPlayerSetupPhase || m_SetUpPick.Game.expired()) m_SetUpPick = {};
    // The checks protect the toggle below. A type without a widget here is skipped, the pick stops
    // at the amount asked for, and a type already selected is left out because toggling it again
    // would deselect it: A, A, B with an amount of 2 ends as A and B.
    if (m_IsPlayerSetupPhase && mode == EHestrelsBoardMode::SelectNewHestrels)
        for (EHestrelType tile : ChosenBefore())
            if (TileOf(tile) && static_cast<int>(m_SelectedHestrelType.size()) < m_Shown->AmountTilesToSelect &&
                std::find(m_SelectedHestrelType.begin(), m_SelectedHestrelType.end(), tile) ==
                    m_SelectedHestrelType.end())
                ToggleSelection(tile);
    // Set before the queue runs: the queued calls enter the Animate methods again, and with the
    // flag still false each would put itself back in the queue.
    m_Initialized = true;
    std::vector<std::function<void()>> waiting;
    // The queue is swapped into a local list, so an animation that adds to the member list cannot
    // disturb this loop.
    waiting.swap(m_WaitingAnimations);
    for (auto& animation : waiting) animation();
}

// Runs the animation at once on an initialized page, otherwise keeps it for the end of
// InitializePage. Waiting animations start in the order they were added, without waiting for one
// another to finish.
void HestrelsBoardPage::WhenShown(std::function<void()> animation)
{
    if (m_Initialized) animation();
    else m_WaitingAnimations.push_back(std::move(animation));
}

// Tiles listed in the parameters get records of their own at the content's base level (0 without
// content), owned by m_PreviewTiles. Otherwise the widgets point straight at the game's records,
// in the game's order. With neither source the board stays empty.
void HestrelsBoardPage::BuildTiles()
{
    ReleaseTiles();
    std::vector<const QV_HestrelsTile*> records;
    if (m_Shown->HasHestrelsToDisplay) {
        const QV_GameDataSet* dataSet = Content(m_Game);
        for (EHestrelType type : m_Shown->HestrelsToDisplay) {
            m_PreviewTiles.push_back(
                std::make_shared<QV_HestrelsTile>(type, dataSet ? dataSet->HestrelsBaseLevel() : 0));
            records.push_back(m_PreviewTiles.back().get());
        }
    } else if (m_Game && m_Game->GetGameData() && m_Game->GetGameData()->HestrelsTiles) {
        for (const auto& tile : *m_Game->GetGameData()->HestrelsTiles) records.push_back(tile.get());
    }
    for (const QV_HestrelsTile* record : records) AddTileWidget(*record);
}

HestrelTileUI* HestrelsBoardPage::AddTileWidget(const QV_HestrelsTile& record)
{
    // The number of widgets so far gives the next free cell, four to a row. The sixth tile has i =
    // 5, so column 1 and row 1, at x = 232 and y = 170.
    const std::size_t i = m_Tiles.size();
    const float x = static_cast<float>(i % 4) * (HestrelTileUI::Width + 4.f);
    const float y = static_cast<float>(i / 4) * (HestrelTileUI::Height + 6.f);
    HestrelTileUI* widget = HestrelTileUI::Build(m_TilesArea, x, y);
    // The first callback reports a use together with the raise of the trade level, the second a
    // tap on the select button. The record is passed by reference and must outlive the widget.
    widget->Initialize(
        record, *m_Shown, m_Game, [this](EHestrelType tile, int raise) { OnHestrelUsed(tile, raise); },
        [this](EHestrelType tile) { OnHestrelTileClickedSelected(tile); });
    widget->SetZoom([this](EHestrelType tile) { OpenZoom(tile); });
    m_Tiles.push_back(widget);
    return widget;
}

// Does nothing while the enlarged page is not loaded.
void HestrelsBoardPage::OpenZoom(EHestrelType tile)
{
    UIManager* pages = UIManager::Instance();
    if (!pages || !pages->IsLoaded(EPage::ZoomedHestrelsPage)) return;
    pages->Push(EPage::ZoomedHestrelsPage, true, ZoomedHestrelsPageParameters::Create(tile));
}

// Null when the board does not show the type; the animations then call done at once.
HestrelTileUI* HestrelsBoardPage::TileOf(EHestrelType tile) const
{
    for (HestrelTileUI* widget : m_Tiles)
        if (widget->Type() == tile) return widget;
    return nullptr;
}

// Flies a fleet icon from the player's last used fleet slot to the tile. When the tile or the slot
// cannot be found the flight is skipped and done is called at once, so a sequence waiting on it
// goes on.
void HestrelsBoardPage::AnimateTradeFleet(EHestrelType tile, int player, std::function<void()> done)
{
    if (!m_Initialized) {
        // The queued call holds the page weakly and still calls done if the page is gone by then.
        // The lambda is mutable because done is moved out of its capture.
        WhenShown([self = engine::WeakRef<HestrelsBoardPage>(this), tile, player, done = std::move(done)]() mutable {
            if (self) self->AnimateTradeFleet(tile, player, std::move(done));
            else if (done) done();
        });
        return;
    }
    HestrelTileUI* target = TileOf(tile);
    const FleetsTileUI::Fleet* from = m_FleetsTile->LastUsed(player);
    if (!target || !from || !from->Button) {
        if (done) done();
        return;
    }
    // The tile's own fleet stays hidden during the flight, so the fleet is not seen in two places;
    // the end of the flight shows it again.
    target->HideFleet();
    // The page keeps one outgoing fleet at a time. An earlier icon is removed here, but its
    // tween's callbacks hold weak references, so its completion can still show its tile's fleet
    // and call its done.
    if (m_FlyingFleet) engine::Object::Destroy(m_FlyingFleet->GetGameObject());
    m_FlyingFleet = Icon(m_Window->GetTransform(), "FlyingFleet", Icons::TradeFleetIcon, 0.f, 0.f, 32.f);
    const QV_PlayerBoardData* board =
        m_Game && m_Game->GetGameData() ? m_Game->GetGameData()->GetPlayerBoardData(player) : nullptr;
    if (const PlayerColorDefinition* colour =
            UIDataSets::Colors().GetPlayerColorDefinition(board ? board->PlayerColor : EPlayerColor::None))
        m_FlyingFleet->color = colour->MainColor;
    // Hidden until the tween starts, because the start point is not known yet and the icon would
    // show in the window's corner.
    m_FlyingFleet->GetGameObject()->SetActive(false);
    // Where the fleet leaves and lands, in the window's units from its top left, read once the board is laid out.
    auto windowPoint = [window = engine::WeakRef<engine::Image>(m_Window)](engine::RectTransform* rect) {
        const engine::Rect w = window ? window->GetRectTransform()->GetScreenRect() : engine::Rect{};
        const engine::Rect r = rect->GetScreenRect();
        // Turns screen distances into window units. A window 1200 units wide that covers 1800 on
        // screen gives 2/3, so a point 900 to the right of its edge is at 600. A window with no
        // width yet uses 1 and avoids a division by zero.
        const float scale = w.width > 0.f ? window->GetRectTransform()->GetSize().x / w.width : 1.f;
        return engine::Vector2{(r.x - w.x) * scale, (r.y - w.y) * scale};
    };
    engine::WeakRef<engine::Image> flyer(m_FlyingFleet);
    engine::WeakRef<HestrelTileUI> landing(target);
    engine::WeakRef<engine::Button> slot(from->Button);
    // Shared by the callbacks: the start writes both ends of the path and each update reads them.
    // Captured by value, the pair would be a separate copy in each.
    auto path = std::make_shared<std::pair<engine::Vector2, engine::Vector2>>();
    AudioInterface::PlaySound("SFX_MOVE_FLEET");
    engine::Tweens::Float(0.f, 1.f, ApplicationManager::FeedbackDurationScaler(0.8f),
                          [flyer, path](float t) {
                              if (!flyer) return;
                              const engine::Vector2 at = path->first + (path->second - path->first) * t;
                              engine::UiFactory::Place(flyer->GetRectTransform(), at.x, at.y, 32.f, 32.f);
                          })
        .SetEase(engine::Ease::InOutQuad)
        .SetDelay(ApplicationManager::FeedbackDurationScaler(0.1f))
        .OnStart([flyer, landing, slot, path, windowPoint] {
            // If one of the three is gone, the icon stays hidden, while the completion below still
            // cleans up and calls done.
            if (!flyer || !landing || !slot) return;
            path->first = windowPoint(dynamic_cast<engine::RectTransform*>(slot->GetTransform()));
            path->second = windowPoint(landing->m_Fleet->GetRectTransform());
            engine::UiFactory::Place(flyer->GetRectTransform(), path->first.x, path->first.y, 32.f, 32.f);
            flyer->GetGameObject()->SetActive(true);
        })
        .OnComplete([self = engine::WeakRef<HestrelsBoardPage>(this), flyer, landing, done = std::move(done)] {
            if (flyer) {
                // The member is cleared only when it still names this icon, so a newer flight is
                // not forgotten. Clearing it also keeps ReleaseTiles from destroying the same icon
                // again.
                if (self && flyer.Get() == self->m_FlyingFleet) self->m_FlyingFleet = nullptr;
                engine::Object::Destroy(flyer->GetGameObject());
            }
            if (landing) landing->ShowFleet();
            if (done) done();
        });
}

// The widget does the animation and takes over done; without a widget for the type, done is called
// here. The same split holds for the trade level below.
void HestrelsBoardPage::AnimateBuild(EHestrelType tile, int player, std::function<void()> done)
{
    if (!m_Initialized) {
        WhenShown([self = engine::WeakRef<HestrelsBoardPage>(this), tile, player, done = std::move(done)]() mutable {
            if (self) self->AnimateBuild(tile, player, std::move(done));
            else if (done) done();
        });
        return;
    }
    if (HestrelTileUI* widget = TileOf(tile)) {
        widget->AnimateBuild(player, std::move(done));
        return;
    }
    if (done) done();
}

void HestrelsBoardPage::AnimateTradeLevel(EHestrelType tile, int increase, int player, std::function<void()> done)
{
    if (!m_Initialized) {
        WhenShown([self = engine::WeakRef<HestrelsBoardPage>(this), tile, increase, player,
                   done = std::move(done)]() mutable {
            if (self) self->AnimateTradeLevel(tile, increase, player, std::move(done));
            else if (done) done();
        });
        return;
    }
    if (HestrelTileUI* widget = TileOf(tile)) {
        widget->AnimateTradeLevel(increase, player, std::move(done));
        return;
    }
    if (done) done();
}

// Adds a tile to the board as it stands, without rebuilding the others. A type already shown is
// not added twice; done is then called at once.
void HestrelsBoardPage::AddNewHestrel(EHestrelType tile, std::function<void()> done)
{
    if (!m_Initialized) {
        WhenShown([self = engine::WeakRef<HestrelsBoardPage>(this), tile, done = std::move(done)]() mutable {
            if (self) self->AddNewHestrel(tile, std::move(done));
            else if (done) done();
        });
        return;
    }
    if (!m_Shown || TileOf(tile)) {
        if (done) done();
        return;
    }
    const QV_GameDataSet* dataSet = m_Game ? m_Game->GetGameDataSet() : nullptr;
    // The widget only points to its record, so the page keeps the record here. The list holds
    // shared pointers, so its growth does not move the records that earlier widgets point to.
    m_PreviewTiles.push_back(std::make_shared<QV_HestrelsTile>(tile, dataSet ? dataSet->HestrelsBaseLevel() : 0));
    AddTileWidget(*m_PreviewTiles.back())->AnimateAppear(std::move(done));
}

void HestrelsBoardPage::AnimateNewFleet(int player, int index, std::function<void()> done)
{
    if (!m_Initialized) {
        WhenShown([self = engine::WeakRef<HestrelsBoardPage>(this), player, index, done = std::move(done)]() mutable {
            if (self) self->AnimateNewFleet(player, index, std::move(done));
            else if (done) done();
        });
        return;
    }
    // Played here, after the check above, so a queued animation sounds when it starts and not when
    // it was asked for.
    AudioInterface::PlaySound("SFX_INGAME_GPINCREASE");
    m_FleetsTile->AnimateAppear(player, index, std::move(done));
}

// The way back of AnimateTradeFleet, from the tile to a slot of the trader. The trader is read
// from the tile's record, so the record must still name them when this runs; with no trader (0)
// there is no slot and done is called without a flight.
void HestrelsBoardPage::AnimateFleetReturn(EHestrelType tile, std::function<void()> done)
{
    if (!m_Initialized) {
        WhenShown([self = engine::WeakRef<HestrelsBoardPage>(this), tile, done = std::move(done)]() mutable {
            if (self) self->AnimateFleetReturn(tile, std::move(done));
            else if (done) done();
        });
        return;
    }
    HestrelTileUI* from = TileOf(tile);
    const int trader = from && from->Record() ? from->Record()->PlayerTrading() : 0;
    engine::Button* slot = trader >= 1 ? m_FleetsTile->TakeReturningFleet(trader) : nullptr;
    // The tile's fleet is hidden even when no slot was found and nothing will fly.
    if (from) from->HideFleet();
    if (!from || !slot) {
        if (done) done();
        return;
    }
    // Unlike the outgoing fleet, this icon is kept in no member, so several returning fleets can
    // be in the air together.
    engine::Image* flyer = Icon(m_Window->GetTransform(), "ReturningFleet", Icons::TradeFleetIcon, 0.f, 0.f, 32.f);
    flyer->color = from->m_Fleet->color;
    flyer->GetGameObject()->SetActive(false);
    // The same conversion from screen to window units as for the outgoing fleet.
    auto windowPoint = [window = engine::WeakRef<engine::Image>(m_Window)](engine::RectTransform* rect) {
        const engine::Rect w = window ? window->GetRectTransform()->GetScreenRect() : engine::Rect{};
        const engine::Rect r = rect->GetScreenRect();
        const float scale = w.width > 0.f ? window->GetRectTransform()->GetSize().x / w.width : 1.f;
        return engine::Vector2{(r.x - w.x) * scale, (r.y - w.y) * scale};
    };
    engine::WeakRef<engine::Image> flying(flyer);
    engine::WeakRef<engine::Image> start(from->m_Fleet);
    engine::WeakRef<engine::Button> landing(slot);
    auto path = std::make_shared<std::pair<engine::Vector2, engine::Vector2>>();
    AudioInterface::PlaySound("SFX_MOVE_FLEET");
    engine::Tweens::Float(0.f, 1.f, ApplicationManager::FeedbackDurationScaler(0.8f),
                          [flying, path](float t) {
                              if (!flying) return;
                              const engine::Vector2 at = path->first + (path->second - path->first) * t;
                              engine::UiFactory::Place(flying->GetRectTransform(), at.x, at.y, 32.f, 32.f);
                          })
        .SetEase(engine::Ease::InOutQuad)
        .SetDelay(ApplicationManager::FeedbackDurationScaler(0.1f))
        .OnStart([flying, start, landing, path, windowPoint] {
            // The ends are read when the tween starts, after its delay, this time from the tile to
            // the slot.
            if (!flying || !start || !landing) return;
            path->first = windowPoint(start->GetRectTransform());
            path->second = windowPoint(dynamic_cast<engine::RectTransform*>(landing->GetTransform()));
            engine::UiFactory::Place(flying->GetRectTransform(), path->first.x, path->first.y, 32.f, 32.f);
            flying->GetGameObject()->SetActive(true);
        })
        .OnComplete([self = engine::WeakRef<HestrelsBoardPage>(this), flying, landing, trader, done = std::move(done)] {
            if (flying) engine::Object::Destroy(flying->GetGameObject());
            // The slot is told of the landing only while both the page and the slot exist; done is
            // called in any case.
            if (self && landing) self->m_FleetsTile->Landed(trader, landing.Get());
            if (done) done();
        });
}

// The widgets point to the records in m_PreviewTiles, so both lists are emptied together. Calling
// this again finds empty lists and does nothing, which lets the stack exit and the reset both use
// it.
void HestrelsBoardPage::ReleaseTiles()
{
    if (m_FlyingFleet) engine::Object::Destroy(m_FlyingFleet->GetGameObject());
    m_FlyingFleet = nullptr;
    for (HestrelTileUI* tile : m_Tiles) engine::Object::Destroy(tile->GetGameObject());
    m_Tiles.clear();
    m_PreviewTiles.clear();
}

// Builds the tiles and the fleets anew from the current parameters; without parameters there is
// nothing to show yet.
void HestrelsBoardPage::RefreshTiles()
{
    if (!m_Shown) return;
    BuildTiles();
    m_FleetsTile->Init(m_Shown->BoardMode == EHestrelsBoardMode::DisplayOnly, *m_Shown, m_Game);
}

void HestrelsBoardPage::AfterEnterStack()
{
    PageBase::AfterEnterStack();
    HandleHUD(false);
}

// The HUD gets its parts back before the base class handles the exit, and the tiles are released
// last.
void HestrelsBoardPage::BeforeExitStack()
{
    HandleHUD(true);
    PageBase::BeforeExitStack();
    ReleaseTiles();
}

// The flags choose which parts of the HUD the board hides, and the same flags must hold when they
// are given back. The tray's functions are switched on before the parts are restored and switched
// off after they are hidden, so the parts are changed while the tray is on.
void HestrelsBoardPage::HandleHUD(bool shown)
{
    IHudTrayControls* hud = Hud();
    if (!hud) return;
    if (shown) hud->SetHasTrayFunctionalitiesEnabled(true);
    if (m_HideCardHand) hud->SetActiveCardHand(shown);
    if (m_DisableAllButtons) hud->EnableAllTrayButtons(shown);
    if (m_HideMenuButtons) hud->SetMenusButtonVisibility(shown);
    if (!shown) hud->SetHasTrayFunctionalitiesEnabled(false);
}

void HestrelsBoardPage::OnDestroy()
{
    // The subscription captures the page, so it must end with it; otherwise a tap on the overlay
    // would call into a destroyed object. A token of 0 means not subscribed.
    if (m_OverlayToken) HudBlackOverlayClicked().Unsubscribe(m_OverlayToken);
    m_OverlayToken = 0;
    PageBaseT<HestrelsBoardPageParameters>::OnDestroy();
}

// Undoes what InitializePage set up. Clearing m_Initialized makes later animations wait for the
// next opening. m_SetUpPick is left as it is, because the tiles chosen at set-up must survive the
// closing of the page to be selected again after a step back.
void HestrelsBoardPage::ResetPage()
{
    if (m_ToggleSaved)
        if (IHudTrayControls* hud = Hud()) hud->RestoreInspectionToggleState();
    m_ToggleSaved = false;
    if (m_OverlayToken) HudBlackOverlayClicked().Unsubscribe(m_OverlayToken);
    m_OverlayToken = 0;
    m_Initialized = false;
    m_FleetsTile->ResetInstance();
    ReleaseTiles();
    m_SelectedHestrelType.clear();
    m_FleetTrade = nullptr;
    PageBase::ResetPage();
}

void HestrelsBoardPage::OnHestrelUsed(EHestrelType tile, int raise)
{
    if (!m_Shown) return;
    if (m_Shown->OnSelectionDone) {
        // Called through a copy: the callback may close the board or replace its parameters, and
        // the function must not be destroyed while it runs.
        auto done = m_Shown->OnSelectionDone;
        done({tile}, raise);
        return;
    }
    // Without a callback a use has a meaning only in trade mode; in the other modes the tap ends
    // here.
    if (m_Shown->BoardMode != EHestrelsBoardMode::TradeWithHestrel || !m_Game || !m_Game->GetGameData()) return;
    // A trade started from a fleet tap: the seat's own trade action takes the target and asks for the payment.
    QV_PlayerBoardData* board = m_Game->GetGameData()->GetPlayerBoardData(m_Game->GetCurrentPlayerLocalId());
    auto* bank = board ? dynamic_cast<PlayerActionBank*>(board->PlayerActionBank.get()) : nullptr;
    // Remembered so that OnTradePaymentDone finishes the same action that received the tile; null
    // without a board, a bank or such an action.
    m_FleetTrade = bank ? bank->GetSpecificPlayerAction<TradeWithHestrelPlayerAction>() : nullptr;
    if (m_FleetTrade) m_FleetTrade->OnHestrelSelected({tile}, raise);
}

void HestrelsBoardPage::OnTradePaymentDone()
{
    // The trade the board started (from a fleet or an enlarged tile) is the current player's own trade action.
    TradeWithHestrelPlayerAction* action = m_FleetTrade;
    // Cleared before the action is played, so the next payment cannot pick up an old trade. When
    // none was remembered, the action is looked up again from the current seat.
    m_FleetTrade = nullptr;
    if (!action && m_Game && m_Game->GetGameData()) {
        QV_PlayerBoardData* board = m_Game->GetGameData()->GetPlayerBoardData(m_Game->GetCurrentPlayerLocalId());
        auto* bank = board ? dynamic_cast<PlayerActionBank*>(board->PlayerActionBank.get()) : nullptr;
        action = bank ? bank->GetSpecificPlayerAction<TradeWithHestrelPlayerAction>() : nullptr;
    }
    // The enlarged tiles are closed before the trade is played.
    if (UIManager* pages = UIManager::Instance(); pages && pages->IsPageInStack(EPage::ZoomedHestrelsPage))
        pages->Pop(EPage::ZoomedHestrelsPage);
    QV_Player* seat = m_Game && m_Game->GameInfo
                          ? m_Game->GameInfo->GetPlayerWithLocalId(m_Game->GetCurrentPlayerLocalId())
                          : nullptr;
    QV_HumanAgent* agent = nullptr;
    // Only a seat played by a human agent goes on with the trade from here; otherwise the call
    // ends without effect.
    if (action && seat && seat->TryGetAgentAsHuman(agent) && agent) agent->HandlePlayTradeAction(action, true, false);
}

void HestrelsBoardPage::OnHestrelTileClickedSelected(EHestrelType tile)
{
    if (!m_Shown) return;
    if (m_Shown->AmountTilesToSelect == 1) {
        // The tap replaces the selection instead of toggling it, so after a declined question a
        // tap on another tile, or on the same one, still leaves exactly one selected.
        m_SelectedHestrelType = {tile};
        OnConfirmButtonClicked();
        return;
    }
    ToggleSelection(tile);
}

// Adds the tile or takes it out, then updates every widget and the confirm button from the new
// list. With an amount of 2, the second pick leaves no room and the unselected tiles stop being
// selectable; taking one out opens them again.
void HestrelsBoardPage::ToggleSelection(EHestrelType tile)
{
    auto it = std::find(m_SelectedHestrelType.begin(), m_SelectedHestrelType.end(), tile);
    if (it != m_SelectedHestrelType.end()) m_SelectedHestrelType.erase(it);
    else m_SelectedHestrelType.push_back(tile);
    const bool room = static_cast<int>(m_SelectedHestrelType.size()) < m_Shown->AmountTilesToSelect;
    for (HestrelTileUI* widget : m_Tiles) {
        const bool selected = std::find(m_SelectedHestrelType.begin(), m_SelectedHestrelType.end(), widget->Type()) !=
                              m_SelectedHestrelType.end();
        widget->SetButtonSelection(selected);
        // Selected tiles are not locked when the pick is full, so the player can still take one
        // back.
        if (!selected) widget->SetSelectable(room);
    }
    m_ConfirmButton->SetInteractable(CanConfirmSelection());
}

void HestrelsBoardPage::OnConfirmButtonClicked()
{
    if (!CanConfirmSelection() || !m_Shown) return;
    // Runs at once during the set-up and otherwise when the popup is answered with yes, so it
    // checks the parameters again when it is called.
    auto confirm = [this] {
        if (m_Shown && m_Shown->OnSelectionDone) {
            auto done = m_Shown->OnSelectionDone;
            done(m_SelectedHestrelType, m_Shown->Value);
        }
    };
    if (m_Game && m_Game->FlowContext().GetCurrentPhase() == EPhase::PlayerSetup) {
        // Stored before the callback, which may close the page and so clear the selection. The
        // player and the tiles offered are kept with the pick, so that ChosenBefore can tell
        // whether it belongs to the same choice.
        m_SetUpPick = {m_Game->Handle(), m_Shown->PlayerID, m_Shown->HestrelsToDisplay, m_SelectedHestrelType};
        confirm();
        return;
    }
    GenericPopupInfo info;
    info.YesButtonCallback = confirm;
    GenericPopup::Show(EGenericPopupPreset::YesNo, "Hestrels/ConfirmSelectTitle", "Hestrels/ConfirmSelectText", info);
}

// The game's own tiles come first; the stored pick is used only when the game has none.
std::vector<EHestrelType> HestrelsBoardPage::ChosenBefore() const
{
    std::vector<EHestrelType> chosen;
    if (m_Game && m_Game->GetGameData() && m_Game->GetGameData()->HestrelsTiles)
        for (const auto& tile : *m_Game->GetGameData()->HestrelsTiles) chosen.push_back(tile->HestrelTileType());
    // The step back has taken them out of the game: the pick made at this same choice of this game.
    const std::shared_ptr<QV_Game*> owner = m_SetUpPick.Game.lock();
    // The pick counts only for the same living game, the same player and the same tiles in the
    // same order. Another offer to the same player starts with nothing selected.
    if (chosen.empty() && m_Shown && m_Game && owner && *owner == m_Game && m_SetUpPick.Player == m_Shown->PlayerID &&
        m_SetUpPick.Offered == m_Shown->HestrelsToDisplay)
        chosen = m_SetUpPick.Picked;
    return chosen;
}

void HestrelsBoardPage::OnCloseButtonClick()
{
    if (PreventBackButtonTransition) return;
    if (m_Shown && m_Shown->BoardMode == EHestrelsBoardMode::TradeWithHestrel && !m_Shown->OnSelectionDone) {
        // A trade started from a fleet and given up: back on the plain board.
        const int player = m_Shown->PlayerID;
        const bool prevent = m_Shown->PreventBackButtonTransition;
        AudioInterface::PlaySound("SFX_INGAME_POPUP_CLOSE");
        // The player and the flag were copied beforehand, since this call may replace the
        // parameters m_Shown points to.
        if (UIManager* pages = UIManager::Instance())
            pages->PushOrUpdateParameters(EPage::HestrelsBoard,
                                          HestrelsBoardPageParameters::CreateForDisplayOnly(player, prevent));
        return;
    }
    AudioInterface::PlaySound("SFX_INGAME_CARDCLOSE");
    if (UIManager* pages = UIManager::Instance()) pages->Pop(EPage::HestrelsBoard);
}

// The board leaves the stack first and then the state's callback takes the game a step back. The
// first pair of brackets fetches that callback and the second runs it, so it is checked for being
// empty before.
void HestrelsBoardPage::OnBackToSelectionCorporation()
{
    AudioInterface::PlaySound("SFX_INGAME_CARDCLOSE");
    if (UIManager* pages = UIManager::Instance(); pages && pages->IsPageInStack(EPage::HestrelsBoard))
        pages->Pop(EPage::HestrelsBoard);
    HandlePlayerAsksState* asks = nullptr;
    if (HandlePlayerAsksState::TryGetPlayerAsksState(RunningGame(), asks) && asks && asks->OnGoToPreviousState())
        asks->OnGoToPreviousState()();
}

// Returns whether the button was handled: false while leaving the board is prevented, true once
// the close has run.
bool HestrelsBoardPage::OnBackButtonClick()
{
    if (PreventBackButtonTransition) return false;
    OnCloseButtonClick();
    return true;
}

}  // namespace UI
