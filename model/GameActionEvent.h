// The record of one action and of everything it caused: the most common event of the log.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/EventParameters.h"
#include "model/IEvent.h"

class GameActionEvent;
using GameActionEventPtr = std::shared_ptr<GameActionEvent>;
using IntList = std::optional<std::vector<std::int32_t>>;
using GameActionEventList = std::optional<std::vector<GameActionEventPtr>>;

class GameActionEvent : public IEvent {
public:
    // All six containers empty, every other field 0, false or absent.
    GameActionEvent();
    // TargetChildActionID -1, Time now, the six containers empty.
    GameActionEvent(std::int32_t playerLocalId, std::int32_t proxyPlayerLocalId, std::int32_t actionType);
    // Creates the six containers, then copies from the source.
    explicit GameActionEvent(const IEvent& source);
    GameActionEvent(const GameActionEvent& source);
    GameActionEvent& operator=(const GameActionEvent&) = delete;

    std::int32_t PlayerLocalID = 0;
    std::int64_t Time = 0;
    std::int32_t ActionType = 0;
    std::optional<AchievementEventParam> Achievement;
    std::int32_t TurnEndType = 0;
    IntList Cards;
    GameActionEventList SubActionEvents;
    std::optional<TilePlacementInfo> TilePlacement;
    std::int32_t StandardProjectType = 0;
    std::int32_t ConversionType = 0;
    std::int32_t Quantity = 0;
    std::int32_t GlobalParameterType = 0;
    std::optional<ResourceInformation> ResourceInfo;
    std::int32_t TagType = 0;
    std::optional<std::string> GameActionID;
    std::optional<std::vector<ResourceInformation>> ResourcesToSpend;
    bool ActionHasBeenHandled = false;
    std::int32_t TargetPlayerLocalID = 0;
    bool KeepStolenResource = false;
    bool IsCardFree = false;
    IntList ChosenCards;
    std::int32_t TemporaryDiscountType = 0;
    std::int32_t TargetChildActionID = 0;
    IntList FloodingVictimsPlayerIDs;
    GameActionEventList PassiveEffectsTriggered;
    std::int32_t ProxyPlayerLocalID = 0;
    bool IsReuse = false;

    std::int32_t GetPlayerLocalID() const override { return PlayerLocalID; }
    void SetPlayerLocalID(std::int32_t value) override { PlayerLocalID = value; }
    std::int64_t GetTime() const override { return Time; }
    void SetTime(std::int64_t value) override { Time = value; }
    std::int32_t GetProxyPlayerLocalID() const override { return ProxyPlayerLocalID; }
    void SetProxyPlayerLocalID(std::int32_t value) override { ProxyPlayerLocalID = value; }

    std::shared_ptr<IEvent> CreateCopy() const override;
    void Copy(const IEvent& source) override;
    std::string ToString() const override;
    const char* TypeName() const override { return "GameActionEvent"; }

    // Appends one container to a text: the first element on the name's line, nested lines indented.
    static void PrintContainer(std::string& builder, const std::string& name, const IntList& container,
                               const std::string& prefix);
    static void PrintContainer(std::string& builder, const std::string& name, const GameActionEventList& container,
                               const std::string& prefix);

private:
    void CreateContainers();
};

namespace GameActionEventExtension {
// Clears ActionHasBeenHandled on the event and, depth first, on its sub-actions and then its triggered effects.
void ResetHasPlayedAction(GameActionEvent& event);
// Quantity of the first payment entry of that resource and production flag, 0 when there is none.
std::int32_t GetResourceToSpend(const GameActionEvent& event, std::int32_t resourceType, bool isProduction);
}  // namespace GameActionEventExtension
