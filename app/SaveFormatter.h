// The framework's object formatter: whole object graphs of registered record types written to and read from a
// memory stream, one length-framed graph per call. Reading accepts only the registered type asked for. Value types
// of the engine travel through surrogates: registered stand-ins with one named entry per component.
#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Math.h"
#include "foundation/MathTypes.h"
#include "model/ByteConverter.h"

namespace Orvo {

// A growable byte stream with a read and write position.
class MemoryStream {
public:
    // The capacity only reserves room: a new stream still has Length 0 and Position 0.
    explicit MemoryStream(std::size_t capacity = 0) { m_Buffer.reserve(capacity); }
    // Reads and writes share this one position. After a write it stands behind the new bytes, so
    // it must be set back before they can be read.
    std::size_t Position = 0;
    std::size_t Length() const { return m_Buffer.size(); }
    // This is the whole content, wherever Position stands.
    const std::string& Buffer() const { return m_Buffer; }
    // Overwrites what lies under the position and appends the rest. With 10 bytes held and
    // Position 8, writing 5 bytes replaces 2, appends 3 and leaves both Length and Position at 13.
    // The bytes must not be a view into this stream's own buffer, which may move as it grows.
    void Write(std::string_view bytes)
    {
        // A position past the end is legal: the gap is filled with zero bytes. This also keeps the
        // unsigned subtraction below from wrapping around.
        if (Position > m_Buffer.size()) m_Buffer.resize(Position);
        std::size_t overlap = std::min(bytes.size(), m_Buffer.size() - Position);
        m_Buffer.replace(Position, overlap, bytes.substr(0, overlap));
        m_Buffer.append(bytes.substr(overlap));
        Position += bytes.size();
    }
    // Returns a view into the buffer, not a copy, so it must be used or copied before the next
    // Write or Clear. Near the end it is shorter than asked: with 10 bytes held and Position 8, a
    // count of 5 gives 2 bytes.
    std::string_view Read(std::size_t count)
    {
        // At or past the end the result is empty and the position stays where it is.
        if (Position >= m_Buffer.size()) return {};
        count = std::min(count, m_Buffer.size() - Position);
        std::string_view out(m_Buffer.data() + Position, count);
        Position += count;
        return out;
    }
    void Clear()
    {
        m_Buffer.clear();
        // Without this, the next Write would first pad the emptied buffer with zeros up to the old
        // position.
        Position = 0;
    }

private:
    std::string m_Buffer;
};

// Marks a surrogate: the class that stands in and the engine type it serves.
struct ASurrogateAttribute {
    std::string SurrogateType;
    // A type_index has no default value, so this struct can't be default-constructed, and
    // operator[] can't be used to add one to a map.
    std::type_index TargetType;
};

// Stand-ins of the engine's value types.
struct Vector2Surrogate {
    static constexpr const char* SerializedTypeName = "Vector2";
    float x = 0, y = 0;
    static void DescribeLayout(ByteConverter::Layout<Vector2Surrogate>& l)
    {
        l.Member("x", &Vector2Surrogate::x);
        l.Member("y", &Vector2Surrogate::y);
    }
};
struct Vector3Surrogate {
    static constexpr const char* SerializedTypeName = "Vector3";
    float x = 0, y = 0, z = 0;
    static void DescribeLayout(ByteConverter::Layout<Vector3Surrogate>& l)
    {
        l.Member("x", &Vector3Surrogate::x);
        l.Member("y", &Vector3Surrogate::y);
        l.Member("z", &Vector3Surrogate::z);
    }
};
struct ColorSurrogate {
    static constexpr const char* SerializedTypeName = "Color";
    // Swapping two of these floats would still compile, but the codec would then store the
    // channels under each other's names.
    float r = 0, g = 0, b = 0, a = 0;
    static void DescribeLayout(ByteConverter::Layout<ColorSurrogate>& l)
    {
        l.Member("r", &ColorSurrogate::r);
        l.Member("g", &ColorSurrogate::g);
        l.Member("b", &ColorSurrogate::b);
        l.Member("a", &ColorSurrogate::a);
    }
};

struct Color32Surrogate {
    static constexpr const char* SerializedTypeName = "Color32";
    // Bytes, not floats as in ColorSurrogate. The codec's brace list rejects a wider non-constant
    // source type at compile time, since that would narrow.
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    static void DescribeLayout(ByteConverter::Layout<Color32Surrogate>& l)
    {
        l.Member("r", &Color32Surrogate::r);
        l.Member("g", &Color32Surrogate::g);
        l.Member("b", &Color32Surrogate::b);
        l.Member("a", &Color32Surrogate::a);
    }
};
struct QuaternionSurrogate {
    static constexpr const char* SerializedTypeName = "Quaternion";
    // The zeros are just a start value until Read fills the fields. They are not the identity
    // rotation, which has w = 1.
    float x = 0, y = 0, z = 0, w = 0;
    static void DescribeLayout(ByteConverter::Layout<QuaternionSurrogate>& l)
    {
        l.Member("x", &QuaternionSurrogate::x);
        l.Member("y", &QuaternionSurrogate::y);
        l.Member("z", &QuaternionSurrogate::z);
        l.Member("w", &QuaternionSurrogate::w);
    }
};
struct Vector4Surrogate {
    static constexpr const char* SerializedTypeName = "Vector4";
    // Same shape as QuaternionSurrogate, but kept as its own type with its own serialized name.
    float x = 0, y = 0, z = 0, w = 0;
    static void DescribeLayout(ByteConverter::Layout<Vector4Surrogate>& l)
    {
        l.Member("x", &Vector4Surrogate::x);
        l.Member("y", &Vector4Surrogate::y);
        l.Member("z", &Vector4Surrogate::z);
        l.Member("w", &Vector4Surrogate::w);
    }
};

// A map written as two arrays, "Keys" and "Values"; reading fails on missing keys, fewer values or a repeated key.
template <typename K, typename V>
struct DictionarySurrogate {
    static constexpr const char* KEYS = "Keys";
    static constexpr const char* VALUES = "Values";
    // The name is the same for every K and V, so it doesn't tell two kinds of dictionary apart.
    static constexpr const char* SerializedTypeName = "Dictionary";
    // Optional, so that a missing array differs from an empty one: an empty map has an empty Keys,
    // while no Keys at all is an error in To.
    std::optional<std::vector<K>> Keys;
    std::optional<std::vector<V>> Values;
    static void DescribeLayout(ByteConverter::Layout<DictionarySurrogate>& l)
    {
        l.Member(KEYS, &DictionarySurrogate::Keys);
        l.Member(VALUES, &DictionarySurrogate::Values);
    }
    static DictionarySurrogate From(const std::map<K, V>& map)
    {
        DictionarySurrogate s;
        // Both arrays are created even for an empty map. The push_back calls below also need them
        // to exist.
        s.Keys.emplace();
        s.Values.emplace();
        // The map is walked in ascending key order, so equal maps give equal arrays, and entry i
        // of Keys belongs to entry i of Values.
        for (const auto& [k, v] : map) {
            s.Keys->push_back(k);
            s.Values->push_back(v);
        }
        return s;
    }
    // Rebuilds the map by pairing equal indexes. Keys {1, 2} with Values {a} fails at index 1,
    // while surplus values are ignored.
    bool To(std::map<K, V>& map, std::string& error) const
    {
        if (!Keys) return (error = "a dictionary without keys"), false;
        // Filled aside and moved over at the end, so the caller's map keeps its old content when a
        // check fails.
        std::map<K, V> out;
        for (std::size_t i = 0; i < Keys->size(); ++i) {
            // Checked per key, so missing Values are accepted when Keys is empty.
            if (!Values || i >= Values->size()) return (error = "a dictionary key without a value"), false;
            if (!out.emplace((*Keys)[i], (*Values)[i]).second) return (error = "a repeated dictionary key"), false;
        }
        map = std::move(out);
        return true;
    }
};

// The templates here turn a typed graph into bytes and back, while the derived class decides how
// those bytes lie in the stream. The split is needed because a member template can't be virtual.
class ISaveFormatter {
public:
    virtual ~ISaveFormatter() = default;
    virtual MemoryStream* Stream() const = 0;
    virtual void SetStream(MemoryStream* stream) = 0;
    // A free slot for the container that uses the formatter.
    std::any UserData;

    // Writes one graph after the stream's position.
    template <typename T>
    bool Serialize(const T& graph, std::string* error = nullptr)
    {
        // The conversion is finished before the stream is touched, so a graph that can't be
        // converted writes nothing.
        auto bytes = ByteConverter::ObjectToByteArray(&graph);
        if (!bytes) return SetError(error, "the graph could not be written");
        // WriteGraph takes no error text, so a failure here returns false and leaves the caller's
        // error as it was.
        return WriteGraph(*bytes);
    }
    // Reads one graph of type T from the stream's position and leaves the stream after it; none (with the
    // reason) for another type, damaged bytes or the end of the stream.
    template <typename T>
    std::optional<T> Deserialize(std::string* error = nullptr)
    {
        std::string bytes;
        // Framing is dealt with first and the type second: ReadGraph gets the raw bytes of one
        // graph, then the converter turns them into a T. Either step can fail and is handed the
        // error pointer.
        if (!ReadGraph(bytes, error)) return std::nullopt;
        return ByteConverter::ByteArrayToObject<T>(bytes, error);
    }
    // True when the stream holds nothing more to read.
    virtual bool AtEnd() const = 0;

protected:
    virtual bool WriteGraph(std::string_view bytes) = 0;
    virtual bool ReadGraph(std::string& bytes, std::string* error) = 0;
    // Returns false so that callers can set the reason and leave in one statement; a null error
    // pointer is allowed.
    static bool SetError(std::string* error, const std::string& text)
    {
        if (error) *error = text;
        return false;
    }
};

// Borrows its stream and doesn't delete it, so the stream must outlive its use here or be replaced
// through SetStream.
class SaveFormatter : public ISaveFormatter {
public:
    // The result is dropped: the call just makes sure the shared surrogate map is asked for as
    // soon as a formatter exists.
    explicit SaveFormatter(MemoryStream* stream) : m_stream(stream) { GetSurrogates(); }
    MemoryStream* Stream() const override { return m_stream; }
    void SetStream(MemoryStream* stream) override { m_stream = stream; }
    // Having no stream counts as the end. The comparison is >= because Position is public and may
    // stand beyond Length.
    bool AtEnd() const override { return !m_stream || m_stream->Position >= m_stream->Length(); }

    // The marked surrogates by target type, built on first use and shared by every formatter.
    static const std::map<std::type_index, ASurrogateAttribute>& GetSurrogates();

protected:
    bool WriteGraph(std::string_view bytes) override;
    bool ReadGraph(std::string& bytes, std::string* error) override;

private:
    MemoryStream* m_stream;
};

}  // namespace Orvo

// The engine's value types are written through their surrogates.
template <>
struct ByteConverter::Codec<engine::Vector2, void> {
    static void Write(Writer& w, const engine::Vector2& v) { Codec<Orvo::Vector2Surrogate>::Write(w, {v.x, v.y}); }
    static bool Read(Reader& r, engine::Vector2& v)
    {
        Orvo::Vector2Surrogate s;
        if (!Codec<Orvo::Vector2Surrogate>::Read(r, s)) return false;
        v = engine::Vector2(s.x, s.y);
        return true;
    }
};
// C++ requires such a specialization to be declared before its first use for the type, so code
// that converts engine::Vector3 needs this header included first.
template <>
struct ByteConverter::Codec<engine::Vector3, void> {
    static void Write(Writer& w, const engine::Vector3& v) { Codec<Orvo::Vector3Surrogate>::Write(w, {v.x, v.y, v.z}); }
    static bool Read(Reader& r, engine::Vector3& v)
    {
        Orvo::Vector3Surrogate s;
        if (!Codec<Orvo::Vector3Surrogate>::Read(r, s)) return false;
        v = engine::Vector3(s.x, s.y, s.z);
        return true;
    }
};
template <>
struct ByteConverter::Codec<Orvo::Color, void> {
    static void Write(Writer& w, const Orvo::Color& v) { Codec<Orvo::ColorSurrogate>::Write(w, {v.r, v.g, v.b, v.a}); }
    static bool Read(Reader& r, Orvo::Color& v)
    {
        Orvo::ColorSurrogate s;
        if (!Codec<Orvo::ColorSurrogate>::Read(r, s)) return false;
        // Copied by name here, while the codecs below assign a brace list and so rely on the field
        // order of the target type.
        v.r = s.r;
        v.g = s.g;
        v.b = s.b;
        v.a = s.a;
        return true;
    }
};
template <>
struct ByteConverter::Codec<Orvo::Color32, void> {
    static void Write(Writer& w, const Orvo::Color32& v)
    {
        Codec<Orvo::Color32Surrogate>::Write(w, {v.r, v.g, v.b, v.a});
    }
    static bool Read(Reader& r, Orvo::Color32& v)
    {
        Orvo::Color32Surrogate s;
        if (!Codec<Orvo::Color32Surrogate>::Read(r, s)) return false;
        // The list must follow the field order of Orvo::Color32, just as the one in Write follows
        // that of the surrogate.
        v = {s.r, s.g, s.b, s.a};
        return true;
    }
};
template <>
struct ByteConverter::Codec<Orvo::Quaternion, void> {
    static void Write(Writer& w, const Orvo::Quaternion& v)
    {
        Codec<Orvo::QuaternionSurrogate>::Write(w, {v.x, v.y, v.z, v.w});
    }
    static bool Read(Reader& r, Orvo::Quaternion& v)
    {
        Orvo::QuaternionSurrogate s;
        if (!Codec<Orvo::QuaternionSurrogate>::Read(r, s)) return false;
        // The components are taken over as stored; nothing is normalized here.
        v = {s.x, s.y, s.z, s.w};
        return true;
    }
};
template <>
struct ByteConverter::Codec<Orvo::Vector4, void> {
    static void Write(Writer& w, const Orvo::Vector4& v)
    {
        Codec<Orvo::Vector4Surrogate>::Write(w, {v.x, v.y, v.z, v.w});
    }
    static bool Read(Reader& r, Orvo::Vector4& v)
    {
        Orvo::Vector4Surrogate s;
        if (!Codec<Orvo::Vector4Surrogate>::Read(r, s)) return false;
        v = {s.x, s.y, s.z, s.w};
        return true;
    }
};
