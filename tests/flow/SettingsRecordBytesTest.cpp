// The settings record's bytes: the binary object stream laid out by hand, member by member, compared byte for
// byte with what the settings write; the stream read back; broken streams refused; the earlier own format read.
#include <gtest/gtest.h>

#include <string>

#include "flow/QV_GameInfo.h"
#include "model/ByteConverter.h"

namespace {

using Record = QV_GameInfo::QV_GameInfoData;

// Little-endian integers and length-prefixed texts, as the stream writes them.
struct Bytes {
    std::string b;
    Bytes& u8(int v)
    {
        b += static_cast<char>(v);
        return *this;
    }
    Bytes& i32(std::int32_t v)
    {
        for (int i = 0; i < 4; ++i) u8(static_cast<int>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
        return *this;
    }
    Bytes& text(const std::string& s)
    {
        if (s.size() < 128) {
            u8(static_cast<int>(s.size()));
        } else {
            u8(static_cast<int>((s.size() & 0x7F) | 0x80)).u8(static_cast<int>(s.size() >> 7));
        }
        b += s;
        return *this;
    }
};

const std::string kInt = "System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
const std::string kList = "System.Collections.Generic.List`1[[" + kInt + "]]";
const std::string kDictionary = "System.Collections.Generic.Dictionary`2[[" + kInt + "],[" + kInt + "]]";
const std::string kComparer = "System.Collections.Generic.GenericEqualityComparer`1[[" + kInt + "]]";
const std::string kPair = "System.Collections.Generic.KeyValuePair`2[[" + kInt + "],[" + kInt + "]]";

Record Example()
{
    Record r;
    r.GameSeed = 424242;
    r.GameVariant = 1;
    r.UseOndrelPhase = true;
    r.UseDrovia = false;
    r.UseDroviaSolarPhase = true;
    r.UseTR63 = false;
    r.UseBrennic = true;
    r.UseTrevanPromoPack = false;
    r.UseHestrels = true;
    r.BoardType = 2;
    r.ExtensionActionCards = std::vector<std::int32_t>{4, 8};
    r.ExtensionCorporationCards.reset();
    r.CorporationCardsDrawType = 1;
    r.SelectedCorporationHighlightDraw = std::map<std::int32_t, std::int32_t>{{0, 1}, {7, 0}};
    r.UseBeginnerCorporation = true;
    r.UseExtandedStart = true;
    r.IsDraftUsed = false;
    r.GameName = "Ferrous night";
    r.GameVersionCreated.reset();
    return r;
}

// Where some values of the hand-built stream lie.
struct Offsets {
    std::size_t FirstFlag = 0;
    std::size_t DictionaryReference = 0;
    std::size_t ListSize = 0;
};

// The example's stream as the layout fixes it. A peer may size the list's item array beyond the list's size
// (the unused places hold zeros).
std::string HandBuiltExample(Offsets* offsets = nullptr, int itemCapacity = 2)
{
    Offsets unused;
    Offsets& o = offsets ? *offsets : unused;
    Bytes s;
    // Header: record 0, root id 1, header id -1, version 1.0.
    s.u8(0x00).i32(1).i32(-1).i32(1).i32(0);
    // The library, id 2.
    s.u8(0x0C).i32(2).text("Solwend, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    // The class record with its member types, object id 1.
    s.u8(0x05).i32(1).text("QVD.GameData.QV_GameInfo+QV_GameInfoData").i32(19);
    for (const char* name :
         {"GameSeed", "GameVariant", "UseOndrelPhase", "UseDrovia", "UseDroviaSolarPhase", "UseTR63", "UseBrennic",
          "UseTrevanPromoPack", "UseHestrels", "BoardType", "ExtensionActionCards", "ExtensionCorporationCards",
          "CorporationCardsDrawType", "SelectedCorporationHighlightDraw", "UseBeginnerCorporation", "UseExtandedStart",
          "IsDraftUsed", "GameName", "GameVersionCreated"})
        s.text(name);
    // Binary types: primitives 0, system classes 3, strings 1.
    for (int type : {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 3, 0, 3, 0, 0, 0, 1, 1}) s.u8(type);
    // Their additional information: Int32 8, Boolean 1, the collection class names; none for strings.
    s.u8(8).u8(8);
    for (int i = 0; i < 7; ++i) s.u8(1);
    s.u8(8).text(kList).text(kList).u8(8).text(kDictionary).u8(1).u8(1).u8(1);
    s.i32(2);  // the library
    // The member values.
    s.i32(424242).i32(1);
    o.FirstFlag = s.b.size();
    for (int flag : {1, 0, 1, 0, 1, 0, 1}) s.u8(flag);
    s.i32(2);
    s.u8(0x09).i32(3);  // ExtensionActionCards: a reference to object 3
    s.u8(0x0A);         // ExtensionCorporationCards: null
    s.i32(1);
    o.DictionaryReference = s.b.size() + 1;
    s.u8(0x09).i32(4);  // SelectedCorporationHighlightDraw: object 4
    s.u8(1).u8(1).u8(0);
    s.u8(0x06).i32(5).text("Ferrous night");
    s.u8(0x0A);  // GameVersionCreated: null
    // Object 3, the list: its items (object 6), size 2, version 2.
    s.u8(0x04)
        .i32(3)
        .text(kList)
        .i32(3)
        .text("_items")
        .text("_size")
        .text("_version")
        .u8(7)
        .u8(0)
        .u8(0)
        .u8(8)
        .u8(8)
        .u8(8);
    s.u8(0x09).i32(6);
    o.ListSize = s.b.size();
    s.i32(2).i32(2);
    // Object 4, the dictionary: version 2, its comparer (object 7), hash size 2, its pairs (object 8).
    s.u8(0x04).i32(4).text(kDictionary).i32(4).text("Version").text("Comparer").text("HashSize").text("KeyValuePairs");
    s.u8(0).u8(3).u8(0).u8(3).u8(8).text(kComparer).u8(8).text(kPair + "[]");
    s.i32(2).u8(0x09).i32(7).i32(2).u8(0x09).i32(8);
    // Object 6, the item array of 32-bit integers.
    s.u8(0x0F).i32(6).i32(itemCapacity).u8(8).i32(4).i32(8);
    for (int i = 2; i < itemCapacity; ++i) s.i32(0);
    // Object 7, the comparer without members.
    s.u8(0x04).i32(7).text(kComparer).i32(0);
    // Object 8, the array of two pairs: the first with its class, the second by the first's metadata.
    s.u8(0x07).i32(8).u8(0).i32(1).i32(2).u8(3).text(kPair);
    s.u8(0x04).i32(9).text(kPair).i32(2).text("key").text("value").u8(0).u8(0).u8(8).u8(8).i32(0).i32(1);
    s.u8(0x01).i32(10).i32(9).i32(7).i32(0);
    s.u8(0x0B);
    return s.b;
}

TEST(SettingsRecordBytes, EveryByteFollowsTheLayout)
{
    const std::string written = QV_GameInfo::EncodeGameInfoData(Example());
    const std::string expected = HandBuiltExample();
    ASSERT_EQ(written.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        ASSERT_EQ(static_cast<unsigned char>(written[i]), static_cast<unsigned char>(expected[i])) << "byte " << i;
}

TEST(SettingsRecordBytes, TheStreamReadsBackAndTheEarlierOwnFormatStillReads)
{
    const Record example = Example();
    for (const std::string& bytes : {QV_GameInfo::EncodeGameInfoData(example), HandBuiltExample(),
                                     HandBuiltExample(nullptr, 5), *ByteConverter::ObjectToByteArray(&example)}) {
        auto read = QV_GameInfo::DecodeGameInfoData(bytes);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->GameSeed, 424242);
        EXPECT_EQ(read->GameVariant, 1);
        EXPECT_TRUE(read->UseOndrelPhase && read->UseDroviaSolarPhase && read->UseBrennic && read->UseHestrels);
        EXPECT_FALSE(read->UseDrovia || read->UseTR63 || read->UseTrevanPromoPack || read->IsDraftUsed);
        EXPECT_EQ(read->BoardType, 2);
        EXPECT_EQ(read->ExtensionActionCards, example.ExtensionActionCards);
        EXPECT_FALSE(read->ExtensionCorporationCards);
        EXPECT_EQ(read->CorporationCardsDrawType, 1);
        EXPECT_EQ(read->SelectedCorporationHighlightDraw, example.SelectedCorporationHighlightDraw);
        EXPECT_TRUE(read->UseBeginnerCorporation && read->UseExtandedStart);
        EXPECT_EQ(read->GameName, "Ferrous night");
        EXPECT_FALSE(read->GameVersionCreated);
    }
    // Empty lists and an empty dictionary (written without pairs) read back empty, not null.
    Record empty;
    empty.ExtensionActionCards.emplace();
    empty.SelectedCorporationHighlightDraw.emplace();
    auto read = QV_GameInfo::DecodeGameInfoData(QV_GameInfo::EncodeGameInfoData(empty));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->ExtensionActionCards, std::vector<std::int32_t>{});
    EXPECT_EQ(read->SelectedCorporationHighlightDraw, (std::map<std::int32_t, std::int32_t>{}));
}

TEST(SettingsRecordBytes, ABrokenStreamIsRefused)
{
    Offsets o;
    const std::string good = HandBuiltExample(&o);
    const auto at = [&](const std::string& part) { return good.find(part); };
    std::string otherClass = good;
    otherClass.replace(at("QV_GameInfoData"), 15, "QV_GameInfoDatx");
    std::string otherMember = good;
    otherMember.replace(at("IsDraftUsed"), 11, "IsDraftUsex");
    std::string badBool = good;
    badBool[o.FirstFlag] = 2;
    std::string missingObject = good;
    missingObject[o.DictionaryReference] = 99;  // the dictionary's reference names object 99
    std::string oversizedList = good;
    oversizedList[o.ListSize] = 3;  // three items claimed, two in the array
    const std::vector<std::pair<const char*, std::string>> refused = {
        {"empty", ""},
        {"only the header", good.substr(0, 17)},
        {"truncated", good.substr(0, good.size() - 1)},
        {"trailing bytes", good + "x"},
        {"another class", otherClass},
        {"another member", otherMember},
        {"a bool of value 2", badBool},
        {"a reference to no object", missingObject},
        {"a list larger than its items", oversizedList},
    };
    for (const auto& [what, bytes] : refused) EXPECT_FALSE(QV_GameInfo::DecodeGameInfoData(bytes)) << what;
}

}  // namespace
