/*
 * Applies developer commands to whatever game is running when they are called, and returns quietly
 * when the target is absent. Commands that change the game's model finish by disabling its replay;
 * the bulk tag commands get that mark through AddTags. The drag and animation commands change
 * application settings instead and leave the replay alone.
 */
#include "extras/cheats/DebugGameCheats.h"

#include <algorithm>

#include "app/ApplicationManager.h"
#include "app/InputManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/AnimatorSpeedModifier.h"
#include "engine/ui/EventSystem.h"
#include "extras/cheats/DebugCheatTarget.h"
#include "extras/debug/DebugInitGameCheats.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "foundation/EnumInfo.h"
#include "model/QV_CardData.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_GlobalParameterGameData.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "model/QV_TagDataBank.h"

namespace {

// Without a game, or without an entry for the parameter, nothing happens. The replay mark is left
// to the callers, so a new caller has to set it itself.
void Raise(EGlobalParameter parameter, int steps)
{
    QV_GameData* data = DebugCheatTarget::Data();
    QV_GlobalParameterGameData* entry = data ? data->GetGlobalParameterData(parameter) : nullptr;
    if (entry) entry->IncreaseValue(steps, true, DebugCheatTarget::Context());
}

// The card whose held resource stands for a resource kind that lives on cards.
int CardOfCardResource(EResourceType type)
{
    // Zero means the kind is not kept on a card, and the caller tests it as false: Microbe gives
    // 33, while MegaCredit reaches the default and goes to the resource bank.
    switch (type) {
    case EResourceType::Microbe: return 33;
    case EResourceType::Animal: return 24;
    case EResourceType::Fighter: return 28;
    case EResourceType::Science: return 5;
    default: return 0;
    }
}

}  // namespace

void DebugGameCheats::AddResources(int aPlayerID, EResourceType aResourceType, bool aIsProduction, int aAmount)
{
    QV_PlayerBoardData* board = DebugCheatTarget::Board(aPlayerID);
    // A missing board, bank or entry all end in a null entry, and the return comes before the
    // replay mark, so a call that changed nothing leaves the replay on.
    QV_PlayerProductionResourceData* entry =
        board && board->ResourceBank ? (*board->ResourceBank)[aResourceType] : nullptr;
    if (!entry) return;
    if (aIsProduction) entry->IncrementProductionQuantityValue(aAmount);
    else entry->IncrementQuantityValue(aAmount);
    DebugCheatTarget::DisableReplay();
}

void DebugGameCheats::AddTags(int aPlayerID, ETagType aTagType, int aAmount)
{
    QV_PlayerBoardData* board = DebugCheatTarget::Board(aPlayerID);
    if (!board || !board->TagBank) return;
    board->TagBank->IncreaseTagQuantity(aTagType, aAmount);
    DebugCheatTarget::DisableReplay();
}

void DebugGameCheats::AddAllTags(int aPlayerID, int aAmount)
{
    // AddTags finds the board again for each tag, so an unknown player id changes nothing here
    // either.
    for (ETagType tag : GetTags())
        if (tag != ETagType::Any) AddTags(aPlayerID, tag, aAmount);
}

void DebugGameCheats::AddAllTagsToAllPlayers(int aAmount)
{
    QV_GameData* data = DebugCheatTarget::Data();
    if (!data) return;
    for (const auto& [id, board] : data->PlayerBoardData) AddAllTags(id, aAmount);
}

void DebugGameCheats::ChangeGlobalParameter(EGlobalParameter aGlobalParameter, int aAmount)
{
    if (!DebugCheatTarget::Game()) return;
    // INVALID is among the values GetGlobalParameters returns, so it is filtered out before it can
    // reach the model lookup.
    if (aGlobalParameter != EGlobalParameter::INVALID) Raise(aGlobalParameter, aAmount);
    DebugCheatTarget::DisableReplay();
}

void DebugGameCheats::MaxOutGlobalParameters()
{
    if (!DebugCheatTarget::Game()) return;
    Raise(EGlobalParameter::OceanLevel, 100);
    Raise(EGlobalParameter::OxygenLevel, 100);
    Raise(EGlobalParameter::TemperatureLevel, 100);
    DebugCheatTarget::DisableReplay();
}

void DebugGameCheats::ConditionsToBeAbleToPlayAllCards()
{
    QV_Game* game = DebugCheatTarget::Game();
    // GameInfo supplies the player list used further down. Checking it before the first Raise
    // keeps the parameters from being changed by a call that could not go on to the players.
    if (!game || !game->GameInfo) return;
    Raise(EGlobalParameter::OceanLevel, 7);
    Raise(EGlobalParameter::OxygenLevel, 12);
    Raise(EGlobalParameter::TemperatureLevel, 16);
    const QV_GameDataSet* dataSet = game->DataSet();
    std::vector<EResourceType> types = Orvo::EnumInfo<EResourceType>::Values();
    // Sorting by numeric value makes the grants run in a fixed order, whatever order the enum
    // table lists its values in.
    std::sort(types.begin(), types.end(), [](EResourceType a, EResourceType b) {
        return static_cast<std::uint32_t>(a) < static_cast<std::uint32_t>(b);
    });
    for (int player : game->GameInfo->GetPlayersLocalIDs()) {
        QV_PlayerBoardData* board = DebugCheatTarget::Board(player);
        if (!board) continue;
        for (EResourceType type : types) {
            if (type == EResourceType::None) continue;
            // A nonzero id sends the grant to that card. The continue also runs when the card is
            // unknown or cannot hold resources, so a kind kept on cards does not fall through to
            // the bank.
            if (const int cardId = CardOfCardResource(type)) {
                const QV_CardData* card = dataSet ? dataSet->Cards.GetCardById(cardId) : nullptr;
                if (card && card->CanHoldResource)
                    AddCardResource(ActionContextOf(game), *board, cardId, card->HeldResource, 100);
                continue;
            }
            QV_PlayerProductionResourceData* entry = board->ResourceBank ? (*board->ResourceBank)[type] : nullptr;
            if (!entry) continue;
            // MegaCredit gains 1000 in production and 1000 in stock, the other banked kinds 100
            // and 100.
            const int amount = type == EResourceType::MegaCredit ? 1000 : 100;
            entry->IncrementProductionQuantityValue(amount);
            entry->IncrementQuantityValue(amount);
        }
    }
    DebugCheatTarget::DisableReplay();
}

void DebugGameCheats::DragThreshold(float aValue)
{
    if (auto* input = Fennick::InputModule::InputManager::Instance()) input->MaxMagnitudeDragDelta = aValue;
}

void DebugGameCheats::EventSystemDragThreshold(int aValue)
{
    auto* input = Fennick::InputModule::InputManager::Instance();
    engine::EventSystem* events = engine::EventSystem::GetCurrent();
    if (!input || !events) return;
    const int dpi = static_cast<int>(Fennick::InputModule::InputManager::dpi());
    // Scales the threshold by screen density in whole numbers. With a value of 10, a dpi of 240
    // and a base of 160 it is 10 * 240 / 160 = 15; dividing first would give 10. A zero base gives
    // 0 instead of a division by zero.
    events->pixelDragThreshold =
        input->EventSystemBasePixelPerInch == 0 ? 0 : aValue * dpi / input->EventSystemBasePixelPerInch;
}

void DebugGameCheats::ChangeAnimationSpeed(
    std::shared_ptr<Fennick::Variables::AnimationSpeedVariable> aAnimationSpeedFactor)
{
    auto* app = ApplicationManager::Instance();
    if (!app || !app->Configuration() || !aAnimationSpeedFactor) return;
    // The setting is replaced before the modifiers are told, so one that reads it while handling
    // the call finds the new factor.
    app->Configuration()->Settings.AnimationSpeedFactor = aAnimationSpeedFactor;
    std::vector<engine::AnimatorSpeedModifier*> modifiers;
    engine::FindObjectsOfType(modifiers);
    for (engine::AnimatorSpeedModifier* modifier : modifiers) modifier->OnAnimationSpeedFactorChanged(nullptr);
}

std::vector<int> DebugGameCheats::GetPlayerList()
{
    QV_Game* game = DebugCheatTarget::Game();
    return game && game->GameInfo ? game->GameInfo->GetPlayersLocalIDs() : std::vector<int>{};
}

std::vector<EResourceType> DebugGameCheats::GetProdResourceList()
{
    return ResourcesHelperMethods::ProductionResources();
}

std::vector<ETagType> DebugGameCheats::GetTags() { return DebugInitGameCheats::GetTagTypeList(); }

std::vector<EGlobalParameter> DebugGameCheats::GetGlobalParameters()
{
    return {EGlobalParameter::TemperatureLevel, EGlobalParameter::OxygenLevel, EGlobalParameter::OceanLevel,
            EGlobalParameter::DroviaScale, EGlobalParameter::INVALID};
}

std::vector<std::shared_ptr<Fennick::Variables::AnimationSpeedVariable>> DebugGameCheats::GetAnimationSpeedFactor()
{
    auto* app = ApplicationManager::Instance();
    return app ? app->AnimationSpeedList().List
               : std::vector<std::shared_ptr<Fennick::Variables::AnimationSpeedVariable>>{};
}
