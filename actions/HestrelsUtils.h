// The rule book of the Hestrel tiles: who may trade with or build on a tile, what a trade costs and gives, and
// each player's actions of a tile.
#pragma once

#include <functional>
#include <vector>

#include "actions/PlayerAction.h"
#include "actions/PlayerActionBank.h"

class IActionContext;
class QV_CardAction;
class QV_HestrelsTile;
class QV_HestrelsTileData;
class HandleHestrelBonusPlayerAction;

// The Hestrel board pages. With no page installed nothing is shown: input falls to the AI's choice and every
// animation ends at once.
class IHestrelsBoardPage {
public:
    using Selection = std::function<void(const std::vector<EHestrelType>& types, int tradeLevelSteps)>;
    virtual ~IHestrelsBoardPage() = default;

    // Trade mode: the player picks a tile and up to maxExtraSteps track steps before trading.
    virtual void ShowTradeSelection(int player, bool alreadyPaid, int maxExtraSteps, Selection onSelected,
                                    bool blockBack) = 0;
    // The trade payment page on the trade event; it writes the payment into the event and calls paid.
    virtual void ShowTradePayment(const GameActionEventPtr& tradeEvent, std::function<void()> paid) = 0;
    virtual void ShowNewHestrelsSelection(int player, const std::vector<EHestrelType>& types, int count,
                                          Selection onSelected) = 0;
    virtual void ShowTradeLevelSelection(int player, int value, EHestrelType excluded, Selection onSelected) = 0;
    // Animations; finished runs when the animation ends.
    virtual void ShowTradeAnimation(int player, EHestrelType tile, std::function<void()> finished) = 0;
    virtual void ShowAnimationOnly(int player, std::function<void()> finished) = 0;
    virtual void AddNewHestrel(EHestrelType tile) = 0;
    virtual void StartTradeLevelIncrease(EHestrelType tile, int value, int player) = 0;
    virtual void ShowNewTradeFleet(int player, int fleetIndex, std::function<void()> finished) = 0;
    virtual void PopZoomedHestrels() = 0;
    virtual void PopHestrelsBoard() = 0;
    // Build mode: the player picks the tile for a new marker (the back transition is blocked). False when the
    // page cannot be shown.
    virtual bool ShowBuildSelection(int /*player*/, bool /*bypassSingleHestrelLimit*/, Selection /*onSelected*/)
    {
        return false;
    }
    // Animates the player's new marker on the tile; finished runs once the animation and its pause are over.
    virtual void BuildHestrelOnTile(EHestrelType /*tile*/, int /*player*/, std::function<void()> finished)
    {
        finished();
    }
    // Display mode on the player's board.
    virtual void ShowDisplayOnly(int /*player*/, bool /*preventBack*/) {}
};

class HestrelsUtils {
public:
    static bool CanPlayerTradeWithHestrel(IActionContext& service, const QV_HestrelsTile& tile, int player,
                                          bool alreadyPaid);
    static bool CanPlayerPayForTrade(IActionContext& service, int player);
    static bool CanAnyoneReceiveTradeReward(IActionContext& service, const QV_HestrelsTile& tile);
    static bool CanPlayerReceiveTradeReward(IActionContext& service, const QV_HestrelsTile& tile, int player);
    static bool CanPlayerPayToBuildAHestrel(IActionContext& service, int player);
    static bool CanPlayerBuildHestrel(IActionContext& service, const QV_HestrelsTile& tile, int player,
                                      bool bypassSingleHestrelLimit);
    static bool CanAnyoneReceiveBuildResources(IActionContext& service, const QV_HestrelsTile& tile);
    static bool CanHestrelReceiveResourcesFrom(IActionContext& service, const QV_HestrelsTile& tile, int player);
    // The definition's trade income at the tile's level plus the modifier, kept within the track.
    static QV_CardAction* GetTradeActionOfHestrel(IActionContext& service, EHestrelType tile, int levelModifier);

    // The player's pooled actions of a tile definition, all with the tile's card id and not mandatory.
    static HestrelPlayerActions GetPlayerActions(IActionContext& service, const QV_HestrelsTileData& definition,
                                                 int player);
    static void RegisterHestrelsAndActions(const std::vector<EHestrelType>& tiles, IActionContext& service);
    static void RegisterHestrelsAndActions(const std::vector<EHestrelType>& tiles, IActionContext& service, int player);
    // The tiles in play leave it: every player's bank forgets their actions (which stay filed under their numbers),
    // so a tile put in play again registers afresh. Call it before the live tiles are cleared.
    static void RemoveHestrelsActions(QV_GameData& data);

    // The player's bonus action carrying one bonus chain per marker the player owns on the tile (or on every tile).
    static HandleHestrelBonusPlayerAction* GetTradeHestrelBonusForPlayer(IActionContext& service, EHestrelType tile,
                                                                         int player);
    static HandleHestrelBonusPlayerAction* GetAllHestrelBonusForPlayer(IActionContext& service, int player);

    // Tells the game's achievement tracker (its views' HestrelAchievements) of this device's human player about a
    // trade or a build.
    static void ManageAchievements(const QV_HestrelsTile& tile, IActionContext& service, int player, bool isTrade);

    static void StartTradeBoardFlow(IActionContext& service, int player, bool alreadyPaid,
                                    IHestrelsBoardPage::Selection onSelected, bool blockBack);
    // Tiles whose other owners take their trade bonuses in turns of their own.
    static bool GivesOtherOwnersOwnTurn(EHestrelType tile);

    static const QV_HestrelsTileData* GetDefinition(IActionContext& service, EHestrelType tile);
    static QV_HestrelsTile* GetTile(IActionContext& service, EHestrelType tile);
};
