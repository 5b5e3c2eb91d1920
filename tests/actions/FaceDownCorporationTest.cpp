// The DovidoruZadir corporation turning its card face down once no disease is left.
#include <gtest/gtest.h>

#include "actions/DovidoruZadirTurnCardFaceDownPlayerAction.h"
#include "model/QV_CardAction.h"
#include "model/QV_CardDataSet.h"
#include "tests/actions/CardActionsTestUtil.h"

namespace {

// Files the turning action for a corporation that holds one disease, then plays it once the last
// disease is gone. The setup puts both faces in the data set before the game is built, gives the
// board tags by hand and files two other actions, one of them flagged as the corporation's own.
// One play has to change the board's corporation, its tag counts and its available actions
// together. A second play, sent straight to the action, has to leave the game's digest as it was.
TEST(FaceDown, WithoutDiseaseTheCardTurnsOnceAndSwapsItsTagsAndActions)
{
    ScopedActionBanks banks;
    RestoreLayerFactories();
    std::shared_ptr<QV_GameDataSet> data = MakeLiveDataSet();
    auto faceUp = std::make_shared<QV_CorporationData>(ECorporationType::DovidoruZadir);
    faceUp->Tags = {ETagType::Microbe, ETagType::Science};
    faceUp->CanHoldResource = true;
    faceUp->HeldResource = EResourceType::Disease;
    auto faceDown = std::make_shared<QV_CorporationData>(ECorporationType::DovidoruZadir_Event);
    faceDown->Tags = {ETagType::Event};
    data->CorporationDataSet->Cards.push_back(faceUp);
    data->CorporationDataSet->Cards.push_back(faceDown);
    CardGame world(*data);
    QV_PlayerBoardData& board = world.Board(1);
    board.SetCorporationType(ECorporationType::DovidoruZadir);
    // One microbe tag more than the front face carries, so the test can tell taking off the card's
    // own tag from clearing the whole count.
    board.TagBank->SetTagQuantity(ETagType::Microbe, 2);
    board.TagBank->SetTagQuantity(ETagType::Science, 1);
    board.AddResourceToCard(-30, EResourceType::Disease, 1);
    auto* owned = world.File(MakeResourceAction(*world.context, 1, EResourceType::Plant, 1), 1);
    owned->IsOwnedByDovidoruZadir = true;
    auto* other = world.File(MakeResourceAction(*world.context, 1, EResourceType::Heat, 1), 1);

    auto definition = std::make_shared<DovidoruZadirTurnCardFaceDownAction>();
    auto* turn = dynamic_cast<DovidoruZadirTurnCardFaceDownPlayerAction*>(
        definition->CreatePlayerAction({1, -30, world.context.get()}));
    ASSERT_NE(turn, nullptr);
    world.File(turn, 1);
    EXPECT_FALSE(turn->CanPlayAction(true)) << "one disease left";
    board.AddResourceToCard(-30, EResourceType::Disease, -1);
    ASSERT_TRUE(turn->CanPlayAction(true));
    EXPECT_FLOAT_EQ(turn->GetAIValue(), 4.f);
    GameActionEventPtr event = turn->GetActionEvent();
    EXPECT_EQ(event->ActionType, static_cast<int>(EActionType::DovidoruZadirSpecialEffect));
    world.Play(event);
    EXPECT_EQ(board.Corporation, ECorporationType::DovidoruZadir_Event);
    // Each front tag is taken off once and the back's tag added: microbe 2 - 1 = 1, science 1 - 1
    // = 0, event 0 + 1 = 1.
    EXPECT_EQ(board.TagBank->GetTagQuantity(ETagType::Microbe, false), 1);
    EXPECT_EQ(board.TagBank->GetTagQuantity(ETagType::Science, false), 0);
    EXPECT_EQ(board.TagBank->GetTagQuantity(ETagType::Event, false), 1);
    const auto& available = world.Bank(1).AvailableActions;
    EXPECT_EQ(std::count(available.begin(), available.end(), owned), 0);
    EXPECT_EQ(std::count(available.begin(), available.end(), other), 1);

    // Face down already: a second play changes nothing.
    const std::string before = world.Digest();
    // Calls the handler directly, so CanPlayAction is not what stops the second turn here.
    turn->HandleGameActionEvent(turn->GetActionEvent(), [] {});
    EXPECT_EQ(board.TagBank->GetTagQuantity(ETagType::Event, false), 1);
    EXPECT_EQ(world.Digest(), before);
    EXPECT_FALSE(turn->CanPlayAction(true));
}

}  // namespace
