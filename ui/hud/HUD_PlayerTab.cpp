/*
 * Runs one seat's tab in the HUD. Build creates the widgets once, and Initialize binds them to a
 * seat, or to the neutral look when the seat has no board data. Game flow calls the Handle methods
 * and SetStatus, which choose the status line, playing frame, passed shade and end-turn button,
 * while Update reads the seat's board again on each frame through UpdateAllInfo. The clock, steal
 * panel and subtitle share one strip, so their visibility is settled before the subtitle is
 * written. The rating pulse holds back the per-frame rating write, and timed sequences reach the
 * tab through weak references.
 */
#include "ui/hud/HUD_PlayerTab.h"

#include <cmath>

#include "app/ApplicationManager.h"
#include "engine/core/Time.h"
#include "engine/core/WeakRef.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_HumanAgent.h"
#include "flow/QV_Player.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "online/server/CorvaneManager.h"
#include "online/server/ServerConnectionHandler.h"
#include "ui/common/CardPageViews.h"
#include "ui/common/UIManager.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/RichText.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/hud/HUDPage.h"
#include "ui/hud/HudSeatNames.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudLook.h"
#include "ui/common/HudWidgets.h"
#include "ui/common/PresenceFeedbackController.h"

namespace UI {

// Widgets are placed at fixed offsets inside a 240 by TabHeight plate and start empty or hidden.
// The other methods dereference most of these pointers without a null test, so a widget added here
// must be assigned before the tab is first updated. Build stores the seat id but fills in no seat
// data; Initialize does that.
HUD_PlayerTab* HUD_PlayerTab::Build(engine::Transform* parent, int playerLocalId, HUDPage* page)
{
    using namespace HudWidgets;
    engine::Image* back = engine::UiFactory::CreatePanel(parent, "Tab_Player_" + std::to_string(playerLocalId),
                                                         HudLook::SurfaceLight(), 8.f);
    back->GetRectTransform()->SetSizeDelta({240.f, TabHeight});
    auto* layout = back->GetGameObject()->AddComponent<engine::LayoutElement>();
    layout->preferredHeight = TabHeight;
    layout->preferredWidth = 240.f;
    auto* tab = back->GetGameObject()->AddComponent<HUD_PlayerTab>();
    tab->m_Page = page;
    tab->m_PlayerLocalId = playerLocalId;
    tab->m_AnimationDataSet = UIDataSets::HUDAnimations();
    tab->m_Background = back;
    engine::Transform* root = back->GetTransform();
    tab->m_IdentifierPannelButton = back->GetGameObject()->AddComponent<engine::Button>();
    tab->m_IdentifierPannelButton->targetGraphic = back;
    tab->m_IdentifierPannelButton->OnClick().Subscribe([tab] { tab->OnClickIdentifierPannel(); });
    tab->m_IdentifierTab = HUD_IdentifierTab::Build(root, TabHeight);
    tab->m_PlayerNameOrCorpo = Label(root, "Name", "", 14, 32.f, 4.f, 150.f, 20.f);
    tab->m_PlayerNameOrCorpo->fontStyle = engine::Text::FontStyle::Bold;
    tab->m_YouText = Label(root, "You", "", 13, 184.f, 4.f, 50.f, 20.f, engine::TextAnchor::MiddleRight);
    tab->m_YouText->fontStyle = engine::Text::FontStyle::Bold;
    tab->m_IdentifierTab->YouText = tab->m_YouText;
    // An opponent's presence in an online game, where the user's own tab shows "you".
    PresenceFeedbackController::Build(root, playerLocalId);
    tab->m_VovavedavuroRatingText = Label(root, "Rating", "", 15, 14.f, 26.f, 70.f, 22.f);
    tab->m_VovavedavuroRatingText->fontStyle = engine::Text::FontStyle::Bold;
    tab->m_ImgHighlightGain =
        Panel(root, "RatingHighlight", engine::Color{1.f, 0.93f, 0.6f, 0.3f}, 10.f, 26.f, 74.f, 22.f, 4.f);
    tab->m_ImgHighlightGain->SetEnabled(false);
    tab->m_ImgHighlightGain->raycastTarget = false;
    tab->m_MoneyResource = HUD_TabRessource::Build(root, "Money", EResourceType::MegaCredit, 88.f, 26.f);
    tab->m_ResourcesText = Label(root, "Resources", "", 13, 152.f, 26.f, 56.f, 22.f);
    tab->m_CorporationImage = Icons::Create(root, "CorporationImage", "", 20.f);
    engine::UiFactory::Place(tab->m_CorporationImage->GetRectTransform(), 212.f, 27.f, 20.f, 20.f);
    tab->m_CorporationImage->raycastTarget = false;
    tab->m_CorporationImage->SetEnabled(false);
    tab->m_ResourcesText->color = HudLook::MutedText();
    tab->m_StatusText = Label(root, "Status", "", 13, 14.f, 50.f, 124.f, 24.f);
    tab->m_PlayingTextEffect = tab->m_StatusText->GetGameObject()->AddComponent<engine::TextCycle>();
    tab->m_PlayingTextEffect->Values = {"{0}", "{0} .", "{0} . .", "{0} . . ."};
    tab->m_PlayingTextEffect->SetEnabled(false);
    // The clock, the steal panel and the subtitle are all placed at 14, 76 and would overlap.
    // ShowResourcePanel turns the clock off, and UpdateAllInfo blanks the subtitle while either of
    // the other two is active.
    tab->m_ClockTab = HUD_ClockTab::Build(root, 14.f, 76.f, 110.f, 20.f);
    tab->m_ClockTab->GetGameObject()->SetActive(false);
    tab->m_PlayerTabResourceController = HUD_PlayerTabResourceController::Build(root, 14.f, 76.f, 220.f, 20.f);
    tab->m_PlayerTabResourceController->GetGameObject()->SetActive(false);
    tab->m_SubtitleText = Label(root, "Subtitle", "", 13, 14.f, 76.f, 220.f, 20.f);
    tab->m_SubtitleText->color = HudLook::MutedText();
    tab->m_SubtitleText->ellipsis = true;
    // The shade covers the full plate, which is also the tab's button, so it must not be a raycast
    // target or a passed seat's tab would stop receiving clicks.
    tab->m_PassedImage = Panel(root, "Passed", engine::Color{0.f, 0.f, 0.f, 0.35f}, 0.f, 0.f, 240.f, TabHeight, 8.f);
    tab->m_PassedImage->raycastTarget = false;
    tab->m_PassedImage->GetGameObject()->SetActive(false);
    tab->m_EndTurnPanel = HUD_EndTurnPanel::Build(root, 140.f, 48.f, 94.f, 26.f);
    tab->m_EndTurnPanel->Initialize();
    // The resource change pop-up, over the hand count beside the money.
    tab->m_ResourceChangeBackground = Panel(root, "ResourceChange", HudLook::Surface(), 152.f, 25.f, 82.f, 24.f, 6.f);
    tab->m_ResourceChangeBackground->raycastTarget = false;
    tab->m_ResourcesAnimator = tab->m_ResourceChangeBackground->GetGameObject();
    engine::Transform* change = tab->m_ResourceChangeBackground->GetTransform();
    tab->m_ProductionBackgroundResourceChange =
        Panel(change, "Production", engine::Color{0.55f, 0.42f, 0.25f, 1.f}, 2.f, 2.f, 24.f, 20.f, 4.f);
    tab->m_ProductionBackgroundResourceChange->raycastTarget = false;
    tab->m_IconResourceChange = ResourceDisc(change, "Icon", EResourceType::MegaCredit, 4.f, 3.f, 18.f);
    // The signed amount stands beside the icon, as the tray writes it, never over the icon's glyph.
    tab->m_TextResourceChange = Label(change, "Change", "", 14, 28.f, 0.f, 52.f, 24.f);
    tab->m_TextResourceChange->fontStyle = engine::Text::FontStyle::Bold;
    tab->m_TextResourceChange->raycastTarget = false;
    tab->m_ResourcesAnimator->SetActive(false);
    // The frame reaches 2 units beyond the plate on each side: it starts at -2 and measures 244 by
    // 104 around a 240 by 100 tab. Its fill is clear and only the outline is seen; Update animates
    // that outline's alpha.
    tab->m_EffectsAnimator =
        Panel(root, "PlayingFrame", engine::Color::Clear(), -2.f, -2.f, 244.f, TabHeight + 4.f, 10.f);
    tab->m_EffectsAnimator->outlineWidth = 3.f;
    tab->m_EffectsAnimator->outlineColor = HudLook::Accent();
    tab->m_EffectsAnimator->raycastTarget = false;
    tab->m_EffectsAnimator->GetGameObject()->SetActive(false);
    return tab;
}

// The board is looked up on each call and not cached. Null covers both an unassigned seat (id
// below 0) and a seat without a board, and many methods here use it as the test for the neutral
// tab.
QV_PlayerBoardData* HUD_PlayerTab::PlayerData() const
{
    return m_PlayerLocalId < 0 ? nullptr : HudGame::Board(m_PlayerLocalId);
}
QV_Player* HUD_PlayerTab::Player() const { return m_PlayerLocalId < 0 ? nullptr : HudGame::Seat(m_PlayerLocalId); }

// A seat without a board gets its fixed neutral texts here and returns. They stay in place because
// UpdateAllInfo also returns early for such a seat, so the per-frame refresh does not overwrite
// them.
void HUD_PlayerTab::Initialize(int playerLocalId)
{
    m_PlayerLocalId = playerLocalId;
    if (!PlayerData()) {
        HideStatusText();
        m_EndTurnPanel->HideEndTurnButton();
        HudWidgets::SetText(m_VovavedavuroRatingText, "");
        HudWidgets::SetText(m_YouText, "");
        HudWidgets::SetText(m_PlayerNameOrCorpo, HudGame::Localized("Board/tab_NeutralPlayer"));
        HudWidgets::SetText(m_SubtitleText, "");
        m_IdentifierTab->SetExtended(false);
        m_IdentifierTab->SetDisabled();
        m_CorporationImage->SetEnabled(false);
        m_ClockTab->GetGameObject()->SetActive(false);
        m_MoneyResource->GetGameObject()->SetActive(false);
        return;
    }
    // The panel state comes first because it decides whether the clock is active, and
    // UpdateAllInfo reads that to choose between showing and blanking the subtitle.
    UpdateInfoPanel();
    UpdateAllInfo();
    ListenToOnlineNotices();
}

void HUD_PlayerTab::ListenToOnlineNotices()
{
    auto* manager = Fennick::CorvaneModule::CorvaneManager::Instance();
    // A non-null m_Handler marks a live subscription, so calls from both Initialize and OnEnable
    // subscribe once. Without a manager or a board nothing is stored, and a later call can try
    // again.
    if (m_Handler || !manager || !PlayerData()) return;
    m_HandlerManager = manager;
    m_Handler = &manager->GetServerConnectionHandler();
    // The handler belongs to the manager and can outlive this tab, so the callback holds a weak
    // reference and does nothing once the tab is gone. Notices about other seats are dropped by
    // the id test.
    engine::WeakRef<HUD_PlayerTab> self(this);
    m_ReadyToken = m_Handler->PlayerReadyMessageReceived.Subscribe([self](const Pavlune::PlayerReadyMessage& message) {
        HUD_PlayerTab* tab = self.Get();
        if (tab && message.PlayerLocalID == tab->m_PlayerLocalId) tab->SetStatus(EPlayerTabStatus::Ready);
    });
}

void HUD_PlayerTab::StopListeningToOnlineNotices()
{
    // The bridge is the manager's: it is let go only while that manager still runs.
    if (m_Handler && Fennick::CorvaneModule::CorvaneManager::Instance() == m_HandlerManager)
        m_Handler->PlayerReadyMessageReceived.Unsubscribe(m_ReadyToken);
    // Both pointers are cleared even when nothing was unsubscribed. A second call then does
    // nothing, as when OnDestroy follows OnDisable, and the next OnEnable can subscribe afresh.
    // m_HandlerManager is only ever compared, not dereferenced.
    m_Handler = nullptr;
    m_HandlerManager = nullptr;
}

void HUD_PlayerTab::OnEnable()
{
    // The null test covers an enable that comes before Build has made the frame. At that point the
    // seat id is still -1, so ListenToOnlineNotices finds no board and leaves subscribing to
    // Initialize.
    if (m_EffectsAnimator) m_EffectsAnimator->GetGameObject()->SetActive(false);
    ListenToOnlineNotices();
}

bool HUD_PlayerTab::IsShowingPlayingFrame() const { return m_EffectsAnimator->GetGameObject()->GetActiveSelf(); }

void HUD_PlayerTab::ShowPlaying(const std::string& text)
{
    // The growing-dots effect lives on the status text's own object, so that object is activated
    // before the animation starts. Resetting the frame time makes the pulse begin at its middle
    // brightness.
    ShowStatusText(text);
    m_EndTurnPanel->HideEndTurnButton();
    m_PlayingTextEffect->StartAnimation(text);
    m_FrameTime = 0.f;
    m_EffectsAnimator->GetGameObject()->SetActive(true);
}

// This stops the frame and the dots but leaves the status text visible with whatever it last held.
// Callers that need the line gone or changed must also call HideStatusText or ShowStatusText.
void HUD_PlayerTab::HidePlaying()
{
    m_EffectsAnimator->GetGameObject()->SetActive(false);
    m_PlayingTextEffect->SetEnabled(false);
}
void HUD_PlayerTab::OnDisable() { StopListeningToOnlineNotices(); }
void HUD_PlayerTab::OnDestroy() { StopListeningToOnlineNotices(); }

bool HUD_PlayerTab::IsYou() const
{
    QV_Player* player = Player();
    if (!player || !IsHumanPlayer()) return false;
    if (HudGame::IsOnline()) return player->IsMe();
    if (IsCurrentPlayer()) return true;
    // Pass-and-play hands the device from person to person, so "you" is the one whose turn it is; a person alone
    // at the table with AI seats stays "you" while those play.
    QV_Game* game = HudGame::Current();
    if (!game || !game->GameInfo) return false;
    int people = 0;
    for (int id : game->GameInfo->GetPlayersLocalIDs()) {
        QV_Player* seat = HudGame::Seat(id);
        if (seat && seat->IsHuman() && !seat->IsOpponent()) ++people;
    }
    // With one person and two AI seats the count is 1, so the person keeps the mark during AI
    // turns. With two people it is 2, and only the seat whose turn it is gets the mark, through
    // the IsCurrentPlayer test above.
    return people == 1;
}

// Update calls this on each frame for an assigned seat, so board changes appear without any
// notification. Costlier texts are guarded by the last shown value.
void HUD_PlayerTab::UpdateAllInfo()
{
    QV_PlayerBoardData* board = PlayerData();
    if (!board) return;
    const EPlayerColor color = board->PlayerColor;
    // A seat that has passed or ended its conversion keeps its identifier greyed until the colours are reset.
    if (m_IdentifierGreyed) m_IdentifierTab->SetDisabled();
    else m_IdentifierTab->SetColors(color);
    const bool you = IsYou();
    HudWidgets::SetText(m_YouText, you ? HudGame::Localized("Board/tab_you") : "");
    m_IdentifierTab->SetExtended(you);
    // The seat's clock, brighter while the seat is to play.
    m_ClockTab->SetColors(color);
    m_ClockTab->SetExtended(IsCurrentPlayer());
    if (QV_Player* seat = Player()) m_ClockTab->UpdateClock(*seat);
    // The player's name in the seat's colour; the corporation is the second, smaller line.
    HudWidgets::SetText(m_PlayerNameOrCorpo, HudSeatNames::Label(m_PlayerLocalId));
    m_PlayerNameOrCorpo->color = HudLook::PlayerHighlightColor(color);
    // The subtitle gives way to whichever occupant of the strip is active, so callers must settle
    // the clock's and the steal panel's visibility before calling this.
    const bool lineFree = !m_ClockTab->GetGameObject()->GetActiveSelf() && !IsShowingResourcePanel();
    HudWidgets::SetText(m_SubtitleText, lineFree ? HudSeatNames::Subtitle(m_PlayerLocalId) : "");
    UpdatePlayerCorporationImage();
    // A negative m_PulseTime means no pulse is running. During a pulse this write is held back,
    // otherwise the new rating would appear at once instead of at the pulse's reveal.
    if (m_PulseTime < 0.f) SetVovavedavuroRating(board->VovavedavuroRating);
    if (board->ResourceBank && board->ResourceBank->MegaCredits())
        m_MoneyResource->Init(*board->ResourceBank->MegaCredits());
    // m_ShownResources starts at -1, which no hand size equals, so even an empty hand is written
    // the first time. The cast to long keeps the comparison signed.
    if (static_cast<long>(board->HandCards.size()) != m_ShownResources) {
        m_ShownResources = static_cast<long>(board->HandCards.size());
        HudWidgets::SetText(m_ResourcesText, HudLook::HandGlyph() + " " + std::to_string(board->HandCards.size()));
    }
    m_PassedImage->color = engine::Color{0.f, 0.f, 0.f, 0.35f};
}

void HUD_PlayerTab::UpdateInfoPanel()
{
    if (!PlayerData()) return;
    // HidePanels goes first because, through HideResourcePanel, it turns the clock on for any
    // online game. The line below then narrows that to a seat to play with time remaining; in the
    // reverse order an expired clock would reappear.
    HidePanels();
    // The clock shows in an online game while the seat to play has time left on its clock.
    QV_Player* current = HudGame::Seat(HudGame::CurrentPlayerLocalId());
    m_ClockTab->GetGameObject()->SetActive(HudGame::IsOnline() && current && current->Clock &&
                                           current->Clock->remaining > 0);
}

void HUD_PlayerTab::HidePanels()
{
    if (!PlayerData()) return;
    HideStatusText();
    HideResourcePanel();
    m_PassedImage->GetGameObject()->SetActive(false);
    HidePlaying();
}

void HUD_PlayerTab::ShowResourcePanel(const std::vector<QV_StolenResourceStructure>& resources)
{
    if (!PlayerData()) return;
    m_ClockTab->GetGameObject()->SetActive(false);
    m_PlayerTabResourceController->GetGameObject()->SetActive(true);
    m_PlayerTabResourceController->SetResources(resources, m_PlayerLocalId);
}

void HUD_PlayerTab::HideResourcePanel()
{
    m_PlayerTabResourceController->ResetInstance();
    m_PlayerTabResourceController->GetGameObject()->SetActive(false);
    // Here the clock returns for any online seat with a board, whatever time is left. Update
    // applies the remaining-time test on its next pass.
    m_ClockTab->GetGameObject()->SetActive(PlayerData() && HudGame::IsOnline());
}

bool HUD_PlayerTab::IsShowingResourcePanel() const
{
    return m_PlayerTabResourceController->GetGameObject()->GetActiveSelf();
}

// For a seat without a board only the tray mark and the end-turn button change, since the panel
// and colour steps need board data or leave the widgets alone apart from the status colour. With
// updateColors false, a seat greyed by passing stays grey.
void HUD_PlayerTab::ResetPlayerTab(bool update, bool updateColors)
{
    HidePlayerTrayIndicator();
    HidePanels();
    if (updateColors) ResetColors();
    if (update) UpdateInfoPanel();
    m_EndTurnPanel->HideEndTurnButton();
}

void HUD_PlayerTab::ResetColors()
{
    if (QV_PlayerBoardData* board = PlayerData()) {
        m_IdentifierGreyed = false;
        m_IdentifierTab->SetColors(board->PlayerColor);
    }
    m_StatusText->color = HudLook::Text();
}

// The status is recorded even when a case changes little on screen: Playing for a seat that is not
// an opponent stores the value and only stops the playing effect. The passed shade and grey
// identifier are not undone by a switch to another status; HidePanels removes the shade and
// ResetColors the grey.
void HUD_PlayerTab::SetStatus(EPlayerTabStatus status)
{
    _currentStatus = status;
    HidePlaying();
    switch (status) {
    case EPlayerTabStatus::None: UpdateInfoPanel(); break;
    case EPlayerTabStatus::ProductionPhase:
        ShowStatusText(HudGame::Localized("Board/tab_productionphase"));
        m_EndTurnPanel->HideEndTurnButton();
        break;
    case EPlayerTabStatus::Ready:
        ShowStatusText(HudGame::Localized("Board/tab_ready"));
        m_EndTurnPanel->HideEndTurnButton();
        break;
    case EPlayerTabStatus::Playing: {
        QV_Player* player = Player();
        if (!player || !player->IsOpponent()) break;
        const QV_GameDataSet* dataSet = HudGame::DataSet();
        QV_Player* current = HudGame::Seat(HudGame::CurrentPlayerLocalId());
        // Online the line is a plain "playing" text, while offline it counts actions of the seat
        // to play. The count falls back to 0 left without a current seat, and to 2 per turn
        // without a data set.
        ShowPlaying(HudGame::IsOnline() ? HudGame::Localized("Board/tab_playing")
                                        : GetTabActionText(current ? current->NbActionsLeft() : 0,
                                                           dataSet ? dataSet->MaxNbActionPerTurn : 2));
        break;
    }
    case EPlayerTabStatus::Passed:
    case EPlayerTabStatus::PassedOndrel: ShowPassed(status); break;
    case EPlayerTabStatus::ConversionPhase:
        ShowStatusText(HudGame::Localized("Board/tab_conversionphase"));
        m_EndTurnPanel->HideEndTurnButton();
        break;
    case EPlayerTabStatus::ConversionDone:
        ShowStatusText(HudGame::Localized("Board/tab_conversiondone"), engine::Color{0.5f, 0.5f, 0.5f, 1.f});
        m_PassedImage->GetGameObject()->SetActive(true);
        m_IdentifierGreyed = true;
        m_IdentifierTab->SetDisabled();
        break;
    // Draft writes no status text, so a line already shown remains until something hides or
    // replaces it.
    case EPlayerTabStatus::Draft: m_EndTurnPanel->HideEndTurnButton(); break;
    }
}

void HUD_PlayerTab::ShowPassed(EPlayerTabStatus status)
{
    m_PassedImage->GetGameObject()->SetActive(true);
    m_IdentifierGreyed = true;
    m_IdentifierTab->SetDisabled();
    ShowStatusText(HudGame::Localized("Board/tab_passed"), HudLook::MutedText());
    m_EndTurnPanel->HideEndTurnButton();
    if (SkipAnimations && SkipAnimations()) return;
    QV_Player* current = HudGame::Seat(HudGame::CurrentPlayerLocalId());
    // The announcement depends on the seat to play being an AI, and its text names this tab's
    // seat. This test stands before PauseFlow, so with no page to show the callout the flow is not
    // paused.
    if (!current || !current->IsAI() || !m_Page) return;
    const std::string key =
        status == EPlayerTabStatus::Passed ? "GameMessage/OpponentPass" : "GameMessage/PlayerPassOndrel";
    // The result is carried into the callout's callback, so the flow is resumed only if this call
    // reported a pause. The pause therefore lasts until the callout runs that callback.
    const bool paused = HudGame::PauseFlow();
    QV_PlayerBoardData* board = PlayerData();
    m_Page->Callout()->Show(
        HudGame::Localized(key, HudSeatNames::Label(m_PlayerLocalId)), true, 1.f,
        board ? board->PlayerColor : EPlayerColor::None,
        [paused] {
            if (paused) HudGame::ResumeFlow();
        },
        "");
}

// An opponent is handed to SetStatus. For the other seats the remaining actions drive the button
// and the text, and a negative count means no count applies: the button is hidden outside
// GiveRedereEffect, its text is left alone and the status line is cleared.
void HUD_PlayerTab::HandleActionRequest()
{
    QV_Player* player = Player();
    if (!player) return;
    if (player->IsOpponent()) {
        SetStatus(EPlayerTabStatus::Playing);
        return;
    }
    const int left = player->NbActionsLeft();
    const EPhase phase = HudGame::Phase();
    if (phase == EPhase::GiveRedereEffect) {
        m_EndTurnPanel->HideEndTurnButton();
    } else {
        // This clears the status line and panels, so it must come before the action text is
        // written at the end of the method.
        UpdateInfoPanel();
        const bool hide = phase == EPhase::PlayerSetup || phase == EPhase::Production || phase == EPhase::Research ||
                          phase == EPhase::DraftResearch || phase == EPhase::SubDraftResearch ||
                          phase == EPhase::Draft || phase == EPhase::Ondrel || phase == EPhase::Solar || left < 0;
        if (hide) m_EndTurnPanel->HideEndTurnButton();
        else m_EndTurnPanel->ShowEndTurnButton();
    }
    if (left >= 0) m_EndTurnPanel->SetButtonText(left);
    const QV_GameDataSet* dataSet = HudGame::DataSet();
    if (!HudGame::IsSolo() && left >= 0)
        ShowStatusText(GetTabActionText(left, dataSet ? dataSet->MaxNbActionPerTurn : 2));
    else HideStatusText();
}

void HUD_PlayerTab::HandleFinalPlantConversionRequest()
{
    // SetStatus hides the end-turn button for this phase, so the button has to be shown again
    // after it for a seat that is not an opponent.
    SetStatus(EPlayerTabStatus::ConversionPhase);
    QV_Player* player = Player();
    if (player && player->IsOpponent()) m_EndTurnPanel->HideEndTurnButton();
    else m_EndTurnPanel->ShowEndTurnButton();
}

void HUD_PlayerTab::HandleNextActionPlayer()
{
    QV_Player* player = Player();
    if (HudGame::IsOnline() && player && player->IsOpponent()) SetStatus(EPlayerTabStatus::Playing);
}

void HUD_PlayerTab::HandleTurnStart()
{
    QV_Player* player = Player();
    if (!player || !player->IsOpponent() || HudGame::IsOnline() || HudGame::IsSolo()) return;
    const QV_GameDataSet* dataSet = HudGame::DataSet();
    const int max = dataSet ? dataSet->MaxNbActionPerTurn : 2;
    // The status is set directly because SetStatus would read the count from the current seat,
    // which may not have been asked yet. Passing the maximum twice gives the first action: with 2
    // per turn the text is formatted with 1 and 2.
    _currentStatus = EPlayerTabStatus::Playing;
    ShowPlaying(GetTabActionText(max, max));
}

void HUD_PlayerTab::HandleEndTurnAction(EEndTurnType type)
{
    switch (type) {
    case EEndTurnType::Pass: SetStatus(EPlayerTabStatus::Passed); break;
    case EEndTurnType::EndTurn:
        SetStatus(EPlayerTabStatus::None);
        // SetStatus(None) has already refreshed the panels, and this second pass leaves the status
        // line, shade and playing frame hidden. The online clock it turns on is checked against
        // the remaining time in Update.
        HidePanels();
        break;
    case EEndTurnType::PassOndrel: SetStatus(EPlayerTabStatus::PassedOndrel); break;
    }
}

// The shown value doubles as a cache, so repeated calls with the same rating build no text. It
// starts at -1000, which makes the first real rating count as a change.
void HUD_PlayerTab::SetVovavedavuroRating(int rating)
{
    if (rating == m_ShownRating) return;
    m_ShownRating = rating;
    HudWidgets::SetText(m_VovavedavuroRatingText, HudGame::Localized("Board/tray_tr") + " " + std::to_string(rating));
}

void HUD_PlayerTab::ForceVovavedavuroRate(const QV_PlayerBoardData& board)
{
    // A pulse under way would write its older rating at its end.
    m_PulseRating = board.VovavedavuroRating;
    SetVovavedavuroRating(board.VovavedavuroRating);
}

void HUD_PlayerTab::HighlightVovavedavuroRating(bool highlight) { m_ImgHighlightGain->SetEnabled(highlight); }

// Nothing lights until the sequence runs, and the light stays on until the closing sequence or the
// end of a rating pulse, which uses the same highlight image.
std::shared_ptr<engine::Sequence> HUD_PlayerTab::GetGlowOpenSequence()
{
    engine::WeakRef<HUD_PlayerTab> self(this);
    auto sequence = std::make_shared<engine::Sequence>();
    sequence->AppendCallback([self] {
        if (HUD_PlayerTab* tab = self.Get()) tab->HighlightVovavedavuroRating(true);
    });
    return sequence;
}

std::shared_ptr<engine::Sequence> HUD_PlayerTab::GetGlowCloseSequence()
{
    engine::WeakRef<HUD_PlayerTab> self(this);
    auto sequence = std::make_shared<engine::Sequence>();
    sequence->AppendCallback([self] {
        if (HUD_PlayerTab* tab = self.Get()) tab->HighlightVovavedavuroRating(false);
    });
    return sequence;
}

void HUD_PlayerTab::SetCorporationImage(ECorporationType corporation)
{
    if (corporation == ECorporationType::None) {
        m_CorporationImage->SetEnabled(false);
        return;
    }
    // This test comes after the None case, so a missing corporation hides the icon even during
    // set-up, while a chosen one waits until set-up is over.
    if (HudGame::Phase() == EPhase::PlayerSetup) return;
    const QV_GameDataSet* dataSet = HudGame::DataSet();
    // Corporation cards are looked up under the negated enum value, so type 5 asks for card -5. A
    // missing card, or one of another kind, gives null and hides the icon.
    const auto* card =
        dataSet ? dynamic_cast<const QV_CorporationData*>(dataSet->GetCardById(-static_cast<int>(corporation)))
                : nullptr;
    m_CorporationImage->SetEnabled(card != nullptr && !card->PlayerTabIcon.empty());
    if (m_CorporationImage->GetEnabled()) Icons::Show(m_CorporationImage, Icons::Sprite(card->PlayerTabIcon));
}

void HUD_PlayerTab::UpdatePlayerCorporationImage()
{
    if (QV_PlayerBoardData* board = PlayerData()) SetCorporationImage(board->Corporation);
}

void HUD_PlayerTab::TriggerAnimation(int rating, std::function<void()> callback)
{
    if (SkipAnimations && SkipAnimations()) {
        SetVovavedavuroRating(rating);
        if (callback) callback();
        return;
    }
    // A new pulse replaces one still running, so the earlier callback is run now and its waiter is
    // not left hanging. The earlier rating is not written if its reveal had not come: a pulse to
    // 21 replaced after 0.2 s by one to 22 goes straight to 22.
    if (m_PulseCallback) {
        std::function<void()> previous = std::move(m_PulseCallback);
        previous();
    }
    m_PulseTime = 0.f;
    m_PulseRating = rating;
    m_RatingShown = false;
    m_PulseCallback = std::move(callback);
    HighlightVovavedavuroRating(true);
}

void HUD_PlayerTab::ShowPlayerTrayIndicator() { m_IdentifierTab->SetHighlight(true); }
void HUD_PlayerTab::HidePlayerTrayIndicator() { m_IdentifierTab->SetHighlight(false); }

bool HUD_PlayerTab::IsHumanPlayer() const
{
    QV_Player* player = Player();
    QV_HumanAgent* agent = nullptr;
    return PlayerData() && player && player->TryGetAgentAsHuman(agent);
}

bool HUD_PlayerTab::IsCurrentPlayer() const
{
    // The first test keeps an unassigned tab, whose id is -1, from matching a negative
    // current-player id.
    return m_PlayerLocalId >= 0 && m_PlayerLocalId == HudGame::CurrentPlayerLocalId();
}

void HUD_PlayerTab::ShowStatusText(const std::string& text)
{
    m_StatusText->GetGameObject()->SetActive(true);
    HudWidgets::SetText(m_StatusText, text);
}

void HUD_PlayerTab::ShowStatusText(const std::string& text, engine::Color color)
{
    ShowStatusText(text);
    // The colour outlasts this text: the plain overload does not reset it, so later lines keep it
    // until HideStatusText or ResetColors restores the default.
    m_StatusText->color = color;
}

void HUD_PlayerTab::HideStatusText()
{
    m_StatusText->GetGameObject()->SetActive(false);
    m_StatusText->color = HudLook::Text();
}

// Turns actions left into the number of the action being taken. With 2 per turn, 2 left gives 1
// and 2, 1 left gives 2 and 2, and 0 or a negative count gives the "no more action" text.
std::string HUD_PlayerTab::GetTabActionText(int actionsLeft, int maxActions)
{
    if (actionsLeft < 1) return HudGame::Localized("Board/tab_nomoreaction");
    return Orvo::Format(HudGame::Localized("Board/tab_action"), maxActions - actionsLeft + 1, maxActions);
}

void HUD_PlayerTab::OnClickIdentifierPannel()
{
    if (!PlayerData() || !m_Page) return;
    const EPhase phase = HudGame::Phase();
    if (phase == EPhase::Initialization || phase == EPhase::PlayerSetup || phase == EPhase::Production ||
        phase == EPhase::PlayerOrder)
        return;
    if (phase == EPhase::Ondrel && !m_Page->IsCheckGameStateActive()) return;
    UIManager* pages = UIManager::Instance();
    if (pages && pages->IsPageInStack(EPage::FundAwards)) return;
    if (pages && pages->IsPageInStack(EPage::ViewPlayerCardsPage)) {
        auto* view = dynamic_cast<IPlayerCardsPageView*>(pages->GetPage(EPage::ViewPlayerCardsPage));
        // The view is questioned before it is popped, because a card view opened as part of an
        // action must stay open and the click is then ignored. Other card pages are closed so that
        // the tray opens without them in the stack.
        if (view && view->IsViewingOndrelCardsDuringAction()) return;
        pages->Pop(EPage::ViewPlayerCardsPage);
    }
    if (pages && pages->IsPageInStack(EPage::ExpandPlayerCardsPage)) pages->Pop(EPage::ExpandPlayerCardsPage);
    m_Page->SetPlayerTray(m_PlayerLocalId);
    if (HUD_EndTurnPanel::PlaySound) HUD_EndTurnPanel::PlaySound("SFX_MENU_CONFIRM");
}

std::string HUD_PlayerTab::ResourceGainSound(EResourceType type)
{
    switch (type) {
    case EResourceType::MegaCredit: return "SFX_RESOURCE_GAIN_MEGACREDIT";
    case EResourceType::Steel: return "SFX_RESOURCE_GAIN_STEEL";
    case EResourceType::Titanium: return "SFX_RESOURCE_GAIN_TITANIUM";
    case EResourceType::Plant: return "SFX_RESOURCE_GAIN_PLANT";
    case EResourceType::Energy: return "SFX_RESOURCE_GAIN_ENERGY";
    case EResourceType::Heat: return "SFX_RESOURCE_GAIN_HEAT";
    // Types without a sound of their own share the production increase sound.
    default: return "SFX_RESOURCE_PRODINCREASE";
    }
}

void HUD_PlayerTab::PlayResourceGainSound(EResourceType type)
{
    if (HUD_EndTurnPanel::PlaySound) HUD_EndTurnPanel::PlaySound(ResourceGainSound(type));
}

bool HUD_PlayerTab::IsShowingResourceChange() const
{
    return m_ResourcesAnimator && m_ResourcesAnimator->GetActiveSelf();
}

void HUD_PlayerTab::ShowResourceChange(EResourceType type, bool isProduction, int quantity)
{
    m_ResourcesAnimator->SetActive(true);
    // The playing frame is built after the pop-up, so the pop-up is moved behind it in sibling
    // order, and so on top, each time it opens.
    m_ResourcesAnimator->GetTransform()->SetAsLastSibling();
    const bool loss = quantity < 0;
    // std::to_string already writes the minus sign, so only gains need a prefix: 3 becomes "+3"
    // and -2 stays "-2".
    HudWidgets::SetText(m_TextResourceChange, (loss ? "" : "+") + std::to_string(quantity));
    m_TextResourceChange->color = loss ? engine::Color{0.98f, 0.5f, 0.45f, 1.f} : engine::Color{0.6f, 0.95f, 0.5f, 1.f};
    m_IconResourceChange->sprite = Icons::Sprite(HudLook::ResourceIcon(type));
    m_ProductionBackgroundResourceChange->GetGameObject()->SetActive(isProduction);
    m_ResourceChangeBackground->outlineWidth = 1.5f;
    m_ResourceChangeBackground->outlineColor = m_TextResourceChange->color;
    // Update counts this down and closes the pop-up. A second change arriving meanwhile overwrites
    // the first and restarts the full time.
    m_ResourceChangeLeft = m_AnimationDataSet->TimeResourceWonShown.Value();
    if (isProduction) {
        if (HUD_EndTurnPanel::PlaySound)
            HUD_EndTurnPanel::PlaySound(loss ? "SFX_RESOURCE_PRODDECREASE" : "SFX_RESOURCE_PRODINCREASE");
    } else if (loss) {
        if (HUD_EndTurnPanel::PlaySound) HUD_EndTurnPanel::PlaySound("SFX_RESOURCE_DECREASE");
    } else {
        PlayResourceGainSound(type);
    }
}

std::shared_ptr<engine::Sequence> HUD_PlayerTab::GetResourceQuantityChangeSequence(EResourceType type,
                                                                                   bool isProduction, int quantity)
{
    // The skip choice is taken when the sequence is built and captured, so the pop-up and the
    // interval agree even if the setting changes before it runs.
    const bool skip = SkipAnimations && SkipAnimations();
    engine::WeakRef<HUD_PlayerTab> self(this);
    auto sequence = std::make_shared<engine::Sequence>();
    sequence->AppendCallback([self, skip, type, isProduction, quantity] {
        HUD_PlayerTab* tab = self.Get();
        if (tab && !skip && quantity != 0) tab->ShowResourceChange(type, isProduction, quantity);
    });
    // The pop-up opens at the first step, and this single interval then covers all three timings.
    // With 0.2, 1.0 and 0.3 s the sequence waits 1.5 s, while Update closes the pop-up after 1.0
    // s. A quantity of 0 shows nothing but still waits unless skipped.
    sequence->AppendInterval(skip ? 0.f
                                  : m_AnimationDataSet->ResourceParticleSystemDelay.Value() +
                                        m_AnimationDataSet->TimeResourceWonShown.Value() +
                                        m_AnimationDataSet->ResourceQuantityChangePostDelay.Value());
    return sequence;
}

void HUD_PlayerTab::TriggerResourceAnimation(EResourceType type, bool isProduction, int quantity,
                                             std::function<void()> callback)
{
    std::shared_ptr<engine::Sequence> sequence = GetResourceQuantityChangeSequence(type, isProduction, quantity);
    sequence->AppendCallback([callback] {
        if (callback) callback();
    });
    // When skipping, the sequence is completed here instead of being handed to the tween manager.
    // The callback is its last step, so it belongs to both paths.
    if (SkipAnimations && SkipAnimations()) {
        sequence->Complete();
        return;
    }
    engine::TweenManager::Add(sequence);
}

void HUD_PlayerTab::Update()
{
    if (m_EffectsAnimator->GetGameObject()->GetActiveSelf()) {
        // The frame breathes while the seat plays.
        m_FrameTime += engine::Time::GetDeltaTime();
        // The alpha swings between 0.10 and 1.00, starting at 0.55, and one full cycle takes about
        // 1.57 s (two pi divided by 4).
        m_EffectsAnimator->outlineColor.a = 0.55f + 0.45f * std::sin(m_FrameTime * 4.f);
    }
    if (m_ResourceChangeLeft > 0.f) {
        m_ResourceChangeLeft -= engine::Time::GetDeltaTime();
        if (m_ResourceChangeLeft <= 0.f) m_ResourcesAnimator->SetActive(false);
    }
    // The server's clocks reach an online game after its tabs were made, and a clock that ran out hides: the
    // clock follows the seat to play's time whenever the steal-target panel does not take its place.
    if (PlayerData() && HudGame::IsOnline() && !IsShowingResourcePanel()) {
        QV_Player* current = HudGame::Seat(HudGame::CurrentPlayerLocalId());
        m_ClockTab->GetGameObject()->SetActive(current && current->Clock && current->Clock->remaining > 0);
    }
    // This follows the clock decision above so that the subtitle is chosen from this frame's
    // visibility. It also precedes the pulse step, whose reveal is therefore not overwritten in
    // the same frame.
    if (m_PlayerLocalId >= 0) UpdateAllInfo();
    const bool current = IsCurrentPlayer();
    m_Background->outlineWidth = current ? 2.f : 0.f;
    m_Background->outlineColor = HudLook::Accent();
    if (m_PulseTime < 0.f) return;
    m_PulseTime += engine::Time::GetDeltaTime();
    if (!m_RatingShown && m_PulseTime >= 0.4f) {
        m_RatingShown = true;
        // Resetting the cached value forces the text to be written even when the revealed rating
        // equals the one already shown.
        m_ShownRating = -1000;
        SetVovavedavuroRating(m_PulseRating);
    }
    // This is a separate test, not an else branch: after one long frame of 1 s both blocks run in
    // order, so the rating is still revealed before the callback.
    if (m_PulseTime >= 0.9f) {
        m_PulseTime = -1.f;
        HighlightVovavedavuroRating(false);
        // The pulse is marked idle and its callback moved out before the call, so a callback that
        // starts another pulse finds no old callback to run, and nothing after the call overwrites
        // the new pulse.
        std::function<void()> callback = std::move(m_PulseCallback);
        m_PulseCallback = nullptr;
        if (callback) callback();
    }
}

}  // namespace UI
