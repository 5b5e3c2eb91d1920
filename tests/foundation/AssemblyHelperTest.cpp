/*
 * Registers a small set of type descriptions and checks the lookups made over it: by base type,
 * interface, attribute and generic definition, as sorted name lists, and by field. The structs
 * below are empty and unrelated in C++; their relations exist only in the TypeDescriptors that
 * SetUp fills. The registry is static, so it is cleared before and after each test. Lookups keep
 * their first answer, so the types have to be registered before the first question about them.
 */
#include <gtest/gtest.h>

#include "foundation/AssemblyHelper.h"

using namespace Orvo;
using ERequest = AssemblyHelper::ERequest;

namespace {
struct IView {};
struct Panel {};        // abstract
struct Page {};         // concrete, derives Panel, implements IView
struct OptionsPage {};  // derives Page
struct HiddenPanel {};  // abstract, derives Panel
template <typename T>
struct Pooled {};    // generic definition
struct CardList {};  // derives Pooled<Card>
struct SerializableAttribute {};
struct Point {};

// The names keep the order of the list, so the comparisons also check that answers come in order
// of registration.
std::vector<std::string> Names(const IReadList<const TypeDescriptor*>& list)
{
    std::vector<std::string> n;
    for (const TypeDescriptor* t : list) n.push_back(t->Name);
    return n;
}

struct AssemblyHelperTest : ::testing::Test {
    void SetUp() override
    {
        AssemblyHelper::Clear();
        // Sets what every descriptor needs and leaves the rest to fill, which runs before the
        // descriptor is moved into the registry.
        auto add = [](std::type_index type, std::string name, auto&& fill) {
            TypeDescriptor d;
            d.Type = type;
            d.Name = name;
            d.FullName = "Game." + name;
            fill(d);
            AssemblyHelper::Register(std::move(d));
        };
        add(typeid(IView), "IView", [](TypeDescriptor& d) {
            d.IsInterface = true;
            d.IsAbstract = true;
        });
        // Only Panel carries the attribute and the field m_title. The types below it must get both
        // by way of their base type.
        add(typeid(Panel), "Panel", [](TypeDescriptor& d) {
            d.IsAbstract = true;
            d.Attributes = {typeid(SerializableAttribute)};
            d.Fields = {"m_title"};
        });
        add(typeid(Page), "Page", [](TypeDescriptor& d) {
            d.BaseType = typeid(Panel);
            d.Interfaces = {typeid(IView)};
            d.Fields = {"m_items"};
        });
        // Nothing but the base is given. That OptionsPage implements IView has to be found through
        // Page.
        add(typeid(OptionsPage), "OptionsPage", [](TypeDescriptor& d) { d.BaseType = typeid(Page); });
        add(typeid(HiddenPanel), "HiddenPanel", [](TypeDescriptor& d) {
            d.BaseType = typeid(Panel);
            d.IsAbstract = true;
        });
        // C++ has no type id for a template itself, so Pooled<void> stands as the key for the
        // generic definition, and the lookup must use the same one.
        add(typeid(CardList), "CardList", [](TypeDescriptor& d) {
            d.GenericDefinition = typeid(Pooled<void>);
            d.Module = 1;
        });
        add(typeid(Point), "Point", [](TypeDescriptor& d) {
            d.IsValueType = true;
            d.Default = [] { return std::any(std::pair<int, int>(0, 0)); };
        });
    }
    void TearDown() override { AssemblyHelper::Clear(); }
};
}  // namespace

TEST_F(AssemblyHelperTest, RequestsAnswerFromTheRegistryAndStayCached)
{
    // The full list holds the asked type itself and the abstract ones. The concrete list below
    // drops Panel and HiddenPanel, but it keeps the asked type when that is concrete, as with
    // Page.
    EXPECT_EQ(Names(AssemblyHelper::FindTypes(ERequest::ALL_INHERIT_TYPES, typeid(Panel))),
              (std::vector<std::string>{"Panel", "Page", "OptionsPage", "HiddenPanel"}));
    EXPECT_EQ(Names(AssemblyHelper::FindConcreteInheritTypes(typeid(Panel))),
              (std::vector<std::string>{"Page", "OptionsPage"}));
    EXPECT_EQ(Names(AssemblyHelper::FindConcreteInheritTypes(typeid(Page))),
              (std::vector<std::string>{"Page", "OptionsPage"}));
    EXPECT_EQ(Names(AssemblyHelper::FindTypes(ERequest::CONCRETE_INHERIT_INTERFACE_TYPE, typeid(IView))),
              (std::vector<std::string>{"Page", "OptionsPage"}));
    EXPECT_EQ(Names(AssemblyHelper::FindTypes(ERequest::CONCRETE_INHERIT_GENERIC_TYPE, typeid(Pooled<void>))),
              (std::vector<std::string>{"CardList"}));
    // The attribute counts as inherited: it is set on Panel alone, yet all four types of that
    // branch are found.
    EXPECT_EQ(Names(AssemblyHelper::FindTypes(ERequest::ATTRIBUTE_TYPE, typeid(SerializableAttribute))),
              (std::vector<std::string>{"Panel", "Page", "OptionsPage", "HiddenPanel"}));
    // A request outside the enum gives an empty list.
    EXPECT_EQ(AssemblyHelper::FindTypes(static_cast<ERequest>(9), typeid(Panel)).Count(), 0);

    // Registered later: the cached answer is the same list, unchanged.
    const auto& first = AssemblyHelper::FindConcreteInheritTypes(typeid(Panel));
    // LatePage is concrete and derives from Panel, so a fresh search would return three types. The
    // list cached by the earlier calls keeps its two, and both calls return the very same object.
    TypeDescriptor late;
    late.Type = typeid(int);
    late.Name = "LatePage";
    late.BaseType = typeid(Panel);
    AssemblyHelper::Register(late);
    const auto& second = AssemblyHelper::FindConcreteInheritTypes(typeid(Panel));
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.Count(), 2);
}

TEST_F(AssemblyHelperTest, TypeItemsSortedAndRenamed)
{
    // Called with false, the items include the abstract types and are sorted by name, not by
    // registration, where Panel would come first. A repeated call returns the same cached list.
    const auto& items = AssemblyHelper::FindTypeItems(typeid(Panel), false);
    std::vector<std::string> names;
    for (const auto& i : items) names.push_back(i.Name());
    EXPECT_EQ(names, (std::vector<std::string>{"HiddenPanel", "OptionsPage", "Page", "Panel"}));
    EXPECT_EQ(&items, &AssemblyHelper::FindTypeItems(typeid(Panel), false));

    // This form leaves out the abstract types and puts an entry without a type in front, so the
    // order is (none), OptionsPage, Page. The caller owns the list and hands it back to
    // PoolManager at the end, after which it must not be used.
    AList<AssemblyHelper::TypeItem>* withNone = AssemblyHelper::FindTypeItems(typeid(Panel), "(none)");
    ASSERT_EQ(withNone->size(), 3u);
    EXPECT_EQ((*withNone)[0].Type(), nullptr);
    EXPECT_EQ((*withNone)[0].Name(), "(none)");
    // ReplaceNames changes a part of each name, so OptionsPage becomes OptionsScreen. ReplaceName
    // sets one whole name by index. Both touch only the shown name: entry 2 still refers to Page.
    AssemblyHelper::TypeItem::ReplaceNames(*withNone, "Page", "Screen");
    EXPECT_EQ((*withNone)[1].Name(), "OptionsScreen");
    AssemblyHelper::TypeItem::ReplaceName(*withNone, 2, "Main");
    EXPECT_EQ((*withNone)[2].Name(), "Main");
    EXPECT_EQ((*withNone)[2].Type(), AssemblyHelper::Find(typeid(Page)));
    PoolManager::Release(withNone);
}

TEST_F(AssemblyHelperTest, TypeQuestions)
{
    // An optional is judged by the type inside it. uint8_t counts as a number although it is a
    // character type in C++, while bool and char do not.
    EXPECT_TRUE(TypeExtension::IsNumericType(typeid(std::optional<int>)));
    EXPECT_TRUE(TypeExtension::IsNumericType(typeid(std::uint8_t)));
    EXPECT_FALSE(TypeExtension::IsNumericType(typeid(std::string)));
    EXPECT_FALSE(TypeExtension::IsNumericType(typeid(bool)));
    EXPECT_FALSE(TypeExtension::IsNumericType(typeid(char)));
    EXPECT_TRUE(TypeExtension::IsDecimal(typeid(std::optional<double>)));
    EXPECT_FALSE(TypeExtension::IsDecimal(typeid(int)));
    // int is not registered and still has a default. Point gets its default from the function in
    // its descriptor, and Page, which is no value type, gives an empty any.
    EXPECT_EQ(std::any_cast<int>(TypeExtension::GetDefault(typeid(int))), 0);
    EXPECT_TRUE(TypeExtension::GetDefault(typeid(Point)).has_value());
    EXPECT_FALSE(TypeExtension::GetDefault(typeid(Page)).has_value());

    std::vector<std::string> subs;
    // Unlike the concrete lookup, the sub types never include the asked type; the abstract
    // HiddenPanel is missing too.
    for (const TypeDescriptor* t : TypeExtension::GetAllSubTypes(typeid(Panel))) subs.push_back(t->Name);
    EXPECT_EQ(subs, (std::vector<std::string>{"Page", "OptionsPage"}));
    // The search climbs the base types until one lists the field: m_title is found two steps up on
    // Panel, m_items one step up on Page, and m_none runs out of bases and gives null.
    EXPECT_EQ(TypeExtension::GetFieldBaseRecursive(typeid(OptionsPage), "m_title"),
              AssemblyHelper::Find(typeid(Panel)));
    EXPECT_EQ(TypeExtension::GetFieldBaseRecursive(typeid(OptionsPage), "m_items"), AssemblyHelper::Find(typeid(Page)));
    EXPECT_EQ(TypeExtension::GetFieldBaseRecursive(typeid(OptionsPage), "m_none"), nullptr);
}
