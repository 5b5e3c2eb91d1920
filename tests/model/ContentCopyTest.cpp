// Databases read again from kept sources: copied from the sources' model, they hold what reading the JSON holds,
// with objects of their own.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/ContentDatabase.h"

namespace {

struct Span {
    static constexpr const char* ContentRecordName = "Span";
    std::int32_t From = 0;
    std::int32_t To = 0;
};

// Passed to Class with false, where Step and Fork, the two classes that stand as files here, pass
// true. The test nests it inside a Step's Body.
class Part : public ContentObject {
    SOLWEND_CONTENT_CLASS(Part)
public:
    std::string Label;
    std::vector<std::shared_ptr<Part>> Inner;
};

class Step : public ContentObject {
    SOLWEND_CONTENT_CLASS(Step)
public:
    bool KeepsSource() const override { return true; }
    std::string Name;
    // a.json leaves out Weight and Scale, so its text shows these defaults, 7 and 1.500000; b.json
    // sets 2 and 0.25, so defaults and read values are both covered.
    std::int32_t Weight = 7;
    float Scale = 1.5f;
    std::optional<std::int32_t> Limit;
    // std::vector<bool> hands out proxy objects instead of bool references, so its elements are
    // reached differently from those of Tags.
    std::vector<bool> Marks;
    std::vector<std::string> Tags;
    std::optional<Span> Range;
    std::shared_ptr<Part> Body;
    // The links form cycles: a's Next is b, b's Other is a, and a stands in its own Others. A copy
    // has to remember which objects it has already made, or following the pointers would not end.
    std::shared_ptr<Step> Next;
    std::vector<std::shared_ptr<Step>> Others;
    // Not a field: what running a step leaves on it.
    int Visits = 0;
};

// b.json is a Fork reached through a pointer to Step, so a copy must keep the class of the object
// and not just the Step part of it.
class Fork : public Step {
    SOLWEND_CONTENT_CLASS(Fork)
public:
    std::shared_ptr<Step> Other;
};

const ContentRegistry& TestRegistry()
{
    static const ContentRegistry registry = [] {
        ContentRegistry r;
        r.Record<Span>("Span").Field("From", &Span::From).Field("To", &Span::To);
        r.Class<Part>(false).Field("Label", &Part::Label).Field("Inner", &Part::Inner);
        r.Class<Step>(true)
            .Field("Name", &Step::Name)
            .Field("Weight", &Step::Weight)
            .Field("Scale", &Step::Scale)
            .Field("Limit", &Step::Limit)
            .Field("Marks", &Step::Marks)
            .Field("Tags", &Step::Tags)
            .Field("Range", &Step::Range)
            .Field("Body", &Step::Body)
            .Field("Next", &Step::Next)
            .Field("Others", &Step::Others);
        // The second argument names the parent class: b.json sets Name, Weight and Scale, which
        // are registered on Step alone.
        r.Class<Fork>(true, "Step").Field("Other", &Fork::Other);
        return r;
    }();
    return registry;
}

std::shared_ptr<ContentDatabase> Loaded()
{
    auto db = std::make_shared<ContentDatabase>(TestRegistry());
    db->SetLogErrors(false);
    // a.json names b.json before it is added, so references are resolved after both are in.
    // gone.json is not added at all: that entry drops out and Others ends as b, a.
    EXPECT_TRUE(db->AddAsset("a.json", R"({"$type":"Step","Name":"a","Limit":3,"Marks":[true,false,true],
        "Tags":["x","y"],"Range":{"From":1,"To":4},"Next":"b.json","Others":["b.json","gone.json","a.json"],
        "Body":{"$type":"Part","Label":"outer","Inner":[{"$type":"Part","Label":"inner"}]}})"));
    EXPECT_TRUE(db->AddAsset("b.json", R"({"$type":"Fork","Name":"b","Weight":2,"Scale":0.25,"Other":"a.json"})"));
    db->ResolveReferences();
    return db;
}

// The values and the shape of a's graph, as text.
std::string Shape(const ContentDatabase& db)
{
    auto a = db.Find<Step>("a.json");
    auto b = db.Find<Fork>("b.json");
    if (!a || !b) return "missing";
    std::string text = a->Name + " " + std::to_string(a->Weight) + " " + std::to_string(a->Scale) + " " +
                       (a->Limit ? std::to_string(*a->Limit) : "-") + " " + std::to_string(a->Marks.size()) +
                       (a->Marks.size() == 3 && a->Marks[0] && !a->Marks[1] && a->Marks[2] ? "tft" : "?") + " ";
    for (const auto& tag : a->Tags) text += tag;
    text += a->Range ? " " + std::to_string(a->Range->From) + ".." + std::to_string(a->Range->To) : " -";
    text += a->Body ? " " + a->Body->Label + "(" + std::to_string(a->Body->Inner.size()) + ":" +
                          (a->Body->Inner.empty() ? "" : a->Body->Inner[0]->Label) + ")"
                    : " -";
    // Links are compared as pointers with the objects found in this same database, so a link into
    // another database would print "?" even if the values there were equal.
    text += " next=" + std::string(a->Next == b ? "b" : "?") + " others=" + std::to_string(a->Others.size());
    for (const auto& other : a->Others) text += other == a ? "a" : other == b ? "b" : "?";
    text += " | " + b->Name + " " + std::to_string(b->Weight) + " " + std::to_string(b->Scale) + " " +
            (b->Limit ? "?" : "-") + " other=" + (b->Other == a ? "a" : "?") + " body=" + (b->Body ? "?" : "-");
    return text;
}

}  // namespace

TEST(ContentCopy, AReadAgainDatabaseHoldsWhatTheJsonHoldsWithObjectsOfItsOwn)
{
    const std::shared_ptr<ContentDatabase> loaded = Loaded();
    const std::string expected = Shape(*loaded);
    // Fixing the text here keeps the later comparisons from agreeing on a wrong one, such as
    // "missing" on both sides.
    ASSERT_EQ(expected, "a 7 1.500000 3 3tft xy 1..4 outer(1:inner) next=b others=2ba | b 2 0.250000 - other=a body=-");
    const std::shared_ptr<const ContentSources> sources = loaded->Find("a.json")->Sources;
    ASSERT_TRUE(sources);

    // Each database read again is read from the same model; the model is not any of them.
    const auto first = ContentDatabase::ReadAgain(sources);
    const auto second = ContentDatabase::ReadAgain(sources);
    const auto fromJson = ContentDatabase::ReadAgainFromJson(sources);
    ASSERT_TRUE(first && second && fromJson);
    EXPECT_EQ(Shape(*first), expected);
    EXPECT_EQ(Shape(*second), expected);
    EXPECT_EQ(Shape(*fromJson), expected);
    EXPECT_EQ(first->Diagnostics().size(), fromJson->Diagnostics().size());
    const auto model = sources->Model();
    for (const auto& db : {first, second}) {
        auto a = db->Find<Step>("a.json");
        EXPECT_EQ(a->Sources, sources);
        EXPECT_EQ(a->ContentPath, "a.json");
        // Picks the database that db is not: for first it gives second, for second it gives first.
        // Each is thus held against loaded and against its twin.
        for (const auto& other : {loaded, second == db ? first : second}) {
            EXPECT_NE(a, other->Find<Step>("a.json"));
            EXPECT_NE(a->Body, other->Find<Step>("a.json")->Body);
            EXPECT_NE(a->Body->Inner[0], other->Find<Step>("a.json")->Body->Inner[0]);
        }
        EXPECT_NE(a, model->Find<Step>("a.json"));
    }

    // What a use changes on its database (fields and other members) reaches no later one.
    auto used = first->Find<Step>("a.json");
    used->Weight = 99;
    used->Visits = 5;
    used->Body->Label = "changed";
    used->Others.clear();
    // The database the sources came from is changed as well, so the third reading shows that the
    // sources do not follow it.
    loaded->Find<Step>("a.json")->Tags.push_back("z");
    const auto third = ContentDatabase::ReadAgain(sources);
    EXPECT_EQ(Shape(*third), expected);
    // Visits is neither registered nor part of Shape, so it needs a check of its own.
    EXPECT_EQ(third->Find<Step>("a.json")->Visits, 0);
}
