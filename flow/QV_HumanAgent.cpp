/*
 * Plays a seat for the user: each request of the game (an action, a corporation, cards, tiles, a
 * parameter) stores its callback, opens a page or popup, and is answered later when the user's
 * choice comes back. Without pages the same request goes to an inner AI agent. A choice is usually
 * confirmed first, then its payment is written into the action's event, and only then is the
 * stored callback called, because the receiver works from that event. Most callbacks are emptied
 * before they are called, so one request gets one answer and the receiver may already place the
 * next request. HumanAgentLink lets others watch the card selection without keeping a dangling
 * agent.
 */
#include "flow/QV_HumanAgent.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "actions/BlueCardPlayerAction.h"
#include "actions/CardPlayerAction.h"
#include "actions/HandleHestrelBonusPlayerAction.h"
#include "actions/HestrelsUtils.h"
#include "actions/IncreaseGlobalParameterPlayerAction.h"
#include "actions/MilestonePlayerAction.h"
#include "actions/AwardPlayerAction.h"
#include "actions/PlaceTilePlayerActions.h"
#include "actions/PlayerAction.h"
#include "actions/BuildHestrelPlayerAction.h"
#include "actions/PlayerActionBank.h"
#include "actions/SpendConvertedResourcesPlayerAction.h"
#include "actions/StandardProjectPlayerAction.h"
#include "flow/GameFlow.h"
#include "flow/IFlowGame.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_Player.h"
#include "foundation/EnumInfo.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/AchievementHandler.h"
#include "model/EventHistory.h"
#include "model/GameEvents.h"
#include "model/QV_CardAction.h"
#include "model/QV_CardData.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_CustomSetupData.h"
#include "model/QV_GameBoardData.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_GridSlotTileData.h"
#include "model/QV_GlobalParameterGameData.h"
#include "model/QV_Localization.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"

using Fennick::CorvaneModule::HumanAgent;
using Fennick::CorvaneModule::Player;

namespace {
// How long AnswerLater waits before it hands over an action that the user did not pick directly.
constexpr float kAnswerDelaySeconds = 0.5f;

std::string Localized(const std::string& key) { return QV_Localization::GetLocalizedText(key); }

// The seat's milestone or award of that type; none without a bank.
PlayerAction* Achievement(QV_PlayerBoardData* board, EAchievementCategory category, int type)
{
    // dynamic_cast of a null pointer gives null, so a missing board, a missing bank and a bank of
    // another type all end in the one test below.
    auto* bank = board ? dynamic_cast<PlayerActionBank*>(board->PlayerActionBank.get()) : nullptr;
    return bank ? bank->GetAchievementPlayerAction(category, type) : nullptr;
}

std::string Upper(std::string text)
{
    // The unsigned char matters: toupper with a negative char value is undefined. It works byte by
    // byte, so a letter made of several UTF-8 bytes is not converted as one letter.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

bool IsAtMax(QV_Game* game, EGlobalParameter parameter)
{
    // No game, no game data or no such parameter counts as "not at maximum", so the overcharge
    // warning is left out in those cases.
    const QV_GlobalParameterGameData* data =
        game && game->GetGameData() ? game->GetGameData()->GetGlobalParameterData(parameter) : nullptr;
    return data && data->HasReachedMaxValue();
}

// The global parameter an action raises: the action itself, else its children depth first; -1 for none.
int CheckIncreaseGlobalParametersInChildrens(PlayerAction* action)
{
    if (!action) return -1;
    if (auto* increase = dynamic_cast<IncreaseGlobalParameterPlayerAction*>(action)) {
        return static_cast<int>(increase->GetParameterType());
    }
    // Placing an ocean tile raises the ocean level without being an
    // IncreaseGlobalParameterPlayerAction, so it needs its own test.
    if (dynamic_cast<PlaceOceanTilePlayerAction*>(action) != nullptr)
        return static_cast<int>(EGlobalParameter::OceanLevel);
    // The first match wins. For children that raise the temperature and then place an ocean, the
    // result is the temperature, and the ocean is not looked at.
    for (PlayerAction* child : action->ChildActions()) {
        const int found = CheckIncreaseGlobalParametersInChildrens(child);
        if (found != -1) return found;
    }
    return -1;
}

// Recognised by its class name as text, so renaming that class breaks the test without any compile
// error.
bool IsSpendToGain(const PlayerAction* action) { return action && action->ClassName() == "SpendToGainPlayerAction"; }
}  // namespace

QV_HumanAgent::QV_HumanAgent(Player* owner)
    : HumanAgent(owner),
      m_AIAgent(std::make_unique<QV_AIAgent>(owner)),
      m_Handle(std::make_shared<QV_HumanAgent*>(this))
{
    // This inner agent answers for the same seat whenever there are no pages to show, and then
    // plays at the Hard level.
    m_AIAgent->SetAILevel(EAILevel::Hard);
}

QV_HumanAgent::~QV_HumanAgent() = default;

void HumanAgentLink::Reset(QV_HumanAgent* agent, std::function<void()> onSelectedCardsChanged)
{
    // The old agent has to be unsubscribed while the handle still points to it; resetting the
    // handle first would leave the subscription behind. A null agent just detaches the link.
    Unsubscribe();
    m_Handle.reset();
    if (!agent) return;
    m_Handle = agent->Handle();
    if (onSelectedCardsChanged) m_Token = agent->OnSelectedCardsChanged.Subscribe(std::move(onSelectedCardsChanged));
}

void HumanAgentLink::Unsubscribe()
{
    // The agent may already be gone, and its event with it; then there is nothing to unsubscribe
    // and only the token is cleared. Token 0 stands for "not subscribed".
    if (QV_HumanAgent* held = Get(); held && m_Token) held->OnSelectedCardsChanged.Unsubscribe(m_Token);
    m_Token = 0;
}

QV_HumanAgent* HumanAgentLink::Get() const
{
    // The agent holds the only lasting shared handle, so lock() fails once it is destroyed and
    // null comes back. Locking keeps the small pointer cell alive, not the agent, so use the
    // result at once and do not store it.
    const std::shared_ptr<QV_HumanAgent*> handle = m_Handle.lock();
    return handle ? *handle : nullptr;
}

// Context -----------------------------------------------------------------------------------------------------

QV_Game* QV_HumanAgent::CurrentGame() const
{
    // Asked anew on each call and never cached, because the seat can lose its game while a popup
    // is open. Delayed callbacks use this to find out whether there is still something to act on.
    auto* seat = dynamic_cast<QV_Player*>(Owner);
    return seat ? seat->Game() : nullptr;
}

IHumanAgentPresenter* QV_HumanAgent::Pages() const
{
    // Null when there is no game or the game has no such view. The Select methods take that as the
    // sign to pass the request to the AI agent.
    QV_Game* game = CurrentGame();
    return game ? game->Views().HumanAgent : nullptr;
}

int QV_HumanAgent::LocalId() const
{
    auto* seat = dynamic_cast<QV_Player*>(Owner);
    // -1 stands for an owner that is not a QV_Player. Code that turns the id into a list index
    // checks for a negative position because of it.
    return seat ? seat->LocalID() : -1;
}

QV_PlayerBoardData* QV_HumanAgent::Board() const
{
    QV_Game* game = CurrentGame();
    return game && game->GetGameData() ? game->GetGameData()->GetPlayerBoardData(LocalId()) : nullptr;
}

IFlowPresenter* QV_HumanAgent::Hud() const
{
    QV_Game* game = CurrentGame();
    return game ? game->GetPresenter() : nullptr;
}

void QV_HumanAgent::DisableHud()
{
    if (IFlowPresenter* hud = Hud()) hud->SetHasFunctionalitiesEnabled(false);
}

void QV_HumanAgent::RaiseEndTurn() { QV_Player::RaiseEndTurn(this, EndTurnArgs{dynamic_cast<QV_Player*>(Owner)}); }

void QV_HumanAgent::AnswerLater(PlayerAction* action)
{
    // The HUD is locked before the wait so that the user cannot start another action during the
    // half second. Without a HUD there is nothing to time the delay, and the answer goes out at
    // once.
    DisableHud();
    if (IFlowPresenter* hud = Hud()) {
        hud->Delay(kAnswerDelaySeconds, [this, action] { InvokeSelectActionCallback(action); });
    } else {
        InvokeSelectActionCallback(action);
    }
}

// Selection bookkeeping ---------------------------------------------------------------------------------------

void QV_HumanAgent::ClearSelectedCards()
{
    // Raises no OnSelectedCardsChanged, unlike adding or removing a card, so listeners are not
    // told about this reset.
    SelectedCardIDs.clear();
    NumCardsToSelect = 0;
}

void QV_HumanAgent::AddSelectedCard(int cardId)
{
    // A card is held at most once: adding card 12 twice leaves a single 12. The event is raised in
    // both cases, so listeners must not count raises as cards.
    if (std::find(SelectedCardIDs.begin(), SelectedCardIDs.end(), cardId) == SelectedCardIDs.end()) {
        SelectedCardIDs.push_back(cardId);
    }
    OnSelectedCardsChanged.Raise();
}

void QV_HumanAgent::RemoveSelectedCard(int cardId)
{
    // A card that is not selected changes nothing in the list, yet the event is still raised. The
    // order of the remaining cards is kept.
    SelectedCardIDs.erase(std::remove(SelectedCardIDs.begin(), SelectedCardIDs.end(), cardId), SelectedCardIDs.end());
    OnSelectedCardsChanged.Raise();
}

void QV_HumanAgent::SetResourceToSpend(const ResourceInformation& resource)
{
    // One entry per resource type: a new value for a type already present replaces the whole
    // entry, so 3 steel followed by 5 steel leaves 5, not 8.
    for (ResourceInformation& entry : ResourcesToSpend) {
        if (entry.ResourceType == resource.ResourceType) {
            entry = resource;
            return;
        }
    }
    ResourcesToSpend.push_back(resource);
}

void QV_HumanAgent::RecordResourceToSpend(PlayerAction* action, EResourceType resource, int amount)
{
    // The payment is written into the action's own event, so this has to happen before the action
    // is handed to the callback. An action without an event is skipped silently.
    GameActionEventPtr event = action ? action->GetActionEvent() : nullptr;
    if (!event) return;
    if (!event->ResourcesToSpend) event->ResourcesToSpend.emplace();
    for (ResourceInformation& entry : *event->ResourcesToSpend) {
        // Entries about production are passed over, so they are neither overwritten nor taken for
        // the payment. A matching stock entry is set, not added to, so repeating a confirmation
        // does not double the amount. An amount of 0 is recorded like any other.
        if (entry.ResourceType == static_cast<std::int32_t>(resource) && !entry.IsProdResource) {
            entry.Quantity = amount;
            return;
        }
    }
    event->ResourcesToSpend->emplace_back(static_cast<std::int32_t>(resource), false, amount);
}

// Answering ---------------------------------------------------------------------------------------------------

void QV_HumanAgent::InvokeSelectActionCallback(PlayerAction* action)
{
    // No stored callback means that nothing is being asked, or that the answer was already given,
    // so a second click on the same choice has no effect.
    if (!m_OnActionSelected) return;
    bool keepPending = false;
    if (auto* blue = dynamic_cast<BlueCardPlayerAction*>(action)) {
        const CardActionList& actions = blue->CardActions();
        // A blue card whose first action reuses another card's action leaves the question open:
        // the callback is called but kept, so a further choice can still be answered through it.
        keepPending = !actions.empty() && dynamic_cast<const ReUseActionCardAction*>(actions.front().get()) != nullptr;
    }
    // Copied and cleared before the call, since the callback may lead to the next SelectAction,
    // which stores a new callback. Clearing afterwards would wipe that one.
    ActionSelectedCallback callback = m_OnActionSelected;
    if (!keepPending) m_OnActionSelected = nullptr;
    callback(action);
}

void QV_HumanAgent::ShowOptional(IHumanAgentPresenter& pages, const std::string& text, EPopupIcon icon,
                                 std::function<void()> yes, std::function<void()> no)
{
    // With confirmations switched off, by the setting or by the tutorial, the question counts as
    // answered with yes. The no branch never runs in that case.
    if (pages.DoDisableConfirmDialogs() || pages.TutorialSkipsActionConfirmation()) {
        if (yes) yes();
        return;
    }
    pages.ShowYesNo("Menus/Confirm", text, icon, std::move(yes), std::move(no));
}

void QV_HumanAgent::HandleOvercharge(PlayerAction* action, bool confirmation, std::function<void()> yes,
                                     std::function<void()> no, const std::string& text)
{
    IHumanAgentPresenter* pages = Pages();
    // Three outcomes, in this order. A parameter at its maximum always brings the warning, even if
    // confirmations are switched off; otherwise an optional confirmation is shown if the caller
    // asked for one; otherwise yes runs at once. Without pages it is also yes at once.
    const int parameter = CheckIncreaseGlobalParametersInChildrens(action);
    if (pages && parameter != -1 && IsAtMax(CurrentGame(), static_cast<EGlobalParameter>(parameter))) {
        pages->ShowYesNo("Menus/Confirm", Localized("Popup/OverchargeWarning"), EPopupIcon::None, std::move(yes),
                         std::move(no));
        return;
    }
    if (pages && confirmation) {
        ShowOptional(*pages, text, EPopupIcon::None, std::move(yes), std::move(no));
        return;
    }
    if (yes) yes();
}

// Turn step ---------------------------------------------------------------------------------------------------

void QV_HumanAgent::SelectAction(ActionSelectedCallback callback)
{
    IHumanAgentPresenter* pages = Pages();
    if (!pages) {
        m_AIAgent->SelectAction(std::move(callback));
        return;
    }
    // Payments collected for an earlier request must not carry over into this one.
    ResourcesToSpend.clear();
    // Stored before the forced and sub actions are looked at, because those may answer immediately
    // when there is no HUD to delay them.
    m_OnActionSelected = std::move(callback);
    if (IFlowPresenter* hud = Hud()) {
        for (EHudPageElements element :
             {EHudPageElements::PlayerTray, EHudPageElements::PlayerTabs, EHudPageElements::ActionButtons,
              EHudPageElements::GlobalParameters, EHudPageElements::Deck}) {
            hud->ShowHudElement(element, true);
        }
    }
    // The forced action comes before the sub action, and each returns true when the answer is
    // already on its way. Going on after that could end the turn underneath it.
    if (HandleForcedAction()) return;
    if (HandleSubAction()) return;
    QV_Game* game = CurrentGame();
    auto* seat = dynamic_cast<QV_Player*>(Owner);
    // Ends the turn for the user only when no action is left, the setting asks for it, and the
    // game is neither a tutorial nor a solo game.
    if (game && seat && !game->ActionContext().IsTutorialActive() && !game->IsSoloModeGame() &&
        seat->NbActionsLeft() < 1 && pages->DoAutomaticallyEndTurn()) {
        RaiseEndTurn();
    }
}

bool QV_HumanAgent::HandleForcedAction()
{
    QV_PlayerBoardData* board = Board();
    QV_Game* game = CurrentGame();
    IHumanAgentPresenter* pages = Pages();
    if (!board || !game || !pages || board->ForcedCorporationActions.empty()) return false;
    PlayerAction* action = board->ForcedCorporationActions.front();
    // Taken off the list before it is tried, so each forced action is offered once, playable or
    // not. Any others wait for the next SelectAction.
    board->ForcedCorporationActions.erase(board->ForcedCorporationActions.begin());
    // In a solo game this corporation's forced action cannot be carried out: the user is told so,
    // except while a saved game is being reloaded, and false lets the normal turn go on.
    if (game->IsSoloModeGame() && board->Corporation == ECorporationType::Vudiv) {
        if (!game->IsReloadingGame()) {
            pages->ShowPopup("Menus/Confirm", Localized("GameMessage/ForcedActionImpossible"), EPopupIcon::None,
                             nullptr);
        }
        return false;
    }
    HandlePlayForcedAction(action);
    // An action that cannot be played has only shown its message, so false is returned and the
    // user chooses freely; for a playable one the popup gives the answer.
    return action && action->CanPlayAction();
}

void QV_HumanAgent::HandlePlayForcedAction(PlayerAction* action)
{
    QV_Game* game = CurrentGame();
    QV_PlayerBoardData* board = Board();
    IHumanAgentPresenter* pages = Pages();
    if (!game || !board || !pages || game->ActionContext().IsTutorialActive()) return;
    // Worked out once and captured below, so the text shown and what closing the popup does always
    // agree.
    const bool playable = action && action->CanPlayAction();
    const std::string corporation = Orvo::EnumInfo<ECorporationType>::GetName(board->Corporation);
    // Two lines: a general one, then one for the corporation, whose key is the prefix joined with
    // the enum's name. Renaming an ECorporationType entry therefore changes which text is looked
    // up.
    const std::string text =
        Localized(playable ? "GameMessage/ForcedActionConfirm" : "GameMessage/ForcedActionImpossible") + " " + "\n" +
        Localized((playable ? "GameMessage/ForcedAction" : "GameMessage/ForcedActionImpossible") + corporation);
    const EPopupIcon icon =
        board->Corporation == ECorporationType::OskarelRepublic ? EPopupIcon::CityTile : EPopupIcon::None;
    pages->ShowPopup("Menus/Confirm", text, icon, [this, action, playable] {
        // Closing the popup is the consent. For an unplayable action it does nothing more, since
        // the turn was never held up for it.
        if (playable) AnswerLater(action);
    });
}

bool QV_HumanAgent::HandleSubAction()
{
    QV_Game* game = CurrentGame();
    EventHistory* history = game ? game->GetEventHistory() : nullptr;
    if (!history || history->History().empty()) return false;
    // Only the latest event counts. back() on an empty history would be undefined, which is why
    // the emptiness test stands before it.
    auto* change = dynamic_cast<PlayerChange*>(history->History().back().GameStateEvent.get());
    // Applies only to a Hestrel trade carried out as a sub action in which the player and the
    // proxy player differ. If one of these does not hold, the turn goes on as usual.
    if (!change || !change->SubAction || change->PlayerLocalID == change->ProxyPlayerLocalID ||
        change->ActionType != static_cast<std::int32_t>(EActionType::TradeWithHestrel)) {
        return false;
    }
    // For this kind of event IntData carries the Hestrel type, and the bonus is fetched for the
    // event's PlayerLocalID, not for this agent's own seat.
    PlayerAction* bonus = HestrelsUtils::GetTradeHestrelBonusForPlayer(
        game->ActionContext(), static_cast<EHestrelType>(change->IntData), change->PlayerLocalID);
    AnswerLater(bonus);
    return true;
}

void QV_HumanAgent::SelectOndrelAction(ActionSelectedCallback callback)
{
    IHumanAgentPresenter* pages = Pages();
    if (!pages) {
        m_AIAgent->SelectOndrelAction(std::move(callback));
        return;
    }
    ClearSelectedCards();
    m_OnActionSelected = std::move(callback);
    QV_PlayerBoardData* board = Board();
    auto* bank = board ? dynamic_cast<PlayerActionBank*>(board->PlayerActionBank.get()) : nullptr;
    // With no Ondrel cards in hand, or no bank to look them up in, there is nothing to choose, so
    // the turn ends instead of opening an empty page.
    if (!board || !bank || board->HandOndrelCards.empty()) {
        RaiseEndTurn();
        return;
    }
    int unplayable = 0;
    for (int cardId : board->HandOndrelCards) {
        CardPlayerAction* action = bank->GetCardPlayerAction(cardId);
        // A card without an action counts as unplayable too, so the comparison with the hand size
        // below still works out.
        if (!action || !action->CanPlayAction()) ++unplayable;
    }
    NumCardsToSelect = 1;
    if (pages->IsPageOpen(EHumanAgentPage::ViewPlayerCardsPage)) pages->PopPage(EHumanAgentPage::ViewPlayerCardsPage);
    // The seat's tray first: showing another player's tray closes the card pages, and the request shows this one.
    IFlowPresenter* hud = Hud();
    if (hud && hud->DisplayedPlayerLocalId() != LocalId()) hud->SetPlayerTray(LocalId());
    pages->PushViewOndrelCardsPage(LocalId(), board->HandOndrelCards);
    // When not one card is playable, the discard action is the only answer left and goes out when
    // the popup closes. With two such cards the plural text is used and the replay popup is
    // skipped; with one card the text is singular and the popup is not skipped.
    if (unplayable == static_cast<int>(board->HandOndrelCards.size())) {
        const std::string key = unplayable == 2 ? "Popup/RequirementsNotMet_noOndrelCardsPlayable"
                                                : "Popup/RequirementsNotMet_noOndrelCardPlayable";
        pages->ShowPopup("Menus/Confirm", Localized(key), EPopupIcon::None, [this, unplayable, bank] {
            if (auto* seat = dynamic_cast<QV_Player*>(Owner)) seat->SetShouldSkipReplayPopup(unplayable > 1);
            InvokeSelectActionCallback(bank->GetDiscardOndrelAction());
        });
    }
}

// The user's choices ------------------------------------------------------------------------------------------

void QV_HumanAgent::HandleSelectStandardProjectSelection(EStandardProject project, int heatToSpend,
                                                         EHestrelType hestrel)
{
    // No pages means that no user made this choice, so the method does nothing. It does not fall
    // back to the AI agent, unlike the Select methods.
    IHumanAgentPresenter* pages = Pages();
    QV_PlayerBoardData* board = Board();
    if (!pages || !board || !board->PlayerActionBank) return;
    auto* bank = dynamic_cast<PlayerActionBank*>(board->PlayerActionBank.get());
    StandardProjectPlayerAction* action = bank ? bank->GetStandardProjectPlayerAction(project) : nullptr;
    if (!action) {
        Orvo::Log::Error(Orvo::Format("No standard project {0} for player {1}",
                                      Orvo::EnumInfo<EStandardProject>::GetName(project), LocalId()),
                         Orvo::GameLogTags::PlayerAction);
        return;
    }
    // Selling patents needs cards first. The action is parked in m_SellPatentAction and nothing is
    // answered here; InvokeSelectActionCallbackForSellPatentAction sends it once the cards are
    // chosen.
    if (project == EStandardProject::SellPatents) {
        m_SellPatentAction = action;
        DisableHud();
        pages->PushSellPatentPage(SellPatentPageParameters{-1, 1, true, false});
        return;
    }
    // Everything the answer needs is captured by value, as it runs only after the user has
    // confirmed, when the parameters of this call are long gone.
    auto yes = [this, action, heatToSpend, hestrel, project] {
        IHumanAgentPresenter* current = Pages();
        if (current) current->PopPage(EHumanAgentPage::ActionPopup);
        DisableHud();
        RecordResourceToSpend(action, EResourceType::Heat, heatToSpend);
        // EHestrelType::Any means that no particular one was chosen, so the event is left as it
        // is. A concrete choice is written into the first child action, which has to be the one
        // that builds.
        if (project == EStandardProject::PlaceHestrel && hestrel != EHestrelType::Any) {
            auto* build = action->ChildActions().empty()
                              ? nullptr
                              : dynamic_cast<BuildHestrelPlayerAction*>(action->ChildActions().front());
            if (build) {
                build->SetChosenHestrelToGameEvent(hestrel);
            } else {
                Orvo::Log::Error(
                    "Standard Project type is PlaceHestrel but first child action isn't a BuildHestrelPlayerAction!",
                    Orvo::GameLogTags::PlayerAction);
            }
        }
        InvokeSelectActionCallback(action);
    };
    QV_Game* game = CurrentGame();
    // Only these three projects are checked against a maximum, each against its own parameter. The
    // warning is then always shown; it does not pass through ShowOptional and so ignores the
    // setting that switches confirmations off.
    const bool overcharge =
        (project == EStandardProject::AirScrapping && IsAtMax(game, EGlobalParameter::DroviaScale)) ||
        (project == EStandardProject::Aquifer && IsAtMax(game, EGlobalParameter::OceanLevel)) ||
        (project == EStandardProject::Asteroid && IsAtMax(game, EGlobalParameter::TemperatureLevel));
    if (overcharge) {
        pages->ShowYesNo("Menus/Confirm", Localized("Popup/OverchargeWarning"), EPopupIcon::None, yes, nullptr);
        return;
    }
    // A project without an entry in the switch keeps an empty key and is asked about with empty
    // text, since looking up an empty key would make no sense.
    std::string key;
    EPopupIcon icon = EPopupIcon::None;
    switch (project) {
    case EStandardProject::PowerPlant: key = "GameMessage/StandardProjectPowerPlant"; break;
    case EStandardProject::Asteroid: key = "GameMessage/StandardProjectAsteroid"; break;
    case EStandardProject::Aquifer:
        key = "GameMessage/StandardProjectAquifer";
        icon = EPopupIcon::OceanTile;
        break;
    case EStandardProject::Greenery:
        key = "GameMessage/StandardProjectGreenery";
        icon = EPopupIcon::GreeneryTile;
        break;
    case EStandardProject::City:
        key = "GameMessage/StandardProjectCity";
        icon = EPopupIcon::CityTile;
        break;
    case EStandardProject::BufferGas: key = "GameMessage/StandardProjectBufferGas"; break;
    case EStandardProject::AirScrapping: key = "GameMessage/StandardProjectAirScrapping"; break;
    case EStandardProject::PlaceHestrel: key = "GameMessage/StandardProjectPlaceHestrel"; break;
    default: break;
    }
    ShowOptional(*pages, key.empty() ? std::string() : Localized(key), icon, yes, nullptr);
}

void QV_HumanAgent::HandleSelectAchievementSelection(EAchievementCategory category, int type, int heatToSpend)
{
    // A category other than these two is ignored without a message.
    if (category == EAchievementCategory::Milestone) {
        HandleSelectMilestoneSelection(type, heatToSpend);
    } else if (category == EAchievementCategory::Award) {
        HandleSelectAwardSelection(type, heatToSpend);
    }
}

void QV_HumanAgent::HandleSelectMilestoneSelection(int type, int heatToSpend)
{
    QV_Game* game = CurrentGame();
    // One null test covers a missing board, a missing bank and a type the bank does not know.
    PlayerAction* action = Achievement(Board(), EAchievementCategory::Milestone, type);
    if (!game || !action) return;
    ConfirmAchievementPurchase(action,
                               Orvo::Format(Localized("GameMessage/BuyMilestone"),
                                            AchievementUtility::GetMilestoneLocalizedName(
                                                static_cast<EMilestoneType>(type), game->GetModelContext())),
                               heatToSpend);
}

void QV_HumanAgent::HandleSelectAwardSelection(int type, int heatToSpend)
{
    QV_Game* game = CurrentGame();
    PlayerAction* action = Achievement(Board(), EAchievementCategory::Award, type);
    if (!game || !action) return;
    ConfirmAchievementPurchase(
        action,
        Orvo::Format(Localized("GameMessage/BuyAward"),
                     AchievementUtility::GetAwardLocalizedName(static_cast<EAwardType>(type), game->GetModelContext())),
        heatToSpend);
}

void QV_HumanAgent::ConfirmAchievementPurchase(PlayerAction* action, const std::string& text, int heatToSpend)
{
    IHumanAgentPresenter* pages = Pages();
    if (!pages) return;
    // No overcharge check is needed on this path, so the plain optional question is used.
    // Declining has no handler: the stored callback stays in place and the user can pick something
    // else.
    ShowOptional(
        *pages, text, EPopupIcon::None,
        [this, action, heatToSpend] {
            if (IHumanAgentPresenter* current = Pages()) current->PopPage(EHumanAgentPage::ActionPopup);
            DisableHud();
            // The heat is recorded first, since the callback hands the action on together with its
            // event.
            RecordResourceToSpend(action, EResourceType::Heat, heatToSpend);
            InvokeSelectActionCallback(action);
        },
        nullptr);
}

void QV_HumanAgent::HandleSelectConversionSelection(EResourceType resource)
{
    IHumanAgentPresenter* pages = Pages();
    QV_PlayerBoardData* board = Board();
    auto* bank = board ? dynamic_cast<PlayerActionBank*>(board->PlayerActionBank.get()) : nullptr;
    QV_Game* game = CurrentGame();
    if (!pages || !bank || !game) return;
    PlayerAction* action = bank->GetConversionPlayerAction(resource);
    if (!action) {
        Orvo::Log::Error(Orvo::Format("No conversion of {0} for player {1}",
                                      Orvo::EnumInfo<EResourceType>::GetName(resource), LocalId()),
                         Orvo::GameLogTags::PlayerAction);
        return;
    }
    auto yes = [this, action] {
        DisableHud();
        InvokeSelectActionCallback(action);
    };
    // Only the heat conversion is compared with a maximum here, that of the temperature; a plant
    // conversion goes straight to the ordinary question.
    if (resource == EResourceType::Heat && IsAtMax(game, EGlobalParameter::TemperatureLevel)) {
        pages->ShowYesNo("Menus/Confirm", Localized("Popup/OverchargeWarning"), EPopupIcon::None, yes, nullptr);
        return;
    }
    std::string text;
    EPopupIcon icon = EPopupIcon::None;
    if (resource == EResourceType::Plant) {
        // The cost is asked of the game for this player and not written as a constant, so the text
        // shows what this seat really pays.
        text =
            Orvo::Format(Localized("GameMessage/ConversionPlant"), game->GetPlayerConversionCost(LocalId(), resource));
        icon = EPopupIcon::GreeneryTile;
    } else if (resource == EResourceType::Heat) {
        text =
            Orvo::Format(Localized("GameMessage/ConversionHeat"), game->GetPlayerConversionCost(LocalId(), resource));
    }
    ShowOptional(*pages, text, icon, yes, nullptr);
}

void QV_HumanAgent::HandlePlayCard(int cardId, const std::map<EResourceType, int>& resourcesToConvert)
{
    IHumanAgentPresenter* pages = Pages();
    QV_PlayerBoardData* board = Board();
    auto* bank = board ? dynamic_cast<PlayerActionBank*>(board->PlayerActionBank.get()) : nullptr;
    QV_Game* game = CurrentGame();
    if (!pages || !bank || !game) return;
    CardPlayerAction* action = bank->GetCardPlayerAction(cardId);
    if (!action) {
        Orvo::Log::Error(Orvo::Format("No card action for card {0} of player {1}", cardId, LocalId()),
                         Orvo::GameLogTags::PlayerAction);
        return;
    }
    // Decided now and captured, because it selects both the page state and the hand that the no
    // branch shows again.
    const bool ondrel =
        std::find(board->HandOndrelCards.begin(), board->HandOndrelCards.end(), cardId) != board->HandOndrelCards.end();
    auto yes = [this, action, resourcesToConvert] {
        if (IHumanAgentPresenter* current = Pages()) {
            // All three card pages may lie on top of each other, so each is closed before the
            // answer goes out.
            current->PopPage(EHumanAgentPage::ExpandPlayerCardsPage);
            current->PopPage(EHumanAgentPage::CardSelectionPage);
            current->PopPage(EHumanAgentPage::ViewPlayerCardsPage);
        }
        DisableHud();
        // Only these six types can pay for a card here, and other entries of the map are ignored.
        // With steel 2 and heat 0 in the map both are recorded, the zero too, while titanium, not
        // being in the map, is left out.
        for (EResourceType type : {EResourceType::Steel, EResourceType::Titanium, EResourceType::Heat,
                                   EResourceType::Microbe, EResourceType::Floater, EResourceType::SRR}) {
            auto it = resourcesToConvert.find(type);
            if (it != resourcesToConvert.end()) RecordResourceToSpend(action, type, it->second);
        }
        InvokeSelectActionCallback(action);
    };
    // Going back opens the same card again from the hand it belongs to. The hand is read at that
    // moment, so it shows the current cards.
    auto no = [this, cardId, ondrel] {
        IHumanAgentPresenter* current = Pages();
        QV_PlayerBoardData* owner = Board();
        if (!current || !owner) return;
        current->PushExpandPlayerCardsPage(LocalId(), cardId,
                                           ondrel ? EExpandedCardState::PlayOndrelCard : EExpandedCardState::PlayCard,
                                           ondrel ? owner->HandOndrelCards : owner->HandCards);
    };
    // The big card's own Play, after its payment was set, is the player's decision: only a play that would push
    // a parameter past its maximum is asked about.
    HandleOvercharge(action, false, yes, no, "");
}

void QV_HumanAgent::HandlePlayBlueCardAction(PlayerAction* cardAction,
                                             const std::map<EResourceType, int>& resourcesToConvert,
                                             int cardIdToTakeResourcesFrom, bool confirmation)
{
    if (!cardAction) return;
    // The payment goes into the event of the spending action's first child. The lambda captures
    // copies and no this, so it can itself be copied into the yes branch below.
    auto record = [resourcesToConvert, cardIdToTakeResourcesFrom](PlayerAction* spend) {
        PlayerAction* first = spend->ChildActions().empty() ? nullptr : spend->ChildActions().front();
        GameActionEventPtr event = first ? first->GetActionEvent() : nullptr;
        if (!event) return;
        for (const auto& [type, amount] : resourcesToConvert) {
            RecordResourceToSpend(first, type, amount);
            // Resources that lie on cards also need the card they are taken from; 0 means that
            // none was chosen. The id is added once, even if two such types are paid from the same
            // card.
            if (IsCardResource(type) && cardIdToTakeResourcesFrom != 0) {
                if (!event->Cards) event->Cards.emplace();
                if (std::find(event->Cards->begin(), event->Cards->end(), cardIdToTakeResourcesFrom) ==
                    event->Cards->end()) {
                    event->Cards->push_back(cardIdToTakeResourcesFrom);
                }
            }
        }
    };
    auto yes = [this, cardAction, record] {
        DisableHud();
        if (IHumanAgentPresenter* current = Pages()) current->HideResourcePanel();
        // The spending action is looked for on two levels: among the children and, where a child
        // is something else, among that child's children. Deeper ones get no payment.
        for (PlayerAction* child : cardAction->ChildActions()) {
            if (IsSpendToGain(child)) {
                record(child);
                continue;
            }
            for (PlayerAction* grandchild : child->ChildActions()) {
                if (IsSpendToGain(grandchild)) record(grandchild);
            }
        }
        InvokeSelectActionCallback(cardAction);
    };
    // Declining brings back the list of card actions, from which the user can choose again.
    auto no = [this] {
        if (IHumanAgentPresenter* current = Pages()) current->PushCardActionsPopup(LocalId());
    };
    HandleOvercharge(cardAction, confirmation, yes, no, Localized("GameMessage/PlayBlueCardConfirm"));
}

void QV_HumanAgent::HandlePlayTradeAction(PlayerAction* tradeAction, bool fromActionPopup, bool confirmation)
{
    if (!tradeAction) return;
    auto yes = [this, tradeAction] {
        DisableHud();
        InvokeSelectActionCallback(tradeAction);
    };
    // The list is reopened only if the trade was started from it; otherwise declining leaves the
    // screen as it was.
    auto no = [this, fromActionPopup] {
        IHumanAgentPresenter* current = Pages();
        if (fromActionPopup && current) current->PushCardActionsPopup(LocalId());
    };
    HandleOvercharge(tradeAction, confirmation, yes, no, Localized("GameMessage/PlayTradeConfirm"));
}

void QV_HumanAgent::InvokeSelectActionCallbackForSellPatentAction()
{
    // Cleared before the answer, so a second call without a new sell patents choice does nothing.
    PlayerAction* action = m_SellPatentAction;
    m_SellPatentAction = nullptr;
    if (action) InvokeSelectActionCallback(action);
}

// Set-up choices ----------------------------------------------------------------------------------------------

void QV_HumanAgent::SelectCorporation(std::vector<ECorporationType>& offered, CorporationSelectedCallback callback)
{
    IHumanAgentPresenter* pages = Pages();
    if (!pages) {
        m_AIAgent->SelectCorporation(offered, std::move(callback));
        return;
    }
    m_OnCorporationSelected = std::move(callback);
    QV_Game* game = CurrentGame();
    const QV_CustomSetupData* setup = game && game->GameInfo ? game->GameInfo->CustomSetupData() : nullptr;
    if (setup && setup->SkipCorpoSelection) {
        // Local ids count from 1 and the list from 0: the seat with id 2 takes entry 1. A seat
        // beyond the end of the list gets the Beginner corporation.
        const int position = LocalId() - 1;
        ECorporationType corporation = ECorporationType::Beginner;
        if (position >= 0 && position < static_cast<int>(setup->InitialTopDeckCorporations.size())) {
            corporation = setup->InitialTopDeckCorporations[static_cast<std::size_t>(position)];
        }
        // No page is shown on this path, so the corporation is put on the board here before the
        // choice is reported.
        if (QV_PlayerBoardData* board = Board()) board->SetCorporationType(corporation);
        HandleCorporationSelected(corporation);
        return;
    }
    // An already open popup is not pushed a second time. If this agent opened it, its answer still
    // reaches the new callback, because HandleCorporationSelected reads the member and not a
    // captured copy.
    if (pages->IsPageOpen(EHumanAgentPage::CorporationSelectionPopup)) return;
    pages->PushCorporationSelection(offered,
                                    [this](ECorporationType corporation) { HandleCorporationSelected(corporation); });
}

void QV_HumanAgent::HandleCorporationSelected(ECorporationType corporation)
{
    if (!m_OnCorporationSelected) return;
    // Stored before the callback runs, since SelectedCorporation() depends on it and later sets
    // the price of cards.
    SelectedCorporationID = QV_CorporationDataSet::GetCardID(corporation);
    // The callback is called through a copy and stays stored, unlike those for cards and tiles, so
    // a further choice would be reported again.
    CorporationSelectedCallback callback = m_OnCorporationSelected;
    callback(corporation);
}

void QV_HumanAgent::SelectOndrelCardsToKeep(std::vector<int> offered, CardsSelectedCallback callback)
{
    IHumanAgentPresenter* pages = Pages();
    if (!pages) {
        m_AIAgent->SelectOndrelCardsToKeep(std::move(offered), std::move(callback));
        return;
    }
    ClearSelectedCards();
    m_OnOndrelCardsSelected = std::move(callback);
    // Two cards are to be kept, and the purchase cost below is 0, because these cards are not paid
    // for.
    NumCardsToSelect = 2;
    CardSelectionPageParameters parameters;
    parameters.AvailableCards = std::move(offered);
    parameters.State = ECardSelectionState::OndrelCards;
    parameters.OnCardsSelectedCallback = [this] { HandleOndrelCardsSelected(); };
    parameters.PlayerBoardData = Board();
    parameters.Agent = this;
    parameters.CardPurchaseCost = 0;
    pages->PushCardSelectionPage(parameters);
    if (!pages->IsOndrelTutorialDone()) pages->AskForTutorialOndrel();
}

void QV_HumanAgent::HandleOndrelCardsSelected()
{
    CardsSelectedCallback callback = std::move(m_OnOndrelCardsSelected);
    // A moved-from std::function has no guaranteed state, so it is emptied explicitly to make sure
    // that a second confirmation finds nothing to call.
    m_OnOndrelCardsSelected = nullptr;
    // A copy, since the callback may start another selection that clears SelectedCardIDs. The same
    // copy is then kept in SelectedOndrelIds, after the shared list has been emptied.
    const std::vector<int> selection = SelectedCardIDs;
    if (callback) callback(selection);
    SelectedOndrelIds = selection;
    ClearSelectedCards();
}

ECorporationType QV_HumanAgent::SelectedCorporation() const
{
    // Corporation card ids are the negated enum values: a type with the value 7 has the id -7 and
    // comes back as 7 here.
    return static_cast<ECorporationType>(-SelectedCorporationID);
}

void QV_HumanAgent::SelectCardsToKeep(std::vector<int> offered, CardsSelectedCallback callback)
{
    IHumanAgentPresenter* pages = Pages();
    if (!pages) {
        m_AIAgent->SelectCardsToKeep(std::move(offered), std::move(callback));
        return;
    }
    ResourcesToSpend.clear();
    ClearSelectedCards();
    m_OnCardsSelected = std::move(callback);
    QV_Game* game = CurrentGame();
    const bool inSetUp = game && game->GetGameFlow() && game->GetGameFlow()->CurrentPhase() == EPhase::PlayerSetup;
    const QV_CustomSetupData* setup = nullptr;
    // During a tutorial the set-up comes only from the tutorial's own function, which may be
    // unset; in other games it is the custom set-up, if there is one.
    if (game && game->ActionContext().IsTutorialActive()) {
        setup = game->GameInfo && game->GameInfo->TutorialCustomSetup ? game->GameInfo->TutorialCustomSetup() : nullptr;
    } else if (game && game->GameInfo) {
        setup = game->GameInfo->CustomSetupData();
    }
    const int position = LocalId() - 1;
    // The position must lie inside CustomPlayers before it is used as an index; a seat with no
    // entry there is not skipped.
    const bool skip = setup && position >= 0 && position < static_cast<int>(setup->CustomPlayers.size()) &&
                      setup->CustomPlayers[static_cast<std::size_t>(position)].SkipCardsSelection;
    if (!offered.empty()) {
        // Skipping applies to the set-up phase only. In later rounds the same seat is shown the
        // page again.
        if (!skip || !inSetUp) {
            const QV_GameDataSet* dataSet = game ? game->DataSet() : nullptr;
            int cost = dataSet ? dataSet->CardPurchaseCost : 0;
            // The order gives the price: the data set's cost first, then 5 for this corporation in
            // any phase, then 0 for Beginner, but only during set-up. After set-up Beginner pays
            // the data set's cost again.
            if (SelectedCorporation() == ECorporationType::Razurirove) cost = 5;
            if (inSetUp && SelectedCorporation() == ECorporationType::Beginner) cost = 0;
            CardSelectionPageParameters parameters;
            parameters.AvailableCards = std::move(offered);
            parameters.State = ECardSelectionState::BuyCards;
            parameters.OnCardsSelectedCallback = [this] { HandleCardsSelected(); };
            parameters.PlayerBoardData = Board();
            parameters.Agent = this;
            parameters.CardPurchaseCost = cost;
            pages->PushCardSelectionPage(parameters);
            return;
        }
        // The selection was cleared above, so skipping reports an empty list: the seat keeps none
        // of the offered cards.
        HandleCardsSelected();
        return;
    }
    // Nothing was offered: the user is told, except on reload or in a tutorial, and the empty
    // answer goes out at once without waiting for the popup to close.
    if (game && !game->IsReloadingGame() && !game->ActionContext().IsTutorialActive()) {
        pages->ShowPopup("", Localized("GameMessage/NoCardsResearch"), EPopupIcon::None, nullptr);
    }
    HandleCardsSelected();
}

void QV_HumanAgent::HandleCardsSelected()
{
    CardsSelectedCallback callback = std::move(m_OnCardsSelected);
    m_OnCardsSelected = nullptr;
    const std::vector<int> selection = SelectedCardIDs;
    // The callback runs before the clean-up, so it can still read ResourcesToSpend for the payment
    // of the cards; clearing first would lose it.
    if (callback) callback(selection);
    ClearSelectedCards();
    ResourcesToSpend.clear();
}

void QV_HumanAgent::SelectDraftCard(DraftCardEvent& event, int countToSelect)
{
    IHumanAgentPresenter* pages = Pages();
    if (!pages) {
        m_AIAgent->SelectDraftCard(event, countToSelect);
        return;
    }
    // Only the address is kept, so the event has to stay alive until the user has chosen. It is
    // also where the answer goes, as there is no callback here.
    m_DraftCardEvent = &event;
    ClearSelectedCards();
    const std::vector<int> available =
        event.AvailableCards ? std::vector<int>(event.AvailableCards->begin(), event.AvailableCards->end())
                             : std::vector<int>{};
    // A single remaining card is no choice, so it is taken at once through the same path as a
    // click.
    if (available.size() == 1) {
        AddSelectedCard(available.front());
        OnDraftCardSelected();
        return;
    }
    NumCardsToSelect = countToSelect;
    if (pages->IsPageOpen(EHumanAgentPage::ViewPlayerCardsPage)) pages->PopPage(EHumanAgentPage::ViewPlayerCardsPage);
    QV_Game* game = CurrentGame();
    const QV_GameDataSet* dataSet = game ? game->DataSet() : nullptr;
    CardSelectionPageParameters parameters;
    parameters.AvailableCards = available;
    parameters.State = ECardSelectionState::DraftSelection;
    parameters.OnCardsSelectedCallback = [this] { OnDraftCardSelected(); };
    parameters.PlayerBoardData = Board();
    parameters.Agent = this;
    parameters.CardPurchaseCost =
        dataSet && game ? dataSet->GetCardPurchaseCostForPlayer(game->ActionContext(), LocalId()) : 0;
    // Cards drafted in earlier rounds are passed along so that the page can show them beside the
    // new offer.
    if (event.SelectedCards)
        parameters.SelectedDraftCards.assign(event.SelectedCards->begin(), event.SelectedCards->end());
    pages->PushCardSelectionPage(parameters);
}

void QV_HumanAgent::OnDraftCardSelected()
{
    if (!m_DraftCardEvent) return;
    DraftCardEvent* event = m_DraftCardEvent;
    // Forgotten before anything is written, so a confirmation that arrives twice cannot add the
    // cards twice.
    m_DraftCardEvent = nullptr;
    // The event belongs to the game: once the game is gone, the answer is dropped.
    if (!CurrentGame()) {
        ClearSelectedCards();
        return;
    }
    if (!event->SelectedCards) event->SelectedCards.emplace();
    // The choice is added to the cards already drafted and does not replace them.
    for (int card : SelectedCardIDs) event->SelectedCards->Add(card);
    ClearSelectedCards();
}

// Final plant conversion --------------------------------------------------------------------------------------

int QV_HumanAgent::AvailableConversionsCount() const
{
    QV_Game* game = CurrentGame();
    QV_PlayerBoardData* board = Board();
    if (!game || !board) return 0;
    const int cost = game->GetPlayerConversionCost(LocalId(), EResourceType::Plant);
    // Whole conversions only: 17 plants at a cost of 8 give 2, and the last plant stays unused.
    // The test for 0 guards the division.
    return cost == 0 ? 0 : board->ResourceBank->Plant()->Quantity() / cost;
}

void QV_HumanAgent::SelectPlantConversion(TilesSelectedCallback callback)
{
    IHumanAgentPresenter* pages = Pages();
    if (!pages) {
        // The tiles are handed over when the seat closes the conversion.
        m_OnPlantConversionSelected = std::move(callback);
        m_AIAgent->SelectPlantConversion(
            [this](const std::vector<int>& tiles) { m_FinalConvertionSelectedTileIDs = tiles; });
        HandleLastPlantConversion();
        return;
    }
    // Nothing is answered at this point. The user places tiles one at a time, and
    // HandleLastPlantConversion reports them all when the seat closes the conversion.
    m_OnPlantConversionSelected = std::move(callback);
    m_FinalConvertionSelectedTileIDs.clear();
    QV_Game* game = CurrentGame();
    UpdateLastPlantConversionHighlight(game ? game->GetCurrentPlayerLocalId() : LocalId());
    ShowLastPlantConversionCallout(AvailableConversionsCount());
}

void QV_HumanAgent::UpdateLastPlantConversionHighlight(int playerLocalId)
{
    IHumanAgentPresenter* pages = Pages();
    QV_Game* game = CurrentGame();
    if (!pages) return;
    // The old highlights go first, so leaving early, with no plants or no board, also leaves no
    // tile lit and none accepted by HandleEndGamePhaseInput.
    pages->RemoveAllHighlights();
    m_HighlightedTiles.clear();
    if (AvailableConversionsCount() < 1 || !game || !game->GetGameData() || !game->GetGameData()->BoardData) return;
    for (QV_GridSlotTileData* slot : game->GetGameData()->BoardData->GetAvailableGreenerySlots(playerLocalId)) {
        if (slot) m_HighlightedTiles.push_back(slot->TileID());
    }
    pages->HighlightTiles(m_HighlightedTiles);
    for (int tile : m_HighlightedTiles) pages->ShowTileBonusPreview(tile);
}

void QV_HumanAgent::ShowLastPlantConversionCallout(int available)
{
    IHumanAgentPresenter* pages = Pages();
    QV_Game* game = CurrentGame();
    const bool hasSlot = game && game->GetGameData() && game->GetGameData()->BoardData &&
                         !game->GetGameData()->BoardData->GetAvailableGreenerySlots(LocalId()).empty();
    // The turn ends by itself when there is nothing more to place: no pages, not enough plants, or
    // no free greenery slot for this seat.
    if (!pages || available <= 0 || !hasSlot) {
        RaiseEndTurn();
        return;
    }
    pages->ShowStickyCallout(Orvo::Format(Localized("EndGame/placegreenery"), available));
    pages->SetEndTurnPanelText(Upper(Localized("Board/tab_pass")));
    pages->RefreshPlayerTab(LocalId());
    pages->ShowEndTurnButton(true);
    pages->SetBoardTouchListener([this](int tileId) { HandleEndGamePhaseInput(tileId); });
    m_FirstPlantSelectionHasBeenAsked = true;
}

void QV_HumanAgent::HandleEndGamePhaseInput(int tileId)
{
    IHumanAgentPresenter* pages = Pages();
    auto* seat = dynamic_cast<QV_Player*>(Owner);
    if (!pages || !seat || tileId < 0) return;
    // Only tiles lit by the last update are accepted. This also turns away touches that arrive
    // after the highlights were cleared.
    if (std::find(m_HighlightedTiles.begin(), m_HighlightedTiles.end(), tileId) == m_HighlightedTiles.end()) return;
    IFlowPresenter* hud = Hud();
    if (hud && hud->DisplayedPlayerLocalId() != LocalId()) hud->SetPlayerTray(LocalId());
    if (AvailableConversionsCount() < 1) return;
    if (std::find(m_FinalConvertionSelectedTileIDs.begin(), m_FinalConvertionSelectedTileIDs.end(), tileId) !=
        m_FinalConvertionSelectedTileIDs.end()) {
        return;
    }
    // Board touches and the end turn button are switched off while the tile is being placed, so
    // neither a second tile nor the end of the turn can cut in. The callback below switches them
    // on again.
    pages->SetBoardTouchListener(nullptr);
    pages->ShowEndTurnButton(false);
    pages->RemoveAllHighlights();
    m_HighlightedTiles.clear();
    m_FinalConvertionSelectedTileIDs.push_back(tileId);
    seat->ConvertPlantOnTile(tileId, [this] {
        IHumanAgentPresenter* current = Pages();
        // If the conversion was closed in the meantime, its callback is empty and the board is not
        // opened for touches again.
        if (!current || !m_OnPlantConversionSelected) return;
        current->SetBoardTouchListener([this](int tile) { HandleEndGamePhaseInput(tile); });
        current->ShowEndTurnButton(true);
        // The new tile changes which slots are free and the plants are fewer, so both are worked
        // out afresh. With 17 plants at a cost of 8, the first tile leaves 9 and one more
        // conversion; after the second, the callout method ends the turn.
        UpdateLastPlantConversionHighlight(LocalId());
        ShowLastPlantConversionCallout(AvailableConversionsCount());
        QV_PlayerBoardData* board = Board();
        if (auto* bank = board ? dynamic_cast<PlayerActionBank*>(board->PlayerActionBank.get()) : nullptr) {
            // Cached answers on which actions can be played were worked out before the plants were
            // spent and the tile was placed.
            bank->ResetAllActionCachedValues();
        }
    });
}

void QV_HumanAgent::HandleLastPlantConversion()
{
    if (IHumanAgentPresenter* pages = Pages()) {
        // The listener is removed first, so that no touch can add a tile while the list is being
        // handed over.
        pages->SetBoardTouchListener(nullptr);
        pages->RemoveAllHighlights();
    }
    m_HighlightedTiles.clear();
    TilesSelectedCallback callback = std::move(m_OnPlantConversionSelected);
    m_OnPlantConversionSelected = nullptr;
    const std::vector<int> tiles = m_FinalConvertionSelectedTileIDs;
    if (callback) callback(tiles);
    // The pages are asked for again and not reused from above, as the callback may have ended the
    // game and taken them away.
    if (IHumanAgentPresenter* pages = Pages()) pages->HideCallout();
    m_FinalConvertionSelectedTileIDs.clear();
}

// Solar phase -------------------------------------------------------------------------------------------------

void QV_HumanAgent::SelectSolarPhaseGlobalParameter(GlobalParameterSelectedCallback callback)
{
    IHumanAgentPresenter* pages = Pages();
    if (!pages) {
        m_AIAgent->SelectSolarPhaseGlobalParameter(std::move(callback));
        return;
    }
    QV_Game* game = CurrentGame();
    const bool drovia = game && game->UseDrovia();
    // With nothing left to raise there is no real choice, so the temperature is answered without
    // asking. In a game with Drovia its own parameters must be finished too; otherwise the page is
    // still shown.
    if (game && game->GetGameData() && game->GetGameData()->IsFullyTerraformed() &&
        (!drovia || game->GetGameData()->IsFullyTerraformedDrovia())) {
        if (callback) callback(static_cast<int>(EGlobalParameter::TemperatureLevel));
        return;
    }
    m_Callback = std::move(callback);
    pages->PushGlobalParameterSelection([this](int parameter) { OnGlobalParameterSelection(parameter); });
}

void QV_HumanAgent::OnGlobalParameterSelection(int parameter)
{
    // Taken out of the member before the call, so a repeated click reports nothing and a new
    // request made by the callback is kept. The page is closed afterwards in either case.
    GlobalParameterSelectedCallback callback = std::move(m_Callback);
    m_Callback = nullptr;
    if (callback) callback(parameter);
    if (IHumanAgentPresenter* pages = Pages()) pages->PopPage(EHumanAgentPage::GlobalParameterSelection);
}
