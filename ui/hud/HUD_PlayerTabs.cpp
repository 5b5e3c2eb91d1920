#include "ui/hud/HUD_PlayerTabs.h"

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
    ResetInstance();
    QV_Game* game = HudGame::Current();
    if (!game || !game->GameInfo) return;
    std::vector<int> order = game->GameInfo->GenerationPlayerOrder;
    if (order.empty()) order = game->GameInfo->GetPlayersLocalIDs();
    for (int id : order) {
        HUD_PlayerTab* tab = HUD_PlayerTab::Build(PlayerContainer, id, m_Page);
        tab->Initialize(id);
        tab->HidePanels();
        m_PlayerTabs.emplace_back(id, tab);
    }
    if (game->IsSoloModeGame()) {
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
    if (callback) callback();
}

void HUD_PlayerTabs::TriggerReorderAnimation(std::function<void()> callback)
{
    QV_Game* game = HudGame::Current();
    if (game && game->GameInfo && !game->GameInfo->GenerationPlayerOrder.empty()) {
        if (HUD_PlayerTab* first = GetHudPlayer(game->GameInfo->GenerationPlayerOrder.front())) {
            // The neutral tab of a solo game stays last.
            const int last = static_cast<int>(PlayerContainer->GetChildCount()) - (game->IsSoloModeGame() ? 2 : 1);
            first->GetTransform()->SetSiblingIndex(last);
        }
    }
    if (callback) callback();
}

}  // namespace UI
