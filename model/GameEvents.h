// The event records other than GameActionEvent.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/GameActionEvent.h"
#include "model/IEvent.h"
#include "model/OrderedIntSet.h"
#include "model/QV_RulesTypes.h"

// Storage of the three identity values shared by most records.
class EventBase : public IEvent {
public:
    // The zeros are what a default-built record holds, and also what a copying constructor starts
    // from before Copy runs.
    std::int32_t PlayerLocalID = 0;
    std::int64_t Time = 0;
    std::int32_t ProxyPlayerLocalID = 0;

    // The accessors work on the public fields directly, so code that uses the fields and code that
    // goes through IEvent see the same values.
    std::int32_t GetPlayerLocalID() const override { return PlayerLocalID; }
    void SetPlayerLocalID(std::int32_t value) override { PlayerLocalID = value; }
    std::int64_t GetTime() const override { return Time; }
    void SetTime(std::int64_t value) override { Time = value; }
    std::int32_t GetProxyPlayerLocalID() const override { return ProxyPlayerLocalID; }
    void SetProxyPlayerLocalID(std::int32_t value) override { ProxyPlayerLocalID = value; }

protected:
    // Reads no clock and leaves Time at 0. The constructors that copy a source start from here, so
    // they do not stamp a time of their own.
    EventBase() = default;
    // Stamps the current time, so two records built one after the other for the same player can
    // differ in Time.
    EventBase(std::int32_t playerLocalId, std::int32_t proxyPlayerLocalId)
        : PlayerLocalID(playerLocalId), Time(EventTime::Now()), ProxyPlayerLocalID(proxyPlayerLocalId)
    {}
};

// The constructors differ in the state of the list, a pattern shared by the other list records
// here. The default one makes a present, empty list; the one with two numbers leaves it absent;
// the copying one starts absent and takes what Copy finds.
class SelectHestrelsTilesEvent : public EventBase {
public:
    SelectHestrelsTilesEvent() : SelectedHestrelsTiles(std::in_place) {}
    SelectHestrelsTilesEvent(std::int32_t p, std::int32_t x) : EventBase(p, x) {}
    // A virtual call inside a constructor runs the version of the class being built, which here is
    // this class's own Copy. A class derived from this one would not get its override called at
    // this point.
    explicit SelectHestrelsTilesEvent(const IEvent& source) { Copy(source); }

    // Absent and empty are separate states; test for presence before reading the elements.
    IntList SelectedHestrelsTiles;

    std::shared_ptr<IEvent> CreateCopy() const override;
    void Copy(const IEvent& source) override;
    std::string ToString() const override;
    const char* TypeName() const override { return "SelectHestrelsTilesEvent"; }
};

class SolarPhaseEvent : public EventBase {
public:
    SolarPhaseEvent() = default;
    // Both selections start at -1 here but at 0 in a default-built record, so a test for an unset
    // value depends on how the record was made.
    SolarPhaseEvent(std::int32_t p, std::int32_t x) : EventBase(p, x), SelectedGlobalParameter(-1), TileID(-1) {}
    explicit SolarPhaseEvent(const IEvent& source) { Copy(source); }

    std::int32_t SelectedGlobalParameter = 0;
    std::int32_t TileID = 0;
    // Starts false in every constructor and is skipped by Copy, so it has to be set on the record
    // that needs it.
    bool OceanInputNeeded = false;

    std::shared_ptr<IEvent> CreateCopy() const override;
    void Copy(const IEvent& source) override;
    std::string ToString() const override;
    const char* TypeName() const override { return "SolarPhaseEvent"; }
};

class PlayerColorOrderEvent : public EventBase {
public:
    // Gives a present, empty order, while the constructor below leaves the order absent.
    PlayerColorOrderEvent() : ColorOrder(std::in_place) {}
    PlayerColorOrderEvent(std::int32_t p, std::int32_t x) : EventBase(p, x) {}
    explicit PlayerColorOrderEvent(const IEvent& source) { Copy(source); }

    IntList ColorOrder;

    std::shared_ptr<IEvent> CreateCopy() const override;
    void Copy(const IEvent& source) override;
    std::string ToString() const override;
    const char* TypeName() const override { return "PlayerColorOrderEvent"; }
};

// Holds two sets that may overlap, and derives the displayed cards and the cards selected this
// turn from them on each call. Nothing is cached, so the sets can be changed freely between calls.
class DraftCardEvent : public EventBase {
public:
    DraftCardEvent() : AvailableCards(std::in_place), SelectedCards(std::in_place) {}
    DraftCardEvent(std::int32_t p, std::int32_t x) : EventBase(p, x) {}
    explicit DraftCardEvent(const IEvent& source) { Copy(source); }

    // Each set may be absent independently of the other; the default constructor creates both, the
    // one with two numbers neither.
    std::optional<OrderedIntSet> AvailableCards;
    std::optional<OrderedIntSet> SelectedCards;

    // AvailableCards followed by the members of SelectedCards not already in it. Needs both sets.
    OrderedIntSet DisplayedCards() const;
    // The members of SelectedCards that are also in AvailableCards. Needs both sets.
    OrderedIntSet TurnSelectedCards() const;

    std::shared_ptr<IEvent> CreateCopy() const override;
    void Copy(const IEvent& source) override;
    std::string ToString() const override;
    const char* TypeName() const override { return "DraftCardEvent"; }
};

class FinalPlantConversionEvent : public EventBase {
public:
    FinalPlantConversionEvent() : GreeneryTilePositions(std::in_place) {}
    FinalPlantConversionEvent(std::int32_t p, std::int32_t x) : EventBase(p, x) {}
    // Given a source of another type, the list stays absent, not empty.
    explicit FinalPlantConversionEvent(const IEvent& source) { Copy(source); }

    IntList GreeneryTilePositions;

    std::shared_ptr<IEvent> CreateCopy() const override;
    void Copy(const IEvent& source) override;
    std::string ToString() const override;
    const char* TypeName() const override { return "FinalPlantConversionEvent"; }
};

// A hand-over of the turn.
class PlayerChange : public EventBase {
public:
    PlayerChange() : NextPlayers(std::in_place) {}
    // The last player and the action type start at -1, while IntData stays 0 and SubAction false.
    // NextPlayers is absent, so ToString leaves that section out until a list is assigned.
    PlayerChange(std::int32_t p, std::int32_t x) : EventBase(p, x), LastPlayingPlayerLocalID(-1), ActionType(-1) {}
    explicit PlayerChange(const IEvent& source) { Copy(source); }

    std::int32_t LastPlayingPlayerLocalID = 0;
    bool SubAction = false;
    std::int32_t ActionType = 0;
    std::int32_t IntData = 0;
    // Order matters: ToString labels each entry with its position.
    IntList NextPlayers;

    std::shared_ptr<IEvent> CreateCopy() const override;
    void Copy(const IEvent& source) override;
    std::string ToString() const override;
    const char* TypeName() const override { return "PlayerChange"; }
};

// Can be filled from a StartingCardEvent as well as from its own type, through either Copy or the
// copying constructor.
class SelectOndrelCardsEvent : public EventBase {
public:
    SelectOndrelCardsEvent() : SelectedOndrelCards(std::in_place) {}
    SelectOndrelCardsEvent(std::int32_t p, std::int32_t x) : EventBase(p, x) {}
    explicit SelectOndrelCardsEvent(const IEvent& source) { Copy(source); }

    IntList SelectedOndrelCards;

    std::shared_ptr<IEvent> CreateCopy() const override;
    void Copy(const IEvent& source) override;
    std::string ToString() const override;
    const char* TypeName() const override { return "SelectOndrelCardsEvent"; }
};

class SelectResearchCardsEvent : public EventBase {
public:
    SelectResearchCardsEvent() : SelectedCards(std::in_place) {}
    SelectResearchCardsEvent(std::int32_t p, std::int32_t x) : EventBase(p, x) {}
    // Passing a StartingCardEvent here extracts its research cards in one step; an absent list
    // there stays absent here.
    explicit SelectResearchCardsEvent(const IEvent& source) { Copy(source); }

    IntList SelectedCards;

    std::shared_ptr<IEvent> CreateCopy() const override;
    void Copy(const IEvent& source) override;
    std::string ToString() const override;
    const char* TypeName() const override { return "SelectResearchCardsEvent"; }
};

// The whole opening choice of one player; the flow splits it into the part events through Copy.
class StartingCardEvent : public EventBase {
public:
    StartingCardEvent()
        : SelectedCards(std::in_place), SelectedOndrelCards(std::in_place), SelectedHestrelsTiles(std::in_place)
    {}
    // Corporation starts at -1 and the three lists are absent, whereas the default constructor
    // gives 0 and three empty lists.
    StartingCardEvent(std::int32_t p, std::int32_t x) : EventBase(p, x), Corporation(-1) {}
    explicit StartingCardEvent(const IEvent& source) { Copy(source); }

    IntList SelectedCards;
    std::int32_t Corporation = 0;
    IntList SelectedOndrelCards;
    IntList SelectedHestrelsTiles;

    std::shared_ptr<IEvent> CreateCopy() const override;
    void Copy(const IEvent& source) override;
    std::string ToString() const override;
    const char* TypeName() const override { return "StartingCardEvent"; }
};

// The corporation a player starts with; the identity values live in the inner action.
class StartingCorporationEvent : public IEvent {
public:
    // Leaves the inner action null, so the identity getters return 0 until a setter creates one.
    StartingCorporationEvent() = default;
    StartingCorporationEvent(std::int32_t p, std::int32_t x)
        : Corporation(-1), GameActionEvent(std::make_shared<::GameActionEvent>(p, x, -1))
    {}
    explicit StartingCorporationEvent(const IEvent& source) { Copy(source); }
    // Written out because the implicit copy would share one inner action between both records, and
    // a setter on one would then change the other.
    StartingCorporationEvent(const StartingCorporationEvent& source) : IEvent() { Copy(source); }
    // Deleted for the same reason of sharing; use Copy to overwrite an existing record.
    StartingCorporationEvent& operator=(const StartingCorporationEvent&) = delete;

    std::int32_t Corporation = 0;
    // Inside this class the plain name means this member, so the type has to be written with
    // leading colons.
    GameActionEventPtr GameActionEvent;

    // The getters read the inner action (0 when a decoded record carried none); the setters create it when absent.
    std::int32_t GetPlayerLocalID() const override { return GameActionEvent ? GameActionEvent->PlayerLocalID : 0; }
    // Setting any one identity value on a record without an inner action creates the whole action,
    // so the getters no longer fall back to 0 afterwards.
    void SetPlayerLocalID(std::int32_t value) override { Inner().PlayerLocalID = value; }
    std::int64_t GetTime() const override { return GameActionEvent ? GameActionEvent->Time : 0; }
    void SetTime(std::int64_t value) override { Inner().Time = value; }
    std::int32_t GetProxyPlayerLocalID() const override
    {
        return GameActionEvent ? GameActionEvent->ProxyPlayerLocalID : 0;
    }
    void SetProxyPlayerLocalID(std::int32_t value) override { Inner().ProxyPlayerLocalID = value; }

    std::shared_ptr<IEvent> CreateCopy() const override;
    void Copy(const IEvent& source) override;
    std::string ToString() const override;
    const char* TypeName() const override { return "StartingCorporationEvent"; }

private:
    ::GameActionEvent& Inner();
};
