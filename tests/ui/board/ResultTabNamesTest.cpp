// The results tab names a seat: an online seat the AI took over from a player who left reads as the AI of its
// level with its corporation in brackets; a seat its player still holds keeps the player's name.
#include <gtest/gtest.h>

#include "app/LocalizationInterface.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiFactory.h"
#include "model/QV_PlayerBoardData.h"
#include "tests/ui/common/SeatedGame.h"
#include "ui/board/results/PlayerResultTab.h"
#include "ui/common/HudGame.h"
#include "ui/common/kit/PlayerNames.h"
#include "ui/common/kit/UIDataSets.h"

namespace {

TEST(ResultTabNames, AnOnlineSeatTheAITookOverReadsAsTheAIOfItsLevelWithItsCorporation)
{
    engine::HeadlessDriver driver;
    LocalizationInterface::Init(std::make_shared<LocalizationSettings>());
    UI::UIDataSets::Initialize();
    pagetest::SeatedGame game;
    game.Manager->DataSet = game.DataSet;
    game.Info.IsOnline = true;
    // An online seat is known by its account's record.
    quillory::Player bob;
    bob.id = 2;
    bob.name = "Bob";
    game.Info.CreateAIPlayer(bob, 2, EAILevel::Medium, Fennick::CorvaneModule::EPresence::inGame, "Bob");
    ASSERT_NE(UI::HudGame::Seat(2), nullptr);
    QV_PlayerBoardData board(2, EAILevel::Medium, game.DataSet.get());
    board.SetCorporationType(ECorporationType::Ferazil);
    const std::string corporation = UI::PlayerNames::CorporationName(&board);
    ASSERT_FALSE(corporation.empty());
    auto* tab = UI::PlayerResultTab::Build(engine::UiFactory::CreateCanvas("UI")->GetTransform());

    tab->UpdatePlayerNameOrCorporation(&board);
    EXPECT_EQ(tab->PlayerNameOrCorpo->GetText(), "Bob") << "the player still holds the seat";
    EXPECT_EQ(tab->CorporationName->GetText(), corporation);

    game.Info.ReplacePlayerByAI(2);
    tab->UpdatePlayerNameOrCorporation(&board);
    EXPECT_EQ(tab->PlayerNameOrCorpo->GetText(),
              LocalizationInterface::GetLocalizedText("Menus/AIMedium") + "\n[" + corporation + "]");
    EXPECT_EQ(tab->CorporationName->GetText(), "");
}

}  // namespace
