// Checks a payment written in an event against what its seat holds before anything is taken. The event may come
// from another client or from an edited log, so the amounts it names are outside input: an amount the seat does not
// hold, a negative amount, or heat the seat may not pay with refuses the whole event, live and on replay alike.
#pragma once

#include <string>
#include <vector>

#include "model/EventParameters.h"

class HudActionSequence;
class IActionContext;
class QV_GameDataSet;
class QV_PlayerBoardData;

namespace RecordedPayment {

// What a price paid partly with heat takes: the heat (never more than the price needs) and the money for the rest.
struct HeatAndMoney {
    int Heat = 0;
    int MegaCredits = 0;
    // Why the payment does not hold; empty when it does.
    std::string Refusal;
};

// The heat recorded against a price in credits, checked against the seat's stock and its right to pay with heat.
HeatAndMoney PriceWithHeat(const QV_PlayerBoardData& board, const QV_GameDataSet* dataSet, int price, int recordedHeat);

// Takes a checked payment from the board: the heat first (when any), then the money, each shown on the HUD.
void Take(QV_PlayerBoardData& board, const HeatAndMoney& payment, int player, HudActionSequence& sequence);

// Why the entries cannot all be taken from the board (a negative amount, more than the stock, a production below
// its floor); empty when each one is held. Entries of one kind are added up first.
std::string Unheld(const QV_PlayerBoardData& board, const std::vector<ResourceInformation>& entries);

// The heat of the non-production heat entries, added up.
int RecordedHeat(const std::vector<ResourceInformation>& entries);

// Logs the refusal with the event it names and raises it on the game's events; on an evaluation copy it only
// refuses, since nothing was sent or recorded yet.
void Refuse(IActionContext* context, bool liveData, int player, const std::string& eventName,
            const std::string& reason);

}  // namespace RecordedPayment
