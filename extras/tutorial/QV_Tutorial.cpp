/*
 * Runs tutorials as specially prepared local games. LaunchTutorialGame builds the game's settings
 * from the selected tutorial and loads the scene; StartTutorial then swaps the player's settings
 * for the tutorial's, listens to the game and puts its own tile rules over the board's. While a
 * step is current, the step behaviour pauses the flow, blocks buttons and replaces AI weights, and
 * undoes this on exit, while the hooks of InstallHooks let the interface ask what the step allows.
 * A step change with no next step ends the tutorial, and ExitTutoGame detaches from the game and
 * gives the settings back.
 */
#include "extras/tutorial/QV_Tutorial.h"

#include <algorithm>
#include <cmath>

#include "actions/TilePlacementServices.h"
#include "app/ApplicationManager.h"
#include "app/LocalizationInterface.h"
#include "app/VersionConfig.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "extras/achievements/AchievementManager.h"
#include "extras/debug/DebugInitGameCheats.h"
#include "extras/debug/OfflineGameTable.h"
#include "extras/tutorial/TutorialArrows.h"
#include "extras/tutorial/TutorialButtonMarkers.h"
#include "extras/tutorial/TutorialContent.h"
#include "extras/tutorial/TutorialDependencies.h"
#include "extras/tutorial/TutorialPages.h"
#include "extras/tutorial/TutorialStepAnalytics.h"
#include "flow/GameFlow.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_Player.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "saves/LocalGameSave.h"
#include "ui/cards/ExpandPlayerCardsPage.h"
#include "ui/common/GenericPopup.h"
#include "ui/common/TutorialCardRules.h"
#include "ui/common/UIManager.h"
#include "ui/hud/HUDPage.h"

namespace Fennick::TutorialModule {

namespace {

const Orvo::LogTag& Tag() { return Orvo::GameLogTags::Tutorial; }

// Null until the application manager exists, so callers test the result before they touch
// settings.
Fennick::SaveModule::BaseConfiguration* Configuration()
{
    ApplicationManager* app = ApplicationManager::Instance();
    return app ? app->Configuration() : nullptr;
}

// Looked up afresh on each call, because the game can be replaced or left between two steps;
// callers have to expect null.
QV_Game* RunningGame()
{
    GameManager* games = GameManager::Instance();
    return games ? games->Game() : nullptr;
}

// Null when there is no UI manager or when the page it hands out is not a TutorialPage.
UI::TutorialPage* Page()
{
    UI::UIManager* pages = UI::UIManager::Instance();
    return pages ? dynamic_cast<UI::TutorialPage*>(pages->GetPage(EPage::TutorialPage)) : nullptr;
}

// Visits the buttons of the pages on the stack. The debug page and the tutorial page are left out,
// so a step that blocks buttons does not disable the tutorial pop-up's own. The list is collected
// per page before the visits begin.
template <typename F>
void ForEachStackedButton(F&& visit)
{
    UI::UIManager* pages = UI::UIManager::Instance();
    if (!pages) return;
    for (EPage page : pages->GetStack()) {
        if (page == EPage::DebugPage || page == EPage::TutorialPage) continue;
        Orvo::UIPageBase* instance = pages->GetPage(page);
        if (!instance || !instance->GetGameObject()) continue;
        std::vector<engine::Button*> buttons;
        instance->GetGameObject()->GetComponentsInChildren(buttons, true);
        for (engine::Button* button : buttons) visit(*button);
    }
}

// The tutorial's side of tile placements over the board's own answers.
class TutorialTilePlacement : public ITilePlacementGame {
public:
    // The board is borrowed, not owned, and may be null; the questions passed on to it then get an
    // empty list or false.
    explicit TutorialTilePlacement(ITilePlacementGame* board) : m_Board(board) {}
    bool IsTutorialActive() const override
    {
        TutorialManager* manager = TutorialManager::Instance();
        return manager && manager->IsTutorialActive();
    }
    // On false the list is left as it was and no position is forced. On true it is replaced by the
    // step's list, even if that one is empty.
    bool GetForcedTilePositions(std::vector<int>& ids) const override
    {
        QV_TutorialManager* manager = QV_TutorialManager::Instance();
        QV_TutorialStep* step = manager ? manager->CurrentQVStep() : nullptr;
        if (!step || !step->ForceTilePosition) return false;
        ids = step->ForcedTilePositions;
        return true;
    }
    // Comes from the tutorial's set-up rather than from a step, so the same tiles stay closed to
    // the AI from one step to the next.
    std::vector<int> NonAllowedAITilePlacement() const override
    {
        QV_TutorialManager* manager = QV_TutorialManager::Instance();
        QV_Tutorial* tutorial = manager ? manager->CurrentQVTutorial() : nullptr;
        return tutorial ? tutorial->Setup.NonAllowedAITilePlacement : std::vector<int>{};
    }
    std::vector<int> UnavailableTiles() const override
    {
        return m_Board ? m_Board->UnavailableTiles() : std::vector<int>{};
    }
    bool DoEnablePlanetShift() const override { return m_Board && m_Board->DoEnablePlanetShift(); }
    bool IsMyOnlinePlayer(int playerId) const override { return m_Board && m_Board->IsMyOnlinePlayer(playerId); }

private:
    ITilePlacementGame* m_Board;
};

// The tutorial game's record from the set-up record's seats: a human or an AI seat each, numbered from 1.
std::shared_ptr<Fennick::SaveModule::LocalGameSave> MakeTutorialGameSetup(const QV_Tutorial& tutorial,
                                                                          const QV_CustomSetupData& record)
{
    Fennick::SaveModule::LocalGameSettings settings;
    settings.GameSeed = tutorial.GameSeed;
    settings.Variant = EGameVariant::Tutorial;
    settings.BoardType = record.BoardType;
    settings.UseBeginnerCorporation = record.UseBeginnerCorp;
    settings.GameName = tutorial.ID;
    int position = 1;
    for (const QV_CustomPlayer& player : record.CustomPlayers) {
        Fennick::SaveModule::LocalGameSavePlayerInfo seat;
        // Three seats get the ids 1, 2 and 3, in the order of the set-up record.
        seat.PlayerLocalID = position++;
        seat.SetAgentType(player.AgentType == EAgentType::AI ? Fennick::SaveModule::EAgentType::AI
                                                             : Fennick::SaveModule::EAgentType::Human);
        // An AI seat with no level set plays as Easy; a human seat has the level None whatever the
        // record says.
        seat.SetAILevel(player.AgentType == EAgentType::AI
                            ? (player.AILevel == EAILevel::None ? EAILevel::Easy : player.AILevel)
                            : EAILevel::None);
        settings.Seats.push_back(seat);
    }
    auto save = std::make_shared<Fennick::SaveModule::LocalGameSave>(settings);
    save->IsTutorial = true;
    save->SetGameVariant(EGameVariant::Tutorial);
    // The starting order is the seat order, so with two seats it is 1, 2.
    for (const auto& seat : settings.Seats) save->StartingPlayerOrder.push_back(seat.PlayerLocalID);
    return save;
}

}  // namespace

// The step behaviour -------------------------------------------------------------------------------------------

void QV_TutorialStepBehaviour::CustomEnterStep()
{
    // The order of the steps below matters: the page to close is popped before the buttons are
    // blocked, since BlockButtons works on the pages that are on the stack at that moment. Calls
    // for which there is no game or no page are skipped one by one, so a step can still show its
    // pop-up without a running game.
    QV_TutorialStep* step = QVData();
    if (!step) return;
    Orvo::Log::Info("Enter Tutorial Step : " + step->Name, Tag());
    step->StepStartTime = static_cast<float>(engine::Time::GetTime());
    QV_Game* game = RunningGame();
    // CustomExitStep ends this pause.
    if (step->PauseGameFlowOnStep && game && game->GetGameFlow()) game->GetGameFlow()->Pause();
    UI::UIManager* pages = UI::UIManager::Instance();
    if (step->HideHUDBlackOverlay && pages)
        if (auto* hud = dynamic_cast<UI::HUDPage*>(pages->GetPage(EPage::HUDPage))) hud->ShowBlackOverlay(false);
    if (step->ClosePage && pages && pages->IsPageInStack(step->PageToClose)) pages->Pop(step->PageToClose);
    UI::TutorialPage* page = Page();
    if (page) {
        // The blocker is optional, whereas the pop-up is shown for whichever step is entered.
        page->ShowPopup(*step);
        if (step->ActivateBlocker) page->ShowBlocker(step->UseBlackOpacity);
    }
    // An expanded card page that is already open has to look at the selectable cards again, since
    // they have changed with the step.
    if (step->SpecificCardSelection && pages && pages->IsPageInStack(EPage::ExpandPlayerCardsPage))
        if (auto* expanded = dynamic_cast<UI::ExpandPlayerCardsPage*>(pages->GetPage(EPage::ExpandPlayerCardsPage)))
            expanded->UpdateBasedOnTutorialSelectableCards();
    if (step->ResInc_Use) ApplyResourceIncrease(*step);
    if (step->BlockUIButtons) BlockButtons(*step);
    if (step->OverridingAIValues()) ImposeAIValues(*step);
}

void QV_TutorialStepBehaviour::CustomExitStep()
{
    QV_TutorialStep* step = QVData();
    if (!step) return;
    Orvo::Log::Info("Exit Tutorial Step : " + step->Name, Tag());
    step->StepEndTime = static_cast<float>(engine::Time::GetTime());
    // Cuts the duration to whole milliseconds without rounding up: 2.3456 seconds becomes 2.345.
    // It needs the start time that CustomEnterStep stored in the same step.
    step->StepTotalTime = std::trunc((step->StepEndTime - step->StepStartTime) * 1000.f) / 1000.f;
    QV_Game* game = RunningGame();
    // Resumes without asking whether this step had paused the flow, so a pause is not carried over
    // to the next step.
    if (game && game->GetGameFlow()) game->GetGameFlow()->Resume(true);
    if (UI::TutorialPage* page = Page()) {
        page->HidePopup();
        page->HideBlocker();
    }
    // Neither this call nor the next needs to know what the step asked for: with no recorded
    // buttons and no kept weights they do nothing.
    UnblockButtons(*step);
    RestoreAIValues();
}

// Replaces the weights of the AI seats for the length of a step and keeps the former ones, by
// player id, for RestoreAIValues.
void QV_TutorialStepBehaviour::ImposeAIValues(const QV_TutorialStep& step)
{
    // Weights left from an earlier step go back first; otherwise they would be kept as if they
    // were the seat's own, and the real ones would be lost.
    RestoreAIValues();
    QV_Game* game = RunningGame();
    if (!game || !game->GetGameData() || !game->GameInfo) return;
    for (int id : game->GameInfo->GetPlayersLocalIDs()) {
        QV_Player* seat = game->GameInfo->GetPlayerWithLocalId(id);
        if (!seat || !seat->IsAI()) continue;
        QV_PlayerBoardData* board = game->GetGameData()->GetPlayerBoardData(id);
        // The id is compared because the board found has to belong to this very seat; a seat
        // without weights of its own is left alone, as there would be nothing to put back.
        if (!board || board->PlayerLocalID != id || !board->PlayerDynamicValues) continue;
        m_KeptAIValues.emplace_back(id, AIPlayerDynamicValues::CreateCopy(*board->PlayerDynamicValues));
        // A separate object is made for each seat, so two AI seats do not share one set of
        // weights.
        board->PlayerDynamicValues = AIPlayerDynamicValues::CreateCopy(step.OverridingAIValues()->Values);
    }
    // Remembered so that the kept weights are not written into the boards of another game, where
    // the same ids may occur.
    m_AIValuesGame = game;
    Orvo::Log::Info("The step's AI weights stand in for " + std::to_string(m_KeptAIValues.size()) + " AI seats", Tag());
}

// Safe to repeat: the list is emptied at the end, and an empty list returns at once. When the game
// has changed, the weights are dropped without being written anywhere.
void QV_TutorialStepBehaviour::RestoreAIValues()
{
    if (m_KeptAIValues.empty()) return;
    // Weights kept from a game that has gone since have no board to go back to.
    QV_Game* game = RunningGame() == m_AIValuesGame ? m_AIValuesGame : nullptr;
    for (auto& [id, values] : m_KeptAIValues) {
        QV_PlayerBoardData* board = game && game->GetGameData() ? game->GetGameData()->GetPlayerBoardData(id) : nullptr;
        if (board && board->PlayerLocalID == id)
            board->PlayerDynamicValues = AIPlayerDynamicValues::CreateCopy(*values);
    }
    m_KeptAIValues.clear();
}

// Has three routes: production, the player's stock, or resources on a card. A missing game, board
// or resource bank ends the call without a change, so a game pointer that gets past the check
// below is not null.
void QV_TutorialStepBehaviour::ApplyResourceIncrease(const QV_TutorialStep& step)
{
    QV_Game* game = RunningGame();
    QV_PlayerBoardData* board =
        game && game->GetGameData() ? game->GetGameData()->GetPlayerBoardData(step.ResInc_TargetPlayerID) : nullptr;
    if (!board || !board->ResourceBank) return;
    // Production wins over a card id, and -1 means that no card is meant, so the card route is
    // taken only for a real id without the production flag.
    if (step.ResInc_IsProd || step.ResInc_CardID == -1) {
        QV_PlayerProductionResourceData* resource = board->ResourceBank->GetResourceByType(step.ResInc_Type);
        if (!resource) return;
        if (step.ResInc_IsProd) {
            // With a production of 3 and a quantity of 5, forcing gives 5 and adding gives 8; the
            // stock below follows the same rule.
            const int value =
                step.ResInc_ForceSetRes ? step.ResInc_Quantity : resource->ProductionQuantity + step.ResInc_Quantity;
            resource->SetProductionQuantityValue(value, true);
        } else {
            const int value =
                step.ResInc_ForceSetRes ? step.ResInc_Quantity : resource->Quantity() + step.ResInc_Quantity;
            resource->SetQuantityValue(value, true);
        }
        return;
    }
    // On a card the quantity is an addition; the flag that forces a value is not consulted here.
    AddCardResource(ActionContextOf(game), *board, step.ResInc_CardID, step.ResInc_Type, step.ResInc_Quantity);
}

// Disables the buttons on the stacked pages except those the step allows, and records them in the
// step so that UnblockButtons can find them again. Pages pushed later are not covered by this
// walk.
void QV_TutorialStepBehaviour::BlockButtons(QV_TutorialStep& step)
{
    step.DisabledButtons.clear();
    ForEachStackedButton([&step](engine::Button& button) {
        std::vector<TutorialButton*> markers;
        button.GetComponents(markers);
        bool keep = false;
        // A button without a marker is unknown to the tutorial and is therefore blocked.
        if (!markers.empty()) {
            // One fitting marker is enough to keep a button that carries several, and AlwaysKeep
            // holds whichever button the step allows.
            keep = std::any_of(markers.begin(), markers.end(), [&step](const TutorialButton* marker) {
                return marker->ButtonType == step.AllowedButton || marker->AlwaysKeep;
            });
            // When the arrow is tied to a player, the same button of another player is blocked:
            // with ArrowPlayerId 1, a marker for player 2 loses its keep. The first marker alone
            // decides this, and the test also overrules AlwaysKeep.
            if (keep && step.ArrowIsBasedOnPlayerId && markers.front()->PlayerId != step.ArrowPlayerId) keep = false;
        }
        if (keep) return;
        button.SetInteractable(false);
        step.DisabledButtons.emplace_back(&button);
        // The canvas group is switched along with the button; UnblockButtons switches it back
        // through the marker it finds on the button.
        if (!markers.empty() && markers.front()->CanvasGroup) markers.front()->CanvasGroup->interactable = false;
    });
    Orvo::Log::Info("Disabling " + std::to_string(step.DisabledButtons.size()) + " Buttons", Tag());
}

void QV_TutorialStepBehaviour::UnblockButtons(QV_TutorialStep& step)
{
    for (const auto& weak : step.DisabledButtons) {
        engine::Button* button = weak.Get();
        // The page may have been destroyed during the step, taking its button along; such an entry
        // is skipped.
        if (!button) continue;
        button->SetInteractable(true);
        if (auto* marker = button->GetComponent<TutorialButton>(); marker && marker->CanvasGroup)
            marker->CanvasGroup->interactable = true;
    }
    step.DisabledButtons.clear();
}

// The manager --------------------------------------------------------------------------------------------------

QV_TutorialManager::QV_TutorialManager() : m_StepAnalytics(std::make_unique<TutorialStepAnalytics>()) {}
// Defined here, where TutorialStepAnalytics is a complete type, which the unique_ptr holding it
// needs for deletion.
QV_TutorialManager::~QV_TutorialManager() = default;

// Sets up the reactions to a step change after the base class has run, since the step behaviour is
// used here without a null test.
void QV_TutorialManager::Awake()
{
    TutorialManager::Awake();
    // A manager that is not the registered instance stops here, so the events are not handled
    // twice and the hooks are not installed again.
    if (!IsInstanced() || TutorialManager::Instance() != this) return;
    // The left step is reported before anything reacts to the change (the end pop-up, leaving the game).
    m_TutorialBehaviour->TutorialStepChangeEvent.Subscribe([this](engine::Object* sender, const TutorialObject* args) {
        // Both casts have to succeed: the event hands over base types, and the analytics need the
        // tutorial and the details of the change.
        const auto* behaviour = dynamic_cast<TutorialBehaviour*>(sender);
        const auto* change = dynamic_cast<const TutorialStepChangeEventArgs*>(args);
        if (behaviour && behaviour->Data() && change) m_StepAnalytics->OnStepChanged(*behaviour->Data(), *change);
    });
    m_TutorialBehaviour->TutorialStepChangeEvent.Subscribe(
        [this](engine::Object* sender, const TutorialObject* args) { OnTutorialStepChanged(sender, args); });
    // The page, like the achievements below, is looked up at the time of the event, as it need not
    // exist yet when this is subscribed.
    m_TutorialBehaviour->TutorialStepChangeEvent.Subscribe([](engine::Object* sender, const TutorialObject* args) {
        if (UI::TutorialPage* page = Page()) page->OnTutorialStepChange(sender, args);
    });
    m_TutorialBehaviour->TutorialStepChangeEvent.Subscribe([](engine::Object* sender, const TutorialObject* args) {
        if (auto* achievements = Fennick::AchievementModule::AchievementManager::Instance())
            achievements->OnTutorialStepChanged(sender, args);
    });
    InstallHooks();
}

void QV_TutorialManager::Start()
{
    // The pages pushed during a tutorial get their buttons' tutorial marks.
    if (UI::UIManager* pages = UI::UIManager::Instance())
        m_PushToken = pages->OnPagePushed.Subscribe([this](EPage page) {
            // Pages opened before the tutorial began do not come through here; StartTutorial marks
            // those itself.
            if (IsTutorialActive()) {
                TutorialButtonMarkers::MarkPage(page);
                TutorialArrows::MarkPage(page);
            }
        });
}

// The hooks are static and outlive this object, so they are emptied by hand. A hook added to
// InstallHooks has to be cleared here as well, or the interface would keep asking a tutorial that
// has gone.
void QV_TutorialManager::OnDestroy()
{
    // A zero token means that Start found no UI manager and subscribed nothing.
    if (UI::UIManager* pages = UI::UIManager::Instance(); pages && m_PushToken)
        pages->OnPagePushed.Unsubscribe(m_PushToken);
    Unsubscribe();
    UI::UIManager::IsTutorialActive = nullptr;
    UI::QV_GenericPopup::TutorialSkipsConfirmation = nullptr;
    UI::TutorialCardRules::CanSelectCard = nullptr;
    UI::TutorialCardRules::RestrictingSelection = nullptr;
    UI::TutorialCardRules::CanExpandCard = nullptr;
    UI::TutorialCardRules::ForcedOffer = nullptr;
    UI::TutorialCardRules::ForcedBluePlayerActionID = nullptr;
    UI::TutorialCardRules::ForcedActionMultipleChoiceIndex = nullptr;
    UI::TutorialCardRules::CorporationOffer = nullptr;
    UI::TutorialCardRules::AllowsHestrelButton = nullptr;
    UI::TutorialCardRules::BoardStep = nullptr;
    TutorialManager::OnDestroy();
}

// Makes the base manager work with the step behaviour of this file, and so with its way of
// entering and leaving steps.
TutorialStepBehaviour* QV_TutorialManager::CreateStepBehaviour(engine::GameObject* holder)
{
    return holder->AddComponent<QV_TutorialStepBehaviour>();
}

// Fills the functions through which the interface asks the tutorial, without depending on this
// class. They capture nothing and fetch the manager and its step on each call, so they follow step
// changes by themselves. With no active tutorial they give an answer that restricts nothing.
void QV_TutorialManager::InstallHooks()
{
    UI::UIManager::IsTutorialActive = [] {
        TutorialManager* manager = TutorialManager::Instance();
        return manager && manager->IsTutorialActive();
    };
    UI::TutorialCardRules::CanSelectCard = [](int cardId) {
        QV_TutorialManager* manager = QV_TutorialManager::Instance();
        QV_TutorialStep* step = manager && manager->IsTutorialActive() ? manager->CurrentQVStep() : nullptr;
        // An empty list restricts nothing, even with a flag set. With the flag and the ids 12 and
        // 40, card 12 can be selected and card 13 cannot.
        if (!step || !(step->SpecificCardSelection || step->AllowClickOnlyOnSelectedCard) ||
            step->SelectableCardIds.empty())
            return true;
        return std::find(step->SelectableCardIds.begin(), step->SelectableCardIds.end(), cardId) !=
               step->SelectableCardIds.end();
    };
    UI::TutorialCardRules::RestrictingSelection = []() -> std::optional<UI::TutorialCardSelection> {
        QV_TutorialManager* manager = QV_TutorialManager::Instance();
        QV_TutorialStep* step = manager && manager->IsTutorialActive() ? manager->CurrentQVStep() : nullptr;
        // Narrower than CanSelectCard: limiting the clicks alone does not count as a restricted
        // selection here.
        if (!step || !step->SpecificCardSelection || step->SelectableCardIds.empty()) return std::nullopt;
        return UI::TutorialCardSelection{step->SelectableCardIds, step->SelectedAvailableCardIds};
    };
    UI::TutorialCardRules::CanExpandCard = [](int cardId) {
        QV_TutorialManager* manager = QV_TutorialManager::Instance();
        // Outside a tutorial cards open freely; inside one the default turns round and opening is
        // refused unless the step asks for it.
        if (!manager || !manager->IsTutorialActive()) return true;
        // During a tutorial a card opens only at the step that asks for it, and only the step's own cards.
        QV_TutorialStep* step = manager->CurrentQVStep();
        if (!step || !step->BlockUIButtons || step->AllowedButton != ETutorialButtonType::ExpandCard) return false;
        const auto& ids = step->SelectableCardIds;
        // The ids count only if the step limits clicks to its own cards and lists some; otherwise
        // whichever card is clicked may open.
        return !step->AllowClickOnlyOnSelectedCard || ids.empty() ||
               std::find(ids.begin(), ids.end(), cardId) != ids.end();
    };
    UI::TutorialCardRules::ForcedOffer = []() -> std::optional<UI::TutorialCardOffer> {
        QV_TutorialManager* manager = QV_TutorialManager::Instance();
        QV_TutorialStep* step = manager && manager->IsTutorialActive() ? manager->CurrentQVStep() : nullptr;
        // Tests the cards on offer, not the selectable ones: a step may restrict what is picked
        // without replacing what is offered.
        if (!step || !step->SpecificCardSelection || step->AvailableCardIds.empty()) return std::nullopt;
        return UI::TutorialCardOffer{step->AvailableCardIds, step->SelectedAvailableCardIds};
    };
    UI::TutorialCardRules::AllowsHestrelButton = [](bool build) {
        QV_TutorialManager* manager = QV_TutorialManager::Instance();
        QV_TutorialStep* step = manager && manager->IsTutorialActive() ? manager->CurrentQVStep() : nullptr;
        // A step that does not block buttons allows both; one that does allows only the button it
        // names, so build true and build false cannot both pass.
        if (!step || !step->BlockUIButtons) return true;
        return step->AllowedButton ==
               (build ? ETutorialButtonType::BuildOnHestrelTile : ETutorialButtonType::TradeResource);
    };
    UI::TutorialCardRules::BoardStep = []() -> std::optional<UI::TutorialBoardStep> {
        QV_TutorialManager* manager = QV_TutorialManager::Instance();
        QV_TutorialStep* step = manager && manager->IsTutorialActive() ? manager->CurrentQVStep() : nullptr;
        if (!step) return std::nullopt;
        UI::TutorialBoardStep board;
        board.BlocksButtons = step->BlockUIButtons;
        switch (step->AllowedButton) {
        case ETutorialButtonType::TradeFleet: board.Allowed = UI::ETutorialBoardControl::TradeFleet; break;
        case ETutorialButtonType::UseHestrelTile: board.Allowed = UI::ETutorialBoardControl::UseHestrelTile; break;
        case ETutorialButtonType::OpenHestrelTile: board.Allowed = UI::ETutorialBoardControl::OpenHestrelTile; break;
        // Other button types leave Allowed at its initial value; BlocksButtons tells the view
        // whether that matters.
        default: break;
        }
        board.OnlySelectedTiles = step->AllowClickOnlyOnSelectedCard;
        board.SelectedTiles = step->SelectedHestrelsTiles;
        return board;
    };
    UI::TutorialCardRules::ForcedBluePlayerActionID = [] {
        QV_TutorialManager* manager = QV_TutorialManager::Instance();
        QV_TutorialStep* step = manager && manager->IsTutorialActive() ? manager->CurrentQVStep() : nullptr;
        // -1 stands for no forced action, the answer given between steps too.
        return step ? step->ForcedBluePlayerActionID : -1;
    };
    // Taken from the tutorial's set-up, so it already answers before a step is current; an empty
    // list means no offer of its own.
    UI::TutorialCardRules::CorporationOffer = [] {
        QV_TutorialManager* manager = QV_TutorialManager::Instance();
        QV_Tutorial* tutorial = manager && manager->IsTutorialActive() ? manager->CurrentQVTutorial() : nullptr;
        return tutorial ? tutorial->Setup.corporationTypes : std::vector<ECorporationType>{};
    };
    UI::TutorialCardRules::ForcedActionMultipleChoiceIndex = [] {
        QV_TutorialManager* manager = QV_TutorialManager::Instance();
        QV_TutorialStep* step = manager && manager->IsTutorialActive() ? manager->CurrentQVStep() : nullptr;
        return step ? step->ForcedActionMultipleChoiceIndex : -1;
    };
    UI::QV_GenericPopup::TutorialSkipsConfirmation = [] {
        QV_TutorialManager* manager = QV_TutorialManager::Instance();
        QV_TutorialStep* step = manager && manager->IsTutorialActive() ? manager->CurrentQVStep() : nullptr;
        return step && step->SkipActionConfirmation;
    };
}

// Replaces the list only after a successful load; on an error the former list and selection stay
// and the reason is logged.
bool QV_TutorialManager::LoadTutorials()
{
    std::string error;
    auto tutorials = TutorialContent::LoadFromAssets(error);
    if (!tutorials) {
        Orvo::Log::Error("Tutorials: " + error, Tag());
        return false;
    }
    // The selection is an index into the list, so it is cleared before the list is exchanged.
    SetCurrentTutorialIndex(-1);
    AvailableTutorialList = std::make_shared<TutorialList>(std::move(*tutorials));
    return true;
}

// Prepares the settings in a fixed order: set-up record, saved log, game info, then the hand-over
// to the offline table. It needs a selected tutorial with a set-up record and loaded rule data; on
// false no game is started.
bool QV_TutorialManager::LaunchTutorialGame()
{
    QV_Tutorial* tutorial = CurrentQVTutorial();
    GameManager* games = GameManager::Instance();
    if (!tutorial || !tutorial->CustomSetupData || !games || !games->DataSet || !games->StateMachine) {
        Orvo::Log::Error("Cannot launch the tutorial game: no tutorial, set-up or rule data", Tag());
        return false;
    }
    QV_CustomSetupData& record = *tutorial->CustomSetupData;
    // Works on the tutorial's own record, so the copies made from it below all hold the cleaned-up
    // values.
    record.Sanitize();
    DebugInitGameCheats::SetCustomSetupData(std::make_unique<QV_CustomSetupData>(record));
    DebugInitGameCheats::ToggleUseCustomGame(true);

    // Built once and reused when the same tutorial is launched again, which is why the traces of
    // the previous game are reset below.
    if (!tutorial->TutorialGameSetup) tutorial->TutorialGameSetup = MakeTutorialGameSetup(*tutorial, record);
    const std::shared_ptr<Fennick::SaveModule::LocalGameSave>& save = tutorial->TutorialGameSetup;
    // The record starts without a log each time; a tutorial with a saved game takes that game's log and seed.
    save->GameStateBase.reset();
    save->StateSummary.reset();
    if (!tutorial->Save.empty()) {
        Fennick::SaveModule::LocalGameSave saved;
        std::string error;
        if (!Fennick::SaveModule::SaveManager::LoadFromJson(tutorial->Save, saved, error)) {
            Orvo::Log::Error(
                "Cannot launch the tutorial game " + tutorial->ID + ": its saved game cannot be read: " + error, Tag());
            // Takes back the custom set-up installed above; otherwise the next ordinary game could
            // still pick it up.
            DebugInitGameCheats::Clear();
            return false;
        }
        save->GameStateBase = saved.GameStateBase;
        save->GameSeed = saved.GameSeed;
        // A difference is only reported. The game info is given the tutorial's seed further down
        // in either case.
        if (saved.GameSeed != tutorial->GameSeed)
            Orvo::Log::Warning("The saved game of " + tutorial->ID + " has the seed " + std::to_string(saved.GameSeed) +
                                   ", the tutorial forces " + std::to_string(tutorial->GameSeed),
                               Tag());
        const std::size_t events =
            saved.GameStateBase && saved.GameStateBase->Events ? saved.GameStateBase->Events->size() : 0;
        Orvo::Log::Info(
            "The tutorial game " + tutorial->ID + " starts from a saved game of " + std::to_string(events) + " events",
            Tag());
    }

    auto info = std::make_unique<QV_GameInfo>(games->DataSet.get(), save);
    info->ForceGameSeed(tutorial->GameSeed);
    info->SetGameVariant(EGameVariant::Tutorial);
    // The forced cards stay out of the deck: the game's own copy of its variant lists them.
    if (info->GameVariantInfo) {
        // The game being left may still point to the former variant, so it is kept alive until the
        // next launch.
        m_PreviousVariant = std::move(m_Variant);
        // The list of cards to avoid is written into this copy, which leaves the variant in the
        // rule data unchanged for ordinary games.
        m_Variant = std::make_unique<GameVariantDataInfo>(*info->GameVariantInfo);
        // Called directly to fill the new copy; m_Variant has to be set first, as the method does
        // nothing without it.
        OnCreateGameData();
        // A plain pointer: the manager stays the owner, and its copy has to live as long as this
        // game info uses it.
        info->GameVariantInfo = m_Variant.get();
    }
    info->BoardType = record.BoardType;
    info->UseBeginnerCorporation = record.UseBeginnerCorp;
    info->ShuffleCorporations = record.ShuffleCorporations;
    info->UseOndrelPhase = record.UseOndrelPhase;
    info->UseDrovia = record.UseDrovia;
    info->UseHestrels = record.UseHestrels;
    info->UseDroviaSolarPhase = record.UseDroviaSolarPhase;
    info->IsDraftUsed = record.IsDraftUsed;
    info->ExtensionActionCards = record.CardsDecks;
    info->ExtensionCorporationCards = record.CorporationDecks;
    info->GameName = tutorial->ID;
    if (const auto* version = Fennick::VersionModule::VersionManager::ApplicationVersionNumber())
        info->GameVersionCreated = version->GetVersionShortStr();
    // A saved game keeps its own turn order; a new one plays in seat order.
    const auto& base = info->GameState ? info->GameState->Base() : nullptr;
    // An order found in a saved log means the game is already under way and must not be set back
    // to the first seat.
    if (!base || !base->NextPlayers || base->NextPlayers->empty()) info->SetNextPlayers(info->GetPlayersLocalIDs());
    // The settings a local table is created with: two seats, not ranked, the tutorial's turn time-out.
    Fennick::CorvaneModule::GameConfiguration configuration;
    configuration.name = tutorial->ID;
    configuration.maxPlayers = 2;
    configuration.minKarma = 1;
    configuration.rated = false;
    configuration.timeout = tutorial->GameTime;
    info->SetGameInfo(configuration, info->GameID);
    info->m_CustomSetupData = std::make_unique<QV_CustomSetupData>(record);
    // Asks for the selected tutorial at each call rather than holding a pointer to the present
    // one, which would dangle once the list is reloaded.
    info->TutorialCustomSetup = [] {
        QV_TutorialManager* manager = QV_TutorialManager::Instance();
        QV_Tutorial* current = manager ? manager->CurrentQVTutorial() : nullptr;
        return current ? current->CustomSetupData.get() : nullptr;
    };
    info->TutorialAIValues = []() -> const AIValuesDataSet* {
        QV_TutorialManager* manager = QV_TutorialManager::Instance();
        QV_TutorialStep* step = manager && manager->IsTutorialActive() ? manager->CurrentQVStep() : nullptr;
        // Null means that no weights are imposed and the ordinary ones apply.
        return step ? step->OverridingAIValues() : nullptr;
    };
    Orvo::Log::Info("Create offline game " + tutorial->ID, Tag());
    // The table takes over the settings here, so info is empty from this line on. This comes
    // before the scene is loaded, as the new game finds its settings through the table.
    Fennick::DebugModule::OfflineGameTable::Shared().Install(std::move(info));
    games->SetCurrentGame(nullptr);
    games->LoadGamescene(nullptr);
    return true;
}

void QV_TutorialManager::StartTutorial()
{
    // Without a running game there is nothing to attach to, and the call has no effect.
    if (QV_Game* game = RunningGame()) StartTutorial(*game);
}

// Attaches the tutorial to a game that exists. The base class is started last, when the settings,
// the page, the listeners and the tile rules are in place for the first step.
void QV_TutorialManager::StartTutorial(QV_Game& game)
{
    if (Fennick::SaveModule::BaseConfiguration* configuration = Configuration()) {
        auto& user = configuration->UserData;
        auto& settings = configuration->Settings;
        // Kept only once until ExitTutoGame gives them back. A second start without an exit would
        // otherwise keep the tutorial's own values, such as the sorting None, as the player's.
        if (!m_SettingsKept) {
            m_PreviousCardSorting = user.CardSortingMethod;
            m_PreviousPlayedCardSorting = user.PlayedCardSortingMethod;
            m_PreviousCardSortingModifier = user.CardSortingModifier;
            m_PreviousPlayedCardSortingModifier = user.PlayedCardSortingModifier;
            m_PreviousDoDisableConfirmDialogs = settings.DoDisableConfirmDialogs;
            m_PreviousAnimationSettings = settings.AnimationSpeedFactor;
            m_SettingsKept = true;
        }
        user.CardSortingMethod = Fennick::SaveModule::ESortingMethod::None;
        user.PlayedCardSortingMethod = Fennick::SaveModule::ESortingMethod::None;
        user.CardSortingModifier = 0;
        user.PlayedCardSortingModifier = 0;
        settings.DoDisableConfirmDialogs = false;
        // A copy that plays every animation: the speed list's own entry stays as it is.
        auto everyAnimation = std::make_shared<Fennick::Variables::AnimationSpeedVariable>(
            settings.AnimationSpeedFactor ? *settings.AnimationSpeedFactor
                                          : Fennick::Variables::AnimationSpeedVariable{});
        // Changed in the copy alone; the kept pointer still leads to the player's entry.
        everyAnimation->Value.skip = Fennick::Variables::EAnimationSkipType::None;
        settings.AnimationSpeedFactor = everyAnimation;
    }
    if (UI::UIManager* pages = UI::UIManager::Instance()) {
        pages->Push(EPage::TutorialPage, true, nullptr);
        if (UI::TutorialPage* page = Page()) page->HideBlocker();
    }
    // Has to run while m_Game is still the former game, since that is where the old listeners and
    // tile rules are removed.
    Unsubscribe();
    m_Game = &game;
    m_GameLeftToken = game.OnGameLeft.Subscribe([this] { OnGameLeft(); });
    m_CreateDataToken = game.OnCreateGameData.Subscribe([this] { OnCreateGameData(); });
    // The views of this game ask the tutorial while it runs.
    game.Views().IsTutorialActive = [] {
        TutorialManager* manager = TutorialManager::Instance();
        return manager && manager->IsTutorialActive();
    };
    game.Views().TutorialStepPausesFlow = [] {
        QV_TutorialManager* manager = QV_TutorialManager::Instance();
        QV_TutorialStep* step = manager && manager->IsTutorialActive() ? manager->CurrentQVStep() : nullptr;
        return step && step->PauseGameFlowOnStep;
    };
    // Read after Unsubscribe, which has put the board's own answers back if the same game is
    // started twice; otherwise the new tile rules would be wrapped round the old ones, which the
    // next line destroys.
    m_BoardTilePlacement = game.Views().TilePlacementGame;
    m_TilePlacement = std::make_unique<TutorialTilePlacement>(m_BoardTilePlacement);
    game.Views().TilePlacementGame = m_TilePlacement.get();
    if (UI::UIManager* pages = UI::UIManager::Instance())
        for (EPage page : pages->GetStack()) {
            // The handler from Start deals with pages as they are pushed, so the ones already open
            // are marked here.
            TutorialButtonMarkers::MarkPage(page);
            TutorialArrows::MarkPage(page);
        }
    TutorialManager::StartTutorial();
}

void QV_TutorialManager::OnCreateGameData()
{
    if (!m_Variant) return;
    // Replaces the whole list, so calling it again leaves no cards of a former tutorial behind.
    m_Variant->CardsToAvoidInDeck = GetForcedCards();
}

void QV_TutorialManager::StopTutorial()
{
    // Only moves off the last step; putting things back is left to OnTutorialStepChanged, which
    // reacts to a change without a next step.
    if (m_TutorialBehaviour) m_TutorialBehaviour->MoveToStep(-1);
}

// Collects the cards the tutorial hands out itself, so that they are not drawn from the deck as
// well. Ids appear once, in the order first met: initial cards 5 and 9 with a step offering 9 and
// 12 give 5, 9, 12.
std::vector<int> QV_TutorialManager::GetForcedCards() const
{
    std::vector<int> cards;
    QV_Tutorial* tutorial = CurrentQVTutorial();
    if (!tutorial) return cards;
    auto add = [&cards](const std::vector<int>& ids) {
        for (int id : ids)
            if (std::find(cards.begin(), cards.end(), id) == cards.end()) cards.push_back(id);
    };
    add(tutorial->Setup.InitialCards);
    for (const auto& step : tutorial->StepList) {
        auto* typed = dynamic_cast<QV_TutorialStep*>(step.get());
        if (!typed) continue;
        // The cards on offer count only for a step that restricts the selection, the same
        // condition ForcedOffer uses.
        if (typed->SpecificCardSelection) add(typed->AvailableCardIds);
        if (!typed->Dependencies) continue;
        // Cards forced by a dependency count whatever the step's selection flag says.
        for (const auto& dependency : *typed->Dependencies)
            if (auto* forced = dynamic_cast<ForceCardAvailableDependency*>(dependency.get()))
                add(forced->m_AvailableCardIds);
    }
    return cards;
}

void QV_TutorialManager::OnGameLeft()
{
    // The listener is removed and its token cleared first, so Unsubscribe does not remove it a
    // second time when the tutorial is wound up.
    if (m_Game && m_GameLeftToken) m_Game->OnGameLeft.Unsubscribe(m_GameLeftToken);
    m_GameLeftToken = 0;
    StopTutorial();
}

// Handles the end of a tutorial. An abandoned one is wound up at once; a completed one is noted
// and then offers the next tutorial, or the way out after the last.
void QV_TutorialManager::OnTutorialStepChanged(engine::Object* sender, const TutorialObject* args)
{
    Tutorial* current = CurrentTutorial();
    auto* behaviour = dynamic_cast<TutorialBehaviour*>(sender);
    const auto* change = dynamic_cast<const TutorialStepChangeEventArgs*>(args);
    // The views that follow the step (the enlarged Hestrel tile's buttons) look again.
    if (!UI::TutorialCardRules::OnStepChanged.Empty()) UI::TutorialCardRules::OnStepChanged.Raise();
    // Goes on only for the end of the selected tutorial: a change with a next step is ordinary
    // progress.
    if (!current || !behaviour || behaviour->Data() != current || !change || change->NextStep) return;
    if (!change->IsPreviousStepComplete) {
        ExitTutoGame();
        return;
    }
    // A completed tutorial is done for the first-run offer; leaving the game saves it with the settings put back.
    if (current->IsCompleted)
        if (Fennick::SaveModule::BaseConfiguration* configuration = Configuration())
            configuration->Settings.TutorialDone = true;
    QV_Game* game = RunningGame();
    // Holds the game behind the pop-up until the player answers.
    if (game && game->GetGameFlow()) game->GetGameFlow()->Pause();
    const int index = CurrentTutorialIndex();
    // With four tutorials, index 2 has a successor because 3 is less than 4, while index 3 has
    // none.
    const bool hasNext = AvailableTutorialList && index + 1 < static_cast<int>(AvailableTutorialList->size());
    auto leave = [this] {
        // The exit comes before quitting: it removes the OnGameLeft listener, so leaving the game
        // does not stop the tutorial a second time.
        ExitTutoGame();
        if (QV_Game* running = RunningGame())
            running->QuitGame(false, static_cast<int>(EPage::BackgroundPage), nullptr);
    };
    UI::GenericPopupInfo info;
    // The message is already translated text, not a key to look up.
    info.MessageIsText = true;
    if (hasNext) {
        auto* next = dynamic_cast<QV_Tutorial*>((*AvailableTutorialList)[std::size_t(index + 1)].get());
        const std::string title =
            LocalizationInterface::GetLocalizedText(next ? next->TitleLocalization : std::string());
        const std::string message = Orvo::Format(LocalizationInterface::GetLocalizedText("Tutorial/nextStep"), title);
        // The index is captured by value, as the answer comes after this method has returned. The
        // next tutorial is selected before quitting, because the launch that follows reads the
        // current selection.
        info.YesButtonCallback = [this, index] {
            ExitTutoGame();
            SelectTutorial(index + 1);
            if (QV_Game* running = RunningGame())
                running->QuitGame(false, -1, [] {
                    // Launched from the quit callback instead of directly, so the new game is not
                    // set up while the old one is still being left.
                    if (QV_TutorialManager* manager = QV_TutorialManager::Instance()) manager->LaunchTutorialGame();
                });
        };
        info.NoButtonCallback = leave;
        UI::GenericPopup::Show(UI::EGenericPopupPreset::YesNo, "", message, info);
        return;
    }
    // Both callbacks lead out, whichever of them the pop-up's single button uses.
    info.YesButtonCallback = leave;
    info.OkButtonCallback = leave;
    UI::GenericPopup::Show(UI::EGenericPopupPreset::YesOnly, "",
                           LocalizationInterface::GetLocalizedText("Tutorial/tutoEnd"), info);
}

void QV_TutorialManager::Unsubscribe()
{
    // The pointer is only compared until it proves to be the running game. A game that has gone is
    // not touched; its listeners went with it.
    if (m_Game && m_Game == RunningGame()) {
        if (m_GameLeftToken) m_Game->OnGameLeft.Unsubscribe(m_GameLeftToken);
        if (m_CreateDataToken) m_Game->OnCreateGameData.Unsubscribe(m_CreateDataToken);
        // The board's answers return only if the tutorial's are still in place; a replacement made
        // by someone else since is left alone.
        if (m_TilePlacement && m_Game->Views().TilePlacementGame == m_TilePlacement.get())
            m_Game->Views().TilePlacementGame = m_BoardTilePlacement;
    }
    // Cleared in both cases, which makes further calls harmless.
    m_GameLeftToken = m_CreateDataToken = 0;
    m_Game = nullptr;
}

// Winds the tutorial up, whether completed or abandoned. It can run more than once, as the
// settings go back only while they are marked as kept.
void QV_TutorialManager::ExitTutoGame()
{
    Unsubscribe();
    if (Fennick::SaveModule::BaseConfiguration* configuration = Configuration()) {
        if (m_SettingsKept) {
            auto& user = configuration->UserData;
            configuration->Settings.DoDisableConfirmDialogs = m_PreviousDoDisableConfirmDialogs;
            configuration->Settings.AnimationSpeedFactor = m_PreviousAnimationSettings;
            user.CardSortingMethod = m_PreviousCardSorting;
            user.PlayedCardSortingMethod = m_PreviousPlayedCardSorting;
            user.CardSortingModifier = m_PreviousCardSortingModifier;
            user.PlayedCardSortingModifier = m_PreviousPlayedCardSortingModifier;
            m_SettingsKept = false;
        }
        // Set on an early exit too, unlike TutorialDone, which needs a completed tutorial.
        configuration->UserData.IsTutorialComplete = true;
        // Saved after the settings are back, so the tutorial's temporary values are not what gets
        // stored.
        if (ApplicationManager* app = ApplicationManager::Instance()) app->SaveGameConfiguration();
    }
    // Without this the next game would start from the tutorial's set-up. A following tutorial
    // installs its own at launch.
    DebugInitGameCheats::Clear();
    if (UI::UIManager* pages = UI::UIManager::Instance(); pages && pages->IsPageInStack(EPage::TutorialPage))
        pages->Pop(EPage::TutorialPage);
}

bool QV_TutorialManager::IsTutorialButtonInteractable(const TutorialButton* button) const
{
    QV_TutorialStep* step = button ? CurrentQVStep() : nullptr;
    // Narrower than the test in BlockButtons: AlwaysKeep and the player id are ignored, and a step
    // that blocks nothing gives false, as does a null button.
    return step && step->BlockUIButtons && step->AllowedButton == button->ButtonType;
}

void TutorialScrollbar::Awake()
{
    // A scrollbar that was assigned beforehand is kept; the search covers only the object itself.
    if (!Scrollbar) Scrollbar = GetGameObject()->GetComponent<engine::Scrollbar>();
}

}  // namespace Fennick::TutorialModule
