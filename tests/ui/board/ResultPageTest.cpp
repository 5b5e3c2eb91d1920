// The results page built offscreen from score records: the race grows every bar category by category to its share
// of the highest score, the rows slide into the ranking, and the scoreboard labels the winners and the ties.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/LocalizationInterface.h"
#include "engine/core/Engine.h"
#include "engine/render/Display.h"
#include "engine/render/Startup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiFactory.h"
#include "ui/board/results/ResultPage.h"
#include "ui/common/kit/UIDataSets.h"

namespace {
using UI::EScoreType;
using UI::ResultPage;

// Builds score records, hands them to a page on an offscreen canvas and steps frames until the
// race gives way to the scoreboard, then reads rows, labels and colours. Each record's final score
// is the sum of its parts, awards included, while credits stay out of it and only break ties: 30 +
// 4 + 5 + 6 with an award of 5 makes 50. The flag that marks the scoreboard as finished is static,
// so it has to be cleared before each ShowScores whose end a test waits for.
PlayerScoreData Record(int id, int tr, int cities, int greeneries, int vp, int credits,
                       std::vector<std::pair<int, int>> awards = {})
{
    PlayerScoreData data(id);
    data.VovavedavuroScore = tr;
    data.CitiesScore = cities;
    data.GreeneriesScore = greeneries;
    data.VictoryPoints = vp;
    data.AwardsScore = std::move(awards);
    data.Credits = credits;
    data.FinalScore = tr + cities + greeneries + vp;
    for (const auto& [award, points] : data.AwardsScore) data.FinalScore += points;
    return data;
}

class ResultPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Texts and data sets are set up before the page is built. If the presentation fails to
        // start, the fatal assertion leaves SetUp and the test body is skipped, so the null canvas
        // and page are not used.
        LocalizationInterface::Init(std::make_shared<LocalizationSettings>());
        UI::UIDataSets::Initialize();
        // The presentation runs the tweens.
        ASSERT_TRUE(engine::StartOffscreenPresentation(1280, 720));
        canvas = engine::UiFactory::CreateCanvas("UI");
        page = ResultPage::Build(canvas->GetTransform());
        driver.Step(2);
    }
    void TearDown() override
    {
        // The tweens are ended before the display closes, so none is left to run on in the next
        // test.
        engine::TweenManager::KillAll();
        engine::Display::Close();
    }
    // Steps until the page reached its scoreboard (at most a minute of race).
    bool RunToScoreboard()
    {
        // 3600 steps of 1/30 s allow 120 s of driver time; a race that hangs returns false instead
        // of looping forever. Both conditions are needed, as the static flag alone could still be
        // set from an earlier run.
        for (int frame = 0; frame < 3600; ++frame) {
            if (UI::Scoreboard::ScoreboardFinished && page->State() == UI::EPlayerResultState::ScoreBoard) return true;
            driver.Step();
        }
        return false;
    }
    engine::HeadlessDriver driver{1.0 / 30.0};
    engine::Canvas* canvas = nullptr;
    ResultPage* page = nullptr;
};

TEST_F(ResultPageTest, FourSeatsRaceIntoTheirRankingAndTheScoreboardMarksWinnersAndTies)
{
    UI::Scoreboard::ScoreboardFinished = false;
    std::vector<EScoreType> shown;
    // Subscribed before ShowScores, because the race starts inside that call and the first
    // category would otherwise be missed.
    page->Race()->OnStartAnimationType.Subscribe([&](EScoreType type) { shown.push_back(type); });
    // The final scores come to 50, 50, 41 and 46. Only the first record has an award, which is
    // enough for the awards category to be shown.
    page->ShowScores({Record(1, 30, 4, 5, 6, 10, {{1, 5}}), Record(2, 35, 2, 3, 10, 3), Record(3, 25, 6, 8, 2, 30),
                      Record(4, 28, 3, 3, 12, 20)},
                     true);
    ASSERT_EQ(page->Rows().size(), 4u);
    // The race starts on the first category shown at once: the terraform ratings.
    EXPECT_EQ(page->State(), UI::EPlayerResultState::HorseRace);
    // No frame has run yet, and the row already holds 35, the first category's part of its 50.
    EXPECT_EQ(page->Rows()[1]->HorseRace->CurrentScore(), 35);
    EXPECT_EQ(page->Rows()[1]->HorseRace->ScoreText(), "35");
    ASSERT_TRUE(RunToScoreboard()) << "the race never reached the scoreboard";
    // Nobody claimed a milestone: that category is never shown.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), EScoreType::MilestonesScore), 0);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), EScoreType::AwardsScore), 1);
    EXPECT_TRUE(UI::HorseRace::HorseRaceFinished);
    // Rows and scores share an index in the order the records were given, not in the ranking: the
    // 46 stays at index 3 behind the 41.
    for (std::size_t i = 0; i < 4; ++i) {
        const auto* bar = page->Rows()[i]->HorseRace;
        EXPECT_EQ(bar->CurrentScore(), page->Scores()[i].FinalScore);
        EXPECT_EQ(bar->ScoreText(), std::to_string(page->Scores()[i].FinalScore));
    }
    // Seats 1 and 2 share the top final score of 50: the one with more money wins, both show the tie.
    const auto& scores = page->Scores();
    EXPECT_EQ(scores[0].FinalScore, 50);
    EXPECT_EQ(scores[2].FinalScore, 41);
    EXPECT_TRUE(scores[0].HasEquality && scores[1].HasEquality);
    // 10 credits against 3 decide between the two scores of 50.
    EXPECT_TRUE(scores[0].IsWinner);
    EXPECT_FALSE(scores[1].IsWinner);
    EXPECT_EQ(page->Rows()[0]->PlayerScore->WinnerLabel->GetText(), "Winner");
    EXPECT_EQ(page->Rows()[1]->PlayerScore->WinnerLabel->GetText(), "");
    // The slider is the share of the highest score: 50 / 50 = 1.
    EXPECT_FLOAT_EQ(page->Rows()[0]->HorseRace->SliderValue(), 1.f);
    EXPECT_TRUE(page->Rows()[0]->HorseRace->IsFilled()) << "the top bar fills with colour";
    EXPECT_NE(page->Race()->m_TxtWinnerTitle->GetText().find("wins"), std::string::npos);
    // The rows stand in the final ranking, best at the top.
    const float top0 = page->Rows()[0]->GetComponent<engine::RectTransform>()->GetAnchoredPosition().y;
    // Anchored y grows upwards, so a lower place has a smaller y. This compares each row with the
    // top one, not the others among themselves.
    for (std::size_t i = 1; i < 4; ++i)
        EXPECT_LT(page->Rows()[i]->GetComponent<engine::RectTransform>()->GetAnchoredPosition().y, top0 + 0.01f) << i;
    EXPECT_EQ(page->Rows()[3]->PlayerScore->Categories.at(EScoreType::FinalScore)->GetText(), "46");
}

TEST_F(ResultPageTest, TiedPlayersShowTheMarkerAndEveryWinnerIsNamed)
{
    // Seat 3 has the most money but 20 points: credits count only between equal scores. Seats 1
    // and 2 match in both, so both win.
    std::vector<PlayerScoreData> scores{Record(1, 40, 0, 0, 0, 12), Record(2, 40, 0, 0, 0, 12),
                                        Record(3, 20, 0, 0, 0, 50)};
    ResultPage::MarkWinnersAndTies(scores);
    EXPECT_TRUE(scores[0].IsWinner && scores[1].IsWinner);
    EXPECT_FALSE(scores[2].IsWinner);
    EXPECT_TRUE(scores[0].HasEquality && scores[1].HasEquality);
    EXPECT_FALSE(scores[2].HasEquality);
    // Equal score, less money: a tie but not a winner.
    std::vector<PlayerScoreData> poorer{Record(1, 40, 0, 0, 0, 12), Record(2, 40, 0, 0, 0, 11)};
    ResultPage::MarkWinnersAndTies(poorer);
    EXPECT_TRUE(poorer[0].IsWinner);
    EXPECT_FALSE(poorer[1].IsWinner);
    EXPECT_TRUE(poorer[1].HasEquality);

    UI::Scoreboard::ScoreboardFinished = false;
    page->ShowScores({Record(1, 40, 0, 0, 0, 12), Record(2, 40, 0, 0, 0, 12), Record(3, 20, 0, 0, 0, 50)}, true);
    ASSERT_TRUE(RunToScoreboard());
    EXPECT_EQ(page->Race()->Winners().size(), 2u);
    // The title joins several winners' names with a comma.
    EXPECT_NE(page->Race()->m_TxtWinnerTitle->GetText().find(", "), std::string::npos)
        << page->Race()->m_TxtWinnerTitle->GetText();
    EXPECT_FLOAT_EQ(page->Rows()[0]->PlayerScore->EqualityIcon->alpha, 1.f);
    EXPECT_EQ(page->Rows()[0]->PlayerScore->Txt_McValue->GetText(), "12");
    EXPECT_FLOAT_EQ(page->Rows()[2]->PlayerScore->EqualityIcon->alpha, 0.f);
    // Each seat's name keeps clear of its shape marker, which is drawn in the name's dark ink.
    for (const UI::PlayerResultUI* row : page->Rows()) {
        const UI::PlayerResultTab* tab = row->PlayerTab;
        const engine::Rect name = tab->PlayerNameOrCorpo->GetRectTransform()->GetScreenRect();
        const engine::Rect marker = tab->Marker->GetRectTransform()->GetScreenRect();
        // The shape is taken as a square of the shorter side, centred in its rectangle: in one 40
        // wide and 20 high it starts 10 from the left edge, and the name must end before that.
        const float drawn = std::min(marker.width, marker.height);
        EXPECT_LT(name.x + name.width, marker.x + (marker.width - drawn) * 0.5f);
        EXPECT_EQ(tab->Marker->color, UI::UIDataSets::Color("Text/Dark"));
    }
}

TEST_F(ResultPageTest, AGameWhoseHighestScoreIsZeroDrawsAndASecondGameStartsFresh)
{
    UI::Scoreboard::ScoreboardFinished = false;
    // The highest score is the divisor of every bar's share, so 0 / 0 must not reach the slider as
    // NaN.
    page->ShowScores({Record(1, 0, 0, 0, 0, 0), Record(2, 0, 0, 0, 0, 0)}, true);
    ASSERT_TRUE(RunToScoreboard());
    for (const UI::PlayerResultUI* row : page->Rows()) {
        EXPECT_FLOAT_EQ(row->HorseRace->Ratio(), 0.f);
        EXPECT_FALSE(std::isnan(row->HorseRace->SliderValue()));
        EXPECT_LE(row->HorseRace->SliderValue(), 1.f);
    }
    // The next game's results: new rows from its own records, no label of the last one left.
    UI::Scoreboard::ScoreboardFinished = false;
    // The same page is used again. These records come to 24, 20 and 21, so three rows must replace
    // the two, and the winner label stays empty until the new scoreboard.
    page->ShowScores({Record(7, 22, 1, 1, 0, 5), Record(8, 20, 0, 0, 0, 5), Record(9, 21, 0, 0, 0, 5)}, true);
    ASSERT_EQ(page->Rows().size(), 3u);
    EXPECT_EQ(page->Rows()[1]->HorseRace->CurrentScore(), 20);
    EXPECT_EQ(page->Rows()[0]->PlayerScore->WinnerLabel->GetText(), "");
    ASSERT_TRUE(RunToScoreboard());
    EXPECT_EQ(page->Rows()[0]->PlayerScore->WinnerLabel->GetText(), "Winner");
    EXPECT_EQ(page->Rows()[0]->PlayerScore->Categories.at(EScoreType::FinalScore)->GetText(), "24");
}

TEST(ResultPageSmallWindowTest, TheWinnerTakesTheTitleBarAndTheCategoryLineGoes)
{
    LocalizationInterface::Init(std::make_shared<LocalizationSettings>());
    UI::UIDataSets::Initialize();
    // The window size differs per turn, so each turn starts and closes its own presentation
    // instead of using the fixture.
    for (const bool small : {true, false}) {
        ASSERT_TRUE(engine::StartOffscreenPresentation(small ? 1024 : 1280, small ? 600 : 720));
        engine::HeadlessDriver driver{1.0 / 30.0};
        engine::Canvas* canvas = engine::UiFactory::CreateCanvas("UI");
        ResultPage* page = ResultPage::Build(canvas->GetTransform());
        driver.Step(2);
        UI::Scoreboard::ScoreboardFinished = false;
        page->ShowScores({Record(1, 30, 0, 0, 0, 5), Record(2, 41, 0, 0, 0, 5)}, true);
        // The small window gets the mobile race, the large one must not.
        EXPECT_EQ(dynamic_cast<UI::HorseRaceMobile*>(page->Race()) != nullptr, small);
        for (int frame = 0; frame < 3600 && page->State() != UI::EPlayerResultState::ScoreBoard; ++frame) driver.Step();
        ASSERT_EQ(page->State(), UI::EPlayerResultState::ScoreBoard);
        engine::Transform* barRect = page->GetTransform()->Find("Window/TitleBar");
        ASSERT_NE(barRect, nullptr);
        engine::GameObject* bar = barRect->GetGameObject();
        EXPECT_EQ(bar->GetActiveSelf(), small);
        // The category line is hidden through its group's alpha, whereas the title bar is switched
        // by its active flag.
        auto* category =
            page->GetTransform()->Find("Window/Category")->GetGameObject()->GetComponent<engine::CanvasGroup>();
        EXPECT_FLOAT_EQ(category->alpha, small ? 0.f : 1.f);
        if (small) {
            // Outside a game the winner has no seat colour: the bar takes the colour of none, half seen.
            const engine::Color none = UI::UIDataSets::Colors().GetPlayerColorDefinition(EPlayerColor::None)->MainColor;
            const engine::Color shown = bar->GetComponent<engine::Image>()->color;
            EXPECT_FLOAT_EQ(shown.r, none.r);
            EXPECT_FLOAT_EQ(shown.a, 0.5f);
        }
        // The canvas goes first, then the tweens, then the display, so the next turn starts with
        // nothing from this one.
        engine::Object::DestroyImmediate(canvas->GetGameObject());
        engine::TweenManager::KillAll();
        engine::Display::Close();
    }
}

}  // namespace
