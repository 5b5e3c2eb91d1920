/*
 * Turns the state of the game into amounts: how many tags, resources, Hestrel markers or tiles the
 * targeted players have, and the multiplier drawn from such a count. GetMultiplier picks a count
 * by its source type, divides it by the quantity per multiplier and may cap it. The Calculate
 * functions return plain counts instead; their overloads with a card target turn it into seat ids
 * where they need them. State is read through the action context on each call and nothing is
 * stored, and a missing live state or missing game data adds nothing to a count.
 */
#include "actions/PlayerActionQuantityCalculator.h"

#include "actions/VictoryPointBank.h"

#include <algorithm>

#include "actions/ActionContext.h"
#include "actions/VictoryPointBank.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/EnumUtility.h"
#include "model/QV_CardAction.h"
#include "model/QV_CardData.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_GridSlotTileData.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"

using Orvo::Format;
using Orvo::Log;

namespace {
// Counts the entries of the card's tag list whose bits all lie within the target tag, but only
// once the list is known to hold the target itself. A card listing the target twice gives 2. An
// unknown card gives 0, and so does a card without the target, with one exception: a target of
// None matches a card with no tags and gives 1.
int TagsOfPlayedCard(const MultiplierParameter& parameter, IActionContext& service, int cardId)
{
    const QV_GameDataSet* dataSet = service.GetGameDataSet();
    const QV_ProjectCardData* card = dataSet ? dataSet->Cards.GetCardById(cardId) : nullptr;
    if (!card) return 0;
    const int target = static_cast<int>(parameter.TargetTag());
    if (std::find(card->Tags.begin(), card->Tags.end(), parameter.TargetTag()) != card->Tags.end()) {
        int count = 0;
        for (ETagType tag : card->Tags)
            if ((static_cast<int>(tag) & target) == static_cast<int>(tag)) ++count;
        return count;
    }
    return parameter.TargetTag() == ETagType::None && card->Tags.empty() ? 1 : 0;
}
}  // namespace

int PlayerActionQuantityCalculator::GetMultiplier(const MultiplierParameter& parameter, int playerId,
                                                  IActionContext& service, int cardId)
{
    // A fixed multiplier is the quantity itself, returned before the range check, so it may be 0
    // or negative and is not capped.
    if (parameter.SourceType() == EMultiplierSourceType::SimpleFixedMultiplier)
        return parameter.QuantityPerMultiplier();
    // The quantity is a divisor further down; stopping below 1 here rules out a division by zero.
    if (parameter.QuantityPerMultiplier() < 1) {
        Log::Error(Format("QuantityPerMultiplier : {0} ! Must be > 0", parameter.QuantityPerMultiplier()));
        return 0;
    }
    IPlayerLiveState* live = service.GetLiveState();
    QV_GameData* data = service.GetGameData();
    QV_PlayerBoardData* board = data ? data->GetPlayerBoardData(playerId) : nullptr;
    // Without a live state the acting player is the only known seat.
    const std::vector<int> seats = live ? live->GetPlayersLocalIDs() : std::vector<int>{playerId};
    const std::vector<int> targets = CardTargetHelper::GetTargetList(parameter.MultiplierTarget(), playerId, seats);
    int q = 0;
    switch (parameter.SourceType()) {
    case EMultiplierSourceType::Tag:
        // Card id 0 means no card, so only a real card adds its own tags, on top of those the live
        // state reports.
        if (cardId != 0 && parameter.m_IncludePlayedCard) q = TagsOfPlayedCard(parameter, service, cardId);
        for (int id : targets) {
            // This break leaves the loop, not the switch: without a live state q keeps just the
            // played card's tags.
            if (!live) break;
            q += live->GetTagQuantity(id, parameter.TargetTag());
            // Wild tags are added only when the acting player is among the targets; those of other
            // seats do not count.
            if (id == playerId && parameter.m_CountWildTags) q += live->GetWildTagQuantity(id);
        }
        // Two whole-number divisions in a row: 7 tags at 1 per multiplier with 2 required give 7 /
        // 1 / 2 = 3.
        if (parameter.m_RequiredTagCountForEffect > 1)
            return (q / parameter.QuantityPerMultiplier()) / parameter.m_RequiredTagCountForEffect;
        break;
    case EMultiplierSourceType::PlayerResource:
        // Summed over the target players, as the tag source does.
        for (int id : targets) {
            QV_PlayerBoardData* target = data ? data->GetPlayerBoardData(id) : nullptr;
            auto* record = target && target->ResourceBank
                               ? target->ResourceBank->GetResourceByType(parameter.TargetResource())
                               : nullptr;
            if (record) q += record->Quantity();
        }
        break;
    case EMultiplierSourceType::ResourceOnCard:
        // Both card cases read the acting player's board; the multiplier target plays no part
        // here.
        if (parameter.TargetCard() == ECardResourceTarget::ThisCard) {
            q = board ? board->CountResourceOnCard(cardId, parameter.TargetResource()) : 0;
        } else if (parameter.TargetCard() == ECardResourceTarget::AnyOfYourCard) {
            q = board ? board->CountResourceOnAllCard(parameter.TargetResource()) : 0;
        } else {
            // q stays 0 after the message, so an invalid card target yields 0.
            Log::Error(Format("Invalid resource target for source type {0} {1} : {2} : {3}", "m_SourceType",
                              static_cast<int>(parameter.SourceType()), "m_TargetCard",
                              static_cast<int>(parameter.TargetCard())));
        }
        break;
    case EMultiplierSourceType::OwnedHestrel: q = live ? live->CountOwnedHestrelsByPlayerID(playerId) : 0; break;
    case EMultiplierSourceType::HestrelInPlay:
        // Sums over all seats, whatever the multiplier target says.
        for (int id : seats) q += live ? live->CountOwnedHestrelsByPlayerID(id) : 0;
        break;
    // An unhandled source yields 1, not 0, and skips the division and the cap.
    default:
        Log::Error(Format("Unhandled multiplier source type : {0}", static_cast<int>(parameter.SourceType())));
        return 1;
    }
    // The division drops the remainder: q = 7 at 2 per multiplier gives 3. A maximum of 2 then
    // cuts it to 2, while a maximum of 0 or less means no limit and leaves 3.
    const int m = q / parameter.QuantityPerMultiplier();
    if (parameter.MaxMultiplier() >= 1) return std::clamp(m, 0, parameter.MaxMultiplier());
    return m;
}

// Uses the same fallback as GetMultiplier: with no live state, the player is the only seat handed
// to the target helper.
std::vector<int> PlayerActionQuantityCalculator::GetPlayerIDsByCardTarget(IActionContext& service, ECardTarget target,
                                                                          int playerId)
{
    IPlayerLiveState* live = service.GetLiveState();
    const std::vector<int> seats = live ? live->GetPlayersLocalIDs() : std::vector<int>{playerId};
    return CardTargetHelper::GetTargetList(target, playerId, seats);
}

int PlayerActionQuantityCalculator::CalculateQuantityByPlayerTag(IActionContext& service, ECardTarget target,
                                                                 ETagType tag, int playerId, bool countWild)
{
    return CalculateQuantityByPlayerTag(service, tag, GetPlayerIDsByCardTarget(service, target, playerId), playerId,
                                        countWild);
}

// Walks the seats and keeps those found in the given list, so an id listed twice there counts once
// and an id that is no seat is ignored.
int PlayerActionQuantityCalculator::CalculateQuantityByPlayerTag(IActionContext& service, ETagType tag,
                                                                 const std::vector<int>& players, int playerId,
                                                                 bool countWild)
{
    IPlayerLiveState* live = service.GetLiveState();
    if (!live) return 0;
    int quantity = 0;
    for (int id : live->GetPlayersLocalIDs()) {
        if (std::find(players.begin(), players.end(), id) == players.end()) continue;
        quantity += live->GetTagQuantity(id, tag);
        // With 3 matching tags and 2 wild ones the acting player adds 5 when wild tags are asked
        // for.
        if (id == playerId && countWild && tag != ETagType::Event && tag != ETagType::Wild)
            quantity += live->GetWildTagQuantity(id);
    }
    return quantity;
}

int PlayerActionQuantityCalculator::CalculateQuantityByPlayerTags(IActionContext& service, ECardTarget target,
                                                                  ETagType tags, int playerId, bool countWild)
{
    return CalculateQuantityByPlayerTags(service, tags, GetPlayerIDsByCardTarget(service, target, playerId), playerId,
                                         countWild);
}

int PlayerActionQuantityCalculator::CalculateQuantityByPlayerTags(IActionContext& service, ETagType tags,
                                                                  const std::vector<int>& players, int playerId,
                                                                  bool countWild)
{
    IPlayerLiveState* live = service.GetLiveState();
    if (!live) return 0;
    const int bits = static_cast<int>(tags);
    const bool wildAllowed = countWild && (bits & static_cast<int>(ETagType::Wild)) == 0 && tags != ETagType::Event;
    std::vector<ETagType> inSet;
    // None is a query of its own, since it has no bit for the loop to find. Any leaves the set
    // empty and is handled per player below.
    if (tags == ETagType::None) {
        inSet.push_back(ETagType::None);
    } else if (tags != ETagType::Any) {
        // Splits the flag set into single tags by trying each power of two up to Drovia. Higher
        // bits are not looked at, so a tag placed above Drovia needs this limit moved.
        for (int bit = 1; bit <= static_cast<int>(ETagType::Drovia); bit <<= 1)
            if ((bits & bit) != 0) inSet.push_back(static_cast<ETagType>(bit));
    }
    int quantity = 0;
    for (int id : live->GetPlayersLocalIDs()) {
        if (std::find(players.begin(), players.end(), id) == players.end()) continue;
        // Any is asked for as one tag, and no wild tags are added on top.
        if (tags == ETagType::Any) {
            quantity += live->GetTagQuantity(id, ETagType::Any);
            continue;
        }
        // The player's wild tags count once for every tag of the set.
        const int wild = wildAllowed && id == playerId ? live->GetWildTagQuantity(id) : 0;
        // For a set of two tags held 3 and 1 times, with 2 wild tags, the player adds (3 + 2) + (1
        // + 2) = 8.
        for (ETagType tag : inSet) quantity += live->GetTagQuantity(id, tag) + wild;
    }
    return quantity;
}

// For a real card id only the given player's board is searched and the target is ignored. An entry
// holding 0 is a normal answer; a missing board, card or resource type is logged and also gives 0.
int PlayerActionQuantityCalculator::CalculateQuantityByCardResource(IActionContext& service, ECardTarget target,
                                                                    int cardId, EResourceType type, int playerId)
{
    if (cardId == -1)
        return CalculateQuantityByCardResource(service, GetPlayerIDsByCardTarget(service, target, playerId), type);
    QV_GameData* data = service.GetGameData();
    const QV_PlayerBoardData* board = data ? data->GetPlayerBoardData(playerId) : nullptr;
    if (board) {
        auto card = board->m_ResourcesOnCards.find(cardId);
        if (card != board->m_ResourcesOnCards.end()) {
            auto entry = card->second.find(type);
            if (entry != card->second.end()) return entry->second;
        }
    }
    const QV_GameDataSet* dataSet = service.GetGameDataSet();
    // The definition serves only the message; the bare id is printed when the card is unknown.
    const QV_ProjectCardData* definition = dataSet ? dataSet->Cards.GetCardById(cardId) : nullptr;
    Log::Error("ResourcesOnCards key not found for card: " +
                   (definition ? definition->GetLocalizedName(false) : std::to_string(cardId)),
               Orvo::GameLogTags::BoardDatas);
    return 0;
}

// Takes the list as given: unlike the tag counts, an id listed twice is summed twice. A player
// without a board adds nothing.
int PlayerActionQuantityCalculator::CalculateQuantityByCardResource(IActionContext& service,
                                                                    const std::vector<int>& players, EResourceType type)
{
    QV_GameData* data = service.GetGameData();
    int quantity = 0;
    for (int id : players) {
        const QV_PlayerBoardData* board = data ? data->GetPlayerBoardData(id) : nullptr;
        if (board) quantity += board->CountResourceOnAllCard(type);
    }
    return quantity;
}

int PlayerActionQuantityCalculator::CalculateQuantityByHestrelsOnBoard(IActionContext& service, ECardTarget target,
                                                                       int playerId)
{
    if (playerId == -1) {
        Log::Error("Invalid player ID: -1 in CalculateQuantityByHestrelsOnBoard");
        return 0;
    }
    QV_GameData* data = service.GetGameData();
    // The calculator is handed the data as a dereferenced pointer, so null has to be caught before
    // the call.
    if (!data) {
        Log::Error("Invalid hestrels Tile in CalculateQuantityByHestrelsOnBoard");
        return 0;
    }
    return VictoryPointCalculator::CalculateQuantityByHestrelsOnBoard(*data, target, playerId);
}

int PlayerActionQuantityCalculator::CalculateQuantityByTilesOnBoard(IActionContext& service, ECardTarget target,
                                                                    EGridTileType tileType, int playerId,
                                                                    bool kethraOnly)
{
    IPlayerLiveState* live = service.GetLiveState();
    if (!live) return 0;
    const std::vector<EGridTileType> types = GridTileTypeHelper::GetDerivedTileTypes(tileType);
    // Everyone is one query with owner id 0, which stands for any owner, not a sum over the seats.
    if (target == ECardTarget::Everyone) return live->CountPlacedTiles(types, 0, kethraOnly);
    int quantity = 0;
    // Other targets ask once per seat: 2 tiles for one opponent and 3 for another give 5.
    for (int id : GetPlayerIDsByCardTarget(service, target, playerId))
        quantity += live->CountPlacedTiles(types, id, kethraOnly);
    return quantity;
}
