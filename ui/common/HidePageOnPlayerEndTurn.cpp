#include "ui/common/HidePageOnPlayerEndTurn.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "flow/QV_Player.h"
#include "ui/common/HudGame.h"
#include "ui/common/PageBase.h"
#include "ui/common/UIManager.h"

namespace UI {

void HidePageOnPlayerEndTurn::OnEnable()
{
    if (!m_Page) m_Page = GetGameObject()->GetComponent<PageBase>();
    if (m_Listening) return;
    QV_Game* game = HudGame::Current();
    m_StopEndTurn = SubscribeToGameEvent(game ? game->FlowEventsHandle() : nullptr, &FlowEvents::EndTurn,
                                         [this](void*, const EndTurnArgs&) { OnEndTurn(); });
    m_Listening = true;
}

void HidePageOnPlayerEndTurn::OnDisable()
{
    if (!m_Listening) return;
    if (m_StopEndTurn) std::exchange(m_StopEndTurn, nullptr)();
    m_Listening = false;
}

void HidePageOnPlayerEndTurn::OnEndTurn()
{
    UIManager* pages = UIManager::Instance();
    if (!m_Page || !pages) return;
    const EPage page = m_Page->PageEnumValue;
    // A page already gone from the stack is not popped again: that would put a page never shown into the history.
    if (pages->IsPageInStack(page)) pages->Pop(page, m_DoAddToHistory);
    OnHidePage.Raise();
}

}  // namespace UI
