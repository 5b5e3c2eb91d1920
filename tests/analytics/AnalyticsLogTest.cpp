// The debug log: newest first, bounded with insertion before removal, reload on clear, its texts and the
// classification of property names.
#include <gtest/gtest.h>

#include "analytics/AnalyticsLog.h"

using namespace CorvaneNet::Analytics;
using Item = AnalyticsLog::Item;

namespace {

// Writes each callback down as one line of text, so a test can compare the order of calls and not
// just their number. The handlers capture this, so the object must stay where it is while the log
// is bound to it.
struct Calls {
    std::vector<std::string> Seen;
    void Bind(AnalyticsLog& log)
    {
        log.Bind([this] { Seen.push_back("reload"); },
                 [this](int i, const AnalyticsLog::ItemPtr& item) {
                     Seen.push_back("insert " + std::to_string(i) + " " + item->EventType);
                 },
                 [this](int i, const AnalyticsLog::ItemPtr& item) {
                     Seen.push_back("remove " + std::to_string(i) + " " + item->EventType);
                 });
    }
};

// With room for 3, D is inserted at index 0 and pushes A to index 3; only then is A removed. A
// listener therefore sees four rows for a moment, and the removal index equals the capacity.
TEST(AnalyticsLogTest, PushesNewestFirstAndDropsTheOldestAfterAnnouncingTheInsertion)
{
    AnalyticsLog full(3);
    Calls calls;
    calls.Bind(full);
    for (const char* name : {"A", "B", "C", "D"}) full.LogEvent(name, {});
    EXPECT_EQ(calls.Seen.back(), "remove 3 A");
    EXPECT_EQ(calls.Seen[calls.Seen.size() - 2], "insert 0 D");
    EXPECT_EQ(full.ItemAtIndex(0)->EventType, "D");
    EXPECT_EQ(full.ItemAtIndex(2)->EventType, "B");

    // With no room at all the same order holds: the item is announced at 0 and removed from 0
    // straight away, so the listener's count balances.
    AnalyticsLog none(0);
    Calls zero;
    zero.Bind(none);
    none.LogUserId(std::string("5"));
    EXPECT_EQ(zero.Seen,
              (std::vector<std::string>{"insert 0 Update User Properties", "remove 0 Update User Properties"}));
    EXPECT_EQ(none.Size(), 0);
    none.Clear();
    EXPECT_EQ(zero.Seen.back(), "reload");
    none.UnBind();
    none.Clear();
    // Three calls in total: insert, remove and the first reload. The Clear after UnBind must add
    // nothing.
    EXPECT_EQ(zero.Seen.size(), 3u);
}

TEST(AnalyticsLogTest, MainInformationAndPlainTextOfItems)
{
    // An unrelated property still produces the brackets, but with a blank name and value. An empty
    // property list gives no main information.
    EXPECT_EQ(Item::CreateEventItem("MATCH_START", {{"x", 1}})->MainInfo, "[  =  ]");
    EXPECT_FALSE(Item::CreateEventItem("MATCH_START", {})->MainInfo);
    EXPECT_EQ(Item::CreateEventItem("HEARTBEAT", {{"x", 1}})->MainInfo, "<3");
    EXPECT_EQ(Item::CreateEventItem("SCREEN_DISPLAY", {{"name", std::string("menu")}})->MainInfo, "[ name = menu ]");
    EXPECT_FALSE(Item::CreateEventItem("FIND_ME", {{"x", 1}})->MainInfo);
    EXPECT_FALSE(Item::CreateUserPropertiesItem({{"user_id", std::string("3")}})->MainInfo);

    auto error = Item::CreateErrorItem("HEARTBEAT", "T", "M");
    // The second argument, T, does not appear in the printed text; only the event type and the
    // message do.
    EXPECT_EQ(AnalyticsLog::PrettyPrint(*error), "[ERROR] HEARTBEAT\nM\n");
    auto info = Item::CreateEventItem("", {{"a", 1.5f}, {"b", std::monostate{}}, {"c", true}});
    // The empty event type leaves a blank first line, and an empty value prints nothing after the
    // equals sign.
    EXPECT_EQ(AnalyticsLog::PrettyPrint(*info), "\n[ a = 1.5 ]\n[ b =  ]\n[ c = true ]\n");
    info->Severity = Orvo::Log::Verbosity::FATAL;
    // FATAL is printed with the same prefix as ERROR. Only the first line is compared, as the
    // properties below it were checked above.
    EXPECT_EQ(AnalyticsLog::PrettyPrint(*info).substr(0, 9), "[ERROR] \n");
    info->Severity = Orvo::Log::Verbosity::WARNING;
    EXPECT_EQ(AnalyticsLog::PrettyPrint(*info).substr(0, 11), "[WARNING] \n");
}

// Common names are headers for any event, even an unknown one or none. Other names depend on the
// event: listed for it gives Standard, not listed gives Custom, and an event that is not found
// gives Unknown. Event names are case-sensitive, so "screen_display" is not found.
TEST(AnalyticsLogTest, PropertyNamesAreClassifiedByEvent)
{
    using T = Item::PropertyType;
    struct Case {
        const char* Property;
        std::optional<std::string> Event;
        T Expected;
    };
    const std::vector<Case> cases = {
        {"karma", std::string("SCREEN_DISPLAY"), T::Header},
        {"karma", std::string("NOPE"), T::Header},
        {"karma", std::nullopt, T::Header},
        {"launch_method", std::string("SCREEN_DISPLAY"), T::Custom},
        {"anything", std::string("FIND_ME"), T::Custom},
        {"name", std::string("SCREEN_DISPLAY"), T::Standard},
        {"name", std::string("screen_display"), T::Unknown},
        {"name", std::nullopt, T::Unknown},
        {"time_active_sec", std::string("LOBBY_STOP"), T::Standard},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Property) + " in " + c.Event.value_or("none"));
        EXPECT_EQ(Item::TypeForPropertyOfEvent(c.Property, c.Event), c.Expected);
    }
    // Pins the number of common names, so adding or removing one has to be matched here.
    EXPECT_EQ(Item::HeaderNames().size(), 35u);
}

}  // namespace
