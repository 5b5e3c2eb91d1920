// A milestone or an award of its panel: its name and requirement, the cost of the next claim, whether a slot
// is left and the seat meets it, and once claimed the claimer's colour and corporation in place of the buttons.
// The fund-award variant of the award-funding page has a fixed price and its own answer.
#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "ui/hud/ActionElementBase.h"

namespace UI {

class AchievementElementBase : public ActionElementBase {
public:
    engine::GameObject* CompletedPanel = nullptr;
    engine::Image* PlayerUsageIndicatorImage = nullptr;
    engine::Text* CompletedText = nullptr;
    engine::Text* RequirementText = nullptr;
    // The milestone's or award's icon at the row's start, and the claimer's corporation mark on its colour.
    engine::Image* AchievementImage = nullptr;
    engine::Image* ClaimerCorporationImage = nullptr;

    // The row, with the icon of the given name.
    void BuildAchievementRow(const std::string& useKey, const std::string& icon = {});
    int GetCost() const override;
    bool IsEnabledSpecific() const override;
    void UpdateElement() override;
    void OnSelectionChanged(bool selected) override;
    // The claimer's local id, -1 while unclaimed.
    int GetBuyerLocalID() const;
    bool IsCompleted() const { return m_IsCompleted; }
    // Every seat's standing on the row, in the generation's order: the seat's marker and its count, in its colour.
    const std::vector<engine::Text*>& Standings() const { return m_Standings; }
    // The seats of the standings, in the same order.
    const std::vector<int>& StandingSeats() const { return m_StandingSeats; }

    virtual std::vector<std::pair<int, int>> GetAchievements() const = 0;
    virtual int GetPurchasedAmount() const = 0;
    virtual std::vector<int> GetCostList() const = 0;
    virtual int GetPurchasedAchievement() const { return GetPurchasedAmount(); }
    virtual bool HasAvailableAchievements() const = 0;

protected:
    void UpdateStandings();
    bool m_IsCompleted = false;
    std::vector<engine::Text*> m_Standings;
    std::vector<int> m_StandingSeats;
};

class MilestoneElement : public AchievementElementBase {
public:
    EMilestoneType MilestoneType = EMilestoneType::None;
    static MilestoneElement* Build(engine::Transform* parent, EMilestoneType type, float y);
    EActionType GetActionType() const override { return EActionType::Milestone; }
    int GetElementType() const override;
    std::vector<std::pair<int, int>> GetAchievements() const override;
    int GetPurchasedAmount() const override;
    std::vector<int> GetCostList() const override;
    bool HasAvailableAchievements() const override;
    bool IsEnabled() const override;
    void UpdateElement() override;
};

class AwardElement : public AchievementElementBase {
public:
    EAwardType AwardType = EAwardType::None;
    static AwardElement* Build(engine::Transform* parent, EAwardType type, float y);
    EActionType GetActionType() const override { return EActionType::Award; }
    int GetElementType() const override;
    std::vector<std::pair<int, int>> GetAchievements() const override;
    int GetPurchasedAmount() const override;
    std::vector<int> GetCostList() const override;
    bool HasAvailableAchievements() const override;
    bool IsEnabled() const override;
    void UpdateElement() override;

protected:
    template <typename T>
    static T* BuildAs(engine::Transform* parent, EAwardType type, float y, const std::string& useKey);
};

// An award of the award-funding page: the price is fixed and the choice goes to the page's callback.
class FundAwardElement : public AwardElement {
public:
    static FundAwardElement* Build(engine::Transform* parent, EAwardType type, float y);
    void Initialize(int costToBuy, std::function<void(int)> confirmAwardCallback);
    std::vector<int> GetCostList() const override { return std::vector<int>(5, m_CostToBuy); }
    bool IsEnabled() const override { return IsEnabledSpecific(); }
    void OnUseButtonPressed() override;

private:
    int m_CostToBuy = 0;
    std::function<void(int)> m_ConfirmAwardCallback;
};

}  // namespace UI
