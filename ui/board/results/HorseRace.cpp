/*
 * Runs the score race as a chain of coroutines, then slides the rows into their ranking.
 * Initialize fills the category queue and applies the first scored one at once; Enter animates the
 * rest, each CategoryTask starting its successor until the queue is empty, when the winner is
 * named and the callback follows. SetOrderedList belongs after Initialize, which clears the
 * ranking and the winners, and before the race ends, since ShowWinner and then Reorder read them.
 */
#include "ui/board/results/HorseRace.h"

#include <algorithm>

#include "app/ApplicationManager.h"
#include "app/LocalizationInterface.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "flow/GameFlow.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "foundation/EnumInfo.h"
#include "foundation/Format.h"
#include "model/QV_GameData.h"
#include "model/QV_PlayerBoardData.h"
#include "ui/common/kit/PlayerNames.h"
#include "ui/common/kit/UIDataSets.h"

namespace UI {

// Static, so one flag serves every race: starting another clears it for all.
bool HorseRace::HorseRaceFinished = false;

namespace {
QV_Game* RunningGame() { return GameManager::Instance() ? GameManager::Instance()->Game() : nullptr; }

// The seat's name in its colour, as the HUD wrote it through the game.
std::string SeatName(const PlayerScoreData* data)
{
    return data ? PlayerNames::ColouredSeatName(data->PlayerLocalId()) : std::string();
}
}  // namespace

float HorseRace::AnimationDuration() const
{
    return ApplicationManager::FeedbackDurationScaler(m_UnscaledAnimationDuration);
}
float HorseRace::AnimationInterval() const
{
    return ApplicationManager::FeedbackDurationScaler(m_UnscaledAnimationInterval);
}
float HorseRace::AnimationDelay() const { return ApplicationManager::FeedbackDurationScaler(m_UnscaledAnimationDelay); }

std::string HorseRace::GetCategoryTermId(EScoreType category)
{
    switch (category) {
    case EScoreType::AwardsScore: return "EndGame/awards";
    case EScoreType::MilestonesScore: return "EndGame/milestones";
    case EScoreType::VovavEdavuroScore: return "EndGame/tr_long";
    case EScoreType::CitiesScore: return "EndGame/city";
    case EScoreType::GreeneriesScore: return "EndGame/greenery";
    case EScoreType::VictoryPoints: return "EndGame/vp_long";
    case EScoreType::FinalScore: return "EndGame/total";
    }
    return "";
}

void HorseRace::SetCategory(EScoreType category)
{
    if (m_TxtCategory) m_TxtCategory->SetText(LocalizationInterface::GetLocalizedText(GetCategoryTermId(category)));
    if (m_Icon) m_Icon->sprite = UIDataSets::PageResources().GetScoreCategoryIcon(category);
}

// Takes categories off the queue until one in which some row scored above 0; skipped ones are gone
// for this race. With points only in VovavEdavuroScore and CitiesScore, the first call returns the
// former, the second drops milestones and awards and returns CitiesScore. An exhausted queue gives
// FinalScore.
EScoreType HorseRace::GetNextType()
{
    while (!m_CurrentAnimationOrder.empty()) {
        const EScoreType next = m_CurrentAnimationOrder.front();
        m_CurrentAnimationOrder.pop_front();
        const bool scored = std::any_of(m_Players.begin(), m_Players.end(), [next](const Row& row) {
            return row.second && GetScorePerType(*row.second, next) > 0;
        });
        if (scored) return next;
    }
    return EScoreType::FinalScore;
}

void HorseRace::PlaceRows(const std::vector<Row>& rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto* rect = dynamic_cast<engine::RectTransform*>(rows[i].first->GetTransform());
        // At the default RowHeight of 64 a row is 56 high, leaving a gap of 8, and row 2 stands at
        // y -128.
        rect->SetSizeDelta({0.f, RowHeight - 8.f});
        rect->SetAnchoredPosition({0.f, -RowHeight * static_cast<float>(i)});
    }
}

void HorseRace::Initialize(const std::vector<Row>& rows, int highestScore)
{
    m_CurrentAnimationOrder.assign(m_AnimationOrder.begin(), m_AnimationOrder.end());
    HorseRaceFinished = false;
    m_Players = rows;
    m_ReorderedList.clear();
    m_Winners.clear();
    const EScoreType first = GetNextType();
    SetCategory(first);
    PlaceRows(m_Players);
    for (const Row& row : m_Players) {
        // The highest score goes in first because Grow divides by it. A duration of 0 sets bar and
        // number at once, so the race opens with the first category counted. Grow adds to the
        // bar's total, so the bars must have been reset by their own Initialize beforehand.
        row.first->HorseRace->SetHighestScore(highestScore);
        row.first->HorseRace->Grow(first, 0.f, engine::Ease::Linear);
    }
    if (m_WinnerTitleGroup) m_WinnerTitleGroup->alpha = 0.f;
}

void HorseRace::Enter(std::function<void()> callback)
{
    m_RaceCallback = std::move(callback);
    HorseRaceFinished = false;
    StartCoroutine(CategoryTask(GetNextType()));
}

engine::Task HorseRace::CategoryTask(EScoreType category)
{
    OnStartAnimationType.Raise(category);
    engine::Debug::Log("Horse Race Animate Type : " + std::string(Orvo::EnumInfo<EScoreType>::GetName(category)));
    co_await engine::WaitForSeconds(AnimationDelay());
    // Holds the category back while the game is paused; the flag is read only here, not while the
    // bars grow.
    while (RunningGame() && RunningGame()->GetGameFlow() && RunningGame()->GetGameFlow()->IsPaused)
        co_await engine::WaitForFrame();
    for (std::size_t i = 0; i < m_Players.size(); ++i)
        StartCoroutine(RowTask(m_Players[i], category, static_cast<int>(i)));
    SetCategory(category);
    // Four rows at the default timings wait 1 + 4 x 0.2 = 1.8 seconds before scaling. The last row
    // starts at 0.6 and ends at 1.6, so the bars have settled before the next category adds to
    // them.
    co_await engine::WaitForSeconds(AnimationDuration() + AnimationInterval() * static_cast<float>(m_Players.size()));
    if (m_CurrentAnimationOrder.empty()) {
        ShowWinner();
        StartCoroutine(LastWait());
    } else {
        StartCoroutine(CategoryTask(GetNextType()));
    }
}

engine::Task HorseRace::RowTask(Row row, EScoreType category, int index)
{
    engine::Debug::Log("Horse Race Animate Player : " + row.first->ToString());
    co_await engine::WaitForSeconds(AnimationInterval() * static_cast<float>(index));
    // FinalScore is only the closing step: growing by it would add the total on top of the
    // categories already summed in the bar.
    if (category != EScoreType::FinalScore) row.first->HorseRace->Grow(category, AnimationDuration(), m_RaceEasing);
}

engine::Task HorseRace::LastWait()
{
    co_await engine::WaitForSeconds(AnimationDuration() + AnimationInterval() * static_cast<float>(m_Players.size()));
    // Moved out and cleared before the call, so a callback that enters another race can store its
    // own without losing it here.
    auto callback = std::move(m_RaceCallback);
    m_RaceCallback = nullptr;
    if (callback) callback();
}

void HorseRace::SetOrderedList(const std::vector<Row>& rows)
{
    m_ReorderedList = rows;
    m_Winners.clear();
    // Winners are picked from m_Players, so they stand in race order, not in the order of the
    // given ranking.
    for (const Row& row : m_Players)
        if (row.second && row.second->IsWinner) m_Winners.push_back(row);
}

void HorseRace::ShowWinner()
{
    if (m_WinnerTitleGroup) engine::Tweens::Fade(m_WinnerTitleGroup, 1.f, AnimationInterval());
    if (!m_TxtWinnerTitle) return;
    QV_Game* game = RunningGame();
    if (game && game->GameInfo && game->GameInfo->IsSoloModeGame()) {
        const bool won =
            game->GetGameData() && game->GetSettings() && game->GetGameData()->IsSoloWinner(*game->GetSettings());
        m_TxtWinnerTitle->SetText(
            LocalizationInterface::GetLocalizedText(won ? "EndGame/SoloModeWinText" : "EndGame/SoloModeLoseText"));
        // The solo result comes from the game data, not from IsWinner, so the row is entered here
        // for overrides that read Winners() afterwards.
        if (won && !m_Players.empty()) m_Winners = {m_Players.front()};
        return;
    }
    if (m_Winners.size() == 1) {
        m_TxtWinnerTitle->SetText(Orvo::Format(LocalizationInterface::GetLocalizedText("EndGame/WinnerTitle"),
                                               SeatName(m_Winners.front().second)));
        return;
    }
    std::string names;
    for (const Row& row : m_Winners) names += (names.empty() ? "" : ", ") + SeatName(row.second);
    m_TxtWinnerTitle->SetText(
        Orvo::Format(LocalizationInterface::GetLocalizedText("EndGame/WinnerTitle_Multiple"), names));
}

void HorseRace::Reorder(std::function<void()> callback)
{
    m_ReorderCallback = std::move(callback);
    for (const Row& row : m_Players) row.first->HorseRace->HideReward();
    for (std::size_t i = 0; i < m_ReorderedList.size(); ++i) {
        auto* rect = dynamic_cast<engine::RectTransform*>(m_ReorderedList[i].first->GetTransform());
        auto& move = engine::Tweens::AnchorPos(rect, {0.f, -RowHeight * static_cast<float>(i)}, AnimationDuration());
        move.SetEase(m_RaceEasing);
        move.SetDelay(AnimationInterval() * static_cast<float>(i));
        rect->SetAsLastSibling();
    }
    StartCoroutine(ReorderWait());
}

engine::Task HorseRace::ReorderWait()
{
    // The last slide starts one interval before the count used here, so this wait ends one
    // interval after it.
    co_await engine::WaitForSeconds(AnimationDuration() +
                                    AnimationInterval() * static_cast<float>(m_ReorderedList.size()));
    PlayerResultHorseRace* top = m_ReorderedList.empty() ? nullptr : m_ReorderedList.front().first->HorseRace;
    if (top) top->FillWithColor(AnimationDuration(), m_RaceEasing);
    co_await engine::WaitForSeconds(AnimationDuration() + (top ? top->FadeDuration : 0.f));
    PlaceRows(m_ReorderedList);
    auto callback = std::move(m_ReorderCallback);
    m_ReorderCallback = nullptr;
    if (callback) callback();
    // Set after the callback, which therefore still reads false.
    HorseRaceFinished = true;
}

}  // namespace UI
