// A small game for the card, project and turn actions: real banks, a context whose flow answers can be set,
// recording views, fake children for the classes of other layers, and replays through the encoded event.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actions/GameActionEventPlayer.h"
#include "actions/ICardActionViews.h"
#include "actions/PlayerActionFactories.h"
#include "model/CardComponent.h"
#include "model/CorvaneNetSerializer.h"
#include "model/QV_GlobalParameterGameData.h"
#include "tests/actions/ActionTestUtil.h"

class FlowTestContext : public TestGameContext {
public:
    using TestGameContext::TestGameContext;
    bool OndrelPhase = false;
    bool Solo = false;
    bool Replay = false;
    int ActionsLeft = -1;    // -1: the data set's full count
    std::vector<int> Order;  // empty: the seat order
    std::vector<int> GetGenerationPlayerOrder() override
    {
        return Order.empty() ? IActionContext::GetGenerationPlayerOrder() : Order;
    }
    bool IsInOndrelPhase() const override { return OndrelPhase; }
    bool IsSoloGame() const override { return Solo; }
    bool IsReplay() const override { return Replay || Reloading; }
    int GetNbActionLeft(int player) const override
    {
        return ActionsLeft < 0 ? IActionContext::GetNbActionLeft(player) : ActionsLeft;
    }
};

// Stands in for a child whose class another layer builds: records its play and the owner's money then.
class RecordingChildAction : public PlayerAction {
public:
    static std::vector<std::string>& Plays()
    {
        static std::vector<std::string> plays;
        return plays;
    }
    std::string Name;
    bool Playable = true;
    void Reset() override
    {
        Name.clear();
        Playable = true;
        PlayerAction::Reset();
    }
    std::string ClassName() const override { return "RecordingChildAction"; }
    bool RequireInputToCompleteAction(const GameActionEvent&) override { return false; }
    void HandleGameActionEvent(const GameActionEventPtr&, PlayerActionCallback callback) override
    {
        auto* money = PlayerBoardData()->ResourceBank->GetResourceByType(EResourceType::MegaCredit);
        Plays().push_back(Name + "@" + std::to_string(money->Quantity()) + "/" +
                          std::to_string(money->ProductionQuantity));
        callback();
    }

protected:
    float EvaluateAIValueSpecific() override { return 1.f; }
    float EvaluateAICostSpecific() override { return 0.f; }
    bool EvaluateCanPlayActionSpecific() override { return Playable; }
    GameActionEventPtr CreateActionEventSpecific() override { return NewEvent(EActionType::PlaceTile); }
};

inline void RegisterRecordingChild(const char* definitionClass, std::string name)
{
    CardComponentFactories::RegisterPlayerAction(
        definitionClass, [name](CardComponent&, const PlayerActionCreationArgs& args) -> PlayerAction* {
            auto* action = Orvo::PoolManager::Acquire<RecordingChildAction>();
            action->Init(args);
            action->Name = name;
            return action;
        });
}

// Puts back exactly the layer's own factories. A first bank may register them lazily: one is made first, so
// that a test's own registrations made afterwards stand.
inline void RestoreLayerFactories()
{
    PlayerActionBank probe(0);
    CardComponentFactories::Clear();
    RegisterPlayerActionFactories();
}

// The event as a peer or a saved log hands it over: encoded and decoded.
inline GameActionEventPtr ThroughTheLog(const GameActionEvent& event)
{
    std::string bytes;
    EXPECT_TRUE(CorvaneNetSerializer::Serialize(bytes, event));
    auto decoded = std::dynamic_pointer_cast<GameActionEvent>(CorvaneNetSerializer::DeserializeEvent(bytes));
    EXPECT_NE(decoded, nullptr);
    if (decoded) GameActionEventExtension::ResetHasPlayedAction(*decoded);
    return decoded;
}

// A game of two seats on the small live data set: player 1 the local human, player 2 an AI.
struct CardGame {
    TestSettings settings;
    std::unique_ptr<QV_GameData> game;
    std::unique_ptr<FlowTestContext> context;
    CardGame(QV_GameDataSet& data, std::vector<int> deck = {}, std::vector<int> players = {1, 2})
    {
        settings.Players = std::move(players);
        game = std::make_unique<QV_GameData>(data, settings);
        context = std::make_unique<FlowTestContext>(game.get(), &data, true);
        game->ActionCardsDeck = std::move(deck);
        game->DiscardedCards.clear();
    }
    ~CardGame()
    {
        for (int player : settings.Players) Bank(player).ReleaseAllActions();
    }
    QV_PlayerBoardData& Board(int player) { return *game->GetPlayerBoardData(player); }
    PlayerActionBank& Bank(int player) { return static_cast<PlayerActionBank&>(*Board(player).PlayerActionBank); }
    QV_PlayerProductionResourceData& Resource(int player, EResourceType type)
    {
        return *Board(player).ResourceBank->GetResourceByType(type);
    }
    template <typename T>
    T* File(T* action, int player)
    {
        Bank(player).AddAction(action, PlayerActionBank::EPlayerActionCategory::AvailableActions);
        return action;
    }
    void Play(const GameActionEventPtr& event)
    {
        GameActionEventPlayer player(context.get(), game.get());
        player.PlayAll(event, [] {});
    }
    // The model digest with hands, piles and played cards.
    std::string Digest()
    {
        std::string digest = ModelDigest(*game);
        auto list = [&digest](const char* name, const std::vector<int>& ids) {
            digest += name;
            for (int id : ids) digest += " " + std::to_string(id);
            digest += ";";
        };
        list("deck", game->ActionCardsDeck);
        list("discard", game->DiscardedCards);
        list("ondrel", game->OndrelCardsDeck);
        for (int player : settings.Players) {
            list("hand", Board(player).HandCards);
            list("ondrelhand", Board(player).HandOndrelCards);
            list("used", Board(player).UsedCards);
        }
        return digest;
    }
};

// Views that answer as the test says, recording what they were asked.
struct RecordingViews : ICardActionViews {
    std::vector<std::string> Calls;
    std::vector<int> CardsToSell;
    std::vector<int> CardsToPlay;  // played one after another, until the list runs out
    std::vector<bool> Confirmations;
    std::function<void(const CardPlayedParameters&)> PendingPlay;
    std::function<void()> PendingClose;
    bool AnswerAtOnce = true;

    void RequestCardsToSell(int player, bool fromProject, std::function<void(const std::vector<int>&)> onSold) override
    {
        Calls.push_back("sell " + std::to_string(player) + (fromProject ? " project" : ""));
        onSold(CardsToSell);
    }
    void ShowCardsToPlay(int player, ECardsToPlayMode mode, const std::vector<int>& cards,
                         std::function<void(const CardPlayedParameters&)> onPlayed) override
    {
        std::string line = "cards " + std::to_string(player) +
                           (mode == ECardsToPlayMode::ViewOndrelCardsDuringAction ? " ondrel" : " hand");
        for (int id : cards) line += " " + std::to_string(id);
        Calls.push_back(line);
        PendingPlay = std::move(onPlayed);
        PlayNext();
    }
    void PlayNext()
    {
        if (CardsToPlay.empty() || !PendingPlay) return;
        CardPlayedParameters played;
        played.CardId = CardsToPlay.front();
        CardsToPlay.erase(CardsToPlay.begin());
        auto callback = PendingPlay;
        callback(played);
    }
    void ConfirmCardPlay(int, int cardId, std::function<void(bool)> answer) override
    {
        Calls.push_back("confirm " + std::to_string(cardId));
        bool yes = true;
        if (!Confirmations.empty()) {
            yes = Confirmations.front();
            Confirmations.erase(Confirmations.begin());
        }
        answer(yes);
    }
    void CloseCardPagesForPlay() override { Calls.push_back("close pages"); }
    void ShowMessage(const std::string& key, std::function<void()> closed) override
    {
        Calls.push_back("message " + key);
        if (AnswerAtOnce) closed();
        else PendingClose = std::move(closed);
    }
    void ShowCards(int player, const std::vector<int>& cards, const std::string& key,
                   std::function<void()> closed) override
    {
        std::string line = "show " + std::to_string(player) + " " + key;
        for (int id : cards) line += " " + std::to_string(id);
        Calls.push_back(line);
        closed();
    }
    void OpenCardActionsForReuse(int player) override { Calls.push_back("reuse " + std::to_string(player)); }
};

// Recording views in a game's views; declared after the game, so that the game never outlives them.
struct InstalledViews {
    RecordingViews Views;
    explicit InstalledViews(IActionContext& context) { context.Views().CardActionViews = &Views; }
};
