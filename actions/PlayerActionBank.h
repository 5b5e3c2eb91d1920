// A player's filed actions: numbered roots by category, found again by number, kind or card.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "model/EventParameters.h"
#include "model/IPlayerBanks.h"
#include "model/QV_RulesTypes.h"

class BlueCardPlayerAction;
class CardPlayerAction;
class IActionContext;
class PlayerAction;
class StandardProjectPlayerAction;

// One player's actions of one Hestrel tile: a trade income per track level, a build reward per marker, and one
// bonus chain per marker the player may own there.
struct HestrelPlayerActions {
    std::vector<PlayerAction*> TradeActions;
    std::vector<PlayerAction*> BuildActions;
    std::vector<PlayerAction*> BonusesActions;
};

class PlayerActionBank : public IPlayerActionBank {
public:
    enum class EPlayerActionCategory : int {
        AvailableActions = 0,
        PassiveEffectActions = 1,
        ForcedActions = 2,
        SubActions = 3
    };
    // Built-in actions take the numbers below this one; everything filed later starts here.
    static constexpr int FirstLaterActionID = 120;

    explicit PlayerActionBank(int playerID);

    engine::Event<PlayerAction*> OnAddAction;
    int NextAvailableActionID = 0;
    std::vector<PlayerAction*> PassiveEffectActions;
    std::vector<PlayerAction*> AvailableActions;
    std::vector<PlayerAction*> ForcedActions;
    std::set<PlayerAction*> RemovedActions;
    std::vector<PlayerAction*> AllActions;

    int PlayerID() const { return m_PlayerID; }
    std::unique_ptr<BaseData> Copy() const override;

    // Files the built-in actions of the game (numbered from 0) and closes their numbering.
    void Initialize(IActionContext* service);
    // The context the bank's card plays are created with (set by Initialize).
    IActionContext* Service() const { return m_Service; }
    void SetService(IActionContext* service) { m_Service = service; }

    // False (nothing filed) for an unknown category.
    bool AddAction(PlayerAction* action, EPlayerActionCategory category);
    void AddActions(const std::vector<PlayerAction*>& actions, EPlayerActionCategory category);
    bool RemoveAction(PlayerAction* action);
    void RemoveActions(const std::vector<PlayerAction*>& actions);
    // Ends the built-in numbering: later actions are numbered from FirstLaterActionID.
    void CloseBuiltInActions();
    void ResetActionBank();
    void ResetAllActionCachedValues();
    PlayerAction* GetPlayerActionByID(int id) const;
    int GetActionID() { return NextAvailableActionID++; }

    template <typename T>
    bool TryGetSpecificPlayerAction(T*& action) const
    {
        action = GetSpecificPlayerAction<T>();
        return action != nullptr;
    }
    template <typename T>
    T* GetSpecificPlayerAction() const
    {
        for (PlayerAction* candidate : AllActions)
            if (auto* typed = dynamic_cast<T*>(candidate)) return typed;
        LogMissing(typeid(T).name());
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetAllSpecificPlayerAction() const
    {
        std::vector<T*> list;
        for (PlayerAction* candidate : AllActions)
            if (auto* typed = dynamic_cast<T*>(candidate)) list.push_back(typed);
        return list;
    }
    std::vector<PlayerAction*> GetDovidoruZadirActions() const;
    // Lookups by kind in all filed actions; none when nothing matches.
    StandardProjectPlayerAction* GetStandardProjectPlayerAction(EStandardProject project) const;
    // Plants and heat only, and only the two conversions themselves (no class derived from them).
    PlayerAction* GetConversionPlayerAction(EResourceType resource) const;
    // The milestone (category Milestone) or award (category Award) of that type.
    PlayerAction* GetAchievementPlayerAction(EAchievementCategory category, int type) const;
    // The repeatable actions the action pop-up offers: card actions and Hestrel trades, in filing order.
    std::vector<PlayerAction*> GetAllActionPopupPlayerActions() const;

    // Hestrel tile actions, by tile in registration order; each is filed as a sub-action. A second
    // registration of a tile is refused (logged).
    void AddNewHestrelActions(EHestrelType tile, HestrelPlayerActions actions);
    bool HasHestrelActions(EHestrelType tile) const { return FindHestrelActions(tile) != nullptr; }
    PlayerAction* GetTradeIncomeAction(EHestrelType tile, int level) const;
    const std::vector<PlayerAction*>* GetBonuses(EHestrelType tile) const;
    const std::vector<PlayerAction*>* GetBuildActions(EHestrelType tile) const;
    // The build reward of the marker at that position of the tile (0 to 2).
    PlayerAction* GetBuildRewardAction(EHestrelType tile, int index) const;
    // Forgets the tile's registration; its actions stay filed.
    void RemoveHestrelActions(EHestrelType tile);
    // Card plays and card actions.
    static CardPlayerAction* FindCardPlayerAction(int cardID, const std::vector<PlayerAction*>& actions);
    static CardPlayerAction* FindCardPlayerAction(int cardID, const std::set<PlayerAction*>& actions);
    bool IsExistsCardPlayerAction(int cardID) const { return FindCardPlayerAction(cardID, AllActions) != nullptr; }
    CardPlayerAction* GetCardPlayerAction(int cardID) const { return FindCardPlayerAction(cardID, AvailableActions); }
    CardPlayerAction* GetRemovedCardPlayerAction(int cardID) const
    {
        return FindCardPlayerAction(cardID, RemovedActions);
    }
    bool TryGetBlueCardPlayerAction(int cardID, BlueCardPlayerAction*& action) const;
    BlueCardPlayerAction* GetBlueCardPlayerAction(int cardID) const;

    // IPlayerActionBank.
    void AddCardPlayAction(int cardId, bool isOndrelCard, IGameModelContext& context) override;
    bool RemoveCardPlayAction(int cardId) override;
    void AddForcedAction(PlayerAction* action) override;
    PlayerAction* GetDiscardOndrelAction() const override { return m_DiscardOndrelAction; }
    void RemoveDiscardOndrelAction() override;
    void ReleaseAllActions() override;

private:
    void LogMissing(const char* typeName) const;
    const HestrelPlayerActions* FindHestrelActions(EHestrelType tile) const;
    const HestrelPlayerActions* GetHestrelActions(EHestrelType tile, const char* what) const;
    std::vector<std::pair<EHestrelType, HestrelPlayerActions>> m_HestrelActions;
    int m_PlayerID = 0;
    IActionContext* m_Service = nullptr;
    PlayerAction* m_DiscardOndrelAction = nullptr;
};
