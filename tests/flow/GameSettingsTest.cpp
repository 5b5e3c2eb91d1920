// The game's settings and the settings record that travels to online peers.
#include <gtest/gtest.h>

#include "saves/OnlineGameParameters.h"
#include "flow/QV_GameInfo.h"
#include "model/ByteConverter.h"
#include "model/GameEvents.h"
#include "tests/flow/FlowGameTestUtil.h"

using namespace Fennick::CorvaneModule;
using Fennick::SaveModule::OnlineGameParameters;

namespace {

// Checks how QV_GameInfo settles its settings when they come from online parameters, a variant
// change, a reset or a settings record. AllOn supplies parameters with many switches on, and the
// first test applies them under two variants to see which ones survive. The record tests write
// settings to bytes, wrap them in a GameConfigurationData with the player order, and load that
// into another QV_GameInfo, which must either take the record over or stay as it was. The small
// record structs further down go through the same codec to produce bytes that have to be refused.
OnlineGameParameters AllOn()
{
    OnlineGameParameters p;
    p.UseOndrelPhase = p.UseDrovia = p.UseDroviaSolarPhase = p.UseTR63 = p.UseHestrels = p.UseExtendedStart = 1;
    p.IsDraftUsed = 1;
    p.BoardType = EBoardType::Vantis;
    return p;
}

}  // namespace

TEST(GameSettings, SoloNeverDraftsNorKeepsTheBeginnerAndOtherVariantsNeverKeepTheExtendedStart)
{
    auto dataSet = MakeFlowDataSet();
    QV_GameInfo info(dataSet.get());
    // Set before the solo variant and the parameters are applied, so the later check shows that
    // the choice is dropped and was not merely absent.
    info.UseBeginnerCorporation = true;
    info.SetGameAsSoloModeGame();
    info.SetExtensionParameters(AllOn());
    EXPECT_TRUE(info.IsSoloModeGame());
    EXPECT_FALSE(info.IsDraftUsed);
    EXPECT_FALSE(info.UseBeginnerCorporation);
    EXPECT_TRUE(info.UseExtendedStart);

    // The variant change alone clears the extended start, before any parameters are applied again.
    info.SetGameVariant(EGameVariant::BaseGame);
    EXPECT_FALSE(info.UseExtendedStart);
    // The same parameters now give the opposite result: the extended start is refused outside
    // solo, while the draft is accepted.
    info.SetExtensionParameters(AllOn());
    EXPECT_FALSE(info.UseExtendedStart);
    EXPECT_TRUE(info.IsDraftUsed);
}

TEST(GameSettings, PromoReplacementCardsAloneTurnTheSecondPromoPackOn)
{
    auto dataSet = MakeFlowDataSet();
    QV_GameInfo info(dataSet.get());
    OnlineGameParameters p;
    // Only the deck is switched on and the pack's own flag is left alone, so the flag checked
    // below has to be derived from the decks in use.
    p.SetActionCardsInUse(ECardDeckId::TrevanPromoPack_ReplacementCards, 1);
    info.SetExtensionParameters(p);
    EXPECT_TRUE(info.UseTrevanPromoPack);
    EXPECT_FALSE(info.UseBrennic);
    EXPECT_EQ(info.BoardType, EBoardType::Oskarel);
}

TEST(GameSettings, ExtensionsInUse)
{
    auto dataSet = MakeFlowDataSet();
    QV_GameInfo info(dataSet.get());
    // In the live settings Vantis does not count as the Tolvane extension; only the Tolvane board
    // does. The settings record answers this differently, as the last test shows.
    info.BoardType = EBoardType::Vantis;
    EXPECT_FALSE(info.IsExtensionUsed(EGameExtension::Tolvane));
    info.BoardType = EBoardType::Tolvane;
    EXPECT_TRUE(info.IsExtensionUsed(EGameExtension::Tolvane));
    EXPECT_FALSE(info.IsExtensionUsed(EGameExtension::None));
    // A value outside the enum gets a plain false, so a number this build does not know is
    // harmless to ask about.
    EXPECT_FALSE(info.IsExtensionUsed(static_cast<EGameExtension>(42)));
}

TEST(GameSettings, TheLocalHumanIsTheCurrentHumanElseTheFirstHumanByPosition)
{
    auto dataSet = MakeFlowDataSet();
    QV_GameInfo info(dataSet.get());
    info.CreateAIPlayer(std::nullopt, 1, EAILevel::Easy, EPresence::inGame, "");
    info.CreateAIPlayer(std::nullopt, 2, EAILevel::Hard, EPresence::inGame, "");
    info.CreatePlayer(std::nullopt, 3, EAgentType::Human, EPresence::inGame, "");
    info.SetNextPlayers({1, 2, 3});
    // No current player has been set, so the seats are searched by position: 1 and 2 are AI
    // players and 3 is the human.
    EXPECT_EQ(info.GetLocalHumanPlayerLocalId(), 3) << "the last position counts";
    info.SetCurrentPlayerLocalId(3);
    EXPECT_EQ(info.GetLocalHumanPlayerLocalId(), 3);
    // Of Easy and Hard the higher level is reported, as lower-case text.
    EXPECT_EQ(info.GetHighestAILevel(), "hard");
    // The mode follows the number of humans rather than seats: one human against two AI players is
    // "solo", although the solo variant was not chosen.
    EXPECT_EQ(info.GetGameMode(), "solo");
    EXPECT_FALSE(info.IsPassAndPlayGame());
}

TEST(GameSettings, AResetKeepsTheExpansionChoicesAndDrawsANewSeed)
{
    auto dataSet = MakeFlowDataSet();
    QV_GameInfo info(dataSet.get());
    info.UseHestrels = true;
    info.ExtensionActionCards = {ECardDeckId::Drovia};
    info.SetGameAsSoloModeGame();
    // A known seed makes it visible that the reset replaced it.
    info.ForceGameSeed(12345);
    info.CreatePlayer(std::nullopt, EAgentType::Human, EPresence::inGame, "");
    info.Reset();
    EXPECT_TRUE(info.UseHestrels);
    EXPECT_EQ(info.ExtensionActionCards, std::vector<ECardDeckId>{ECardDeckId::Drovia});
    EXPECT_NE(info.GameSeed, 12345);
    EXPECT_FALSE(info.IsSoloModeGame()) << "the variant goes back to the base game";
    EXPECT_EQ(info.GetPlayerCount(), 0);
}

TEST(GameSettings, GenerationOrderRotatesAndTheTurnIndexCountsMainPlayerChanges)
{
    auto dataSet = MakeFlowDataSet();
    QV_GameInfo info(dataSet.get());
    info.SetGenerationOrder({2, 3, 1});
    // Rotates to the left by one: the first player, 2, moves to the end and 3 leads the next
    // generation.
    info.ChangeGenerationOrder();
    EXPECT_EQ(info.GenerationPlayerOrder, (std::vector<int>{3, 1, 2}));

    // With no stored events yet the index is 0.
    EXPECT_EQ(info.GetTurnIndex(), 0);
    auto base = std::make_shared<GameStateBase>();
    base->Events.emplace();
    auto change = std::make_shared<PlayerChange>(1, 1);
    auto sub = std::make_shared<PlayerChange>(2, 1);
    // Marks the second of three player changes as part of another action, so only the other two
    // count and the index becomes 2.
    sub->SubAction = true;
    base->Events->push_back(change);
    base->Events->push_back(sub);
    base->Events->push_back(std::make_shared<PlayerChange>(2, 2));
    info.GameState->SetBase(base);
    EXPECT_EQ(info.GetTurnIndex(), 2);
}

// The settings record --------------------------------------------------------------------------------------------

TEST(SettingsRecord, WrittenSettingsReadBackIntoFreshSettingsWhateverTheVariant)
{
    auto dataSet = MakeFlowDataSet();
    QV_GameInfo source(dataSet.get());
    // A variant other than solo is chosen on purpose: applying online parameters would drop the
    // extended start here, whereas loading the record has to keep it.
    source.SetGameVariant(EGameVariant::CorporateEra);
    source.ForceGameSeed(424242);
    source.UseOndrelPhase = source.UseDrovia = source.UseDroviaSolarPhase = source.UseTR63 = true;
    // UseTrevanPromoPack is left out of these assignments, so the check further down also proves
    // that a flag that is off arrives as off.
    source.UseBrennic = source.UseHestrels = source.IsDraftUsed = source.UseBeginnerCorporation = true;
    source.UseExtendedStart = true;  // kept by the record even outside the solo variant
    source.BoardType = EBoardType::Tolvane;
    source.ExtensionActionCards = {ECardDeckId::Drovia, ECardDeckId::Hestrels};
    source.ExtensionCorporationCards = {ECorporationDeckId::Brennic};
    source.CorporationCardsDrawType = 1;
    source.SelectedCorporationHighlightDraw = {{ECorporationDeckId::Bases, 1}, {ECorporationDeckId::Drovia, 0}};
    source.GameName = "Ferrous night";
    source.GameVersionCreated = "1.4.2";

    GameConfigurationData data;
    data.GameInfoData = *source.GetGameInfoByteData();
    // The order and the first player travel beside the record, not inside it. Starting the order
    // 7, 8, 9 at player 8 and wrapping round gives the next players 8, 9, 7.
    data.PlayerOrder = {7, 8, 9};
    data.FirstPlayer = 8;

    QV_GameInfo target(dataSet.get());
    ASSERT_TRUE(target.SetGameInfoByData(data));
    // The source never set this flag; loading the record turns it on.
    EXPECT_TRUE(target.IsOnline);
    EXPECT_EQ(target.GameSeed, 424242);
    EXPECT_EQ(target.GameVariantInfo->VariantType, EGameVariant::CorporateEra);
    EXPECT_TRUE(target.UseOndrelPhase && target.UseDrovia && target.UseDroviaSolarPhase && target.UseTR63);
    EXPECT_TRUE(target.UseBrennic && target.UseHestrels && target.IsDraftUsed && target.UseBeginnerCorporation);
    EXPECT_FALSE(target.UseTrevanPromoPack);
    EXPECT_TRUE(target.UseExtendedStart);
    EXPECT_EQ(target.BoardType, EBoardType::Tolvane);
    EXPECT_EQ(target.ExtensionActionCards, source.ExtensionActionCards);
    EXPECT_EQ(target.ExtensionCorporationCards, source.ExtensionCorporationCards);
    EXPECT_EQ(target.CorporationCardsDrawType, 1);
    EXPECT_EQ(target.SelectedCorporationHighlightDraw, source.SelectedCorporationHighlightDraw);
    EXPECT_EQ(target.GameName, "Ferrous night");
    EXPECT_EQ(target.GameVersionCreated, "1.4.2");
    EXPECT_EQ(*target.GameState->Base()->NextPlayers, (std::vector<std::int32_t>{8, 9, 7}));
    EXPECT_EQ(target.CurrentPlayerLocalId(), 8);
}

TEST(SettingsRecord, NullDeckListsLeaveTheSettingsListsAlone)
{
    QV_GameInfo::QV_GameInfoData record;
    // A reset list is written as null, which is not the same as an empty list: null leaves the
    // target's own list alone.
    record.ExtensionActionCards.reset();
    record.ExtensionCorporationCards.reset();
    record.SelectedCorporationHighlightDraw.reset();
    GameConfigurationData data;
    data.GameInfoData = *ByteConverter::ObjectToByteArray(&record);
    data.PlayerOrder = {1};
    data.FirstPlayer = 1;

    auto dataSet = MakeFlowDataSet();
    QV_GameInfo target(dataSet.get());
    // Filled before loading, so that a list wrongly cleared by a null would show in the checks.
    target.ExtensionActionCards = {ECardDeckId::Drovia};
    target.SelectedCorporationHighlightDraw = {{ECorporationDeckId::Bases, 1}};
    ASSERT_TRUE(target.SetGameInfoByData(data));
    EXPECT_EQ(target.ExtensionActionCards, std::vector<ECardDeckId>{ECardDeckId::Drovia});
    EXPECT_EQ(target.SelectedCorporationHighlightDraw.size(), 1u);
}

namespace {

// A record of another class or with other members, written through the same codec.
struct ForeignRecord {
    // The name written to the stream differs from that of the real record, which is what the
    // decoder has to notice.
    static constexpr const char* SerializedTypeName = "QVD.GameData.QV_GameInfo+QV_Other";
    std::int32_t GameSeed = 1;
    // Tells the codec which members to write and under which names; a field not listed here does
    // not reach the bytes.
    template <typename L>
    static void DescribeLayout(L& layout)
    {
        layout.Member("GameSeed", &ForeignRecord::GameSeed);
    }
};
struct PartialRecord {
    // Carries the real record's type name, so the decoder cannot refuse it by name and has to
    // notice the missing members.
    static constexpr const char* SerializedTypeName = "QVD.GameData.QV_GameInfo+QV_GameInfoData";
    std::int32_t GameSeed = 1;
    template <typename L>
    static void DescribeLayout(L& layout)
    {
        layout.Member("GameSeed", &PartialRecord::GameSeed);
    }
};
struct UnknownMemberRecord {
    static constexpr const char* SerializedTypeName = "QVD.GameData.QV_GameInfo+QV_GameInfoData";
    std::int32_t GameSeed = 1;
    std::int32_t Bogus = 2;
    template <typename L>
    static void DescribeLayout(L& layout)
    {
        layout.Member("GameSeed", &UnknownMemberRecord::GameSeed);
        // Adds a member under a name that the real record does not have, again behind the real
        // type name.
        layout.Member("Bogus", &UnknownMemberRecord::Bogus);
    }
};

}  // namespace

TEST(SettingsRecord, AnythingButExactlyTheRecordIsRefusedAndChangesNothing)
{
    const QV_GameInfo::QV_GameInfoData good;
    const std::string bytes = *ByteConverter::ObjectToByteArray(&good);
    // The undamaged bytes decode, so the refusals below come from the changes made to them.
    ASSERT_TRUE(QV_GameInfo::DecodeGameInfoData(bytes));

    const ForeignRecord foreign;
    const PartialRecord partial;
    const UnknownMemberRecord unknown;
    // A bool member whose value is neither 0 nor 1.
    std::string badBool = bytes;
    // Points just past the member's name, and the value is changed one byte further on. With the
    // name found at 100, its 9 letters put this at 109 and the changed byte at 110.
    const std::size_t at = badBool.find("UseDrovia") + std::string("UseDrovia").size();
    badBool[at + 1] = 2;
    const std::vector<std::pair<const char*, std::string>> refused = {
        {"empty", ""},
        {"not an object stream", "hello world, this is no record"},
        {"truncated", bytes.substr(0, bytes.size() - 3)},
        {"trailing bytes", bytes + "x"},
        {"another class", *ByteConverter::ObjectToByteArray(&foreign)},
        {"missing members", *ByteConverter::ObjectToByteArray(&partial)},
        {"an unknown member", *ByteConverter::ObjectToByteArray(&unknown)},
        {"a bool of value 2", badBool},
    };
    auto dataSet = MakeFlowDataSet();
    for (const auto& [what, candidate] : refused) {
        EXPECT_FALSE(QV_GameInfo::DecodeGameInfoData(candidate)) << what;
        // A new target per candidate, so one failed load cannot hide the effects of another.
        QV_GameInfo target(dataSet.get());
        // The seed 5 and the online flag act as witnesses: had a refused record been applied even
        // in part, one of them could have changed.
        target.ForceGameSeed(5);
        GameConfigurationData data;
        data.GameInfoData = candidate;
        EXPECT_FALSE(target.SetGameInfoByData(data)) << what;
        EXPECT_EQ(target.GameSeed, 5) << what;
        EXPECT_FALSE(target.IsOnline) << what;
    }
}

TEST(SettingsRecord, TheRecordsQuestions)
{
    QV_GameInfo::QV_GameInfoData record;
    // The record keeps enum values as plain 32-bit integers, hence the casts and the bare numbers
    // in this test.
    record.BoardType = static_cast<std::int32_t>(EBoardType::Vantis);
    // Unlike QV_GameInfo::IsExtensionUsed, the record counts the Vantis board as use of the
    // Tolvane extension.
    EXPECT_TRUE(record.UsesExtension(EGameExtension::Tolvane));
    // One action deck in the list is enough for the promo pack to count both as present content
    // and as used, with no flag set.
    record.ExtensionActionCards = std::vector<std::int32_t>{7};
    EXPECT_TRUE(record.HaveContent(EGameExtension::TrevanPromoPack));
    EXPECT_TRUE(record.UsesExtension(EGameExtension::TrevanPromoPack));
    EXPECT_FALSE(record.HaveContent(EGameExtension::Brennic));
    // Here the two questions part: the corporation deck makes Ondrel content present, but Ondrel
    // counts as used only once a switch such as UseTR63 is on.
    record.ExtensionCorporationCards = std::vector<std::int32_t>{6};
    EXPECT_TRUE(record.HaveContent(EGameExtension::Ondrel));
    EXPECT_FALSE(record.UsesExtension(EGameExtension::Ondrel));
    record.UseTR63 = true;
    EXPECT_TRUE(record.UsesExtension(EGameExtension::Ondrel));
    EXPECT_TRUE(record.HasAnyOndrelExtensionContent());
    record.GameVariant = 1;
    EXPECT_TRUE(record.HasCorporateEraVariant());
}
