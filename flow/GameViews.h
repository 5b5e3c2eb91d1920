// The pages and views of one running game: those its actions ask (ActionViews) and those of its seats, agents
// and score. The game owns the set; the game scene fills it while it shows (IQV_GamePresenter::AttachViews) and a
// test fills the fields its case needs. An empty field means the headless answer at each call site.
#pragma once

#include <cstdint>
#include <functional>

#include "actions/ActionViews.h"

class IAIAgentPresenter;
class IHumanAgentPresenter;
class IQV_PlayerPresenter;
class IScoreAchievements;

struct GameViews : ActionViews {
    IHumanAgentPresenter* HumanAgent = nullptr;
    IQV_PlayerPresenter* Player = nullptr;
    IAIAgentPresenter* AIAgent = nullptr;
    IScoreAchievements* ScoreAchievements = nullptr;
    // The tutorial manager's answer whether a tutorial step runs; unset, a tutorial runs in a tutorial game.
    std::function<bool()> IsTutorialActive;
    // Asked when the flow resumes: the tutorial's current step holds the flow. Unset: nothing holds it.
    std::function<bool()> TutorialStepPausesFlow;
    // Told when the reload of a stored game ends and the loading page is to go.
    std::function<void()> PopLoadingPage;
    // Asked first by IsPlayerAI: true while a seat played on this device is weighed by its own AI, so the weighing
    // follows the AI seats' rules (the autoplay asks a human seat's AI what an AI seat would choose). Unset: none.
    std::function<bool(int playerLocalId)> SeatWeighedAsAI;
    // Adds a forfeited online game to the application's ignored games and saves them.
    std::function<void(std::int64_t gameId)> AddGameToIgnore;
};
