// The price of a project or Ondrel card for a player: printed, after discounts, and what is left to pay in money
// once other resources are put towards it.
#pragma once

class IServicePlayerAction;

class ActionCostEvaluator {
public:
    // The printed cost of a project card; 0 for any other kind of card or an unknown id.
    static int GetCardBaseCost(IServicePlayerAction& service, int cardId);
    // The price after the player's discounts, never below 0; 0 for a card or player that does not exist.
    static int GetCardCost(IServicePlayerAction& service, int playerId, int cardId);
    // The money still to pay once these stock resources are spent on the card, never below 0.
    static int GetCardCost(IServicePlayerAction& service, int playerId, int cardId, int steel, int titanium, int heat,
                           int microbes, int floaters, int robotResources);
    // As GetCardCost, optionally leaving out the robot resources the card sits on (they leave with the card).
    static int GetCardCost(IServicePlayerAction& service, int playerId, int cardId, bool countRobotResources);
    static int GetCardCost(IServicePlayerAction& service, int playerId, int cardId, bool countRobotResources, int steel,
                           int titanium, int heat, int microbes, int floaters, int robotResources);
};
