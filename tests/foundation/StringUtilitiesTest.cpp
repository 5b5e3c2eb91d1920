/*
 * Pins the results of small text helpers: reading values from strings, changing case, filtering,
 * cutting, and writing colours and ids as text. The readers answer unreadable input with a default
 * of false, zero or the enum's zero value, so callers can't tell it from a real zero. Many rows
 * hold an edge that a standard library parser or formatter would treat differently.
 */
#include <gtest/gtest.h>

#include "LogLines.h"
#include "foundation/StringExtension.h"
#include "foundation/StringExtensions.h"

using namespace Orvo;
using QVD::ColorExtension;
using QVD::StringExtension;

namespace strtest {
// Off is zero and so is the result for unknown names. On is 3 and not 1, so mistaking a name's
// position for its value would be noticed.
enum class EMode : std::int32_t { Off = 0, On = 3 };
ORVO_ENUM(EMode, Off, On)
}  // namespace strtest

TEST(StringExtensions, Readers)
{
    // Only "true" and "True" are accepted; other spellings, "1" and a null pointer read as false.
    EXPECT_TRUE(StringExtensions::ToBoolean("true"));
    EXPECT_TRUE(StringExtensions::ToBoolean("True"));
    EXPECT_FALSE(StringExtensions::ToBoolean("TRUE"));
    EXPECT_FALSE(StringExtensions::ToBoolean("1"));
    EXPECT_FALSE(StringExtensions::ToBoolean(static_cast<const std::string*>(nullptr)));

    struct F {
        const char* text;
        float value;
    } floats[] = {{" -1,234.5 ", -1234.5f}, {"1e3", 0.f}, {"abc", 0.f}, {"2.25", 2.25f}, {"7-", -7.f}, {"-3-", 0.f}};
    // Outer spaces, thousands commas and a trailing minus are accepted, so "7-" is -7. An exponent
    // or a sign at both ends makes the whole text read as 0.
    for (const auto& f : floats) EXPECT_FLOAT_EQ(StringExtensions::ToFloat(f.text), f.value) << f.text;

    struct I {
        const char* text;
        int value;
    } ints[] = {{"42", 42}, {"12.00", 12}, {"12.5", 0},        {"5-", -5},
                {"   ", 0}, {"", 0},       {"99999999999", 0}, {"-2147483648", INT32_MIN}};
    // A fraction of zeros is accepted, but "12.5" gives 0 rather than 12. Values beyond 32 bits
    // also give 0, while the lowest int still reads.
    for (const auto& i : ints) EXPECT_EQ(StringExtensions::ToInteger(i.text), i.value) << i.text;

    EXPECT_EQ(StringExtensions::ToEnum<strtest::EMode>("On"), strtest::EMode::On);
    EXPECT_EQ(StringExtensions::ToEnum<strtest::EMode>("on"), strtest::EMode::Off);
    EXPECT_EQ(StringExtensions::ToEnum<strtest::EMode>("Missing"), strtest::EMode::Off);
}

TEST(StringExtensions, CaseFiltersAndSubstrings)
{
    EXPECT_EQ(StringExtensions::ToPascalCase("hello_world"), "HelloWorld");
    // The flag keeps the space between words; without it the separators vanish. Letters after the
    // first of a word become lower case.
    EXPECT_EQ(StringExtensions::ToPascalCase("hello world", true), "Hello World");
    EXPECT_EQ(StringExtensions::ToPascalCase("mIxEd"), "Mixed");
    EXPECT_EQ(StringExtensions::ToPascalCase("__ _"), "");
    EXPECT_EQ(StringExtensions::ToPascalCase("a"), "A");
    // Y counts as a vowel, so "Mystery" keeps only "Mstr".
    EXPECT_EQ(StringExtensions::WithoutVowels("Mystery Tour"), "Mstr Tr");
    EXPECT_EQ(StringExtensions::Letters("R2-D2 é x"), "RDx");
    // The start is clamped to the last character, so 10 becomes 2 and "c" remains. A negative
    // start becomes 0, and a negative length gives empty text.
    EXPECT_EQ(StringExtensions::SafeSubstring("abc", 10, 5), "c");
    EXPECT_EQ(StringExtensions::SafeSubstring("abc", -3, 2), "ab");
    EXPECT_EQ(StringExtensions::SafeSubstring("abc", 1, -2), "");
    EXPECT_EQ(StringExtensions::SafeSubstring("", 0, 2), "");
    EXPECT_TRUE(CharacterExtensions::IsVowel(U'Y'));
    EXPECT_FALSE(CharacterExtensions::IsLetter(U'é'));
    EXPECT_FALSE(CharacterExtensions::IsConsonant(U'7'));
    EXPECT_TRUE(CharacterExtensions::IsConsonant(U'K'));
}

TEST(StringExtension, GameTextHelpers)
{
    EXPECT_EQ(StringExtension::RemoveWhitespace(" a b\tc\n"), "abc");
    // The limit includes the three dots: 6 leaves room for three characters. A limit below three
    // still gives all the dots, and text that fits exactly is left alone.
    EXPECT_EQ(StringExtension::GetOverflowSafeSubstring("abcdefgh", 6), "abc...");
    EXPECT_EQ(StringExtension::GetOverflowSafeSubstring("abcdefgh", 2), "...");
    EXPECT_EQ(StringExtension::GetOverflowSafeSubstring("abcdefgh", 8), "abcdefgh");
    // Lengths count characters: a name is never cut inside a character.
    EXPECT_EQ(StringExtension::GetOverflowSafeSubstring("ééééééé", 5), "éé...");
    EXPECT_EQ(StringExtension::RemoveFromEnd("name_old", "_old"), "name");
    EXPECT_EQ(StringExtension::RemoveFromEnd("name_old", ""), "name_old");
    EXPECT_EQ(StringExtension::RemoveFromEnd("name", "_old"), "name");
    EXPECT_EQ(StringExtension::AddSpacesToWord("ThisIsATest", false), "This Is ATest");
    // A space goes in where a capital follows a small letter, so a run of capitals stays joined to
    // the next word. With the flag set, the run is also split before its last capital, giving
    // "HTML Page".
    EXPECT_EQ(StringExtension::AddSpacesToWord("MyHTMLPage", false), "My HTMLPage");
    EXPECT_EQ(StringExtension::AddSpacesToWord("MyHTMLPage", true), "My HTML Page");
    EXPECT_EQ(StringExtension::AddSpacesToWord("", true), "");
}

TEST(ColorsGuidsObjects, TextForms)
{
    // Half of 255 is 127.5 and is cut to 127, or 7F, not rounded to 80. Alpha is left out.
    EXPECT_EQ(ColorExtension::ToRGBHex(Color{1.f, 0.5f, 0.f, 0.2f}), "#FF7F00");
    EXPECT_EQ(ColorExtension::ToRGBHex(Color{2.f, -1.f, 1.f, 1.f}), "#FF00FF");
    // Each byte is divided by 255: 0x33 is 51, and 51 / 255 = 0.2. Alpha is full when not given.
    const Color c = ColorExtensions::Set(Color{}, 0x336699);
    EXPECT_FLOAT_EQ(c.r, 0.2f);
    EXPECT_FLOAT_EQ(c.g, 0.4f);
    EXPECT_FLOAT_EQ(c.b, 0.6f);
    EXPECT_FLOAT_EQ(c.a, 1.f);
    // Alpha is not clamped, unlike the channels in the hex form above.
    EXPECT_GT(ColorExtensions::Set(Color{}, 0, 510).a, 1.f);

    const auto id = Guid::Parse("00112233-4455-6677-8899-aabbccddeeff");
    ASSERT_TRUE(id.has_value());
    EXPECT_EQ(GuidExtensions::ToAssetGuid(*id), "00112233445566778899aabbccddeeff");
    Guid parsed;
    // The asset form has no hyphens, so the usual form is refused; upper and lower case hex digits
    // are both read.
    EXPECT_FALSE(GuidExtensions::TryParseAssetGuid("00112233-4455-6677-8899-aabbccddeeff", parsed));
    EXPECT_TRUE(GuidExtensions::TryParseAssetGuid("00112233445566778899AABBCCDDEEFF", parsed));
    EXPECT_EQ(parsed, *id);
    {
        LogLines log;
        EXPECT_TRUE(GuidExtensions::ParseAssetGuid("nope").IsEmpty());
        EXPECT_EQ(log.lines.size(), 1u);
    }
    EXPECT_NE(Guid::NewGuid(), Guid::NewGuid());
    int seven = 7;
    EXPECT_EQ(ObjectExtensions::SafeToString(&seven), "7");
    EXPECT_EQ(ObjectExtensions::SafeToString(static_cast<int*>(nullptr)), "null");
}
