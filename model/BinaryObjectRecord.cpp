/*
 * Turns a flat class record into a .NET binary object stream and back, for members that are 32-bit
 * integers, booleans, strings, integer lists or integer dictionaries. Write sends the record
 * through StreamWriter, which puts numbers and strings in place and queues lists and dictionaries
 * as separate records named by id. Read goes the other way in two stages: StreamReader turns the
 * bytes into a tree of Nodes indexed by object id, then Convert checks the root's members against
 * the caller's layout and resolves references. Because references are resolved after the last
 * record is read, they may point forward. A failed read yields no record, just an error text.
 */
#include "model/BinaryObjectRecord.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>

namespace BinaryObjectRecord {

// The factories set Kind and the one field that goes with it. WriteValue picks the field by Kind
// alone, so the two must be changed together.
MemberValue MemberValue::OfInt(std::int32_t value)
{
    MemberValue v;
    v.Kind = EMemberKind::Int32;
    v.Int = value;
    return v;
}

MemberValue MemberValue::OfBool(bool value)
{
    MemberValue v;
    v.Kind = EMemberKind::Bool;
    v.Bool = value;
    return v;
}

// An empty optional is a null string, which is distinct from an empty one: null is written as an
// ObjectNull record, "" as a string record of length 0. Lists and maps keep the same distinction.
MemberValue MemberValue::OfString(std::optional<std::string> value)
{
    MemberValue v;
    v.Kind = EMemberKind::String;
    v.Text = std::move(value);
    return v;
}

MemberValue MemberValue::OfList(std::optional<std::vector<std::int32_t>> value)
{
    MemberValue v;
    v.Kind = EMemberKind::Int32List;
    v.List = std::move(value);
    return v;
}

MemberValue MemberValue::OfMap(std::optional<std::map<std::int32_t, std::int32_t>> value)
{
    MemberValue v;
    v.Kind = EMemberKind::Int32Map;
    v.Map = std::move(value);
    return v;
}

namespace {

// The tag byte in front of each record. The numbers belong to the stream format, so they can't be
// renumbered. The enum is unscoped so that its values pass straight to Out::U8 and compare with
// bytes read.
enum RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// How a class declares a member or an array its elements. The value decides what extra type
// information follows it and whether the value itself carries a record tag: Primitive values have
// none.
enum BinaryType : std::uint8_t {
    Primitive = 0,
    StringType = 1,
    ObjectType = 2,
    SystemClass = 3,
    ClassType = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// The exact type of a primitive value. It fixes how many bytes the value takes, so the reader
// can't step over a value whose type it doesn't know.
enum PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    NullType = 17,
    StringPrimitive = 18,
};

// The collection classes of the platform whose standard forms the records follow.
const std::string kInt32 = "System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
// These names go into the stream as they are, both where a member's type is declared and in the
// record of the object itself, so the two places share one constant.
const std::string kListClass = "System.Collections.Generic.List`1[[" + kInt32 + "]]";
const std::string kDictionaryClass = "System.Collections.Generic.Dictionary`2[[" + kInt32 + "],[" + kInt32 + "]]";
const std::string kComparerClass = "System.Collections.Generic.GenericEqualityComparer`1[[" + kInt32 + "]]";
const std::string kPairClass = "System.Collections.Generic.KeyValuePair`2[[" + kInt32 + "],[" + kInt32 + "]]";

// ---- writing

class Out {
public:
    std::string Bytes;
    void U8(std::uint8_t v) { Bytes += static_cast<char>(v); }
    // Little-endian, low byte first: 1 becomes 01 00 00 00 and -1 becomes FF FF FF FF. The shifts
    // work on the unsigned value so that a negative number is cut into its plain bit pattern.
    void I32(std::int32_t v)
    {
        const auto u = static_cast<std::uint32_t>(v);
        for (int shift = 0; shift < 32; shift += 8) U8(static_cast<std::uint8_t>(u >> shift));
    }
    // The length in 7-bit groups, low group first, then the UTF-8 bytes.
    void Text(std::string_view s)
    {
        auto n = static_cast<std::uint32_t>(s.size());
        // The high bit of a byte says that another group follows. A length of 300 gives AC 02: the
        // low seven bits, 2C, with the high bit set, then 300 >> 7 = 2. Lengths below 128 take one
        // byte.
        while (n >= 0x80) {
            U8(static_cast<std::uint8_t>(n | 0x80));
            n >>= 7;
        }
        U8(static_cast<std::uint8_t>(n));
        Bytes.append(s);
    }
};

// Serves for one stream: ids run on from call to call and the finished bytes are moved out, so a
// new stream needs a new writer.
class StreamWriter {
public:
    std::string Write(std::string_view libraryName, const ClassRecord& record)
    {
        // Ids are handed out in the order they are needed: the root gets 1, the library 2, and the
        // members' objects start at 3.
        const std::int32_t rootId = m_NextId++;
        m_Out.U8(SerializedStreamHeader);
        m_Out.I32(rootId);
        // The header id, then major version 1 and minor version 0, the pair that Parse insists on.
        m_Out.I32(-1);
        m_Out.I32(1);
        m_Out.I32(0);
        const std::int32_t libraryId = m_NextId++;
        m_Out.U8(BinaryLibrary);
        m_Out.I32(libraryId);
        m_Out.Text(libraryName);

        m_Out.U8(ClassWithMembersAndTypes);
        // The same id as in the header, which is how a reader finds the root among the records.
        m_Out.I32(rootId);
        m_Out.Text(record.ClassName);
        m_Out.I32(static_cast<std::int32_t>(record.Members.size()));
        // Three separate passes, since the format groups all names, then all type bytes, then the
        // extra type information. ReadClassInfo and ReadTypeInfo expect this grouping.
        for (const Member& member : record.Members) m_Out.Text(member.Name);
        for (const Member& member : record.Members) m_Out.U8(TypeOf(member.Value.Kind));
        for (const Member& member : record.Members) WriteAdditionalInfo(member.Value.Kind);
        // A class record of this kind ends its description with the id of its library. The system
        // class records written below have no such field.
        m_Out.I32(libraryId);
        for (const Member& member : record.Members) WriteValue(member.Value);
        // The referenced records follow in the order they were referenced, their own references after them.
        while (!m_Pending.empty()) {
            // Running a step may queue more: a list adds its item array, a dictionary its comparer
            // and pairs. The loop therefore goes on until nothing is left, and the end record
            // comes after the last of them.
            auto next = std::move(m_Pending.front());
            m_Pending.pop_front();
            next();
        }
        m_Out.U8(MessageEnd);
        return std::move(m_Out.Bytes);
    }

private:
    // Integers and booleans share one type here and are told apart by the byte that
    // WriteAdditionalInfo adds.
    static std::uint8_t TypeOf(EMemberKind kind)
    {
        switch (kind) {
        case EMemberKind::Int32:
        case EMemberKind::Bool: return Primitive;
        case EMemberKind::String: return StringType;
        case EMemberKind::Int32List:
        case EMemberKind::Int32Map: return SystemClass;
        }
        return ObjectType;
    }
    // Must write what ReadTypeInfo takes for the type given by TypeOf: one byte for a primitive, a
    // class name for a system class, nothing for a string. A mismatch would shift the reading of
    // everything after it.
    void WriteAdditionalInfo(EMemberKind kind)
    {
        switch (kind) {
        case EMemberKind::Int32: m_Out.U8(Int32); break;
        case EMemberKind::Bool: m_Out.U8(Boolean); break;
        case EMemberKind::String: break;
        case EMemberKind::Int32List: m_Out.Text(kListClass); break;
        case EMemberKind::Int32Map: m_Out.Text(kDictionaryClass); break;
        }
    }
    // Writes a reference at the current position and reserves the id it names. The caller must
    // later write a record under the returned id, or the reference leads nowhere.
    std::int32_t Reference()
    {
        const std::int32_t id = m_NextId++;
        m_Out.U8(MemberReference);
        m_Out.I32(id);
        return id;
    }
    // Integers and booleans go out bare, as their type is already declared. The other kinds start
    // with a record tag, which is what lets a null stand in their place.
    void WriteValue(const MemberValue& value)
    {
        switch (value.Kind) {
        case EMemberKind::Int32: m_Out.I32(value.Int); return;
        case EMemberKind::Bool: m_Out.U8(value.Bool ? 1 : 0); return;
        case EMemberKind::String:
            if (!value.Text) {
                m_Out.U8(ObjectNull);
                return;
            }
            m_Out.U8(BinaryObjectString);
            m_Out.I32(m_NextId++);
            m_Out.Text(*value.Text);
            return;
        case EMemberKind::Int32List:
            if (!value.List) {
                m_Out.U8(ObjectNull);
                return;
            }
            // The capture calls Reference() right now, so the reference lands in the member's
            // place, while the body runs later from the queue. The list is copied so that the
            // queued step doesn't depend on the caller's record.
            m_Pending.push_back([this, id = Reference(), list = *value.List] { WriteList(id, list); });
            return;
        case EMemberKind::Int32Map:
            if (!value.Map) {
                m_Out.U8(ObjectNull);
                return;
            }
            m_Pending.push_back([this, id = Reference(), map = *value.Map] { WriteMap(id, map); });
            return;
        }
    }
    // The platform's list: its item array (as long as the list), its size and its version.
    void WriteList(std::int32_t id, const std::vector<std::int32_t>& list)
    {
        const auto size = static_cast<std::int32_t>(list.size());
        m_Out.U8(SystemClassWithMembersAndTypes);
        m_Out.I32(id);
        m_Out.Text(kListClass);
        m_Out.I32(3);
        for (const char* name : {"_items", "_size", "_version"}) m_Out.Text(name);
        for (std::uint8_t type : {PrimitiveArray, Primitive, Primitive}) m_Out.U8(type);
        // One byte per member: the element type of the item array, then the types of the size and
        // the version.
        for (std::uint8_t type : {Int32, Int32, Int32}) m_Out.U8(type);
        // The item array is the first member, so its reference has to be written, through the
        // capture, before the two integers below. For the list 7, 9 the values here are the
        // reference, 2 and 2, and the array record with 7 and 9 comes later.
        m_Pending.push_back([this, items = Reference(), list] {
            m_Out.U8(ArraySinglePrimitive);
            m_Out.I32(items);
            m_Out.I32(static_cast<std::int32_t>(list.size()));
            m_Out.U8(Int32);
            for (std::int32_t v : list) m_Out.I32(v);
        });
        // The size, followed by the version, for which the same number is used.
        m_Out.I32(size);
        m_Out.I32(size);
    }
    // The platform's dictionary: its version, comparer and hash size, and its pairs when it holds any.
    void WriteMap(std::int32_t id, const std::map<std::int32_t, std::int32_t>& map)
    {
        const auto count = static_cast<std::int32_t>(map.size());
        // An empty dictionary leaves out the fourth member altogether. The member count, the
        // names, the types and the values must all agree on this, hence the repeated tests of
        // hasPairs. Convert reads the missing member as an empty map.
        const bool hasPairs = !map.empty();
        m_Out.U8(SystemClassWithMembersAndTypes);
        m_Out.I32(id);
        m_Out.Text(kDictionaryClass);
        m_Out.I32(hasPairs ? 4 : 3);
        for (const char* name : {"Version", "Comparer", "HashSize"}) m_Out.Text(name);
        if (hasPairs) m_Out.Text("KeyValuePairs");
        for (std::uint8_t type : {Primitive, SystemClass, Primitive}) m_Out.U8(type);
        if (hasPairs) m_Out.U8(SystemClass);
        m_Out.U8(Int32);
        m_Out.Text(kComparerClass);
        m_Out.U8(Int32);
        if (hasPairs) m_Out.Text(kPairClass + "[]");
        // The values follow the order of the names: version, comparer, hash size and, if present,
        // the pairs. The entry count serves as both version and hash size.
        m_Out.I32(count);
        m_Pending.push_back([this, comparer = Reference()] {
            m_Out.U8(SystemClassWithMembersAndTypes);
            m_Out.I32(comparer);
            m_Out.Text(kComparerClass);
            // The comparer has no members, so its record ends with this count.
            m_Out.I32(0);
        });
        m_Out.I32(count);
        if (!hasPairs) return;
        // The pairs are queued after the comparer, so their record comes after it. The captured
        // map is a copy, as the parameter refers to a map owned by the step that is running now.
        m_Pending.push_back([this, pairs = Reference(), map] {
            m_Out.U8(BinaryArray);
            m_Out.I32(pairs);
            m_Out.U8(0);  // a single-dimension array
            m_Out.I32(1);
            m_Out.I32(static_cast<std::int32_t>(map.size()));
            // The element type and its class name, in the form ReadTypeInfo takes for a single
            // entry. The pairs themselves follow inline as complete records, not as references.
            m_Out.U8(SystemClass);
            m_Out.Text(kPairClass);
            std::int32_t first = 0;
            for (const auto& [key, value] : map) {
                const std::int32_t pair = m_NextId++;
                // The first pair carries the class description and later ones just name its id.
                // Where a record's sole member is the map {1:10, 2:20}, the root is 1, the library
                // 2, the map 3, the comparer 4 and the array 5. Pair 6 is then written in full,
                // and pair 7 says "class as in 6" followed by 2 and 20. Zero can mark "none yet"
                // because ids start at 1.
                if (first == 0) {
                    first = pair;
                    m_Out.U8(SystemClassWithMembersAndTypes);
                    m_Out.I32(pair);
                    m_Out.Text(kPairClass);
                    m_Out.I32(2);
                    m_Out.Text("key");
                    m_Out.Text("value");
                    m_Out.U8(Primitive);
                    m_Out.U8(Primitive);
                    m_Out.U8(Int32);
                    m_Out.U8(Int32);
                } else {
                    m_Out.U8(ClassWithId);
                    m_Out.I32(pair);
                    m_Out.I32(first);
                }
                m_Out.I32(key);
                m_Out.I32(value);
            }
        });
    }

    Out m_Out;
    // Starts at 1 because Register refuses the id 0 and the pair loop uses 0 as its marker.
    std::int32_t m_NextId = 1;
    // Records that were referenced but not yet written, first in, first out. The steps hold a
    // pointer to this writer, so it must stay in place until the queue is empty.
    std::deque<std::function<void()>> m_Pending;
};

// ---- reading

struct Node;
using NodePtr = std::shared_ptr<Node>;

// One value of the stream. Kind says which of the other fields mean something; a freshly made node
// is a null. A reference holds an id and not a pointer, so objects that refer to each other form
// no ownership cycle.
struct Node {
    enum class EKind { Null, Primitive, String, Reference, Object, Array };
    EKind Kind = EKind::Null;
    std::uint8_t PrimitiveType = 0;
    // Filled for booleans and 32-bit integers. Other primitives leave it at 0, so PrimitiveType
    // must be checked before it is used.
    std::int64_t Integer = 0;
    std::string Text;
    std::int32_t Ref = 0;
    std::string ClassName;
    // A list of pairs and not a map, so that a repeated name survives and Read can refuse it.
    std::vector<std::pair<std::string, NodePtr>> Members;
    std::vector<NodePtr> Elements;
};

// The Primitive field is set for the types Primitive and PrimitiveArray and stays 0 otherwise.
// Class names given with a type are read past and not kept.
struct TypeInfo {
    std::uint8_t Type = ObjectType;
    std::uint8_t Primitive = 0;
};

// Names and Types run in parallel, one entry per member. For the element type of an array, Types
// is used alone, with a single entry.
struct ClassInfo {
    std::string Name;
    std::vector<std::string> Names;
    std::vector<TypeInfo> Types;
};

// A reader for one stream. Its methods report failure by returning false or null after noting the
// reason in Error, so callers just pass the failure on.
class StreamReader {
public:
    // Keeps a view and not a copy: the bytes must outlive the reader. Text taken into nodes is
    // copied.
    explicit StreamReader(std::string_view data) : m_Data(data) {}

    std::string Error;

    // The root object, every identified object kept for the references.
    NodePtr Parse()
    {
        std::uint8_t type = 0;
        std::int32_t root = 0, header = 0, major = 0, minor = 0;
        if (!U8(type) || type != SerializedStreamHeader) return Fail("No serialization header");
        if (!I32(root) || !I32(header) || !I32(major) || !I32(minor)) return nullptr;
        if (major != 1 || minor != 0) return Fail("Unsupported stream version");
        for (;;) {
            if (!U8(type)) return nullptr;
            if (type == MessageEnd) break;
            // Steps back onto the tag, since ReadRecord reads it itself. The byte was read here
            // just to recognise the end of the stream.
            --m_Pos;
            NodePtr node;
            int nulls = 0;
            if (!ReadRecord(0, node, nulls)) return nullptr;
            if (nulls != 0 || !node || node->Kind == Node::EKind::Null || node->Kind == Node::EKind::Reference)
                return Fail("A record that is no object at the top of the stream");
        }
        if (m_Pos != m_Data.size()) return Fail("Bytes after the end record");
        // The root is looked up like any other reference, so a header naming an id that no record
        // has fails with the same message.
        auto reference = std::make_shared<Node>();
        reference->Kind = Node::EKind::Reference;
        reference->Ref = root;
        return Resolve(reference, 0);
    }

    // The object a reference names, the node itself otherwise.
    NodePtr Resolve(const NodePtr& node, int depth)
    {
        // Nodes in m_Objects are strings, objects or arrays and never references, so one lookup
        // settles it. Calling this before the whole stream is read would refuse valid forward
        // references.
        NodePtr current = node;
        while (current && current->Kind == Node::EKind::Reference) {
            if (++depth > MaxDepth) return Fail("References nested too deep");
            auto found = m_Objects.find(current->Ref);
            if (found == m_Objects.end())
                return Fail("A reference to no object (" + std::to_string(current->Ref) + ")");
            current = found->second;
        }
        return current;
    }

    std::nullptr_t Fail(const std::string& message)
    {
        // The first message wins, as the innermost failure is the most precise. A string length
        // cut off by the end of the data stays "Truncated stream" although Text then reports a
        // malformed length. The null result converts to a NodePtr.
        if (Error.empty()) Error = message + " (at byte " + std::to_string(m_Pos) + ")";
        return nullptr;
    }

private:
    bool Failed(const std::string& message)
    {
        Fail(message);
        return false;
    }
    // Can't wrap below zero: Take moves the position after checking the length, and the one step
    // back in Parse follows a successful read.
    std::size_t Remaining() const { return m_Data.size() - m_Pos; }
    // The single gate to the data, which the other reads go through. On a shortage the position
    // doesn't move; on success the view points into the input.
    bool Take(std::size_t n, std::string_view& out)
    {
        if (Remaining() < n) return Failed("Truncated stream");
        out = m_Data.substr(m_Pos, n);
        m_Pos += n;
        return true;
    }
    bool U8(std::uint8_t& v)
    {
        std::string_view b;
        if (!Take(1, b)) return false;
        v = static_cast<std::uint8_t>(b[0]);
        return true;
    }
    // Low byte first, so 2C 01 gives 300. Sizes up to 8 fit the result.
    bool Unsigned(std::size_t size, std::uint64_t& v)
    {
        std::string_view b;
        if (!Take(size, b)) return false;
        v = 0;
        for (std::size_t i = 0; i < size; ++i)
            v |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(b[i])) << (8 * i);
        return true;
    }
    bool I32(std::int32_t& v)
    {
        std::uint64_t u = 0;
        if (!Unsigned(4, u)) return false;
        v = static_cast<std::int32_t>(static_cast<std::uint32_t>(u));
        return true;
    }
    // For numbers that size a container or drive a loop: the range is checked before anything is
    // allocated from them.
    bool Count(std::int32_t& v)
    {
        if (!I32(v)) return false;
        if (v < 0 || v > MaxRecords) return Failed("A count out of range (" + std::to_string(v) + ")");
        return true;
    }
    bool Text(std::string& s)
    {
        std::uint32_t n = 0;
        for (int shift = 0;; shift += 7) {
            std::uint8_t b = 0;
            // Five groups at most, as a 32-bit length needs no more. AC 02 gives 2C plus 2 << 7,
            // that is 44 + 256 = 300.
            if (shift > 28 || !U8(b)) return Failed("A malformed string length");
            n |= static_cast<std::uint32_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0) break;
        }
        std::string_view bytes;
        if (!Take(n, bytes)) return false;
        s.assign(bytes);
        return true;
    }
    // An id that is already taken is refused and the earlier object kept, so a reference can't
    // have two meanings.
    bool Register(std::int32_t id, const NodePtr& node)
    {
        if (id == 0 || !m_Objects.emplace(id, node).second)
            return Failed("A repeated or missing object id (" + std::to_string(id) + ")");
        return true;
    }
    // Counts tagged records, library records included, over the whole stream. Primitive array
    // elements carry no tag and aren't counted.
    bool Counted()
    {
        if (++m_Records > MaxRecords) return Failed("Too many records");
        return true;
    }

    // Leaves the position just behind the value for each type it knows. The value itself is kept
    // for booleans, 32-bit integers and the two types stored as text.
    bool ReadPrimitive(std::uint8_t type, NodePtr& out)
    {
        out = std::make_shared<Node>();
        out->Kind = Node::EKind::Primitive;
        out->PrimitiveType = type;
        std::uint64_t raw = 0;
        switch (type) {
        case Boolean:
            if (!Unsigned(1, raw)) return false;
            if (raw > 1) return Failed("A boolean that is neither 0 nor 1");
            out->Integer = static_cast<std::int64_t>(raw);
            return true;
        case Byte:
        // Read just to move past it. The recorded type is enough for Convert to refuse such a
        // member where the layout wants something else.
        case SByte: return Unsigned(1, raw);
        case Int16:
        case UInt16: return Unsigned(2, raw);
        case Int32:
            if (!Unsigned(4, raw)) return false;
            // Through 32 bits first, so that the sign survives: FF FF FF FF becomes -1 and not
            // 4294967295.
            out->Integer = static_cast<std::int32_t>(static_cast<std::uint32_t>(raw));
            return true;
        case UInt32:
        case Single: return Unsigned(4, raw);
        case Int64:
        case UInt64:
        case Double:
        case TimeSpan:
        case DateTime: return Unsigned(8, raw);
        case Char: {
            std::uint8_t lead = 0;
            if (!U8(lead)) return false;
            // A character is stored as UTF-8, and its first byte tells how many follow: a lead of
            // E2 means two more.
            const std::size_t more = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
            std::string_view rest;
            return Take(more, rest);
        }
        case Decimal:
        case StringPrimitive: return Text(out->Text);
        default: return Failed("An unknown primitive type " + std::to_string(type));
        }
    }

    bool ReadTypeInfo(ClassInfo& info, std::int32_t count)
    {
        info.Types.resize(static_cast<std::size_t>(count));
        for (TypeInfo& t : info.Types)
            if (!U8(t.Type)) return false;
        // A second pass, because the extra information starts after the last type byte. Types 0,
        // 1, 3 are followed by one primitive byte, nothing for the string, and a class name.
        for (TypeInfo& t : info.Types) {
            std::string name;
            std::int32_t library = 0;
            switch (t.Type) {
            case Primitive:
            case PrimitiveArray:
                if (!U8(t.Primitive)) return false;
                break;
            case SystemClass:
                if (!Text(name)) return false;
                break;
            case ClassType:
                if (!Text(name) || !I32(library)) return false;
                break;
            case StringType:
            case ObjectType:
            case ObjectArray:
            case StringArray: break;
            default: return Failed("An unknown member type " + std::to_string(t.Type));
            }
        }
        return true;
    }

    bool ReadClassInfo(ClassInfo& info, std::int32_t& id)
    {
        std::int32_t count = 0;
        if (!I32(id) || !Text(info.Name) || !Count(count)) return false;
        info.Names.resize(static_cast<std::size_t>(count));
        for (std::string& name : info.Names)
            if (!Text(name)) return false;
        return ReadTypeInfo(info, count);
    }

    // Reads the values for a class description that is already known, whether it came with this
    // record or from an earlier one.
    bool ReadMembers(const ClassInfo& info, std::int32_t id, int depth, NodePtr& out)
    {
        out = std::make_shared<Node>();
        out->Kind = Node::EKind::Object;
        out->ClassName = info.Name;
        if (!Register(id, out)) return false;
        for (std::size_t i = 0; i < info.Names.size(); ++i) {
            NodePtr value;
            // A primitive member has no tag of its own, so calling ReadRecord here would take its
            // first byte for one.
            if (info.Types[i].Type == Primitive) {
                if (!ReadPrimitive(info.Types[i].Primitive, value)) return false;
            } else {
                int nulls = 0;
                if (!ReadRecord(depth + 1, value, nulls)) return false;
                // A run of nulls fills array elements. A member has room for one value and takes a
                // plain ObjectNull.
                if (nulls != 0) return Failed("Several nulls in one member");
            }
            out->Members.emplace_back(info.Names[i], value);
        }
        return true;
    }

    // The elements of an array, runs of nulls included.
    bool ReadElements(std::int32_t length, int depth, NodePtr& array, const TypeInfo* primitive)
    {
        // The reservation is capped, so a large claimed length costs memory only as elements
        // really arrive.
        array->Elements.reserve(static_cast<std::size_t>(std::min(length, 1024)));
        int nulls = 0;
        for (std::int32_t i = 0; i < length; ++i) {
            NodePtr element;
            if (nulls > 0) {
                --nulls;
                element = std::make_shared<Node>();
            } else if (primitive) {
                if (!ReadPrimitive(primitive->Primitive, element)) return false;
            } else {
                if (!ReadRecord(depth + 1, element, nulls)) return false;
                // The run's first null is the element just read, so one is taken off. With length
                // 5 and a run of 3 at index 1, two remain for indexes 2 and 3, within the three
                // places left; a run of 5 would leave four and be refused.
                if (nulls > 0) --nulls;
                if (nulls > length - i - 1) return Failed("More nulls than the array holds");
            }
            array->Elements.push_back(element);
        }
        return true;
    }

    // One record in a value's place; nulls is set to the count of a run of nulls.
    bool ReadRecord(int depth, NodePtr& out, int& nulls)
    {
        // ReadRecord, ReadMembers and ReadElements call each other, and this limit bounds the call
        // stack.
        if (depth > MaxDepth) return Failed("Values nested deeper than " + std::to_string(MaxDepth));
        nulls = 0;
        std::uint8_t type = 0;
        // Library records may stand in front of any value. They are skipped, and the record behind
        // them is the value.
        for (;;) {
            if (!Counted() || !U8(type)) return false;
            if (type != BinaryLibrary) break;
            std::int32_t library = 0;
            std::string name;
            if (!I32(library) || !Text(name)) return false;
        }
        switch (type) {
        case ClassWithId: {
            std::int32_t id = 0, metadata = 0;
            if (!I32(id) || !I32(metadata)) return false;
            auto found = m_Classes.find(metadata);
            if (found == m_Classes.end()) return Failed("A class record of unknown metadata");
            // A copy, because nested records may add to m_Classes while these members are being
            // read.
            const ClassInfo info = found->second;
            return ReadMembers(info, id, depth, out);
        }
        case SystemClassWithMembersAndTypes:
        case ClassWithMembersAndTypes: {
            ClassInfo info;
            std::int32_t id = 0, library = 0;
            if (!ReadClassInfo(info, id)) return false;
            if (type == ClassWithMembersAndTypes && !I32(library)) return false;
            // Stored before the members are read, so that a nested record can already name this
            // class by id.
            m_Classes[id] = info;
            return ReadMembers(info, id, depth, out);
        }
        case BinaryObjectString: {
            std::int32_t id = 0;
            out = std::make_shared<Node>();
            out->Kind = Node::EKind::String;
            return I32(id) && Text(out->Text) && Register(id, out);
        }
        case MemberPrimitiveTyped: {
            std::uint8_t primitive = 0;
            return U8(primitive) && ReadPrimitive(primitive, out);
        }
        case MemberReference:
            out = std::make_shared<Node>();
            out->Kind = Node::EKind::Reference;
            return I32(out->Ref);
        case ObjectNull: out = std::make_shared<Node>(); return true;
        case ObjectNullMultiple256: {
            std::uint8_t count = 0;
            if (!U8(count)) return false;
            out = std::make_shared<Node>();
            nulls = count;
            return true;
        }
        case ObjectNullMultiple: {
            std::int32_t count = 0;
            if (!Count(count)) return false;
            out = std::make_shared<Node>();
            nulls = count;
            return true;
        }
        case ArraySinglePrimitive: {
            std::int32_t id = 0, length = 0;
            // Just a carrier for the element type: ReadElements looks at its Primitive field
            // alone.
            TypeInfo element{PrimitiveArray, 0};
            if (!I32(id) || !Count(length) || !U8(element.Primitive)) return false;
            // A primitive takes at least one byte, so a longer array can't be complete. The test
            // spares building elements until the data runs out.
            if (static_cast<std::size_t>(length) > Remaining()) return Failed("An array longer than the stream");
            out = std::make_shared<Node>();
            out->Kind = Node::EKind::Array;
            return Register(id, out) && ReadElements(length, depth, out, &element);
        }
        case ArraySingleObject:
        case ArraySingleString: {
            std::int32_t id = 0, length = 0;
            if (!I32(id) || !Count(length)) return false;
            out = std::make_shared<Node>();
            out->Kind = Node::EKind::Array;
            return Register(id, out) && ReadElements(length, depth, out, nullptr);
        }
        case BinaryArray: {
            std::int32_t id = 0, rank = 0, length = 0;
            std::uint8_t shape = 0;
            if (!I32(id) || !U8(shape) || !I32(rank)) return false;
            if (shape != 0 || rank != 1) return Failed("Only single-dimension arrays are read");
            if (!Count(length)) return false;
            ClassInfo element;
            // The element type is laid out like the type information of a class with one member.
            if (!ReadTypeInfo(element, 1)) return false;
            out = std::make_shared<Node>();
            out->Kind = Node::EKind::Array;
            if (element.Types[0].Type == Primitive && static_cast<std::size_t>(length) > Remaining())
                return Failed("An array longer than the stream");
            // Passing null makes ReadElements expect tagged records, as for the pairs of a
            // dictionary.
            return Register(id, out) &&
                   ReadElements(length, depth, out, element.Types[0].Type == Primitive ? &element.Types[0] : nullptr);
        }
        default: return Failed("An unexpected record type " + std::to_string(type));
        }
    }

    std::string_view m_Data;
    std::size_t m_Pos = 0;
    int m_Records = 0;
    std::map<std::int32_t, NodePtr> m_Objects;
    std::map<std::int32_t, ClassInfo> m_Classes;
};

// Gives the first member of that name, or a null pointer if there is none. A member holding a null
// value gives a Node of kind Null instead. The pointer is valid as long as the object is.
const Node* MemberOf(const Node& object, std::string_view name)
{
    for (const auto& [member, value] : object.Members)
        if (member == name) return value.get();
    return nullptr;
}

// Accepts a null pointer, so a missing member simply fails the test. Other integer types are
// refused and not converted.
bool IsInt32(const Node* node) { return node && node->Kind == Node::EKind::Primitive && node->PrimitiveType == Int32; }

// One member of the root as its layout kind says; false with the problem given otherwise.
bool Convert(StreamReader& reader, const NodePtr& raw, EMemberKind kind, MemberValue& out, std::string& problem)
{
    const auto refuse = [&problem](std::string text) {
        problem = std::move(text);
        return false;
    };
    out.Kind = kind;
    if (kind == EMemberKind::Int32) {
        if (!IsInt32(raw.get())) return refuse("not a 32-bit integer");
        out.Int = static_cast<std::int32_t>(raw->Integer);
        return true;
    }
    if (kind == EMemberKind::Bool) {
        if (!raw || raw->Kind != Node::EKind::Primitive || raw->PrimitiveType != Boolean)
            return refuse("not a boolean");
        out.Bool = raw->Integer != 0;
        return true;
    }
    const NodePtr node = reader.Resolve(raw, 0);
    if (!node) return refuse(reader.Error);
    // The optional stays empty, so a null remains a null when the record is written again.
    if (node->Kind == Node::EKind::Null) return true;
    if (kind == EMemberKind::String) {
        if (node->Kind != Node::EKind::String) return refuse("not a string");
        out.Text = node->Text;
        return true;
    }
    if (node->Kind != Node::EKind::Object) return refuse("not an object");
    if (kind == EMemberKind::Int32List) {
        const Node* size = MemberOf(*node, "_size");
        const Node* itemsMember = MemberOf(*node, "_items");
        if (!IsInt32(size) || !itemsMember) return refuse("not a list of 32-bit integers");
        // MemberOf gives a bare pointer while Resolve wants a shared one, hence the copied node.
        // Its children are shared, not duplicated.
        const NodePtr items = reader.Resolve(std::make_shared<Node>(*itemsMember), 0);
        if (!items || items->Kind != Node::EKind::Array) return refuse("a list without its item array");
        // The item array may be longer than the list, as it can hold spare room: with a size of 2
        // and four items, the first two are taken.
        if (size->Integer < 0 || size->Integer > static_cast<std::int64_t>(items->Elements.size()))
            return refuse("a list larger than its item array");
        // Makes the list present before filling it, so that a size of 0 gives an empty list and
        // not a null one.
        out.List.emplace();
        for (std::int64_t i = 0; i < size->Integer; ++i) {
            const Node* item = items->Elements[static_cast<std::size_t>(i)].get();
            if (!IsInt32(item)) return refuse("a list item that is not a 32-bit integer");
            out.List->push_back(static_cast<std::int32_t>(item->Integer));
        }
        return true;
    }
    out.Map.emplace();
    const Node* pairsMember = MemberOf(*node, "KeyValuePairs");
    // An empty dictionary is stored without this member, as WriteMap does it.
    if (!pairsMember) return true;
    const NodePtr pairs = reader.Resolve(std::make_shared<Node>(*pairsMember), 0);
    if (!pairs) return refuse(reader.Error);
    if (pairs->Kind == Node::EKind::Null) return true;
    if (pairs->Kind != Node::EKind::Array) return refuse("a dictionary without its pairs");
    for (const NodePtr& element : pairs->Elements) {
        // Pairs may stand in the array themselves or be references; Resolve handles both.
        const NodePtr pair = reader.Resolve(element, 0);
        if (!pair || pair->Kind != Node::EKind::Object) return refuse("a dictionary pair that is not an object");
        const Node* key = MemberOf(*pair, "key");
        const Node* value = MemberOf(*pair, "value");
        if (!IsInt32(key) || !IsInt32(value)) return refuse("a dictionary pair that is not of 32-bit integers");
        if (!out.Map->emplace(static_cast<std::int32_t>(key->Integer), static_cast<std::int32_t>(value->Integer))
                 .second)
            return refuse("a repeated dictionary key");
    }
    return true;
}

}  // namespace

std::string Write(std::string_view libraryName, const ClassRecord& record)
{
    StreamWriter writer;
    return writer.Write(libraryName, record);
}

// On refusal the result is empty and the reason goes to error, which may be null. On success error
// is left untouched.
std::optional<ClassRecord> Read(std::string_view bytes, std::string_view className, const Layout& layout,
                                std::string* error)
{
    const auto refuse = [error](const std::string& message) -> std::optional<ClassRecord> {
        if (error) *error = message;
        return std::nullopt;
    };
    if (bytes.size() > MaxStreamBytes)
        return refuse("The stream is larger than " + std::to_string(MaxStreamBytes) + " bytes");
    StreamReader reader(bytes);
    const NodePtr root = reader.Parse();
    if (!root) return refuse(reader.Error);
    if (root->Kind != Node::EKind::Object) return refuse("The root is not an object");
    if (root->ClassName != className)
        return refuse("The root is a " + root->ClassName + ", not a " + std::string(className));
    // With distinct names in the layout, equal counts together with the search below also rule out
    // members the layout doesn't know.
    if (root->Members.size() != layout.size())
        return refuse("The root holds " + std::to_string(root->Members.size()) + " members, not " +
                      std::to_string(layout.size()));
    ClassRecord record;
    record.ClassName = root->ClassName;
    // The result follows the order of the layout, whatever order the stream has.
    for (const auto& [name, kind] : layout) {
        NodePtr raw;
        // Counting instead of stopping at the first match is what reveals a repeated name.
        int found = 0;
        for (const auto& [member, value] : root->Members)
            if (member == name) {
                raw = value;
                ++found;
            }
        if (found != 1) return refuse("The member " + name + (found == 0 ? " is missing" : " is repeated"));
        Member member{name, {}};
        std::string problem;
        if (!Convert(reader, raw, kind, member.Value, problem)) return refuse("The member " + name + " is " + problem);
        record.Members.push_back(std::move(member));
    }
    return record;
}

}  // namespace BinaryObjectRecord
