/*
 * Checks that a record survives being turned into bytes and back, and that damaged or foreign
 * bytes are refused with a usable error text. Each record type names itself in SerializedTypeName
 * and lists its members in DescribeLayout, and the converter works from that description in both
 * directions. The refusal tests start from valid bytes, or build some with the Writer, and break
 * one thing at a time.
 */
#include "model/ByteConverter.h"

#include <gtest/gtest.h>

namespace {

enum class EVariant : std::int32_t { BaseGame = 0, CorporateEra = 1, SoloMode = 3 };

struct DeckSettings {
    // The name is written into the bytes and compared on reading, so renaming it makes earlier
    // bytes unreadable.
    static constexpr const char* SerializedTypeName = "DeckSettings";
    std::int32_t DeckId = 0;
    bool Enabled = false;
    static void DescribeLayout(ByteConverter::Layout<DeckSettings>& layout)
    {
        layout.Member("DeckId", &DeckSettings::DeckId);
        layout.Member("Enabled", &DeckSettings::Enabled);
    }
};

// Covers the kinds of member the converter handles: text, enum, wide integer, both floating types,
// a list of records, a map and an optional. A member left out of DescribeLayout would not be
// carried over.
struct GameSettings {
    static constexpr const char* SerializedTypeName = "GameSettings";
    std::string GameName;
    EVariant GameVariant = EVariant::BaseGame;
    std::int64_t Created = 0;
    double Ratio = 0.0;
    float Speed = 0.0f;
    std::vector<DeckSettings> Decks;
    std::map<std::string, std::int32_t> Highlights;
    std::optional<std::string> Note;
    static void DescribeLayout(ByteConverter::Layout<GameSettings>& layout)
    {
        layout.Member("GameName", &GameSettings::GameName);
        layout.Member("GameVariant", &GameSettings::GameVariant);
        layout.Member("Created", &GameSettings::Created);
        layout.Member("Ratio", &GameSettings::Ratio);
        layout.Member("Speed", &GameSettings::Speed);
        layout.Member("Decks", &GameSettings::Decks);
        layout.Member("Highlights", &GameSettings::Highlights);
        layout.Member("Note", &GameSettings::Note);
    }
};

// Same members under another type name.
struct OtherSettings {
    static constexpr const char* SerializedTypeName = "OtherSettings";
    std::int32_t DeckId = 0;
    bool Enabled = false;
    static void DescribeLayout(ByteConverter::Layout<OtherSettings>& layout)
    {
        layout.Member("DeckId", &OtherSettings::DeckId);
        layout.Member("Enabled", &OtherSettings::Enabled);
    }
};

struct Nest {
    static constexpr const char* SerializedTypeName = "Nest";
    // A record that contains itself, so the data can be nested to whatever depth a test needs.
    std::vector<Nest> Children;
    static void DescribeLayout(ByteConverter::Layout<Nest>& layout) { layout.Member("Children", &Nest::Children); }
};

GameSettings Sample()
{
    GameSettings s;
    s.GameName = "Friday game";
    s.GameVariant = EVariant::SoloMode;
    // Negative and far beyond 32 bits, so a lost sign or a narrowed integer would show.
    s.Created = -638000000000000000LL;
    s.Ratio = 0.25;
    s.Speed = 1.5f;
    s.Decks = {{1, true}, {4, false}};
    s.Highlights = {{"Base", 3}, {"Ondrel", -1}};
    s.Note = "n";
    return s;
}

}  // namespace

TEST(ByteConverter, RoundTripOfARegisteredRecord)
{
    EXPECT_EQ(ByteConverter::ObjectToByteArray<GameSettings>(nullptr), std::nullopt);
    const GameSettings sample = Sample();
    const auto bytes = ByteConverter::ObjectToByteArray(&sample);
    ASSERT_TRUE(bytes);
    auto back = ByteConverter::ByteArrayToObject<GameSettings>(*bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GameName, "Friday game");
    EXPECT_EQ(back->GameVariant, EVariant::SoloMode);
    EXPECT_EQ(back->Created, sample.Created);
    EXPECT_EQ(back->Ratio, 0.25);
    EXPECT_EQ(back->Speed, 1.5f);
    ASSERT_EQ(back->Decks.size(), 2u);
    EXPECT_TRUE(back->Decks[0].Enabled);
    EXPECT_EQ(back->Decks[1].DeckId, 4);
    EXPECT_EQ(back->Highlights.at("Ondrel"), -1);
    EXPECT_EQ(back->Note, std::optional<std::string>("n"));
    // Encoding the result again must give identical bytes, which also covers what the checks above
    // skip, such as the first deck's id.
    EXPECT_EQ(*ByteConverter::ObjectToByteArray(&*back), *bytes);
}

TEST(ByteConverter, RefusesWhatItDoesNotExpect)
{
    const GameSettings sample = Sample();
    const std::string bytes = *ByteConverter::ObjectToByteArray(&sample);
    std::string error;

    // Every truncation fails.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        EXPECT_FALSE(ByteConverter::ByteArrayToObject<GameSettings>(bytes.substr(0, cut))) << cut;
    }
    EXPECT_FALSE(ByteConverter::ByteArrayToObject<GameSettings>(bytes + "x", &error));
    EXPECT_NE(error.find("Trailing"), std::string::npos);

    // Another class, even with the same members.
    const OtherSettings other;
    EXPECT_FALSE(ByteConverter::ByteArrayToObject<DeckSettings>(*ByteConverter::ObjectToByteArray(&other), &error));
    EXPECT_NE(error.find("Unexpected type OtherSettings"), std::string::npos) << error;

    // An unknown member: rename one in the bytes.
    std::string renamed = bytes;
    // The new name has the same five letters in length, so the stored text length stays right and
    // the refusal comes from the name itself.
    renamed.replace(renamed.find("Ratio"), 5, "Ratix");
    EXPECT_FALSE(ByteConverter::ByteArrayToObject<GameSettings>(renamed, &error));
    EXPECT_NE(error.find("Unexpected member Ratix"), std::string::npos) << error;

    // A repeated member.
    std::string repeated = bytes;
    // Speed is also five letters long, so the bytes stay well formed while that name now occurs
    // twice.
    repeated.replace(repeated.find("Ratio"), 5, "Speed");
    EXPECT_FALSE(ByteConverter::ByteArrayToObject<GameSettings>(repeated, &error));

    // A huge declared length, not allocated.
    ByteConverter::Writer w;
    w.Bytes.append(ByteConverter::Magic, 4);
    w.Byte(16);
    w.Text("Nest");
    w.Varint(1);
    w.Text("Children");
    w.Byte(7);
    // Claims 2 to the power of 40 elements, with no bytes following. The reader has to hold the
    // count against what is left before reserving memory. The literal is unsigned long long
    // because shifting a 32-bit int by 40 is undefined.
    w.Varint(1ull << 40);
    EXPECT_FALSE(ByteConverter::ByteArrayToObject<Nest>(w.Bytes, &error));
    EXPECT_NE(error.find("past the end"), std::string::npos) << error;

    // Too deep.
    Nest root;
    Nest* node = &root;
    for (int i = 0; i < 40; ++i) {
        node->Children.emplace_back();
        // Each list receives a single child, so the pointer is not invalidated by a later growth
        // of the same list.
        node = &node->Children.back();
    }
    // Writing 40 levels below the root works; the depth limit is enforced on reading, where the
    // input decides how far the recursion goes.
    EXPECT_FALSE(ByteConverter::ByteArrayToObject<Nest>(*ByteConverter::ObjectToByteArray(&root), &error));
    EXPECT_NE(error.find("deeper"), std::string::npos) << error;

    // A value of the wrong kind, and no magic.
    DeckSettings deck{5, true};
    std::string wrongKind = *ByteConverter::ObjectToByteArray(&deck);
    // The kind of a value is stored in the byte right after its member's name, and DeckId is six
    // letters long. Marking the integer as a double must be refused, not converted.
    wrongKind[wrongKind.find("DeckId") + 6] = static_cast<char>(ByteConverter::Tag::Double);
    EXPECT_FALSE(ByteConverter::ByteArrayToObject<DeckSettings>(wrongKind));
    EXPECT_FALSE(ByteConverter::ByteArrayToObject<DeckSettings>("garbage"));
}
