// What a card page over a running game does to the HUD while it shows: the tray's hand, its buttons and its card
// actions button go, and come back as the page leaves; the hologram beam lights the page; and a replay starting
// under the page, a move played on another device or a click on the HUD's overlay closes it.
#pragma once

#include <functional>

#include "engine/core/Event.h"

namespace UI {

class CardPageHud {
public:
    ~CardPageHud() { StopListening(); }
    // Takes the tray's controls away (when a game with its HUD runs).
    void Take();
    // Gives them back if they were taken.
    void GiveBack();
    bool IsTaken() const { return m_Taken; }
    // Runs close once a replay starts; with honourKeepOpen, not when the player chose to keep pop-ups open.
    void CloseOnReplay(std::function<void()> close, bool honourKeepOpen);
    // Runs close once a seat played on another device has made a move.
    void CloseOnOtherPlayerMove(std::function<void()> close);
    // Runs close on a click on the HUD's black overlay.
    void CloseOnOverlayClick(std::function<void()> close);
    void StopListening();
    // The beam in the colour of the card (a corporation's colour for the corporations' ids).
    static void SetHologramBeamColorFromCard(int cardId);
    static void ShowHologramBeam(bool shown);

private:
    bool m_Taken = false;
    engine::EventToken m_OverlayToken = 0;
    // Stop listening to the shown game's replays and to its moves made on other devices.
    std::function<void()> m_StopReplay, m_StopOtherPlayer;
    bool m_Listening = false;
    bool m_HonourKeepOpen = false;
    std::function<void()> m_Close, m_CloseOnMove, m_CloseOnOverlay;
};

}  // namespace UI
