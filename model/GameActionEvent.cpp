/*
 * Builds, deep-copies and prints the tree of one action and the actions it caused. Each
 * constructor first makes the containers present but empty; the copying ones then call Copy, which
 * clones nested events through the copy constructor, so the two recurse together down the tree.
 * ToString recurses in the same way through PrintContainer. An absent container is kept distinct
 * from an empty one, and a null child keeps its place. An event must not be reachable from itself,
 * or these recursions would not end.
 */
#include "model/GameActionEvent.h"

#include "model/EventText.h"

GameActionEvent::GameActionEvent() { CreateContainers(); }

GameActionEvent::GameActionEvent(std::int32_t playerLocalId, std::int32_t proxyPlayerLocalId, std::int32_t actionType)
    : PlayerLocalID(playerLocalId),
      Time(EventTime::Now()),
      ActionType(actionType),
      TargetChildActionID(-1),
      ProxyPlayerLocalID(proxyPlayerLocalId)
{
    CreateContainers();
}

GameActionEvent::GameActionEvent(const IEvent& source)
{
    // Matters when the source is another kind of event: Copy then stops after the common part and
    // these empty containers remain.
    CreateContainers();
    Copy(source);
}

// The base starts afresh and the data comes through Copy. A container absent in the source ends up
// absent here too, although it was created first.
GameActionEvent::GameActionEvent(const GameActionEvent& source) : IEvent()
{
    CreateContainers();
    Copy(source);
}

// emplace drops whatever a container held, so this belongs before Copy, not after it.
void GameActionEvent::CreateContainers()
{
    Cards.emplace();
    SubActionEvents.emplace();
    ResourcesToSpend.emplace();
    ChosenCards.emplace();
    FloodingVictimsPlayerIDs.emplace();
    PassiveEffectsTriggered.emplace();
}

// Passing *this selects the copy constructor rather than the one taking an IEvent, as its type
// matches exactly.
std::shared_ptr<IEvent> GameActionEvent::CreateCopy() const { return std::make_shared<GameActionEvent>(*this); }

namespace {
// Clones a list of nested events. Each clone runs the copy constructor, which comes back here for
// its own children, so the whole subtree is new.
GameActionEventList CopyTree(const GameActionEventList& source)
{
    if (!source) {
        return std::nullopt;
    }
    std::vector<GameActionEventPtr> copy;
    copy.reserve(source->size());
    for (const auto& child : *source) {
        // A null child is copied as null, so the positions and the size match the source.
        copy.push_back(child ? std::make_shared<GameActionEvent>(*child) : nullptr);
    }
    return copy;
}
}  // namespace

// Overwrites this event with the source's data. From another kind of event only the common part is
// taken, and the fields below keep their values.
void GameActionEvent::Copy(const IEvent& source)
{
    EventExtension::CopyCommon(source, *this);
    const auto* other = dynamic_cast<const GameActionEvent*>(&source);
    // Copying onto itself also stops here, which spares cloning the event's own subtrees.
    if (other == nullptr || other == this) {
        return;
    }
    ActionType = other->ActionType;
    TurnEndType = other->TurnEndType;
    StandardProjectType = other->StandardProjectType;
    ConversionType = other->ConversionType;
    Quantity = other->Quantity;
    GlobalParameterType = other->GlobalParameterType;
    TagType = other->TagType;
    GameActionID = other->GameActionID;
    ActionHasBeenHandled = other->ActionHasBeenHandled;
    TargetPlayerLocalID = other->TargetPlayerLocalID;
    KeepStolenResource = other->KeepStolenResource;
    IsCardFree = other->IsCardFree;
    IsReuse = other->IsReuse;
    TemporaryDiscountType = other->TemporaryDiscountType;
    TargetChildActionID = other->TargetChildActionID;
    Achievement = other->Achievement;
    TilePlacement = other->TilePlacement;
    ResourceInfo = other->ResourceInfo;
    Cards = other->Cards;
    ChosenCards = other->ChosenCards;
    FloodingVictimsPlayerIDs = other->FloodingVictimsPlayerIDs;
    // Plain assignment would copy only the shared pointers, and both events would then change the
    // same children.
    SubActionEvents = CopyTree(other->SubActionEvents);
    ResourcesToSpend = other->ResourcesToSpend;
    PassiveEffectsTriggered = CopyTree(other->PassiveEffectsTriggered);
}

namespace {
// Adds indent after each inner line end, so that a multi-line element stays under its container.
// The builder must not be empty, and start must lie within it. The last character is left out
// because it is the final line end, and indenting after it would shift whatever is appended next.
void ReplaceLineEnds(std::string& builder, std::size_t start, const std::string& indent)
{
    // Every line end from start up to, not including, the builder's last character.
    std::string tail = builder.substr(start, builder.size() - 1 - start);
    std::string replaced;
    replaced.reserve(tail.size());
    for (char c : tail) {
        replaced += c;
        if (c == '\n') {
            replaced += indent;
        }
    }
    builder.replace(start, tail.size(), replaced);
}

// Writes prefix, name, count and elements. With name Cards, elements 5 and 7 and a prefix of one
// tab, the first line is a tab, "Cards(2):", two tabs and 5. The second is four tabs and 7: two
// from the loop and two from ReplaceLineEnds.
template <typename List, typename TextOf>
void PrintAny(std::string& builder, const std::string& name, const List& container, const std::string& prefix,
              TextOf textOf)
{
    builder += prefix;
    builder += name;
    if (!container) {
        builder += ":null\n";
        return;
    }
    builder += '(';
    builder += std::to_string(container->size());
    builder += "):";
    if (container->empty()) {
        builder += "EMPTY\n";
        return;
    }
    // Points at the colon just written, so the name and prefix before it are not touched by the
    // indenting.
    const std::size_t start = builder.size() - 1;
    for (const auto& element : *container) {
        builder += prefix;
        builder += '\t';
        builder += textOf(element);
        builder += '\n';
    }
    ReplaceLineEnds(builder, start, prefix + "\t");
}
}  // namespace

void GameActionEvent::PrintContainer(std::string& builder, const std::string& name, const IntList& container,
                                     const std::string& prefix)
{
    PrintAny(builder, name, container, prefix, [](std::int32_t v) { return std::to_string(v); });
}

void GameActionEvent::PrintContainer(std::string& builder, const std::string& name,
                                     const GameActionEventList& container, const std::string& prefix)
{
    // A nested event prints its own containers in turn, so each level of nesting is indented
    // further by the levels above it.
    PrintAny(builder, name, container, prefix,
             [](const GameActionEventPtr& e) { return e ? e->ToString() : std::string("null"); });
}

std::string GameActionEvent::ToString() const
{
    std::string out = "GameActionEvent\n";
    EventText::Value(out, "PlayerLocalID", PlayerLocalID);
    EventText::Value(out, "ProxyPlayerLocalID", ProxyPlayerLocalID);
    EventText::Value(out, "Time", Time);
    EventText::Value(out, "ActionType", ActionType);
    EventText::Value(out, "TurnEndType", TurnEndType);
    EventText::Value(out, "StandardProjectType", StandardProjectType);
    EventText::Value(out, "ConversionType", ConversionType);
    EventText::Value(out, "Quantity", Quantity);
    EventText::Value(out, "GlobalParameterType", GlobalParameterType);
    EventText::Value(out, "TagType", TagType);
    out += "\tGameActionID : ";
    // An absent identifier and an empty one both print as n/a.
    out += (GameActionID && !GameActionID->empty()) ? *GameActionID : std::string("n/a");
    out += '\n';
    EventText::Bool(out, "ActionHasBeenHandled", ActionHasBeenHandled);
    EventText::Value(out, "TargetPlayerLocalID", TargetPlayerLocalID);
    EventText::Bool(out, "KeepStolenResource", KeepStolenResource);
    EventText::Bool(out, "IsCardFree", IsCardFree);
    EventText::Value(out, "TemporaryDiscountType", TemporaryDiscountType);
    EventText::Value(out, "TargetChildActionID", TargetChildActionID);
    EventText::Bool(out, "IsReuse", IsReuse);
    // The record's text already ends its line, so the null case has to supply its own line end.
    out += "\tAchievement : " + (Achievement ? Achievement->ToString() : std::string("null\n"));
    out += "\tTilePlacement : " + (TilePlacement ? TilePlacement->ToString() : std::string("null\n"));
    out += "\tResourceInfo : " + (ResourceInfo ? ResourceInfo->ToString() : std::string("null\n"));
    PrintContainer(out, "Cards", Cards, "\t");
    PrintContainer(out, "ChosenCards", ChosenCards, "\t");
    PrintContainer(out, "FloodingVictimsPlayerIDs", FloodingVictimsPlayerIDs, "\t");
    PrintContainer(out, "SubActionEvents", SubActionEvents, "\t");
    PrintContainer(out, "PassiveEffectsTriggered", PassiveEffectsTriggered, "\t");
    return out;
}

namespace GameActionEventExtension {

void ResetHasPlayedAction(GameActionEvent& event)
{
    event.ActionHasBeenHandled = false;
    // Pointers to the two lists avoid copying them, and their order here sets the order of the
    // visit.
    for (const GameActionEventList* list : {&event.SubActionEvents, &event.PassiveEffectsTriggered}) {
        if (!*list) {
            continue;
        }
        for (const auto& child : **list) {
            if (child) {
                ResetHasPlayedAction(*child);
            }
        }
    }
}

std::int32_t GetResourceToSpend(const GameActionEvent& event, std::int32_t resourceType, bool isProduction)
{
    if (!event.ResourcesToSpend) {
        return 0;
    }
    for (const auto& entry : *event.ResourcesToSpend) {
        // The first match wins and amounts are not summed: entries of 5 and 3 for the same
        // resource and flag give 5. A result of 0 can also mean a matching entry with quantity 0.
        if (entry.ResourceType == resourceType && entry.IsProdResource == isProduction) {
            return entry.Quantity;
        }
    }
    return 0;
}

}  // namespace GameActionEventExtension
