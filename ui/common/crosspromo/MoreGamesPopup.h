// The more-games pop-up: four filter tabs, each a grid of the showcase's products of that kind, loaded once per
// tab (from the cache when offline) and kept for the pop-up's life; a list that cannot be had shows an alert whose
// button closes the pop-up. Every tenth click on the title raises FIND_ME. At most one.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/ui/Selectable.h"
#include "ui/common/crosspromo/BaseGroupOfProductPopup.h"

namespace CorvaneNet::CrossPromo {

class MoreGamesPopup : public BaseGroupOfProductPopup {
public:
    static MoreGamesPopup* InstantiateMoreGames();
    static MoreGamesPopup* Instance() { return s_Instance.Get(); }
    // The category name of a filter as the analytics context keeps it.
    static const char* CategoryName(GameProductTag tag);

    engine::GameObject* spinner = nullptr;

    GameProductTag CurrentFilter() const { return _currentFilter; }
    void SetCurrentFilter(GameProductTag tag);
    void ShowFeatured(bool on) { ShowTab(on, GameProductTag::featured); }
    void ShowGamer(bool on) { ShowTab(on, GameProductTag::gamer); }
    void ShowFamily(bool on) { ShowTab(on, GameProductTag::family); }
    void ShowBoard(bool on) { ShowTab(on, GameProductTag::board); }
    void OnTitleButtonClicked();

    engine::Toggle* Tab(GameProductTag tag) const { return m_Tabs.at(tag); }
    engine::GameObject* Alert() const { return m_Alert; }
    const std::optional<std::vector<ShowcaseProduct>>& GroupOfProducts(GameProductTag tag) const
    {
        return _groupOfProducts.at(tag);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowTab(bool on, GameProductTag tag);
    void ShowAlert();

    static inline engine::WeakRef<MoreGamesPopup> s_Instance;
    std::map<GameProductTag, std::optional<std::vector<ShowcaseProduct>>> _groupOfProducts{
        {GameProductTag::board, std::nullopt},
        {GameProductTag::family, std::nullopt},
        {GameProductTag::featured, std::nullopt},
        {GameProductTag::gamer, std::nullopt}};
    GameProductTag _currentFilter = GameProductTag::featured;
    bool m_HasFilter = false;
    int _titleButtonClickedCount = 0;
    std::map<GameProductTag, engine::Toggle*> m_Tabs;
    engine::GameObject* m_Alert = nullptr;
};

}  // namespace CorvaneNet::CrossPromo
