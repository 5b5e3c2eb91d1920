// One seat's tab beside the board: the identifier (colour, shape marker, "you", tray mark), the name or
// corporation, the terraform rating, the money and hand at a glance, the seat's game clock online, a status line
// (playing, actions, passed, ready, production, conversion), the "you" mark, the tray indicator and the seat's end-turn
// button. A tab without board data is the neutral player of a solo game.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextCycle.h"
#include "engine/ui/Tween.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "ui/common/kit/HUDAnimationDataSet.h"
#include "ui/hud/HUD_ClockTab.h"
#include "ui/hud/HUD_EndTurnPanel.h"
#include "ui/hud/HUD_IdentifierTab.h"
#include "ui/hud/HUD_TabRessource.h"
#include "ui/hud/HUD_PlayerTabResourceController.h"

class QV_Player;
class QV_PlayerBoardData;

namespace CorvaneNet::Network::ScalableServer {
class ServerConnectionHandler;
}

namespace UI {

class HUDPage;

enum class EEndTurnType : int { Pass = 0, EndTurn = 1, PassOndrel = 2 };

class HUD_PlayerTab : public engine::MonoBehaviour {
public:
    enum class EPlayerTabStatus : int {
        None = 0,
        ProductionPhase = 1,
        Ready = 2,
        Playing = 3,
        Passed = 4,
        ConversionPhase = 5,
        ConversionDone = 6,
        Draft = 7,
        PassedOndrel = 8,
    };

    engine::Text* m_PlayerNameOrCorpo = nullptr;
    // The seat's corporation (and AI level) under its name, where the clock and the steal panel are not.
    engine::Text* m_SubtitleText = nullptr;
    engine::Text* m_StatusText = nullptr;
    engine::Text* m_VovavedavuroRatingText = nullptr;
    engine::Text* m_ResourcesText = nullptr;
    engine::Text* m_YouText = nullptr;
    engine::Image* m_Background = nullptr;
    engine::Image* m_PassedImage = nullptr;
    engine::Image* m_ImgHighlightGain = nullptr;
    // While an opponent plays: the status line's growing dots and the pulsing frame round the tab.
    engine::TextCycle* m_PlayingTextEffect = nullptr;
    engine::Image* m_EffectsAnimator = nullptr;
    // The seat's corporation icon beside its hand count.
    engine::Image* m_CorporationImage = nullptr;
    HUD_IdentifierTab* m_IdentifierTab = nullptr;
    HUD_TabRessource* m_MoneyResource = nullptr;
    engine::Button* m_IdentifierPannelButton = nullptr;
    HUD_EndTurnPanel* m_EndTurnPanel = nullptr;
    HUD_PlayerTabResourceController* m_PlayerTabResourceController = nullptr;
    HUD_ClockTab* m_ClockTab = nullptr;
    // The pop-up of a resource change: its icon, the signed amount beside it, and the production plate.
    engine::GameObject* m_ResourcesAnimator = nullptr;
    engine::Image* m_IconResourceChange = nullptr;
    engine::Text* m_TextResourceChange = nullptr;
    engine::Image* m_ProductionBackgroundResourceChange = nullptr;
    engine::Image* m_ResourceChangeBackground = nullptr;
    // The HUD's feedback timings; the pop-up waits ResourceParticleSystemDelay, shows for TimeResourceWonShown and
    // waits ResourceQuantityChangePostDelay after.
    std::shared_ptr<const HUDAnimationDataSet> m_AnimationDataSet;
    static constexpr float TabHeight = 100.f;

    static HUD_PlayerTab* Build(engine::Transform* parent, int playerLocalId, HUDPage* page);
    void Initialize(int playerLocalId);
    int PlayerLocalId() const { return m_PlayerLocalId; }
    QV_PlayerBoardData* PlayerData() const;
    QV_Player* Player() const;
    HUD_EndTurnPanel* EndTurnPanel() const { return m_EndTurnPanel; }

    void UpdateAllInfo();
    void UpdateInfoPanel();
    void HidePanels();
    void ResetPlayerTab(bool update, bool updateColors);
    void ResetColors();
    void SetStatus(EPlayerTabStatus status);
    EPlayerTabStatus GetStatus() const { return _currentStatus; }
    void HandleActionRequest();
    void HandleFinalPlantConversionRequest();
    void HandleNextActionPlayer();
    // An opponent's turn begins offline: the tab counts from the first action before the seat is asked.
    void HandleTurnStart();
    void HandleEndTurnAction(EEndTurnType type);
    // The corporation's tab icon; none hides it. During the set-up the icon stays as it is (the seats are still
    // choosing). The Update form takes the seat's own corporation.
    void SetCorporationImage(ECorporationType corporation);
    void UpdatePlayerCorporationImage();
    void SetVovavedavuroRating(int rating);
    void ForceVovavedavuroRate(const QV_PlayerBoardData& board);
    void HighlightVovavedavuroRating(bool highlight);
    bool IsRatingHighlighted() const { return m_ImgHighlightGain->GetEnabled(); }
    // One-step sequences that light the rating and put it out again; the production phase puts them around the
    // rating paid into the seat's money.
    std::shared_ptr<engine::Sequence> GetGlowOpenSequence();
    std::shared_ptr<engine::Sequence> GetGlowCloseSequence();
    // The rating pulse: the rating shows after 0.4 s and the callback runs 0.5 s later (at once when skipped).
    void TriggerAnimation(int rating, std::function<void()> callback);
    // The pop-up of a change of this seat's stock or production; skipped, the sequence shows nothing and waits
    // nothing. The Trigger form plays it and then runs the callback.
    std::shared_ptr<engine::Sequence> GetResourceQuantityChangeSequence(EResourceType type, bool isProduction,
                                                                        int quantity);
    void TriggerResourceAnimation(EResourceType type, bool isProduction, int quantity, std::function<void()> callback);
    void PlayResourceGainSound(EResourceType type);
    static std::string ResourceGainSound(EResourceType type);
    bool IsShowingResourceChange() const;
    bool IsShowingPlayingFrame() const;
    // The rating the tab shows: while it pulses a change, the one before it until the pulse reveals the new one.
    int ShownRating() const { return m_ShownRating; }
    // The steal-target panel: this seat's amounts of the listed resources (seats with a board only).
    void ShowResourcePanel(const std::vector<QV_StolenResourceStructure>& resources);
    void HideResourcePanel();
    bool IsShowingResourcePanel() const;
    void ShowPlayerTrayIndicator();
    void HidePlayerTrayIndicator();
    bool IsShowingPlayerTrayIndicator() const { return m_IdentifierTab->IsHighlighted(); }
    bool IsHumanPlayer() const;
    bool IsCurrentPlayer() const;
    void ShowStatusText(const std::string& text);
    void ShowStatusText(const std::string& text, engine::Color color);
    void HideStatusText();
    static std::string GetTabActionText(int actionsLeft, int maxActions);
    void OnClickIdentifierPannel();
    // Whether the animation of this tab's feedback is skipped now (reload or the user's setting).
    static inline std::function<bool()> SkipAnimations;

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The online bridge's notice that a seat is ready in a shared phase (another client's, or offline this
    // device's own) sets this tab to Ready when it is about this tab's seat. Heard while the tab is enabled.
    void ListenToOnlineNotices();
    void StopListeningToOnlineNotices();
    CorvaneNet::Network::ScalableServer::ServerConnectionHandler* m_Handler = nullptr;
    void* m_HandlerManager = nullptr;
    engine::EventToken m_ReadyToken = 0;
    void ShowPassed(EPlayerTabStatus status);
    void ShowPlaying(const std::string& text);
    void HidePlaying();
    bool IsYou() const;
    float m_FrameTime = 0.f;

    HUDPage* m_Page = nullptr;
    int m_PlayerLocalId = -1;
    bool m_IdentifierGreyed = false;
    EPlayerTabStatus _currentStatus = EPlayerTabStatus::None;
    // The rating pulse under way.
    float m_PulseTime = -1.f;
    int m_PulseRating = 0;
    bool m_RatingShown = false;
    std::function<void()> m_PulseCallback;
    int m_ShownRating = -1000;
    void ShowResourceChange(EResourceType type, bool isProduction, int quantity);
    float m_ResourceChangeLeft = 0.f;
    long m_ShownResources = -1;
};

}  // namespace UI
