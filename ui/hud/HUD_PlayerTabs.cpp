/*
 * Keeps one tab for each seat, as pairs of local id and tab, and passes calls on to them.
 * Initialize builds the tabs in the generation's order; calls for one seat look the tab up with
 * GetHudPlayer, the others loop over the pairs. A missing tab is not an error: callbacks still run
 * and sequences come back empty. TriggerReorderAnimation moves the first seat's tab to the last
 * place, either at once or through the Reorder coroutine, with m_Reordering set while it runs.
 */
#include "ui/hud/HUD_PlayerTabs.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/YieldInstruction.h"
#include "engine/ui/Layout.h"
#include "flow/QV_GameInfo.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudWidgets.h"

namespace UI {

HUD_PlayerTabs* HUD_PlayerTabs::Build(engine::Transform* parent, HUDPage* page)
{
    engine::RectTransform* root = HudWidgets::Rect(parent, "PlayerTabs", 1032.f, 52.f, 240.f, 548.f);
    auto* tabs = root->GetGameObject()->AddComponent<HUD_PlayerTabs>();
    tabs->m_Page = page;
    auto* layout = root->GetGameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 6.f;
    layout->childAlignment = engine::TextAnchor::UpperCenter;
    layout->childControlWidth = true;
    layout->childControlHeight = true;
    layout->childForceExpandWidth = true;
    layout->childForceExpandHeight = false;
    tabs->PlayerContainer = root;
    return tabs;
}

void HUD_PlayerTabs::Initialize()
{
    // The old tabs go first, so a second call does not add a second set under the same container.
    ResetInstance();
    QV_Game* game = HudGame::Current();
    if (!game || !game->GameInfo) return;
    std::vector<int> order = game->GameInfo->GenerationPlayerOrder;
    // Before a player order exists the tabs follow the game's list of local ids.
    if (order.empty()) order = game->GameInfo->GetPlayersLocalIDs();
    for (int id : order) {
        HUD_PlayerTab* tab = HUD_PlayerTab::Build(PlayerContainer, id, m_Page);
        tab->Initialize(id);
        tab->HidePanels();
        m_PlayerTabs.emplace_back(id, tab);
    }
    if (game->IsSoloModeGame()) {
        // The neutral tab is stored under the id -1, so GetHudPlayer(-1) finds it in a solo game.
        // It is added after the seats, and PlaceLast counts on it being the last child.
        HUD_PlayerTab* neutral = HUD_PlayerTab::Build(PlayerContainer, -1, m_Page);
        neutral->Initialize(-1);
        m_PlayerTabs.emplace_back(-1, neutral);
    }
}

void HUD_PlayerTabs::ResetInstance()
{
    for (auto& [id, tab] : m_PlayerTabs) engine::Object::Destroy(tab->GetGameObject());
    m_PlayerTabs.clear();
}

HUD_PlayerTab* HUD_PlayerTabs::GetHudPlayer(int playerLocalId) const
{
    for (const auto& [id, tab] : m_PlayerTabs)
        if (id == playerLocalId) return tab;
    return nullptr;
}

void HUD_PlayerTabs::UpdatePlayer(int playerLocalId)
{
    if (HUD_PlayerTab* tab = GetHudPlayer(playerLocalId)) tab->UpdateAllInfo();
}

void HUD_PlayerTabs::ResetAllPlayerTabs(bool updateAll, bool updateColors)
{
    for (auto& [id, tab] : m_PlayerTabs) tab->ResetPlayerTab(updateAll, updateColors);
}

void HUD_PlayerTabs::UnhighlightAllPlayerTabs()
{
    for (auto& [id, tab] : m_PlayerTabs) tab->HidePlayerTrayIndicator();
}

void HUD_PlayerTabs::ForceVovavedavuroRate(const std::map<int, const QV_PlayerBoardData*>& boards)
{
    for (auto& [id, tab] : m_PlayerTabs)
        if (auto it = boards.find(id); it != boards.end() && it->second) tab->ForceVovavedavuroRate(*it->second);
}

void HUD_PlayerTabs::ShowResourcePanel(const std::vector<QV_StolenResourceStructure>& resources)
{
    for (auto& [id, tab] : m_PlayerTabs) tab->ShowResourcePanel(resources);
}

void HUD_PlayerTabs::HideResourcePanel()
{
    for (auto& [id, tab] : m_PlayerTabs) tab->HideResourcePanel();
}

void HUD_PlayerTabs::TriggerAnimation(int playerLocalId, int rating, std::function<void()> callback)
{
    if (HUD_PlayerTab* tab = GetHudPlayer(playerLocalId)) {
        tab->TriggerAnimation(rating, std::move(callback));
        return;
    }
    // A seat without a tab still gets its callback, so a chain that waits for it goes on.
    if (callback) callback();
}

void HUD_PlayerTabs::TriggerResourceAnimation(int playerLocalId, EResourceType type, bool isProduction, int quantity,
                                              std::function<void()> callback)
{
    if (HUD_PlayerTab* tab = GetHudPlayer(playerLocalId)) {
        tab->TriggerResourceAnimation(type, isProduction, quantity, std::move(callback));
        return;
    }
    if (callback) callback();
}

std::shared_ptr<engine::Sequence> HUD_PlayerTabs::GetResourceQuantityChangeSequence(int playerLocalId,
                                                                                    EResourceType type,
                                                                                    bool isProduction, int quantity)
{
    HUD_PlayerTab* tab = GetHudPlayer(playerLocalId);
    return tab ? tab->GetResourceQuantityChangeSequence(type, isProduction, quantity)
               : std::make_shared<engine::Sequence>();
}

void HUD_PlayerTabs::PlaceLast(HUD_PlayerTab* moving)
{
    QV_Game* game = HudGame::Current();
    const bool solo = game && game->IsSoloModeGame();
    // With four tabs and no neutral one the index is 4 - 1 = 3, the end. In a solo game with one
    // seat and the neutral tab it is 2 - 2 = 0, just before the neutral tab.
    moving->GetTransform()->SetSiblingIndex(static_cast<int>(PlayerContainer->GetChildCount()) - (solo ? 2 : 1));
}

void HUD_PlayerTabs::TriggerReorderAnimation(std::function<void()> callback)
{
    QV_Game* game = HudGame::Current();
    const std::vector<int> order = game && game->GameInfo ? game->GameInfo->GenerationPlayerOrder : std::vector<int>{};
    // The first seat in the order is the one that moves, so this has to be called while the order
    // still names it first.
    HUD_PlayerTab* moving = order.empty() ? nullptr : GetHudPlayer(order.front());
    HUD_PlayerTab* last = order.empty() ? nullptr : GetHudPlayer(order.back());
    const bool skip = HUD_PlayerTab::SkipAnimations && HUD_PlayerTab::SkipAnimations();
    // With nothing to slide, or no way to show it, the tab goes straight to its end place and the
    // callback runs now. A call during a running slide takes this path too, so two coroutines do
    // not work on the padding together.
    if (!moving || !last || moving == last || skip || m_Reordering || !GetGameObject()->IsActiveInHierarchy()) {
        if (moving) PlaceLast(moving);
        if (callback) callback();
        return;
    }
    // The layout is brought up to date first, since the last tab's position is read on the next
    // line as the target of the slide.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*PlayerContainer);
    const engine::Vector2 target = static_cast<engine::RectTransform*>(last->GetTransform())->GetAnchoredPosition();
    if (HUD_EndTurnPanel::PlaySound) HUD_EndTurnPanel::PlaySound("SFX_INGAME_PLAYERORDERCHANGE");
    // Set before the coroutine starts, so that a call made from then on sees the slide as running.
    m_Reordering = true;
    StartCoroutine(Reorder(moving, target, std::move(callback)));
}

engine::Task HUD_PlayerTabs::Reorder(HUD_PlayerTab* moving, engine::Vector2 target, std::function<void()> callback)
{
    auto* rect = static_cast<engine::RectTransform*>(moving->GetTransform());
    auto* element = moving->GetGameObject()->GetComponent<engine::LayoutElement>();
    auto* group = PlayerContainer->GetGameObject()->GetComponent<engine::VerticalLayoutGroup>();
    const engine::Vector2 from = rect->GetAnchoredPosition();
    // The moving tab leaves the layout and the top padding takes its room, so the others keep their places.
    const int top = group->padding.top;
    // With a top padding of 0, a tab 60 high and a spacing of 6 this is 66, which is where the
    // second tab stood.
    const int raised = top + static_cast<int>(rect->GetSizeDelta().y) + static_cast<int>(group->spacing);
    element->ignoreLayout = true;
    group->padding.top = raised;
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*PlayerContainer);
    // Put back after the rebuild, so the tab starts its slide from where it was.
    rect->SetAnchoredPosition(from);
    co_await engine::WaitForSeconds(PreAnimationInterval);
    // The tab slides down to the last place while the padding shrinks back and the others move up one.
    float time = 0.f;
    while (time < AnimationInterval) {
        time += engine::Time::GetDeltaTime();
        const float k = AnimationInterval > 0.f ? std::min(1.f, time / AnimationInterval) : 1.f;
        // Slow at both ends: a quarter of the time gives about 0.16 of the way, half the time
        // gives 0.5, and the full time exactly 1.
        const float eased = k * k * (3.f - 2.f * k);
        group->padding.top = static_cast<int>(static_cast<float>(raised) + static_cast<float>(top - raised) * eased);
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*PlayerContainer);
        rect->SetAnchoredPosition({from.x + (target.x - from.x) * eased, from.y + (target.y - from.y) * eased});
        co_await engine::WaitForFrame();
    }
    group->padding.top = top;
    co_await engine::WaitForSeconds(PostAnimationInterval);
    // The sibling order changes while the tab is still out of the layout; only then does it
    // rejoin, so the rebuild below puts it in the last place and not back in the first.
    PlaceLast(moving);
    element->ignoreLayout = false;
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*PlayerContainer);
    // Cleared before the callback, which may then start another reorder.
    m_Reordering = false;
    if (callback) callback();
}

}  // namespace UI
