// What a card page over a running game does to the HUD while it shows: the tray's hand, its buttons and its card
// actions button go, and come back as the page leaves; and a replay starting under the page closes it.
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
    void StopListening();

private:
    bool m_Taken = false;
    engine::EventToken m_ReplayToken = 0;
    bool m_Listening = false;
    bool m_HonourKeepOpen = false;
    std::function<void()> m_Close;
};

}  // namespace UI
