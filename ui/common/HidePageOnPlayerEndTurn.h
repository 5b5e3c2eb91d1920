// Closes its page when any seat ends its turn: a page opened for one turn (the action pop-up) never stays open
// into the next seat's turn.
#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

namespace UI {

class PageBase;

class HidePageOnPlayerEndTurn : public engine::MonoBehaviour {
public:
    // The page to close; when unset, the page on the same object, found when the component is enabled.
    PageBase* m_Page = nullptr;
    // Whether the page goes into the page history as it closes.
    bool m_DoAddToHistory = false;
    // Raised after the page was closed for an end of turn.
    engine::Event<> OnHidePage;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEndTurn();
    // Stops listening to the shown game's ends of turn.
    std::function<void()> m_StopEndTurn;
    bool m_Listening = false;
};

}  // namespace UI
