/*
 * Builds and runs the tray that shows one seat's stock, counts and feedback. Initialize binds it
 * to the seat's board through the plain pointer PlayerData and attaches listeners; the handlers
 * check that this board is still the one shown, then redraw from it through the Refresh methods.
 * Feedback comes as sequences that write the new number at their own moment, and holds keep
 * refreshes from writing it early. Update does the delayed work: opening the cards page, floating
 * played cards, ending the conversion lock and binding again when the seat's live board is another
 * object.
 */
#include "ui/hud/HUD_PlayerTray.h"

#include "ui/hud/ResourceCounter.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include "actions/BlueCardPlayerAction.h"
#include "actions/BoardDataUtils.h"
#include "actions/PlayerActionBank.h"
#include "actions/VictoryPointBank.h"
#include <algorithm>
#include <cstdlib>

#include "app/ApplicationManager.h"
#include "engine/core/Time.h"
#include "engine/core/WeakRef.h"
#include "foundation/EnumInfo.h"
#include "actions/ActionEvents.h"
#include "flow/FlowEvents.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_HumanAgent.h"
#include "flow/QV_Player.h"
#include "model/QV_CardData.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_GlobalParameterGameData.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "ui/common/CardPageViews.h"
#include "ui/common/MultiTabPage.h"
#include "ui/common/UIManager.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/TooltipContent.h"
#include "ui/common/kit/TooltipTrigger.h"
#include "ui/hud/HUDPage.h"
#include "ui/hud/HUD_PlayerTab.h"
#include "ui/hud/HUD_PlayerTabs.h"
#include "ui/hud/HudSeatNames.h"
#include "ui/hud/HudPresenter.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudLook.h"
#include "ui/common/HudWidgets.h"

namespace UI {
namespace {
// Keeps a count up while a pending sequence holds what it will write; let go once written or when dropped.
struct CountHold {
    std::function<void()> Drop;
    bool Done = false;
    // Runs Drop at most once, so the step that writes the count and the destructor can both call
    // it. The destructor covers a sequence dropped before that step. Share the hold through a
    // shared_ptr: a plain copy has its own Done and would drop a second time.
    void Release()
    {
        if (!Done && Drop) Drop();
        Done = true;
    }
    ~CountHold() { Release(); }
};

// The rows from left to right. Energy and heat have to stay next to each other in fifth and sixth
// place, because Build puts the transfer arrow at a fixed x over the gap between them.
const EResourceType kRows[] = {EResourceType::MegaCredit, EResourceType::Steel,  EResourceType::Titanium,
                               EResourceType::Plant,      EResourceType::Energy, EResourceType::Heat};

// Gives null for a null board, for a board without an action bank and for a bank of another class,
// so callers check one result.
PlayerActionBank* BankOf(QV_PlayerBoardData* board)
{
    return board ? dynamic_cast<PlayerActionBank*>(board->PlayerActionBank.get()) : nullptr;
}

// Makes the button a toggle of the page for the tray.
void AddTogglePopupButton(HUD_PlayerTray* tray, EPage page, engine::Button* button)
{
    // No click is subscribed here: the toggle does that itself in Start and passes the click to
    // the tray's OnClick.
    auto* toggle = button->GetGameObject()->AddComponent<HUD_TogglePopupButton>();
    toggle->PageType = page;
    toggle->OpenButton = button;
    toggle->m_Tray = tray;
    tray->m_TogglePopupButtons.push_back(toggle);
}

}  // namespace

// Lays out the whole tray by hand, 884 by 108, with y counted from its top edge; controls with a
// negative y stand above it. The result shows no seat yet: names and counts stay blank until
// Initialize binds a board. The order of creation matters, as later children are drawn over
// earlier ones and the selected bars need the finished list of toggles.
HUD_PlayerTray* HUD_PlayerTray::Build(engine::Transform* parent, HUDPage* page)
{
    using namespace HudWidgets;
    engine::Image* panel = Panel(parent, "PlayerTray", HudLook::Surface(), 140.f, 604.f, 884.f, 108.f, 10.f);
    auto* tray = panel->GetGameObject()->AddComponent<HUD_PlayerTray>();
    tray->m_Page = page;
    tray->m_AnimationDataSet = UIDataSets::HUDAnimations();
    engine::Transform* root = panel->GetTransform();
    // The colours of no player stand in here; Initialize recolours each image in the two lists for
    // the seat.
    tray->m_ColorChangingImages.push_back(
        Panel(root, "ColorStrip", HudLook::PlayerMainColor(EPlayerColor::None), 0.f, 0.f, 6.f, 108.f, 3.f));
    engine::Image* edge =
        Panel(root, "HighlightEdge", HudLook::PlayerHighlightColor(EPlayerColor::None), 10.f, 0.f, 864.f, 2.f, 1.f);
    edge->raycastTarget = false;
    tray->m_ColorHighlightImages.push_back(edge);
    tray->m_PlayerName = Label(root, "PlayerName", "", 15, 14.f, 4.f, 160.f, 20.f);
    tray->m_PlayerName->fontStyle = engine::Text::FontStyle::Bold;
    tray->m_CorporationName = Label(root, "CorporationName", "", 13, 14.f, 24.f, 138.f, 18.f);
    tray->m_CorporationName->ellipsis = true;
    tray->m_CorporationImage = Icons::Create(root, "CorporationLogo", "", 20.f);
    engine::UiFactory::Place(tray->m_CorporationImage->GetRectTransform(), 154.f, 23.f, 20.f, 20.f);
    tray->m_CorporationImage->raycastTarget = false;
    // Off until RefreshAllDisplay finds a logo to show.
    tray->m_CorporationImage->SetEnabled(false);
    tray->m_CorporationName->color = HudLook::MutedText();
    tray->m_VovavedavuroRatingText = Label(root, "Rating", "", 14, 14.f, 44.f, 80.f, 20.f);
    tray->m_NumberOfVictoryPointsText = Label(root, "VictoryPoints", "", 14, 96.f, 44.f, 80.f, 20.f);
    engine::Button* hand = Button(root, "HandCards", "", 14.f, 72.f, 76.f, 28.f, 14);
    tray->m_NumbHandCardTxt = ButtonLabel(hand);
    engine::Button* played =
        Button(root, "PlayedCards", HudGame::Localized("Board/tray_played"), 96.f, 72.f, 80.f, 28.f, 13);
    // The hand is a toggle of the same cards page that the played, discarded and robot views open.
    // OnClick knows it by m_HandCardsButton and sends it to OpenPlayerDeckView.
    AddTogglePopupButton(tray, EPage::ViewPlayerCardsPage, hand);
    tray->m_UsedCardsButton = played;
    played->OnClick().Subscribe([tray] { tray->OpenPlayerUsedCardsView(); });
    // Rows are 96 wide and 102 apart, which leaves gaps of 6: the first starts at 184, the sixth
    // at 694. The plant and heat rows end at y 70 instead of 102, and the conversion button takes
    // y 74 to 102 below them.
    float x = 184.f;
    for (EResourceType type : kRows) {
        const bool convertible = type == EResourceType::Plant || type == EResourceType::Heat;
        HUD_PlayerTabResource* row = HUD_PlayerTabResource::Build(root, type, x, 6.f, 96.f, convertible ? 64.f : 96.f);
        tray->m_Resources.push_back(row);
        if (convertible) {
            const std::string name = type == EResourceType::Plant ? "PlantConversion" : "HeatConversion";
            const std::string key =
                type == EResourceType::Plant ? "Board/tray_convert_plants" : "Board/tray_convert_heat";
            engine::Button* button = Button(root, name, HudGame::Localized(key), x, 74.f, 96.f, 28.f, 13);
            engine::CanvasGroup* group = GroupOf(button->GetGameObject());
            // Hidden through the group and not by deactivating the object: ConversionCheck owns
            // the alpha and the interaction, while EnableFunctionalities switches the object
            // itself. The button shows only when both agree.
            group->interactable = false;
            group->alpha = 0.f;
            if (type == EResourceType::Plant) {
                tray->m_PlantConversion = group;
                tray->m_PlantConversionButton = button;
                button->OnClick().Subscribe([tray] { tray->OnPlantConversion(); });
            } else {
                tray->m_HeatConversion = group;
                tray->m_HeatConversionButton = button;
                button->OnClick().Subscribe([tray] { tray->OnHeatConversion(); });
            }
        }
        x += 102.f;
    }
    tray->m_NumberOfCardTagsText = Label(root, "Tags", "", 13, 800.f, 6.f, 80.f, 22.f);
    tray->m_NumberOfCardActionsText = Label(root, "CardActions", "", 13, 800.f, 30.f, 80.f, 22.f);
    tray->m_NumberOfCardEffectsText = Label(root, "CardEffects", "", 13, 800.f, 54.f, 80.f, 22.f);
    tray->m_NumberofCardResources = Label(root, "CardResources", "", 13, 800.f, 78.f, 80.f, 22.f);
    tray->m_HandCardsButton = hand;
    // Feedback marks, off until a sequence or a highlight turns them on.
    auto mark = [root](const std::string& name, engine::Color color, float x, float y, float w, float h) {
        engine::Image* image = Panel(root, name, color, x, y, w, h, 4.f);
        image->raycastTarget = false;
        // Disabling the image leaves its object in place, so the Highlight methods need only
        // switch the image on and off.
        image->SetEnabled(false);
        return image;
    };
    const engine::Color gain{0.55f, 0.9f, 0.45f, 0.35f}, loss{0.95f, 0.35f, 0.3f, 0.35f},
        missing{0.94f, 0.55f, 0.1f, 0.45f};
    tray->m_VictoryPointsGain = mark("VictoryPointsGain", gain, 94.f, 44.f, 82.f, 20.f);
    tray->m_VictoryPointsLoss = mark("VictoryPointsLoss", loss, 94.f, 44.f, 82.f, 20.f);
    tray->m_CardTagsMissingReq = mark("TagsMissingRequirement", missing, 798.f, 6.f, 82.f, 22.f);
    tray->m_CardActionsGain = mark("CardActionsGain", gain, 798.f, 30.f, 82.f, 22.f);
    tray->m_CardEffectsGain = mark("CardEffectsGain", gain, 798.f, 54.f, 82.f, 22.f);
    tray->m_CardResourcesGain = mark("CardResourcesGain", gain, 798.f, 78.f, 82.f, 22.f);
    tray->m_CardResourcesMissingReq = mark("CardResourcesMissingRequirement", missing, 798.f, 78.f, 82.f, 22.f);
    // These labels were made before their marks, so they move to the end of the children to be
    // drawn over the coloured plates.
    for (engine::Text* label :
         {tray->m_NumberOfVictoryPointsText, tray->m_NumberOfCardTagsText, tray->m_NumberOfCardActionsText,
          tray->m_NumberOfCardEffectsText, tray->m_NumberofCardResources})
        label->GetTransform()->SetAsLastSibling();
    // The energy-to-heat arrow over the gap between the two rows.
    tray->m_ArrowColor =
        Panel(root, "EnergyToHeatGlow", engine::Color{0.98f, 0.75f, 0.3f, 0.8f}, 676.f, 30.f, 30.f, 4.f, 2.f)
            ->GetGameObject();
    tray->m_AnimatedArowContainer =
        Label(root, "EnergyToHeatArrow", "\u27A4", 18, 676.f, 8.f, 30.f, 22.f, engine::TextAnchor::MiddleCenter)
            ->GetGameObject();
    tray->m_ArrowColor->SetActive(false);
    tray->m_AnimatedArowContainer->SetActive(false);
    // Floating counts just above the tray.
    auto floating = [root](const std::string& name, float x, float w) {
        engine::Text* text = Label(root, name, "", 16, x, -24.f, w, 20.f, engine::TextAnchor::MiddleCenter);
        text->fontStyle = engine::Text::FontStyle::Bold;
        text->raycastTarget = false;
        text->GetGameObject()->SetActive(false);
        return text;
    };
    tray->m_HandCardText = floating("HandCardsChange", 14.f, 76.f);
    tray->m_TxtCardGainAmount = floating("PlayedCardsChange", 96.f, 80.f);
    tray->m_TxtResourcesInventoryAnimAmount = floating("CardResourcesChange", 770.f, 140.f);
    // The counts open the pop-ups that list them; the corporation's name opens its card.
    // On another seat's tray they cannot be opened and are greyed, yet stay readable: they are that seat's counts.
    auto clickable = [](engine::Text* label) {
        // The label has to take raycasts before the button on it can receive a click.
        label->raycastTarget = true;
        auto* button = label->GetGameObject()->AddComponent<engine::Button>();
        // The grey keeps the corporation's muted name at 4.5:1 on the tray.
        button->colors.disabledColor = engine::Color::FromBytes(216, 216, 216);
        return button;
    };
    AddTogglePopupButton(tray, EPage::CardTagsPopup, clickable(tray->m_NumberOfCardTagsText));
    AddTogglePopupButton(tray, EPage::CardEffectsPopup, clickable(tray->m_NumberOfCardEffectsText));
    AddTogglePopupButton(tray, EPage::CardResourcesPopup, clickable(tray->m_NumberofCardResources));
    AddTogglePopupButton(tray, EPage::CardVictoryPointsPopup, clickable(tray->m_NumberOfVictoryPointsText));
    AddTogglePopupButton(tray, EPage::CardActionsPopup, clickable(tray->m_NumberOfCardActionsText));
    tray->m_CorporationButton = clickable(tray->m_CorporationName);
    tray->m_CorporationButton->OnClick().Subscribe([tray] { tray->OpenPlayerCorporationView(); });
    // The Hestrel board, above the tray's right end.
    engine::Button* hestrels =
        Button(root, "HestrelsBoardButton", HudGame::Localized("Hestrels/OpenBoard"), 784.f, -34.f, 96.f, 28.f, 13);
    tray->m_HestrelsBoardButton = hestrels->GetGameObject();
    // Hidden until Initialize finds that the game uses the Hestrel board.
    tray->m_HestrelsBoardButton->SetActive(false);
    AddTogglePopupButton(tray, EPage::HestrelsBoard, hestrels);
    // The top buttons, above the tray's left end: the discard pile and, for a seat that has played the robots,
    // the cards they hold.
    engine::RectTransform* top = Rect(root, "TopButtons", 0.f, -34.f, 260.f, 28.f);
    tray->m_MenusButtons = top->GetGameObject();
    engine::Button* discarded =
        Button(top, "DiscardedCards", HudGame::Localized("Board/tray_discarded"), 0.f, 0.f, 110.f, 28.f, 13);
    // The pile is copied at the click, so the page lists what was discarded up to then; without
    // game data the list is empty.
    discarded->OnClick().Subscribe([tray] {
        QV_GameData* data = HudGame::Data();
        tray->OpenPlayerDiscardedCardsView(data ? data->GetDiscardedCardsCopy() : std::vector<int>{});
    });
    tray->m_DiscardedCardsButton = discarded;
    engine::Button* robots =
        Button(top, "SelfReplicatingRobots", HudGame::Localized("Board/tray_robots"), 118.f, 0.f, 110.f, 28.f, 13);
    robots->OnClick().Subscribe([tray] { tray->OpenSelfReplicatingView(); });
    tray->m_SelfReplicatedRobotDisabledObject = robots->GetGameObject();
    // Hides both top buttons and also records that they are off, so a later RefreshAllDisplay does
    // not bring the robots button back on its own.
    tray->SetActiveTopButton(false, false);
    for (HUD_TogglePopupButton* toggle : tray->m_TogglePopupButtons) {
        // The selected look: a bar under the button while its page is open or the button is held down.
        auto* face = dynamic_cast<engine::RectTransform*>(toggle->OpenButton->GetTransform());
        // A button 76 wide and 28 high gets a bar 68 wide at y 25, with 4 free on each side.
        // Without a rect the sizes fall to 0 below instead of going negative.
        const engine::Rect area = face ? face->GetRect() : engine::Rect{};
        engine::Image* bar = Panel(toggle->OpenButton->GetTransform(), "Selected", HudLook::Accent(), 4.f,
                                   std::max(0.f, area.height - 3.f), std::max(0.f, area.width - 8.f), 3.f, 1.f);
        bar->raycastTarget = false;
        toggle->SelectedStateObjects = bar->GetGameObject();
        toggle->SelectedStateObjects->SetActive(false);
    }
    return tray;
}

// Binds the tray to a seat, with three ends. Without a board the tray is reset. With a board but
// no corporation it is hidden and gets no listeners, so Initialize has to run again once there is
// one. Otherwise colours, counts, buttons and listeners are set up. It may be called again for the
// same seat, as Update does when the live board changes.
void HUD_PlayerTray::Initialize(int playerLocalId)
{
    // Let go before PlayerData changes, so the listeners of the earlier seat do not pile up with
    // the new ones.
    DetachListeners();
    m_UsedCardsGained = 0;
    PlayerData = HudGame::Board(playerLocalId);
    if (!PlayerData) {
        ResetInstance();
        return;
    }
    if (!PlayerData->IsCorporationSet()) {
        if (m_Page) m_Page->HideHudElements({EHudPageElements::PlayerTray});
        return;
    }
    for (engine::Image* image : m_ColorChangingImages) image->color = HudLook::PlayerMainColor(PlayerData->PlayerColor);
    for (engine::Image* image : m_ColorHighlightImages)
        image->color = HudLook::PlayerHighlightColor(PlayerData->PlayerColor);
    // Called directly and not through the event: it counts the corporation's own effects and
    // redraws the whole tray.
    OnCorporationSet(PlayerData->PlayerLocalID);
    // Cards played from now on float their number.
    m_ShownUsedCards = static_cast<int>(PlayerData->UsedCards.size());
    m_ShownUsedCardsPlayer = PlayerData->PlayerLocalID;
    // The hand waits while the player cards page or the Hestrel board holds the screen.
    UIManager* pages = UIManager::Instance();
    // The hand is hidden while one of these pages is open; the second argument leaves it
    // clickable.
    SetActiveCardHand(
        !pages || (!pages->IsPageInStack(EPage::ViewPlayerCardsPage) && !pages->IsPageInStack(EPage::HestrelsBoard)),
        false);
    QV_Game* game = HudGame::Current();
    m_HestrelsBoardButton->SetActive(game && game->GameInfo && game->GameInfo->UseHestrels);
    AttachListeners();
}

// Runs from Initialize and from the event for any seat, so seats other than the one shown are
// turned away first.
void HUD_PlayerTray::OnCorporationSet(int playerId)
{
    if (!IsCurrentlyDisplayingPlayer(playerId)) return;
    const QV_GameDataSet* dataSet = HudGame::DataSet();
    // A seat with no corporation yet is counted with the Beginner card's effects.
    // RefreshAllDisplay returns early for such a seat, so here only the effect count changes.
    ECorporationType corporation =
        PlayerData->Corporation == ECorporationType::None ? ECorporationType::Beginner : PlayerData->Corporation;
    const QV_CorporationData* card =
        dataSet && dataSet->CorporationDataSet
            ? dataSet->CorporationDataSet->GetCardById(QV_CorporationDataSet::GetCardID(corporation))
            : nullptr;
    // Kept apart because RefreshEffectCount starts from it each time and adds the effects of the
    // played cards.
    m_InitialCardEffects = card ? card->CountEffects() : 0;
    RefreshEffectCount();
    RefreshAllDisplay();
}

// Lets go of the seat without clearing the texts. Once PlayerData is null, an event that still
// arrives fails the check in its handler, and the views that need a seat do not open.
void HUD_PlayerTray::ResetInstance()
{
    DetachListeners();
    // The action log shows this tray's seat; it goes with it.
    if (UIManager* pages = UIManager::Instance(); pages && pages->IsPageInStack(EPage::PlayerLoggerMenu))
        pages->Pop(EPage::PlayerLoggerMenu);
    PlayerData = nullptr;
}

// Marks the page as open or closed. The mark is kept apart from the pressed state, and the bar
// shows while either is true, so letting go of the button of an open page does not put its bar
// out.
void HUD_TogglePopupButton::EnableSelectedState(bool selected)
{
    m_IsSelected = selected;
    RefreshSelectedState();
}

void HUD_TogglePopupButton::EnableButton(bool enabled)
{
    if (OpenButton) OpenButton->SetInteractable(enabled);
}

void HUD_TogglePopupButton::OnPress()
{
    m_IsPressed = true;
    RefreshSelectedState();
}

void HUD_TogglePopupButton::OnRelease()
{
    m_IsPressed = false;
    RefreshSelectedState();
}

void HUD_TogglePopupButton::OnPointerDown(engine::PointerEventData&)
{
    // A disabled button does not light up when pressed. The release below has no such test, so a
    // button disabled while held down still loses its pressed look.
    if (OpenButton && OpenButton->IsInteractable()) OnPress();
}

void HUD_TogglePopupButton::OnPointerUp(engine::PointerEventData&) { OnRelease(); }

void HUD_TogglePopupButton::OnClick()
{
    if (m_Tray) m_Tray->OnClick(this);
}

void HUD_TogglePopupButton::RefreshSelectedState()
{
    if (SelectedStateObjects) SelectedStateObjects->SetActive(m_IsSelected || m_IsPressed);
}

void HUD_TogglePopupButton::Start()
{
    // The click handler holds a weak reference, so a click after the toggle has gone does nothing.
    // The token test keeps a second Start from subscribing twice, which would open and close the
    // page with one click.
    engine::WeakRef<HUD_TogglePopupButton> self(this);
    if (OpenButton && !m_ClickToken)
        m_ClickToken = OpenButton->OnClick().Subscribe([self] {
            if (self) self->OnClick();
        });
}

void HUD_TogglePopupButton::OnDestroy()
{
    if (OpenButton && m_ClickToken) OpenButton->OnClick().Unsubscribe(m_ClickToken);
    m_ClickToken = 0;
    engine::MonoBehaviour::OnDestroy();
}

namespace {

// Subscribes to an event of the bound seat's own data. The data may be gone by the time the tray lets go (a new
// game, a stashed copy made live): the listener is removed only while the data is still the seat's live data, and
// every handler checks that it speaks of the seat the tray shows.
template <typename... Args, typename F>
std::function<void()> ListenTo(engine::Event<Args...>& event, F handler, std::function<bool()> stillLive)
{
    const engine::EventToken token = event.Subscribe(std::move(handler));
    // A bare address into the seat's data: stillLive has to be asked before it is used, because
    // the event is gone if its data is.
    engine::Event<Args...>* source = &event;
    return [source, token, stillLive] {
        if (stillLive()) source->Unsubscribe(token);
    };
}

}  // namespace

// Subscribes the tray to everything that can change what it shows and stores one function for each
// model subscription to undo it. The handlers take little from their arguments: most read the
// board again, so a missed or doubled event leaves no wrong sum behind.
void HUD_PlayerTray::AttachListeners()
{
    // Calling this twice leaves one set of listeners, not two.
    DetachListeners();
    engine::WeakRef<HUD_PlayerTray> self(this);
    // A page closed by any way leaves its button unselected.
    if (UIManager* pages = UIManager::Instance())
        m_PagePopedToken = pages->OnPagePoped.Subscribe([self](EPage page) {
            if (!self) return;
            for (HUD_TogglePopupButton* button : self->m_TogglePopupButtons)
                if (button->PageType == page) {
                    button->EnableSelectedState(false);
                    return;
                }
        });
    QV_Game* game = HudGame::Current();
    QV_PlayerBoardData* board = PlayerData;
    // Without a game or a board only the listener for closed pages stays, and that one needs no
    // seat.
    if (!game || !board) return;
    const int id = board->PlayerLocalID;
    // Whether the event came while the tray still shows the seat's live data.
    auto bound = [self, board] { return self && self->PlayerData == board; };
    m_ModelListeners.push_back(SubscribeToFlowEvent(
        game->FlowEventsHandle(), [](FlowEvents & of) -> auto& { return of.PlayerStartActionPhase; },
        [self, bound](QV_Player*, const PlayerStartActionPhaseArgs& args) {
            if (bound() && args.CurrentPlayer && self->IsCurrentlyDisplayingPlayer(args.CurrentPlayer->LocalID()))
                self->EnableFunctionalities(true);
        }));
    const std::shared_ptr<ActionEvents>& actions = ActionContextOf(game)->EventsHandle();
    // The points are read again along with the total, as resources on cards can count towards
    // them.
    m_ModelListeners.push_back(SubscribeToGameEvent(actions, &ActionEvents::OnCardResourceChanged,
                                                    [self, bound](int, int, EResourceType, int) {
                                                        if (!bound()) return;
                                                        self->RefreshCardResourceTotal();
                                                        self->RefreshVictoryPoints();
                                                    }));
    m_ModelListeners.push_back(
        SubscribeToGameEvent(actions, &ActionEvents::OnCorporationSet, [self, bound](int player, ECorporationType) {
            if (bound()) self->OnCorporationSet(player);
        }));
    // Once the temperature is at its maximum the heat button goes at once, without waiting for the
    // next ConversionCheck.
    m_ModelListeners.push_back(SubscribeToGameEvent(
        game->ModelEventsHandle(), &ModelEvents::OnGlobalParameterChanged,
        [self, bound](int, QV_GlobalParameterGameData* parameter) {
            if (!bound() || !parameter || parameter->GlobalParameterType != EGlobalParameter::TemperatureLevel ||
                !parameter->HasReachedMaxValue() || !self->m_HeatConversion)
                return;
            self->m_HeatConversion->interactable = false;
            self->m_HeatConversion->alpha = 0.f;
        }));
    // A played action can change which others may still be played, so each is asked afresh.
    m_ModelListeners.push_back(
        SubscribeToGameEvent(actions, &ActionEvents::OnBlueCardActionPlayed, [self, bound](int, int) {
            if (bound()) self->RefreshCardActions(true);
        }));
    m_ModelListeners.push_back(SubscribeToGameEvent(actions, &ActionEvents::OnPlantConversionDone, [self, bound](int) {
        if (bound() && HudGame::Phase() == EPhase::FinalPlantConversion) self->RefreshResourceDisplay();
    }));
    // True while the seat's live board is the object bound here. After another board takes its
    // place this is false, and the old events are not touched when the tray lets go.
    auto live = [id, board] { return HudGame::Board(id) == board; };
    // Only these three records are followed one by one. Steel, titanium and energy get their
    // numbers from RefreshResourceDisplay or from the sequences. A record that is missing is
    // passed over.
    if (board->ResourceBank)
        for (EResourceType type : {EResourceType::Plant, EResourceType::Heat, EResourceType::MegaCredit})
            if (QV_PlayerProductionResourceData* record = (*board->ResourceBank)[type])
                m_ModelListeners.push_back(ListenTo(
                    record->OnResourceChanged,
                    [self, bound](QV_PlayerResourceData* changed) {
                        if (bound()) self->OnResourceChanged(changed);
                    },
                    live));
    m_ModelListeners.push_back(ListenTo(
        board->OnHandCardsAmountChanged,
        [self, bound](int player, int amount) {
            if (bound() && self->IsCurrentlyDisplayingPlayer(player)) self->RefreshHandCount(amount);
        },
        live));
    // This event carries an amount but no player, so the check on the board alone decides whether
    // it is about the seat shown.
    m_ModelListeners.push_back(ListenTo(
        board->OnUsedCardsAmountChanged,
        [self, bound](int amount) {
            if (bound()) self->OnUsedCardsAmountChanged(amount);
        },
        live));
    if (auto* points = dynamic_cast<VictoryPointBank*>(board->VictoryPointBank.get()))
        m_ModelListeners.push_back(ListenTo(
            points->OnVictoryPointsChanged(),
            // The bank's copies share the event: the total is read again from the live bank.
            [self, bound](int, int) {
                if (bound()) self->RefreshVictoryPoints();
            },
            live));
    if (board->TagBank)
        m_ModelListeners.push_back(ListenTo(
            board->TagBank->OnTagQuantityChanged,
            [self, bound](ETagType, int) {
                if (bound()) self->RefreshTagTotal();
            },
            live));
    // The guard for removal compares the action bank and not the board, so it also holds when the
    // board stays and its bank is another one. Only card actions lead to a redraw here.
    if (PlayerActionBank* bank = BankOf(board))
        m_ModelListeners.push_back(ListenTo(
            bank->OnAddAction,
            [self, bound](PlayerAction* action) {
                if (bound() && dynamic_cast<BlueCardPlayerAction*>(action)) self->RefreshCardActions(false);
            },
            [id, bank] { return BankOf(HudGame::Board(id)) == bank; }));
}

// Can be called at any time and more than once: the token is zeroed and the list emptied, so a
// second call finds nothing to undo.
void HUD_PlayerTray::DetachListeners()
{
    if (UIManager* pages = UIManager::Instance(); pages && m_PagePopedToken)
        pages->OnPagePoped.Unsubscribe(m_PagePopedToken);
    m_PagePopedToken = 0;
    for (auto& unsubscribe : m_ModelListeners) unsubscribe();
    m_ModelListeners.clear();
}

void HUD_PlayerTray::OnResourceChanged(QV_PlayerResourceData* data)
{
    auto* changed = dynamic_cast<QV_PlayerProductionResourceData*>(data);
    // Takes a change only from the very record that the bound board holds for this type. A record
    // of a copied board has the same type but another address and is left out.
    if (!changed || !PlayerData || !PlayerData->ResourceBank ||
        (*PlayerData->ResourceBank)[changed->ResourceType] != changed)
        return;
    HUD_PlayerTabResource* row = GetPlayerTabResource(changed->ResourceType);
    if (!row) {
        RefreshAllDisplay();
        return;
    }
    // A row held by a pending sequence shows its number when the sequence writes it.
    if (!row->IsHeld()) row->SetValue(changed->Quantity());
    // The protection marks and the conversion button follow the model at once, even while the
    // row's number is held back for a sequence.
    row->SetProtectedStatus(PlayerData->IsResourceProtected(changed->ResourceType, false),
                            PlayerData->IsResourceProtected(changed->ResourceType, true));
    ConversionCheck(changed->ResourceType);
}

// Compares the new count with the last one shown. With 5 shown, events for 6 and 7 in one frame
// add 1 and 1, and Update then floats a single "+2". A count that falls, or that belongs to a seat
// just bound, adds nothing.
void HUD_PlayerTray::OnUsedCardsAmountChanged(int amount)
{
    // More cards played by the seat shown float their number over its played cards (not while a game is replayed);
    // the cards of one frame float as one number.
    if (m_ShownUsedCardsPlayer == PlayerData->PlayerLocalID && m_ShownUsedCards >= 0 && amount > m_ShownUsedCards &&
        !HudGame::IsReloading())
        m_UsedCardsGained += amount - m_ShownUsedCards;
    // Recorded even when nothing floats, so cards played during a reload are not counted as a gain
    // afterwards.
    m_ShownUsedCards = amount;
    m_ShownUsedCardsPlayer = PlayerData->PlayerLocalID;
    // A played card can bring effects, actions and points, so all three are counted again.
    RefreshEffectCount();
    RefreshCardActions(false);
    RefreshVictoryPoints();
}

void HUD_PlayerTray::OnDestroy()
{
    DetachListeners();
    PlayerData = nullptr;
    engine::MonoBehaviour::OnDestroy();
}

void HUD_PlayerTray::SetVictoryPointsText(int total)
{
    HudWidgets::SetText(m_NumberOfVictoryPointsText, HudGame::Localized("Board/tray_vp") + " " + std::to_string(total));
}

// With avoidClick the hand stays in view but lets clicks through. The hand sequences use this
// while a count is changing and make the button clickable again at their end.
void HUD_PlayerTray::SetActiveCardHand(bool active, bool avoidClick)
{
    if (!m_HandCardsButton) return;
    m_HandCardsButton->GetGameObject()->SetActive(active);
    HudWidgets::GroupOf(m_HandCardsButton->GetGameObject())->blocksRaycasts = !avoidClick;
}

// Unlike SetActiveTopButton this also switches the card actions count, and it does not ask whether
// the cards page is open.
void HUD_PlayerTray::SetMenusButtonVisibility(bool visible)
{
    for (HUD_TogglePopupButton* button : m_TogglePopupButtons)
        if (button->PageType == EPage::CardActionsPopup && button->OpenButton)
            button->OpenButton->GetGameObject()->SetActive(visible);
    m_MenusButtonsOn = visible;
    if (m_MenusButtons) m_MenusButtons->SetActive(visible);
    SetActiveSelfReplicatingRobotButton(visible);
}

void HUD_PlayerTray::SetActiveTopButton(bool value, bool playerCardsPageClosing)
{
    UIManager* pages = UIManager::Instance();
    // Showing the buttons is refused while the cards page is open, unless the caller says that
    // this page is closing and may still be in the stack. Hiding goes through in each case. A
    // refused call leaves the recorded state as it was.
    if (value && !playerCardsPageClosing && pages && pages->IsPageInStack(EPage::ViewPlayerCardsPage)) return;
    m_MenusButtonsOn = value;
    if (m_MenusButtons) m_MenusButtons->SetActive(value);
    SetActiveSelfReplicatingRobotButton(value);
}

void HUD_PlayerTray::SetActiveSelfReplicatingRobotButton(bool active)
{
    // The button needs both: the menus switched on and the robots card among the cards this seat
    // has played.
    if (m_SelfReplicatedRobotDisabledObject) m_SelfReplicatedRobotDisabledObject->SetActive(active && HasPlayedSRR());
}

bool HUD_PlayerTray::HasPlayedSRR() const
{
    return PlayerData && std::find(PlayerData->UsedCards.begin(), PlayerData->UsedCards.end(),
                                   QV_PlayerBoardData::SELFREPLICATINGROBOT_CARDID) != PlayerData->UsedCards.end();
}

void HUD_PlayerTray::DisableSelectedStateAllButtons()
{
    for (HUD_TogglePopupButton* button : m_TogglePopupButtons) button->EnableSelectedState(false);
}

void HUD_PlayerTray::CloseTopButtons()
{
    UIManager* pages = UIManager::Instance();
    if (!pages || !pages->IsPageInStack(EPage::ActionPopup)) return;
    pages->Pop(EPage::ActionPopup);
    // The pop-up is closed from here and not by its own button, so the selected marks of the
    // action bar are cleared by hand.
    if (m_Page && m_Page->TopActionButtons()) m_Page->TopActionButtons()->DisableSelectedStateAllButtons();
}

void HUD_PlayerTray::CloseTopButtonTooltips()
{
    if (!m_MenusButtons) return;
    std::vector<TooltipTrigger*> triggers;
    m_MenusButtons->GetComponentsInChildren(triggers);
    for (TooltipTrigger* trigger : triggers) trigger->DisableTooltip();
    // The played cards button is a child of the tray and not of the top buttons, so the search
    // above does not find its tooltip.
    if (auto* trigger =
            m_UsedCardsButton ? m_UsedCardsButton->GetGameObject()->GetComponent<TooltipTrigger>() : nullptr)
        trigger->DisableTooltip();
}

// The cards views call this first, so they do not open over a card selection.
void HUD_PlayerTray::PopCardSelection()
{
    if (UIManager* pages = UIManager::Instance(); pages && pages->IsPageInStack(EPage::CardSelectionPage))
        pages->Pop(EPage::CardSelectionPage);
}

// Also the null check for the views that call it: OpenPlayerUsedCardsView reads PlayerData
// straight after it.
bool HUD_PlayerTray::CanOpenCardsPlayed() const
{
    const EPhase phase = HudGame::Phase();
    return PlayerData && !HudGame::IsReplay() && phase != EPhase::Production && phase != EPhase::PlayerOrder;
}

// Stores the request for Update, which opens the page. The frame counter starts at 1: the first
// Update finds 1 and lowers it to 0, the second finds 0 and opens the page. A new request before
// then replaces the one waiting.
void HUD_PlayerTray::OpenCardsPageNextFrame(int mode, std::vector<int> cards)
{
    m_CardsPagePending = true;
    m_PendingMode = mode;
    m_PendingCards = std::move(cards);
    m_PendingFrames = 1;
}

void HUD_PlayerTray::OpenPlayerUsedCardsView()
{
    if (!CanOpenCardsPlayed()) return;
    CloseTopButtonTooltips();
    QV_Game* game = HudGame::Current();
    // One page serves both cases; the mode tells it whether the cards belong to the local human
    // player or to an opponent.
    const bool mine = BoardDataUtils::IsLocalHumanPlayer(PlayerData->PlayerLocalID, ActionContextOf(game));
    PopCardSelection();
    OpenCardsPageNextFrame(
        static_cast<int>(mine ? EViewCardsPageMode::ViewPlayerUsedCards : EViewCardsPageMode::ViewOpponentUsedCards),
        PlayerData->UsedCards);
    CloseTopButtons();
}

void HUD_PlayerTray::OpenPlayerDeckView()
{
    // The hand's own feedback and tooltip give way to the page.
    if (m_HandCardText) m_HandCardText->GetGameObject()->SetActive(false);
    if (auto* trigger =
            m_HandCardsButton ? m_HandCardsButton->GetGameObject()->GetComponent<TooltipTrigger>() : nullptr)
        trigger->DisableTooltip();
    // Checked after the tooltip and the floating number are put away, so these go even when the
    // hand may not be opened.
    if (!CanOpenHand()) {
        if (PlaySound) PlaySound("SFX_INGAME_UNAVAILABLE");
        return;
    }
    // Both lists open as one: 7 cards in the first and 2 in the second give a page of 9. It is a
    // copy, so changes to the hand before the page opens do not reach it.
    std::vector<int> cards = PlayerData->HandCards;
    cards.insert(cards.end(), PlayerData->HandOndrelCards.begin(), PlayerData->HandOndrelCards.end());
    PopCardSelection();
    OpenCardsPageNextFrame(static_cast<int>(EViewCardsPageMode::ViewHandCards), std::move(cards));
    CloseTopButtons();
    // OnClick has just cleared the marks of all toggles, so the hand's own is set here, once it is
    // certain that the page was asked for.
    for (HUD_TogglePopupButton* button : m_TogglePopupButtons)
        if (button->OpenButton == m_HandCardsButton) button->EnableSelectedState(true);
}

void HUD_PlayerTray::OpenPlayerDiscardedCardsView(const std::vector<int>& cardIds)
{
    if (!CanOpenCardsPlayed()) return;
    CloseTopButtonTooltips();
    PopCardSelection();
    OpenCardsPageNextFrame(static_cast<int>(EViewCardsPageMode::ViewDiscardedCard), cardIds);
    CloseTopButtons();
}

// Works as a toggle: if the cards page is open, in whatever mode, it is closed and nothing else
// happens.
void HUD_PlayerTray::OpenSelfReplicatingView()
{
    PopCardSelection();
    UIManager* pages = UIManager::Instance();
    if (pages && pages->IsPageInStack(EPage::ViewPlayerCardsPage)) {
        pages->Pop(EPage::ViewPlayerCardsPage);
        return;
    }
    if (!HasPlayedSRR()) return;
    Orvo::AList<int>* pooled = PlayerData->SelfReplicatingRobotCards();
    // Copied out first, because the pooled list is given back on the next line while the request
    // waits for a later frame.
    std::vector<int> cards(pooled->begin(), pooled->end());
    pooled->Release();
    OpenCardsPageNextFrame(static_cast<int>(EViewCardsPageMode::ViewCardForReplicating), std::move(cards));
}

void HUD_PlayerTray::Pulse(engine::Component* target)
{
    if (!target) return;
    engine::Transform* transform = target->GetTransform();
    // A pulse that starts while another still runs would take the enlarged scale as its start and
    // swing back to that. Resetting to 1 makes it end at the normal size.
    transform->SetLocalScale({1.f, 1.f, 1.f});
    // Two loops there and back: 0.2 seconds up to 1.25 and 0.2 seconds down again.
    engine::Tweens::Scale(transform, {1.25f, 1.25f, 1.f}, 0.2f).SetLoops(2, engine::LoopType::Yoyo);
}

void HUD_PlayerTray::Float(engine::Text* text, const std::string& value)
{
    if (!text) return;
    HudWidgets::SetText(text, value);
    // The fade of an earlier call has left the alpha at 0, so it goes back to 1 before the text is
    // shown.
    text->color.a = 1.f;
    text->GetGameObject()->SetActive(true);
    // The fade ends two seconds after the call (0.5 of delay and 1.5 of fading), and the text may
    // be gone by then.
    engine::WeakRef<engine::Text> weak(text);
    engine::Tweens::Fade(text, 0.f, 1.5f).SetDelay(0.5f).OnComplete([weak] {
        if (engine::Text* t = weak.Get()) t->GetGameObject()->SetActive(false);
    });
}

// A type without a row on the tray has nothing to animate, so the callback runs at once.
void HUD_PlayerTray::TriggerResourceAnimation(EResourceType type, bool isProduction, int finalAmount, int increase,
                                              std::function<void()> callback)
{
    if (HUD_PlayerTabResource* row = GetPlayerTabResource(type))
        row->TriggerResourceQuantityChangeAnimation(isProduction, finalAmount, increase, std::move(callback));
    else if (callback) callback();
}

std::shared_ptr<engine::Sequence> HUD_PlayerTray::GetResourceAnimationSequence(EResourceType type, bool isProduction,
                                                                               int finalAmount, int increase)
{
    // Without a row the result is an empty sequence and not null, so the caller can append it
    // unchecked.
    HUD_PlayerTabResource* row = GetPlayerTabResource(type);
    return row ? row->GetResourceQuantityChangeSequenceShort(isProduction, finalAmount, increase)
               : std::make_shared<engine::Sequence>();
}

std::shared_ptr<engine::Sequence> HUD_PlayerTray::GetResourceAnimationSequenceLong(EResourceType type,
                                                                                   bool isProduction, int finalAmount,
                                                                                   int increase)
{
    HUD_PlayerTabResource* row = GetPlayerTabResource(type);
    return row ? row->GetResourceQuantityChangeSequenceFull(isProduction, finalAmount, increase)
               : std::make_shared<engine::Sequence>();
}

// Pulse, wait, sound and new total, wait, callback. When animations are skipped the waits are 0
// and the pulse and sound fall away, but the total is still written and the callback still runs.
// It does not touch m_ShownVictoryPoints: whoever asks for the sequence records the new total
// there.
std::shared_ptr<engine::Sequence> HUD_PlayerTray::GetVictoryPointsAnimationSequence(int newTotal, bool isIncrease,
                                                                                    std::function<void()> callback)
{
    // Read once, when the sequence is built, so a change of the setting does not split a sequence
    // halfway.
    const bool skip = HudPresenter::SkipAnimations();
    const std::string sound = isIncrease ? "SFX_INGAME_VPINCREASE" : "SFX_INGAME_VPDECREASE";
    engine::WeakRef<HUD_PlayerTray> self(this);
    auto sequence = std::make_shared<engine::Sequence>();
    sequence->AppendCallback([self, skip] {
        if (HUD_PlayerTray* tray = self.Get(); tray && !skip) Pulse(tray->m_NumberOfVictoryPointsText);
    });
    sequence->AppendInterval(skip ? 0.f : ApplicationManager::FeedbackDurationScaler(0.4f));
    // The tray may be bound to another seat before the number is written, so the seat is
    // remembered now and compared then.
    const int shown = PlayerData ? PlayerData->PlayerLocalID : 0;
    sequence->AppendCallback([self, skip, sound, newTotal, shown] {
        HUD_PlayerTray* tray = self.Get();
        if (!tray) return;
        if (!skip && PlaySound) PlaySound(sound);
        // The total of the seat the sequence was made for, while the tray still shows it.
        if (tray->IsCurrentlyDisplayingPlayer(shown)) tray->SetVictoryPointsText(newTotal);
    });
    sequence->AppendInterval(skip ? 0.f : ApplicationManager::FeedbackDurationScaler(0.5f));
    // Holds only the callback and not the tray, so the caller's chain goes on even if the tray has
    // gone meanwhile.
    sequence->AppendCallback([callback] {
        if (callback) callback();
    });
    return sequence;
}

void HUD_PlayerTray::TriggerVictoryPointsAnimation(int newTotal, bool isIncrease, std::function<void()> callback)
{
    engine::TweenManager::Add(GetVictoryPointsAnimationSequence(newTotal, isIncrease, std::move(callback)));
}

engine::GameObject* HUD_PlayerTray::InstantiateResourceCounterOnResource(EResourceType type)
{
    HUD_PlayerTabResource* row = GetPlayerTabResource(type);
    return row ? ResourceCounter::Build(row->GetTransform())->GetGameObject() : nullptr;
}

void HUD_PlayerTray::OnCompleteTween(engine::GameObject* object)
{
    if (object) engine::Object::Destroy(object);
}

// Floats a text up from a resource row and then removes it. The counter is created when the
// sequence reaches its first step, not when it is built, so a sequence that is never started
// leaves no object behind.
std::shared_ptr<engine::Sequence> HUD_PlayerTray::GetFloatingCounterSequence(EResourceType type,
                                                                             const std::string& text, float seconds)
{
    struct Floating {
        engine::WeakRef<ResourceCounter> Counter;
        float StartY = 0.f;
    };
    // Shared by the three steps: the first puts in the counter and its height, the tween reads
    // them, and the last destroys the counter. If no counter was made, the later steps do nothing.
    auto floating = std::make_shared<Floating>();
    engine::WeakRef<HUD_PlayerTray> self(this);
    auto sequence = std::make_shared<engine::Sequence>();
    sequence->AppendCallback([self, floating, type, text] {
        HUD_PlayerTray* tray = self.Get();
        engine::GameObject* object = tray ? tray->InstantiateResourceCounterOnResource(type) : nullptr;
        ResourceCounter* counter = object ? object->GetComponent<ResourceCounter>() : nullptr;
        if (!counter) return;
        counter->SetText(text);
        floating->Counter = engine::WeakRef<ResourceCounter>(counter);
        if (auto* rect = dynamic_cast<engine::RectTransform*>(counter->GetTransform()))
            floating->StartY = rect->GetAnchoredPosition().y;
    });
    sequence->Append(engine::Tweens::Float(0.f, 1.f, seconds, [floating](float t) {
                         ResourceCounter* counter = floating->Counter.Get();
                         auto* rect = counter ? dynamic_cast<engine::RectTransform*>(counter->GetTransform()) : nullptr;
                         if (!rect) return;
                         const engine::Vector2 at = rect->GetAnchoredPosition();
                         // Counted from the stored start and not from the present height, so the
                         // rise does not add up over frames: halfway it is 9, at the end 18.
                         rect->SetAnchoredPosition({at.x, floating->StartY + 18.f * t});
                     }).shared_from_this());
    sequence->AppendCallback([self, floating] {
        ResourceCounter* counter = floating->Counter.Get();
        if (HUD_PlayerTray* tray = self.Get(); tray && counter) tray->OnCompleteTween(counter->GetGameObject());
    });
    return sequence;
}

std::shared_ptr<engine::Sequence> HUD_PlayerTray::GetVictoryPointsStepSequence(int newTotal, bool isIncrease)
{
    // Records the new total as already shown, so a RefreshVictoryPoints that reads the same total
    // sees no change and does not play a second sequence beside this one.
    if (PlayerData) {
        m_ShownVictoryPointsPlayer = PlayerData->PlayerLocalID;
        m_ShownVictoryPoints = newTotal;
    }
    return GetVictoryPointsAnimationSequence(newTotal, isIncrease, nullptr);
}

void HUD_PlayerTray::SetLightTransferArrowActive(bool active)
{
    if (m_ArrowColor) m_ArrowColor->SetActive(active);
    if (m_AnimatedArowContainer) m_AnimatedArowContainer->SetActive(active);
}

std::shared_ptr<engine::Sequence> HUD_PlayerTray::GetEnergyToHeatSequence()
{
    // Takes the end values from the bank as it is now, so call it after the transfer has been
    // booked. Without a bank both ends are 0.
    const bool known = PlayerData && PlayerData->ResourceBank;
    return GetEnergyToHeatSequence(known ? PlayerData->ResourceBank->Energy()->Quantity() : 0,
                                   known ? PlayerData->ResourceBank->Heat()->Quantity() : 0);
}

std::shared_ptr<engine::Sequence> HUD_PlayerTray::GetEnergyToHeatSequence(int energyEnd, int heatEnd)
{
    const bool skip = HudPresenter::SkipAnimations();
    // The arrow lights when the sequence is built and goes out inside it, so build it just before
    // it is to run.
    SetLightTransferArrowActive(true);
    HUD_PlayerTabResource* energy = GetPlayerTabResource(EResourceType::Energy);
    HUD_PlayerTabResource* heat = GetPlayerTabResource(EResourceType::Heat);
    // The asset's value is read through its own scaler and the user's factor applies on top of it, so that the
    // transfer, the longest wait of a production, stays short at the higher speeds.
    const float wait =
        skip ? 0.f : ApplicationManager::FeedbackDurationScaler(m_AnimationDataSet->EnergyToHeatTransferPreDelay);
    auto sequence = std::make_shared<engine::Sequence>();
    sequence->AppendInterval(wait);
    // The two counters run side by side: heat is joined to energy, so one goes down while the
    // other goes up. If either row is missing, only the waits and the arrow remain.
    if (energy && heat) {
        sequence->Append(energy->GetChangeResourceQuantityTickerSequence(energyEnd));
        sequence->Join(heat->GetChangeResourceQuantityTickerSequence(heatEnd));
    }
    // Looks up the HUD's tray at that moment instead of holding this one, so nothing is called on
    // a tray that has gone.
    sequence->AppendCallback([] {
        if (HUDPage* hud = HUDPage::Current(); hud && hud->PlayerTray())
            hud->PlayerTray()->SetLightTransferArrowActive(false);
    });
    sequence->AppendInterval(wait);
    return sequence;
}

void HUD_PlayerTray::TriggerEnergyToHeatSequence(std::function<void()> callback)
{
    std::shared_ptr<engine::Sequence> sequence = GetEnergyToHeatSequence();
    sequence->AppendCallback([callback] {
        if (callback) callback();
    });
    engine::TweenManager::Add(sequence);
}

// Shows cards coming to the hand or leaving it. A gain of 2 that makes 7 floats "+2", and the
// count turns to 7 after the wait; a loss of 2 that leaves 5 shows 5 at once with "-2". handAmount
// is the hand after the change.
std::shared_ptr<engine::Sequence> HUD_PlayerTray::GetReceiveHandCardsSequence(int numberOfCards, int handAmount)
{
    HudWidgets::SetText(m_HandCardText, std::to_string(std::abs(numberOfCards)));
    const bool skip = HudPresenter::SkipAnimations();
    engine::WeakRef<HUD_PlayerTray> self(this);
    // Raised now, when the sequence is built, so that refreshes before it runs do not give the new
    // count away. It is a number and not a flag because several such sequences can be pending.
    ++m_HandHolds;
    auto hold = std::make_shared<CountHold>();
    hold->Drop = [self] {
        if (HUD_PlayerTray* tray = self.Get()) --tray->m_HandHolds;
    };
    auto handText = [](int amount) { return HudLook::HandGlyph() + " " + std::to_string(amount); };
    auto sequence = std::make_shared<engine::Sequence>();
    sequence->AppendCallback([self, skip, numberOfCards, handAmount, handText] {
        HUD_PlayerTray* tray = self.Get();
        if (!tray || skip) return;
        // Shown but not clickable until the last step.
        tray->SetActiveCardHand(true, true);
        if (numberOfCards > 0) {
            Float(tray->m_HandCardText, "+" + std::to_string(numberOfCards));
        } else {
            HudWidgets::SetText(tray->m_NumbHandCardTxt, handText(handAmount));
            Float(tray->m_HandCardText, "-" + std::to_string(-numberOfCards));
        }
    });
    sequence->AppendInterval(skip ? 0.f : ApplicationManager::FeedbackDurationScaler(3.f));
    sequence->AppendCallback([self, hold, skip, numberOfCards, handAmount, handText] {
        // Let go by hand before the count is written. Otherwise the hold would last as long as the
        // sequence object and keep later refreshes out.
        hold->Release();
        HUD_PlayerTray* tray = self.Get();
        if (!tray) return;
        if (!skip && numberOfCards > 0) HudWidgets::SetText(tray->m_NumbHandCardTxt, handText(handAmount));
        tray->SetActiveCardHand(true, false);
    });
    return sequence;
}

// Only the plus has to be added, as a negative number brings its own sign: 2 gives "+2" and -1
// gives "-1". A zero is written but does not float.
void HUD_PlayerTray::TriggerCardAnimation(int gained)
{
    HudWidgets::SetText(m_TxtCardGainAmount, (gained > 0 ? "+" : "") + std::to_string(gained));
    if (gained != 0) Float(m_TxtCardGainAmount, (gained > 0 ? "+" : "") + std::to_string(gained));
}

void HUD_PlayerTray::AnimateGainCardResource(EResourceType type, int quantity)
{
    Float(m_TxtResourcesInventoryAnimAmount,
          "+" + std::to_string(quantity) + " " + HudGame::Localized(Icons::MeaningKey(Icons::Name(type))));
    Pulse(m_NumberofCardResources);
}

void HUD_PlayerTray::HighlightResources(bool highlight, bool isProduction,
                                        const std::map<EResourceType, int>& resources)
{
    // The sign of each amount picks the look: zero and above count as a gain, below zero as a
    // loss.
    for (const auto& [type, amount] : resources) HighlightResources(highlight, isProduction, type, amount >= 0);
}

void HUD_PlayerTray::HighlightResources(bool highlight, bool isProduction, EResourceType type, bool positive)
{
    if (HUD_PlayerTabResource* row = GetPlayerTabResource(type))
        row->HighlightResource(highlight, isProduction, positive);
}

void HUD_PlayerTray::HighlightMissingRequiredResources(bool highlight, bool isProduction,
                                                       const std::map<EResourceType, int>& resources)
{
    for (const auto& [type, amount] : resources) {
        // A type without a row is one that lies on cards, so the mark by the card resources lights
        // instead.
        if (HUD_PlayerTabResource* row = GetPlayerTabResource(type))
            row->HighlightMissingRequirement(highlight, isProduction);
        else HighlightMissingCardResources(highlight);
    }
}

void HUD_PlayerTray::HighlightMissingCardResources(bool highlight) { m_CardResourcesMissingReq->SetEnabled(highlight); }
void HUD_PlayerTray::HighlightMissingTags(bool highlight) { m_CardTagsMissingReq->SetEnabled(highlight); }
void HUD_PlayerTray::HighlightCardActions(bool highlight) { m_CardActionsGain->SetEnabled(highlight); }
void HUD_PlayerTray::HighlightCardEffects(bool highlight) { m_CardEffectsGain->SetEnabled(highlight); }
void HUD_PlayerTray::HighlightCardResources(bool highlight) { m_CardResourcesGain->SetEnabled(highlight); }

// From 1 up the gain mark is switched, otherwise the loss mark. Pass the same amount to put the
// mark out as was passed to light it, or the other mark is switched and the first stays on.
void HUD_PlayerTray::HighlightVictoryPoints(bool highlight, int amount)
{
    (amount >= 1 ? m_VictoryPointsGain : m_VictoryPointsLoss)->SetEnabled(highlight);
}

bool HUD_PlayerTray::IsCurrentlyDisplayingPlayer(int playerLocalId) const
{
    return PlayerData && PlayerData->PlayerLocalID == playerLocalId;
}

// Redraws everything that depends on the seat. Without a board or a corporation it changes
// nothing, so what was shown before stays.
void HUD_PlayerTray::RefreshAllDisplay()
{
    if (!PlayerData || PlayerData->Corporation == ECorporationType::None) return;
    HudWidgets::SetText(m_PlayerName, HudLook::PlayerMarkerGlyph(PlayerData->PlayerColor) + " " +
                                          HudSeatNames::Label(PlayerData->PlayerLocalID));
    m_PlayerName->color = HudLook::PlayerHighlightColor(PlayerData->PlayerColor);
    HudWidgets::SetText(m_CorporationName, HudGame::CorporationName(*PlayerData));
    // The logo, or the tab's icon of a corporation drawn without one.
    const QV_GameDataSet* dataSet = HudGame::DataSet();
    const QV_CorporationData* corporation =
        dataSet && dataSet->CorporationDataSet
            ? dataSet->CorporationDataSet->GetCardById(QV_CorporationDataSet::GetCardID(PlayerData->Corporation))
            : nullptr;
    const std::string logo = !corporation                                            ? ""
                             : Icons::IsRegistered(corporation->CorporationCardLogo) ? corporation->CorporationCardLogo
                                                                                     : corporation->PlayerTabIcon;
    m_CorporationImage->SetEnabled(!logo.empty());
    if (!logo.empty()) Icons::Show(m_CorporationImage, Icons::Sprite(logo));
    // The corporation's card is not opened while the seats choose cards.
    const EPhase phase = HudGame::Phase();
    m_CorporationButton->SetInteractable(m_FunctionalitiesEnabled && phase != EPhase::PlayerSetup &&
                                         phase != EPhase::Research && phase != EPhase::DraftResearch &&
                                         phase != EPhase::SubDraftResearch && phase != EPhase::Draft);
    RefreshResourceDisplay();
    RefreshCounts();
    // Passes on the state last recorded, so the robots button appears once the seat has played
    // that card, but only while the menus are on.
    SetActiveSelfReplicatingRobotButton(m_MenusButtonsOn);
}

void HUD_PlayerTray::RefreshResourceDisplay()
{
    if (!PlayerData || !PlayerData->ResourceBank) return;
    for (HUD_PlayerTabResource* row : m_Resources) {
        QV_PlayerProductionResourceData* data = (*PlayerData->ResourceBank)[row->ResourceType()];
        if (!data) continue;
        // A row held by a pending sequence shows its numbers when the sequence writes them.
        if (!row->IsHeld()) {
            if (row->Production() != data->ProductionQuantity) row->SetProduction(data->ProductionQuantity);
            if (row->Value() != data->Quantity()) row->SetValue(data->Quantity());
        }
        // Done for held rows as well: the hold covers the two numbers only.
        row->SetProtectedStatus(PlayerData->IsResourceProtected(row->ResourceType(), false),
                                PlayerData->IsResourceProtected(row->ResourceType(), true));
        ConversionCheck(row->ResourceType());
    }
}

void HUD_PlayerTray::ConversionCheck(EResourceType type)
{
    // Only plants and heat can be converted, so the callers can pass any type without testing it.
    if (type != EResourceType::Plant && type != EResourceType::Heat) return;
    PlayerActionBank* bank = BankOf(PlayerData);
    PlayerAction* action = bank ? bank->GetConversionPlayerAction(type) : nullptr;
    // Asked afresh: the cached answer may predate the change that called the check (heat given before the bank's
    // cache is cleared), and nothing else would show the button again until the next request.
    bool playable = action && action->CanPlayAction(true);
    engine::CanvasGroup* group = type == EResourceType::Plant ? m_PlantConversion : m_HeatConversion;
    if (!group) return;
    // The two go together: a button that cannot be used is invisible, and an invisible one cannot
    // be clicked. Without a bank or a conversion action the button is hidden.
    group->interactable = playable;
    group->alpha = playable ? 1.f : 0.f;
}

// Reads PlayerData without a test; RefreshAllDisplay calls it after making its own.
void HUD_PlayerTray::RefreshCounts()
{
    RefreshHandCount(static_cast<int>(PlayerData->HandCards.size()));
    RefreshEffectCount();
    RefreshCardActions(true);
    RefreshVictoryPoints();
    RefreshTagTotal();
    RefreshCardResourceTotal();
    RefreshRating();
}

void HUD_PlayerTray::RefreshRating()
{
    // Remembered so that Update can tell when the tab's number has moved on and redraw only then.
    m_ShownRating = DisplayedRating();
    HudWidgets::SetText(m_VovavedavuroRatingText,
                        HudGame::Localized("Board/tray_tr") + " " + std::to_string(m_ShownRating));
}

void HUD_PlayerTray::RefreshHandCount(int amount)
{
    if (!PlayerData) return;
    // A received-cards sequence writes the count itself once it has shown the cards.
    if (m_HandHolds == 0) HudWidgets::SetText(m_NumbHandCardTxt, HudLook::HandGlyph() + " " + std::to_string(amount));
    // Another seat's hand is private: its button shows the count only, looks it, and says so on hover.
    if (m_HandCardsButton) {
        // At the end of the game the hand of each seat may be seen, as in CanOpenHand.
        const bool own = PlayerData->PlayerLocalID == HudGame::MyPlayerLocalId() || HudGame::Phase() == EPhase::EndGame;
        // During a tutorial its steps decide which buttons work.
        if (!UIManager::IsTutorialActive || !UIManager::IsTutorialActive()) m_HandCardsButton->SetInteractable(own);
        if (auto* tip = m_HandCardsButton->GetGameObject()->GetComponent<TooltipContent>())
            tip->BodyKey = own ? "Tooltip/HUD_HandCards" : "Tooltip/HUD_HandCards_Private";
    }
}

// Counts from scratch on each call. A corporation with 1 effect and three played cards, of which
// two are action cards with passive effects, gives 1 + 2 = 3. Ids that are not project cards add
// nothing.
void HUD_PlayerTray::RefreshEffectCount()
{
    if (!PlayerData) return;
    int effects = m_InitialCardEffects;
    if (const QV_GameDataSet* dataSet = HudGame::DataSet()) {
        for (int id : PlayerData->UsedCards) {
            const auto* card = dynamic_cast<const QV_ProjectCardData*>(dataSet->GetCardById(id));
            if (card && card->Color == ECardColor::Action && !card->PassiveEffects.empty()) ++effects;
        }
    }
    HudWidgets::SetText(m_NumberOfCardEffectsText,
                        HudGame::Localized("Board/tray_effects") + " " + std::to_string(effects));
}

// Shows playable actions over all of them, so "2/5" means that two of five can be played now. Pass
// true when the state behind the answers may have changed; with false the actions may give their
// cached answer.
void HUD_PlayerTray::RefreshCardActions(bool recomputePlayability)
{
    if (!PlayerData) return;
    int actions = 0, playable = 0;
    if (PlayerActionBank* bank = BankOf(PlayerData)) {
        // What the actions pop-up lists: the card actions and the trade.
        for (PlayerAction* action : bank->GetAllActionPopupPlayerActions()) {
            ++actions;
            if (action->CanPlayAction(recomputePlayability)) ++playable;
        }
    }
    HudWidgets::SetText(m_NumberOfCardActionsText, HudGame::Localized("Board/tray_actions") + " " +
                                                       std::to_string(playable) + "/" + std::to_string(actions));
    // The button glows while the pop-up has anything to offer.
    m_NumberOfCardActionsText->color = actions > 0 ? HudLook::Accent() : HudLook::Text();
}

void HUD_PlayerTray::RefreshTagTotal()
{
    if (!PlayerData) return;
    HudWidgets::SetText(m_NumberOfCardTagsText,
                        HudGame::Localized("Board/tray_tags") + " " +
                            std::to_string(PlayerData->TagBank ? PlayerData->TagBank->GetAllTagQuantities() : 0));
}

void HUD_PlayerTray::RefreshCardResourceTotal()
{
    if (!PlayerData) return;
    HudWidgets::SetText(m_NumberofCardResources,
                        HudGame::Localized("Board/tray_card_resources") + " " +
                            std::to_string(PlayerData->GetTotalNumberOfCardResources(EResourceType::None)));
    // Comes after the new total is written, so the floating gain and the pulse belong to the
    // number already in view.
    ShowCardResourceGains();
}

// Reads the points again and chooses between three cases. The same seat with another total plays
// the sequence, a new seat shows its total at once, and an unchanged total does nothing. If 20
// becomes 23 and then 25 during the pulse, the pulse ends on 23, the callback refreshes, and a
// second pulse shows 25.
void HUD_PlayerTray::RefreshVictoryPoints()
{
    if (!PlayerData) return;
    const QV_GameDataSet* dataSet = HudGame::DataSet();
    QV_GameData* data = HudGame::Data();
    int points = 0;
    if (auto* bank = dynamic_cast<VictoryPointBank*>(PlayerData->VictoryPointBank.get()); bank && data && dataSet)
        points = bank->CalculateVictoryPoints(*data, *dataSet);
    // A change of the same seat's points plays their sequence, which writes the new total; a new seat shows at once.
    if (m_ShownVictoryPointsPlayer == PlayerData->PlayerLocalID && points != m_ShownVictoryPoints) {
        if (!m_VictoryPointsSequenceRunning) {
            // One sequence at a time: a change that comes while this is set is left for the
            // refresh in the callback.
            m_VictoryPointsSequenceRunning = true;
            const bool increase = points > m_ShownVictoryPoints;
            // Recorded before the sequence starts. The refresh at its end compares with this
            // value; with the old one it would find the same change again and pulse without end.
            m_ShownVictoryPoints = points;
            engine::WeakRef<HUD_PlayerTray> self(this);
            TriggerVictoryPointsAnimation(points, increase, [self] {
                if (HUD_PlayerTray* tray = self.Get()) {
                    tray->m_VictoryPointsSequenceRunning = false;
                    // A change that came while the pulse played shows now.
                    tray->RefreshVictoryPoints();
                }
            });
        }
    } else if (m_ShownVictoryPointsPlayer != PlayerData->PlayerLocalID) {
        // A pulse begun for the earlier seat must not hold back the first change of this one.
        m_VictoryPointsSequenceRunning = false;
        m_ShownVictoryPointsPlayer = PlayerData->PlayerLocalID;
        m_ShownVictoryPoints = points;
        SetVictoryPointsText(points);
    }
}

// Prefers what the seat's tab shows, which may still be counting up, so tab and tray agree. The
// tab's number is taken when it is above -1000; otherwise, or without a tab, the board's own
// rating counts.
int HUD_PlayerTray::DisplayedRating() const
{
    const HUD_PlayerTabs* tabs = m_Page ? m_Page->PlayerTabs() : nullptr;
    const HUD_PlayerTab* tab = tabs && PlayerData ? tabs->GetHudPlayer(PlayerData->PlayerLocalID) : nullptr;
    if (tab && tab->ShownRating() > -1000) return tab->ShownRating();
    return PlayerData ? PlayerData->VovavedavuroRating : 0;
}

void HUD_PlayerTray::ShowCardResourceGains()
{
    // Resources that arrived on the seat's cards since the last redraw show by the counter, each type with its
    // own gain; another seat starts from what it holds. Only the live board is read, so an AI weighing a move on
    // a copy of the game shows nothing.
    std::map<EResourceType, int> held;
    // SRR is left out here, so such resources do not float as a gain.
    for (EResourceType type : ResourcesHelperMethods::CardResources())
        if (type != EResourceType::SRR) held[type] = PlayerData->GetTotalNumberOfCardResources(type);
    // A type that went from 2 to 5 floats "+3". Falling counts are not shown. Several types that
    // rise in one redraw share one floating text, so the last of them is the one seen.
    if (m_ShownCardResourcesPlayer == PlayerData->PlayerLocalID && !HudPresenter::SkipAnimations())
        for (const auto& [type, count] : held)
            if (auto shown = m_ShownCardResources.find(type);
                shown != m_ShownCardResources.end() && count > shown->second)
                AnimateGainCardResource(type, count - shown->second);
    // Stored even when nothing was shown, so gains passed over while animations are skipped do not
    // float later as one large sum.
    m_ShownCardResourcesPlayer = PlayerData->PlayerLocalID;
    m_ShownCardResources = std::move(held);
}

void HUD_PlayerTray::EnableFunctionalities(bool enabled)
{
    // Kept because RefreshAllDisplay sets the corporation button again and must not enable it
    // while the tray is switched off.
    m_FunctionalitiesEnabled = enabled;
    // Switches only the objects. Whether an active button can be seen is still up to
    // ConversionCheck.
    if (m_HeatConversion) m_HeatConversion->GetGameObject()->SetActive(enabled);
    if (m_PlantConversion) m_PlantConversion->GetGameObject()->SetActive(enabled);
    SetActiveTopButton(enabled, false);
    EnableAllButtons(enabled);
    m_CorporationButton->SetInteractable(enabled);
}

void HUD_PlayerTray::EnableAllButtons(bool enabled)
{
    // During a tutorial its steps decide which buttons work.
    if (UIManager::IsTutorialActive && UIManager::IsTutorialActive()) return;
    UIManager* pages = UIManager::Instance();
    // A toggle works only if its page is loaded, so without a UIManager all of them are disabled.
    for (HUD_TogglePopupButton* button : m_TogglePopupButtons)
        button->EnableButton(enabled && pages && pages->IsLoaded(button->PageType));
}

// Gives null for a type without a row, such as one that lies on cards; callers test for it.
HUD_PlayerTabResource* HUD_PlayerTray::GetPlayerTabResource(EResourceType type) const
{
    for (HUD_PlayerTabResource* row : m_Resources)
        if (row->ResourceType() == type) return row;
    return nullptr;
}

// The result says that the tray has a button for the page, not that the page is now open: the call
// acts like a click, so it closes a page that was open.
bool HUD_PlayerTray::ShowPopup(EPage page)
{
    for (HUD_TogglePopupButton* button : m_TogglePopupButtons) {
        if (button->PageType == page) {
            OnClick(button);
            return true;
        }
    }
    return false;
}

// A click on the button of an open page closes it. Otherwise the pages of the other toggles are
// closed first, so one at most is open, and then the new one is pushed for this seat.
void HUD_PlayerTray::OnClick(HUD_TogglePopupButton* button)
{
    UIManager* pages = UIManager::Instance();
    if (!button || !pages || !PlayerData) return;
    if (pages->IsPageInStack(button->PageType)) {
        pages->Pop(button->PageType, false);
        button->EnableSelectedState(false);
        return;
    }
    for (HUD_TogglePopupButton* other : m_TogglePopupButtons) {
        if (pages->IsPageInStack(other->PageType)) pages->Pop(other->PageType, false);
        other->EnableSelectedState(false);
    }
    // Tested after the others are closed, so a click for a page that is not loaded still leaves
    // the tray with none open.
    if (!pages->IsLoaded(button->PageType)) return;
    // The hand has conditions of its own and opens on a later frame, so OpenPlayerDeckView decides
    // and sets the mark itself.
    if (button->OpenButton == m_HandCardsButton) {
        OpenPlayerDeckView();
        return;
    }
    // The page gets the id of the seat on the tray, which need not be the local player.
    pages->Push(button->PageType, true, IntValuePageParameters::Create(PlayerData->PlayerLocalID));
    button->EnableSelectedState(true);
}

// During play the hand opens only for the local player's own seat and while the current player is
// not an AI. At the end of the game these two conditions fall away. A replay or an empty hand
// refuses in each phase.
bool HUD_PlayerTray::CanOpenHand() const
{
    QV_Game* game = HudGame::Current();
    if (!game || !PlayerData) return false;
    const EPhase phase = HudGame::Phase();
    if (phase == EPhase::Production || phase == EPhase::PlayerOrder || phase == EPhase::Solar) return false;
    if (phase != EPhase::EndGame) {
        if (PlayerData->PlayerLocalID != HudGame::MyPlayerLocalId()) return false;
        QV_Player* current = HudGame::Seat(HudGame::CurrentPlayerLocalId());
        if (!current || current->IsAI()) return false;
    }
    if (HudGame::IsReplay()) return false;
    return !PlayerData->HandCards.empty() || !PlayerData->HandOndrelCards.empty();
}

void HUD_PlayerTray::OpenPlayerCorporationView()
{
    UIManager* pages = UIManager::Instance();
    if (!pages || !PlayerData || PlayerData->Corporation == ECorporationType::None ||
        !pages->IsLoaded(EPage::ViewCorporationCardPage))
        return;
    pages->Push(EPage::ViewCorporationCardPage, true);
    // The page is told its corporation after the push; a page that is not a corporation view is
    // left as it is.
    if (auto* view = dynamic_cast<ICorporationCardView*>(pages->GetPage(EPage::ViewCorporationCardPage)))
        view->Initialize(PlayerData->Corporation);
    CloseTopButtons();
}

void HUD_PlayerTray::OnPlantConversion()
{
    // The plant button takes the same lock as the heat button, so two presses send one request.
    if (!m_LockConversionButton) StartConversion(EResourceType::Plant);
}

void HUD_PlayerTray::OnHeatConversion()
{
    if (!m_LockConversionButton) StartConversion(EResourceType::Heat);
}

// Sends the conversion as a selected action and does not change any number itself; the rows follow
// when the model reports the change. The lock is taken first and has two ways out: a refused
// request frees it here, a sent one leaves it to Update.
void HUD_PlayerTray::StartConversion(EResourceType resource)
{
    m_LockConversionButton = true;
    // The converted row changes under the pointer: its tooltip goes.
    if (HUD_PlayerTabResource* row = GetPlayerTabResource(resource))
        if (auto* trigger = row->GetGameObject()->GetComponent<TooltipTrigger>()) trigger->DisableTooltip();
    QV_Game* game = HudGame::Current();
    QV_Player* current = HudGame::Seat(HudGame::CurrentPlayerLocalId());
    QV_Player* me = game && game->GameInfo ? game->GameInfo->GetMyPlayer() : nullptr;
    // Needs a live game, the local player's turn, a human at the local seat, that same seat on the
    // tray and at least one action left.
    const bool allowed = game && !HudGame::IsReplay() && current && current->IsMe() && me && !me->IsAI() &&
                         PlayerData && me->LocalID() == PlayerData->PlayerLocalID && me->NbActionsLeft() > 0;
    if (!allowed) {
        if (PlaySound) PlaySound("SFX_INGAME_UNAVAILABLE");
        m_LockConversionButton = false;
        return;
    }
    if (PlaySound) PlaySound("SFX_INGAME_SELECT");
    ActionSelection selection;
    selection.Ints.push_back(static_cast<int>(resource));
    current->HandleSelectActionSelection(EActionType::Conversion, selection);
    // Starts the countdown in Update; until it runs out neither conversion button sends another
    // request.
    m_LockRemaining = ConversionLockSeconds;
}

// The order of the steps matters at the end: binding to a new board returns early, as Initialize
// has redrawn everything and the rating test can wait for the next frame.
void HUD_PlayerTray::Update()
{
    // The counter is lowered only while a request is pending. The request is dropped, not kept, if
    // the seat has gone or the page is not loaded by now.
    if (m_CardsPagePending && m_PendingFrames-- <= 0) {
        m_CardsPagePending = false;
        UIManager* pages = UIManager::Instance();
        const auto mode = static_cast<EViewCardsPageMode>(m_PendingMode);
        if (pages && PlayerData && pages->IsLoaded(EPage::ViewPlayerCardsPage))
            pages->Push(EPage::ViewPlayerCardsPage, true,
                        PlayerCardsPageParameters::Create(
                            PlayerData->PlayerLocalID, mode, std::move(m_PendingCards),
                            mode == EViewCardsPageMode::ViewCardForReplicating ? "Board/robot_cards" : ""));
        m_PendingCards.clear();
    }
    // The events of a frame have been added up by now, so they float as one number, and the sum
    // starts again from 0.
    if (m_UsedCardsGained > 0) {
        TriggerCardAnimation(m_UsedCardsGained);
        m_UsedCardsGained = 0;
    }
    if (m_LockRemaining > 0.f) {
        m_LockRemaining -= engine::Time::GetDeltaTime();
        if (m_LockRemaining <= 0.f) m_LockConversionButton = false;
    }
    // A stashed game data made live replaces the seat's board: the tray binds to the live one.
    if (PlayerData && HudGame::Board(PlayerData->PlayerLocalID) != PlayerData) {
        Initialize(PlayerData->PlayerLocalID);
        return;
    }
    if (!PlayerData || PlayerData->Corporation == ECorporationType::None) return;
    // The rating as the seat's tab shows it: the tab counts a change up, and the tray follows its count.
    if (DisplayedRating() != m_ShownRating) RefreshRating();
}

}  // namespace UI
