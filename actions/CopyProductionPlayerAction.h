// Repeats the production part of a played card carrying a tag (or of the corporation) through six prepared children.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <typeindex>
#include <vector>

#include "actions/PlayerAction.h"
#include "model/QV_CardAction.h"

class BaseModifyResourceQuantityPlayerAction;
class IncreaseResourceByTileBonusPlayerAction;
class ModifyResourceQuantityPlayerAction;
class StealResourcePlayerAction;
class QV_CardData;

// One candidate of the copy: a played card, or the corporation (card id the corporation marker).
struct CopyProductionCardData {
    static constexpr std::int32_t CorporationMarker = std::numeric_limits<std::int32_t>::min();
    std::int32_t CardId = CorporationMarker;
    ECorporationType CorporationType = ECorporationType::None;
    CardActionList CardActions;
    bool IsCopyable = false;
};

// The candidate page; without one installed the AI's choice stands in.
class ICopyProductionPage {
public:
    virtual ~ICopyProductionPage() = default;
    virtual void Show(const std::vector<CopyProductionCardData>& candidates, std::function<void(int)> onSelected) = 0;
};

class CopyProductionPlayerAction : public PlayerAction {
public:
    static constexpr int PLAYER_ACTIONS_POOL_BASE_SIZE = 3;
    static constexpr int CHILDREN_OF_EACH_KIND = 3;
    static const std::vector<std::type_index>& PlayerActionTypesToSkip();

    using PlayerAction::Init;
    void Init(const PlayerActionCreationArgs& args, ETagType tagType);
    void Reset() override;
    std::string ClassName() const override { return "CopyProductionPlayerAction"; }

    ETagType TagType() const { return m_TagType; }
    const std::vector<ModifyResourceQuantityPlayerAction*>& IncreaseChildren() const
    {
        return m_IncreaseResourcePlayerActions;
    }
    const std::vector<StealResourcePlayerAction*>& StealChildren() const { return m_StealResourcePlayerActions; }
    const std::vector<CopyProductionCardData>& CandidateSet() const { return m_CopyProductionCardDataSet; }

    bool CanCopyProduction(PlayerAction& playedCardAction);
    bool CanCopyProductionOfCorporation(ECorporationType corporation);
    std::vector<CopyProductionCardData> CreateCopyProductionCardDataSet();
    CardActionList GetProductionActions(const QV_CardData& card);
    CardActionList GetProductionActions(const CardActionList& actions, int cardId);
    // One production definition per tile-bonus increase that gave at least 1.
    static CardActionList GetProdCardActionFromPlayerAction(
        const std::vector<IncreaseResourceByTileBonusPlayerAction*>& increases);
    void OnCardSelected(int cardId);
    void UpdateChildActions(const GameActionEvent& event);

    bool AskUserForInput(PlayerActionCallback callback) override;
    bool RequireInputToCompleteAction(const GameActionEvent& event) override;
    void HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback) override;

    // The card-component factory of the copy-production definitions.
    static void RegisterFactories();

protected:
    float EvaluateAIValueSpecific() override;
    float EvaluateAICostSpecific() override { return 0.f; }
    bool EvaluateCanPlayActionSpecific() override;
    GameActionEventPtr CreateActionEventSpecific() override;

private:
    // The owner's played card actions (the roots filed as removed), by card id.
    std::vector<PlayerAction*> PlayedCardActions() const;
    PlayerAction* FindCardPlayerAction(int cardId) const;
    std::vector<BaseModifyResourceQuantityPlayerAction*> ProductionChanges(PlayerAction& played) const;
    bool CarriesTag(const QV_CardData& card, bool wildCounts) const;
    const QV_CardData* CorporationData(ECorporationType corporation) const;
    void ClearChildren();

    ETagType m_TagType = ETagType::None;
    std::vector<ModifyResourceQuantityPlayerAction*> m_IncreaseResourcePlayerActions;
    std::vector<StealResourcePlayerAction*> m_StealResourcePlayerActions;
    std::vector<CopyProductionCardData> m_CopyProductionCardDataSet;
};
