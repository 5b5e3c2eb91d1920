// The strip at the bottom of the HUD with the displayed player's board: corporation, one row per standard
// resource with stock and production, cards in hand, the counts of the cards played, victory points, the
// plant and heat conversion buttons and the buttons of the player's card pages. It reads the player's live
// board and writes nothing; its only way into the rules is the conversion it hands to the current seat.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Tween.h"
#include "ui/common/EPage.h"
#include "ui/common/kit/HUDAnimationDataSet.h"
#include "ui/hud/HUD_PlayerTabResource.h"

class QV_PlayerBoardData;
class QV_PlayerResourceData;

namespace UI {

class HUDPage;

class HUD_PlayerTray;

// A tray button that opens or closes one page for the displayed player. Its selected look shows while its page is
// open and while the pointer holds it down.
class HUD_TogglePopupButton : public engine::MonoBehaviour,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler {
public:
    EPage PageType{};
    engine::Button* OpenButton = nullptr;
    // Shown while the button is selected or pressed; may be absent.
    engine::GameObject* SelectedStateObjects = nullptr;
    bool m_IsPressed = false;
    bool m_IsSelected = false;
    // The tray the clicks go to.
    HUD_PlayerTray* m_Tray = nullptr;

    EPage GetPageType() const { return PageType; }
    void EnableSelectedState(bool selected);
    void EnableButton(bool enabled);
    void OnPress();
    void OnRelease();
    // The button's click: the tray opens or closes the page.
    void OnClick();
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void RefreshSelectedState();
    engine::EventToken m_ClickToken = 0;
};

class HUD_PlayerTray : public engine::MonoBehaviour {
public:
    std::vector<HUD_PlayerTabResource*> m_Resources;
    engine::CanvasGroup* m_PlantConversion = nullptr;
    engine::CanvasGroup* m_HeatConversion = nullptr;
    engine::Button* m_PlantConversionButton = nullptr;
    engine::Button* m_HeatConversionButton = nullptr;
    bool m_LockConversionButton = false;
    std::vector<EResourceType> m_ConvertibleResources{EResourceType::Plant, EResourceType::Heat};
    engine::Text* m_NumbHandCardTxt = nullptr;
    engine::Text* m_CorporationName = nullptr;
    engine::Text* m_PlayerName = nullptr;
    engine::Text* m_NumberofCardResources = nullptr;
    engine::Text* m_NumberOfCardTagsText = nullptr;
    engine::Text* m_NumberOfCardActionsText = nullptr;
    engine::Text* m_NumberOfCardEffectsText = nullptr;
    engine::Text* m_NumberOfVictoryPointsText = nullptr;
    engine::Text* m_VovavedavuroRatingText = nullptr;
    std::vector<engine::Image*> m_ColorChangingImages;
    std::vector<engine::Image*> m_ColorHighlightImages;
    std::vector<HUD_TogglePopupButton*> m_TogglePopupButtons;
    int m_InitialCardEffects = 0;
    QV_PlayerBoardData* PlayerData = nullptr;
    // Feedback parts: the energy-to-heat arrow, the victory-point gain and loss marks, the floating counts of the
    // hand, of the cards played and of the card resources, and the marks of what a card would change or misses.
    engine::GameObject* m_ArrowColor = nullptr;
    engine::GameObject* m_AnimatedArowContainer = nullptr;
    engine::Image* m_VictoryPointsGain = nullptr;
    engine::Image* m_VictoryPointsLoss = nullptr;
    engine::Text* m_HandCardText = nullptr;
    engine::Text* m_TxtCardGainAmount = nullptr;
    engine::Text* m_TxtResourcesInventoryAnimAmount = nullptr;
    engine::Image* m_CardResourcesGain = nullptr;
    engine::Image* m_CardActionsGain = nullptr;
    engine::Image* m_CardEffectsGain = nullptr;
    engine::Image* m_CardTagsMissingReq = nullptr;
    engine::Image* m_CardResourcesMissingReq = nullptr;
    engine::Button* m_HandCardsButton = nullptr;
    // The corporation's logo and the button on its name that opens its card.
    engine::Image* m_CorporationImage = nullptr;
    engine::Button* m_CorporationButton = nullptr;
    // Opens the Hestrel board for the displayed seat; only in games with the Hestrels.
    engine::GameObject* m_HestrelsBoardButton = nullptr;
    // The page buttons above the tray (the discard pile and the robots' cards), switched together.
    engine::GameObject* m_MenusButtons = nullptr;
    bool m_MenusButtonsOn = false;
    // The robots' cards button; shown only to a seat that has played the robots.
    engine::GameObject* m_SelfReplicatedRobotDisabledObject = nullptr;
    engine::Button* m_UsedCardsButton = nullptr;
    engine::Button* m_DiscardedCardsButton = nullptr;
    // The HUD's feedback timings: the energy-to-heat transfer waits EnergyToHeatTransferPreDelay before and after.
    std::shared_ptr<const HUDAnimationDataSet> m_AnimationDataSet;
    // Plays a sound by id.
    static inline std::function<void(const std::string&)> PlaySound;
    // Seconds the conversion buttons stay locked after a request was handed on.
    float ConversionLockSeconds = 1.f;

    static HUD_PlayerTray* Build(engine::Transform* parent, HUDPage* page);
    void Initialize(int playerLocalId);
    void RefreshAllDisplay();
    void RefreshResourceDisplay();
    bool IsCurrentlyDisplayingPlayer(int playerLocalId) const;
    void EnableFunctionalities(bool enabled);
    void EnableAllButtons(bool enabled);
    HUD_PlayerTabResource* GetPlayerTabResource(EResourceType type) const;
    // Opens the page that shows the displayed player's corporation card.
    void OpenPlayerCorporationView();
    // Opens the page of the toggle button for that page as if it was clicked; false without such a button.
    bool ShowPopup(EPage page);
    void OnClick(HUD_TogglePopupButton* button);
    // A hand is shown to its owner only: the displayed seat must be this device's seat (offline the current one)
    // and a person, outside the production, player-order and solar phases, out of a replay, with a card in hand;
    // at the end of the game every hand may be read.
    bool CanOpenHand() const;
    void OnPlantConversion();
    void OnHeatConversion();
    void ResetInstance();
    bool FunctionalitiesEnabled() const { return m_FunctionalitiesEnabled; }
    // Shows or hides the hand block; avoidClick keeps it visible but not clickable.
    void SetActiveCardHand(bool active, bool avoidClick);
    // Shows or hides the buttons of the played cards' pages.
    void SetMenusButtonVisibility(bool visible);
    // Switches the top buttons; switching them on waits while the player cards page is open, unless that page
    // is the one closing.
    void SetActiveTopButton(bool value, bool playerCardsPageClosing);
    void SetActiveSelfReplicatingRobotButton(bool active);
    bool TopButtonsOn() const { return m_MenusButtonsOn; }
    // True when the displayed seat has played the self-replicating robots.
    bool HasPlayedSRR() const;
    void DisableSelectedStateAllButtons();
    // Closes the action pop-up the HUD's top buttons opened.
    void CloseTopButtons();
    // The player cards page on the displayed seat's cards played, on given discarded cards, or on the cards its
    // robots hold (a second press of the robots' button closes the page). The page opens on the next frame.
    void OpenPlayerUsedCardsView();
    // The hand of the displayed seat (with its Ondrel cards), to its owner only (see CanOpenHand).
    void OpenPlayerDeckView();
    void OpenPlayerDiscardedCardsView(const std::vector<int>& cardIds);
    void OpenSelfReplicatingView();

    // Feedback. The Get operations return their sequence unstarted for the caller to chain; the Trigger ones start
    // it at once. A skipped sequence (a reload, or the skip setting for the acting seat) keeps its steps and
    // callbacks and waits nothing.
    void TriggerResourceAnimation(EResourceType type, bool isProduction, int finalAmount, int increase,
                                  std::function<void()> callback);
    std::shared_ptr<engine::Sequence> GetResourceAnimationSequence(EResourceType type, bool isProduction,
                                                                   int finalAmount, int increase);
    std::shared_ptr<engine::Sequence> GetResourceAnimationSequenceLong(EResourceType type, bool isProduction,
                                                                       int finalAmount, int increase);
    std::shared_ptr<engine::Sequence> GetVictoryPointsAnimationSequence(int newTotal, bool isIncrease,
                                                                        std::function<void()> callback);
    void TriggerVictoryPointsAnimation(int newTotal, bool isIncrease, std::function<void()> callback);
    // A floating counter made on the row of the type (nullptr without a row); OnCompleteTween destroys it.
    engine::GameObject* InstantiateResourceCounterOnResource(EResourceType type);
    void OnCompleteTween(engine::GameObject* object);
    // A counter with the text rises from the row of the type over the seconds, then goes.
    std::shared_ptr<engine::Sequence> GetFloatingCounterSequence(EResourceType type, const std::string& text,
                                                                 float seconds);
    // The points step of an action's sequence: the tray takes the new total as the one it shows, so that its own
    // refresh plays no second pulse, and the sequence writes it.
    std::shared_ptr<engine::Sequence> GetVictoryPointsStepSequence(int newTotal, bool isIncrease);
    std::shared_ptr<engine::Sequence> GetEnergyToHeatSequence();
    // The same towards the given numbers (the production phase stops heat short of what production then adds).
    std::shared_ptr<engine::Sequence> GetEnergyToHeatSequence(int energyEnd, int heatEnd);
    void TriggerEnergyToHeatSequence(std::function<void()> callback);
    void SetLightTransferArrowActive(bool active);
    std::shared_ptr<engine::Sequence> GetReceiveHandCardsSequence(int numberOfCards, int handAmount);
    void TriggerCardAnimation(int gained);
    void AnimateGainCardResource(EResourceType type, int quantity);

    // Highlights of what a card or a bonus would change, or of what a requirement misses.
    void HighlightResources(bool highlight, bool isProduction, const std::map<EResourceType, int>& resources);
    void HighlightResources(bool highlight, bool isProduction, EResourceType type, bool positive);
    void HighlightMissingRequiredResources(bool highlight, bool isProduction,
                                           const std::map<EResourceType, int>& resources);
    void HighlightMissingCardResources(bool highlight);
    void HighlightMissingTags(bool highlight);
    void HighlightCardActions(bool highlight);
    void HighlightCardEffects(bool highlight);
    void HighlightCardResources(bool highlight);
    void HighlightVictoryPoints(bool highlight, int amount);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void AttachListeners();
    void DetachListeners();
    // The reactions to the displayed seat's and its game's changes.
    void OnCorporationSet(int playerId);
    void OnResourceChanged(QV_PlayerResourceData* data);
    void OnUsedCardsAmountChanged(int amount);
    void RefreshHandCount(int amount);
    void RefreshEffectCount();
    void RefreshCardActions(bool recomputePlayability);
    void RefreshTagTotal();
    void RefreshCardResourceTotal();
    void RefreshVictoryPoints();
    void RefreshRating();
    void StartConversion(EResourceType resource);
    bool CanOpenCardsPlayed() const;
    void OpenCardsPageNextFrame(int mode, std::vector<int> cards);
    static void PopCardSelection();
    void CloseTopButtonTooltips();
    void ConversionCheck(EResourceType type);
    void RefreshCounts();
    // The seat's rating as its tab shows it, so that the tray and the tab agree while the tab pulses a change.
    int DisplayedRating() const;
    int m_ShownRating = 0;
    void ShowCardResourceGains();
    void SetVictoryPointsText(int total);
    static void Pulse(engine::Component* target);
    static void Float(engine::Text* text, const std::string& value);

    HUDPage* m_Page = nullptr;
    engine::EventToken m_PagePopedToken = 0;
    // The model listeners of the bound seat, each with the call that removes it; none while unbound.
    std::vector<std::function<void()>> m_ModelListeners;
    // The cards played last counted and for whom: more for the same seat float their number over the button.
    int m_ShownUsedCards = -1;
    int m_ShownUsedCardsPlayer = 0;
    // Cards played since the last frame, floated together.
    int m_UsedCardsGained = 0;
    float m_LockRemaining = 0.f;
    bool m_FunctionalitiesEnabled = true;
    // The victory points last written and for whom; a change for the same seat plays the points' sequence.
    int m_ShownVictoryPoints = 0;
    int m_ShownVictoryPointsPlayer = 0;
    bool m_VictoryPointsSequenceRunning = false;
    // The seat whose card resources were last drawn, and how many of each type its cards held then.
    int m_ShownCardResourcesPlayer = 0;
    std::map<EResourceType, int> m_ShownCardResources;
    // Pending received-cards sequences, which write the hand count themselves.
    int m_HandHolds = 0;
    // The player cards page waiting for the next frame: its mode and cards.
    bool m_CardsPagePending = false;
    int m_PendingMode = 0;
    std::vector<int> m_PendingCards;
    int m_PendingFrames = 0;
};

}  // namespace UI
