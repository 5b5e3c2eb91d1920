// The finished solo games kept on this computer, newest first: each row with its outcome and final score, the
// corporation and the setting icons, the scoreboard and a delete button; three groups of sub-filters (the TR 63
// goal, the Ondrel phase, the map), each opened from its group's button, narrow the list. A row opens its game's
// settings on the local creation page.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Selectable.h"
#include "ui/common/PageBase.h"

namespace Fennick::SaveModule {
struct LocalSoloGameData;
}

namespace UI {

class LeaderboardSoloPage;

class LeaderBoardSoloGameInfo : public engine::MonoBehaviour {
public:
    static LeaderBoardSoloGameInfo* Build(engine::Transform* parent);
    std::shared_ptr<Fennick::SaveModule::LocalSoloGameData> m_LocalSoloSave;
    engine::Text* m_GameNameLocalText = nullptr;
    engine::Image* m_CorporationImage = nullptr;
    engine::RectTransform* m_Icons = nullptr;
    engine::Button* m_LeaderBoardButton = nullptr;
    engine::Button* m_DeleteButton = nullptr;
    engine::Button* m_InfoButton = nullptr;

    void Initialize(LeaderboardSoloPage* page, std::shared_ptr<Fennick::SaveModule::LocalSoloGameData> entry);
    int GetMap() const;
    bool GetOndrel() const;
    bool GetBrennicCard() const;
    bool GetTRMode() const;
    void OnScoreboardTriggered();
    void OnGameInfoClick();
    void OnDeleteSaveTriggered();

private:
    LeaderboardSoloPage* m_Page = nullptr;
};

class LeaderboardSoloPage : public PageBase {
public:
    static constexpr int SubFilterCount = 9;
    static LeaderboardSoloPage* Build(engine::Transform* parent);
    // For a picture: three games kept in memory, the map group on Tolvane and its panel open.
    static void ShowSample();

    std::vector<LeaderBoardSoloGameInfo*> m_GameInfos;
    std::array<bool, SubFilterCount> subfilterActifs{};
    engine::RectTransform* GameInfoContainer = nullptr;
    engine::Text* m_TxtNoGame = nullptr;
    std::array<engine::Image*, SubFilterCount> subFilterBackgroundImage{};
    std::array<engine::Image*, SubFilterCount> subFilterIconImage{};
    // Per group (TR 63, Ondrel, map): its button's background, icon, crossed-out overlay (none for the map)
    // and the panel of its sub-filters.
    std::array<engine::Image*, 3> filterBackgroundImage{};
    std::array<engine::Image*, 3> filterIconImage{};
    std::array<engine::GameObject*, 3> filterNoIconImage{};
    engine::GameObject* subFilterTR = nullptr;
    engine::GameObject* subFilterOndrel = nullptr;
    engine::GameObject* subFilterMap = nullptr;
    // The map group's icon while no map is chosen.
    std::shared_ptr<engine::Sprite> noMapsSprite;

    void UpdateGameList();
    void ShowLocalGame();
    // Opens the group's panel of sub-filters, or closes it when open, and closes the two others; -1 closes all.
    void OnClickFilter(int group);
    void OnClickSubFilter(int index);
    // Closes the explanations opened on the sub-filter panels.
    void CloseButtonInfo();
    void AddIgnoreGame(std::int64_t gameId);
    static void OnNotAvailableGameTriggered();
    engine::GameObject* SubFilterPanel(int group) const
    {
        return group == 0 ? subFilterTR : group == 1 ? subFilterOndrel : group == 2 ? subFilterMap : nullptr;
    }
    // Whether a row's game satisfies every active sub-filter.
    static bool Passes(const std::array<bool, SubFilterCount>& active, const LeaderBoardSoloGameInfo& row);
    static int GroupOf(int index) { return index <= 5 ? index / 2 : 2; }

protected:
    void Start() override;
};

}  // namespace UI
