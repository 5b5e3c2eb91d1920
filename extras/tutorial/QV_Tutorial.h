// The game's tutorial over the framework: tutorials that carry a prepared game, steps with the options the game
// and its pages read while the step runs, the step behaviour that applies and undoes them, and the manager that
// launches the tutorial game, starts the tutorial when it begins and puts the user's settings back at its end.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/WeakRef.h"
#include "engine/ui/Selectable.h"
#include "extras/tutorial/TutorialFramework.h"
#include "foundation/EnumInfo.h"
#include "model/AIPlayerDynamicValues.h"
#include "model/QV_CustomSetupData.h"
#include "model/QV_RulesTypes.h"
#include "saves/BaseConfiguration.h"
#include "saves/DesignerVariables.h"
#include "saves/UserGameData.h"
#include "ui/common/EPage.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

class QV_Game;
class ITilePlacementGame;
struct GameVariantDataInfo;

namespace Fennick::SaveModule {
class LocalGameSave;
}  // namespace Fennick::SaveModule

namespace Fennick::TutorialModule {

enum class ETutorialPopupType : std::int32_t { None = 0, Centered = 1, Top = 2, Left = 3, Right = 4 };
ORVO_ENUM(ETutorialPopupType, None, Centered, Top, Left, Right)

enum class ETutorialButtonType : std::int32_t {
    None = -1,
    Default = 0,
    ConfirmCorporation,
    SelectCard,
    BuyCards,
    GenericPopupButton,
    ProjectCardHand,
    ExpandSpecificCard,
    UseCard,
    NextCardArrow,
    StandardProjectTopButton,
    CityStandardProject,
    GreeneryStandardProject,
    OceanStandardProject,
    MilestoneTopButton,
    TerraformerMilestone,
    AwardTopButton,
    PlayerTabSkipTurnButton,
    P_Tray_PlantConvertion,
    P_Tray_HeatConvertion,
    P_Tray_PlayerCards,
    P_Tray_CardResources,
    P_Tray_AvailableActions,
    ExpandCard,
    SelectBlueAction,
    PayWithResources,
    SellPatentStandardProject,
    PowerPlantStandardProject,
    AsteroidStandardProject,
    SelectCorporation,
    LandlordAward,
    P_Tray_AvailableEffects,
    CloseEffects,
    ConfirmAddRessourceToCard,
    ConfirmCardActionSelection,
    ScoreboardDone,
    SellCard,
    AirScrappingStandardProject,
    DroviaSolarPhase,
    ValidSolarPhase,
    HeatSolarPhase,
    OceanSolarPhase,
    OxygenSolarPhase,
    BuildOnHestrelTile,
    TradeFleet,
    TradeResource,
    ConfirmTrade,
    ConfirmPopup,
    UseHestrelTile,
    HestrelsBoard,
    P_Tray_Logger,
    OpenHestrelTile,
    ResultPageInspectBoard,
};
ORVO_ENUM(ETutorialButtonType, None, Default, ConfirmCorporation, SelectCard, BuyCards, GenericPopupButton,
          ProjectCardHand, ExpandSpecificCard, UseCard, NextCardArrow, StandardProjectTopButton, CityStandardProject,
          GreeneryStandardProject, OceanStandardProject, MilestoneTopButton, TerraformerMilestone, AwardTopButton,
          PlayerTabSkipTurnButton, P_Tray_PlantConvertion, P_Tray_HeatConvertion, P_Tray_PlayerCards,
          P_Tray_CardResources, P_Tray_AvailableActions, ExpandCard, SelectBlueAction, PayWithResources,
          SellPatentStandardProject, PowerPlantStandardProject, AsteroidStandardProject, SelectCorporation,
          LandlordAward, P_Tray_AvailableEffects, CloseEffects, ConfirmAddRessourceToCard, ConfirmCardActionSelection,
          ScoreboardDone, SellCard, AirScrappingStandardProject, DroviaSolarPhase, ValidSolarPhase, HeatSolarPhase,
          OceanSolarPhase, OxygenSolarPhase, BuildOnHestrelTile, TradeFleet, TradeResource, ConfirmTrade, ConfirmPopup,
          UseHestrelTile, HestrelsBoard, P_Tray_Logger, OpenHestrelTile, ResultPageInspectBoard)

// The kind of a pointer shown during a step; each arrow object names one, each step the one it points at.
enum class ETutorialArrow : std::int32_t {
    None,
    GlobalParameters,
    PlayerTab,
    BeginnerCorporation,
    ConfirmCorporationSelection,
    SelectHandDeck,
    PlayerBoard,
    PlayerBoardMC,
    PlayerBoardResources,
    PlayerBoardVP,
    PlayerBoardAction,
    PlayerBoardEffect,
    PlayerTabButton,
    ResearchPhaseFirstCard,
    ResearchPhaseBuy,
    HandCard,
    CardRequirement,
    StandardProject,
    Milestones,
    Awards,
    StandardProjectCity,
    StandardProjectGreenery,
    StandardProjectAquifer,
    CityPlacement,
    OceanPlacement,
    GreeneryPlacement,
    FirstAction,
    PlantConversion,
    HeatConversion,
    SecondAction,
    CardTag,
    CardArrowRight,
    MilestonesTerraformer,
    UseCard,
    PlayerTabButton2,
    CardTag2,
    StandardProjectSellPatent,
    StandardProjectPowerPlant,
    StandardProjectAsteroid,
    StandardProjectSellPatentConfirmation,
    StandardProjectSellPatentSell,
    CorporationDescription,
    CorporationStartingEffects,
    CardCost,
    CardEffects,
    CardInfoButton,
    CardVictoryPoints,
    CardAction,
    CardDecreaseCost,
    CardResourceProductionRequirement,
    LandlordAward,
    FirstEffect,
    CloseEffects,
    ThirdAction,
    FourthAction,
    ActionPlayerSelect,
    GPOcean,
    GPOxygen,
    GPOxygenBonus,
    GPTemperature,
    GPTemperatureBonus,
    GPGeneration,
    PlayerBoardProduction,
    SecondAddResourceChoice,
    ThirdAddResourceChoice,
    CardVictoryPoints2,
    BlueCardEffect,
    GPDroviaScale,
    StandardProjectAirScrapping,
    SelectDroviaInSolarPhase,
    ValidSolarPhase,
    HestrelBoard,
    HestrelTile,
    BuildSlot,
    BuildButton,
    ConfirmBuildButton,
    TradeFleet,
    TradeIncome,
    ProductionMarker,
    TradeValue,
    TradeResource,
    ConfirmTradeButton,
    FeedbackHestrelBonus,
    HestrelBonus,
    MultipleBuildSlots,
    FirstBuiltHestrel,
    UseHestrelTile,
    PassTurn,
    ResultPageDone,
    DroviaBonus,
};
ORVO_ENUM(ETutorialArrow, None, GlobalParameters, PlayerTab, BeginnerCorporation, ConfirmCorporationSelection,
          SelectHandDeck, PlayerBoard, PlayerBoardMC, PlayerBoardResources, PlayerBoardVP, PlayerBoardAction,
          PlayerBoardEffect, PlayerTabButton, ResearchPhaseFirstCard, ResearchPhaseBuy, HandCard, CardRequirement,
          StandardProject, Milestones, Awards, StandardProjectCity, StandardProjectGreenery, StandardProjectAquifer,
          CityPlacement, OceanPlacement, GreeneryPlacement, FirstAction, PlantConversion, HeatConversion, SecondAction,
          CardTag, CardArrowRight, MilestonesTerraformer, UseCard, PlayerTabButton2, CardTag2,
          StandardProjectSellPatent, StandardProjectPowerPlant, StandardProjectAsteroid,
          StandardProjectSellPatentConfirmation, StandardProjectSellPatentSell, CorporationDescription,
          CorporationStartingEffects, CardCost, CardEffects, CardInfoButton, CardVictoryPoints, CardAction,
          CardDecreaseCost, CardResourceProductionRequirement, LandlordAward, FirstEffect, CloseEffects, ThirdAction,
          FourthAction, ActionPlayerSelect, GPOcean, GPOxygen, GPOxygenBonus, GPTemperature, GPTemperatureBonus,
          GPGeneration, PlayerBoardProduction, SecondAddResourceChoice, ThirdAddResourceChoice, CardVictoryPoints2,
          BlueCardEffect, GPDroviaScale, StandardProjectAirScrapping, SelectDroviaInSolarPhase, ValidSolarPhase,
          HestrelBoard, HestrelTile, BuildSlot, BuildButton, ConfirmBuildButton, TradeFleet, TradeIncome,
          ProductionMarker, TradeValue, TradeResource, ConfirmTradeButton, FeedbackHestrelBonus, HestrelBonus,
          MultipleBuildSlots, FirstBuiltHestrel, UseHestrelTile, PassTurn, ResultPageDone, DroviaBonus)

enum class ETutorialScrollbarType : std::int32_t { StandardProject = 0, Milestones = 1, Awards = 2 };
ORVO_ENUM(ETutorialScrollbarType, StandardProject, Milestones, Awards)

// Per-tutorial restrictions read by the tutorial manager, tile placement and the corporation choice.
struct TutorialSetup {
    std::vector<int> NonAllowedAITilePlacement;
    std::vector<int> InitialCards;
    std::vector<ECorporationType> corporationTypes;
};

class QV_TutorialStep : public TutorialStep {
public:
    bool PauseGameFlowOnStep = false;
    float StepStartTime = 0.f, StepEndTime = 0.f, StepTotalTime = 0.f;
    std::string AmplitudeStepID;
    bool ResInc_Use = false;
    bool ResInc_ForceSetRes = false;
    int ResInc_TargetPlayerID = 0;
    int ResInc_CardID = -1;
    bool ResInc_IsProd = false;
    EResourceType ResInc_Type = EResourceType::MegaCredit;
    int ResInc_Quantity = 0;
    ETutorialPopupType PopupType = ETutorialPopupType::None;
    bool ShowTitle = false;
    std::string TitleTermId;
    bool OverrideForMobile = false;
    ETutorialPopupType MobilePopupType = ETutorialPopupType::None;
    std::string MobileMessageTermId;
    bool ShowMessage = true;
    std::string MessageTermId;
    bool ShowButton = false;
    std::string ButtonLabelTermId = "Menus/OK";
    bool ForceTilePosition = false;
    std::vector<int> ForcedTilePositions;
    bool BlockUIButtons = false;
    ETutorialButtonType AllowedButton = ETutorialButtonType::None;
    bool AllowClickOnlyOnSelectedCard = false;
    bool ActivateBlocker = false;
    bool UseBlackOpacity = false;
    std::vector<engine::WeakRef<engine::Button>> DisabledButtons;
    bool SpecificCardSelection = false;
    bool ShowArrowOnlyForSpecificCard = false;
    std::vector<int> AvailableCardIds;
    std::vector<int> SelectableCardIds;
    std::vector<int> SelectedAvailableCardIds;
    std::vector<ECorporationType> SelectedCorporationCards;
    std::vector<EHestrelType> SelectedHestrelsTiles;
    ETutorialArrow ArrowType = ETutorialArrow::None;
    bool ArrowIsCallToAction = false;
    bool ArrowIsBasedOnPlayerId = false;
    int ArrowPlayerId = 0;
    bool HideHUDBlackOverlay = false;
    bool ClosePage = false;
    EPage PageToClose{};
    bool SkipActionConfirmation = false;
    int ForcedBluePlayerActionID = -1;
    int ForcedActionMultipleChoiceIndex = -1;
    // The weights every AI seat plays by while the step runs, in place of its level's.
    bool OverrideAIValuesDataSet = false;
    std::shared_ptr<const ::AIValuesDataSet> AIValuesDataSet;

    // The step's weights when it asks for them to stand in for the levels'; none otherwise.
    const ::AIValuesDataSet* OverridingAIValues() const
    {
        return OverrideAIValuesDataSet ? AIValuesDataSet.get() : nullptr;
    }
};

class QV_Tutorial : public Tutorial {
public:
    int HumanPlayerId = 1;
    int GameTime = 1800;
    int GameSeed = 0;
    TutorialSetup Setup;
    std::string TitleLocalization;
    // The prepared game: its set-up record (seats, board, decks, corporations, starting state).
    std::shared_ptr<QV_CustomSetupData> CustomSetupData;
    // A saved local game in the saves' text form; when there is one the tutorial game starts from its event log
    // and its seed, replayed up to where the learner takes over.
    std::string Save;
    // The tutorial game's record: its settings and seats, and at launch the event log to replay. Made from the
    // set-up record's seats when the tutorials are read.
    std::shared_ptr<Fennick::SaveModule::LocalGameSave> TutorialGameSetup;

    QV_TutorialStep* CurrentQVStep() const { return dynamic_cast<QV_TutorialStep*>(CurrentStep()); }
};

// Marks a button with its tutorial kind; put on the pages' buttons when they are pushed (TutorialButtonMarkers).
class TutorialButton : public engine::MonoBehaviour {
public:
    ETutorialButtonType ButtonType = ETutorialButtonType::None;
    bool AlwaysKeep = false;
    engine::CanvasGroup* CanvasGroup = nullptr;
    int PlayerId = 0;
};

// Marks a scroll bar with its kind, for the steps that scroll it (the scroll bar of the same object).
class TutorialScrollbar : public engine::MonoBehaviour {
public:
    ETutorialScrollbarType ScrollbarType = ETutorialScrollbarType::StandardProject;
    engine::WeakRef<engine::Scrollbar> Scrollbar;

protected:
    void Awake() override;
};

class QV_TutorialStepBehaviour : public TutorialStepBehaviour {
public:
    QV_TutorialStep* QVData() const { return dynamic_cast<QV_TutorialStep*>(Data); }

protected:
    void CustomEnterStep() override;
    void CustomExitStep() override;

private:
    void ApplyResourceIncrease(const QV_TutorialStep& step);
    void BlockButtons(QV_TutorialStep& step);
    void UnblockButtons(QV_TutorialStep& step);
    void ImposeAIValues(const QV_TutorialStep& step);
    void RestoreAIValues();

    // The AI seats' own weights, kept while the step's stand in for them.
    std::vector<std::pair<int, std::shared_ptr<const AIPlayerDynamicValues>>> m_KeptAIValues;
    QV_Game* m_AIValuesGame = nullptr;
};

class TutorialStepAnalytics;

class QV_TutorialManager : public TutorialManager {
public:
    QV_TutorialManager();
    ~QV_TutorialManager() override;
    static QV_TutorialManager* Instance() { return dynamic_cast<QV_TutorialManager*>(TutorialManager::Instance()); }

    QV_Tutorial* CurrentQVTutorial() const { return dynamic_cast<QV_Tutorial*>(CurrentTutorial()); }
    QV_TutorialStep* CurrentQVStep() const
    {
        QV_Tutorial* tutorial = CurrentQVTutorial();
        return tutorial ? tutorial->CurrentQVStep() : nullptr;
    }

    // Reads the authored tutorials ("ui/Tutorials.json" under the assets) into the available list.
    bool LoadTutorials();
    // Creates and loads the prepared game of the current tutorial; false (logged) when none can start.
    bool LaunchTutorialGame();
    // Prepares the running tutorial game and its interface, then starts the tutorial.
    void StartTutorial() override;
    void StartTutorial(QV_Game& game);
    void StopTutorial();
    std::vector<int> GetForcedCards() const;
    void ExitTutoGame();
    bool IsTutorialButtonInteractable(const TutorialButton* button) const;
    QV_Game* TutorialGame() const { return m_Game; }

    // The user's settings kept while the tutorial runs.
    bool m_PreviousDoDisableConfirmDialogs = false;
    std::shared_ptr<Fennick::Variables::AnimationSpeedVariable> m_PreviousAnimationSettings;
    Fennick::SaveModule::ESortingMethod m_PreviousCardSorting{}, m_PreviousPlayedCardSorting{};
    int m_PreviousCardSortingModifier = 0, m_PreviousPlayedCardSortingModifier = 0;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    TutorialStepBehaviour* CreateStepBehaviour(engine::GameObject* holder) override;

private:
    void OnTutorialStepChanged(engine::Object* sender, const TutorialObject* args);
    void OnGameLeft();
    void OnCreateGameData();
    void Unsubscribe();
    void InstallHooks();

    QV_Game* m_Game = nullptr;
    std::unique_ptr<TutorialStepAnalytics> m_StepAnalytics;
    bool m_SettingsKept = false;
    // The variant of the tutorial game, and that of the game before it (kept until the next launch).
    std::unique_ptr<GameVariantDataInfo> m_Variant, m_PreviousVariant;
    std::unique_ptr<ITilePlacementGame> m_TilePlacement;
    ITilePlacementGame* m_BoardTilePlacement = nullptr;
    engine::EventToken m_GameLeftToken = 0, m_CreateDataToken = 0, m_PushToken = 0;
};

}  // namespace Fennick::TutorialModule
