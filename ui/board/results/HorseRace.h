// The end-of-game score race over the result rows: category by category (announced by its name and icon, only
// the categories someone scored in) every row's bar grows, the rows starting one interval apart; then the
// winner title fades in, the rows slide into their final ranking and the top bar fills with colour.
#pragma once

#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Task.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Tween.h"
#include "ui/board/results/PlayerResultUI.h"

namespace UI {

class HorseRace : public engine::MonoBehaviour {
public:
    using Row = std::pair<PlayerResultUI*, const PlayerScoreData*>;

    // Set when the rows have been reordered; cleared when a race is initialized or entered.
    static bool HorseRaceFinished;
    engine::Event<EScoreType> OnStartAnimationType;

    std::vector<EScoreType> m_AnimationOrder{
        EScoreType::VovavEdavuroScore, EScoreType::MilestonesScore, EScoreType::AwardsScore, EScoreType::CitiesScore,
        EScoreType::GreeneriesScore,   EScoreType::VictoryPoints,   EScoreType::FinalScore};
    float m_UnscaledAnimationDuration = 1.f;
    float m_UnscaledAnimationInterval = 0.2f;
    float m_UnscaledAnimationDelay = 0.4f;
    engine::Ease m_RaceEasing = engine::Ease::OutCubic;
    float AnimationDuration() const;
    float AnimationInterval() const;
    float AnimationDelay() const;

    engine::Text* m_TxtWinnerTitle = nullptr;
    engine::CanvasGroup* m_WinnerTitleGroup = nullptr;
    engine::Text* m_TxtCategory = nullptr;
    engine::Image* m_Icon = nullptr;
    // Where the rows stand: row i's top at i row heights down.
    float RowHeight = 64.f;

    void Initialize(const std::vector<Row>& rows, int highestScore);
    void Enter(std::function<void()> callback);
    void SetOrderedList(const std::vector<Row>& rows);
    void Reorder(std::function<void()> callback);
    virtual void ShowWinner();
    EScoreType GetNextType();
    void SetCategory(EScoreType category);
    static std::string GetCategoryTermId(EScoreType category);
    const std::vector<Row>& Winners() const { return m_Winners; }
    // Places the rows at their slots in the given order at once.
    void PlaceRows(const std::vector<Row>& rows);

private:
    engine::Task CategoryTask(EScoreType category);
    engine::Task RowTask(Row row, EScoreType category, int index);
    engine::Task LastWait();
    engine::Task ReorderWait();

    std::vector<Row> m_Players, m_ReorderedList, m_Winners;
    std::deque<EScoreType> m_CurrentAnimationOrder;
    std::function<void()> m_RaceCallback, m_ReorderCallback;
};

}  // namespace UI
