/*
 * Decodes, encodes, compares and hashes protobuf messages of any type through reflection, so one
 * set of functions serves each generated class. Decoding tries the strict parser first, asks
 * MendInvalidUtf8 for a repaired copy when that fails, and regroups unknown fields whenever
 * something was read. Encode and CalculateSize share one treatment of negative zeros, applied to a
 * copy. Equality and hashing walk the descriptor's fields, recurse into submessages through
 * ScalarEquals and ScalarHash, and compare unknown fields in the form that Group builds. The only
 * state kept between calls is a per-type cache guarded by a mutex.
 */
#include "online/protocol/MessageContract.h"
#include "online/protocol/LenientDecoding.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/stubs/logging.h>
#include <google/protobuf/unknown_field_set.h>

namespace online::protocol {

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Reflection;
using google::protobuf::UnknownField;
using google::protobuf::UnknownFieldSet;

// Order of the wire types within one unknown field number when written back.
int UnknownTypeRank(UnknownField::Type type)
{
    // The ranks 0 to 4 have a second use: Group takes them as indexes into the five slots of
    // GroupedUnknown. Changing them alters both the written order and the order in which Hash
    // mixes the values.
    switch (type) {
    case UnknownField::TYPE_VARINT: return 0;
    case UnknownField::TYPE_FIXED32: return 1;
    case UnknownField::TYPE_FIXED64: return 2;
    case UnknownField::TYPE_LENGTH_DELIMITED: return 3;
    case UnknownField::TYPE_GROUP: return 4;
    }
    return 5;
}

// Regroups unknown fields by number (numbers in order of first arrival), and within a number by wire
// type, keeping arrival order inside each group.
void GroupUnknownFields(UnknownFieldSet& set)
{
    const int count = set.field_count();
    if (count < 2) {
        return;
    }
    std::vector<int> firstArrival;  // distinct numbers in order of arrival
    // A number's rank is the count of distinct numbers seen before it. Arrivals 7, 3, 7 give 7
    // rank 0 and 3 rank 1; the second 7 fails to insert and leaves the rank alone.
    std::map<int, int> numberOrder;
    for (int i = 0; i < count; ++i) {
        const int number = set.field(i).number();
        if (numberOrder.emplace(number, int(firstArrival.size())).second) {
            firstArrival.push_back(number);
        }
    }
    std::vector<int> order(count);
    for (int i = 0; i < count; ++i) {
        order[i] = i;
    }
    // Pairs compare by number rank first, then by wire type. Arrivals 7 varint, 3 bytes, 7 fixed32
    // get the keys (0,0), (1,3), (0,1) and so end up as 7 varint, 7 fixed32, 3 bytes. The lookup
    // adds nothing to the map, since each number was entered above.
    auto key = [&](int i) {
        const UnknownField& f = set.field(i);
        return std::pair{numberOrder[f.number()], UnknownTypeRank(f.type())};
    };
    // The sort has to be stable: entries with equal keys are repeated values of one field, whose
    // arrival order carries meaning.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
    bool already = true;
    for (int i = 0; i < count; ++i) {
        already = already && order[i] == i;
    }
    // A set already in order is left untouched, which spares copying its fields.
    if (already) {
        return;
    }
    UnknownFieldSet grouped;
    for (int i : order) {
        grouped.AddField(set.field(i));
    }
    // AddField copies, so the set must stay intact until the loop ends. The swap then hands over
    // the result, and the old fields are freed along with grouped.
    set.Swap(&grouped);
}

void NormalizeUnknownFields(ProtoMessage& message)
{
    const Reflection* reflection = message.GetReflection();
    // The set is inspected through the const accessor first, so a message without unknown fields
    // is not asked for a mutable one.
    if (!reflection->GetUnknownFields(message).empty()) {
        GroupUnknownFields(*reflection->MutableUnknownFields(&message));
    }
    std::vector<const FieldDescriptor*> fields;
    // ListFields returns only fields that are present, so the MutableMessage call below reaches
    // existing submessages and does not create empty ones, which would change the encoding.
    reflection->ListFields(message, &fields);
    for (const FieldDescriptor* field : fields) {
        if (field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) {
            continue;
        }
        if (field->is_repeated()) {
            const int size = reflection->FieldSize(message, field);
            for (int i = 0; i < size; ++i) {
                NormalizeUnknownFields(*reflection->MutableRepeatedMessage(&message, field, i));
            }
        } else {
            NormalizeUnknownFields(*reflection->MutableMessage(&message, field));
        }
    }
}

bool IsFloating(const FieldDescriptor* field)
{
    return field->cpp_type() == FieldDescriptor::CPPTYPE_DOUBLE || field->cpp_type() == FieldDescriptor::CPPTYPE_FLOAT;
}

// Whether a message type can hold a singular floating-point field anywhere below it. Cached per type.
bool CanHoldSingularFloating(const Descriptor* type)
{
    static std::mutex lock;
    static std::unordered_map<const Descriptor*, bool> cache;
    // The lock is held for the whole walk, and a std::mutex must not be locked twice by one
    // thread. That is why the recursion goes through the lambda and not through this function.
    std::lock_guard<std::mutex> guard(lock);
    std::function<bool(const Descriptor*)> visit = [&](const Descriptor* d) -> bool {
        if (auto it = cache.find(d); it != cache.end()) {
            return it->second;
        }
        cache[d] = false;  // breaks cycles; corrected below
        bool result = false;
        for (int i = 0; i < d->field_count() && !result; ++i) {
            const FieldDescriptor* f = d->field(i);
            if (IsFloating(f) && !f->is_repeated()) {
                result = true;
            } else if (f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
                result = visit(f->message_type());
            }
        }
        cache[d] = result;
        return result;
    };
    return visit(type);
}

// -0.0 == 0.0 is true, so the comparison picks out both zeros and the sign bit tells them apart:
// 0.0 fails on the sign, -1.5 on the comparison.
bool IsNegativeZero(double value) { return value == 0.0 && std::signbit(value); }

// Singular floating-point fields outside oneofs holding -0.0, which the encoding treats as their default.
bool HasNegativeZero(const ProtoMessage& message)
{
    const Descriptor* type = message.GetDescriptor();
    if (!CanHoldSingularFloating(type)) {
        return false;
    }
    const Reflection* reflection = message.GetReflection();
    std::vector<const FieldDescriptor*> fields;
    reflection->ListFields(message, &fields);
    for (const FieldDescriptor* field : fields) {
        if (field->is_repeated()) {
            // Elements of a repeated floating-point field are not examined: a list writes each of
            // its elements, so a -0.0 there has to survive. Only lists of messages are searched.
            if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
                for (int i = 0; i < reflection->FieldSize(message, field); ++i) {
                    if (HasNegativeZero(reflection->GetRepeatedMessage(message, field, i))) {
                        return true;
                    }
                }
            }
        } else if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
            if (HasNegativeZero(reflection->GetMessage(message, field))) {
                return true;
            }
        } else if (field->real_containing_oneof() == nullptr) {
            // Oneof members do not get here. Their presence says which case is chosen, so they are
            // written even at zero and keep their sign.
            if (field->cpp_type() == FieldDescriptor::CPPTYPE_DOUBLE &&
                IsNegativeZero(reflection->GetDouble(message, field))) {
                return true;
            }
            if (field->cpp_type() == FieldDescriptor::CPPTYPE_FLOAT &&
                IsNegativeZero(reflection->GetFloat(message, field))) {
                return true;
            }
        }
    }
    return false;
}

// Picks fields by the same conditions as HasNegativeZero, and the two must stay in step: a case
// known to only one of them would either stay in the output or cost a useless copy. It changes the
// message in place, so Encode and CalculateSize hand it a copy.
void ClearNegativeZeros(ProtoMessage& message)
{
    const Reflection* reflection = message.GetReflection();
    std::vector<const FieldDescriptor*> fields;
    reflection->ListFields(message, &fields);
    for (const FieldDescriptor* field : fields) {
        if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
            if (field->is_repeated()) {
                for (int i = 0; i < reflection->FieldSize(message, field); ++i) {
                    ClearNegativeZeros(*reflection->MutableRepeatedMessage(&message, field, i));
                }
            } else {
                ClearNegativeZeros(*reflection->MutableMessage(&message, field));
            }
        } else if (!field->is_repeated() && field->real_containing_oneof() == nullptr && IsFloating(field)) {
            // Widening a float to double keeps both zero and its sign, so one test serves both
            // types.
            const double value = field->cpp_type() == FieldDescriptor::CPPTYPE_DOUBLE
                                     ? reflection->GetDouble(message, field)
                                     : double(reflection->GetFloat(message, field));
            if (IsNegativeZero(value)) {
                // Clearing returns the field to its default, which drops it from the encoding. The
                // loop runs over its own vector of descriptors, so clearing does not disturb it.
                reflection->ClearField(&message, field);
            }
        }
    }
}

// Unknown fields by number, each number's values grouped by wire type, each value as its raw bytes.
using GroupedUnknown = std::map<int, std::array<std::vector<std::string>, 5>>;

// The map makes the arrival order of different numbers irrelevant, while values of one number and
// wire type keep theirs. So 7 then 3 equals 3 then 7, but values 1, 2 under one number differ from
// 2, 1.
GroupedUnknown Group(const UnknownFieldSet& set)
{
    GroupedUnknown grouped;
    for (int i = 0; i < set.field_count(); ++i) {
        const UnknownField& field = set.field(i);
        std::string value;
        switch (field.type()) {
        // Numeric values become decimal text. A varint 5 and a fixed32 5 both give "5" and stay
        // distinct only because they land in different slots, 0 and 1.
        case UnknownField::TYPE_VARINT: value = std::to_string(field.varint()); break;
        case UnknownField::TYPE_FIXED32: value = std::to_string(field.fixed32()); break;
        case UnknownField::TYPE_FIXED64: value = std::to_string(field.fixed64()); break;
        case UnknownField::TYPE_LENGTH_DELIMITED: value = field.length_delimited(); break;
        case UnknownField::TYPE_GROUP: field.group().SerializeToString(&value); break;
        }
        grouped[field.number()][UnknownTypeRank(field.type())].push_back(std::move(value));
    }
    return grouped;
}

// Each standard library defines std::hash for itself, so the result may differ between builds and
// must not be stored or sent.
std::uint32_t HashText(std::string_view text)
{
    return static_cast<std::uint32_t>(std::hash<std::string_view>{}(text));
}

// Folds the upper half into the lower: 0x0000000100000002 gives 1 ^ 2 = 3. An int64 of -1 has all
// bits set, so its halves cancel to 0.
std::uint32_t HashBits(std::uint64_t bits) { return static_cast<std::uint32_t>(bits ^ (bits >> 32)); }

bool ScalarEquals(const ProtoMessage& a, const ProtoMessage& b, const FieldDescriptor* field, int index);
std::uint32_t ScalarHash(const ProtoMessage& m, const FieldDescriptor* field, int index);

// A negative index means a singular field and selects the first accessor; 0 and above selects the
// element accessor. The accessor pair must match the field's cpp_type, because reflection treats a
// mismatch as a fatal error.
template <class T>
T Get(const ProtoMessage& m, const FieldDescriptor* f, int index,
      T (Reflection::*single)(const ProtoMessage&, const FieldDescriptor*) const,
      T (Reflection::*repeated)(const ProtoMessage&, const FieldDescriptor*, int) const)
{
    const Reflection* r = m.GetReflection();
    return index < 0 ? (r->*single)(m, f) : (r->*repeated)(m, f, index);
}

// Comparing bits lets a message that holds NaN equal its own copy, which == on the doubles would
// deny.
std::uint64_t DoubleBits(double v) { return std::bit_cast<std::uint64_t>(v); }
std::uint32_t FloatBits(float v) { return std::bit_cast<std::uint32_t>(v); }

// The descriptor f is applied to both messages, so they must be of the same type; Equals checks
// that before its loop.
bool ScalarEquals(const ProtoMessage& a, const ProtoMessage& b, const FieldDescriptor* f, int i)
{
    switch (f->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
        return Get(a, f, i, &Reflection::GetInt32, &Reflection::GetRepeatedInt32) ==
               Get(b, f, i, &Reflection::GetInt32, &Reflection::GetRepeatedInt32);
    case FieldDescriptor::CPPTYPE_INT64:
        return Get(a, f, i, &Reflection::GetInt64, &Reflection::GetRepeatedInt64) ==
               Get(b, f, i, &Reflection::GetInt64, &Reflection::GetRepeatedInt64);
    case FieldDescriptor::CPPTYPE_UINT32:
        return Get(a, f, i, &Reflection::GetUInt32, &Reflection::GetRepeatedUInt32) ==
               Get(b, f, i, &Reflection::GetUInt32, &Reflection::GetRepeatedUInt32);
    case FieldDescriptor::CPPTYPE_UINT64:
        return Get(a, f, i, &Reflection::GetUInt64, &Reflection::GetRepeatedUInt64) ==
               Get(b, f, i, &Reflection::GetUInt64, &Reflection::GetRepeatedUInt64);
    case FieldDescriptor::CPPTYPE_DOUBLE:
        return DoubleBits(Get(a, f, i, &Reflection::GetDouble, &Reflection::GetRepeatedDouble)) ==
               DoubleBits(Get(b, f, i, &Reflection::GetDouble, &Reflection::GetRepeatedDouble));
    case FieldDescriptor::CPPTYPE_FLOAT:
        return FloatBits(Get(a, f, i, &Reflection::GetFloat, &Reflection::GetRepeatedFloat)) ==
               FloatBits(Get(b, f, i, &Reflection::GetFloat, &Reflection::GetRepeatedFloat));
    case FieldDescriptor::CPPTYPE_BOOL:
        return Get(a, f, i, &Reflection::GetBool, &Reflection::GetRepeatedBool) ==
               Get(b, f, i, &Reflection::GetBool, &Reflection::GetRepeatedBool);
    case FieldDescriptor::CPPTYPE_ENUM:
        // The raw number is read, so values the enum does not define still take part in the
        // comparison.
        return Get(a, f, i, &Reflection::GetEnumValue, &Reflection::GetRepeatedEnumValue) ==
               Get(b, f, i, &Reflection::GetEnumValue, &Reflection::GetRepeatedEnumValue);
    case FieldDescriptor::CPPTYPE_STRING: {
        // Reflection fills these only when it cannot hand out a reference to the stored string.
        // They must outlive va and vb, which may refer to them. Both string and bytes fields come
        // through here.
        std::string sa, sb;
        const Reflection* ra = a.GetReflection();
        const Reflection* rb = b.GetReflection();
        const std::string& va =
            i < 0 ? ra->GetStringReference(a, f, &sa) : ra->GetRepeatedStringReference(a, f, i, &sa);
        const std::string& vb =
            i < 0 ? rb->GetStringReference(b, f, &sb) : rb->GetRepeatedStringReference(b, f, i, &sb);
        return va == vb;
    }
    case FieldDescriptor::CPPTYPE_MESSAGE: {
        const Reflection* ra = a.GetReflection();
        const Reflection* rb = b.GetReflection();
        return Equals(i < 0 ? ra->GetMessage(a, f) : ra->GetRepeatedMessage(a, f, i),
                      i < 0 ? rb->GetMessage(b, f) : rb->GetRepeatedMessage(b, f, i));
    }
    }
    return false;
}

std::uint32_t ScalarHash(const ProtoMessage& m, const FieldDescriptor* f, int i)
{
    switch (f->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
        return std::uint32_t(Get(m, f, i, &Reflection::GetInt32, &Reflection::GetRepeatedInt32));
    case FieldDescriptor::CPPTYPE_INT64:
        return HashBits(std::uint64_t(Get(m, f, i, &Reflection::GetInt64, &Reflection::GetRepeatedInt64)));
    case FieldDescriptor::CPPTYPE_UINT32: return Get(m, f, i, &Reflection::GetUInt32, &Reflection::GetRepeatedUInt32);
    case FieldDescriptor::CPPTYPE_UINT64:
        return HashBits(Get(m, f, i, &Reflection::GetUInt64, &Reflection::GetRepeatedUInt64));
    case FieldDescriptor::CPPTYPE_DOUBLE:
        return HashBits(DoubleBits(Get(m, f, i, &Reflection::GetDouble, &Reflection::GetRepeatedDouble)));
    case FieldDescriptor::CPPTYPE_FLOAT:
        return FloatBits(Get(m, f, i, &Reflection::GetFloat, &Reflection::GetRepeatedFloat));
    case FieldDescriptor::CPPTYPE_BOOL:
        return Get(m, f, i, &Reflection::GetBool, &Reflection::GetRepeatedBool) ? 1231u : 1237u;
    case FieldDescriptor::CPPTYPE_ENUM:
        return std::uint32_t(Get(m, f, i, &Reflection::GetEnumValue, &Reflection::GetRepeatedEnumValue));
    case FieldDescriptor::CPPTYPE_STRING: {
        std::string scratch;
        const Reflection* r = m.GetReflection();
        return HashText(i < 0 ? r->GetStringReference(m, f, &scratch)
                              : r->GetRepeatedStringReference(m, f, i, &scratch));
    }
    case FieldDescriptor::CPPTYPE_MESSAGE: {
        const Reflection* r = m.GetReflection();
        // The cast keeps the bits of the signed result, so the callers' mixing stays unsigned,
        // where overflow wraps and is well defined.
        return std::uint32_t(Hash(i < 0 ? r->GetMessage(m, f) : r->GetRepeatedMessage(m, f, i)));
    }
    }
    return 0;
}

// Tells MergeFrom whether Clear is enough to restore the target or a saved copy is needed. Unknown
// fields count as content, since Clear would lose them.
bool IsEmpty(const ProtoMessage& message)
{
    const Reflection* reflection = message.GetReflection();
    std::vector<const FieldDescriptor*> fields;
    reflection->ListFields(message, &fields);
    return fields.empty() && reflection->GetUnknownFields(message).empty();
}

// A bounded stream gives the parser the exact end of the input, so no declared length can reach past it.
// The runtime's own complaint about invalid UTF-8 is silenced: such input is mended and read again.
bool ReadBounded(ProtoMessage& target, ByteView input)
{
    google::protobuf::LogSilencer silence;
    const int size = static_cast<int>(input.size());
    google::protobuf::io::ArrayInputStream stream(input.data(), size);
    // The Partial form accepts a message whose required fields are missing. Because it merges, a
    // failed read leaves in target whatever it had already taken in.
    return target.MergePartialFromBoundedZeroCopyStream(&stream, size);
}

}  // namespace

const char* ToString(DecodeError error)
{
    switch (error) {
    case DecodeError::None: return "None";
    case DecodeError::InputTooLarge: return "InputTooLarge";
    case DecodeError::Malformed: return "Malformed";
    }
    return "Unknown";
}

DecodeError MergeFrom(ProtoMessage& target, ByteView input, const DecodeLimits& limits)
{
    // The second bound matters when a caller raises MaxBytes: ReadBounded casts the size to int.
    // Input of exactly MaxBytes is accepted.
    if (input.size() > limits.MaxBytes || input.size() > std::size_t(INT32_MAX)) {
        return DecodeError::InputTooLarge;
    }
    // Kept only for the rare merge into a message that already holds something, in case the input has to be
    // mended and read again.
    std::unique_ptr<ProtoMessage> before;
    if (!IsEmpty(target)) {
        before.reset(target.New());
        before->CopyFrom(target);
    }
    if (ReadBounded(target, input)) {
        NormalizeUnknownFields(target);
        return DecodeError::None;
    }
    // The failed read does not say what was wrong, so mending decides: no result means a fault
    // other than text, and target then keeps the partial first read.
    const std::optional<std::string> mended = MendInvalidUtf8(target.GetDescriptor(), input);
    if (!mended) {
        NormalizeUnknownFields(target);
        return DecodeError::Malformed;
    }
    // The first read may have merged part of the input already, so it has to be undone before the
    // second. With a list holding 1 and input adding 2 and 3 before the bad text, reading again
    // without this would give 1, 2, 3, 2, 3.
    if (before) {
        target.CopyFrom(*before);
    } else {
        target.Clear();
    }
    const bool read = ReadBounded(target, AsBytes(*mended));
    NormalizeUnknownFields(target);
    return read ? DecodeError::None : DecodeError::Malformed;
}

void MergeFrom(ProtoMessage& target, const ProtoMessage* other)
{
    // Merging a message into itself is not allowed by protobuf, so that case returns early too.
    // Descriptors compare by address, so a type of the same name from another descriptor pool
    // counts as another class.
    if (other == nullptr || other == &target || other->GetDescriptor() != target.GetDescriptor()) {
        return;
    }
    target.MergeFrom(*other);
    if (!other->GetReflection()->GetUnknownFields(*other).empty()) {
        NormalizeUnknownFields(target);
    }
}

std::string Encode(const ProtoMessage& message)
{
    // The caller's message keeps its -0.0; only the copy is changed, and it is made only when such
    // a value was found.
    if (HasNegativeZero(message)) {
        std::unique_ptr<ProtoMessage> copy(message.New());
        copy->CopyFrom(message);
        ClearNegativeZeros(*copy);
        return copy->SerializeAsString();
    }
    return message.SerializeAsString();
}

std::size_t CalculateSize(const ProtoMessage& message)
{
    // Has to clear the same fields as Encode, or the size could exceed the bytes Encode produces.
    if (HasNegativeZero(message)) {
        std::unique_ptr<ProtoMessage> copy(message.New());
        copy->CopyFrom(message);
        ClearNegativeZeros(*copy);
        return copy->ByteSizeLong();
    }
    return message.ByteSizeLong();
}

bool Equals(const ProtoMessage* a, const ProtoMessage* b)
{
    // Two null pointers are not equal to each other either.
    if (a == nullptr || b == nullptr) {
        return false;
    }
    return Equals(*a, *b);
}

bool Equals(const ProtoMessage& a, const ProtoMessage& b)
{
    // The shortcut agrees with the full walk even when the message holds NaN, because
    // floating-point values compare by bits.
    if (&a == &b) {
        return true;
    }
    const Descriptor* type = a.GetDescriptor();
    if (type != b.GetDescriptor()) {
        return false;
    }
    const Reflection* ra = a.GetReflection();
    const Reflection* rb = b.GetReflection();
    for (int i = 0; i < type->field_count(); ++i) {
        const FieldDescriptor* field = type->field(i);
        if (field->is_repeated()) {
            const int size = ra->FieldSize(a, field);
            // Equal sizes also guarantee that index k is valid in both messages.
            if (size != rb->FieldSize(b, field)) {
                return false;
            }
            for (int k = 0; k < size; ++k) {
                if (!ScalarEquals(a, b, field, k)) {
                    return false;
                }
            }
            continue;
        }
        // For these fields being set is itself part of the value: an absent submessage differs
        // from a present but empty one, and a oneof member set to 0 differs from an unset one.
        // Other singular fields compare by value alone, an unset one reading as its default.
        const bool tracksPresence =
            field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE || field->real_containing_oneof() != nullptr;
        if (tracksPresence) {
            const bool hasA = ra->HasField(a, field);
            if (hasA != rb->HasField(b, field)) {
                return false;
            }
            if (hasA && !ScalarEquals(a, b, field, -1)) {
                return false;
            }
        } else if (!ScalarEquals(a, b, field, -1)) {
            return false;
        }
    }
    const UnknownFieldSet& ua = ra->GetUnknownFields(a);
    const UnknownFieldSet& ub = rb->GetUnknownFields(b);
    if (ua.empty() || ub.empty()) {
        return ua.empty() && ub.empty();
    }
    return Group(ua) == Group(ub);
}

std::int32_t Hash(const ProtoMessage& message)
{
    const Descriptor* type = message.GetDescriptor();
    const Reflection* reflection = message.GetReflection();
    // Contributions are joined by XOR without their field numbers, so two int32 fields that swap
    // values collide and only Equals tells the messages apart. A message whose one set field is a
    // plain int32 of 5 hashes to 1 ^ 5 = 4.
    std::uint32_t hash = 1;
    for (int i = 0; i < type->field_count(); ++i) {
        const FieldDescriptor* field = type->field(i);
        if (field->is_repeated()) {
            const int size = reflection->FieldSize(message, field);
            std::uint32_t list = 0;
            for (int k = 0; k < size; ++k) {
                // Multiplying makes position count: 1, 2 gives 1 * 31 + 2 = 33, while 2, 1 gives
                // 63.
                list = list * 31u + ScalarHash(message, field, k);
            }
            if (size > 0) {
                hash ^= list;
            }
        } else if (reflection->HasField(message, field)) {
            hash ^= ScalarHash(message, field, -1);
        }
    }
    for (int i = 0; i < type->real_oneof_decl_count(); ++i) {
        // Mixing in the chosen member's number separates equal values in different cases: 5 in
        // member 2 gives 1 ^ 5 ^ 2 = 6, in member 3 it gives 7. Protobuf lists real oneofs before
        // synthetic ones, so this index stays among the real ones.
        const FieldDescriptor* filled = reflection->GetOneofFieldDescriptor(message, type->oneof_decl(i));
        hash ^= filled != nullptr ? std::uint32_t(filled->number()) : 0u;
    }
    const UnknownFieldSet& unknown = reflection->GetUnknownFields(message);
    if (!unknown.empty()) {
        // Numbers are joined by XOR, so their order has no effect, but the values within a number
        // are mixed in sequence, matching what Group treats as equal.
        for (const auto& [number, groups] : Group(unknown)) {
            std::uint32_t numberHash = std::uint32_t(number);
            for (const auto& values : groups) {
                for (const std::string& value : values) {
                    numberHash = numberHash * 31u + HashText(value);
                }
            }
            hash ^= numberHash;
        }
    }
    return static_cast<std::int32_t>(hash);
}

}  // namespace online::protocol
