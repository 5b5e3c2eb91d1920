// The overlay page of a running game. It owns the HUD elements (tray, tabs, global parameters, deck, top action
// buttons, check-game-state toggle, game-options buttons, callout), makes them the first time it is shown,
// shows, hides or locks any of them by kind, decides whose tray is shown and to whom the end-turn button is
// offered, announces turn starts and reshuffles while the flow is paused, and follows the game flow's events.
#pragma once

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "flow/EPhase.h"
#include "flow/IFlowGame.h"
#include "model/QV_CardAction.h"
#include "ui/common/PageBase.h"
#include "ui/common/UIManager.h"
#include "ui/hud/HUD_Callout.h"
#include "ui/hud/HUD_CheckGameStateToggle.h"
#include "ui/hud/HUD_GlobalParameters.h"
#include "ui/hud/HUD_PhaseLine.h"
#include "ui/hud/HUD_PlayerLogDescription.h"
#include "ui/hud/HUD_PlayerTabs.h"
#include "ui/hud/HUD_PlayerTray.h"
#include "ui/common/LagFeedbackController.h"
#include "ui/hud/HUD_TextPopupAgents.h"
#include "ui/hud/HUD_TopActionButtons.h"

namespace engine {
class Animator;
}

namespace UI {

class HUDPage : public PageBase, public IHUDPageOverlay {
public:
    static constexpr float MAX_MOBILE_SCREEN_RATIO = 1.777f;
    // The reference height of the canvas the HUD is drawn on.
    static constexpr float DEFAULT_SCREEN_HEIGHT = 720.f;
    static constexpr float ASPECT_RATIO_4_3 = 1.333f;
    // The scale of the top buttons for a screen of that width to height: 0.75 at 4:3, 1 from 16:9 on, and less than
    // 0.75 on a narrower screen.
    static float TopActionButtonsScale(float ratio);
    static engine::Event<>& BlackOverlayClicked();
    // Plays a sound by id (the audio front door).
    static inline std::function<void(const std::string&)> PlaySound;
    // The user's setting that moves the tray to the new current player.
    static inline std::function<bool()> DoAutomaticallySwitchToCurrentPlayer;
    // Run when the page is destroyed (the presenter drops what it holds for the game).
    static inline std::function<void()> s_OnDestroyed;

    static HUDPage* Build(engine::Transform* parent);
    ~HUDPage() override { DetachListeners(); }
    // The loaded HUD page, or none.
    static HUDPage* Current();

    // Elements.
    HUD_PlayerTray* PlayerTray() const { return m_PlayerTray; }
    HUD_PlayerTabs* PlayerTabs() const { return m_PlayerTabs; }
    HUD_GlobalParameters* GlobalParameters() const { return m_GlobalParameters; }
    HUD_Deck* Deck() const { return m_Deck; }
    HUD_TopActionButtons* TopActionButtons() const { return m_TopActionButtons; }
    HUD_CheckGameStateToggle* CheckGameStateToggle() const { return m_CheckGameStateToggle; }
    HUD_Callout* Callout() const { return m_Callout; }
    // The line under the top bar: generation, phase and whom the game waits for.
    HUD_PhaseLine* PhaseLine() const { return m_PhaseLine; }
    HUD_PlayerLogDescription* PlayerLogDescription() const { return m_PlayerLogDescription; }
    HUD_PlayerTab* CurrentPlayerTab() const { return m_CurrentPlayerTab; }
    // The pass-the-device pop-up of a local game with more than one human seat, or none.
    HUD_PassDevicePopup* PassDevicePopup() const { return m_PassDevicePopup; }
    HUD_OpponentForfeitedPopup* OpponentForfeitedPopup() const { return m_OpponentForfeitedPopup; }
    // The network-quality indicator of the top bar.
    LagFeedbackController* LagFeedback() const { return m_LagFeedback; }
    bool IsCheckGameStateActive() const
    {
        return m_CheckGameStateToggle && m_CheckGameStateToggle->IsCheckGameStateActive();
    }

    void ShowHudElement(EHudPageElements element, bool show);
    void ShowHudElements(const std::vector<EHudPageElements>& elements);
    void HideHudElements(const std::vector<EHudPageElements>& elements);
    void HideAllHUDElementsBut(const std::vector<EHudPageElements>& keep);
    void ShowAllHUDElementsBut(const std::vector<EHudPageElements>& hide);
    bool IsHudElementShown(EHudPageElements element) const;
    // A frame element (tray, tabs, top bar, parameters) that the flow puts away between phases stays in view with
    // its input off, so the page keeps its frame; showing it again gives its input back.
    void LockHudElement(EHudPageElements element);
    bool IsHudElementLocked(EHudPageElements element) const;
    static bool IsFrameElement(EHudPageElements element);
    // The element's show-and-hide animation ("Open", and "Switch" on the tray), or none.
    engine::Animator* AnimatorOf(EHudPageElements element) const;
    std::vector<EHudPageElements> ShownHudElements() const;
    engine::GameObject* GetHUDElement(EHudPageElements element) const;
    void EnableInputOnHudElement(EHudPageElements element, bool enabled);
    void SetPlayerTray(int playerLocalId);
    // The tray of the next (1) or previous (-1) seat in the tabs' order, through that tab's click.
    void ShowNeighbourTray(int direction);
    void ChangePlayer(int playerLocalId);
    void CheckForEndTurnActivation();
    bool HasFunctionalitiesEnabled() const { return m_HasFunctionalitiesEnabled; }
    void SetHasFunctionalitiesEnabled(bool enabled);
    void SetHasTrayFunctionalitiesEnabled(bool enabled) { m_HasTrayFunctionalitiesEnabled = enabled; }
    // With no list, every element of the map but the toggle stays above the overlay.
    void ShowBlackOverlay(bool show, const std::vector<EHudPageElements>* allowed = nullptr);
    void HandleBlackOverlay() override;
    bool IsOverlayEnabled() const;
    // The beam under the card pages: its colour (the card's, faint at the top) and whether it shows.
    void SetHologramBeam(engine::Color color);
    void ShowHologramBeam(bool shown);
    bool IsHologramBeamShown() const;
    engine::Color HologramBeamColor() const;
    std::vector<EHudPageElements> GetHUDElementsAboveBlackOverlay() const;
    void DisplayReshuffleNotification();
    void SolarPhaseCalloutBegin();
    void DisplayWaitingForPlayers();
    void InspectBoardEndGame();
    void StopInspectBoardEndGame();
    void ShowAffectedGlobalParams(EGlobalParameter parameter, bool show, int amount);
    // The parameters a card's actions raise (through what a spend-to-gain action gives too), lit or put out.
    void ShowAffectedHUDElements(int cardId, bool show);
    void ShowAffectedHUDElements(const CardActionList& actions, bool show);
    void ShowMissingGlobalParams(EGlobalParameter parameter, bool show);
    void HideCardPages();
    void QuitGame(bool forfeit);
    int DisplayedPlayerLocalId = 0;
    bool IsTrayInitialized = false;
    bool AvoidSortingOrder = false;
    bool InputEnabled = false;

    // Page life cycle.
    void AfterEnterStack() override;
    void BeforeExitStack() override;
    void OnUnload() override;
    void Show(bool show) override;
    void EnableInputs(bool enable, engine::Object* owner) override;
    int GetSortingOrder(int stackPosition) const override;
    bool OnBackButtonClick() override;
    // Whether the question the back key asked (leave the game?) still waits for its answer: a request of the
    // game that begins meanwhile leaves it open.
    bool IsAskingToLeave() const;

protected:
    void InitializePage() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool m_AskingToLeave = false;
    void CreateElements();
    void CreatePassDevicePopup();
    void AttachListeners();
    void DetachListeners();
    void TurnStartCallout(int playerLocalId);
    void OnPhaseStart(EPhase phase, const std::string& name);
    // Fits the 1280-unit layout to the canvas: a narrower screen scales the whole HUD down to its width; a
    // wider one moves the right column to the right edge and centres the middle column in the room between.
    void AdaptToScreen();
    void AdaptReferenceResolution();
    void OnPhaseEnd(EPhase phase);
    void OnGameActionInputRequested(int playerId);
    void ClearCallouts();

    engine::Image* m_BlackOverlay = nullptr;
    engine::Image* m_HologramBeam = nullptr;
    engine::Image* m_HologramBeamCore = nullptr;
    // The animation state machine of each element that has one, in the order of the element map.
    std::vector<std::pair<EHudPageElements, engine::Animator*>> m_HudElementsAnimator;
    // The canvas width the layout was last fitted to, and each placed element's own position.
    float m_AdaptedWidth = 0.f;
    int m_AdaptedScreenWidth = 0, m_AdaptedScreenHeight = 0;
    // The reference resolution of the canvas as its layout set it, before a wide screen changed it.
    engine::Vector2 m_LayoutReference{0.f, 0.f};
    std::size_t m_LayoutChildren = 0;
    std::vector<std::pair<engine::RectTransform*, engine::Vector2>> m_LayoutPositions;
    engine::GameObject* m_gameOptionsButtonsContainer = nullptr;
    engine::RectTransform* m_TopBar = nullptr;
    HUD_Callout* m_Callout = nullptr;
    HUD_PhaseLine* m_PhaseLine = nullptr;
    HUD_PlayerTray* m_PlayerTray = nullptr;
    HUD_PlayerTabs* m_PlayerTabs = nullptr;
    HUD_GlobalParameters* m_GlobalParameters = nullptr;
    HUD_Deck* m_Deck = nullptr;
    HUD_TopActionButtons* m_TopActionButtons = nullptr;
    HUD_CheckGameStateToggle* m_CheckGameStateToggle = nullptr;
    HUD_PlayerLogDescription* m_PlayerLogDescription = nullptr;
    HUD_PlayerTab* m_CurrentPlayerTab = nullptr;
    HUD_PassDevicePopup* m_PassDevicePopup = nullptr;
    HUD_OpponentForfeitedPopup* m_OpponentForfeitedPopup = nullptr;
    LagFeedbackController* m_LagFeedback = nullptr;
    std::vector<std::pair<EHudPageElements, engine::GameObject*>> m_HudElements;
    std::vector<EHudPageElements> m_LockedElements;
    bool m_HasFunctionalitiesEnabled = false;
    bool m_HasTrayFunctionalitiesEnabled = true;
    mutable int m_CurrentSortingOrder = 0;
    const void* m_CurrentGame = nullptr;
    std::vector<std::function<void()>> m_Unsubscribers;
};

}  // namespace UI
