/*
 * Turns game states, messages, events, seats and players into protobuf wire bytes. Each public
 * Write starts a fresh Encoder and a temporary buffer, lets one Encoder method walk the object,
 * and appends the buffer to the caller's output if that method reports success. The Encoder
 * chooses fields and record kinds, while RecordWriter puts single fields on the wire. A nested
 * record is built in its own string first, because its length has to precede its bytes. Events can
 * hold further events, so the walk is recursive, and a shared depth counter bounds it. Field
 * numbers and the choice between omitting and writing a default are the stored format, so changing
 * them changes what readers of existing logs get.
 */
#include "model/EventLogEncoder.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include <cstring>

#include "foundation/Log.h"
#include "model/CorvaneNetSerializer.h"
#include "model/EventLogWire.h"
#include "model/GameActionEvent.h"
#include "model/GameEvents.h"

using google::protobuf::io::CodedOutputStream;
using google::protobuf::io::StringOutputStream;
using namespace EventLogWire;

namespace {

// Writes protobuf fields into a string it does not own. The coded stream works on buffer space
// obtained ahead of use, so the string has its final length and content only once the writer is
// destroyed. Code here therefore gives each writer its own scope and reads the string after it.
class RecordWriter {
public:
    explicit RecordWriter(std::string* out) : m_Stream(out), m_Out(&m_Stream) {}

    // A tag packs the field number above the three wire type bits: field 3 with wire type 2 gives
    // 3 * 8 + 2 = 26, one byte 0x1A. From field 16 on, the tag takes two bytes.
    void Tag(int field, std::uint32_t wireType) { m_Out.WriteTag((static_cast<std::uint32_t>(field) << 3) | wireType); }
    // Writes zero too, for places where leaving the value out would lose information, such as list
    // elements.
    void Int32Always(int field, std::int32_t v)
    {
        Tag(field, WT_VARINT);
        // Sign-extended to 64 bits: a negative value takes ten bytes.
        m_Out.WriteVarint64(static_cast<std::uint64_t>(static_cast<std::int64_t>(v)));
    }
    // Zero is left out, so on the wire a zero and a field never set look the same.
    void Int32(int field, std::int32_t v)
    {
        if (v != 0) {
            Int32Always(field, v);
        }
    }
    void Int64(int field, std::int64_t v)
    {
        if (v != 0) {
            Tag(field, WT_VARINT);
            m_Out.WriteVarint64(static_cast<std::uint64_t>(v));
        }
    }
    void Bool(int field, bool v)
    {
        if (v) {
            Tag(field, WT_VARINT);
            m_Out.WriteVarint32(1);
        }
    }
    // Writes an empty string as a tag and length 0, which keeps a present but empty value distinct
    // from an absent one. Where that difference does not matter, NonEmptyString is used.
    void String(int field, const std::string& v)
    {
        Tag(field, WT_LENGTH);
        m_Out.WriteVarint32(static_cast<std::uint32_t>(v.size()));
        m_Out.WriteRaw(v.data(), static_cast<int>(v.size()));
    }
    void NonEmptyString(int field, const std::string& v)
    {
        if (!v.empty()) {
            String(field, v);
        }
    }
    void Double(int field, double v)
    {
        // Negative zero compares equal to 0.0 and is left out as well, while NaN compares unequal
        // and is written.
        if (v != 0.0) {
            Tag(field, WT_FIXED64);
            std::uint64_t bits;
            // Copies the bit pattern instead of converting the number; the little-endian write
            // then gives the same bytes on any host.
            std::memcpy(&bits, &v, sizeof bits);
            m_Out.WriteLittleEndian64(bits);
        }
    }
    // Unlike Double this has no zero check, since the one caller compares against a default that
    // is not zero.
    void Float(int field, float v)
    {
        Tag(field, WT_FIXED32);
        std::uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        m_Out.WriteLittleEndian32(bits);
    }
    // Writes lists unpacked, with a tag before each element, and keeps zeros: {3, 0, 5} under one
    // field gives three tagged values. An empty list writes nothing, so it cannot be told from an
    // absent one afterwards.
    template <typename Container>
    void IntList(int field, const Container& values)
    {
        for (std::int32_t v : values) {
            Int32Always(field, v);
        }
    }
    // On the wire a nested record has the same form as a string: tag, length, bytes.
    void Nested(int field, const std::string& bytes) { String(field, bytes); }
    // Copies bytes without tag or length, so they must already be complete encoded fields. It is
    // used for the UnknownFields of records, which go after the known fields and so survive being
    // written again.
    void Raw(const std::string& bytes) { m_Out.WriteRaw(bytes.data(), static_cast<int>(bytes.size())); }

private:
    // Declared before m_Out, which is built on it. Members are destroyed in reverse order, so
    // m_Out can still hand its unused space back to a live stream. Swapping the two would break
    // both construction and destruction.
    StringOutputStream m_Stream;
    CodedOutputStream m_Out;
};

// Walks one object tree and writes it through RecordWriters. The bool results mean success; the
// reason for a failure is kept in Error. One instance serves one top-level write, as Error is not
// reset.
class Encoder {
public:
    // Empty until the first Fail.
    std::string Error;
    // Number of nested records currently open. In a state, an event opens two levels, the list
    // entry and the event's own record, and a sub-action inside it opens two more, reaching 4.
    int m_Depth = 0;

    // Writes a nested record built by body under the field.
    // Writes a nested record built by body under the field. Logs nested deeper than the reader takes are refused,
    // so that nothing is written that could not be read back.
    template <typename Body>
    bool Nested(RecordWriter& parent, int field, Body&& body)
    {
        // Checked before the level is opened, so exactly MaxDepth levels are allowed: with a limit
        // of 4, the fourth opens at depth 3 and a fifth is refused. This also ends the recursion
        // should an event contain itself.
        if (m_Depth >= CorvaneNetSerializer::MaxDepth) {
            return Fail("Records nested deeper than " + std::to_string(CorvaneNetSerializer::MaxDepth));
        }
        ++m_Depth;
        std::string bytes;
        bool ok;
        {
            // The inner scope destroys the writer before bytes is used below; without it the
            // string could still have the wrong length.
            RecordWriter w(&bytes);
            ok = body(w);
        }
        // Runs before the result is tested, so the counter is restored on failure too.
        --m_Depth;
        if (!ok) {
            return false;
        }
        parent.Nested(field, bytes);
        return true;
    }

    // Keeps the first message, which comes from the innermost cause, even if outer levels fail
    // afterwards. It returns false so that callers can report and leave in one statement.
    bool Fail(std::string message)
    {
        if (Error.empty()) {
            Error = std::move(message);
        }
        return false;
    }

    // The Param overloads share one name so that OptionalParam can pick the right one by type.
    bool Param(RecordWriter& w, const AchievementEventParam& p)
    {
        w.Int32(1, p.AchievementCategory);
        w.Int32(2, p.AchievementType);
        return true;
    }
    bool Param(RecordWriter& w, const TilePlacementInfo& p)
    {
        w.Int32(1, p.TileID);
        w.Int32(2, p.TileType);
        w.Int32(3, p.TileLocationName);
        return true;
    }
    bool Param(RecordWriter& w, const ResourceInformation& p)
    {
        w.Int32(1, p.ResourceType);
        w.Bool(2, p.IsProdResource);
        w.Int32(3, p.Quantity);
        return true;
    }

    // An absent value writes nothing. A present one whose members are all zero still writes its
    // tag and length 0, so a reader can see that it was there.
    template <typename T>
    bool OptionalParam(RecordWriter& w, int field, const std::optional<T>& p)
    {
        if (!p) {
            return true;
        }
        return Nested(w, field, [&](RecordWriter& inner) { return Param(inner, *p); });
    }

    // Writes a list of child events, each as an entry under the same field number. A null list is
    // accepted and skipped, but a null element is an error, because leaving it out would silently
    // shorten the list. The name serves only the error message.
    bool ActionList(RecordWriter& w, int field, const GameActionEventList& list, const char* name)
    {
        if (!list) {
            return true;
        }
        for (const auto& child : *list) {
            if (!child) {
                return Fail(std::string("GameActionEvent.") + name + " holds an absent element");
            }
            if (!Nested(w, field, [&](RecordWriter& wrapper) { return EventWrapper(wrapper, *child); })) {
                return false;
            }
        }
        return true;
    }

    // Writes the fields in ascending number. Sub-actions and passive effects are events themselves
    // and come back here through ActionList, EventWrapper and EventBody.
    bool Action(RecordWriter& w, const GameActionEvent& e)
    {
        w.Int32(1, e.PlayerLocalID);
        w.Int64(2, e.Time);
        w.Int32(3, e.ActionType);
        if (!OptionalParam(w, 4, e.Achievement)) {
            return false;
        }
        w.Int32(5, e.TurnEndType);
        if (e.Cards) {
            w.IntList(6, *e.Cards);
        }
        if (!ActionList(w, 7, e.SubActionEvents, "SubActionEvents")) {
            return false;
        }
        if (!OptionalParam(w, 8, e.TilePlacement)) {
            return false;
        }
        w.Int32(9, e.StandardProjectType);
        w.Int32(10, e.ConversionType);
        w.Int32(11, e.Quantity);
        w.Int32(12, e.GlobalParameterType);
        if (!OptionalParam(w, 13, e.ResourceInfo)) {
            return false;
        }
        w.Int32(14, e.TagType);
        // Tests for presence, not content: an empty id is written, an absent one is not.
        if (e.GameActionID) {
            w.String(15, *e.GameActionID);
        }
        if (e.ResourcesToSpend) {
            for (const auto& r : *e.ResourcesToSpend) {
                Nested(w, 16, [&](RecordWriter& inner) { return Param(inner, r); });
            }
        }
        w.Bool(17, e.ActionHasBeenHandled);
        w.Int32(18, e.TargetPlayerLocalID);
        w.Bool(19, e.KeepStolenResource);
        w.Bool(20, e.IsCardFree);
        if (e.ChosenCards) {
            w.IntList(21, *e.ChosenCards);
        }
        w.Int32(22, e.TemporaryDiscountType);
        w.Int32(23, e.TargetChildActionID);
        if (e.FloodingVictimsPlayerIDs) {
            w.IntList(24, *e.FloodingVictimsPlayerIDs);
        }
        if (!ActionList(w, 25, e.PassiveEffectsTriggered, "PassiveEffectsTriggered")) {
            return false;
        }
        w.Int32(26, e.ProxyPlayerLocalID);
        w.Bool(27, e.IsReuse);
        return true;
    }

    // Identity first in the order of the record's own declaration.
    static void Ids(RecordWriter& w, const EventBase& e)
    {
        // This numbering fits only the records that call Ids. Others place time and proxy
        // differently and write them by hand, for example SolarPhaseEvent with the proxy as 2 and
        // the time as 3.
        w.Int32(1, e.PlayerLocalID);
        w.Int64(2, e.Time);
        w.Int32(3, e.ProxyPlayerLocalID);
    }
    template <typename List>
    static void OptList(RecordWriter& w, int field, const List& list)
    {
        if (list) {
            w.IntList(field, *list);
        }
    }

    // Finds the event's concrete type, writes its fields and reports through field which wrapper
    // member it belongs to. The first matching cast wins, so a type derived from another one
    // tested here would have to come before its base. The field is meaningful only when the result
    // is true.
    bool EventBody(RecordWriter& w, const IEvent& event, int& field)
    {
        if (const auto* e = dynamic_cast<const SelectHestrelsTilesEvent*>(&event)) {
            field = F_SelectHestrelsTiles;
            Ids(w, *e);
            OptList(w, 4, e->SelectedHestrelsTiles);
        } else if (const auto* e = dynamic_cast<const SolarPhaseEvent*>(&event)) {
            field = F_SolarPhase;
            w.Int32(1, e->PlayerLocalID);
            w.Int32(2, e->ProxyPlayerLocalID);
            w.Int64(3, e->Time);
            w.Int32(4, e->SelectedGlobalParameter);
            w.Int32(5, e->TileID);
            w.Bool(6, e->OceanInputNeeded);
        } else if (const auto* e = dynamic_cast<const PlayerColorOrderEvent*>(&event)) {
            field = F_PlayerColorOrder;
            Ids(w, *e);
            OptList(w, 4, e->ColorOrder);
        } else if (const auto* e = dynamic_cast<const DraftCardEvent*>(&event)) {
            field = F_DraftCard;
            Ids(w, *e);
            OptList(w, 4, e->AvailableCards);
            OptList(w, 5, e->SelectedCards);
        } else if (const auto* e = dynamic_cast<const FinalPlantConversionEvent*>(&event)) {
            field = F_FinalPlantConversion;
            w.Int32(1, e->PlayerLocalID);
            w.Int64(2, e->Time);
            OptList(w, 3, e->GreeneryTilePositions);
            w.Int32(4, e->ProxyPlayerLocalID);
        } else if (const auto* e = dynamic_cast<const GameActionEvent*>(&event)) {
            field = F_GameAction;
            return Action(w, *e);
        } else if (const auto* e = dynamic_cast<const PlayerChange*>(&event)) {
            field = F_PlayerChange;
            Ids(w, *e);
            w.Int32(4, e->LastPlayingPlayerLocalID);
            w.Bool(5, e->SubAction);
            w.Int32(6, e->ActionType);
            w.Int32(7, e->IntData);
            OptList(w, 8, e->NextPlayers);
        } else if (const auto* e = dynamic_cast<const SelectOndrelCardsEvent*>(&event)) {
            field = F_SelectOndrelCards;
            w.Int32(1, e->PlayerLocalID);
            w.Int64(2, e->Time);
            OptList(w, 3, e->SelectedOndrelCards);
            w.Int32(4, e->ProxyPlayerLocalID);
        } else if (const auto* e = dynamic_cast<const SelectResearchCardsEvent*>(&event)) {
            field = F_SelectResearchCards;
            w.Int32(1, e->PlayerLocalID);
            w.Int64(2, e->Time);
            OptList(w, 3, e->SelectedCards);
            w.Int32(4, e->ProxyPlayerLocalID);
        } else if (const auto* e = dynamic_cast<const StartingCardEvent*>(&event)) {
            field = F_StartingCard;
            w.Int32(1, e->PlayerLocalID);
            w.Int64(2, e->Time);
            OptList(w, 3, e->SelectedCards);
            w.Int32(4, e->Corporation);
            w.Int32(5, e->ProxyPlayerLocalID);
            OptList(w, 6, e->SelectedOndrelCards);
            OptList(w, 7, e->SelectedHestrelsTiles);
        } else if (const auto* e = dynamic_cast<const StartingCorporationEvent*>(&event)) {
            field = F_StartingCorporation;
            w.Int32(1, e->Corporation);
            // The contained action is optional; without it the record holds just the corporation.
            // It is written as a wrapped event, not as a bare action record.
            if (e->GameActionEvent) {
                return Nested(w, 2, [&](RecordWriter& wrapper) { return EventWrapper(wrapper, *e->GameActionEvent); });
            }
        } else {
            // Reached by a type with no branch above. A new event type needs a branch here and a
            // field number of its own, or writing it fails.
            return Fail(std::string("Unexpected event type ") + event.TypeName());
        }
        return true;
    }

    // Repeats the steps of Nested by hand, since the field number is not known until EventBody has
    // run, and Nested needs it beforehand. The depth is counted in the same way, so both share one
    // limit.
    bool EventWrapper(RecordWriter& wrapper, const IEvent& event)
    {
        if (m_Depth >= CorvaneNetSerializer::MaxDepth) {
            return Fail("Records nested deeper than " + std::to_string(CorvaneNetSerializer::MaxDepth));
        }
        ++m_Depth;
        std::string bytes;
        // Zero is no valid protobuf field number. EventBody replaces it in each branch that can
        // succeed, so it does not reach the wrapper.
        int field = 0;
        bool ok;
        {
            RecordWriter w(&bytes);
            ok = EventBody(w, event, field);
        }
        --m_Depth;
        if (!ok) {
            return false;
        }
        wrapper.Nested(field, bytes);
        return true;
    }

    bool Avatar(RecordWriter& w, const quillory::Avatar& a)
    {
        w.Int32(1, a.id);
        w.NonEmptyString(2, a.location);
        w.NonEmptyString(3, a.image);
        w.Raw(a.UnknownFields);
        return true;
    }
    bool RankRecord(RecordWriter& w, const quillory::Rank& r)
    {
        // The default here is 1, not 0, so 1 is left out and 0 is written explicitly. The plain
        // Int32 would do the opposite and drop a rank of 0.
        if (r.rank != 1) {
            w.Int32Always(1, r.rank);
        }
        // Same rule with a default of 1500: a score of 1500 is omitted, a score of 0 is written.
        if (r.rank_score != 1500.0f) {
            w.Float(2, r.rank_score);
        }
        w.NonEmptyString(3, r.name);
        w.Int32(4, r.nb_games);
        w.Raw(r.UnknownFields);
        return true;
    }
    // Each right becomes its own nested record under field 1, including one whose members are all
    // empty, so the number of entries is kept.
    bool Rights(RecordWriter& w, const quillory::AccessRights& rights)
    {
        for (const auto& right : rights.rights) {
            Nested(w, 1, [&](RecordWriter& inner) {
                inner.NonEmptyString(1, right.name);
                inner.NonEmptyString(2, right.feature);
                inner.Raw(right.UnknownFields);
                return true;
            });
        }
        w.Raw(rights.UnknownFields);
        return true;
    }
    // Field numbers go from 5 to 7, as nothing is written under 6. The two ids are written even
    // when zero, unlike the other numbers. A missing avatar or missing rights are left out
    // altogether.
    bool Player(RecordWriter& w, const quillory::Player& p)
    {
        if (p.name) {
            w.String(1, *p.name);
        }
        w.Int32Always(2, p.id);
        w.Int32(3, p.score);
        w.Bool(4, p.hot_swapped);
        w.Int32(5, p.karma);
        w.Double(7, p.rank_score);
        w.Bool(8, p.is_bot);
        w.Int32Always(9, p.w_w_w_id);
        w.Int32(10, p.rank);
        w.Int32(11, p.nb_games);
        w.Bool(12, p.banned);
        w.Bool(13, p.blocked);
        if (p.avatar) {
            Nested(w, 14, [&](RecordWriter& inner) { return Avatar(inner, *p.avatar); });
        }
        w.Int32(15, p.language);
        w.NonEmptyString(16, p.tz);
        for (const auto& rank : p.ranks) {
            Nested(w, 17, [&](RecordWriter& inner) { return RankRecord(inner, rank); });
        }
        if (p.rights) {
            Nested(w, 18, [&](RecordWriter& inner) { return Rights(inner, *p.rights); });
        }
        w.Bool(19, p.resumable);
        w.Bool(20, p.is_active);
        w.Raw(p.UnknownFields);
        return true;
    }

    // Writes the part common to the seat kinds, fields 1 to 3. A kind with more data continues
    // from 4, as the distant seat does with Online.
    bool Seat(RecordWriter& w, const PlayerSeatBase& s)
    {
        if (s.VyqPlayer) {
            Nested(w, 1, [&](RecordWriter& inner) { return Player(inner, *s.VyqPlayer); });
        }
        w.Int32(2, s.LocalId);
        if (s.Name) {
            w.String(3, *s.Name);
        }
        return true;
    }

    bool SeatWrapper(RecordWriter& wrapper, const IPlayerSeat& seat)
    {
        // Tested in wrapper order; a derived record counts as its base kind.
        if (const auto* distant = dynamic_cast<const DistantPlayerSeat*>(&seat)) {
            return Nested(wrapper, 10, [&](RecordWriter& w) {
                Seat(w, *distant);
                w.Bool(4, distant->Online);
                return true;
            });
        }
        if (const auto* local = dynamic_cast<const LocalPlayerSeat*>(&seat)) {
            return Nested(wrapper, 11, [&](RecordWriter& w) { return Seat(w, *local); });
        }
        if (const auto* robot = dynamic_cast<const RobotPlayerSeat*>(&seat)) {
            return Nested(wrapper, 12, [&](RecordWriter& w) { return Seat(w, *robot); });
        }
        return Fail("Unexpected player seat type");
    }

    // Writes events, next players and seats under fields 1, 2 and 3, each list in its own order.
    // Absent lists are skipped, but a null event or seat fails the whole write.
    bool State(RecordWriter& w, const GameStateBase& state)
    {
        if (state.Events) {
            for (const auto& event : *state.Events) {
                if (!event) {
                    return Fail("GameStateBase.Events holds an absent element");
                }
                if (!Nested(w, 1, [&](RecordWriter& wrapper) { return EventWrapper(wrapper, *event); })) {
                    return false;
                }
            }
        }
        if (state.NextPlayers) {
            w.IntList(2, *state.NextPlayers);
        }
        if (state.PlayerSeats) {
            for (const auto& seat : *state.PlayerSeats) {
                if (!seat) {
                    return Fail("GameStateBase.PlayerSeats holds an absent element");
                }
                if (!Nested(w, 3, [&](RecordWriter& wrapper) { return SeatWrapper(wrapper, *seat); })) {
                    return false;
                }
            }
        }
        return true;
    }

    // Writes the message as the wrapper's single member, whose number, 10, 11 or 12, tells the
    // reader the kind.
    bool MessageWrapper(RecordWriter& wrapper, const Pavlune::IMessage& message)
    {
        if (const auto* m = dynamic_cast<const Pavlune::FinalPlantConversionMessage*>(&message)) {
            return Nested(wrapper, 10, [&](RecordWriter& w) {
                w.Int32(1, m->PlayerLocalID);
                return true;
            });
        }
        if (const auto* m = dynamic_cast<const Pavlune::Message*>(&message)) {
            const auto type = static_cast<std::int32_t>(m->MessageType);
            // Checked before anything is written: a type of 2 fails with "Message.MessageType
            // holds 2". Of the accepted values, 0 is then omitted by Int32 and 1 is written.
            if (type != 0 && type != 1) {
                return Fail("Message.MessageType holds " + std::to_string(type));
            }
            return Nested(wrapper, 11, [&](RecordWriter& w) {
                // A message without a game state is valid and just lacks field 1; only a state
                // that fails to encode stops the write.
                if (m->GameState && !Nested(w, 1, [&](RecordWriter& s) { return State(s, *m->GameState); })) {
                    return false;
                }
                w.Int32(2, type);
                return true;
            });
        }
        if (const auto* m = dynamic_cast<const Pavlune::PlayerReadyMessage*>(&message)) {
            return Nested(wrapper, 12, [&](RecordWriter& w) {
                w.Int32(1, m->PlayerLocalID);
                return true;
            });
        }
        return Fail("Unexpected message type");
    }
};

// Shared frame of the public overloads. Encoding goes into a local string, so when body reports
// failure the output is left as it was. The failure is logged in any case, and error may be null.
template <typename Body>
bool Write(std::string& output, std::string* error, Body&& body)
{
    Encoder encoder;
    std::string bytes;
    bool ok;
    {
        RecordWriter w(&bytes);
        ok = body(encoder, w);
    }
    if (!ok) {
        Orvo::Log::Error("Serialize failed: " + encoder.Error, Orvo::GameLogTags::Serialization);
        if (error) {
            *error = encoder.Error;
        }
        return false;
    }
    // Appends rather than assigns, so what the caller already has in output stays in front.
    output.append(bytes);
    return true;
}

}  // namespace

namespace EventLogEncoding {

bool Write(std::string& output, const GameStateBase& value, std::string* error)
{
    // The leading :: is needed to reach the helper template in the unnamed namespace. A plain
    // Write would find the overloads of EventLogEncoding first, which hide it.
    return ::Write(output, error, [&](Encoder& e, RecordWriter& w) { return e.State(w, value); });
}

bool Write(std::string& output, const Pavlune::IMessage& value, std::string* error)
{
    return ::Write(output, error, [&](Encoder& e, RecordWriter& w) { return e.MessageWrapper(w, value); });
}

bool Write(std::string& output, const IEvent& value, std::string* error)
{
    // Writes the wrapper's content with no list entry around it, so the event's record is level 1
    // here and level 2 inside a state.
    return ::Write(output, error, [&](Encoder& e, RecordWriter& w) { return e.EventWrapper(w, value); });
}

bool Write(std::string& output, const IPlayerSeat& value, std::string* error)
{
    return ::Write(output, error, [&](Encoder& e, RecordWriter& w) { return e.SeatWrapper(w, value); });
}

bool Write(std::string& output, const quillory::Player& value, std::string* error)
{
    return ::Write(output, error, [&](Encoder& e, RecordWriter& w) { return e.Player(w, value); });
}

// Encodes one length-delimited field by itself: field 3 with payload "ab" gives 1A 02 61 62. The
// payload is taken as it stands and may be text or an already encoded record.
std::string Field(int field, std::string_view payload)
{
    std::string bytes;
    {
        RecordWriter w(&bytes);
        w.Nested(field, std::string(payload));
    }
    return bytes;
}

}  // namespace EventLogEncoding
