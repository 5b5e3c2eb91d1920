// The object codec for settings records: a strict binary form for registered record types only.
// A record type registers by declaring its layout:
//     static constexpr const char* SerializedTypeName = "QV_GameInfoData";
//     static void DescribeLayout(ByteConverter::Layout<QV_GameInfoData>& layout) {
//         layout.Member("GameName", &QV_GameInfoData::GameName); ... }
// Members may be bools, integers, enumerations, floats, doubles, strings, optionals, lists and ordered maps of
// these, and other registered records. Reading refuses any other type name, an unknown or repeated member, a
// value of the wrong kind, a length beyond the input, nesting deeper than MaxDepth and trailing bytes.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/Log.h"

// Turns registered records into a tagged byte stream and reads them back. ObjectToByteArray writes
// the magic bytes and hands the record to its Codec; the codecs are chosen by member type at
// compile time and recurse through lists, maps, optionals and inner records. ByteArrayToObject
// follows the same path over one Reader, which carries the position, the depth and the first
// error. A false from any codec's Read ends the whole read, so a half-filled object is not
// returned.
class ByteConverter {
public:
    static constexpr int MaxDepth = 32;
    static constexpr std::uint32_t MaxLength = 16u * 1024u * 1024u;
    // Has no terminating zero, so its length must come from sizeof; a string_view built from the
    // pointer alone would run past the array.
    static constexpr const char Magic[4] = {'S', 'W', 'O', '1'};

    // These numbers go into the stream, so changing one makes bytes already written unreadable.
    // Null is written only for an empty optional.
    enum class Tag : std::uint8_t {
        Null = 0,
        Bool = 1,
        Int = 2,
        Float = 4,
        Double = 5,
        String = 6,
        List = 7,
        Map = 8,
        Object = 16,
    };

    class Writer {
    public:
        std::string Bytes;
        void Byte(std::uint8_t b) { Bytes += static_cast<char>(b); }
        // Seven bits per byte, lowest first, with the top bit set while more follow: 300 becomes
        // AC 02, and values under 128 take one byte.
        void Varint(std::uint64_t v)
        {
            while (v >= 0x80) {
                Byte(static_cast<std::uint8_t>(v | 0x80));
                v >>= 7;
            }
            Byte(static_cast<std::uint8_t>(v));
        }
        // Folds the sign into the lowest bit so that small negatives stay short: 0, -1, 1, -2
        // become 0, 1, 2, 3. A plain cast of -1 would take ten bytes.
        void SignedVarint(std::int64_t v)
        {
            Varint((static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63));
        }
        void Text(std::string_view s)
        {
            Varint(s.size());
            Bytes.append(s);
        }
        template <typename F>
        void Fixed(F value)
        {
            char raw[sizeof(F)];
            std::memcpy(raw, &value, sizeof(F));
            Bytes.append(raw, sizeof(F));
        }
    };

    // Walks the input without copying it, so the bytes must outlive the Reader. A read that
    // returns false has recorded an error, and its output argument must not be used.
    class Reader {
    public:
        Reader(std::string_view input) : m_Data(input) {}
        std::string Error;
        // Raised by the list, map and record codecs on entry and lowered only on success; a failed
        // read is abandoned, so the leftover count does not matter.
        int Depth = 0;

        // Keeps only the first message, the one nearest the cause. The result is false in every
        // case, so callers can return it directly. The position is where reading stopped: for a
        // wrong tag, one past it.
        bool Fail(const std::string& message)
        {
            if (Error.empty()) {
                Error = message + " (at byte " + std::to_string(m_Pos) + ")";
            }
            return false;
        }
        std::size_t Remaining() const { return m_Data.size() - m_Pos; }
        bool AtEnd() const { return m_Pos == m_Data.size(); }
        bool Byte(std::uint8_t& b)
        {
            if (AtEnd()) {
                return Fail("Truncated input");
            }
            b = static_cast<std::uint8_t>(m_Data[m_Pos++]);
            return true;
        }
        // Takes ten bytes at most, as the shift runs from 0 to 63 in sevens; a tenth byte with its
        // top bit set is refused. AC 02 gives 0x2C + (2 << 7) = 300.
        bool Varint(std::uint64_t& v)
        {
            v = 0;
            for (int shift = 0; shift < 64; shift += 7) {
                std::uint8_t b;
                if (!Byte(b)) {
                    return false;
                }
                v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
                if ((b & 0x80) == 0) {
                    return true;
                }
            }
            return Fail("Malformed varint");
        }
        bool SignedVarint(std::int64_t& v)
        {
            std::uint64_t u;
            if (!Varint(u)) {
                return false;
            }
            // Undoes the folding: 3 gives 1 ^ -1 = -2, and 4 gives 2 ^ 0 = 2.
            v = static_cast<std::int64_t>(u >> 1) ^ -static_cast<std::int64_t>(u & 1);
            return true;
        }
        // A length that fits both the limit and what is left of the input.
        bool Length(std::uint64_t& n)
        {
            if (!Varint(n)) {
                return false;
            }
            // Compared while still 64 bits wide, before any cast to size_t or addition to m_Pos.
            // With 10 bytes left, 11 is refused although it is far below MaxLength.
            if (n > MaxLength || n > Remaining()) {
                return Fail("Length " + std::to_string(n) + " past the end");
            }
            return true;
        }
        bool Text(std::string& s)
        {
            std::uint64_t n;
            if (!Length(n)) {
                return false;
            }
            s.assign(m_Data.substr(m_Pos, static_cast<std::size_t>(n)));
            m_Pos += static_cast<std::size_t>(n);
            return true;
        }
        template <typename F>
        bool Fixed(F& value)
        {
            if (Remaining() < sizeof(F)) {
                return Fail("Truncated input");
            }
            std::memcpy(&value, m_Data.data() + m_Pos, sizeof(F));
            m_Pos += sizeof(F);
            return true;
        }
        // Consumes the byte even when it does not match, which is why the optional codec looks
        // ahead through a copy instead of calling this.
        bool Expect(Tag tag)
        {
            std::uint8_t b;
            if (!Byte(b)) {
                return false;
            }
            if (b != static_cast<std::uint8_t>(tag)) {
                return Fail("Unexpected value kind " + std::to_string(b) + " where " +
                            std::to_string(static_cast<int>(tag)) + " was expected");
            }
            return true;
        }
        bool Raw(std::string_view expected)
        {
            if (Remaining() < expected.size() || m_Data.substr(m_Pos, expected.size()) != expected) {
                return Fail("Not an object stream");
            }
            m_Pos += expected.size();
            return true;
        }

    private:
        std::string_view m_Data;
        // Never passes m_Data.size(): each advance follows a check of what is left, which keeps
        // the subtraction in Remaining from wrapping.
        std::size_t m_Pos = 0;
    };

    template <typename T>
    class Layout {
    public:
        struct Entry {
            std::string Name;
            std::function<void(Writer&, const T&)> Write;
            std::function<bool(Reader&, T&)> Read;
        };
        // The order of these calls is the order in which members are written; reading goes by
        // name. The pointer to member is captured by value because the lambdas outlive this call.
        template <typename M>
        void Member(std::string name, M T::*member)
        {
            m_Entries.push_back(Entry{std::move(name),
                                      [member](Writer& w, const T& object) { Codec<M>::Write(w, object.*member); },
                                      [member](Reader& r, T& object) { return Codec<M>::Read(r, object.*member); }});
        }
        const std::vector<Entry>& Entries() const { return m_Entries; }

    private:
        std::vector<Entry> m_Entries;
    };

    // True when T offers both the name and the DescribeLayout call. It also enables the record
    // codec below, so a struct lacking either does not compile as a member.
    template <typename T>
    static constexpr bool IsRegistered = requires(Layout<T>& layout)
    {
        {
            T::SerializedTypeName
            } -> std::convertible_to<const char*>;
        T::DescribeLayout(layout);
    };

    // Null for a missing object.
    template <typename T>
    static std::optional<std::string> ObjectToByteArray(const T* object)
    {
        static_assert(IsRegistered<T>, "only registered record types are written");
        if (object == nullptr) {
            return std::nullopt;
        }
        Writer w;
        w.Bytes.append(Magic, sizeof Magic);
        Codec<T>::Write(w, *object);
        // Bytes is a member of a local, not a local itself, so without std::move the string would
        // be copied.
        return std::move(w.Bytes);
    }

    // The record the bytes hold, or nothing (with the error logged and given) when they do not hold exactly a T.
    template <typename T>
    static std::optional<T> ByteArrayToObject(std::string_view arrBytes, std::string* error = nullptr)
    {
        static_assert(IsRegistered<T>, "only registered record types are read");
        Reader r(arrBytes);
        // Value-initialised because a stream may leave members out: those keep the defaults they
        // get here.
        T object{};
        // Checks the magic, one record and the end of input in that order. Fail returns false, so
        // its negation sends trailing bytes into the error branch.
        if (!r.Raw(std::string_view(Magic, sizeof Magic)) || !Codec<T>::Read(r, object) ||
            (!r.AtEnd() && !r.Fail("Trailing bytes after the object"))) {
            Orvo::Log::Error("ByteConverter.ByteArrayToObject: " + r.Error, Orvo::GameLogTags::Serialization);
            if (error) {
                *error = r.Error;
            }
            return std::nullopt;
        }
        return object;
    }

private:
    // Declared without a body, so a type with no specialisation is refused at compile time. Enable
    // lets the integer and record codecs each claim a whole group of types.
    template <typename V, typename Enable = void>
    struct Codec;

    template <typename T>
    static const Layout<T>& LayoutOf()
    {
        // Built once, on first use, and not changed afterwards, so the entry pointers that Find
        // returns stay valid.
        static const Layout<T> layout = [] {
            Layout<T> l;
            T::DescribeLayout(l);
            return l;
        }();
        return layout;
    }
};

// bool
template <>
struct ByteConverter::Codec<bool> {
    static void Write(Writer& w, bool v)
    {
        w.Byte(static_cast<std::uint8_t>(Tag::Bool));
        w.Byte(v ? 1 : 0);
    }
    static bool Read(Reader& r, bool& v)
    {
        std::uint8_t b;
        if (!r.Expect(Tag::Bool) || !r.Byte(b)) {
            return false;
        }
        // Only 0 and 1 pass; without this check 2 would quietly read as false.
        if (b > 1) {
            return r.Fail("Bool value " + std::to_string(b));
        }
        v = b == 1;
        return true;
    }
};

// Integers and enumerations, range-checked on reading.
template <typename V>
struct ByteConverter::Codec<
    V, std::enable_if_t<(std::is_integral_v<V> && !std::is_same_v<V, bool>) || std::is_enum_v<V>>> {
    using Int = typename std::conditional_t<std::is_enum_v<V>, std::underlying_type<V>, std::type_identity<V>>::type;
    static void Write(Writer& w, V v)
    {
        w.Byte(static_cast<std::uint8_t>(Tag::Int));
        w.SignedVarint(static_cast<std::int64_t>(static_cast<Int>(v)));
    }
    // Integers of all widths share one tag and encoding, so a member can be widened without
    // changing its bytes. The range checked is that of Int, for an enumeration its underlying
    // type: 300 is refused for a uint8_t.
    static bool Read(Reader& r, V& v)
    {
        std::int64_t raw;
        if (!r.Expect(Tag::Int) || !r.SignedVarint(raw)) {
            return false;
        }
        if constexpr (std::is_unsigned_v<Int>) {
            // The sign test is needed as well: cast to uint64_t, -1 becomes the largest value and
            // would pass the limit of a 64-bit Int.
            if (raw < 0 || static_cast<std::uint64_t>(raw) > std::numeric_limits<Int>::max()) {
                return r.Fail("Integer out of range");
            }
        } else {
            if (raw < std::numeric_limits<Int>::min() || raw > std::numeric_limits<Int>::max()) {
                return r.Fail("Integer out of range");
            }
        }
        v = static_cast<V>(static_cast<Int>(raw));
        return true;
    }
};

// Float and Double have separate tags and are not converted into each other, so changing a member
// from one to the other makes its written bytes unreadable.
template <>
struct ByteConverter::Codec<float> {
    static void Write(Writer& w, float v)
    {
        w.Byte(static_cast<std::uint8_t>(Tag::Float));
        w.Fixed(v);
    }
    static bool Read(Reader& r, float& v) { return r.Expect(Tag::Float) && r.Fixed(v); }
};

template <>
struct ByteConverter::Codec<double> {
    static void Write(Writer& w, double v)
    {
        w.Byte(static_cast<std::uint8_t>(Tag::Double));
        w.Fixed(v);
    }
    static bool Read(Reader& r, double& v) { return r.Expect(Tag::Double) && r.Fixed(v); }
};

template <>
struct ByteConverter::Codec<std::string> {
    static void Write(Writer& w, const std::string& v)
    {
        w.Byte(static_cast<std::uint8_t>(Tag::String));
        w.Text(v);
    }
    static bool Read(Reader& r, std::string& v) { return r.Expect(Tag::String) && r.Text(v); }
};

template <typename V>
struct ByteConverter::Codec<std::optional<V>> {
    // A present value is written as a plain V with no marker, so making a member optional keeps
    // its written bytes readable.
    static void Write(Writer& w, const std::optional<V>& v)
    {
        if (v) {
            Codec<V>::Write(w, *v);
        } else {
            w.Byte(static_cast<std::uint8_t>(Tag::Null));
        }
    }
    static bool Read(Reader& r, std::optional<V>& v)
    {
        // Peek through a copy: a null tag is one byte.
        Reader probe = r;
        std::uint8_t b;
        if (!probe.Byte(b)) {
            return r.Fail("Truncated input");
        }
        if (b == static_cast<std::uint8_t>(Tag::Null)) {
            // Moves r past the Null byte. In the other case r still stands before the tag, which
            // the codec of V has to read itself.
            r = probe;
            v.reset();
            return true;
        }
        V value{};
        if (!Codec<V>::Read(r, value)) {
            return false;
        }
        v = std::move(value);
        return true;
    }
};

template <typename V>
struct ByteConverter::Codec<std::vector<V>> {
    static void Write(Writer& w, const std::vector<V>& list)
    {
        w.Byte(static_cast<std::uint8_t>(Tag::List));
        w.Varint(list.size());
        for (const V& v : list) {
            Codec<V>::Write(w, v);
        }
    }
    static bool Read(Reader& r, std::vector<V>& list)
    {
        std::uint64_t count;
        // Every element takes at least one byte, so the count is bounded by the input left.
        if (!r.Expect(Tag::List) || !r.Length(count)) {
            return false;
        }
        if (++r.Depth > MaxDepth) {
            return r.Fail("Values nested deeper than " + std::to_string(MaxDepth));
        }
        // Drops whatever the member's default held, so the elements read are not appended to it.
        list.clear();
        list.reserve(static_cast<std::size_t>(count));
        for (std::uint64_t i = 0; i < count; ++i) {
            V v{};
            if (!Codec<V>::Read(r, v)) {
                return false;
            }
            list.push_back(std::move(v));
        }
        --r.Depth;
        return true;
    }
};

template <typename K, typename V>
struct ByteConverter::Codec<std::map<K, V>> {
    static void Write(Writer& w, const std::map<K, V>& map)
    {
        w.Byte(static_cast<std::uint8_t>(Tag::Map));
        w.Varint(map.size());
        for (const auto& [k, v] : map) {
            Codec<K>::Write(w, k);
            Codec<V>::Write(w, v);
        }
    }
    static bool Read(Reader& r, std::map<K, V>& map)
    {
        std::uint64_t count;
        if (!r.Expect(Tag::Map) || !r.Length(count)) {
            return false;
        }
        if (++r.Depth > MaxDepth) {
            return r.Fail("Values nested deeper than " + std::to_string(MaxDepth));
        }
        map.clear();
        for (std::uint64_t i = 0; i < count; ++i) {
            K k{};
            V v{};
            if (!Codec<K>::Read(r, k) || !Codec<V>::Read(r, v)) {
                return false;
            }
            // For a key already present emplace keeps the first entry and reports false; the input
            // is then refused rather than the second value dropped.
            if (!map.emplace(std::move(k), std::move(v)).second) {
                return r.Fail("Repeated map key");
            }
        }
        --r.Depth;
        return true;
    }
};

// A registered record: its type name, then its members by name.
template <typename T>
struct ByteConverter::Codec<T, std::enable_if_t<ByteConverter::IsRegistered<T>>> {
    // A record named Ab with one int member N = 5 gives 16, 2 A b, 1, 1 N, 2 10: tag, type name,
    // member count, member name, then the Int tag and 5 folded to 10.
    static void Write(Writer& w, const T& object)
    {
        const auto& entries = LayoutOf<T>().Entries();
        w.Byte(static_cast<std::uint8_t>(Tag::Object));
        w.Text(T::SerializedTypeName);
        w.Varint(entries.size());
        for (const auto& entry : entries) {
            w.Text(entry.Name);
            entry.Write(w, object);
        }
    }
    // Members may come in any order and may be fewer than the layout has; those left out keep the
    // value the object had on entry.
    static bool Read(Reader& r, T& object)
    {
        std::string typeName;
        if (!r.Expect(Tag::Object) || !r.Text(typeName)) {
            return false;
        }
        // Types are resolved by their name alone.
        if (typeName != T::SerializedTypeName) {
            return r.Fail("Unexpected type " + typeName + " where " + T::SerializedTypeName + " was expected");
        }
        if (++r.Depth > MaxDepth) {
            return r.Fail("Values nested deeper than " + std::to_string(MaxDepth));
        }
        const auto& entries = LayoutOf<T>().Entries();
        std::uint64_t count;
        if (!r.Varint(count)) {
            return false;
        }
        // Names must be known and distinct, so a larger count could not succeed; it is refused
        // before the loop.
        if (count > entries.size()) {
            return r.Fail("More members than " + std::string(T::SerializedTypeName) + " has");
        }
        std::set<std::string> seen;
        for (std::uint64_t i = 0; i < count; ++i) {
            std::string name;
            if (!r.Text(name)) {
                return false;
            }
            const auto* entry = Find(entries, name);
            if (entry == nullptr) {
                return r.Fail("Unexpected member " + name + " of " + T::SerializedTypeName);
            }
            if (!seen.insert(name).second) {
                return r.Fail("Repeated member " + name);
            }
            if (!entry->Read(r, object)) {
                return false;
            }
        }
        --r.Depth;
        return true;
    }

private:
    template <typename Entries>
    static const typename Entries::value_type* Find(const Entries& entries, const std::string& name)
    {
        for (const auto& entry : entries) {
            if (entry.Name == name) {
                return &entry;
            }
        }
        return nullptr;
    }
};
