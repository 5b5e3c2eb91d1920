/*
 * Lets a player put a marker on a Hestrel tile, from choosing the tile to changing the board. The
 * tile comes either from the AI evaluation or from the board page, and both store it through
 * SetChosenHestrelToGameEvent, which writes it into the action event beside the reward sub-event.
 * HandleGameActionEvent later reads the tile back from that event, and PlaceHestrel changes the
 * live tile. Recording has to come before placing, because the reward is looked up by the number
 * of markers on the tile at that moment.
 */
#include "actions/BuildHestrelPlayerAction.h"

#include "actions/ActionContext.h"
#include "actions/HestrelsUtils.h"
#include "actions/PlayerActionBank.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/PoolManager.h"
#include "model/AIPlayerDynamicValues.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_EnumNames.h"
#include "model/QV_GameData.h"
#include "model/QV_HestrelsTilesGameData.h"
#include "model/QV_PlayerBoardData.h"

using Orvo::Format;
using Orvo::Log;

void BuildHestrelPlayerAction::Init(const PlayerActionCreationArgs& args, bool bypassSingleHestrelLimitation)
{
    PlayerAction::Init(args);
    m_BypassSingleHestrelLimitation = bypassSingleHestrelLimitation;
}

void BuildHestrelPlayerAction::Init(const PlayerActionCreationArgs& args, const AddHestrelAction& definition)
{
    Init(args, definition.BypassSingleHestrelLimitation);
}

void BuildHestrelPlayerAction::Reset()
{
    PlayerAction::Reset();
    // The inherited Init that takes just the creation arguments stays public and cannot set this
    // private flag, so clearing it here keeps an earlier bypass from carrying over into the next
    // use.
    m_BypassSingleHestrelLimitation = false;
}

bool BuildHestrelPlayerAction::CanBuildOn(const QV_HestrelsTile& tile)
{
    return m_Service &&
           HestrelsUtils::CanPlayerBuildHestrel(*m_Service, tile, OwnerPlayerID(), m_BypassSingleHestrelLimitation);
}

std::vector<EHestrelType> BuildHestrelPlayerAction::GetAvailableHestrelTiles()
{
    std::vector<EHestrelType> tiles;
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    // Without a service, game data or tile list the result is empty, which
    // EvaluateCanPlayActionSpecific reads as not playable and the AI evaluation as nothing to
    // choose.
    if (!data || !data->HestrelsTiles) return tiles;
    for (const auto& tile : *data->HestrelsTiles)
        if (tile && CanBuildOn(*tile)) tiles.push_back(tile->HestrelTileType());
    return tiles;
}

bool BuildHestrelPlayerAction::EvaluateCanPlayActionSpecific() { return !GetAvailableHestrelTiles().empty(); }

bool BuildHestrelPlayerAction::RequireInputToCompleteAction(const GameActionEvent& event)
{
    // An empty list counts the same as no list, matching the tests in AskUserForInput and
    // HandleGameActionEvent.
    return !event.ChosenCards || event.ChosenCards->empty();
}

void BuildHestrelPlayerAction::SetChosenHestrelToGameEvent(EHestrelType tile)
{
    GameActionEventPtr event = GetActionEvent();
    // The tile travels as the single entry of ChosenCards, cast to an integer;
    // HandleGameActionEvent casts it back. Both lists are replaced, so choosing again drops the
    // earlier tile and its reward.
    event->ChosenCards = std::vector<std::int32_t>{static_cast<std::int32_t>(tile)};
    event->SubActionEvents = std::vector<GameActionEventPtr>{};
    // The markers already there, counted before the build: the new marker takes the next position.
    QV_HestrelsTile* live = m_Service ? HestrelsUtils::GetTile(*m_Service, tile) : nullptr;
    const int position = live ? static_cast<int>(live->PlayerIDsHestrels().size()) : 0;
    QV_PlayerBoardData* board = PlayerBoardData();
    auto* bank = board ? dynamic_cast<PlayerActionBank*>(board->PlayerActionBank.get()) : nullptr;
    PlayerAction* reward = bank ? bank->GetBuildRewardAction(tile, position) : nullptr;
    // Having no reward for this position is a normal case: the tile stays recorded and the
    // sub-event list stays empty.
    if (!reward) return;
    // The reset comes before the fetch, so the sub-event recorded is the one the reward action
    // holds after it.
    reward->ResetActionEvent(true);
    event->SubActionEvents->push_back(reward->GetActionEvent());
}

QV_CardAction* BuildHestrelPlayerAction::GetActionPlayedByPlacingHestrel(EHestrelType tile)
{
    if (!m_Service) return nullptr;
    QV_HestrelsTile* live = HestrelsUtils::GetTile(*m_Service, tile);
    const QV_HestrelsTileData* definition = HestrelsUtils::GetDefinition(*m_Service, tile);
    if (!live || !definition) {
        QV_GameData* data = m_Service->GetGameData();
        Log::Error(Format("The tile {0} was not found in the gamedata, {1}", EnumName(tile),
                          Format("{0} tiles in play", data && data->HestrelsTiles ? data->HestrelsTiles->Count() : 0)),
                   s_LogTag());
        return nullptr;
    }
    const auto& rewards = definition->HestrelCreationBonuses();
    const std::size_t position = live->PlayerIDsHestrels().size();
    // Markers are counted from zero. With 2 on the tile and 3 rewards the next marker gets
    // rewards[2]; with 3 on the tile there is none left and the result is null. The definition
    // keeps ownership of the returned action.
    return position < rewards.size() ? rewards[position].get() : nullptr;
}

std::vector<QV_CardAction*> BuildHestrelPlayerAction::GetActionBonusOfHestrel(EHestrelType tile)
{
    std::vector<QV_CardAction*> bonuses;
    const QV_HestrelsTileData* definition = m_Service ? HestrelsUtils::GetDefinition(*m_Service, tile) : nullptr;
    if (!definition) return bonuses;
    for (const auto& bonus : definition->HestrelBonusActions())
        if (bonus) bonuses.push_back(bonus.get());
    return bonuses;
}

float BuildHestrelPlayerAction::EvaluateOwnValue(QV_CardAction& definition)
{
    // A temporary action is built just to be valued. Its value is read before the release, since
    // the action must not be used once it is back in the pool.
    PlayerAction* action = definition.CreatePlayerAction({OwnerPlayerID(), -1, m_Service});
    if (!action) return 0.0f;
    const float value = action->EvaluateOwnAIValue();
    Orvo::PoolManager::ReleaseAbstract(action);
    return value;
}

float BuildHestrelPlayerAction::EvaluateAIValueSpecific()
{
    // Starting below zero lets a tile worth 0, such as one with no reward left, still be chosen.
    // If no tile beats -1 the event is left untouched and -1 is returned.
    float best = -1.0f;
    bool chosen = false;
    EHestrelType bestTile = EHestrelType::Any;
    AIPlayerDynamicValues* weights = PlayerDynamicValues();
    for (EHestrelType tile : GetAvailableHestrelTiles()) {
        float value = 0.0f;
        if (QV_CardAction* reward = GetActionPlayedByPlacingHestrel(tile)) {
            value = EvaluateOwnValue(*reward);
            float bonuses = 0.0f;
            for (QV_CardAction* bonus : GetActionBonusOfHestrel(tile)) bonuses += EvaluateOwnValue(*bonus);
            // With a reward worth 3, bonuses worth 2 and 1, and multipliers of 0.5 and 2, the tile
            // is worth 3 + 3 * 0.5 * 2 = 6. Without weights the bonuses are left out. The service
            // cannot be null here, because the loop would then have no tiles.
            if (weights) value += bonuses * weights->GetGenLeftMultiplier(*m_Service) * weights->BuildGenMultiplier;
        }
        // Ties keep the earlier tile.
        if (value > best) {
            best = value;
            bestTile = tile;
            chosen = true;
        }
    }
    if (chosen) SetChosenHestrelToGameEvent(bestTile);
    return best;
}

bool BuildHestrelPlayerAction::AskUserForInput(PlayerActionCallback callback)
{
    // The callback is stored before the page is asked, so that an answer arriving during
    // ShowBuildSelection already finds it. True means the input is complete or the page will
    // answer; on false the callback is dropped without being run.
    SetEndOfPlayCallback(std::move(callback));
    GameActionEventPtr event = GetActionEvent();
    if (event->ChosenCards && !event->ChosenCards->empty()) {
        ConsumeEndOfPlayCallback();
        return true;
    }
    IHestrelsBoardPage* page = ViewsOf(m_Service).HestrelsBoardPage;
    if (page && page->ShowBuildSelection(
                    OwnerPlayerID(), m_BypassSingleHestrelLimitation,
                    [this](const std::vector<EHestrelType>& tiles, int steps) { OnHestrelSelected(tiles, steps); }))
        return true;
    SetEndOfPlayCallback(nullptr);
    return false;
}

void BuildHestrelPlayerAction::OnHestrelSelected(const std::vector<EHestrelType>& tiles, int /*tradeLevelSteps*/)
{
    // An empty selection records nothing but still runs the stored callback below, so the play
    // does not hang waiting for an answer.
    if (tiles.empty()) {
        Log::Warning("No Hestrel tile was selected to build on", s_LogTag());
    } else {
        SetChosenHestrelToGameEvent(tiles.front());
    }
    if (IHestrelsBoardPage* page = ViewsOf(m_Service).HestrelsBoardPage) page->PopZoomedHestrels();
    ConsumeEndOfPlayCallback();
}

void BuildHestrelPlayerAction::PlaceHestrel(EHestrelType tile)
{
    QV_HestrelsTile* live = m_Service ? HestrelsUtils::GetTile(*m_Service, tile) : nullptr;
    if (!live) {
        Log::Error(
            Format("Player {0} cannot build on the Hestrel {1}: it is not in play", OwnerPlayerID(), EnumName(tile)),
            s_LogTag());
        return;
    }
    // Listeners are raised after the build, so the marker list they get is the one read after it.
    // An unknown tile has already returned above, and the caller still runs its own callback in
    // that case.
    live->BuildHestrel(OwnerPlayerID());
    m_Service->Events().OnNewHestrelBuilt.Raise(tile, live->PlayerIDsHestrels());
    HestrelsUtils::ManageAchievements(*live, *m_Service, OwnerPlayerID(), false);
    if (m_Service->IsTutorialActive())
        if (IHestrelsBoardPage* page = ViewsOf(m_Service).HestrelsBoardPage) page->ShowDisplayOnly(1, true);
}

void BuildHestrelPlayerAction::HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback)
{
    if (!event->ChosenCards || event->ChosenCards->empty()) {
        callback();
        return;
    }
    const auto tile = static_cast<EHestrelType>(event->ChosenCards->front());
    IHestrelsBoardPage* page = ViewsOf(m_Service).HestrelsBoardPage;
    // Without animation or without a page the marker is placed at once. Otherwise placing and
    // callback both wait until the page calls back, so this action has to stay alive until then.
    if (ShouldSkipAnimation() || !page) {
        if (page) {
            page->PopZoomedHestrels();
            page->PopHestrelsBoard();
        }
        PlaceHestrel(tile);
        callback();
        return;
    }
    page->PopZoomedHestrels();
    page->BuildHestrelOnTile(tile, event->PlayerLocalID, [this, tile, callback = std::move(callback)] {
        PlaceHestrel(tile);
        if (callback) callback();
    });
}

void BuildHestrelPlayerAction::RegisterFactories()
{
    CardComponentFactories::RegisterPlayerAction(
        AddHestrelAction::StaticClassName,
        [](CardComponent& definition, const PlayerActionCreationArgs& args) -> PlayerAction* {
            auto* action = Orvo::PoolManager::Acquire<BuildHestrelPlayerAction>();
            // The cast relies on this factory being registered under the class name of
            // AddHestrelAction. That Init overload takes the bypass flag from the definition, and
            // the priority is copied separately on the next line.
            action->Init(args, static_cast<AddHestrelAction&>(definition));
            action->ActionPriority = definition.ActionPriority;
            return action;
        });
}
