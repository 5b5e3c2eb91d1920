/*
 * Shows one action description at a time on a strip and delays the caller's callback until that
 * description has faded out. Showing and hiding only record the text, the State and the callback;
 * Update, run each frame, reads them and starts the fades. While a fade runs Update does nothing
 * else, so a hide requested during the fade-in takes effect once that fade has ended. A show is
 * expected before its hide, and the two are matched by action id and player.
 */
#include "ui/hud/HUD_PlayerLogDescription.h"

#include "actions/PlayerAction.h"
#include "engine/core/Time.h"
#include "foundation/Log.h"
#include "model/GameActionEvent.h"
#include "model/QV_GameData.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudLook.h"
#include "ui/common/HudWidgets.h"
#include "ui/hud/HudSeatNames.h"

namespace UI {

// The strip is built fully transparent and lets clicks through, so it can stay active in the HUD
// between descriptions. The label leaves 12 on both sides: 600 - 2 * 12 = 576.
HUD_PlayerLogDescription* HUD_PlayerLogDescription::Build(engine::Transform* parent)
{
    engine::Image* back =
        HudWidgets::Panel(parent, "PlayerLogDescription", HudLook::Surface(), 340.f, 76.f, 600.f, 36.f, 8.f);
    back->raycastTarget = false;
    auto* strip = back->GetGameObject()->AddComponent<HUD_PlayerLogDescription>();
    strip->BackgroundImage = back;
    strip->CanvasGroup = back->GetGameObject()->AddComponent<engine::CanvasGroup>();
    strip->CanvasGroup->alpha = 0.f;
    strip->CanvasGroup->interactable = false;
    strip->CanvasGroup->blocksRaycasts = false;
    strip->LogText = HudWidgets::Label(back->GetTransform(), "LogText", "", 15, 12.f, 0.f, 576.f, 36.f,
                                       engine::TextAnchor::MiddleCenter);
    strip->LogText->color = engine::Color::White();
    return strip;
}

void HUD_PlayerLogDescription::ShowPlayerLog(const GameActionEvent& event)
{
    QV_GameData* data = HudGame::Data();
    // The lookup needs both the game data and an action id; if either is absent, or no action
    // matches, the event is logged as an error and the strip keeps what it had.
    PlayerAction* action = data && event.GameActionID
                               ? PlayerAction::GetPlayerActionByPathID(*event.GameActionID, event.PlayerLocalID, data)
                               : nullptr;
    if (!action) {
        Orvo::Log::Error("Unable to find action to log. GameActionID : " + event.GameActionID.value_or("") +
                         ". PlayerLocalID" + std::to_string(event.PlayerLocalID));
        return;
    }
    // The seat's name in its colour, as on its tab and in the log, on the strip's dark plate.
    std::string text = HudGame::Localized("Log/Player", HudSeatNames::Coloured(event.PlayerLocalID));
    QV_PlayerBoardData* board = HudGame::Board(event.PlayerLocalID);
    // A corporation action is described by the corporation's name instead of the action's own log
    // string. Without a board the brackets stay empty and the outline below takes the colour for
    // None.
    if (action->IsCorporationAction) {
        text += HudGame::Localized("Log/ForcedAction") + " (" +
                (board ? HudGame::CorporationName(*board) : std::string()) + ")";
    } else {
        text += " " + action->GetPlayerLogString(event);
    }
    engine::Color color = HudLook::Surface();
    color.a = 0.95f;
    BackgroundImage->outlineWidth = 2.f;
    BackgroundImage->outlineColor = HudLook::PlayerMainColor(board ? board->PlayerColor : EPlayerColor::None);
    SetCurrentPlayerInfoDescription({text, color, event.GameActionID.value_or(""), event.PlayerLocalID});
}

void HUD_PlayerLogDescription::SetCurrentPlayerInfoDescription(const PlayerLogDescriptionInfo& info)
{
    m_Current = info;
    BackgroundImage->color = info.BackgroundColor;
    HudWidgets::SetText(LogText, info.Text);
    State = ELogDescriptionState::Showing;
    // The minimum display time counts from here, not from the end of the fade-in.
    m_LogDescriptionStartTime = engine::Time::GetTime();
}

// Keeps the callback for the end of the fade-out. With the default times and no scaler, a
// description shown at 10 s and hidden at 11 s starts to fade just after 13 s, and the callback
// runs at about 13.5 s.
void HUD_PlayerLogDescription::HidePlayerLog(const GameActionEvent& event, std::function<void()> callback)
{
    if (!callback) {
        Orvo::Log::Fatal("Callback given to HUD_PlayerLogDescription.HidePlayerLog is null.");
        if (!m_Current) return;
    }
    // With nothing on show there is no fade to wait for, so the callback runs at once, inside this
    // call.
    if (callback && !m_Current) {
        callback();
        return;
    }
    if (m_Current->GameActionID != event.GameActionID.value_or("") || m_Current->PlayerLocalID != event.PlayerLocalID)
        Orvo::Log::Fatal("Trying to hid a player log action that is not the current one.");
    m_HideDescriptionCallback = std::move(callback);
    // The 0.1 s limit is in unscaled seconds, whatever DurationScaler does to the other times.
    State = engine::Time::GetTime() - m_LogDescriptionStartTime < 0.1 ? ELogDescriptionState::ForceHiding
                                                                      : ELogDescriptionState::Hiding;
}

// Starts from the present alpha, so the strip does not jump when a fade begins.
void HUD_PlayerLogDescription::StartFade(float to, float duration, bool hiding)
{
    m_AnimTriggered = true;
    m_FadeFrom = CanvasGroup->alpha;
    m_FadeTo = to;
    m_FadeTime = 0.f;
    m_FadeDuration = duration;
    m_FadeHides = hiding;
}

void HUD_PlayerLogDescription::Hide(float duration)
{
    // A fade under way is left to finish; a call made meanwhile has no effect.
    if (m_AnimTriggered) return;
    StartFade(0.f, duration, true);
}

void HUD_PlayerLogDescription::Update()
{
    if (m_AnimTriggered) {
        m_FadeTime += engine::Time::GetDeltaTime();
        // A duration of 0 counts as complete, which avoids a division by zero and ends the fade on
        // this frame. Otherwise 0.1 s into a 0.5 s fade gives t = 0.2.
        const float t = m_FadeDuration > 0.f ? std::min(1.f, m_FadeTime / m_FadeDuration) : 1.f;
        CanvasGroup->alpha = m_FadeFrom + (m_FadeTo - m_FadeFrom) * t;
        if (t >= 1.f) {
            m_AnimTriggered = false;
            if (m_FadeHides) {
                m_Current.reset();
                State = ELogDescriptionState::Idle;
                // The description, the state and the stored callback are all cleared before the
                // call, so a callback that shows the next description is not overwritten
                // afterwards.
                std::function<void()> callback = std::move(m_HideDescriptionCallback);
                m_HideDescriptionCallback = nullptr;
                if (callback) callback();
            } else if (State == ELogDescriptionState::Showing) {
                // Only Showing falls back to Idle. A hide that arrived during the fade-in has
                // already changed State, and that must survive for the switch below to act on it.
                State = ELogDescriptionState::Idle;
            }
        }
        return;
    }
    if (!m_Current) return;
    switch (State) {
    case ELogDescriptionState::Showing: StartFade(1.f, Scaled(m_AnimTime), false); break;
    case ELogDescriptionState::Hiding:
        // Checked again every frame until the minimum time has passed; Hide then sets
        // m_AnimTriggered, so the fade is started once.
        if (engine::Time::GetTime() - m_LogDescriptionStartTime > Scaled(m_PlayerLogMinTime)) Hide(Scaled(m_AnimTime));
        break;
    case ELogDescriptionState::ForceHiding: Hide(0.f); break;
    case ELogDescriptionState::Idle: break;
    }
}

}  // namespace UI
