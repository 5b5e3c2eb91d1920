/*
 * Covers configuration assets and the helpers around them: identity and lookup in a tree of
 * configs, the byte form of stored identifiers, the search for unset entries, path and drawing
 * attributes, and a list row that calls a stored method. The validator is tested with hand-written
 * field descriptions: each object lists its own fields, and the validator walks from one object to
 * the next through them. Most checks work on values directly and need no frame steps.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "LogLines.h"
#include "engine/core/Assets.h"
#include "engine/core/EngineFixture.h"
#include "foundation/EditorAttributes.h"
#include "foundation/GenericListElement.h"
#include "foundation/ScriptableConfig.h"

using namespace Orvo;
using Field = SerializedFieldValidator::Field;

namespace {
// An asset that is not a ScriptableConfig, used to show that tree walks pass over it without
// failing.
struct PlainAsset : engine::Asset {
    bool FromJson(const nlohmann::json&) override { return true; }
};

// Builds the config through FromJson, so the identifier text goes through the same parsing as
// stored data, malformed text included.
std::shared_ptr<ScriptableConfig> Config(std::string name, std::string fileGuid, std::int64_t localId)
{
    auto c = std::make_shared<ScriptableConfig>();
    c->FromJson({{"name", name}, {"fileGuid", fileGuid}, {"localId", localId}});
    return c;
}

// A serializable class holding a list of items and a pointer back to its owner (a cycle).
struct Item : SerializedFieldValidator::ISerializedFields {
    const Item* next = nullptr;
    std::vector<const engine::Object*> sprites;
    void GetSerializedFields(std::vector<Field>& out) const override
    {
        Field n;
        n.Name = "next";
        // Set even when next is null; Kind then says that there is no value to walk into.
        n.DeclaredSerializableClass = true;
        n.Kind = next ? Field::ValueKind::Single : Field::ValueKind::None;
        n.Value = next;
        out.push_back(n);
        Field s;
        s.Name = "sprites";
        s.NotNull = SerializedFieldValidator::NotNullAttribute{&LogTags::UI};
        s.Kind = Field::ValueKind::Collection;
        // The first value states whether the entry is null. A destroyed object still has a
        // non-null pointer and is listed as present, so finding it is left to the validator.
        for (const engine::Object* o : sprites) s.Elements.push_back({o == nullptr, o, nullptr});
        out.push_back(s);
    }
};

// Offers one list in three ways, marked, unmarked and not public, so that the resulting paths show
// which of them were checked and which were walked.
struct Root : PlainAsset, SerializedFieldValidator::ISerializedFields {
    std::vector<const Item*> items;
    bool privateWithoutMarker = true;
    void GetSerializedFields(std::vector<Field>& out) const override
    {
        Field f;
        f.Name = "items";
        f.NotNull = SerializedFieldValidator::NotNullAttribute{};
        f.Kind = Field::ValueKind::Collection;
        for (const Item* i : items) f.Elements.push_back({i == nullptr, nullptr, i});
        out.push_back(f);
        Field walked;  // the same list, unmarked: walked into
        walked = f;
        walked.Name = "walk";
        walked.NotNull.reset();
        out.push_back(walked);
        Field hidden = walked;
        hidden.Name = "hidden";
        hidden.IsPublic = false;  // not serialized: skipped
        out.push_back(hidden);
        Field sprite;
        sprite.Name = "icon";
        sprite.NotNull = SerializedFieldValidator::NotNullAttribute{};
        sprite.DeclaredEngineObject = true;
        // Marked and unset, yet no report is expected for it: this check covers entries of
        // collections, not a single empty reference.
        sprite.Kind = Field::ValueKind::None;
        out.push_back(sprite);
    }
};

struct ScriptableConfigTest : enginetest::EngineTest {
    LogLines log;
};
}  // namespace

TEST_F(ScriptableConfigTest, IdentityAndSearch)
{
    auto parent = Config("Root", "0123456789abcdef0123456789ABCDEF", 5);
    EXPECT_EQ(parent->name(), "Root");
    // Upper and lower case digits give the same identifier; the text form is lower case with
    // dashes, followed by the local id.
    EXPECT_EQ(parent->UniqueId().ToString(), "01234567-89ab-cdef-0123-456789abcdef-5");
    // Only 32 plain digits are accepted, so even the dashed form yields an empty identifier. The
    // local id is kept regardless.
    for (const char* bad : {"", "xyz", "01234567-89ab-cdef-0123-456789abcdef"}) {
        auto c = Config("Bad", bad, 9);
        EXPECT_TRUE(c->FileGuid().IsEmpty()) << bad;
        EXPECT_EQ(c->UniqueId().LocalId, 9);
    }
    auto child = Config("Child", "0123456789abcdef0123456789abcdef", 6);
    auto grandchild = Config("Grandchild", "0123456789abcdef0123456789abcdef", 7);
    // Never attached to the tree, so the search for it must return null.
    auto hiddenUnderPlain = Config("Hidden", "0123456789abcdef0123456789abcdef", 8);
    child->AddChild(grandchild);
    parent->AddChild(std::make_shared<PlainAsset>());
    parent->AddChild(child);
    // The search goes through all levels and includes the config it starts from.
    EXPECT_EQ(parent->FindConfig(grandchild->UniqueId()), grandchild.get());
    EXPECT_EQ(parent->FindConfig(parent->UniqueId()), parent.get());
    EXPECT_EQ(parent->FindConfig(hiddenUnderPlain->UniqueId()), nullptr);

    std::vector<std::string> order;
    parent->ForEachDescendedDataAsset<std::vector<std::string>>(
        [](engine::Asset& a, std::vector<std::string>& out) {
            auto* c = dynamic_cast<ScriptableConfig*>(&a);
            out.push_back(c ? c->name() : "plain");
        },
        order);
    // Parents come before their children, in the order they were added, and the starting config is
    // left out.
    EXPECT_EQ(order, (std::vector<std::string>{"plain", "Child", "Grandchild"}));

    ConfigId a{parent->FileGuid(), 5}, b{parent->FileGuid(), 5};
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_EQ(ConfigId::EMPTY, ConfigId{});
}

TEST_F(ScriptableConfigTest, SerializedGuidKeepsItsIdentifier)
{
    SerializedGuid fresh;
    // Serializing an empty identifier creates a new one first, so what is stored is never empty.
    fresh.OnBeforeSerialize();
    EXPECT_FALSE(fresh.GetGuid().IsEmpty());
    ASSERT_TRUE(fresh.m_serializedGuid.has_value());
    ASSERT_EQ(fresh.m_serializedGuid->size(), 16u);

    SerializedGuid read;
    read.m_serializedGuid = fresh.m_serializedGuid;
    read.OnAfterDeserialize();
    EXPECT_EQ(read.GetGuid(), fresh.GetGuid());

    // The structure's byte layout: the first three groups little-endian.
    SerializedGuid known;
    known.m_guid = *Guid::Parse("00112233-4455-6677-8899-aabbccddeeff");
    known.OnBeforeSerialize();
    // The group 00112233 is stored as 33 22 11 00 and 4455 as 55 44, while the last eight bytes
    // keep their written order.
    EXPECT_EQ(*known.m_serializedGuid, (std::vector<std::uint8_t>{0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66, 0x88,
                                                                  0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff}));
    SerializedGuid shortStore;
    shortStore.m_guid = known.m_guid;
    // Fifteen bytes can't form an identifier, so reading them leaves the current one untouched.
    shortStore.m_serializedGuid = std::vector<std::uint8_t>(15, 1);
    shortStore.OnAfterDeserialize();
    EXPECT_EQ(shortStore.GetGuid(), known.m_guid);
}

TEST_F(ScriptableConfigTest, NotNullEntriesAreReportedOncePerObject)
{
    engine::GameObject* sprite = engine::GameObject::Create("Sprite");
    engine::GameObject* gone = engine::GameObject::Create("Gone");
    Item a, b;
    a.next = &b;
    b.next = &a;  // a cycle: each walked once
    b.sprites = {sprite, nullptr, gone};
    // The pointer in the list stays as it is; only the object behind it is now destroyed, which
    // must count as an invalid entry.
    engine::Object::Destroy(gone);
    Root root;
    root.items = {&a, nullptr, &b};
    log.lines.clear();
    SerializedFieldValidator::CheckFields(root);
    EXPECT_EQ(log.Count("Invalid entry: Root.items[1]"), 1);
    // The second item is first reached through the first one's next. Being walked once, it is
    // reported under that path and not again as walk[2].
    EXPECT_EQ(log.Count("Invalid entry: Root.walk[0].next.sprites[1]"), 1);
    // The log tag comes from the field's own marker: the two sprite entries use UI, the list entry
    // uses the default.
    EXPECT_EQ(log.Count("[WARNING@UI][UI]"), 2);
    EXPECT_EQ(log.Count("[WARNING@DESIGN][Config]"), 1);
    EXPECT_EQ(log.Count("Invalid entry: Root.walk[0].next.sprites[2]"), 1);
    EXPECT_EQ(log.Count("hidden"), 0);
    EXPECT_EQ(log.Count("icon"), 0);
    EXPECT_EQ(log.lines.size(), 3u);

    SerializedFieldValidator::CheckNullField(nullptr, "m_icon", LogTags::Config, nullptr);
    SerializedFieldValidator::CheckNullField(&root, "m_root", LogTags::Config, nullptr);
    EXPECT_EQ(log.Count("m_icon is not set"), 1);
    EXPECT_EQ(log.Count("m_root"), 0);
}

TEST_F(ScriptableConfigTest, AttributesAndPaths)
{
    EXPECT_FALSE(DrawDataAssetAttribute::Of<int>().ElementType.has_value());
    EXPECT_EQ(DrawDataAssetAttribute::Of<PlainAsset>().ElementType, std::type_index(typeid(PlainAsset)));
    ScriptableChildrenAttribute one(std::type_index(typeid(int)), ScriptableChildrenAttribute::EDrawOption::DEFAULT,
                                    std::type_index(typeid(float)));
    EXPECT_EQ(one.HandledTypes.size(), 1u);
    EXPECT_EQ(one.CategoryOrganization.size(), 1u);
    using D = ScriptableChildrenAttribute::EDrawOption;
    EXPECT_TRUE(ScriptableChildrenAttributeExtension::HasFlag(D::DEFAULT, D::FOLDOUT));
    EXPECT_FALSE(ScriptableChildrenAttributeExtension::HasFlag(D::DEFAULT, D::HEADER));
    PercentageAttribute pct(0, 1);
    EXPECT_EQ(pct.Suffix, "%");
    EXPECT_FLOAT_EQ(pct.FieldSize, 48.f);

    std::string p = "A/Resources/B/Resources/c.png";
    EXPECT_TRUE(PathAttribute::MakePathRelativeToResourcesFolder(p));
    // The last Resources folder counts, so the inner one is cut as well.
    EXPECT_EQ(p, "c.png");
    std::string end = "A/Resources/";
    // Nothing follows the folder, so the call fails and must leave the text unchanged.
    EXPECT_FALSE(PathAttribute::MakePathRelativeToResourcesFolder(end));
    EXPECT_EQ(end, "A/Resources/");

    // The data path is static; the last line of this test sets it back to the asset root.
    PathAttribute::SetDataPath("/proj/Assets");
    std::string asset = "/proj/Assets/ui/icon.png";
    EXPECT_TRUE(PathAttribute(PathAttribute::PathType::Assets).ValidatePath(asset));
    // Paths of this kind keep the Assets folder name, while Resources paths drop everything up to
    // and including that folder.
    EXPECT_EQ(asset, "Assets/ui/icon.png");
    std::string resource = "/proj/Assets/art/Resources/cards/c1.png";
    EXPECT_TRUE(FilePathAttribute(PathAttribute::PathType::Resources, "png").ValidatePath(resource));
    EXPECT_EQ(resource, "cards/c1.png");
    std::string empty;
    EXPECT_TRUE(FolderPathAttribute(PathAttribute::PathType::Resources).ValidatePath(empty));
    PathAttribute::SetDataPath(engine::Assets::GetRoot());
}

TEST_F(ScriptableConfigTest, ListRowCallsItsMethod)
{
    auto* row = engine::GameObject::Create("Row")->AddComponent<GenericListElement>();
    engine::GameObject* target = engine::GameObject::Create("Target");
    std::string called;
    // The text is wrapped as std::string on purpose: a bare literal would be stored as a character
    // pointer, and the any_cast to std::string below would throw.
    row->SetInfo(target, "OnJoin", {std::any(7), std::any(std::string("lobby"))},
                 [&](engine::Object* instance, const std::vector<std::any>& params) {
                     called = instance->GetName() + ":" + std::to_string(std::any_cast<int>(params[0]));
                 });
    row->OnClick();
    EXPECT_EQ(called, "Target:7");
    EXPECT_EQ(std::any_cast<std::string>(row->GetParam(1)), "lobby");
    // An index past the end gives an empty value instead of failing.
    EXPECT_FALSE(row->GetParam(5).has_value());
}
