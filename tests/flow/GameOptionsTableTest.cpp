// Every flag of the game-options table, set alone in a game's settings, reaches the local save file, the
// resumed game's settings and the online parameters, and comes back from them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "flow/GameCreation.h"
#include "flow/QV_GameInfo.h"
#include "saves/BaseConfiguration.h"
#include "saves/GameOptions.h"
#include "saves/OnlineGameParameters.h"
#include "saves/SaveTestSupport.h"
#include "tests/flow/FlowGameTestUtil.h"

using namespace Fennick::SaveModule;

namespace {

using GameOptionsTable = savetest::SaveTest;

// Only the flag at index `on` is set, in a game's settings or its online form.
void ExpectOnly(const GameOptions& options, std::size_t on)
{
    for (std::size_t i = 0; i < GameOptions::Fields.size(); ++i)
        EXPECT_EQ(options.*(GameOptions::Fields[i].Member), i == on) << GameOptions::Fields[i].Name;
}

void ExpectOnly(const OnlineGameOptions& options, std::size_t on)
{
    for (std::size_t i = 0; i < OnlineGameOptions::Fields.size(); ++i)
        EXPECT_EQ(options.*(OnlineGameOptions::Fields[i].Member), i == on ? 1 : 0) << OnlineGameOptions::Fields[i].Name;
}

}  // namespace

TEST_F(GameOptionsTable, EachFlagAloneTravelsThroughTheSaveFileAndTheOnlineParameters)
{
    // The online form derives these from the variant or the decks in use rather than taking them as given.
    const std::set<std::string> derivedOnline{"UseExtendedStart", "UseBrennic", "UseTrevanPromoPack"};
    auto dataSet = MakeFlowDataSet();
    BaseConfiguration config;
    config.SaveFileName = "Configuration";
    auto* games = SaveGameManager::Instance();
    games->Configuration = &config;

    for (std::size_t i = 0; i < GameOptions::Fields.size(); ++i) {
        const GameOptions::Field& field = GameOptions::Fields[i];
        SCOPED_TRACE(field.Name);
        QV_GameInfo info(dataSet.get());
        GameSetup seats;
        seats.Players = 2;
        GameTables::SeatPlayers(info, seats);
        info.*(field.Member) = true;

        LocalGameSettings settings = info.ToLocalGameSettings();
        auto save = games->CreateLocalGame(settings);
        ASSERT_TRUE(save);
        auto json = Json::parse(savetest::ReadText(Saves() / "LocalGameSave" / save->SaveFileName));
        for (const auto& other : GameOptions::Fields) EXPECT_EQ(json[other.Name], &other == &field) << other.Name;

        auto loaded = SaveManager::LoadAll<LocalGameSave>();
        ASSERT_EQ(loaded.count(save->SaveFileName), 1u);
        std::shared_ptr<LocalGameSave> back = std::move(loaded[save->SaveFileName]);
        QV_GameInfo resumed(dataSet.get(), back);
        ExpectOnly(resumed, i);

        OnlineGameParameters online = back->GetExtensionParameters();
        Json onlineJson = Json::object();
        online.WriteJson(onlineJson);
        OnlineGameParameters received;
        JsonIn in(onlineJson, "OnlineGameParameters");
        received.ReadJson(in);
        ASSERT_TRUE(in.Ok()) << in.Error();
        ExpectOnly(received, i);

        if (derivedOnline.count(field.Name)) continue;
        QV_GameInfo joined(dataSet.get());
        joined.SetExtensionParameters(received);
        ExpectOnly(joined, i);
    }
}

// A game made from the plain switches (the simulator's and the autoplay's way) takes the decks the creation page's
// switches take: each expansion's project cards, and the Drovia and Hestrel corporations with their expansion.
TEST(GameCreationDecks, TheExpansionSwitchesBringTheirProjectCardsAndCorporations)
{
    using Corp = ECorporationDeckId;
    struct Case {
        bool Ondrel, Drovia, Hestrel;
        std::set<ECardDeckId> Cards;
        std::set<Corp> Corporations;
    };
    const Case cases[] = {
        {false, false, false, {}, {}},
        {true, false, false, {ECardDeckId::Ondrel}, {}},
        {false, true, false, {ECardDeckId::Drovia}, {Corp::Drovia}},
        {false, false, true, {ECardDeckId::Hestrels}, {Corp::Hestrels}},
        {true,
         true,
         true,
         {ECardDeckId::Ondrel, ECardDeckId::Drovia, ECardDeckId::Hestrels},
         {Corp::Drovia, Corp::Hestrels}},
    };
    auto dataSet = MakeFlowDataSet();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Ondrel << c.Drovia << c.Hestrel);
        QV_GameInfo info(dataSet.get());
        GameSetup setup;
        setup.Ondrel = c.Ondrel;
        setup.Drovia = c.Drovia;
        setup.Hestrel = c.Hestrel;
        GameTables::ApplySetup(info, setup);
        EXPECT_EQ(std::set<ECardDeckId>(info.ExtensionActionCards.begin(), info.ExtensionActionCards.end()), c.Cards);
        EXPECT_EQ(std::set<Corp>(info.ExtensionCorporationCards.begin(), info.ExtensionCorporationCards.end()),
                  c.Corporations);
    }
}
