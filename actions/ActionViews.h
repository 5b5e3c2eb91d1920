// The pages and views of one running game, as its actions ask them. The game owns the set and the interface
// fills it while the game scene shows; a view left empty means no page opens and the action answers as in a
// headless game (the AI's choice stands in, animations end at once).
#pragma once

#include <functional>

#include "model/QV_RulesTypes.h"

class IActionContext;
class ICardActionViews;
class ICardPagePresenter;
class ICopyProductionPage;
class IFundAwardsPage;
class IHestrelsBoardPage;
class IResourceChoicePages;
class IScoreActionView;
class ISelfReplicatingRobotPage;
class ITileBoardView;
class ITilePlacementGame;

struct ActionViews {
    IResourceChoicePages* ResourceChoicePages = nullptr;
    IScoreActionView* ScoreView = nullptr;
    ICardPagePresenter* CardPages = nullptr;
    ICardActionViews* CardActionViews = nullptr;
    ICopyProductionPage* CopyProductionPage = nullptr;
    IFundAwardsPage* FundAwardsPage = nullptr;
    IHestrelsBoardPage* HestrelsBoardPage = nullptr;
    ISelfReplicatingRobotPage* RobotPage = nullptr;
    ITileBoardView* TileBoard = nullptr;
    // The tutorial's side of a placement (forced and refused slots, the planet shift).
    ITilePlacementGame* TilePlacementGame = nullptr;
    // Asks the local human to confirm a water bonus before its ocean is placed; calls back once confirmed.
    std::function<void(std::function<void()> confirmed)> WaterTileConfirmation;
    // Told of a hestrel tile a local human raised (its new level) by a build or a trade.
    std::function<void(EHestrelType tile, int level, bool isTrade)> HestrelAchievements;
};

// The views of the context's game; an empty set without a context.
const ActionViews& ViewsOf(const IActionContext* context);
