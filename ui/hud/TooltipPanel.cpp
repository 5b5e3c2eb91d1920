/*
 * Builds a panel with a title, a description and a ranking of player tabs, then fills it for the
 * award, milestone or standard project it is given. Build creates the tabs once, from the players
 * known at that moment; SetTooltipInfo sets the texts and background and then has
 * SetLeaderboardInfo refresh the tabs' values and reorder them. Build leaves the panel inactive
 * and filling it does not change that, so activating it is up to the caller.
 */
#include "ui/hud/TooltipPanel.h"

#include <algorithm>
#include <cctype>

#include "flow/QV_GameInfo.h"
#include "foundation/EnumInfo.h"
#include "model/AchievementHandler.h"
#include "model/QV_GameData.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudLook.h"
#include "ui/common/HudWidgets.h"

namespace UI {
namespace {
// The lambda takes unsigned char because std::tolower is undefined for negative values other than
// EOF, which a plain char can hold.
std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Gives only the stem; SetTooltipInfo appends "_title" or "_description". A table is needed
// because lowering the names would miss some keys: SellPatents would give "sellpatents", not
// "sellpatent", and AirScrapping would lose its underscore.
std::string StandardProjectKey(EStandardProject project)
{
    switch (project) {
    case EStandardProject::SellPatents: return "Board/sp_sellpatent";
    case EStandardProject::PowerPlant: return "Board/sp_powerplant";
    case EStandardProject::Asteroid: return "Board/sp_asteroid";
    case EStandardProject::Aquifer: return "Board/sp_aquifer";
    case EStandardProject::Greenery: return "Board/sp_greenery";
    case EStandardProject::City: return "Board/sp_city";
    case EStandardProject::BufferGas: return "Board/sp_buffergas";
    case EStandardProject::AirScrapping: return "Board/sp_air_scrapping";
    case EStandardProject::PlaceHestrel: return "Board/sp_hestrel";
    default: return "Board/sp_unknown";
    }
}
}  // namespace

TooltipPanel* TooltipPanel::Build(engine::Transform* parent, float x, float y, float w, float h)
{
    using namespace HudWidgets;
    engine::Image* back = Panel(parent, "TooltipPanel", HudLook::SurfaceLight(), x, y, w, h, 8.f);
    auto* panel = back->GetGameObject()->AddComponent<TooltipPanel>();
    panel->Background = back;
    panel->TitleText = Label(back->GetTransform(), "Title", "", 17, 12.f, 8.f, w - 24.f, 24.f);
    panel->TitleText->fontStyle = engine::Text::FontStyle::Bold;
    panel->DescriptionText =
        Label(back->GetTransform(), "Description", "", 14, 12.f, 36.f, w - 24.f, 60.f, engine::TextAnchor::UpperLeft);
    panel->DescriptionText->ellipsis = true;
    // Starts 8 below the description, which ends at 96, and leaves 8 at the bottom: with h = 300
    // the list is 188 high and ends at 292.
    engine::RectTransform* board = Rect(back->GetTransform(), "Leaderboard", 12.f, 104.f, w - 24.f, h - 112.f);
    panel->m_LeaderboardTabContainer = board->GetGameObject();
    auto* layout = board->GetGameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 2.f;
    layout->childControlHeight = true;
    layout->childControlWidth = true;
    layout->childForceExpandHeight = false;
    // Tabs are added nowhere else, so a panel built before the game info exists keeps an empty
    // ranking. The generation's player order is preferred, with the plain player list used while
    // that order is empty.
    if (QV_Game* game = HudGame::Current(); game && game->GameInfo) {
        for (int id : game->GameInfo->GenerationPlayerOrder.empty() ? game->GameInfo->GetPlayersLocalIDs()
                                                                    : game->GameInfo->GenerationPlayerOrder) {
            BasePlayerTab* tab = BasePlayerTab::Build(board, "Rank_" + std::to_string(id), w - 24.f);
            tab->Initialize(game->GetGameData() ? game->GetGameData()->GetPlayerBoardData(id) : nullptr);
            panel->m_LeaderboardTabs.push_back({tab, 0});
        }
    }
    back->GetGameObject()->SetActive(false);
    return panel;
}

void TooltipPanel::SetTooltipInfo(EActionType type, int elementType)
{
    if (type == EActionType::Award) {
        const std::string name = Lower(Orvo::EnumInfo<EAwardType>::GetName(static_cast<EAwardType>(elementType)));
        SetInfo("Board/award_" + name + "_title", "Board/award_" + name + "_description",
                engine::Color::FromBytes(60, 52, 34));
    } else if (type == EActionType::Milestone) {
        const std::string name =
            Lower(Orvo::EnumInfo<EMilestoneType>::GetName(static_cast<EMilestoneType>(elementType)));
        SetInfo("Board/ms_" + name + "_title", "Board/ms_" + name + "_description",
                engine::Color::FromBytes(36, 54, 44));
    } else if (type == EActionType::StandardProject) {
        const std::string key = StandardProjectKey(static_cast<EStandardProject>(elementType));
        SetInfo(key + "_title", key + "_description", HudLook::SurfaceLight());
    }
    // Runs for any type, since it also hides the ranking where there is none. A type outside the
    // three above keeps the previous title, description and colour.
    SetLeaderboardInfo(type, elementType);
}

void TooltipPanel::SetInfo(const std::string& titleKey, const std::string& descriptionKey, engine::Color background)
{
    HudWidgets::SetText(TitleText, HudGame::Localized(titleKey));
    HudWidgets::SetText(DescriptionText, HudGame::Localized(descriptionKey));
    Background->color = background;
}

void TooltipPanel::SetLeaderboardInfo(EActionType type, int elementType)
{
    const bool ranked = type == EActionType::Milestone || type == EActionType::Award;
    // Set before the early return, so the ranking shown for an award disappears when a standard
    // project follows.
    m_LeaderboardTabContainer->SetActive(ranked);
    QV_Game* game = HudGame::Current();
    if (!ranked || !game) return;
    const bool offline = !HudGame::IsOnline();
    for (PlayerLeaderboardTabInfo& tab : m_LeaderboardTabs) {
        QV_PlayerBoardData* board = tab.LeaderboardTab->PlayerBoardData();
        // A tab without a board counts as 0 and is still ranked with the others.
        tab.Value = board ? AchievementHandler::GetProgressValue(static_cast<int>(type), elementType,
                                                                 board->PlayerLocalID, *game->GetModelContext())
                          : 0;
        // Offline the seat at the device changes with the turn.
        if (offline) tab.LeaderboardTab->UpdateInfoPanel();
        tab.LeaderboardTab->SetCorporationImage(board ? board->Corporation : ECorporationType::None);
        tab.LeaderboardTab->SetValue(tab.Value);
    }
    // Highest first; ties keep their order.
    std::stable_sort(
        m_LeaderboardTabs.begin(), m_LeaderboardTabs.end(),
        [](const PlayerLeaderboardTabInfo& a, const PlayerLeaderboardTabInfo& b) { return a.Value > b.Value; });
    // The sort moved only the vector's entries, so the order is copied to the siblings, which the
    // layout group follows. Values 3, 5, 5 for tabs A, B, C put B at 0, C at 1 and A at 2. The
    // vector keeps that order, and ties in the next call start from it.
    for (std::size_t i = 0; i < m_LeaderboardTabs.size(); ++i)
        m_LeaderboardTabs[i].LeaderboardTab->GetTransform()->SetSiblingIndex(static_cast<int>(i));
}

}  // namespace UI
