/*
 * Covers the save format from whole blocks down to its helpers: a header graph followed by a data
 * graph, plain or gzip-compressed, written from and read into a container. Small record types
 * describe their own layout and carry the type name that the reader compares with the type it was
 * asked for. The tests first take blocks through a full round trip, then feed in wrong types, cut
 * streams and altered bytes. Dictionary surrogates, save paths, version texts and header flags are
 * checked last.
 */
#include <gtest/gtest.h>

#include <typeindex>

#include "app/SaveFileSystem.h"
#include "foundation/LogLines.h"

using namespace Orvo;

namespace {

// The serialized name identifies the record in the stream, and DescribeLayout ties each stored
// member name to its field. A field left out of the layout would not travel.
struct Payload {
    static constexpr const char* SerializedTypeName = "Test.Payload";
    int Score = 0;
    engine::Vector3 Position;
    Color Tint;
    std::vector<std::string> Names;
    static void DescribeLayout(ByteConverter::Layout<Payload>& l)
    {
        l.Member("Score", &Payload::Score);
        l.Member("Position", &Payload::Position);
        l.Member("Tint", &Payload::Tint);
        l.Member("Names", &Payload::Names);
    }
};

// Has a valid layout of its own, so refusing it comes down to its being the wrong type and not to
// an unknown one.
struct Stranger {
    static constexpr const char* SerializedTypeName = "Test.Stranger";
    int Value = 0;
    static void DescribeLayout(ByteConverter::Layout<Stranger>& l) { l.Member("Value", &Stranger::Value); }
};

// Every value type of the engine that travels through a surrogate.
struct Values {
    static constexpr const char* SerializedTypeName = "Test.Values";
    engine::Vector2 Flat;
    engine::Vector3 Position;
    Color Tint;
    Color32 Packed;
    Quaternion Turn;
    Vector4 Plane;
    static void DescribeLayout(ByteConverter::Layout<Values>& l)
    {
        l.Member("Flat", &Values::Flat);
        l.Member("Position", &Values::Position);
        l.Member("Tint", &Values::Tint);
        l.Member("Packed", &Values::Packed);
        l.Member("Turn", &Values::Turn);
        l.Member("Plane", &Values::Plane);
    }
};

// The same record with a colour of whole numbers where the bytes go.
struct WideColour {
    // Sharing the name "Color32" makes the stream look like the real colour, while the int
    // components can hold values that a byte cannot.
    static constexpr const char* SerializedTypeName = "Color32";
    int r = 0, g = 0, b = 0, a = 0;
    static void DescribeLayout(ByteConverter::Layout<WideColour>& l)
    {
        l.Member("r", &WideColour::r);
        l.Member("g", &WideColour::g);
        l.Member("b", &WideColour::b);
        l.Member("a", &WideColour::a);
    }
};
struct WideValues {
    // Also named "Test.Values", so its stream is accepted as Values up to the point where the
    // colour's components are converted.
    static constexpr const char* SerializedTypeName = "Test.Values";
    engine::Vector2 Flat;
    engine::Vector3 Position;
    Color Tint;
    WideColour Packed;
    Quaternion Turn;
    Vector4 Plane;
    static void DescribeLayout(ByteConverter::Layout<WideValues>& l)
    {
        l.Member("Flat", &WideValues::Flat);
        l.Member("Position", &WideValues::Position);
        l.Member("Tint", &WideValues::Tint);
        l.Member("Packed", &WideValues::Packed);
        l.Member("Turn", &WideValues::Turn);
        l.Member("Plane", &WideValues::Plane);
    }
};

class PayloadContainer : public SaveContainer {
public:
    PayloadContainer() : SaveContainer("slot") { InitHeader(); }
    Payload Data;
    bool Loaded = false;
    // A revision of -1 means none: the version text becomes "1.4.2", with no fourth part.
    std::optional<SaveHeader::Version> CurrentVersion() const override { return SaveHeader::Version{1, 4, 2, -1}; }
    bool SaveData(ISaveFormatter& f) override { return f.Serialize(Data); }
    // Data and Loaded change only after a complete read, so a failed load leaves the container as
    // it was.
    bool LoadData(ISaveFormatter& f) override
    {
        auto read = f.Deserialize<Payload>();
        if (!read) return false;
        Data = *read;
        Loaded = true;
        return true;
    }
    // Waits a frame before loading, so the routine needs more than one step. The result of
    // LoadData is not passed on; Loaded tells whether it worked.
    engine::Task LoadDataRoutine(ISaveFormatter& f) override
    {
        co_await engine::WaitForFrame();
        LoadData(f);
    }
};

Payload Sample()
{
    Payload p;
    p.Score = 42;
    p.Position = engine::Vector3(1, 2, 3);
    p.Tint = Color{1.f, 0.5f, 0.f, 0.25f};
    p.Names = {"alpha", "beta"};
    return p;
}

// Gives the bytes of the data graph alone. Taking their length from that of a plain block gives
// the position where the header ends.
std::string GraphBytes(const Payload& p)
{
    MemoryStream s;
    SaveFormatter f(&s);
    f.Serialize(p);
    return s.Buffer();
}

}  // namespace

TEST(SaveFileSystem, PlainAndCompressedBlocksRoundTrip)
{
    LogLines log;
    SaveFileSystem fs;
    PayloadContainer out;
    out.Data = Sample();
    const std::string* buffer = nullptr;
    std::size_t length = 0;
    ASSERT_TRUE(fs.Serialize(buffer, length, out, SaveHeader::Flags{}));
    // The block is copied because the returned buffer is reused by the next Serialize.
    const std::string plain = buffer->substr(0, length);
    EXPECT_EQ(out.Header()->m_version.m_string, "1.4.2");
    EXPECT_EQ(fs.LastReadPosition, 0);
    // Header graph, then the data graph in the same encoding.
    EXPECT_EQ(plain.substr(plain.size() - GraphBytes(out.Data).size()), GraphBytes(out.Data));

    PayloadContainer in;
    ASSERT_TRUE(fs.DeserializeHeader(in, plain));
    // Reading the header stops exactly where the data graph begins and loads none of the data.
    EXPECT_EQ(fs.LastReadPosition, static_cast<std::int64_t>(plain.size() - GraphBytes(out.Data).size()));
    EXPECT_EQ(in.Header()->m_name, "slot");
    EXPECT_FALSE(in.Loaded);
    ASSERT_TRUE(fs.Deserialize(in, plain));
    EXPECT_EQ(in.Data.Score, 42);
    EXPECT_EQ(in.Data.Position.z, 3.f);
    EXPECT_EQ(in.Data.Tint, (Color{1.f, 0.5f, 0.f, 0.25f}));
    EXPECT_EQ(in.Data.Names, (std::vector<std::string>{"alpha", "beta"}));

    SaveHeader::Flags compressed;
    compressed.SetFlag(SaveHeader::COMPRESSED, true);
    ASSERT_TRUE(fs.Serialize(buffer, length, out, compressed));
    const std::string zipped = buffer->substr(0, length);
    PayloadContainer probe;
    // The header can be read from the compressed block too, because only the data after it is
    // zipped.
    ASSERT_TRUE(fs.DeserializeHeader(probe, zipped));
    const auto afterHeader = static_cast<std::size_t>(fs.LastReadPosition);
    EXPECT_EQ(static_cast<unsigned char>(zipped[afterHeader]), 0x1F);  // gzip magic
    EXPECT_EQ(static_cast<unsigned char>(zipped[afterHeader + 1]), 0x8B);
    MemoryStream gz, unzipped;
    gz.Write(std::string_view(zipped).substr(afterHeader));
    // Writing leaves the position at the end, so the stream is rewound before it is decompressed.
    gz.Position = 0;
    ASSERT_TRUE(SaveFileSystem::DecompressTo(gz, unzipped));
    EXPECT_EQ(unzipped.Buffer(), GraphBytes(out.Data));

    PayloadContainer viaRoutine;
    engine::Task routine = fs.DeserializeRoutine(viaRoutine, zipped);
    EXPECT_FALSE(viaRoutine.Loaded);  // nothing runs before the first step
    // The limit of 5 steps keeps a routine that never finishes from hanging the test.
    for (int i = 0; i < 5 && !routine.IsDone(); ++i) routine.Step();
    EXPECT_TRUE(viaRoutine.Loaded);
    EXPECT_EQ(viaRoutine.Data.Names.size(), 2u);
    EXPECT_EQ(log.Count("[ERROR"), 0);
}

TEST(SaveFileSystem, ReadsOnlyTheRegisteredTypesItIsAskedFor)
{
    LogLines log;
    SaveFileSystem fs;
    // A block whose first graph is not a header.
    MemoryStream s;
    SaveFormatter f(&s);
    // The graph itself is well formed; the read fails because a header was expected first.
    f.Serialize(Stranger{7});
    PayloadContainer in;
    EXPECT_FALSE(fs.Deserialize(in, s.Buffer()));
    EXPECT_FALSE(in.Loaded);
    // An empty block has no header at all.
    log.lines.clear();
    EXPECT_FALSE(fs.DeserializeHeader(in, ""));
    EXPECT_EQ(log.Count("Loading: invalid header"), 1);

    // The data asked for as another registered type is refused; damaged bytes and a cut stream too.
    MemoryStream data;
    SaveFormatter df(&data);
    df.Serialize(Sample());
    data.Position = 0;
    std::string error;
    // The bytes are intact, and the refusal comes from comparing the stored type name with the one
    // asked for.
    EXPECT_FALSE(df.Deserialize<Stranger>(&error));
    EXPECT_NE(error.find("Unexpected type"), std::string::npos);
    MemoryStream cut;
    // Dropping the last three bytes leaves a stream that starts correctly but ends too early,
    // which must fail and not give a half-filled record.
    cut.Write(std::string_view(data.Buffer()).substr(0, data.Length() - 3));
    cut.Position = 0;
    SaveFormatter cf(&cut);
    EXPECT_FALSE(cf.Deserialize<Payload>());

    // A corrupt gzip body fails the read.
    PayloadContainer out;
    SaveHeader::Flags compressed;
    compressed.SetFlag(SaveHeader::COMPRESSED, true);
    const std::string* buffer = nullptr;
    std::size_t length = 0;
    ASSERT_TRUE(fs.Serialize(buffer, length, out, compressed));
    std::string broken = buffer->substr(0, length);
    // A gzip stream ends with a 4-byte checksum and a 4-byte length, so the sixth byte from the
    // end belongs to the checksum. The compressed data still unpacks, and only checking the sum
    // reveals the change.
    broken[broken.size() - 6] ^= 0x55;
    EXPECT_FALSE(fs.Deserialize(in, broken));

    // The returned buffer is the stream's own storage: a second write reuses it.
    const std::string* first = nullptr;
    fs.Serialize(first, length, out, SaveHeader::Flags{});
    const std::string* second = nullptr;
    fs.Serialize(second, length, out, SaveHeader::Flags{});
    // Equal pointers mean that the second call has overwritten what the first one returned, so a
    // caller must copy a block to keep it.
    EXPECT_EQ(first, second);
}

// Each value type comes back component for component; a colour byte beyond 255 is refused, not wrapped.
TEST(SaveFileSystem, TheEngineValueTypesComeBackThroughTheirSurrogates)
{
    for (const std::type_index type :
         {std::type_index(typeid(engine::Vector2)), std::type_index(typeid(engine::Vector3)),
          std::type_index(typeid(Color)), std::type_index(typeid(Color32)), std::type_index(typeid(Quaternion)),
          std::type_index(typeid(Vector4))})
        EXPECT_EQ(SaveFormatter::GetSurrogates().count(type), 1u) << type.name();
    // Each call returns a reference to the same table and not a new one.
    EXPECT_EQ(&SaveFormatter::GetSurrogates(), &SaveFormatter::GetSurrogates());

    Values values;
    values.Flat = {1.5f, -2.f};
    values.Position = {3.f, 4.f, -5.25f};
    values.Tint = {0.1f, 0.2f, 0.3f, 0.4f};
    values.Packed = {0, 128, 255, 7};
    // Numbers such as 0.7071 have no exact binary form, so the comparisons below would notice a
    // float that was rounded on its way through the stream.
    values.Turn = {0.f, 0.7071f, 0.f, 0.7071f};
    values.Plane = {1.f, -1.f, 2.f, -2.f};
    MemoryStream stream;
    SaveFormatter formatter(&stream);
    ASSERT_TRUE(formatter.Serialize(values));
    stream.Position = 0;
    std::string error;
    const std::optional<Values> back = formatter.Deserialize<Values>(&error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->Flat.x, 1.5f);
    EXPECT_EQ(back->Flat.y, -2.f);
    EXPECT_EQ(back->Position.z, -5.25f);
    EXPECT_EQ(back->Tint, values.Tint);
    EXPECT_EQ(back->Packed, values.Packed);
    EXPECT_EQ(back->Turn, values.Turn);
    EXPECT_EQ(back->Plane, values.Plane);

    WideValues wide;
    wide.Packed = {300, 0, 0, 255};
    // The formatter keeps a pointer to this stream, so the stream is emptied and used again.
    stream.Clear();
    ASSERT_TRUE(formatter.Serialize(wide));
    stream.Position = 0;
    // Writing 300 as an int succeeds; the reader has to refuse it. Wrapped into a byte it would
    // silently become 44.
    EXPECT_FALSE(formatter.Deserialize<Values>(&error));
    EXPECT_NE(error.find("out of range"), std::string::npos) << error;
}

TEST(SaveFileSystem, SurrogatesPathsAndVersions)
{
    using Dict = DictionarySurrogate<std::string, int>;
    // The stale entry shows that To replaces the contents of the target map and does not add to
    // them.
    std::map<std::string, int> empty, back{{"stale", 1}};
    std::string error;
    ASSERT_TRUE(Dict::From(empty).To(back, error));
    EXPECT_TRUE(back.empty());
    Dict partial;
    partial.Keys = std::vector<std::string>{"a", "b"};
    partial.Values = std::vector<int>{1};
    // Two keys with one value cannot be paired, so the lists must have equal length.
    EXPECT_FALSE(partial.To(back, error));
    Dict repeated;
    repeated.Keys = std::vector<std::string>{"a", "a"};
    repeated.Values = std::vector<int>{1, 2};
    // A repeated key is an error; neither of its values wins silently.
    EXPECT_FALSE(repeated.To(back, error));
    // A surrogate whose lists were never set is refused, unlike the one made from an empty map
    // above.
    EXPECT_FALSE(Dict{}.To(back, error));

    EXPECT_EQ(SavePath("slot", "auto").Value(), "slot_auto");
    // An empty prefix leaves out the underscore as well.
    EXPECT_EQ(SavePath("", "auto").Value(), "auto");
    struct Case {
        const char* value;
        const char* prefix;
        const char* file;
    };
    // The split is at the first underscore, so "slot_auto_2" gives "slot" and "auto_2". A prefix
    // that itself contains an underscore would therefore not come back whole.
    for (const Case& c : {Case{"slot_auto_2", "slot", "auto_2"}, Case{"auto", "", "auto"}, Case{"slot_", "slot", ""}}) {
        std::string prefix, file;
        SavePath::Extract(c.value, prefix, file);
        EXPECT_EQ(prefix, c.prefix) << c.value;
        EXPECT_EQ(file, c.file) << c.value;
    }

    // A single part, five parts or a part that is not a number yields no version, while four parts
    // fill the revision.
    EXPECT_FALSE(SaveHeader::Version::Parse("1"));
    EXPECT_FALSE(SaveHeader::Version::Parse("1.2.3.4.5"));
    EXPECT_FALSE(SaveHeader::Version::Parse("1.x"));
    EXPECT_EQ(SaveHeader::Version::Parse("1.2.3.4")->Revision, 4);
    SaveHeader::Flags flags;
    flags.SetFlag(SaveHeader::COMPRESSED, true);
    EXPECT_TRUE(flags.HasFlag(SaveHeader::COMPRESSED));
    flags.SetFlag(SaveHeader::COMPRESSED, false);
    // Clearing the only flag that was set returns the whole field to 0.
    EXPECT_EQ(flags.m_flags, 0);
}
