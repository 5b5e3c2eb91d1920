// The autoplay of human seats. The human seat's presenter is wrapped: each page it opens is noted together with
// the answer the seat's Hard AI gives at that very moment (so the AI draws from the game's random numbers exactly
// where an AI seat would), and the driver then makes that answer with the mouse on the page. Turn actions are
// asked of the same AI when the seat may act and made through the HUD, the card pages and the board.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "actions/ActionChoicePlayerAction.h"
#include "actions/AwardPlayerAction.h"
#include "actions/BlueCardPlayerAction.h"
#include "actions/BuildHestrelPlayerAction.h"
#include "actions/CardPlayerAction.h"
#include "actions/DiscardCardFromHandPlayerAction.h"
#include "actions/EndTurnPlayerAction.h"
#include "actions/GameActionEventPlayer.h"
#include "actions/HestrelTilePlayerActions.h"
#include "actions/HestrelTradeCosts.h"
#include "actions/HestrelsUtils.h"
#include "actions/LiveEvaluationScope.h"
#include "actions/MilestonePlayerAction.h"
#include "actions/ModifyResourceQuantityPlayerAction.h"
#include "actions/PlaceTilePlayerAction.h"
#include "actions/PlayerAction.h"
#include "actions/PlayerActionBank.h"
#include "actions/SellCardsPlayerAction.h"
#include "actions/SpendConvertedResourcesPlayerAction.h"
#include "actions/StandardProjectPlayerAction.h"
#include "actions/TradeWithHestrelPlayerAction.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/UiDriver.h"
#include "engine/ui/RectTransform.h"
#include "flow/FlowStateContext.h"
#include "flow/GameFlow.h"
#include "flow/GameManager.h"
#include "flow/QV_AIAgent.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_HumanAgent.h"
#include "flow/QV_Player.h"
#include "foundation/EnumInfo.h"
#include "foundation/Log.h"
#include "main/LocalGameLauncher.h"
#include "main/OnlineSide.h"
#include "main/autoplay/Autoplay.h"
#include "model/CorvaneNetSerializer.h"
#include "model/GameDataDigest.h"
#include "model/GameEvents.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_GameBoardData.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_HestrelsTilesGameData.h"
#include "model/QV_Localization.h"
#include "model/QV_PlayerBoardData.h"
#include "model/RandomGeneratorService.h"
#include "ui/board/HexagonalBoard.h"
#include "ui/board/HexagonalBoardTile.h"
#include "ui/board/hestrels/HestrelsBoardPage.h"
#include "ui/board/hestrels/HestrelsBoardPresenter.h"
#include "ui/board/hestrels/ZoomedHestrelTileUI.h"
#include "ui/board/results/ResultPage.h"
#include "ui/cards/BaseCardsPage.h"
#include "ui/cards/DecisionPages.h"
#include "ui/common/GameSceneViews.h"
#include "ui/common/GenericPopup.h"
#include "ui/common/HestrelsHudViews.h"
#include "ui/common/HudGame.h"
#include "ui/common/PresenterBridge.h"
#include "ui/common/ResourceConversionPanel.h"
#include "ui/common/UIManager.h"
#include "ui/cards/CardActionElement.h"
#include "ui/common/cardview/CardActionChoiceController.h"
#include "ui/common/cardview/CardChoiceFactory.h"
#include "ui/frontend/creation/GameCreationPage.h"
#include "ui/hud/ActionElementBase.h"
#include "ui/hud/HUDPage.h"

namespace Autoplay {
namespace {

// A page a human seat was shown, with its Hard AI's answer.
struct PageDecision {
    enum class EKind { Corporation, Research, Ondrel, Draft, SolarParameter, OceanSlot, OndrelAction, HestrelSetUp };
    EKind Kind = EKind::Corporation;
    int Seat = 0;
    ECorporationType Corporation = ECorporationType::None;
    std::vector<int> Cards;
    std::vector<int> AlreadySelected;
    // The solar choice arrives through the AI's callout, a few frames later.
    std::shared_ptr<int> Parameter;
    std::vector<EHestrelType> Hestrels;
};

const char* KindName(PageDecision::EKind kind)
{
    switch (kind) {
    case PageDecision::EKind::Corporation: return "corporation choice";
    case PageDecision::EKind::Research: return "research cards";
    case PageDecision::EKind::Ondrel: return "Ondrel cards";
    case PageDecision::EKind::Draft: return "draft pick";
    case PageDecision::EKind::SolarParameter: return "solar-phase parameter";
    case PageDecision::EKind::OceanSlot: return "solar-phase ocean cell";
    case PageDecision::EKind::OndrelAction: return "Ondrel card play";
    case PageDecision::EKind::HestrelSetUp: return "Hestrel set-up tiles";
    }
    return "page";
}

QV_Game* Game() { return GameManager::Instance() ? GameManager::Instance()->Game() : nullptr; }

// The action of the event the event player handled last, when a person's seat plays it (the event in `event`).
PlayerAction* LastHumanAction(GameActionEventPtr& event)
{
    QV_Game* game = Game();
    GameActionEventPlayer* player = game ? game->GetGameActionEventPlayer() : nullptr;
    event = player ? player->LastHandledAction() : nullptr;
    if (!event || game->ActionContext().IsPlayerAI(event->PlayerLocalID)) return nullptr;
    return PlayerAction::GetPlayerActionByPathID(event->GameActionID.value_or(""), event->PlayerLocalID,
                                                 game->GetGameData());
}

QV_HumanAgent* HumanOf(int seat)
{
    QV_Game* game = Game();
    QV_Player* player = game && game->GameInfo ? game->GameInfo->GetPlayerWithLocalId(seat) : nullptr;
    return player ? dynamic_cast<QV_HumanAgent*>(player->Agent()) : nullptr;
}

int SeatOf(const QV_HumanAgent* agent)
{
    QV_Game* game = Game();
    if (!game || !game->GameInfo || !agent) return 0;
    for (int id : game->GameInfo->GetPlayersLocalIDs())
        if (HumanOf(id) == agent) return id;
    return 0;
}

// The seat whose AI is weighing a choice now; the rules then treat it as an AI seat.
int g_WeighedSeat = 0;

class WeighAsAI {
public:
    explicit WeighAsAI(int seat) : m_Previous(g_WeighedSeat)
    {
        g_WeighedSeat = seat;
        if (QV_Game* game = Game(); game && !game->Views().SeatWeighedAsAI)
            game->Views().SeatWeighedAsAI = [](int id) { return id > 0 && id == g_WeighedSeat; };
    }
    ~WeighAsAI() { g_WeighedSeat = m_Previous; }
    WeighAsAI(const WeighAsAI&) = delete;
    WeighAsAI& operator=(const WeighAsAI&) = delete;

private:
    int m_Previous;
};

// The human seat's presenter, as the HUD registered it, with every page it opens noted first.
class HumanPagesSpy : public IHumanAgentPresenter {
public:
    IHumanAgentPresenter* Inner = nullptr;
    std::deque<PageDecision> Pending;
    // The set-up answers of each seat, weighed with the corporation: an AI seat is asked its Ondrel and research
    // cards before its corporation is set up, as one starting choice, so its AI weighs them on that board.
    std::map<int, std::vector<int>> SetUpOndrel, SetUpResearch;

    bool DoDisableConfirmDialogs() const override { return Inner->DoDisableConfirmDialogs(); }
    bool DoAutomaticallyEndTurn() const override { return Inner->DoAutomaticallyEndTurn(); }
    bool TutorialSkipsActionConfirmation() const override { return Inner->TutorialSkipsActionConfirmation(); }
    bool IsOndrelTutorialDone() const override { return Inner->IsOndrelTutorialDone(); }
    void AskForTutorialOndrel() override { Inner->AskForTutorialOndrel(); }
    void ShowPopup(const std::string& titleKey, const std::string& text, EPopupIcon icon,
                   std::function<void()> closed) override
    {
        Inner->ShowPopup(titleKey, text, icon, std::move(closed));
    }
    void ShowYesNo(const std::string& titleKey, const std::string& text, EPopupIcon icon, std::function<void()> yes,
                   std::function<void()> no) override
    {
        Inner->ShowYesNo(titleKey, text, icon, std::move(yes), std::move(no));
    }
    bool IsPageOpen(EHumanAgentPage page) const override { return Inner->IsPageOpen(page); }
    void PopPage(EHumanAgentPage page) override { Inner->PopPage(page); }

    void PushCorporationSelection(const std::vector<ECorporationType>& offered,
                                  std::function<void(ECorporationType)> selected) override
    {
        // The seat asked is the one the offer was dealt to.
        PageDecision decision;
        decision.Kind = PageDecision::EKind::Corporation;
        QV_Game* game = Game();
        for (int id : game && game->GameInfo ? game->GameInfo->GetPlayersLocalIDs() : std::vector<int>{}) {
            const QV_PlayerBoardData* board = game->GetGameData()->GetPlayerBoardData(id);
            if (HumanOf(id) && board && board->AvailableCorporations && *board->AvailableCorporations == offered &&
                board->Corporation == ECorporationType::None)
                decision.Seat = id;
        }
        if (QV_HumanAgent* agent = HumanOf(decision.Seat)) {
            const WeighAsAI weighing(decision.Seat);
            std::vector<ECorporationType> list = offered;
            agent->AIAgent()->SelectCorporation(list,
                                                [&decision](ECorporationType type) { decision.Corporation = type; });
            const QV_PlayerBoardData* board = game->GetGameData()->GetPlayerBoardData(decision.Seat);
            const int seat = decision.Seat;
            if (board->AvailableOndrelCards && !board->AvailableOndrelCards->empty())
                agent->AIAgent()->SelectOndrelCardsToKeep(
                    *board->AvailableOndrelCards,
                    [this, seat](const std::vector<int>& cards) { SetUpOndrel[seat] = cards; });
            if (board->AvailableCards && !board->AvailableCards->empty())
                agent->AIAgent()->SelectCardsToKeep(
                    *board->AvailableCards,
                    [this, seat](const std::vector<int>& cards) { SetUpResearch[seat] = cards; });
        }
        Pending.push_back(decision);
        Inner->PushCorporationSelection(offered, std::move(selected));
    }
    void PushCardSelectionPage(const CardSelectionPageParameters& parameters) override
    {
        PageDecision decision;
        decision.Seat = SeatOf(parameters.Agent);
        QV_HumanAgent* agent = parameters.Agent;
        const WeighAsAI weighing(decision.Seat);
        auto keep = [&decision](const std::vector<int>& cards) { decision.Cards = cards; };
        const bool setUp =
            Game() && Game()->GetGameFlow() && Game()->GetGameFlow()->CurrentPhase() == EPhase::PlayerSetup;
        if (parameters.State == ECardSelectionState::BuyCards) {
            decision.Kind = PageDecision::EKind::Research;
            if (auto it = SetUpResearch.find(decision.Seat); setUp && it != SetUpResearch.end()) {
                decision.Cards = it->second;
                SetUpResearch.erase(it);
            } else if (agent) {
                agent->AIAgent()->SelectCardsToKeep(parameters.AvailableCards, keep);
            }
        } else if (parameters.State == ECardSelectionState::OndrelCards) {
            decision.Kind = PageDecision::EKind::Ondrel;
            if (auto it = SetUpOndrel.find(decision.Seat); setUp && it != SetUpOndrel.end()) {
                decision.Cards = it->second;
                SetUpOndrel.erase(it);
            } else if (agent) {
                agent->AIAgent()->SelectOndrelCardsToKeep(parameters.AvailableCards, keep);
            }
        } else {
            decision.Kind = PageDecision::EKind::Draft;
            DraftCardEvent event;
            for (int card : parameters.AvailableCards) event.AvailableCards->Add(card);
            for (int card : parameters.SelectedDraftCards) event.SelectedCards->Add(card);
            decision.AlreadySelected = parameters.SelectedDraftCards;
            if (agent) agent->AIAgent()->SelectDraftCard(event, agent->NumCardsToSelect);
            for (int card : event.TurnSelectedCards())
                if (std::find(parameters.SelectedDraftCards.begin(), parameters.SelectedDraftCards.end(), card) ==
                    parameters.SelectedDraftCards.end())
                    decision.Cards.push_back(card);
        }
        Pending.push_back(decision);
        Inner->PushCardSelectionPage(parameters);
    }
    void PushViewOndrelCardsPage(int playerLocalId, const std::vector<int>& cards) override
    {
        // As the AI plays its Ondrel phase: the playable card of most AI points, else a discard.
        PageDecision decision;
        decision.Kind = PageDecision::EKind::OndrelAction;
        decision.Seat = playerLocalId;
        QV_Game* game = Game();
        QV_PlayerBoardData* board = game ? game->GetGameData()->GetPlayerBoardData(playerLocalId) : nullptr;
        auto* bank = board ? dynamic_cast<PlayerActionBank*>(board->PlayerActionBank.get()) : nullptr;
        if (bank) {
            const WeighAsAI weighing(playerLocalId);
            float best = -std::numeric_limits<float>::max();
            for (int cardId : cards) {
                PlayerAction* action = nullptr;
                for (PlayerAction* candidate : bank->AvailableActions)
                    if (candidate && candidate->CardID() == cardId && dynamic_cast<CardPlayerAction*>(candidate)) {
                        action = candidate;
                        break;
                    }
                if (!action || !action->CanPlayAction()) continue;
                if (const float points = action->GetAIPoints(); points > best) {
                    best = points;
                    decision.Cards = {cardId};
                }
            }
        }
        Pending.push_back(decision);
        Inner->PushViewOndrelCardsPage(playerLocalId, cards);
    }
    void PushExpandPlayerCardsPage(int playerLocalId, int cardId, EExpandedCardState state,
                                   const std::vector<int>& cards) override
    {
        Inner->PushExpandPlayerCardsPage(playerLocalId, cardId, state, cards);
    }
    void PushSellPatentPage(const SellPatentPageParameters& parameters) override
    {
        Inner->PushSellPatentPage(parameters);
    }
    void PushCardActionsPopup(int playerLocalId) override { Inner->PushCardActionsPopup(playerLocalId); }
    void PushGlobalParameterSelection(std::function<void(int)> selected) override
    {
        PageDecision decision;
        decision.Kind = PageDecision::EKind::SolarParameter;
        decision.Seat = UI::HudGame::CurrentPlayerLocalId();
        decision.Parameter = std::make_shared<int>(-1);
        if (QV_HumanAgent* agent = HumanOf(decision.Seat)) {
            const WeighAsAI weighing(decision.Seat);
            std::shared_ptr<int> answer = decision.Parameter;
            agent->AIAgent()->SelectSolarPhaseGlobalParameter([answer](int parameter) { *answer = parameter; });
        }
        Pending.push_back(decision);
        Inner->PushGlobalParameterSelection(std::move(selected));
    }
    void HideResourcePanel() override { Inner->HideResourcePanel(); }
    void RemoveAllHighlights() override { Inner->RemoveAllHighlights(); }
    void HighlightTiles(const std::vector<int>& tileIds) override { Inner->HighlightTiles(tileIds); }
    void ShowTileBonusPreview(int tileId) override { Inner->ShowTileBonusPreview(tileId); }
    void ShowStickyCallout(const std::string& text) override { Inner->ShowStickyCallout(text); }
    void HideCallout() override { Inner->HideCallout(); }
    void SetEndTurnPanelText(const std::string& text) override { Inner->SetEndTurnPanelText(text); }
    void ShowEndTurnButton(bool shown) override { Inner->ShowEndTurnButton(shown); }
    void RefreshPlayerTab(int playerLocalId) override { Inner->RefreshPlayerTab(playerLocalId); }
    void SetBoardTouchListener(std::function<void(int tileId)> listener) override
    {
        Inner->SetBoardTouchListener(std::move(listener));
    }
};

HumanPagesSpy& Spy()
{
    static HumanPagesSpy s_Spy;
    return s_Spy;
}

// The Hestrel board's set-up choice, noted with the tiles the rules take for a seat without that page.
class HestrelSetUpSpy : public UI::IHestrelsSetUpSelectionView {
public:
    UI::IHestrelsSetUpSelectionView* Inner = nullptr;

    bool OpenHestrelsSetUpSelection(int playerLocalId, const std::vector<EHestrelType>& offered, int amount,
                                    std::function<void(const std::vector<EHestrelType>&)> done) override
    {
        if (!Inner->OpenHestrelsSetUpSelection(playerLocalId, offered, amount, std::move(done))) return false;
        PageDecision decision;
        decision.Kind = PageDecision::EKind::HestrelSetUp;
        decision.Seat = playerLocalId;
        IFlowStatesPresenter withoutPages;
        withoutPages.OpenHestrelsSelection(
            playerLocalId, offered, amount,
            [&decision](const std::vector<EHestrelType>& tiles) { decision.Hestrels = tiles; });
        Spy().Pending.push_back(decision);
        return true;
    }
    void CloseHestrelsSetUpSelection() override { Inner->CloseHestrelsSetUpSelection(); }
};

HestrelSetUpSpy& SetUpSpy()
{
    static HestrelSetUpSpy s_Spy;
    return s_Spy;
}

// The board's ask for the cell of the ocean a seat's solar-phase choice brings, noted with the cell its AI takes
// there: the AI draws it from the game's local generator among the free ocean cells, at the moment of the ask.
class OceanSlotSpy : public UI::IOceanSlotView {
public:
    UI::IOceanSlotView* Inner = nullptr;

    void AskOceanSlot(int playerLocalId, std::function<void(int)> done) override
    {
        PageDecision decision;
        decision.Kind = PageDecision::EKind::OceanSlot;
        decision.Seat = playerLocalId;
        QV_Game* game = Game();
        std::vector<int> free;
        if (game && game->GetGameData() && game->GetGameData()->BoardData)
            for (const QV_GridSlotTileData* slot : game->GetGameData()->BoardData->GetAvailableOceanSlots(false))
                free.push_back(slot->TileID());
        RandomGeneratorService* random = game ? game->GetRandomGeneratorService() : nullptr;
        if (!free.empty())
            decision.Cards = {
                free[random ? static_cast<std::size_t>(random->LocalRandom.Next(static_cast<int>(free.size()))) : 0]};
        auto answered = std::make_shared<bool>(false);
        Inner->AskOceanSlot(playerLocalId, [answered, done = std::move(done)](int tileId) {
            *answered = true;
            if (done) done(tileId);
        });
        // Without a cell to show, the board answers at once.
        if (!*answered) Spy().Pending.push_back(decision);
    }
};

OceanSlotSpy& OceanSpy()
{
    static OceanSlotSpy s_Spy;
    return s_Spy;
}

// Counts FATAL lines while it lives.
class FatalWatch {
public:
    FatalWatch()
    {
        m_Token = engine::Debug::LogMessageReceived().Subscribe(
            [this](const std::string& text, const std::string&, engine::LogType) {
                if (text.find("[FATAL") != std::string::npos && First.empty()) First = text;
                if (text.find("no view registered for ") != std::string::npos) MissingLines.push_back(text);
            });
    }
    ~FatalWatch() { engine::Debug::LogMessageReceived().Unsubscribe(m_Token); }
    std::string First;
    std::vector<std::string> MissingLines;

private:
    engine::EventToken m_Token{};
};

bool IsOpen(EPage page) { return UI::UIManager::Instance() && UI::UIManager::Instance()->IsPageInStack(page); }

// The creation page's picture shows the table played: its seats (people and the AI at their levels), its map, the
// draft and the expansions. The page is left by its back button afterwards, so nothing of this is kept.
void ShowTableOnCreationPage(const TableOptions& options)
{
    auto* pages = UI::UIManager::Instance();
    auto* page = pages ? pages->GetPage<UI::GameCreationPage>(EPage::GameCreationPageLocal) : nullptr;
    if (!page) return;
    for (int seat = 2; seat <= options.Players; ++seat) {
        const bool human = std::find(options.Humans.begin(), options.Humans.end(), seat) != options.Humans.end();
        // The seat's level as the game's set-up reads it: its own entry, or the last one given.
        const std::size_t level = std::min<std::size_t>(static_cast<std::size_t>(seat - 1), options.Levels.size() - 1);
        page->AddOfflinePlayer(!human, human || options.Levels.empty() ? EAILevel::None : options.Levels[level]);
    }
    auto& settings = page->Settings();
    settings.BoardType = options.Map;
    settings.IsDraftUsed = options.Draft ? 1 : 0;
    settings.UseOndrelPhase = options.Ondrel ? 1 : 0;
    settings.UseHestrels = options.Hestrel ? 1 : 0;
    settings.UseDrovia = options.Drovia ? 1 : 0;
    if (page->m_SettingsPanel) page->m_SettingsPanel->Refresh(&settings, true);
}

int EventCount()
{
    QV_Game* game = Game();
    if (!game || !game->GameInfo || !game->GameInfo->GameState || !game->GameInfo->GameState->Base() ||
        !game->GameInfo->GameState->Base()->Events)
        return 0;
    return static_cast<int>(game->GameInfo->GameState->Base()->Events->size());
}

// The pages in the page manager's stack, bottom first.
std::string OpenPages()
{
    std::string names;
    if (UI::UIManager* pages = UI::UIManager::Instance())
        for (EPage page : pages->GetStack())
            names += (names.empty() ? "" : ", ") + Orvo::EnumInfo<EPage>::GetName(page);
    return names.empty() ? std::string("no page") : names;
}

class HumanDriver {
public:
    HumanDriver(engine::UiDriver& ui, const TableOptions& options) : m_Ui(ui), m_Options(options) {}

    // One decision made (or a frame waited); false once the game cannot go on.
    bool Step();
    const std::string& Failure() const { return m_Failure; }
    const std::map<std::string, int>& Gaps() const { return m_Gaps; }
    // The rarer ways through the pages this game took (a table's tests check that it still takes the one it is
    // kept for).
    const std::map<std::string, int>& Ways() const { return m_Ways; }
    int Decisions() const { return m_Decisions; }
    // The last turn action chosen, and the widgets it was made with.
    const std::string& LastAction() const { return m_LastAction; }

private:
    bool HandlePage(PageDecision decision);
    bool HandleAction(int seat);
    bool HandlePlacement();
    // The card pick page of a discard or a sale asked by the action being played.
    bool HandleCardPick();
    // The page of the seat's own cards that asks which one takes (or gives) the resources of the action played.
    bool HandleResourceCardPick();
    // The payment page of a stock that floaters may pay for (the heat of a conversion): as many floaters as the AI.
    bool HandleFloaterPayment();
    // The page of every player's cards that asks which one loses (or gains) the resources of the action played, or
    // no card at all.
    bool HandleOpponentCardPick();
    // The page of a card's alternatives asked by the action being played: the AI's alternative clicked.
    bool HandleActionChoice();
    // The Hestrel board opened by an action for a build, a track move or new tiles: the AI's tiles clicked.
    bool HandleBoardPick();
    // The board picks of the chosen action's parts as the AI's weighing left them: noted and cleared, so that the
    // board asks for them and they are clicked there.
    void NoteBoardPicks(PlayerAction* choice);
    // The game's first tile of the chosen action, with a picture folder: its cell, as the AI's weighing left it,
    // noted and cleared, so that the board asks for it as it asks a person (the placement picture shows that ask)
    // and the same cell is clicked there.
    void NoteFirstPlacement(PlayerAction* choice);
    // Marks the cards on the open pick page and presses its button.
    bool PickCards(const std::vector<int>& cards, const std::string& what);
    // hidden: why the seat's pass button cannot be seen, when it cannot.
    bool HandleFinalConversion(int seat, const std::string& hidden = {});
    bool HandlePopup();
    // Clicks the target once it shows; false (noted) when it does not.
    bool Click(const std::string& target, int frames = 240);
    static std::string WhyNoUseButton(QV_Game& game, int seat, BlueCardPlayerAction* chosen);
    void Gap(const std::string& what) { ++m_Gaps[what]; }
    // Saves the picture once per name when a folder is set.
    void Shot(const std::string& name)
    {
        if (m_Options.ScreenshotFolder.empty() || !m_Shots.insert(name).second) return;
        m_Ui.Wait(2);
        m_Ui.Screenshot(m_Options.ScreenshotFolder + "/" + name + ".png");
    }
    bool SetAmount(EResourceType type, int amount);
    // The use button of a standard project, milestone or award row; a seat that may pay with heat gets the heat
    // control first, set to the heat the AI puts in, and confirms with a second press.
    bool UseActionRow(const std::string& row, PlayerAction* action);
    // Clicks a card's button on a card page, turning its pages until the card shows.
    bool ClickCard(int cardId, const std::string& button);
    // The target is on the page of cards in view (a card on another page of the strip is there but hidden).
    bool CardInView(const std::string& target) const;
    bool PayAsTheAIDoes(PlayerAction* action);
    // The card actions pop-up's row of the card: its use button, with the AI's payment when it asks for one.
    bool UseCardAction(BlueCardPlayerAction* action);
    // The trade the AI chose, from the board's enlarged tile through the payment page.
    bool Trade(int seat, TradeWithHestrelPlayerAction* trade);

    engine::UiDriver& m_Ui;
    const TableOptions& m_Options;
    std::string m_Failure;
    std::map<std::string, int> m_Gaps;
    std::map<std::string, int> m_Ways;
    int m_Decisions = 0;
    std::string m_LastAction;
    std::set<int> m_FinalConversionDone;
    std::map<PlayerAction*, std::vector<std::int32_t>> m_BoardPicks;
    std::map<PlayerAction*, int> m_NotedCells;
    std::set<std::string> m_Shots;
    int m_FinalConversionWait = 0;
};

std::string HumanDriver::WhyNoUseButton(QV_Game& game, int seat, BlueCardPlayerAction* chosen)
{
    // The conditions of the row's use button, each that fails named.
    std::string why;
    auto fails = [&why](bool failed, const char* what) {
        if (failed) why += std::string(why.empty() ? " (" : ", ") + what;
    };
    RequestedPlayerService* requested = game.GetRequestedPlayerToPlay();
    GameActionEventPlayer* player = game.GetGameActionEventPlayer();
    QV_PlayerBoardData* board = game.GetGameData()->GetPlayerBoardData(seat);
    auto* bank = board ? dynamic_cast<PlayerActionBank*>(board->PlayerActionBank.get()) : nullptr;
    BlueCardPlayerAction* row = bank ? bank->GetBlueCardPlayerAction(chosen->CardID()) : nullptr;
    fails(!requested || requested->PlayerID != seat, "not the requested seat");
    fails(player && player->IsPlaying(), "an event plays");
    fails(!row, "no action of the card in the bank");
    fails(row && row != chosen, "the bank's action is another than the chosen one");
    fails(row && !row->CanPlayAction(true), "the bank's action cannot be played");
    fails(!chosen->CanPlayAction(true), "the chosen action cannot be played");
    fails(game.ActionContext().GetCurrentPlayerActionsLeft() <= 0, "no action left");
    return why.empty() ? why : why + ")";
}

bool HumanDriver::Click(const std::string& target, int frames)
{
    if (m_Ui.WaitFor(target, frames) && m_Ui.Click(target)) {
        m_Ui.Wait(2);
        return true;
    }
    Orvo::Log::Warning("Autoplay: could not click " + target + ": " + m_Ui.LastError());
    return false;
}

bool HumanDriver::CardInView(const std::string& target) const
{
    engine::GameObject* found = m_Ui.Find(target);
    if (!found) return false;
    for (engine::Transform* t = found->GetTransform(); t; t = t->GetParent()) {
        auto* page = t->GetGameObject()->GetComponent<UI::BaseCardsPage>();
        if (!page) continue;
        for (int grid = 0; grid < page->GridPageCount(); ++grid)
            for (engine::Transform* up = found->GetTransform(); up; up = up->GetParent())
                if (up == page->gridObject[static_cast<std::size_t>(grid)]) return grid == page->CurrentGridPage();
        return true;
    }
    return true;
}

bool HumanDriver::ClickCard(int cardId, const std::string& button)
{
    const std::string target = "Card_" + std::to_string(cardId) + "/" + button;
    m_Ui.WaitUntil([&] { return m_Ui.Find(target) || m_Ui.Find("NextPage") || m_Ui.Find("PreviousPage"); }, 120);
    // Back to the first page, then forward page by page.
    for (int page = 0; page < 12 && !CardInView(target) && m_Ui.Find("PreviousPage"); ++page) {
        m_Ui.Click("PreviousPage");
        m_Ui.Wait(2);
    }
    for (int page = 0; page < 12 && !CardInView(target) && m_Ui.Find("NextPage"); ++page) {
        m_Ui.Click("NextPage");
        m_Ui.Wait(2);
    }
    return Click(target, 30);
}

bool HumanDriver::HandlePopup()
{
    // The first-time introductions of a map or of the Ondrel phase are read and closed.
    for (auto [page, name] : {std::pair{EPage::TutorialTolvanePage, "TutorialTolvanePage"},
                              std::pair{EPage::TutorialVantisPage, "TutorialVantisPage"},
                              std::pair{EPage::TutorialOndrelPage, "TutorialOndrelPage"}})
        if (IsOpen(page) && m_Ui.Find(std::string(name) + "/Window/OkButton")) {
            Click(std::string(name) + "/Window/OkButton");
            return true;
        }
    if (!IsOpen(EPage::GenericPopup)) return false;
    // A confirmation of what the AI chose, a warning or a message: each is answered with its first button.
    for (const char* button : {"GenericPopup/Window/YesButton", "YesButton", "OkButton"})
        if (m_Ui.Find(button) && m_Ui.Click(button)) {
            m_Ui.Wait(2);
            return true;
        }
    return false;
}

bool HumanDriver::HandlePage(PageDecision decision)
{
    ++m_Decisions;
    Orvo::Log::Info("Autoplay: seat " + std::to_string(decision.Seat) + " makes its " + KindName(decision.Kind));
    switch (decision.Kind) {
    case PageDecision::EKind::Corporation: {
        if (!m_Ui.WaitUntil([] { return IsOpen(EPage::CorporationSelectionPopup); }, 600)) break;
        Shot("3-corporation-choice");
        const std::string card = "Card_" + std::to_string(QV_CorporationDataSet::GetCardID(decision.Corporation));
        if (!Click(card + "/SelectButton")) break;
        return true;
    }
    case PageDecision::EKind::Research:
    case PageDecision::EKind::Ondrel:
    case PageDecision::EKind::Draft: {
        if (!m_Ui.WaitUntil([] { return IsOpen(EPage::CardSelectionPage); }, 600)) break;
        m_Ui.Wait(2);
        bool all = true;
        // A card the page shows chosen already (every starting card of the beginner corporation) stays so.
        QV_HumanAgent* agent = HumanOf(decision.Seat);
        for (int card : decision.Cards) {
            if (agent && std::find(agent->SelectedCardIDs.begin(), agent->SelectedCardIDs.end(), card) !=
                             agent->SelectedCardIDs.end())
                continue;
            all = ClickCard(card, "SelectButton") && all;
        }
        if (!all) Gap(std::string(KindName(decision.Kind)) + ": a card not clickable");
        if (!Click("DoneButton")) break;
        return true;
    }
    case PageDecision::EKind::OndrelAction: {
        QV_HumanAgent* agent = HumanOf(decision.Seat);
        QV_PlayerBoardData* board = Game() ? Game()->GetGameData()->GetPlayerBoardData(decision.Seat) : nullptr;
        auto* bank = board ? dynamic_cast<PlayerActionBank*>(board->PlayerActionBank.get()) : nullptr;
        if (!agent || !bank) break;
        // No playable card: the page's notice answers with the discard. It shows with the request, so the popup
        // handler may have answered it already (the request is then gone).
        if (decision.Cards.empty()) {
            if (m_Ui.WaitUntil([agent] { return IsOpen(EPage::GenericPopup) || !agent->HasPendingActionRequest(); },
                               120))
                return true;
            Gap("Ondrel discard");
            agent->InvokeSelectActionCallback(bank->GetDiscardOndrelAction());
            return true;
        }
        const int card = decision.Cards.front();
        if (m_Ui.WaitUntil([] { return IsOpen(EPage::ViewPlayerCardsPage); }, 30) && ClickCard(card, "SelectButton") &&
            m_Ui.WaitUntil([] { return IsOpen(EPage::ExpandPlayerCardsPage); }, 120) &&
            Click("ExpandPlayerCardsPage/Window/UseButton"))
            return true;
        Gap("Ondrel card play (its page is closed)");
        agent->HandlePlayCard(card, {});
        return true;
    }
    case PageDecision::EKind::HestrelSetUp: {
        auto choosing = [] {
            auto* board =
                dynamic_cast<UI::HestrelsBoardPage*>(UI::UIManager::Instance()->GetPage(EPage::HestrelsBoard));
            return IsOpen(EPage::HestrelsBoard) && board &&
                   board->Shown().BoardMode == UI::EHestrelsBoardMode::SelectNewHestrels;
        };
        if (!m_Ui.WaitUntil(choosing, 600)) break;
        m_Ui.Wait(2);
        bool all = true;
        for (EHestrelType tile : decision.Hestrels)
            all =
                Click("HestrelTile_" + std::string(Orvo::EnumInfo<EHestrelType>::GetName(tile)) + "/UseButton") && all;
        if (!all) break;
        // A pick of one tile is made by its button alone.
        if (decision.Hestrels.size() > 1 && !Click("HestrelsBoard/Window/ConfirmButton")) break;
        m_Ui.WaitUntil([&] { return !choosing(); }, 120);
        return true;
    }
    case PageDecision::EKind::OceanSlot: {
        UI::HexagonalBoard* board = UI::HexagonalBoard::Current();
        if (!board || decision.Cards.empty() || !board->Grid().count(decision.Cards.front())) break;
        UI::HexagonalBoardTile* cell = board->Grid().at(decision.Cards.front());
        if (!m_Ui.WaitUntil([cell] { return cell->IsHighlighted(); }, 120)) break;
        Shot("5-placement");
        if (!Click(cell->GetGameObject()->GetName())) break;
        m_Ui.WaitUntil([cell] { return !cell->IsHighlighted(); }, 120);
        return true;
    }
    case PageDecision::EKind::SolarParameter: {
        std::shared_ptr<int> answer = decision.Parameter;
        if (!m_Ui.WaitUntil([answer] { return *answer >= 0; }, 600)) break;
        const std::string name = Orvo::EnumInfo<EGlobalParameter>::GetName(static_cast<EGlobalParameter>(*answer));
        if (!Click("Parameter_" + name) || !Click("GlobalParameterSelection/Window/ConfirmButton")) break;
        return true;
    }
    }
    m_Failure =
        std::string("no page to make the ") + KindName(decision.Kind) + " of seat " + std::to_string(decision.Seat);
    return false;
}

bool HumanDriver::SetAmount(EResourceType type, int amount)
{
    const std::string panelName = "Conversion_" + Orvo::EnumInfo<EResourceType>::GetName(type);
    engine::GameObject* object = m_Ui.Find(panelName);
    auto* panel = object ? object->GetComponent<UI::ResourceConversionPanel>() : nullptr;
    if (!panel) return amount == 0;
    for (int guard = 0; guard < 60 && panel->CurrentAmount != amount; ++guard) {
        const int before = panel->CurrentAmount;
        if (!m_Ui.Click(panelName + (panel->CurrentAmount < amount ? "/Up" : "/Down"))) return false;
        m_Ui.Wait(1);
        if (panel->CurrentAmount == before) return false;
    }
    return panel->CurrentAmount == amount;
}

bool HumanDriver::UseActionRow(const std::string& row, PlayerAction* action)
{
    if (!Click(row + "/UseButton")) return false;
    engine::GameObject* object = m_Ui.Find(row);
    auto* element = object ? object->GetComponent<UI::ActionElementBase>() : nullptr;
    if (!element || !element->IsDecreasingCost()) return true;
    GameActionEventPtr event = action ? action->GetActionEvent() : nullptr;
    int heat = 0;
    if (event && event->ResourcesToSpend)
        for (const ResourceInformation& entry : *event->ResourcesToSpend)
            if (entry.ResourceType == static_cast<std::int32_t>(EResourceType::Heat) && !entry.IsProdResource)
                heat = entry.Quantity;
    // The AI may ask for more heat than a discounted project's price needs; the rules take no more than that, and
    // the control stops there too.
    if (auto* project = dynamic_cast<StandardProjectPlayerAction*>(action)) heat = project->ComputePayment(heat).Heat;
    if (!SetAmount(EResourceType::Heat, heat)) Gap("heat paid for " + row);
    return Click(row + "/UseButton");
}

bool HumanDriver::UseCardAction(BlueCardPlayerAction* action)
{
    // The tray's count opens and closes the pop-up: pressed only while it is closed.
    if (!IsOpen(EPage::CardActionsPopup) && !Click("HUDPage/PlayerTray/CardActions")) return false;
    if (!m_Ui.WaitUntil([] { return IsOpen(EPage::CardActionsPopup); }, 120)) return false;
    const std::string row = "Action_" + std::to_string(action->CardID());
    if (!Click(row + "/UseButton")) return false;
    // A cost that other resources may pay opens the payment panel on the first press: the AI's amounts go in and a
    // second press uses the action.
    engine::GameObject* object = m_Ui.Find(row);
    auto* element = object ? object->GetComponent<UI::CardActionElement>() : nullptr;
    if (!element || !element->IsDecreasingCost()) return true;
    ++m_Ways["a card action paid partly with other resources"];
    if (!PayAsTheAIDoes(action)) Gap("the payment of card action " + std::to_string(action->CardID()));
    return Click(row + "/UseButton");
}

bool HumanDriver::PayAsTheAIDoes(PlayerAction* action)
{
    // The payment the AI recorded: on the action's event, or on the part that pays (a card action's spending).
    GameActionEventPtr event = action ? action->GetActionEvent() : nullptr;
    if (action && !(event && event->ResourcesToSpend && !event->ResourcesToSpend->empty()))
        if (PlayerAction* paying = action->FindPlayerActionRecursive([](PlayerAction& part) {
                GameActionEventPtr own = part.GetActionEvent();
                return own && own->ResourcesToSpend && !own->ResourcesToSpend->empty();
            }))
            event = paying->GetActionEvent();
    bool exact = true;
    for (EResourceType type : {EResourceType::Steel, EResourceType::Titanium, EResourceType::Heat,
                               EResourceType::Microbe, EResourceType::Floater}) {
        int amount = 0;
        if (event && event->ResourcesToSpend)
            for (const ResourceInformation& entry : *event->ResourcesToSpend)
                if (entry.ResourceType == static_cast<std::int32_t>(type) && !entry.IsProdResource)
                    amount = entry.Quantity;
        if (!SetAmount(type, amount)) {
            Orvo::Log::Warning("Autoplay: the payment of " + action->ClassName() + " cannot be set to " +
                               std::to_string(amount) + " " + Orvo::EnumInfo<EResourceType>::GetName(type));
            exact = false;
        }
    }
    return exact;
}

bool HumanDriver::Trade(int seat, TradeWithHestrelPlayerAction* trade)
{
    QV_Game* game = Game();
    const GameActionEventPtr event = trade->GetActionEvent();
    if (!event || !event->ChosenCards || event->ChosenCards->empty()) return false;
    const auto type = static_cast<EHestrelType>(event->ChosenCards->front());
    const QV_HestrelsTile* tile = HestrelsUtils::GetTile(game->ActionContext(), type);
    if (!tile) return false;
    const int raise = event->Quantity - tile->CurrentLevel();
    // What the AI pays with: one of the trade costs.
    std::optional<EResourceType> payment;
    if (event->ResourcesToSpend)
        for (const ResourceInformation& entry : *event->ResourcesToSpend)
            if (entry.Quantity > 0) payment = static_cast<EResourceType>(entry.ResourceType);
    int choice = -1;
    const std::vector<QV_ResourceConfig> costs =
        HestrelTradeCosts::For(*game->DataSet(), game->GetGameData()->GetPlayerBoardData(seat));
    for (std::size_t i = 0; i < costs.size() && payment; ++i)
        if (costs[i].ResourceType == *payment && !costs[i].IsProduction) choice = static_cast<int>(i);
    if (choice < 0) return false;
    const std::string name = Orvo::EnumInfo<EHestrelType>::GetName(type);
    const std::string zoomed = "ZoomedHestrelTile_" + name;
    Orvo::Log::Info("Autoplay: seat " + std::to_string(seat) + " trades with " + name + ", raised by " +
                    std::to_string(raise));
    if (!Click("PlayerTray/HestrelsBoardButton") || !m_Ui.WaitUntil([] { return IsOpen(EPage::HestrelsBoard); }, 240) ||
        !Click("HestrelTile_" + name + "/Name") ||
        !m_Ui.WaitUntil([] { return IsOpen(EPage::ZoomedHestrelsPage); }, 240) || !Click(zoomed + "/TradeButton"))
        return false;
    // A seat that may raise the track first sets the raise on the enlarged tile, now in trade mode.
    if (!IsOpen(EPage::TradePaymentPage)) {
        m_Ui.Wait(2);
        auto* board = dynamic_cast<UI::HestrelsBoardPage*>(UI::UIManager::Instance()->GetPage(EPage::HestrelsBoard));
        if (!board || !IsOpen(EPage::HestrelsBoard) ||
            board->Shown().BoardMode != UI::EHestrelsBoardMode::TradeWithHestrel)
            return false;
        // The raise starts at its most: down to none, then up to the AI's. A tile at the top of its track shows no
        // raise buttons and raises nothing, whatever the seat could raise elsewhere.
        const int most = std::max(0, QV_HestrelsTile::MAX_LEVEL - tile->CurrentLevel());
        if (most == 0) ++m_Ways["a trade on a tile at the top of its track"];
        for (int guard = 0; guard < 8 && most > 0 && board->Shown().Value > 0; ++guard)
            if (!Click(zoomed + "/LowerButton", 30)) break;
        for (int step = 0; step < raise; ++step)
            if (!Click(zoomed + "/RaiseButton", 30)) break;
        if (std::min(board->Shown().Value, most) != raise || !Click(zoomed + "/UseButton")) return false;
    }
    if (!m_Ui.WaitUntil([] { return IsOpen(EPage::TradePaymentPage); }, 240)) return false;
    Shot("8-trade-payment");
    return Click("TradePaymentChoice_" + std::to_string(choice)) && Click("TradePaymentPage/Window/TradeButton");
}

bool HumanDriver::HandleAction(int seat)
{
    QV_Game* game = Game();
    QV_HumanAgent* agent = HumanOf(seat);
    QV_Player* player = game->GameInfo->GetPlayerWithLocalId(seat);
    if (!agent || !player) return false;
    QV_AIAgent* ai = agent->AIAgent();
    // As the AI agent chooses (its end of turn, or its best action by AI points).
    PlayerAction* choice = nullptr;
    const QV_GameDataSet* dataSet = game->DataSet();
    const bool mustEnd = player->NbActionsLeft() < 1 || (game->GameInfo->UserAllowedToPlayLocalID != seat && dataSet &&
                                                         player->NbActionsLeft() < dataSet->MaxNbActionPerTurn);
    if (!mustEnd) {
        const WeighAsAI weighing(seat);
        const LiveEvaluationScope evaluation(ActionContextOf(game));
        choice = ai->GetMostOptimalPlayerAction(ai->GetActionsAllowedToPlay(), seat);
    }
    ++m_Decisions;
    if (game->GetGameData()->GenerationLevel >= 3 && !m_Options.ScreenshotFolder.empty() &&
        !m_Shots.count("4-mid-game-turn")) {
        Shot("4-mid-game-turn");
        if (Click("HUDPage/GameOptionsButtons/LogButton") || Click("LogButton")) {
            m_Ui.Wait(10);
            Shot("6-log");
            if (!Click("LogButton")) Click("HUDPage/GameOptionsButtons/LogButton");
            m_Ui.Wait(5);
        }
    }
    const std::string tab = "HUDPage/PlayerTabs/Tab_Player_" + std::to_string(seat);
    if (!choice || dynamic_cast<EndTurnPlayerAction*>(choice)) {
        if (!Click(tab + "/EndTurnButton")) {
            Gap("end of turn");
            QV_Player::RaiseEndTurn(agent, EndTurnArgs{player});
        }
        return true;
    }
    bool made = false;
    m_LastAction = choice->ClassName();
    NoteBoardPicks(choice);
    NoteFirstPlacement(choice);
    if (auto* project = dynamic_cast<StandardProjectPlayerAction*>(choice)) {
        const std::string name = Orvo::EnumInfo<EStandardProject>::GetName(project->StandardProjectType());
        made = Click("HUDPage/TopBar/TopActionButtons/StandardProjectsButton") &&
               UseActionRow("StandardProject_" + name, choice);
        // The sale's page: the cards the AI sells, those no requirement will ever let it play.
        if (made && project->StandardProjectType() == EStandardProject::SellPatents) {
            auto* sale = choice->GetChildAction<SellCardsPlayerAction>();
            std::vector<int> cards;
            if (sale) {
                const WeighAsAI weighing(seat);
                cards = sale->GetUnplayableHandCards();
            }
            made = PickCards(cards, "cards sold");
        }
        if (!made) Gap("standard project " + name);
    } else if (auto* milestone = dynamic_cast<MilestonePlayerAction*>(choice)) {
        const std::string name = Orvo::EnumInfo<EMilestoneType>::GetName(milestone->MilestoneType());
        made = Click("HUDPage/TopBar/TopActionButtons/StandardProjectsButton") &&
               Click("ActionPopup/Window/MilestonesTab") && UseActionRow("Milestone_" + name, choice);
        m_LastAction += " " + name;
        if (!made) Gap("milestone " + name);
    } else if (auto* award = dynamic_cast<AwardPlayerAction*>(choice)) {
        const std::string name = Orvo::EnumInfo<EAwardType>::GetName(award->AwardType());
        made = Click("HUDPage/TopBar/TopActionButtons/StandardProjectsButton") &&
               Click("ActionPopup/Window/AwardsTab") && UseActionRow("Award_" + name, choice);
        if (!made) Gap("award " + name);
    } else if (dynamic_cast<PlantConversionPlayerAction*>(choice)) {
        made = Click("HUDPage/PlayerTray/PlantConversion");
        if (!made) Gap("plant conversion");
    } else if (dynamic_cast<HeatConversionPlayerAction*>(choice)) {
        made = Click("HUDPage/PlayerTray/HeatConversion");
        if (!made) Gap("heat conversion");
    } else if (auto* card = dynamic_cast<CardPlayerAction*>(choice)) {
        // A card put on the robots has left the hand: it is played from the tray's robot cards.
        const QV_PlayerBoardData* board = game->GetGameData()->GetPlayerBoardData(seat);
        const bool onRobots =
            board && board->SelfReplicatingRobotContainCard(card->CardID()) &&
            std::find(board->HandCards.begin(), board->HandCards.end(), card->CardID()) == board->HandCards.end();
        if (onRobots) ++m_Ways["a card played from the robot cards"];
        made =
            Click(onRobots ? "HUDPage/PlayerTray/TopButtons/SelfReplicatingRobots" : "HUDPage/PlayerTray/HandCards") &&
            ClickCard(card->CardID(), "SelectButton") &&
            m_Ui.WaitUntil([] { return IsOpen(EPage::ExpandPlayerCardsPage); }, 240);
        if (made) {
            if (!PayAsTheAIDoes(choice)) Gap("card payment");
            made = Click("ExpandPlayerCardsPage/Window/UseButton") || Click("UseButton");
        }
        if (!made) Gap("card play");
    } else if (auto* trade = dynamic_cast<TradeWithHestrelPlayerAction*>(choice)) {
        made = Trade(seat, trade);
        if (!made) Gap("Hestrel trade");
    } else if (auto* blue = dynamic_cast<BlueCardPlayerAction*>(choice)) {
        made = UseCardAction(blue);
        if (!made) {
            Shot("gap-card-action");
            Gap("card action " + std::to_string(blue->CardID()) + WhyNoUseButton(*game, seat, blue));
        }
    } else {
        Gap("action " + choice->ClassName());
    }
    if (!made) {
        // Answered as its page would, so the game goes on; the gap is in the report.
        UI::UIManager* pages = UI::UIManager::Instance();
        for (EPage page : {EPage::SellPatentPopupPage, EPage::ExpandPlayerCardsPage, EPage::ViewPlayerCardsPage,
                           EPage::CardActionsPopup, EPage::ActionPopup, EPage::TradePaymentPage,
                           EPage::ZoomedHestrelsPage, EPage::HestrelsBoard})
            if (pages && pages->IsPageInStack(page)) pages->Pop(page);
        agent->InvokeSelectActionCallback(choice);
    }
    return true;
}

bool HumanDriver::HandlePlacement()
{
    UI::HexagonalBoard* board = UI::HexagonalBoard::Current();
    if (!board) return false;
    GameActionEventPtr event;
    auto* placement = dynamic_cast<PlaceTilePlayerAction*>(LastHumanAction(event));
    if (!placement) return false;
    // Between the final conversions the cells lit are the next seat's greenery cells, not a placement left open by
    // the previous seat's last conversion.
    QV_Game* game = Game();
    GameActionEventPlayer* player = game ? game->GetGameActionEventPlayer() : nullptr;
    if (game->GetGameFlow() && game->GetGameFlow()->CurrentPhase() == EPhase::FinalPlantConversion && player &&
        !player->IsPlaying())
        return false;
    std::vector<int> highlighted;
    for (const auto& [id, tile] : board->Grid())
        if (tile->IsHighlighted()) highlighted.push_back(id);
    if (highlighted.empty()) return false;
    // What the AI places here: the cell noted with the action, or as the event player would ask it.
    const auto noted = m_NotedCells.find(placement);
    if (noted == m_NotedCells.end()) {
        const WeighAsAI weighing(event->PlayerLocalID);
        if (placement->IsAIValueSet()) placement->ResetAIValueSet();
        placement->GetAIValue();
    }
    const GameActionEventPtr chosen = placement->GetActionEvent();
    const int tileId = noted != m_NotedCells.end()       ? noted->second
                       : chosen && chosen->TilePlacement ? chosen->TilePlacement->TileID
                                                         : -1;
    if (noted != m_NotedCells.end()) m_NotedCells.erase(noted);
    ++m_Decisions;
    if (tileId < 0 || std::find(highlighted.begin(), highlighted.end(), tileId) == highlighted.end()) {
        m_Failure = "the AI's cell " + std::to_string(tileId) + " is not highlighted";
        return false;
    }
    const std::string name = board->Grid().at(tileId)->GetGameObject()->GetName();
    // The heat the AI's placement spends, read before the payment page writes the player's own into the event.
    int heat = 0;
    if (chosen->ResourcesToSpend)
        for (const ResourceInformation& entry : *chosen->ResourcesToSpend)
            if (entry.ResourceType == static_cast<std::int32_t>(EResourceType::Heat) && !entry.IsProdResource)
                heat = entry.Quantity;
    Shot("5-placement");
    if (!Click(name)) {
        m_Failure = "the cell " + name + " cannot be clicked";
        return false;
    }
    // A costly cell that heat may pay asks how much heat pays: as much as the AI's placement spends.
    if (IsOpen(EPage::ResourcePayment)) {
        if (!SetAmount(EResourceType::Heat, heat)) Gap("heat paid for a costly cell");
        if (!Click("ResourcePaymentPage/Window/ConfirmButton")) {
            m_Failure = "the payment of the cell " + name + " cannot be confirmed";
            return false;
        }
    }
    m_Ui.WaitUntil([board, tileId] { return !board->Grid().at(tileId)->IsHighlighted(); }, 120);
    return true;
}

bool HumanDriver::PickCards(const std::vector<int>& cards, const std::string& what)
{
    if (!m_Ui.WaitUntil([] { return IsOpen(EPage::SellPatentPopupPage); }, 240)) return false;
    m_Ui.Wait(2);
    bool all = true;
    for (int card : cards) all = ClickCard(card, "SelectButton") && all;
    if (!all) Gap(what + ": a card not clickable");
    return Click("SellPatentPopupPage/Window/Bottom/SellButton") || Click("SellButton");
}

bool HumanDriver::HandleCardPick()
{
    if (!IsOpen(EPage::SellPatentPopupPage)) return false;
    GameActionEventPtr event;
    PlayerAction* action = LastHumanAction(event);
    auto* discard = dynamic_cast<DiscardCardFromHandPlayerAction*>(action);
    auto* sale = dynamic_cast<SellCardsPlayerAction*>(action);
    if (!discard && !sale) return false;
    // What the AI picks here, as the event player would ask it.
    std::vector<int> cards;
    {
        const WeighAsAI weighing(event->PlayerLocalID);
        if (sale) {
            cards = sale->GetUnplayableHandCards();
        } else {
            if (discard->IsAIValueSet()) discard->ResetAIValueSet();
            discard->GetAIValue();
            const GameActionEventPtr chosen = discard->GetActionEvent();
            if (chosen && chosen->ChosenCards) cards = *chosen->ChosenCards;
        }
    }
    ++m_Decisions;
    const std::string what = sale ? "cards sold" : "cards discarded";
    Orvo::Log::Info("Autoplay: seat " + std::to_string(event->PlayerLocalID) + " picks its " + what);
    if (!PickCards(cards, what)) {
        m_Failure = "the pick page of the " + what + " cannot be answered";
        return false;
    }
    m_Ui.WaitUntil([] { return !IsOpen(EPage::SellPatentPopupPage); }, 120);
    return true;
}

bool HumanDriver::HandleResourceCardPick()
{
    if (!IsOpen(EPage::PlayerCardResourcePage)) return false;
    GameActionEventPtr event;
    auto* action = dynamic_cast<BaseModifyResourceQuantityPlayerAction*>(LastHumanAction(event));
    if (!action) return false;
    // The card the AI takes here, as the event player would ask it.
    int card = -1;
    {
        const WeighAsAI weighing(event->PlayerLocalID);
        if (action->IsAIValueSet()) action->ResetAIValueSet();
        action->GetAIValue();
        const GameActionEventPtr chosen = action->GetActionEvent();
        if (chosen && chosen->Cards && !chosen->Cards->empty()) card = chosen->Cards->front();
    }
    ++m_Decisions;
    Orvo::Log::Info("Autoplay: seat " + std::to_string(event->PlayerLocalID) + " picks card " + std::to_string(card) +
                    " for the resources of " + action->ClassName());
    m_Ui.Wait(2);
    if (card == -1 || !Click("CardResource_" + std::to_string(card), 60) ||
        !Click("PlayerCardResourcePage/Window/ConfirmButton")) {
        m_Failure = "the card for the resources of " + action->ClassName() + " cannot be picked";
        return false;
    }
    m_Ui.WaitUntil([] { return !IsOpen(EPage::PlayerCardResourcePage); }, 120);
    return true;
}

bool HumanDriver::HandleFloaterPayment()
{
    if (!IsOpen(EPage::ResourcePayment)) return false;
    GameActionEventPtr event;
    auto* action = dynamic_cast<BaseModifyResourceQuantityPlayerAction*>(LastHumanAction(event));
    if (!action) return false;
    // The floaters the AI spends here, as the event player would ask it.
    int floaters = 0;
    {
        const WeighAsAI weighing(event->PlayerLocalID);
        if (action->IsAIValueSet()) action->ResetAIValueSet();
        action->GetAIValue();
        const GameActionEventPtr chosen = action->GetActionEvent();
        if (chosen && chosen->ResourcesToSpend)
            for (const ResourceInformation& entry : *chosen->ResourcesToSpend)
                if (entry.ResourceType == static_cast<std::int32_t>(EResourceType::Floater) && !entry.IsProdResource)
                    floaters = entry.Quantity;
    }
    ++m_Decisions;
    Orvo::Log::Info("Autoplay: seat " + std::to_string(event->PlayerLocalID) + " pays " + action->ClassName() +
                    " with " + std::to_string(floaters) + " floaters");
    m_Ui.Wait(2);
    if (!SetAmount(EResourceType::Floater, floaters)) Gap("floaters paid for " + action->ClassName());
    if (!Click("ResourcePaymentPage/Window/ConfirmButton")) {
        m_Failure = "the payment of " + action->ClassName() + " cannot be confirmed";
        return false;
    }
    m_Ui.WaitUntil([] { return !IsOpen(EPage::ResourcePayment); }, 120);
    return true;
}

bool HumanDriver::HandleOpponentCardPick()
{
    if (!IsOpen(EPage::OpponentCardResourcePage)) return false;
    GameActionEventPtr event;
    auto* action = dynamic_cast<BaseModifyResourceQuantityPlayerAction*>(LastHumanAction(event));
    if (!action) return false;
    // The card and its owner the AI takes here, as the event player would ask it; none is the no-one entry.
    int card = 0, player = 0;
    {
        const WeighAsAI weighing(event->PlayerLocalID);
        if (action->IsAIValueSet()) action->ResetAIValueSet();
        action->GetAIValue();
        const GameActionEventPtr chosen = action->GetActionEvent();
        if (chosen && chosen->Cards && !chosen->Cards->empty()) card = chosen->Cards->front();
        if (chosen) player = chosen->TargetPlayerLocalID;
    }
    ++m_Decisions;
    const bool noOne = card == 0 || player <= 0;
    Orvo::Log::Info(
        "Autoplay: seat " + std::to_string(event->PlayerLocalID) + " picks " +
        (noOne ? std::string("no card") : "card " + std::to_string(card) + " of seat " + std::to_string(player)) +
        " for the resources of " + action->ClassName());
    m_Ui.Wait(2);
    // A card belongs to one player, so its entry is found by the card alone.
    const std::string entry = noOne ? std::string("CardResource_NoOne") : "CardResource_" + std::to_string(card);
    if (!Click(entry, 60) || !Click("OpponentCardResourcePage/Window/ConfirmButton")) {
        m_Failure =
            "the card for the resources of " + action->ClassName() + " cannot be picked among the players' cards";
        return false;
    }
    m_Ui.WaitUntil([] { return !IsOpen(EPage::OpponentCardResourcePage); }, 120);
    return true;
}

namespace {
// The name path of an object from the first of its parents named top.
std::string PathFrom(engine::GameObject* object, const std::string& top)
{
    std::string path;
    for (engine::Transform* at = object ? object->GetTransform() : nullptr; at; at = at->GetParent()) {
        const std::string& name = at->GetGameObject()->GetName();
        path = path.empty() ? name : name + "/" + path;
        if (name == top) return path;
    }
    return {};
}
}  // namespace

bool HumanDriver::HandleActionChoice()
{
    if (!IsOpen(EPage::ChooseCardActionCardPage) || IsOpen(EPage::GenericPopup)) return false;
    GameActionEventPtr event;
    auto* action = dynamic_cast<ActionChoicePlayerAction*>(LastHumanAction(event));
    auto* page = dynamic_cast<UI::ChooseCardActionCardPage*>(
        UI::UIManager::Instance()->GetPage(EPage::ChooseCardActionCardPage));
    if (!action || !page || !page->ChoiceController()) return false;
    // The alternative the AI takes here, as the event player would ask it; the event is left as the page expects it.
    int chosen = ActionChoicePlayerAction::NothingChosen;
    {
        const GameActionEventPtr asked = action->GetActionEvent();
        const auto before = asked->SubActionEvents;
        const int target = asked->TargetChildActionID;
        {
            const WeighAsAI weighing(event->PlayerLocalID);
            if (action->IsAIValueSet()) action->ResetAIValueSet();
            action->GetAIValue();
        }
        chosen = asked->TargetChildActionID;
        asked->TargetChildActionID = target;
        asked->SubActionEvents = before;
    }
    ++m_Decisions;
    int index = -1;
    const std::vector<PlayerAction*>& children = action->ChildActions();
    for (std::size_t i = 0; i < children.size(); ++i)
        if (children[i] && children[i]->GetActionID() == chosen) index = static_cast<int>(i);
    Orvo::Log::Info("Autoplay: seat " + std::to_string(event->PlayerLocalID) + " takes alternative " +
                    std::to_string(index) + " of " + action->ClassName());
    m_Ui.Wait(2);
    const std::vector<UI::Cards::CardActionChoice*>& choices = page->ChoiceController()->Choices();
    bool made = false;
    if (index < 0) {
        made = Click("ChooseCardActionCardPage/Window/CancelButton", 30);
    } else if (index < static_cast<int>(choices.size())) {
        const std::string choice =
            PathFrom(choices[static_cast<std::size_t>(index)]->GetGameObject(), "ChooseCardActionCardPage");
        made = !choice.empty() && Click(choice, 60) && Click("ChooseCardActionCardPage/Window/ConfirmButton");
    }
    if (!made) {
        m_Failure = "the alternative of " + action->ClassName() + " cannot be chosen on its page";
        return false;
    }
    m_Ui.WaitUntil([] { return !IsOpen(EPage::ChooseCardActionCardPage); }, 120);
    return true;
}

namespace {
bool AsksTheBoard(PlayerAction* action)
{
    return dynamic_cast<BuildHestrelPlayerAction*>(action) ||
           dynamic_cast<ModifyHestrelTradeLevelPlayerAction*>(action) ||
           dynamic_cast<DrawHestrelTilePlayerAction*>(action);
}
}  // namespace

void HumanDriver::NoteFirstPlacement(PlayerAction* choice)
{
    m_NotedCells.clear();
    if (m_Options.ScreenshotFolder.empty() || m_Shots.count("5-placement")) return;
    std::vector<PlaceTilePlayerAction*> placements;
    choice->GetAllChildActions<PlaceTilePlayerAction>(placements);
    for (PlaceTilePlayerAction* placement : placements) {
        const GameActionEventPtr event = placement->GetActionEvent();
        if (!event || !event->TilePlacement || event->TilePlacement->TileID < 0) continue;
        m_NotedCells[placement] = event->TilePlacement->TileID;
        event->TilePlacement->TileID = -1;
        event->TilePlacement->TileLocationName = static_cast<std::int32_t>(EGridTileLocationName::None);
        return;
    }
}

void HumanDriver::NoteBoardPicks(PlayerAction* choice)
{
    m_BoardPicks.clear();
    std::vector<PlayerAction*> parts{choice};
    choice->GetAllChildActions<PlayerAction>(parts);
    for (PlayerAction* part : parts) {
        if (!AsksTheBoard(part)) continue;
        const GameActionEventPtr event = part->GetActionEvent();
        if (!event || !event->ChosenCards || event->ChosenCards->empty()) continue;
        m_BoardPicks[part] = *event->ChosenCards;
        event->ChosenCards.reset();
    }
}

bool HumanDriver::HandleBoardPick()
{
    using UI::EHestrelsBoardMode;
    if (!IsOpen(EPage::HestrelsBoard) || IsOpen(EPage::GenericPopup)) return false;
    auto* board = dynamic_cast<UI::HestrelsBoardPage*>(UI::UIManager::Instance()->GetPage(EPage::HestrelsBoard));
    if (!board || !board->Shown().OnSelectionDone) return false;
    const EHestrelsBoardMode mode = board->Shown().BoardMode;
    if (mode != EHestrelsBoardMode::BuildHestrel && mode != EHestrelsBoardMode::ModifyTradeLevel &&
        !(mode == EHestrelsBoardMode::SelectNewHestrels && board->Shown().IsZozuzu))
        return false;
    GameActionEventPtr event;
    PlayerAction* action = LastHumanAction(event);
    if (!action || !AsksTheBoard(action)) return false;
    std::vector<std::int32_t> tiles;
    if (auto noted = m_BoardPicks.find(action); noted != m_BoardPicks.end()) {
        tiles = noted->second;
        m_BoardPicks.erase(noted);
    } else {
        // Not weighed with the action played: the AI weighs it now, and the event is left as the board expects it.
        const GameActionEventPtr asked = action->GetActionEvent();
        const auto before = asked->ChosenCards;
        {
            const WeighAsAI weighing(event->PlayerLocalID);
            if (action->IsAIValueSet()) action->ResetAIValueSet();
            action->GetAIValue();
        }
        if (asked->ChosenCards) tiles = *asked->ChosenCards;
        asked->ChosenCards = before;
    }
    ++m_Decisions;
    Orvo::Log::Info("Autoplay: seat " + std::to_string(event->PlayerLocalID) + " picks on the Hestrel board (" +
                    std::string(Orvo::EnumInfo<EHestrelsBoardMode>::GetName(mode)) + ")");
    bool all = !tiles.empty();
    for (std::int32_t tile : tiles)
        all =
            Click("HestrelTile_" + std::string(Orvo::EnumInfo<EHestrelType>::GetName(static_cast<EHestrelType>(tile))) +
                  "/UseButton") &&
            all;
    if (all && mode == EHestrelsBoardMode::SelectNewHestrels) {
        // More than one tile is confirmed by the button; either way the board asks once more.
        if (tiles.size() > 1) all = Click("HestrelsBoard/Window/ConfirmButton");
        all = all && m_Ui.WaitUntil([] { return IsOpen(EPage::GenericPopup); }, 120) && HandlePopup();
    }
    if (!all) {
        m_Failure = "the Hestrel board's pick (" + std::string(Orvo::EnumInfo<EHestrelsBoardMode>::GetName(mode)) +
                    ") cannot be answered";
        return false;
    }
    m_Ui.WaitUntil([board, mode] { return !IsOpen(EPage::HestrelsBoard) || board->Shown().BoardMode != mode; }, 240);
    return true;
}

bool HumanDriver::HandleFinalConversion(int seat, const std::string& hidden)
{
    QV_HumanAgent* agent = HumanOf(seat);
    UI::HexagonalBoard* board = UI::HexagonalBoard::Current();
    QV_Player* player = Game()->GameInfo->GetPlayerWithLocalId(seat);
    if (!agent || !board || !player) return false;
    ++m_Decisions;
    Orvo::Log::Info("Autoplay: seat " + std::to_string(seat) + " makes its final plant conversion");
    std::vector<int> tiles;
    {
        const WeighAsAI weighing(seat);
        agent->AIAgent()->SelectPlantConversion([&tiles](const std::vector<int>& chosen) { tiles = chosen; });
    }
    for (int tileId : tiles) {
        auto it = board->Grid().find(tileId);
        const bool lit = it != board->Grid().end() && m_Ui.WaitUntil([&] { return it->second->IsHighlighted(); }, 120);
        // A game whose seat placed no tile before still shows a placement: a greenery of the final conversion.
        if (lit) Shot("5-placement");
        if (!lit || !Click(it->second->GetGameObject()->GetName())) {
            m_Failure = "the final conversion's cell " + std::to_string(tileId) + " cannot be clicked";
            return false;
        }
        m_Ui.WaitUntil([&] { return !it->second->IsHighlighted(); }, 120);
        m_Ui.Wait(3);
    }
    // The seat passes when it stops short of its last conversion; the last one passes by itself.
    const std::string endTurn = "HUDPage/PlayerTabs/Tab_Player_" + std::to_string(seat) + "/EndTurnButton";
    if (m_Ui.WaitFor(endTurn, 20)) {
        Click(endTurn);
    } else if (!hidden.empty()) {
        Gap(hidden);
        agent->HandleLastPlantConversion();
    }
    return true;
}

bool HumanDriver::Step()
{
    if (HandlePopup()) return true;
    if (!Spy().Pending.empty()) {
        PageDecision decision = Spy().Pending.front();
        Spy().Pending.pop_front();
        return HandlePage(decision);
    }
    QV_Game* game = Game();
    if (!game || !game->GetGameFlow()) {
        m_Ui.Wait(1);
        return true;
    }
    if (HandlePlacement()) return true;
    if (!m_Failure.empty()) return false;
    if (HandleCardPick()) return true;
    if (!m_Failure.empty()) return false;
    if (HandleResourceCardPick()) return true;
    if (!m_Failure.empty()) return false;
    if (HandleFloaterPayment()) return true;
    if (!m_Failure.empty()) return false;
    if (HandleOpponentCardPick()) return true;
    if (!m_Failure.empty()) return false;
    if (HandleActionChoice()) return true;
    if (!m_Failure.empty()) return false;
    if (HandleBoardPick()) return true;
    if (!m_Failure.empty()) return false;
    const int seat = game->GetCurrentPlayerLocalId();
    QV_HumanAgent* agent = HumanOf(seat);
    // The seat is asked while its end-turn button shows (the request itself stays set through the hand-over).
    const std::string endTurn = "HUDPage/PlayerTabs/Tab_Player_" + std::to_string(seat) + "/EndTurnButton";
    auto asked = [this, game, agent, endTurn] {
        UI::HUDPage* hud = UI::HUDPage::Current();
        if (!(agent && agent->HasPendingActionRequest() && game->GetGameFlow()->CurrentPhase() == EPhase::Action &&
              m_Ui.Find(endTurn) != nullptr && !game->GetGameFlow()->IsPaused && hud &&
              hud->HasFunctionalitiesEnabled() && !IsOpen(EPage::GenericPopup) && !IsOpen(EPage::CardSelectionPage) &&
              !IsOpen(EPage::CorporationSelectionPopup)))
            return false;
        // A move on the Hestrel board another seat's set-up or play shows covers the HUD until it ends.
        if (!UI::HestrelsBoardPresenter::Instance().IsAnimating()) return true;
        m_Ways["a turn awaited the Hestrel board's move"] = 1;
        return false;
    };
    // The final conversions: the human seat asked now, once its tab offers to pass. The seats are asked one after
    // the other, and another human seat's tab may still show its pass button meanwhile.
    if (game->GetGameFlow()->CurrentPhase() == EPhase::FinalPlantConversion && !IsOpen(EPage::GenericPopup)) {
        const int id = game->GetCurrentPlayerLocalId();
        const std::string pass = "HUDPage/PlayerTabs/Tab_Player_" + std::to_string(id) + "/EndTurnButton";
        if (HumanOf(id) && !m_FinalConversionDone.count(id) && m_Ui.Find(pass)) {
            m_Ui.Wait(3);
            m_FinalConversionDone.insert(id);
            return HandleFinalConversion(id);
        }
    }
    // A human seat asked for its final conversion whose tab is hidden (the HUD keeps the tabs hidden after the
    // solar phase's page): its cells are clicked and it passes without its button.
    if (game->GetGameFlow()->CurrentPhase() == EPhase::FinalPlantConversion) {
        const int current = game->GetCurrentPlayerLocalId();
        if (HumanOf(current) && !m_FinalConversionDone.count(current) && ++m_FinalConversionWait > 120) {
            m_FinalConversionDone.insert(current);
            return HandleFinalConversion(current, "final plant conversion: the player tabs are hidden");
        }
    } else {
        m_FinalConversionWait = 0;
    }
    if (asked()) {
        // The HUD takes input a moment after the request.
        m_Ui.Wait(3);
        if (!asked()) return true;
        const bool made = HandleAction(seat);
        // The choice's confirmation opens, or the request is answered.
        m_Ui.WaitUntil([&] { return IsOpen(EPage::GenericPopup) || !asked(); }, 60);
        return made;
    }
    m_Ui.Wait(1);
    return true;
}

}  // namespace

int RunHumans(const TableOptions& options, const std::function<void()>& stepFrame)
{
    engine::UiDriver ui(stepFrame);
    FatalWatch fatal;
    if (!ui.WaitUntil([] { return IsOpen(EPage::MainMenuPage); }, 1800)) {
        std::fprintf(stderr, "solwend: the main menu never showed\n");
        return 1;
    }
    UI::PresenterBridge::SkipAnimationSetting = [](bool) { return true; };
    if (!options.ScreenshotFolder.empty()) {
        ui.Wait(30);
        ui.Screenshot(options.ScreenshotFolder + "/1-menu.png");
        if (ui.Click("LocalGameButton") && ui.WaitUntil([] { return IsOpen(EPage::GameCreationPageLocal); }, 120)) {
            ui.Wait(20);
            ShowTableOnCreationPage(options);
            ui.Wait(20);
            ui.Screenshot(options.ScreenshotFolder + "/2-creation.png");
            ui.Click("GameCreationPageLocal/Window/BackButton") || ui.Click("BackButton");
            ui.WaitUntil([] { return IsOpen(EPage::MainMenuPage) && !IsOpen(EPage::GameCreationPageLocal); }, 120);
        }
    }
    if (auto* inner = UI::PresenterBridge::View<IHumanAgentPresenter>(); inner && inner != &Spy()) {
        Spy().Inner = inner;
        UI::PresenterBridge::RegisterView<IHumanAgentPresenter>(&Spy());
    }
    if (auto* inner = UI::PresenterBridge::View<UI::IHestrelsSetUpSelectionView>(); inner && inner != &SetUpSpy()) {
        SetUpSpy().Inner = inner;
        UI::PresenterBridge::RegisterView<UI::IHestrelsSetUpSelectionView>(&SetUpSpy());
    }
    if (auto* inner = UI::PresenterBridge::View<UI::IOceanSlotView>(); inner && inner != &OceanSpy()) {
        OceanSpy().Inner = inner;
        UI::PresenterBridge::RegisterView<UI::IOceanSlotView>(&OceanSpy());
    }
    Spy().Pending.clear();
    Spy().SetUpOndrel.clear();
    Spy().SetUpResearch.clear();
    GameManager* games = GameManager::Instance();
    const bool online = !options.OnlineRole.empty();
    // Online, this client plays the seat the server gave it.
    TableOptions played = options;
    if (online) {
        int seat = 0;
        std::string problem;
        if (!StartOnlineGame(ui, options, seat, problem)) {
            std::fprintf(stderr, "solwend: the online game could not start: %s\n", problem.c_str());
            return 1;
        }
        // An observer plays no seat.
        played.Humans = seat > 0 ? std::vector<int>{seat} : std::vector<int>{};
        if (options.StopAtStart) {
            auto* program = AppStartup::ProgramOnline::Instance();
            std::printf("started online game %lld\n",
                        static_cast<long long>(program ? program->PlayingGame().value_or(0) : 0));
            std::fflush(stdout);
            return 0;
        }
    } else if (!games || !games->DataSet || !AppStartup::PlayOfflineTable(MakeTable(games->DataSet.get(), options))) {
        std::fprintf(stderr, "solwend: the game could not start\n");
        return 1;
    }
    std::fprintf(stderr, "solwend: autoplay of %s\n", Describe(played).c_str());
    for (const std::string& name : UI::PresenterBridge::MissingViews())
        std::fprintf(stderr, "missing view: %s\n", name.c_str());

    HumanDriver driver(ui, played);
    // Online, the other clients' turns take their time: a stall is a long wait without any new event.
    auto lastProgress = std::chrono::steady_clock::now();

    int lastEvents = -1;
    int idle = 0;
    int fruitless = 0;
    long frames = 0;
    std::string failure;
    auto* program = AppStartup::ProgramOnline::Instance();
    const std::optional<std::int64_t> onlineGame = online && program ? program->PlayingGame() : std::nullopt;
    // Once this client's seat ran out of time, it watches the game to its end without deciding anything.
    bool watching = false;
    while (failure.empty()) {
        // Asked to quit (--quit-after-frames, a signal): the run ends here and says so; it is no stall.
        if (engine::Application::IsQuitRequested()) {
            std::fprintf(stderr,
                         "solwend: autoplay quit as asked after %ld frames and %d events, before the game's end\n",
                         frames, EventCount());
            return engine::Application::GetExitCode();
        }
        if (online && !watching && OnlineSeatTimedOut()) {
            std::fprintf(stderr, "solwend: seat %d ran out of time in online game %lld\n",
                         played.Humans.empty() ? 0 : played.Humans[0], static_cast<long long>(onlineGame.value_or(0)));
            if (!ui.WaitUntilWithin([&] { return !program->PlayingGame(); }, std::chrono::seconds(60))) {
                failure = "the timed-out game was not left";
                break;
            }
            // The pop-up that says so is read and closed.
            if (ui.WaitUntilWithin([] { return IsOpen(EPage::GenericPopup); }, std::chrono::seconds(20))) {
                if (!options.ScreenshotFolder.empty()) ui.Screenshot(options.ScreenshotFolder + "/8-out-of-time.png");
                if (!ui.WaitForWithin("Buttons/YesButton", std::chrono::seconds(20)) ||
                    !ui.Click("Buttons/YesButton")) {
                    failure = "the pop-up of the seat's time-out could not be closed: " + ui.LastError();
                    break;
                }
            }
            if (!ObserveOnlineGame(ui, onlineGame, failure)) break;
            if (!ui.WaitUntil([&] { return program->PlayingGame() && Game() && Game()->GetGameFlow(); }, 60000)) {
                failure = "the observed game did not load";
                break;
            }
            watching = true;
            lastProgress = std::chrono::steady_clock::now();
        }
        // A forfeit given, an abort or a desync told ends this client's game short of the results.
        bool leftShort = false, desynced = false;
        // The forfeit's confirmation is the only pop-up then: one of a decision of this seat is answered first.
        if (online && !watching && options.LeaveAfter > 0 && driver.Decisions() >= options.LeaveAfter &&
            !IsOpen(EPage::GenericPopup) && program->PlayHoldsUncommittedMoves()) {
            // A plain quit with moves the server does not hold yet: the game is left once they are on it.
            const int events = LeaveOnlineGame(ui, failure);
            if (events < 0) break;
            std::printf("left online game %lld with %d events\n", static_cast<long long>(onlineGame.value_or(0)),
                        events);
            std::fflush(stdout);
            return 0;
        }
        if (online && !watching && options.ForfeitAfter > 0 && driver.Decisions() >= options.ForfeitAfter &&
            !IsOpen(EPage::GenericPopup)) {
            if (!ForfeitOnlineGame(ui, failure)) break;
            leftShort = true;
        } else if (online && !watching && OnlineGameAborted()) {
            std::fprintf(stderr, "solwend: online game %lld was aborted\n",
                         static_cast<long long>(onlineGame.value_or(0)));
            if (!ui.WaitUntilWithin([&] { return !program->PlayingGame(); }, std::chrono::seconds(60))) {
                failure = "the aborted game was not left";
                break;
            }
            // The pop-up that says so is read and closed.
            if (ui.WaitUntil([] { return IsOpen(EPage::GenericPopup); }, 600) &&
                (!ui.WaitFor("Buttons/YesButton", 600) || !ui.Click("Buttons/YesButton"))) {
                failure = "the pop-up of the abort could not be closed: " + ui.LastError();
                break;
            }
            leftShort = true;
        } else if (online && !watching && OnlineGameDesynced()) {
            std::fprintf(stderr, "solwend: online game %lld desynced\n",
                         static_cast<long long>(onlineGame.value_or(0)));
            // The player is told, and the pop-up's answer quits the game to the menus.
            const char* told = "Game desynced, return to main menu. You may reload the game to keep playing";
            if (!ui.WaitUntil([told] { return IsOpen(EPage::GenericPopup) && engine::UiDriver::FindByLabel(told); },
                              600)) {
                failure = "the desynced game told nothing";
                break;
            }
            if (!ui.WaitFor("Buttons/YesButton", 600) || !ui.Click("Buttons/YesButton")) {
                failure = "the pop-up of the desync could not be closed: " + ui.LastError();
                break;
            }
            if (!ui.WaitUntil([&] { return !program->PlayingGame(); }, 6000)) {
                failure = "the desynced game was not left";
                break;
            }
            desynced = true;
            leftShort = true;
        }
        if (leftShort) {
            if (!options.Again) {
                std::printf("%s online game %lld\n",
                            desynced              ? "desynced"
                            : OnlineGameAborted() ? "aborted"
                                                  : "forfeited",
                            static_cast<long long>(onlineGame.value_or(0)));
                std::fflush(stdout);
                return 0;
            }
            int seat = 0;
            TableOptions second = options;
            second.Again = false;
            if (!StartOnlineGameAgain(ui, second, seat, failure)) break;
            std::printf("started online game %lld\n", static_cast<long long>(program->PlayingGame().value_or(0)));
            std::fflush(stdout);
            return 0;
        }
        if (IsOpen(EPage::ResultPage)) {
            if (!options.ScreenshotFolder.empty()) {
                // The picture of the results once their race is run and the players are reordered: the scoreboard,
                // after it has faded in.
                ui.WaitUntil(
                    [] {
                        auto* pages = UI::UIManager::Instance();
                        auto* results = pages ? pages->GetPage<UI::ResultPage>(EPage::ResultPage) : nullptr;
                        return results && results->State() == UI::EPlayerResultState::ScoreBoard;
                    },
                    1800);
                ui.Wait(40);
                ui.Screenshot(options.ScreenshotFolder + "/7-results.png");
            }
            break;
        }
        if (!fatal.First.empty()) {
            failure = "FATAL: " + fatal.First;
            break;
        }
        const int decisions = driver.Decisions();
        const bool stalled = options.StallAfter > 0 && decisions >= options.StallAfter;
        if (watching || stalled) {
            ui.Wait(1);
        } else if (!driver.Step()) {
            failure = driver.Failure();
            break;
        }
        ++frames;
        const int events = EventCount();
        if (events != lastEvents) {
            lastEvents = events;
            idle = 0;
            fruitless = 0;
            lastProgress = std::chrono::steady_clock::now();
        } else if (online &&
                   std::chrono::steady_clock::now() - lastProgress <
                       (watching || played.Humans.empty() ? std::chrono::seconds(240) : std::chrono::seconds(90))) {
            // An observer waits for the whole turns of the players; a player for the other seats' moves.
            idle = 0;
        } else if (driver.Decisions() != decisions) {
            idle = 0;
            // Decisions that change nothing, over and over.
            if (++fruitless > 200)
                failure = "decisions without effect after " + std::to_string(events) + " events with " + OpenPages() +
                          " open (the last action: " + driver.LastAction() + ")";
        } else if (++idle > 3000) {
            failure = "stall after " + std::to_string(events) + " events with " + OpenPages() + " open";
        }
    }
    for (const auto& [gap, count] : driver.Gaps())
        std::fprintf(stderr, "answered without its widgets: %s (%d)\n", gap.c_str(), count);
    for (const auto& [way, count] : driver.Ways()) std::fprintf(stderr, "autoplay took: %s (%d)\n", way.c_str(), count);
    for (const std::string& line : fatal.MissingLines) std::fprintf(stderr, "%s\n", line.c_str());
    // The other clients finish only once this one's last moves and the game's end are on the server.
    if (online && failure.empty() && !ui.WaitUntilWithin(OnlineGameOverSent, std::chrono::seconds(120)))
        failure = "the game's end was not sent";
    QV_Game* game = Game();
    // A wait cut short by a quit is the quit, not a failure of the game.
    if (!failure.empty() && engine::Application::IsQuitRequested()) {
        std::fprintf(stderr, "solwend: autoplay quit as asked after %ld frames and %d events, before the game's end\n",
                     frames, EventCount());
        return engine::Application::GetExitCode();
    }
    if (!failure.empty() || !game || !game->GetGameData()) {
        std::fprintf(stderr, "solwend: autoplay failed: %s\n",
                     failure.empty() ? "no game at the end" : failure.c_str());
        return 1;
    }
    if (!options.EventLogPath.empty() && game->GameInfo && game->GameInfo->GameState &&
        game->GameInfo->GameState->Base()) {
        std::string log, error;
        if (!CorvaneNetSerializer::Serialize(log, *game->GameInfo->GameState->Base(), &error) ||
            !(std::ofstream(options.EventLogPath, std::ios::binary) << log))
            std::fprintf(stderr, "solwend: the event log could not be written to %s: %s\n",
                         options.EventLogPath.c_str(), error.empty() ? "cannot write the file" : error.c_str());
    }
    // The simulator's digest is of the untranslated text.
    QV_Localization::SetTranslator(nullptr);
    std::printf("digest %s\n", GameDataDigest::OfText(game->GetGameData()->ToString(game->DataSet())).c_str());
    std::fflush(stdout);
    return 0;
}

}  // namespace Autoplay
