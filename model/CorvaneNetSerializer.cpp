/*
 * Turns game states, messages, events, seats and players into bytes and back, and maps their C++
 * types to integer keys. Writing goes straight to EventLogEncoding. Reading goes through
 * EventLogDecoding: messages and players have their own readers, while a single event or seat is
 * wrapped as one field of a state and takes the same path as a whole state. Failure comes back as
 * false, null or an empty optional, and no state is kept between calls.
 */
#include "model/CorvaneNetSerializer.h"

#include "model/EventLogDecoder.h"
#include "model/EventLogEncoder.h"
#include "model/GameActionEvent.h"
#include "model/GameEvents.h"

bool CorvaneNetSerializer::Serialize(std::string& output, const GameStateBase& value, std::string* error)
{
    return EventLogEncoding::Write(output, value, error);
}

bool CorvaneNetSerializer::Serialize(std::string& output, const Pavlune::IMessage& value, std::string* error)
{
    return EventLogEncoding::Write(output, value, error);
}

bool CorvaneNetSerializer::Serialize(std::string& output, const IEvent& value, std::string* error)
{
    return EventLogEncoding::Write(output, value, error);
}

bool CorvaneNetSerializer::Serialize(std::string& output, const IPlayerSeat& value, std::string* error)
{
    return EventLogEncoding::Write(output, value, error);
}

bool CorvaneNetSerializer::Serialize(std::string& output, const quillory::Player& value, std::string* error)
{
    return EventLogEncoding::Write(output, value, error);
}

bool CorvaneNetSerializer::Deserialize(std::string_view input, GameStateBase& into, std::string* error)
{
    // Reading only appends new records to the lists, so a shallow copy keeps the target intact on failure.
    GameStateBase merged;
    // The lists already in the target go in first, so the input's records join them instead of
    // replacing them. Only these three members travel through the merge: another member read from
    // the input would need a line here and one after the read, or it would be dropped with the
    // local.
    merged.Events = into.Events;
    merged.NextPlayers = into.NextPlayers;
    merged.PlayerSeats = into.PlayerSeats;
    if (!EventLogDecoding::ReadState(input, merged, error)) {
        return false;
    }
    // Reached only once the whole input has been read, so a failed read never assigns to the
    // target.
    into.Events = std::move(merged.Events);
    into.NextPlayers = std::move(merged.NextPlayers);
    into.PlayerSeats = std::move(merged.PlayerSeats);
    return true;
}

std::shared_ptr<GameStateBase> CorvaneNetSerializer::DeserializeGameStateBase(std::string_view input,
                                                                              std::string* error)
{
    // Starts from an empty state, so the result holds the input's records alone.
    auto state = std::make_shared<GameStateBase>();
    if (!Deserialize(input, *state, error)) {
        return nullptr;
    }
    return state;
}

std::shared_ptr<Pavlune::IMessage> CorvaneNetSerializer::DeserializeMessage(std::string_view input, std::string* error)
{
    std::shared_ptr<Pavlune::IMessage> message;
    // The pointer is handed out only on success; whatever a failed read left in it is dropped.
    return EventLogDecoding::ReadMessage(input, message, error) ? message : nullptr;
}

std::shared_ptr<IEvent> CorvaneNetSerializer::DeserializeEvent(std::string_view input, std::string* error)
{
    // The root is the wrapper's field list: read it as the payload of a virtual length-delimited field.
    GameStateBase holder;
    // Field 1 is where a state keeps its events. Exactly one must come out: none or several give
    // null, and this check adds no error text of its own.
    if (!Deserialize(EventLogEncoding::Field(1, input), holder, error) || !holder.Events ||
        holder.Events->size() != 1) {
        return nullptr;
    }
    return holder.Events->front();
}

std::shared_ptr<IPlayerSeat> CorvaneNetSerializer::DeserializeSeat(std::string_view input, std::string* error)
{
    GameStateBase holder;
    // Same wrapping as for an event, but under field 3, the state's seats.
    if (!Deserialize(EventLogEncoding::Field(3, input), holder, error) || !holder.PlayerSeats ||
        holder.PlayerSeats->size() != 1) {
        return nullptr;
    }
    return holder.PlayerSeats->front();
}

std::optional<quillory::Player> CorvaneNetSerializer::DeserializePlayer(std::string_view input, std::string* error)
{
    quillory::Player player;
    if (!EventLogDecoding::ReadPlayer(input, player, error)) {
        return std::nullopt;
    }
    return player;
}

// Compares exact types and does not walk up to bases, so each concrete class needs its own row.
// LocalPlayerSeat gives 22 because it is listed beside IPlayerSeat; an unlisted subclass gives -1.
int CorvaneNetSerializer::GetKeyImpl(const std::type_info& type)
{
    struct Entry {
        const std::type_info* type;
        int key;
    };
    static const Entry table[] = {
        {&typeid(quillory::Player), 17},
        {&typeid(quillory::Avatar), 18},
        {&typeid(quillory::Rank), 19},
        {&typeid(quillory::AccessRights), 20},
        {&typeid(quillory::IPlayer), 21},
        {&typeid(IPlayerSeat), 22},
        {&typeid(DistantPlayerSeat), 22},
        {&typeid(LocalPlayerSeat), 22},
        {&typeid(RobotPlayerSeat), 22},
        {&typeid(Pavlune::IMessage), 23},
        {&typeid(Pavlune::FinalPlantConversionMessage), 23},
        {&typeid(Pavlune::Message), 23},
        {&typeid(Pavlune::PlayerReadyMessage), 23},
        {&typeid(GameStateBase), 24},
        {&typeid(IEvent), 25},
        {&typeid(SelectHestrelsTilesEvent), 25},
        {&typeid(SolarPhaseEvent), 25},
        {&typeid(PlayerColorOrderEvent), 25},
        {&typeid(DraftCardEvent), 25},
        {&typeid(FinalPlantConversionEvent), 25},
        {&typeid(GameActionEvent), 25},
        {&typeid(PlayerChange), 25},
        {&typeid(SelectOndrelCardsEvent), 25},
        {&typeid(SelectResearchCardsEvent), 25},
        {&typeid(StartingCardEvent), 25},
        {&typeid(StartingCorporationEvent), 25},
        {&typeid(Pavlune::MessageType), 27},
        {&typeid(AchievementEventParam), 28},
        {&typeid(ResourceInformation), 29},
        {&typeid(TilePlacementInfo), 30},
        {&typeid(quillory::AccessRights::Right), 31},
    };
    for (const auto& entry : table) {
        if (*entry.type == type) {
            return entry.key;
        }
    }
    return -1;
}
