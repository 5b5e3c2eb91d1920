/*
 * Decodes the event log's protobuf bytes into game states, messages and players. ReadState,
 * ReadMessage and ReadPlayer go through Read, which builds one Decoder and hands its root loop a
 * callback for the root type. Fields reads a key and gives it to the callback, which consumes that
 * field's payload, often through Nested, which runs Fields again on the inner record. The methods
 * share one input stream, one depth count and one error text, and a false return travels straight
 * up to Read. Objects are filled while reading, so a failure can leave them partly filled.
 */
#include "model/EventLogDecoder.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

#include <climits>
#include <cstring>

#include "foundation/Log.h"
#include "model/CorvaneNetSerializer.h"
#include "model/EventLogWire.h"
#include "model/GameActionEvent.h"
#include "model/GameEvents.h"

using google::protobuf::internal::WireFormatLite;
using google::protobuf::io::CodedInputStream;
using namespace EventLogWire;

namespace {

// One Decoder serves one input from start to end. It holds only a pointer to the bytes, so they
// must outlive it.
class Decoder {
public:
    Decoder(const std::uint8_t* data, int size) : m_Base(data), m_Size(size), m_In(data, size) {}

    std::string Error;

    bool Fail(const std::string& message)
    {
        // Only the first message is kept, so the innermost cause is the one reported. The byte is
        // where the stream stood when the failure was noticed, often just past the bad key or
        // value.
        if (Error.empty()) {
            Error = message + " (at byte " + std::to_string(m_In.CurrentPosition()) + ")";
        }
        return false;
    }

    // Reads the root record up to the end of the input.
    template <typename Field>
    bool Root(Field&& onField)
    {
        return Fields(0, std::forward<Field>(onField));
    }

    // The field loop of one record. groupField is the start-group field of a group record, 0 otherwise.
    template <typename Field>
    bool Fields(int groupField, Field&& onField)
    {
        // onField must read or skip the whole payload, since the next ReadTag takes whatever
        // follows as a key. When it returns false the loop stops without adding a message, so
        // onField must have called Fail by then.
        for (;;) {
            // Keep copies from this position, so it is noted before the key is read. A nested
            // record overwrites it, which does no harm because the next turn of the loop sets it
            // again.
            m_FieldStart = m_In.CurrentPosition();
            const std::uint32_t tag = m_In.ReadTag();
            // ReadTag returns 0 both at the end of the data or of the current limit and for a key
            // it cannot read; ConsumedEntireMessage tells the two apart. A group has to finish
            // with its end key, so running out of data inside one is an error.
            if (tag == 0) {
                if (!m_In.ConsumedEntireMessage()) {
                    return Fail("Malformed field key");
                }
                if (groupField != 0) {
                    return Fail("Group without its end");
                }
                return true;
            }
            // The key packs the wire type into its low three bits and the field number above them:
            // key 26 is field 3 with wire type 2, a length-prefixed payload.
            const std::uint32_t wireType = tag & 7;
            const int field = static_cast<int>(tag >> 3);
            if (field == 0) {
                return Fail("Field number 0");
            }
            // An end key closes only the group whose number it carries. At the root and in a
            // length-prefixed record groupField is 0, so an end key there fails.
            if (wireType == WT_END_GROUP) {
                if (groupField != 0 && field == groupField) {
                    return true;
                }
                return Fail("Unexpected end of group");
            }
            // Three bits leave room for 6 and 7, which are not protobuf wire types.
            if (wireType > WT_FIXED32) {
                return Fail("Invalid wire type " + std::to_string(wireType));
            }
            if (!onField(field, wireType, tag)) {
                return false;
            }
        }
    }

    // A nested record, length-prefixed or as a group.
    template <typename Field>
    bool Nested(int field, std::uint32_t wireType, Field&& onField)
    {
        // The check comes before the recursion and so bounds the call stack: records at depths 1
        // to 100 are read and one at 101 is refused. An action inside an action costs two levels,
        // its wrapper and its body.
        if (m_Depth >= CorvaneNetSerializer::MaxDepth) {
            return Fail("Records nested deeper than " + std::to_string(CorvaneNetSerializer::MaxDepth));
        }
        ++m_Depth;
        bool ok;
        if (wireType == WT_LENGTH) {
            std::uint64_t length = 0;
            if (!m_In.ReadVarint64(&length)) {
                --m_Depth;
                return Fail("Truncated length");
            }
            // The length is compared as a 64-bit value before the cast to int; 4294967297 would
            // otherwise shrink to 1 and pass.
            if (length > static_cast<std::uint64_t>(Remaining())) {
                --m_Depth;
                return Fail("Length " + std::to_string(length) + " past the end");
            }
            // The limit makes ReadTag report an end after the record's last byte, so Fields stops
            // there as it does at the end of the input. PopLimit brings back the enclosing
            // record's limit, without which the outer loop would stop here too.
            const auto limit = m_In.PushLimit(static_cast<int>(length));
            ok = Fields(0, onField);
            m_In.PopLimit(limit);
        } else if (wireType == WT_START_GROUP) {
            // A group has no length; passing its field number makes Fields run until the end key
            // with that same number.
            ok = Fields(field, onField);
        } else {
            ok = Fail("Field " + std::to_string(field) + " cannot be a record with wire type " +
                      std::to_string(wireType));
        }
        --m_Depth;
        return ok;
    }

    bool Skip(std::uint32_t tag)
    {
        // SkipField needs the whole key, because the wire type in it tells how far the payload
        // reaches.
        if (!WireFormatLite::SkipField(&m_In, tag)) {
            return Fail("Malformed field " + std::to_string(tag >> 3));
        }
        return true;
    }

    // Skips the field and keeps its key and payload as read.
    bool Keep(std::uint32_t tag, std::string& store)
    {
        if (!Skip(tag)) {
            return false;
        }
        // The span from m_FieldStart to the current position is the key plus its payload. A field
        // 6 holding the varint 1 is the two bytes 48 and 1, and both are appended. Several unknown
        // fields collect in the order they were read.
        store.append(reinterpret_cast<const char*>(m_Base) + m_FieldStart,
                     static_cast<std::size_t>(m_In.CurrentPosition() - m_FieldStart));
        return true;
    }

    bool Int64Value(int field, std::uint32_t wireType, std::int64_t& out)
    {
        // An integer may arrive in any of the three numeric wire types. The fixed32 form goes
        // through int32 so that its sign extends: 0xFFFFFFFF gives -1, not 4294967295.
        switch (wireType) {
        case WT_VARINT: {
            std::uint64_t v;
            if (!m_In.ReadVarint64(&v)) {
                return Fail("Truncated varint");
            }
            out = static_cast<std::int64_t>(v);
            return true;
        }
        case WT_FIXED32: {
            std::uint32_t v;
            if (!m_In.ReadLittleEndian32(&v)) {
                return Fail("Truncated fixed32");
            }
            out = static_cast<std::int32_t>(v);
            return true;
        }
        case WT_FIXED64: {
            std::uint64_t v;
            if (!m_In.ReadLittleEndian64(&v)) {
                return Fail("Truncated fixed64");
            }
            out = static_cast<std::int64_t>(v);
            return true;
        }
        default:
            return Fail("Field " + std::to_string(field) + " cannot be a number with wire type " +
                        std::to_string(wireType));
        }
    }

    bool Int32(int field, std::uint32_t wireType, std::int32_t& out)
    {
        std::int64_t v;
        if (!Int64Value(field, wireType, v)) {
            return false;
        }
        // A varint is cut to its low 32 bits, as protobuf does for int32: the ten-byte varint of
        // -1 gives -1, and 4294967301 gives 5. A fixed64 value is not cut; outside the 32-bit
        // range it fails.
        if (wireType == WT_FIXED64 && (v < INT32_MIN || v > INT32_MAX)) {
            return Fail("Field " + std::to_string(field) + " does not fit in 32 bits");
        }
        out = static_cast<std::int32_t>(v);
        return true;
    }

    bool Int64(int field, std::uint32_t wireType, std::int64_t& out) { return Int64Value(field, wireType, out); }

    bool Bool(int field, std::uint32_t wireType, bool& out)
    {
        if (wireType != WT_VARINT) {
            return Fail("Field " + std::to_string(field) + " cannot be a bool with wire type " +
                        std::to_string(wireType));
        }
        std::uint64_t v;
        if (!m_In.ReadVarint64(&v)) {
            return Fail("Truncated varint");
        }
        // Just 0 and 1 are accepted. A 2 is an error here and does not count as true.
        if (v > 1) {
            return Fail("Field " + std::to_string(field) + " holds the bool value " + std::to_string(v));
        }
        out = v == 1;
        return true;
    }

    bool String(int field, std::uint32_t wireType, std::string& out)
    {
        if (wireType != WT_LENGTH) {
            return Fail("Field " + std::to_string(field) + " cannot be a string with wire type " +
                        std::to_string(wireType));
        }
        std::uint64_t length = 0;
        if (!m_In.ReadVarint64(&length)) {
            return Fail("Truncated length");
        }
        if (length > static_cast<std::uint64_t>(Remaining())) {
            return Fail("Length " + std::to_string(length) + " past the end");
        }
        // ReadString replaces what out held, so the last of several occurrences stands. The bytes
        // are taken as they come, whatever their encoding.
        if (!m_In.ReadString(&out, static_cast<int>(length))) {
            return Fail("Truncated string");
        }
        return true;
    }

    bool OptString(int field, std::uint32_t wireType, std::optional<std::string>& out)
    {
        // Reading into a local leaves out as it was on failure. A string of length 0 gives a
        // present, empty value, which differs from an absent field, where out stays without one.
        std::string v;
        if (!String(field, wireType, v)) {
            return false;
        }
        out = std::move(v);
        return true;
    }

    bool Double(int field, std::uint32_t wireType, double& out)
    {
        // Unlike the integers, a double has a single accepted form; a fixed32 is not widened.
        if (wireType != WT_FIXED64) {
            return Fail("Field " + std::to_string(field) + " cannot be a double with wire type " +
                        std::to_string(wireType));
        }
        std::uint64_t bits;
        if (!m_In.ReadLittleEndian64(&bits)) {
            return Fail("Truncated fixed64");
        }
        // The bits are copied, not converted, so -0.0 and NaN arrive as written.
        std::memcpy(&out, &bits, sizeof out);
        return true;
    }

    bool Float(int field, std::uint32_t wireType, float& out)
    {
        // A value sent as a fixed64 double is refused here rather than rounded to float.
        if (wireType != WT_FIXED32) {
            return Fail("Field " + std::to_string(field) + " cannot be a float with wire type " +
                        std::to_string(wireType));
        }
        std::uint32_t bits;
        if (!m_In.ReadLittleEndian32(&bits)) {
            return Fail("Truncated fixed32");
        }
        std::memcpy(&out, &bits, sizeof out);
        return true;
    }

    // One element, or a packed run of varints, appended through add.
    template <typename Add>
    bool IntElements(int field, std::uint32_t wireType, Add&& add)
    {
        // Protobuf lets a repeated number come one element per field or packed behind a length,
        // and one record may mix both; the elements are added in wire order. A single element may
        // use the fixed forms through Int32, while a packed run is read as varints.
        if (wireType != WT_LENGTH) {
            std::int32_t v;
            if (!Int32(field, wireType, v)) {
                return false;
            }
            add(v);
            return true;
        }
        std::uint64_t length = 0;
        if (!m_In.ReadVarint64(&length)) {
            return Fail("Truncated length");
        }
        if (length > static_cast<std::uint64_t>(Remaining())) {
            return Fail("Length " + std::to_string(length) + " past the end");
        }
        const auto limit = m_In.PushLimit(static_cast<int>(length));
        bool ok = true;
        // A run of length 3 with the bytes 5, 172, 2 adds 5 and then 300. A varint that crosses
        // the limit fails, so a value cannot borrow bytes from the next field. Elements added
        // before a failure stay in the list.
        while (m_In.BytesUntilLimit() > 0) {
            std::uint64_t v;
            if (!m_In.ReadVarint64(&v)) {
                ok = Fail("Truncated packed list");
                break;
            }
            add(static_cast<std::int32_t>(v));
        }
        m_In.PopLimit(limit);
        return ok;
    }

    bool IntList(int field, std::uint32_t wireType, std::optional<std::vector<std::int32_t>>& list)
    {
        // The list is created before the payload is read, so an empty packed run gives a present,
        // empty list, while a field that never comes leaves it absent. Later occurrences append to
        // the same list.
        if (!list) {
            list.emplace();
        }
        return IntElements(field, wireType, [&](std::int32_t v) { list->push_back(v); });
    }

    bool IntSet(int field, std::uint32_t wireType, std::optional<OrderedIntSet>& set)
    {
        // Presence works as in IntList: an empty run still creates the set. The values go in one
        // by one through Add, in wire order.
        if (!set) {
            set.emplace();
        }
        return IntElements(field, wireType, [&](std::int32_t v) { set->Add(v); });
    }

    // ---- records

    bool Param(int field, std::uint32_t wt, AchievementEventParam& p)
    {
        // The Param overloads write only the fields found in the bytes and leave the others alone,
        // which is what lets OptionalParam merge.
        return Nested(field, wt, [&](int f, std::uint32_t w, std::uint32_t tag) {
            switch (f) {
            case 1: return Int32(f, w, p.AchievementCategory);
            case 2: return Int32(f, w, p.AchievementType);
            default: return Skip(tag);
            }
        });
    }
    bool Param(int field, std::uint32_t wt, TilePlacementInfo& p)
    {
        return Nested(field, wt, [&](int f, std::uint32_t w, std::uint32_t tag) {
            switch (f) {
            case 1: return Int32(f, w, p.TileID);
            case 2: return Int32(f, w, p.TileType);
            case 3: return Int32(f, w, p.TileLocationName);
            default: return Skip(tag);
            }
        });
    }
    bool Param(int field, std::uint32_t wt, ResourceInformation& p)
    {
        return Nested(field, wt, [&](int f, std::uint32_t w, std::uint32_t tag) {
            switch (f) {
            case 1: return Int32(f, w, p.ResourceType);
            case 2: return Bool(f, w, p.IsProdResource);
            case 3: return Int32(f, w, p.Quantity);
            default: return Skip(tag);
            }
        });
    }
    template <typename T>
    bool OptionalParam(int field, std::uint32_t wt, std::optional<T>& p)
    {
        // A second occurrence reads into the same object, which is protobuf's rule for a record
        // that is not repeated: TileID 5 in the first and TileType 2 in the second leave both set.
        if (!p) {
            p.emplace();
        }
        return Param(field, wt, *p);
    }

    // An event wrapper. expected is the only wrapper field allowed, 0 for any event.
    bool EventWrapper(int field, std::uint32_t wt, std::shared_ptr<IEvent>& out, int expected)
    {
        // The field number inside the wrapper picks the event type. The same number may come again
        // and merges into the same event, while a different event number fails. At least one event
        // field has to appear, so a wrapper of length 0 is an error.
        int chosen = 0;
        return Nested(field, wt,
                      [&](int f, std::uint32_t w, std::uint32_t tag) {
                          // The order of fields matters here. A number outside the event range is
                          // skipped once an event has been chosen, but ahead of it the same field
                          // is reported as an unknown event type.
                          if (f < F_SelectHestrelsTiles || f > F_StartingCorporation) {
                              if (chosen == 0) {
                                  return Fail("Unknown event type " + std::to_string(f));
                              }
                              return Skip(tag);
                          }
                          if (expected != 0 && f != expected) {
                              return Fail("Event type " + std::to_string(f) + " where only " +
                                          std::to_string(expected) + " may stand");
                          }
                          if (chosen != 0 && f != chosen) {
                              return Fail("Event wrapper holds two event types");
                          }
                          // The object is made from the same number that EventBody receives, so
                          // the unchecked casts there fit its real type.
                          if (chosen == 0) {
                              chosen = f;
                              out = NewEvent(f);
                          }
                          return EventBody(f, w, *out);
                      }) &&
               (chosen != 0 || Fail("Empty event wrapper"));
    }

    // Any number without its own case ends up as a StartingCorporationEvent, so the caller must
    // have checked the range first.
    static std::shared_ptr<IEvent> NewEvent(int f)
    {
        switch (f) {
        case F_SelectHestrelsTiles: return std::make_shared<SelectHestrelsTilesEvent>();
        case F_SolarPhase: return std::make_shared<SolarPhaseEvent>();
        case F_PlayerColorOrder: return std::make_shared<PlayerColorOrderEvent>();
        case F_DraftCard: return std::make_shared<DraftCardEvent>();
        case F_FinalPlantConversion: return std::make_shared<FinalPlantConversionEvent>();
        case F_GameAction: return std::make_shared<GameActionEvent>();
        case F_PlayerChange: return std::make_shared<PlayerChange>();
        case F_SelectOndrelCards: return std::make_shared<SelectOndrelCardsEvent>();
        case F_SelectResearchCards: return std::make_shared<SelectResearchCardsEvent>();
        case F_StartingCard: return std::make_shared<StartingCardEvent>();
        default: return std::make_shared<StartingCorporationEvent>();
        }
    }

    bool ActionList(int f, std::uint32_t w, GameActionEventList& list)
    {
        // Allowing only F_GameAction in the wrapper is what makes the static_pointer_cast below
        // valid. Each occurrence adds a new action, and the list is touched only after the child
        // has been read in full.
        std::shared_ptr<IEvent> child;
        if (!EventWrapper(f, w, child, F_GameAction)) {
            return false;
        }
        if (!list) {
            list.emplace();
        }
        list->push_back(std::static_pointer_cast<GameActionEvent>(child));
        return true;
    }

    bool Action(int f, std::uint32_t w, std::uint32_t tag, GameActionEvent& e)
    {
        // When a field repeats, plain values take the last one, the records in 4, 8 and 13 merge,
        // and the lists in 6, 7, 16, 21, 24 and 25 grow. Unknown fields are dropped, unlike those
        // of player records, which are kept.
        switch (f) {
        case 1: return Int32(f, w, e.PlayerLocalID);
        case 2: return Int64(f, w, e.Time);
        case 3: return Int32(f, w, e.ActionType);
        case 4: return OptionalParam(f, w, e.Achievement);
        case 5: return Int32(f, w, e.TurnEndType);
        case 6: return IntList(f, w, e.Cards);
        case 7: return ActionList(f, w, e.SubActionEvents);
        case 8: return OptionalParam(f, w, e.TilePlacement);
        case 9: return Int32(f, w, e.StandardProjectType);
        case 10: return Int32(f, w, e.ConversionType);
        case 11: return Int32(f, w, e.Quantity);
        case 12: return Int32(f, w, e.GlobalParameterType);
        case 13: return OptionalParam(f, w, e.ResourceInfo);
        case 14: return Int32(f, w, e.TagType);
        case 15: return OptString(f, w, e.GameActionID);
        case 16: {
            // Field 16 is a list, so each occurrence starts from a fresh ResourceInformation;
            // reading into the previous element, as field 13 does with its single record, would
            // run two resources together.
            ResourceInformation r;
            if (!Param(f, w, r)) {
                return false;
            }
            if (!e.ResourcesToSpend) {
                e.ResourcesToSpend.emplace();
            }
            e.ResourcesToSpend->push_back(r);
            return true;
        }
        case 17: return Bool(f, w, e.ActionHasBeenHandled);
        case 18: return Int32(f, w, e.TargetPlayerLocalID);
        case 19: return Bool(f, w, e.KeepStolenResource);
        case 20: return Bool(f, w, e.IsCardFree);
        case 21: return IntList(f, w, e.ChosenCards);
        case 22: return Int32(f, w, e.TemporaryDiscountType);
        case 23: return Int32(f, w, e.TargetChildActionID);
        case 24: return IntList(f, w, e.FloodingVictimsPlayerIDs);
        case 25: return ActionList(f, w, e.PassiveEffectsTriggered);
        case 26: return Int32(f, w, e.ProxyPlayerLocalID);
        case 27: return Bool(f, w, e.IsReuse);
        default: return Skip(tag);
        }
    }

    bool EventBody(int field, std::uint32_t wt, IEvent& event)
    {
        return Nested(field, wt, [&](int f, std::uint32_t w, std::uint32_t tag) -> bool {
            // The outer switch goes by the event type and the inner ones by the field within it.
            // The casts are unchecked, so field must be the number the object was created for. The
            // same member can have different numbers in different events, so a case cannot be
            // copied from one to another unchanged.
            switch (field) {
            case F_SelectHestrelsTiles: {
                auto& e = static_cast<SelectHestrelsTilesEvent&>(event);
                switch (f) {
                case 1: return Int32(f, w, e.PlayerLocalID);
                case 2: return Int64(f, w, e.Time);
                case 3: return Int32(f, w, e.ProxyPlayerLocalID);
                case 4: return IntList(f, w, e.SelectedHestrelsTiles);
                default: return Skip(tag);
                }
            }
            case F_SolarPhase: {
                auto& e = static_cast<SolarPhaseEvent&>(event);
                switch (f) {
                // The proxy is field 2 and the time field 3 here, the reverse of the events just
                // before and after.
                case 1: return Int32(f, w, e.PlayerLocalID);
                case 2: return Int32(f, w, e.ProxyPlayerLocalID);
                case 3: return Int64(f, w, e.Time);
                case 4: return Int32(f, w, e.SelectedGlobalParameter);
                case 5: return Int32(f, w, e.TileID);
                case 6: return Bool(f, w, e.OceanInputNeeded);
                default: return Skip(tag);
                }
            }
            case F_PlayerColorOrder: {
                auto& e = static_cast<PlayerColorOrderEvent&>(event);
                switch (f) {
                case 1: return Int32(f, w, e.PlayerLocalID);
                case 2: return Int64(f, w, e.Time);
                case 3: return Int32(f, w, e.ProxyPlayerLocalID);
                case 4: return IntList(f, w, e.ColorOrder);
                default: return Skip(tag);
                }
            }
            case F_DraftCard: {
                auto& e = static_cast<DraftCardEvent&>(event);
                switch (f) {
                case 1: return Int32(f, w, e.PlayerLocalID);
                case 2: return Int64(f, w, e.Time);
                case 3: return Int32(f, w, e.ProxyPlayerLocalID);
                case 4: return IntSet(f, w, e.AvailableCards);
                case 5: return IntSet(f, w, e.SelectedCards);
                default: return Skip(tag);
                }
            }
            case F_FinalPlantConversion: {
                auto& e = static_cast<FinalPlantConversionEvent&>(event);
                switch (f) {
                case 1: return Int32(f, w, e.PlayerLocalID);
                case 2: return Int64(f, w, e.Time);
                // The list takes 3 and pushes the proxy to 4, the same layout as
                // SelectOndrelCardsEvent and SelectResearchCardsEvent below.
                case 3: return IntList(f, w, e.GreeneryTilePositions);
                case 4: return Int32(f, w, e.ProxyPlayerLocalID);
                default: return Skip(tag);
                }
            }
            case F_GameAction: return Action(f, w, tag, static_cast<GameActionEvent&>(event));
            case F_PlayerChange: {
                auto& e = static_cast<PlayerChange&>(event);
                switch (f) {
                case 1: return Int32(f, w, e.PlayerLocalID);
                case 2: return Int64(f, w, e.Time);
                case 3: return Int32(f, w, e.ProxyPlayerLocalID);
                case 4: return Int32(f, w, e.LastPlayingPlayerLocalID);
                case 5: return Bool(f, w, e.SubAction);
                case 6: return Int32(f, w, e.ActionType);
                case 7: return Int32(f, w, e.IntData);
                case 8: return IntList(f, w, e.NextPlayers);
                default: return Skip(tag);
                }
            }
            case F_SelectOndrelCards: {
                auto& e = static_cast<SelectOndrelCardsEvent&>(event);
                switch (f) {
                case 1: return Int32(f, w, e.PlayerLocalID);
                case 2: return Int64(f, w, e.Time);
                case 3: return IntList(f, w, e.SelectedOndrelCards);
                case 4: return Int32(f, w, e.ProxyPlayerLocalID);
                default: return Skip(tag);
                }
            }
            case F_SelectResearchCards: {
                auto& e = static_cast<SelectResearchCardsEvent&>(event);
                switch (f) {
                case 1: return Int32(f, w, e.PlayerLocalID);
                case 2: return Int64(f, w, e.Time);
                case 3: return IntList(f, w, e.SelectedCards);
                case 4: return Int32(f, w, e.ProxyPlayerLocalID);
                default: return Skip(tag);
                }
            }
            case F_StartingCard: {
                auto& e = static_cast<StartingCardEvent&>(event);
                switch (f) {
                case 1: return Int32(f, w, e.PlayerLocalID);
                case 2: return Int64(f, w, e.Time);
                case 3: return IntList(f, w, e.SelectedCards);
                // The corporation sits at 4, which moves the proxy to 5; the two further lists
                // follow it.
                case 4: return Int32(f, w, e.Corporation);
                case 5: return Int32(f, w, e.ProxyPlayerLocalID);
                case 6: return IntList(f, w, e.SelectedOndrelCards);
                case 7: return IntList(f, w, e.SelectedHestrelsTiles);
                default: return Skip(tag);
                }
            }
            default: {
                auto& e = static_cast<StartingCorporationEvent&>(event);
                switch (f) {
                // No player, time or proxy is read for this event itself; field 1 is already the
                // corporation.
                case 1: return Int32(f, w, e.Corporation);
                case 2: {
                    // A second occurrence reads into the action built by the first.
                    std::shared_ptr<IEvent> inner = e.GameActionEvent;
                    if (!EventWrapperInto(f, w, inner)) {
                        return false;
                    }
                    // When an action existed, inner points to that same object and this changes
                    // nothing. The assignment matters on the first occurrence, when
                    // EventWrapperInto has just created the action.
                    e.GameActionEvent = std::static_pointer_cast<GameActionEvent>(inner);
                    return true;
                }
                default: return Skip(tag);
                }
            }
            }
        });
    }

    // The typed wrapper of StartingCorporationEvent's inner action, merged into the existing action if any.
    bool EventWrapperInto(int field, std::uint32_t wt, std::shared_ptr<IEvent>& inner)
    {
        // The flag covers this occurrence alone, so a second wrapper that is empty fails even
        // though inner already holds an action. EventWrapper would not do here, because it puts a
        // fresh event in place of the one passed in.
        bool any = false;
        return Nested(field, wt,
                      [&](int f, std::uint32_t w, std::uint32_t tag) {
                          if (f < F_SelectHestrelsTiles || f > F_StartingCorporation) {
                              if (!any) {
                                  return Fail("Unknown event type " + std::to_string(f));
                              }
                              return Skip(tag);
                          }
                          if (f != F_GameAction) {
                              return Fail("Event type " + std::to_string(f) + " where only 15 may stand");
                          }
                          any = true;
                          if (!inner) {
                              inner = std::make_shared<GameActionEvent>();
                          }
                          return EventBody(f, w, *inner);
                      }) &&
               (any || Fail("Empty event wrapper"));
    }

    bool Avatar(int field, std::uint32_t wt, quillory::Avatar& a)
    {
        // Fields without a case are kept as raw bytes in UnknownFields, so nothing the sender
        // added to a player's records is lost by reading them.
        return Nested(field, wt, [&](int f, std::uint32_t w, std::uint32_t tag) {
            switch (f) {
            case 1: return Int32(f, w, a.id);
            case 2: return String(f, w, a.location);
            case 3: return String(f, w, a.image);
            default: return Keep(tag, a.UnknownFields);
            }
        });
    }

    bool RankRecord(int field, std::uint32_t wt, quillory::Rank& r)
    {
        return Nested(field, wt, [&](int f, std::uint32_t w, std::uint32_t tag) {
            switch (f) {
            case 1: return Int32(f, w, r.rank);
            // The score is a float here but a double in field 7 of the player. The two have
            // different wire types, and neither reader accepts the other's.
            case 2: return Float(f, w, r.rank_score);
            case 3: return String(f, w, r.name);
            case 4: return Int32(f, w, r.nb_games);
            default: return Keep(tag, r.UnknownFields);
            }
        });
    }

    bool Rights(int field, std::uint32_t wt, quillory::AccessRights& rights)
    {
        return Nested(field, wt, [&](int f, std::uint32_t w, std::uint32_t tag) {
            if (f != 1) {
                return Keep(tag, rights.UnknownFields);
            }
            // The right is added only after it has been read in full. Unknown fields are kept at
            // two levels: those inside a right go with that right, those beside it with the list.
            quillory::AccessRights::Right right;
            if (!Nested(f, w, [&](int rf, std::uint32_t rw, std::uint32_t rtag) {
                    switch (rf) {
                    case 1: return String(rf, rw, right.name);
                    case 2: return String(rf, rw, right.feature);
                    default: return Keep(rtag, right.UnknownFields);
                    }
                })) {
                return false;
            }
            rights.rights.push_back(std::move(right));
            return true;
        });
    }

    // Kept apart from Player so that ReadPlayer can use it for a root, which has no key or length
    // around it. Field 6 has no case and goes to UnknownFields with the other unknown numbers.
    bool PlayerField(int f, std::uint32_t w, std::uint32_t tag, quillory::Player& p)
    {
        switch (f) {
        case 1: return OptString(f, w, p.name);
        case 2: return Int32(f, w, p.id);
        case 3: return Int32(f, w, p.score);
        case 4: return Bool(f, w, p.hot_swapped);
        case 5: return Int32(f, w, p.karma);
        case 7: return Double(f, w, p.rank_score);
        case 8: return Bool(f, w, p.is_bot);
        case 9: return Int32(f, w, p.w_w_w_id);
        case 10: return Int32(f, w, p.rank);
        case 11: return Int32(f, w, p.nb_games);
        case 12: return Bool(f, w, p.banned);
        case 13: return Bool(f, w, p.blocked);
        case 14:
            // The avatar and, in field 18, the rights merge when they come again; each field 17
            // adds another rank.
            if (!p.avatar) {
                p.avatar.emplace();
            }
            return Avatar(f, w, *p.avatar);
        case 15: return Int32(f, w, p.language);
        case 16: return String(f, w, p.tz);
        case 17: {
            quillory::Rank rank;
            if (!RankRecord(f, w, rank)) {
                return false;
            }
            p.ranks.push_back(std::move(rank));
            return true;
        }
        case 18:
            if (!p.rights) {
                p.rights.emplace();
            }
            return Rights(f, w, *p.rights);
        case 19: return Bool(f, w, p.resumable);
        case 20: return Bool(f, w, p.is_active);
        default: return Keep(tag, p.UnknownFields);
        }
    }

    bool Player(int field, std::uint32_t wt, quillory::Player& p)
    {
        return Nested(field, wt, [&](int f, std::uint32_t w, std::uint32_t tag) { return PlayerField(f, w, tag, p); });
    }

    bool SeatWrapper(int field, std::uint32_t wt, std::shared_ptr<IPlayerSeat>& out)
    {
        // Follows the rules of EventWrapper: one seat type per wrapper, repeats of it merge, other
        // fields may only come after it, and an empty wrapper fails. Field 10 is a distant seat,
        // 11 a local one and 12 a robot.
        int chosen = 0;
        return Nested(field, wt,
                      [&](int f, std::uint32_t w, std::uint32_t tag) {
                          if (f < 10 || f > 12) {
                              if (chosen == 0) {
                                  return Fail("Unknown seat type " + std::to_string(f));
                              }
                              return Skip(tag);
                          }
                          if (chosen != 0 && f != chosen) {
                              return Fail("Seat wrapper holds two seat types");
                          }
                          if (chosen == 0) {
                              chosen = f;
                              if (f == 10) {
                                  out = std::make_shared<DistantPlayerSeat>();
                              } else if (f == 11) {
                                  out = std::make_shared<LocalPlayerSeat>();
                              } else {
                                  out = std::make_shared<RobotPlayerSeat>();
                              }
                          }
                          auto& seat = static_cast<PlayerSeatBase&>(*out);
                          // The seat types share fields 1 to 3 and are filled through the base
                          // class. Field 4 is read only for a distant seat, where the cast to
                          // DistantPlayerSeat is valid; for the others it is skipped as unknown.
                          const bool distant = f == 10;
                          return Nested(f, w, [&](int sf, std::uint32_t sw, std::uint32_t stag) {
                              switch (sf) {
                              case 1:
                                  if (!seat.VyqPlayer) {
                                      seat.VyqPlayer.emplace();
                                  }
                                  return Player(sf, sw, *seat.VyqPlayer);
                              case 2: return Int32(sf, sw, seat.LocalId);
                              case 3: return OptString(sf, sw, seat.Name);
                              case 4:
                                  if (distant) {
                                      return Bool(sf, sw, static_cast<DistantPlayerSeat&>(seat).Online);
                                  }
                                  return Skip(stag);
                              default: return Skip(stag);
                              }
                          });
                      }) &&
               (chosen != 0 || Fail("Empty seat wrapper"));
    }

    bool StateField(int f, std::uint32_t w, std::uint32_t tag, GameStateBase& state)
    {
        // Events, next players and seats are added to what state already holds, so reading into a
        // filled state extends it. An event or a seat is added only once its wrapper has been read
        // in full.
        switch (f) {
        case 1: {
            std::shared_ptr<IEvent> event;
            if (!EventWrapper(f, w, event, 0)) {
                return false;
            }
            if (!state.Events) {
                state.Events.emplace();
            }
            state.Events->push_back(std::move(event));
            return true;
        }
        case 2: return IntList(f, w, state.NextPlayers);
        case 3: {
            std::shared_ptr<IPlayerSeat> seat;
            if (!SeatWrapper(f, w, seat)) {
                return false;
            }
            if (!state.PlayerSeats) {
                state.PlayerSeats.emplace();
            }
            state.PlayerSeats->push_back(std::move(seat));
            return true;
        }
        default: return Skip(tag);
        }
    }

    bool MessageField(int f, std::uint32_t w, std::uint32_t tag, std::shared_ptr<Pavlune::IMessage>& out, int& chosen)
    {
        // The root is itself the wrapper, so no Nested call surrounds these checks. The caller
        // keeps out and chosen from one field to the next, and chosen must start at 0.
        if (f < 10 || f > 12) {
            if (chosen == 0) {
                return Fail("Unknown message type " + std::to_string(f));
            }
            return Skip(tag);
        }
        if (chosen != 0 && f != chosen) {
            return Fail("Message wrapper holds two message types");
        }
        if (chosen == 0) {
            chosen = f;
            if (f == 10) {
                out = std::make_shared<Pavlune::FinalPlantConversionMessage>();
            } else if (f == 11) {
                out = std::make_shared<Pavlune::Message>();
            } else {
                out = std::make_shared<Pavlune::PlayerReadyMessage>();
            }
        }
        if (f == 11) {
            auto& m = static_cast<Pavlune::Message&>(*out);
            return Nested(f, w, [&](int mf, std::uint32_t mw, std::uint32_t mtag) {
                if (mf == 1) {
                    // A second state field merges into the first, so its events follow those
                    // already read.
                    if (!m.GameState) {
                        m.GameState = std::make_shared<GameStateBase>();
                    }
                    return Nested(mf, mw, [&](int sf, std::uint32_t sw, std::uint32_t stag) {
                        return StateField(sf, sw, stag, *m.GameState);
                    });
                }
                if (mf == 2) {
                    // The number is tested in a local before the cast, so MessageType receives
                    // only 0 or 1. Without field 2 the message keeps its initial type.
                    std::int32_t type = 0;
                    if (!Int32(mf, mw, type)) {
                        return false;
                    }
                    if (type != 0 && type != 1) {
                        return Fail("Unknown message type value " + std::to_string(type));
                    }
                    m.MessageType = static_cast<Pavlune::MessageType>(type);
                    return true;
                }
                return Skip(mtag);
            });
        }
        // Both remaining message types carry just the player id in field 1. The reference picks
        // the member of the class created above for this f, which lets one loop serve both.
        std::int32_t& id = f == 10 ? static_cast<Pavlune::FinalPlantConversionMessage&>(*out).PlayerLocalID
                                   : static_cast<Pavlune::PlayerReadyMessage&>(*out).PlayerLocalID;
        return Nested(f, w, [&](int mf, std::uint32_t mw, std::uint32_t mtag) {
            return mf == 1 ? Int32(mf, mw, id) : Skip(mtag);
        });
    }

private:
    // Counts the bytes up to the nearer of the current limit and the end of the input; a negative
    // BytesUntilLimit means that no limit is set. With 10 bytes left in a record and 50 in the
    // input it gives 10, so an inner length of 20 is refused.
    int Remaining() const
    {
        const int untilLimit = m_In.BytesUntilLimit();
        const int untilEnd = m_Size - m_In.CurrentPosition();
        return untilLimit < 0 ? untilEnd : std::min(untilLimit, untilEnd);
    }

    const std::uint8_t* m_Base;
    int m_Size;
    CodedInputStream m_In;
    // The number of nested records open at the moment, not counting the root. Nested lowers it on
    // each way out, failures included.
    int m_Depth = 0;
    int m_FieldStart = 0;
};

template <typename Body>
bool Read(std::string_view input, std::string* error, Body&& body)
{
    // The stream counts in int, so a larger input has to be refused before its size is cast. This
    // case is reported through error alone, without a log entry.
    if (input.size() > static_cast<std::size_t>(INT_MAX)) {
        if (error) {
            *error = "Input too large";
        }
        return false;
    }
    Decoder decoder(reinterpret_cast<const std::uint8_t*>(input.data()), static_cast<int>(input.size()));
    if (!body(decoder)) {
        // The failure is logged even when the caller passes no error string. The text is the one
        // stored by the first Fail.
        Orvo::Log::Error("Deserialize failed: " + decoder.Error, Orvo::GameLogTags::Serialization);
        if (error) {
            *error = decoder.Error;
        }
        return false;
    }
    return true;
}

}  // namespace

namespace EventLogDecoding {

bool ReadState(std::string_view input, GameStateBase& into, std::string* error)
{
    // The fields go straight into the caller's state, and those read before a failure stay there,
    // so a caller that needs the old contents back must pass a copy. An empty input is valid and
    // adds nothing.
    return Read(input, error, [&](Decoder& d) {
        return d.Root([&](int f, std::uint32_t w, std::uint32_t tag) { return d.StateField(f, w, tag, into); });
    });
}

bool ReadMessage(std::string_view input, std::shared_ptr<Pavlune::IMessage>& message, std::string* error)
{
    // Unlike a state or a player, a message cannot be empty, because its type comes from the first
    // field. After a failure message may point to an object that was only partly read.
    int chosen = 0;
    return Read(input, error, [&](Decoder& d) {
        return d.Root([&](int f, std::uint32_t w, std::uint32_t tag) {
            return d.MessageField(f, w, tag, message, chosen);
        }) && (chosen != 0 || d.Fail("Empty message wrapper"));
    });
}

bool ReadPlayer(std::string_view input, quillory::Player& player, std::string* error)
{
    // Values found in the input overwrite those in player, while ranks are added to the ones it
    // has. An empty input succeeds and leaves player as it was passed in.
    return Read(input, error, [&](Decoder& d) {
        return d.Root([&](int f, std::uint32_t w, std::uint32_t tag) { return d.PlayerField(f, w, tag, player); });
    });
}

}  // namespace EventLogDecoding
