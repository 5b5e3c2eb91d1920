// Game facts on the developer page: the deck and the discard pile, the map, the generation's seat order, and the
// seat whose input is asked. Each shows its fact when enabled and then every frame (the seat line when asked).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphics.h"

class FlowEvents;
class QV_Game;

namespace UI {

class DebugGameText : public engine::MonoBehaviour {
public:
    engine::Text* text = nullptr;
    static constexpr const char* NOT_IN_GAME = "Not In Game";

    // The fact of the running game, or none to leave the text as it is.
    virtual std::optional<std::string> Fact(const QV_Game* game) const = 0;
    void Refresh();

protected:
    void OnEnable() override;
    void Update() override { Refresh(); }
};

// "Cards in deck : {0}".
class DebugRemaingCards : public DebugGameText {
public:
    std::optional<std::string> Fact(const QV_Game* game) const override;
};

// "Discarded cards : {0}".
class DebugDiscardedCards : public DebugGameText {
public:
    std::optional<std::string> Fact(const QV_Game* game) const override;
};

// " Map : {0}" with the board's name; unchanged without a running game.
class DebugMap : public DebugGameText {
public:
    std::optional<std::string> Fact(const QV_Game* game) const override;
};

// "PlayersOrder : " and the generation's seats, joined by ",".
class DebugPlayersOrder : public DebugGameText {
public:
    std::optional<std::string> Fact(const QV_Game* game) const override;
};

// "You are {0}-{1} : {2}" for the seat whose input is asked (its online name or colour, its colour, its id),
// in its colour; only a seat a person plays is shown. Follows the game's requests of actions, draft cards, the
// final plant conversion, research cards, starting cards and the starting corporation.
class DebugYouText : public engine::MonoBehaviour {
public:
    engine::Text* text = nullptr;

    // Shows the seat when a person plays it; false (the text unchanged) otherwise.
    bool ShowPlayer(int playerLocalId);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Subscribe(QV_Game* game);
    void Unsubscribe();

    std::weak_ptr<FlowEvents> m_Followed;
    std::vector<std::function<void()>> m_Unsubscribers;
};

}  // namespace UI
