/*
 * Exercises the small helpers of the online layer: easing curves and stepped tasks, a state
 * machine, seeded random generators, validated builders, list and formatting extensions, the email
 * check and the user agent text. Tasks are advanced by hand through Step with a chosen time, so no
 * test has to wait in real time. The tests create their own objects; the application name in
 * UserAgent is static, so its test clears it after use.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "engine/core/Time.h"
#include "online/services/Builder.h"
#include "online/services/Easing.h"
#include "online/services/EmailFormatValidator.h"
#include "online/services/Extensions.h"
#include "online/services/LinqExtensions.h"
#include "online/services/RandomGenerator.h"
#include "online/services/StateMachine.h"
#include "online/services/UserAgent.h"

using namespace CorvaneNet::Utils;
using namespace CorvaneNet::Utils::Extensions;

TEST(Easing, CurvesAtTheirKeyPoints)
{
    // Goes through the types numbered 0 to 18. The tolerance of 0.002 admits curves that only come
    // close to 0 and 1 at their ends.
    for (int i = 0; i <= 18; ++i) {
        const Easer& e = Ease::FromType(static_cast<EaseType>(i));
        EXPECT_NEAR(e(0.f), 0.f, 2e-3f) << i;
        EXPECT_NEAR(e(1.f), 1.f, 2e-3f) << i;
    }
    // The first half of QuadInOut is 2t², so 0.25 gives 0.125. CubeOut is 1 - (1 - t)³, so 0.5
    // gives 0.875.
    EXPECT_FLOAT_EQ(Ease::FromType(EaseType::QuadInOut)(0.25f), 0.125f);
    EXPECT_FLOAT_EQ(Ease::FromType(EaseType::CubeOut)(0.5f), 0.875f);
    // The Back curves overshoot: below 0 near the start, above 1 near the end.
    EXPECT_LT(Ease::FromType(EaseType::BackIn)(0.3f), 0.f);
    EXPECT_GT(Ease::FromType(EaseType::BackOut)(0.7f), 1.f);
    // A type outside the known range falls back to a linear curve instead of failing.
    EXPECT_FLOAT_EQ(Ease::FromType(static_cast<EaseType>(42))(0.3f), 0.3f);
}

TEST(Easing, FromToStepsThenTargetAndAfterAction)
{
    std::vector<float> values;
    int after = 0;
    auto task = Easing::EaseFromTo(
        0.f, 1.f, 0.25f, Ease::Linear(), [&](float v) { values.push_back(v); }, [&] { ++after; });
    int steps = 0;
    while (task->Step(0.1f)) ++steps;
    // Steps of 0.1 over a duration of 0.25 give 0.4, 0.8 and then 1.2 held at 1. Three calls
    // return true, and the target is set once more as the task ends.
    ASSERT_EQ(values.size(), 4u);
    EXPECT_NEAR(values[0], 0.4f, 1e-6f);
    EXPECT_NEAR(values[1], 0.8f, 1e-6f);
    EXPECT_FLOAT_EQ(values[2], 1.f);
    EXPECT_FLOAT_EQ(values[3], 1.f);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(steps, 3);

    values.clear();
    // A duration of 0 goes straight to the target in a single call and still runs the after
    // action, which brings the shared counter to 2.
    auto instant = Easing::EaseFromTo(
        Vector2{0, 0}, Vector2{2, 4}, 0.f, Ease::Linear(), [&](Vector2 v) { values.push_back(v.y); }, [&] { ++after; });
    EXPECT_FALSE(instant->Step(0.1f));
    EXPECT_EQ(values, std::vector<float>{4.f});
    EXPECT_EQ(after, 2);
}

TEST(Easing, WaitsAndWave)
{
    auto wait = Easing::Wait(0.25f);
    int frames = 0;
    while (wait->Step(0.1f)) ++frames;
    // The third step already passes 0.25 at 0.3 but still returns true; the call after it reports
    // the end.
    EXPECT_EQ(frames, 3);
    EXPECT_FALSE(Easing::WaitUntil([] { return true; })->Step(0.1f));
    bool ready = false;
    auto until = Easing::WaitUntil([&] { return ready; });
    EXPECT_TRUE(until->Step(0.1f));
    ready = true;
    EXPECT_FALSE(until->Step(0.1f));

    double t0 = engine::Time::GetTime();
    float offset = static_cast<float>(-t0 / 2.0);  // phase the wave as if the clock were at 0
    // The wave starts at the middle, 5, reaches 10 after a quarter of its period and 0 after three
    // quarters. Loop is a straight ramp instead, so half a period gives 5.
    EXPECT_NEAR(Easing::Wave(2.f, 0.f, 10.f, offset), 5.f, 1e-3f);
    EXPECT_NEAR(Easing::Wave(2.f, 0.f, 10.f, offset + 0.25f), 10.f, 1e-3f);
    EXPECT_NEAR(Easing::Wave(2.f, 0.f, 10.f, offset + 0.75f), 0.f, 1e-3f);
    float loop = Easing::Loop(2.f, 0.f, 10.f, offset + 0.5f);
    EXPECT_NEAR(loop, 5.f, 1e-3f);
}

TEST(StateMachine, OrderOfCallsPriorityAndAnyStateRules)
{
    StateMachine fsm("test");
    std::vector<std::string> calls;
    bool go = false;
    ActionState* a = fsm.AddActionState(
        "A", [&] { calls.push_back("A.enter"); }, [&] { calls.push_back("A.update"); },
        [&] { calls.push_back("A.exit"); });
    ActionState* b = fsm.AddActionState(
        "B", [&] { calls.push_back("B.enter"); },
        [&] { calls.push_back(std::string("B.update first=") + (fsm.FirstUpdate ? "1" : "0")); });
    ActionState* c = fsm.AddActionState("C");
    fsm.AddTransition(a, b, 2.f);  // a timed transition without condition is passed over
    fsm.AddTransition(a, b, [&] { return go; });
    // Becomes true together with the transition to B. The one added first wins, so C is not
    // entered.
    fsm.AddTransition(a, c, [&] { return go; });
    bool fromAny = false;
    fsm.AddTransition(b, [&] { return fromAny; });  // from any state to B: never while B is current
    fsm.OnStateChanged = [&] { calls.push_back("changed"); };
    // Setting the state directly runs no callbacks, which is why A.enter is missing from the calls
    // below.
    fsm.CurrentState = a;
    fsm.Update();
    EXPECT_EQ(calls, std::vector<std::string>{"A.update"});
    calls.clear();
    go = true;
    fsm.Update();
    // A state is updated before its transitions are tested, so A still updates in the step that
    // leaves it. B is entered in that step but gets its first update in the next one.
    EXPECT_EQ(calls, (std::vector<std::string>{"A.update", "A.exit", "changed", "B.enter"}));
    EXPECT_EQ(fsm.CurrentState, b);
    EXPECT_EQ(fsm.PreviousState, a);
    calls.clear();
    fromAny = true;
    fsm.Update();
    fsm.Update();
    EXPECT_EQ(calls, (std::vector<std::string>{"B.update first=1", "B.update first=0"}));
    EXPECT_EQ(fsm.PreviousState, a);

    fsm.CurrentState = c;
    fsm.Update();
    EXPECT_EQ(fsm.CurrentState, b);
    // A move made by an any-state transition records no previous state, although C was current.
    EXPECT_EQ(fsm.PreviousState, nullptr);
    fsm.Enabled = false;
    calls.clear();
    fsm.Update();
    EXPECT_TRUE(calls.empty());
}

TEST(RandomGenerator, LinearCongruentialSequenceAndListOperations)
{
    LCGRandomGenerator lcg(0);
    // From seed 0 the multiplication gives 0, so the first number is the generator's increment
    // alone.
    EXPECT_EQ(lcg.Rand(), 1013904223u);
    LCGRandomGenerator r1(0), r2(0);
    // 1013904223 modulo the width 10 is 3, and 10 + 3 is 13.
    EXPECT_EQ(r1.Range(10, 20), 13u);
    EXPECT_EQ(r2.Range(5, 5), 5u);
    EXPECT_EQ(r2.Seed(), 1013904223u);  // the empty range still drew

    std::vector<int> empty;
    // On an empty list asking for an index throws, while asking for an object returns a default
    // value.
    EXPECT_THROW(lcg.RandomIndex(empty), std::out_of_range);
    EXPECT_EQ(lcg.ObjectAtRandomIndex(empty), 0);
    std::vector<int> one{7};
    std::uint32_t before = lcg.Seed();
    lcg.Shuffle(one);
    EXPECT_EQ(lcg.Seed(), before);
    std::vector<int> three{1, 2, 3};
    // Starts from the same seed and draws twice, since shuffling three items takes one draw fewer
    // than there are items. A list of one, above, draws nothing.
    LCGRandomGenerator counter(before);
    counter.Rand();
    counter.Rand();
    lcg.Shuffle(three);
    EXPECT_EQ(lcg.Seed(), counter.Seed());

    SystemRandomGenerator s1(99), s2(99);
    std::uint32_t first = s1.Rand();
    EXPECT_EQ(first, s2.Rand());
    EXPECT_LT(first, 0x80000000u);
    // After a draw, Seed returns the number just drawn. Setting 99 again restarts the sequence.
    EXPECT_EQ(s1.Seed(), first);
    s1.SetSeed(99);
    EXPECT_EQ(s1.Rand(), first);
    for (int i = 0; i < 100; ++i) {
        // The lower bound can be drawn and the upper one cannot. Equal bounds return that bound,
        // and reversed bounds throw.
        std::uint32_t v = s1.Range(3, 9);
        EXPECT_GE(v, 3u);
        EXPECT_LT(v, 9u);
    }
    EXPECT_EQ(s1.Range(4, 4), 4u);
    EXPECT_THROW(s1.Range(5, 2), std::out_of_range);
}

namespace {
// A minimal product for the generic builder. Builder is only declared here because its base is a
// template over Rank, so it is defined afterwards.
struct Rank {
    class Builder;
    int Value;
    explicit Rank(const Builder& b);
};
class Rank::Builder : public CorvaneNet::Utils::Builder<Rank> {
public:
    // Negative by default, so an untouched builder fails its own validation.
    int Value = -1;
    std::optional<std::vector<BuilderErrors>> Validate() const override
    {
        if (Value < 0) return std::vector<BuilderErrors>{BuilderErrors("Value", "negative")};
        return std::nullopt;
    }
};
// Defined after Builder because it reads a member, which needs the complete type.
Rank::Rank(const Builder& b) : Value(b.Value) {}
}  // namespace

TEST(Results, EitherBuilderAndListOperations)
{
    Rank::Builder builder;
    // Build validates unless told otherwise, and on failure the error side is set and the value is
    // null.
    auto bad = builder.Build();
    EXPECT_TRUE(bad.HasError());
    EXPECT_EQ(bad.Value(), nullptr);
    EXPECT_EQ((*bad.Error())[0].ToString(), "'Value' field is badly formatted. The reason is 'negative'");
    auto unchecked = builder.Build(false);
    ASSERT_FALSE(unchecked.HasError());
    EXPECT_EQ(unchecked.Value()->Value, -1);

    // Keeps what occurs in only one of the lists, without duplicates: 3 is in both and drops out,
    // 2 appears once, and 4 from the second list comes last.
    EXPECT_EQ(LinqExtensions::Diff(std::vector<int>{1, 2, 2, 3}, std::vector<int>{3, 4}), (std::vector<int>{1, 2, 4}));
    EXPECT_TRUE(LinqExtensions::Diff(std::vector<int>{1, 2}, std::vector<int>{2, 1}).empty());

    std::vector<int> neg{-5, -3}, none;
    EXPECT_EQ(ListExtension::Max(&neg), -1);
    EXPECT_EQ(ListExtension::Max(&none), -1);
    std::vector<std::optional<int>> opt{std::nullopt, 4, std::nullopt, 2}, optNone{std::nullopt};
    // Empty entries are passed over, and if nothing else is left the result is empty too.
    EXPECT_EQ(ListExtension::Max(&opt), 4);
    EXPECT_EQ(ListExtension::Max(&optNone), std::nullopt);
    std::vector<int> list{1, 2, 3};
    EXPECT_EQ(ListExtension::RemoveLast(&list), 3);
    EXPECT_EQ(list, (std::vector<int>{1, 2}));
    EXPECT_EQ(ListExtension::RemoveFirst(&none), 0);
    std::vector<int> big{2147483647, 1};
    // The sum wraps round to the smallest int, written as a subtraction because 2147483648 does
    // not fit an int literal.
    EXPECT_EQ(ListExtension::Sum(&big), -2147483647 - 1);
    EXPECT_EQ(IEnumerableExtension::First(std::vector<int>{}), 0);
}

TEST(Results, FormattersOfColoursTimesAndNumbers)
{
    EXPECT_EQ(ColorExtension::ToHex(Color32{255, 0, 128, 64}), "FF0080");
    EXPECT_EQ(ColorExtension::ToHex(Color32{255, 0, 128, 64}, true), "FF008040");
    // 0.5 × 255 is 127.5, which rounds up to 128, or 80 in hex. Channels outside 0 to 1 are
    // clamped, as the next line shows.
    EXPECT_EQ(ColorExtension::ToHex(Color{1.f, 0.5f, 0.f, 1.f}), "FF8000");
    EXPECT_EQ(ColorExtension::ToHex(Color{2.f, -1.f, 0.f, 1.f}), "FF0000");
    auto epoch = DateTimeExtension::UnixTimeStampToDateTime(0);
    EXPECT_EQ(std::chrono::system_clock::to_time_t(epoch), 0);
    // The time stamp is in milliseconds, so 86400000 is one day of 86400 seconds.
    EXPECT_EQ(std::chrono::system_clock::to_time_t(DateTimeExtension::UnixTimeStampToDateTime(86400000)), 86400);
    using S = std::chrono::duration<double>;
    EXPECT_EQ(TimeSpanExtension::ToStringExtended(S(59)), "59 seconds");
    EXPECT_EQ(TimeSpanExtension::ToStringExtended(S(1)), "1 second");
    // Less than a whole second, or a negative span, gives an empty text.
    EXPECT_EQ(TimeSpanExtension::ToStringExtended(S(0.5)), "");
    EXPECT_EQ(TimeSpanExtension::ToStringExtended(S(-5)), "");
    EXPECT_EQ(TimeSpanExtension::ToStringExtended(S(15 * 86400)), "1 day");
    EXPECT_EQ(TimeSpanExtension::ToStringExtended(S(14 * 86400)), "2 weeks");
    EXPECT_EQ(Format::HexStringFromUInt64(255), "ff");
    EXPECT_EQ(Format::HexStringFromUInt64(0), "0");
    // The text is read as decimal: 4096 becomes hex 1000. A trailing letter refuses the whole
    // text, and twenty nines do not fit in 64 bits.
    EXPECT_EQ(Format::HexStringFromString("4096"), "1000");
    EXPECT_EQ(Format::HexStringFromString("0"), "0");
    EXPECT_THROW(Format::HexStringFromString("12a"), std::invalid_argument);
    EXPECT_THROW(Format::HexStringFromString("99999999999999999999"), std::out_of_range);
}

TEST(EmailFormatValidator, FormsAcceptedAndRefused)
{
    // The part before the @ may not begin or end with a dot. The domain needs a dot and a last
    // label of at least two characters without a hyphen; three labels pass and four do not.
    // Accented letters are accepted.
    struct Case {
        const char* text;
        bool valid;
    } cases[] = {
        {"ada@example.org", true},
        {"a.b-c_d@mail-host.co.uk", true},
        {".ada@example.org", false},
        {"ada.@example.org", false},
        {"ada@example", false},
        {"ada@example.o", false},
        {"ada@a.b.c.de", false},
        {"ada@a.b.cd", true},
        {"ada@ex-ample.org", true},
        {"ada@example.or-g", false},
        {"ada@@example.org", true},
        {"ada@exa mple.org", false},
        {"\xC3\xA9lo\xC3\xAFse@exemple.fr", true},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EmailFormatValidator::IsValidEmail(std::string(c.text), 5), c.valid) << c.text;
    EXPECT_FALSE(EmailFormatValidator::IsValidEmail(std::nullopt, 0));
}

// The user agent joins the product (blanks removed) and version, the device part and the engine.
TEST(UserAgentText, ProductVersionDevicePlatformAndEngineInTheirPlaces)
{
    using CorvaneNet::Network::UserAgent;
    UserAgent::SetApplication("Solwend Table Game", "1.4.2");
    // Taken before the application name is cleared, because the text is built from that static
    // state.
    const std::string text = UserAgent::GetUserAgent();
    UserAgent::SetApplication("", "");
    // regex_match has to cover the whole text, so anything extra before or after the three parts
    // fails too.
    EXPECT_TRUE(std::regex_match(text, std::regex(R"(SolwendTableGame/1\.4\.2 Android/[A-Za-z]+-[0-9]+(\.[0-9]+)* )"
                                                  R"(SolwendEngine/0\.1)")))
        << text;
}
