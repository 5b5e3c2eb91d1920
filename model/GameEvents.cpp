/*
 * Copies event records, also between types, and writes their text form. Copy tests the dynamic
 * type of the source and takes the payload it recognises; from any other type it takes just the
 * common part and the target's own payload stays as it was. StartingCardEvent trades pieces with
 * four narrower opening records, so one full choice can be split into them or gathered from them
 * by repeated Copy calls. CreateCopy builds its result through the IEvent constructor and
 * therefore obeys the same Copy rules. ToString writes the type name and then labelled values in a
 * fixed order.
 */
#include "model/GameEvents.h"

#include "model/EventText.h"

namespace {
// Reads through the virtual getters, so it works for a record wherever its identity values are
// stored. The order here is player, proxy, time; PlayerChange writes its own order and does not
// call this.
void Common(std::string& out, const IEvent& e)
{
    EventText::Value(out, "PlayerLocalID", e.GetPlayerLocalID());
    EventText::Value(out, "ProxyPlayerLocalID", e.GetProxyPlayerLocalID());
    EventText::Value(out, "Time", e.GetTime());
}

// The pointer looks into the list itself and stays valid just as long as that list lives and is
// not reassigned. Null stands for an absent list, which is different from a present list with no
// elements.
const std::vector<std::int32_t>* Ptr(const IntList& list) { return list ? &*list : nullptr; }
const std::vector<std::int32_t>* Ptr(const std::optional<OrderedIntSet>& set) { return set ? &set->Values() : nullptr; }

// "\tName:null" for an absent list, else the list's lines.
void NullableList(std::string& out, const char* name, const IntList& list)
{
    // With the name SelectedCards an absent list gives a tab, "SelectedCards:null" and a line end.
    // A present but empty list does not come here; it goes to EventText::List like a filled one.
    if (!list) {
        out += '\t';
        out += name;
        out += ":null\n";
        return;
    }
    EventText::List(out, name, &*list);
}
}  // namespace

// SelectHestrelsTilesEvent

std::shared_ptr<IEvent> SelectHestrelsTilesEvent::CreateCopy() const
{
    // The cast selects the constructor that takes an IEvent. Without it the implicit copy
    // constructor would match better and the copy would bypass Copy and its rules.
    return std::make_shared<SelectHestrelsTilesEvent>(static_cast<const IEvent&>(*this));
}

// Accepts its own type or the full opening choice. An absent list in the source makes this list
// absent too, since the optional is assigned as a whole.
void SelectHestrelsTilesEvent::Copy(const IEvent& source)
{
    EventExtension::CopyCommon(source, *this);
    if (const auto* same = dynamic_cast<const SelectHestrelsTilesEvent*>(&source)) {
        SelectedHestrelsTiles = same->SelectedHestrelsTiles;
    } else if (const auto* starting = dynamic_cast<const StartingCardEvent*>(&source)) {
        SelectedHestrelsTiles = starting->SelectedHestrelsTiles;
    }
}

std::string SelectHestrelsTilesEvent::ToString() const
{
    std::string out = "SelectHestrelsTilesEvent";
    Common(out, *this);
    EventText::List(out, "SelectedHestrelsTiles", Ptr(SelectedHestrelsTiles));
    return out;
}

// SolarPhaseEvent

std::shared_ptr<IEvent> SolarPhaseEvent::CreateCopy() const
{
    // Going through the IEvent constructor matters here: a memberwise copy would also take
    // OceanInputNeeded, which Copy leaves out.
    return std::make_shared<SolarPhaseEvent>(static_cast<const IEvent&>(*this));
}

// OceanInputNeeded keeps whatever the target held: false in a newly made copy, the earlier value
// when an existing record is overwritten. The text of a copy can therefore differ from that of its
// source in this one value.
void SolarPhaseEvent::Copy(const IEvent& source)
{
    if (const auto* same = dynamic_cast<const SolarPhaseEvent*>(&source)) {
        // OceanInputNeeded is deliberately not carried over.
        PlayerLocalID = same->PlayerLocalID;
        ProxyPlayerLocalID = same->ProxyPlayerLocalID;
        Time = same->Time;
        SelectedGlobalParameter = same->SelectedGlobalParameter;
        TileID = same->TileID;
        return;
    }
    // Reached for a source of another type; the selected parameter, the tile and the flag of this
    // record stay untouched.
    EventExtension::CopyCommon(source, *this);
}

std::string SolarPhaseEvent::ToString() const
{
    std::string out = "SolarPhaseEvent";
    Common(out, *this);
    EventText::Value(out, "SelectedGlobalParameter", SelectedGlobalParameter);
    EventText::Value(out, "TileID", TileID);
    EventText::Bool(out, "OceanInputNeeded", OceanInputNeeded);
    return out;
}

// PlayerColorOrderEvent

std::shared_ptr<IEvent> PlayerColorOrderEvent::CreateCopy() const
{
    return std::make_shared<PlayerColorOrderEvent>(static_cast<const IEvent&>(*this));
}

// A source of another type leaves ColorOrder unchanged rather than clearing it.
void PlayerColorOrderEvent::Copy(const IEvent& source)
{
    EventExtension::CopyCommon(source, *this);
    if (const auto* same = dynamic_cast<const PlayerColorOrderEvent*>(&source)) {
        ColorOrder = same->ColorOrder;
    }
}

std::string PlayerColorOrderEvent::ToString() const
{
    std::string out = "PlayerColorOrderEvent";
    Common(out, *this);
    EventText::List(out, "ColorOrder", Ptr(ColorOrder));
    return out;
}

// DraftCardEvent

OrderedIntSet DraftCardEvent::DisplayedCards() const
{
    // An absent set counts as empty, so with one set missing the result holds just the members of
    // the other. With 3, 5 available and 5, 8 selected the result holds 3, 5 and 8.
    OrderedIntSet result;
    if (AvailableCards) {
        for (std::int32_t v : *AvailableCards) {
            result.Add(v);
        }
    }
    if (SelectedCards) {
        for (std::int32_t v : *SelectedCards) {
            result.Add(v);
        }
    }
    return result;
}

OrderedIntSet DraftCardEvent::TurnSelectedCards() const
{
    OrderedIntSet result;
    // Both sets must be present, otherwise the result is empty. With 3, 5 available and 5, 8
    // selected just 5 passes, because 8 is not among the available cards.
    if (AvailableCards && SelectedCards) {
        for (std::int32_t v : *SelectedCards) {
            if (AvailableCards->Contains(v)) {
                result.Add(v);
            }
        }
    }
    return result;
}

std::shared_ptr<IEvent> DraftCardEvent::CreateCopy() const
{
    return std::make_shared<DraftCardEvent>(static_cast<const IEvent&>(*this));
}

void DraftCardEvent::Copy(const IEvent& source)
{
    EventExtension::CopyCommon(source, *this);
    if (const auto* same = dynamic_cast<const DraftCardEvent*>(&source)) {
        // Both sets are replaced together, absent ones included, so the values derived from them
        // match the source after the copy.
        AvailableCards = same->AvailableCards;
        SelectedCards = same->SelectedCards;
    }
}

std::string DraftCardEvent::ToString() const
{
    std::string out = "DraftCardEvent";
    Common(out, *this);
    EventText::List(out, "AvailableCards", Ptr(AvailableCards));
    EventText::List(out, "SelectedCards", Ptr(SelectedCards));
    // The last two lists are worked out from the two stored sets at the time of writing. They have
    // no field of their own, so Copy has nothing to carry over for them.
    const OrderedIntSet displayed = DisplayedCards();
    EventText::List(out, "DisplayedCards", &displayed.Values());
    const OrderedIntSet turnSelected = TurnSelectedCards();
    EventText::List(out, "TurnSelectedCards", &turnSelected.Values());
    return out;
}

// FinalPlantConversionEvent

std::shared_ptr<IEvent> FinalPlantConversionEvent::CreateCopy() const
{
    return std::make_shared<FinalPlantConversionEvent>(static_cast<const IEvent&>(*this));
}

void FinalPlantConversionEvent::Copy(const IEvent& source)
{
    EventExtension::CopyCommon(source, *this);
    // Without a source of this type the tile positions remain those the target already had.
    if (const auto* same = dynamic_cast<const FinalPlantConversionEvent*>(&source)) {
        GreeneryTilePositions = same->GreeneryTilePositions;
    }
}

std::string FinalPlantConversionEvent::ToString() const
{
    std::string out = "FinalPlantConversionEvent";
    Common(out, *this);
    EventText::List(out, "GreeneryTilePositions", Ptr(GreeneryTilePositions));
    return out;
}

// PlayerChange

std::shared_ptr<IEvent> PlayerChange::CreateCopy() const
{
    return std::make_shared<PlayerChange>(static_cast<const IEvent&>(*this));
}

// The payload is taken as a whole from another PlayerChange or not at all; no other record type
// supplies part of it. A field added to the class must be added here as well, or CreateCopy loses
// it.
void PlayerChange::Copy(const IEvent& source)
{
    EventExtension::CopyCommon(source, *this);
    if (const auto* same = dynamic_cast<const PlayerChange*>(&source)) {
        LastPlayingPlayerLocalID = same->LastPlayingPlayerLocalID;
        SubAction = same->SubAction;
        ActionType = same->ActionType;
        IntData = same->IntData;
        NextPlayers = same->NextPlayers;
    }
}

// Writes the identity values itself because Time comes before ProxyPlayerLocalID in this record,
// the reverse of Common.
std::string PlayerChange::ToString() const
{
    std::string out = "PlayerChange";
    EventText::Value(out, "PlayerLocalID", PlayerLocalID);
    EventText::Value(out, "Time", Time);
    EventText::Value(out, "ProxyPlayerLocalID", ProxyPlayerLocalID);
    EventText::Value(out, "LastPlayingPlayerLocalID", LastPlayingPlayerLocalID);
    EventText::Bool(out, "SubAction", SubAction);
    EventText::Value(out, "ActionType", ActionType);
    EventText::Value(out, "IntData", IntData);
    // An absent list writes nothing, not even the heading, while an empty one writes the heading
    // alone.
    if (NextPlayers) {
        out += "\tNextPlayers :\n";
        for (std::size_t i = 0; i < NextPlayers->size(); ++i) {
            // The position serves as the label: a list of 2 and 3 gives the value 2 under "0" and
            // 3 under "1".
            EventText::Value(out, std::to_string(i), static_cast<std::int64_t>((*NextPlayers)[i]));
        }
    }
    return out;
}

// SelectOndrelCardsEvent

std::shared_ptr<IEvent> SelectOndrelCardsEvent::CreateCopy() const
{
    return std::make_shared<SelectOndrelCardsEvent>(static_cast<const IEvent&>(*this));
}

// From a full opening choice this takes the ondrel cards alone; its corporation, research cards
// and hestrel tiles are ignored.
void SelectOndrelCardsEvent::Copy(const IEvent& source)
{
    EventExtension::CopyCommon(source, *this);
    if (const auto* same = dynamic_cast<const SelectOndrelCardsEvent*>(&source)) {
        SelectedOndrelCards = same->SelectedOndrelCards;
    } else if (const auto* starting = dynamic_cast<const StartingCardEvent*>(&source)) {
        SelectedOndrelCards = starting->SelectedOndrelCards;
    }
}

std::string SelectOndrelCardsEvent::ToString() const
{
    std::string out = "SelectOndrelCardsEvent";
    Common(out, *this);
    EventText::List(out, "SelectedOndrelCards", Ptr(SelectedOndrelCards));
    return out;
}

// SelectResearchCardsEvent

std::shared_ptr<IEvent> SelectResearchCardsEvent::CreateCopy() const
{
    return std::make_shared<SelectResearchCardsEvent>(static_cast<const IEvent&>(*this));
}

// The list is named SelectedCards in both accepted source types, but the types are unrelated
// siblings, so each needs its own cast.
void SelectResearchCardsEvent::Copy(const IEvent& source)
{
    EventExtension::CopyCommon(source, *this);
    if (const auto* same = dynamic_cast<const SelectResearchCardsEvent*>(&source)) {
        SelectedCards = same->SelectedCards;
    } else if (const auto* starting = dynamic_cast<const StartingCardEvent*>(&source)) {
        SelectedCards = starting->SelectedCards;
    }
}

std::string SelectResearchCardsEvent::ToString() const
{
    std::string out = "SelectResearchCardsEvent";
    Common(out, *this);
    EventText::List(out, "SelectedCards", Ptr(SelectedCards));
    return out;
}

// StartingCardEvent

std::shared_ptr<IEvent> StartingCardEvent::CreateCopy() const
{
    return std::make_shared<StartingCardEvent>(static_cast<const IEvent&>(*this));
}

// A source of the same type replaces all four pieces, a narrower one replaces just its own and
// leaves the other three. Calling this once for each narrower record thus gathers a full choice.
// CopyCommon runs on every call, not just the first. None of the tested classes derives from
// another, so the order of the tests does not affect the result.
void StartingCardEvent::Copy(const IEvent& source)
{
    EventExtension::CopyCommon(source, *this);
    if (const auto* same = dynamic_cast<const StartingCardEvent*>(&source)) {
        Corporation = same->Corporation;
        SelectedCards = same->SelectedCards;
        SelectedOndrelCards = same->SelectedOndrelCards;
        SelectedHestrelsTiles = same->SelectedHestrelsTiles;
    } else if (const auto* corporation = dynamic_cast<const StartingCorporationEvent*>(&source)) {
        Corporation = corporation->Corporation;
    } else if (const auto* research = dynamic_cast<const SelectResearchCardsEvent*>(&source)) {
        SelectedCards = research->SelectedCards;
    } else if (const auto* ondrel = dynamic_cast<const SelectOndrelCardsEvent*>(&source)) {
        SelectedOndrelCards = ondrel->SelectedOndrelCards;
    } else if (const auto* hestrels = dynamic_cast<const SelectHestrelsTilesEvent*>(&source)) {
        SelectedHestrelsTiles = hestrels->SelectedHestrelsTiles;
    }
}

std::string StartingCardEvent::ToString() const
{
    std::string out = "StartingCardEvent";
    Common(out, *this);
    EventText::Value(out, "Corporation", Corporation);
    // These lists go through NullableList so that an absent one is spelled out as null in the
    // text.
    NullableList(out, "SelectedCards", SelectedCards);
    NullableList(out, "SelectedOndrelCards", SelectedOndrelCards);
    NullableList(out, "SelectedHestrelsTiles", SelectedHestrelsTiles);
    return out;
}

// StartingCorporationEvent

::GameActionEvent& StartingCorporationEvent::Inner()
{
    // Creates the inner action on first need and returns the same one afterwards. The leading
    // colons are required because the member GameActionEvent hides the class of that name in this
    // scope.
    if (!GameActionEvent) {
        GameActionEvent = std::make_shared<::GameActionEvent>(-1, -1, -1);
    }
    return *GameActionEvent;
}

std::shared_ptr<IEvent> StartingCorporationEvent::CreateCopy() const
{
    return std::make_shared<StartingCorporationEvent>(static_cast<const IEvent&>(*this));
}

// Neither branch assigns the GameActionEvent pointer or reads the rest of the source's inner
// action; of the payload, just the corporation number is taken.
void StartingCorporationEvent::Copy(const IEvent& source)
{
    EventExtension::CopyCommon(source, *this);
    if (const auto* same = dynamic_cast<const StartingCorporationEvent*>(&source)) {
        Corporation = same->Corporation;
    } else if (const auto* starting = dynamic_cast<const StartingCardEvent*>(&source)) {
        Corporation = starting->Corporation;
    }
}

// The identity values are not written, so records of two players with the same corporation give
// the same text.
std::string StartingCorporationEvent::ToString() const
{
    std::string out = "StartingCorporationEvent";
    out += "\tStartingCorporationEvent\n\n";
    EventText::Value(out, "Corporation", Corporation);
    return out;
}
