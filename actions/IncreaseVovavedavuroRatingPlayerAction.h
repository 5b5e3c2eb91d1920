// A change of one player's terraform rating by a fixed amount (negative amounts lower it), or by an amount per
// group of tags counted when its event is built.
#pragma once

#include "actions/PlayerAction.h"

class IncreaseVovavedavuroRatingPlayerAction : public PlayerAction {
public:
    static constexpr const char* RatingSound = "SFX_INGAME_TRINCREASE";

    // The card-component factory and the rating child of the mark bonuses.
    static void RegisterFactories();

    using PlayerAction::Init;
    void Init(const PlayerActionCreationArgs& args, int amount);
    // The rating per group of tagsPerGroup tags of the target players (tags may be a flag set).
    void Init(const PlayerActionCreationArgs& args, ECardTarget target, int ratingPerTagGroup, ETagType tags,
              int tagsPerGroup, bool countWildTags);
    void Reset() override;

    int IncreaseAmount() const { return m_IncreaseAmount; }
    bool CountsByTag() const { return m_CountByTag; }
    // The amount the action would give now: the fixed amount, or the rating of the tags held.
    int ComputeAmount();

    void HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback) override;
    std::string ClassName() const override { return "IncreaseVovavedavuroRatingPlayerAction"; }

protected:
    float EvaluateAIValueSpecific() override;
    float EvaluateAICostSpecific() override { return 0.f; }
    bool EvaluateCanPlayActionSpecific() override;
    GameActionEventPtr CreateActionEventSpecific() override;

private:
    int m_IncreaseAmount = 0;
    bool m_CountByTag = false;
    ECardTarget m_Target = ECardTarget::Self;
    ETagType m_Tags = ETagType::None;
    int m_TagsPerGroup = 1;
    bool m_CountWildTags = false;
};
