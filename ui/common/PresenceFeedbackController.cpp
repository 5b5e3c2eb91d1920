/*
 * Shows one of three glyphs on a player's tab and keeps it in step with the online manager's
 * events. Build creates the glyphs hidden, Start decides whether this seat is followed and
 * subscribes, and UpdatePresence swaps the visible glyph. _currentFeedback remembers that glyph
 * between updates. The two event tokens and m_Manager belong together: Start sets them and
 * Unsubscribe clears them, on a forfeit or on destruction.
 */
#include "ui/common/PresenceFeedbackController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "online/server/CorvaneManager.h"
#include "online/server/ServerConnectionHandler.h"
#include "ui/common/HudGame.h"
#include "ui/common/kit/UIDataSets.h"

namespace UI {

using Fennick::CorvaneModule::CorvaneManager;
using Fennick::CorvaneModule::EPresence;

namespace {

// Null while there is no game, no game info or no seat with this id; Start then leaves the mark
// inactive.
Fennick::CorvaneModule::Player* SeatOf(int playerLocalId)
{
    QV_Game* game = HudGame::Current();
    return game && game->GameInfo ? game->GameInfo->GetPlayerWithLocalId(playerLocalId) : nullptr;
}

}  // namespace

PresenceFeedbackController* PresenceFeedbackController::Build(engine::Transform* tab, int playerLocalId)
{
    using namespace engine;
    RectTransform* mark = UiFactory::CreateRect("PresenceFeedback", tab);
    UiFactory::Place(mark, 214.f, 4.f, 20.f, 20.f);
    auto* controller = mark->GetGameObject()->AddComponent<PresenceFeedbackController>();
    controller->_playerLocalId = playerLocalId;
    // A filled disc in the game, a half disc on line elsewhere, a ring away: the shape tells it without the colour.
    struct State {
        const char* Name;
        const char* Glyph;
        const char* Colour;
        // Address of the controller's field that receives the object, so one loop fills all three.
        GameObject** Slot;
    };
    const State states[] = {{"InGame", "\u25CF", "Success", &controller->_inGameFeedback},
                            {"Present", "\u25D0", "Warning", &controller->_presentFeedback},
                            {"Absent", "\u25CB", "Text/Muted", &controller->_absentFeedback}};
    for (const State& s : states) {
        Text* glyph = UiFactory::CreateText(mark, s.Glyph, 15, UIDataSets::Color(s.Colour), TextAnchor::MiddleCenter);
        glyph->GetGameObject()->SetName(s.Name);
        glyph->GetRectTransform()->Stretch();
        glyph->raycastTarget = false;
        // Matches the empty _currentFeedback: UpdatePresence hides the recorded glyph alone, so
        // one left active here would stay beside the next.
        glyph->GetGameObject()->SetActive(false);
        *s.Slot = glyph->GetGameObject();
    }
    return controller;
}

void PresenceFeedbackController::Start()
{
    Fennick::CorvaneModule::Player* seat = SeatOf(_playerLocalId);
    if (!seat) {
        activated = false;
        return;
    }
    // Stays true for the user's own seat in an online game, although the next line then leaves
    // without subscribing.
    activated = HudGame::IsOnline();
    if (!activated || seat->IsMe()) return;
    CorvaneManager* manager = CorvaneManager::Instance();
    if (!manager) return;
    m_Manager = manager;
    auto& handler = manager->GetServerConnectionHandler();
    // The handlers capture this, so both tokens have to be given back before the object goes;
    // OnDestroy sees to that.
    m_PresenceToken = handler.SeatPresenceChanged.Subscribe([this](std::int32_t player, EPresence presence) {
        if (player == _playerLocalId) UpdatePresence(presence);
    });
    m_ForfeitToken =
        handler.Lifecycle().PlayerForfeited.Subscribe([this](std::int64_t gameId, std::int32_t player, bool) {
            // A forfeit at another of the user's games leaves this one's mark.
            const auto current = m_Manager ? m_Manager->GetServerConnectionHandler().CurrentGameId() : std::nullopt;
            // With no current game id the seat alone decides. For seat 2 in game 7, a forfeit of
            // seat 2 in game 9 is ignored, while one in game 7 removes the mark.
            if (player != _playerLocalId || (current && *current != gameId)) return;
            Unsubscribe();
            engine::Object::Destroy(GetGameObject());
        });
    // The event reports changes, so the presence known at this moment has to be shown by hand.
    UpdatePresence(seat->Presence());
}

void PresenceFeedbackController::UpdatePresence(EPresence presence)
{
    engine::GameObject* shown = presence == EPresence::absent    ? _absentFeedback
                                : presence == EPresence::present ? _presentFeedback
                                : presence == EPresence::inGame  ? _inGameFeedback
                                                                 : nullptr;
    // Hiding comes first: when the same presence arrives twice, both pointers name one object, and
    // the reverse order would leave it hidden.
    if (_currentFeedback) _currentFeedback->SetActive(false);
    if (shown) shown->SetActive(true);
    _currentFeedback = shown;
}

void PresenceFeedbackController::Unsubscribe()
{
    // The handler is the online manager's: it is let go only while that manager still runs.
    if (m_Manager && CorvaneManager::Instance() == m_Manager) {
        auto& handler = m_Manager->GetServerConnectionHandler();
        if (m_PresenceToken) handler.SeatPresenceChanged.Unsubscribe(m_PresenceToken);
        if (m_ForfeitToken) handler.Lifecycle().PlayerForfeited.Unsubscribe(m_ForfeitToken);
    }
    // Cleared even when the manager is gone, so the second call, from OnDestroy after a forfeit,
    // does nothing.
    m_PresenceToken = m_ForfeitToken = 0;
    m_Manager = nullptr;
}

void PresenceFeedbackController::OnDestroy() { Unsubscribe(); }

}  // namespace UI
