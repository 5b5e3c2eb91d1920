/*
 * Holds CastByType and SharedCastByType to the answers of the language's own casts over a small
 * class tree in which one type has two Base parts. The first test gathers Base pointers to many
 * objects and puts the same four casts to each in repeated passes. The second starts from a shared
 * pointer to one inner part and follows both the address and the ownership through the cast.
 */
#include "foundation/CastByType.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct Base {
    virtual ~Base() = default;
    int BaseValue = 1;
};
struct Side {
    virtual ~Side() = default;
    int SideValue = 2;
};
struct Left : Base {
    int LeftValue = 3;
};
struct Right : Base {
    int RightValue = 4;
};
// Two Base parts: which one the pointer names decides where the other parts lie from it.
struct Both : Left, Right, Side {
    int BothValue = 5;
};
// Has no Both, Side, Right or Left part, so each cast asked of it must answer null.
struct Plain : Base {};

// Each cast is asked many times over objects of several types, more types than it keeps, so that kept places
// are reused, replaced and found again; every answer must be dynamic_cast's.
TEST(CastByTypeTest, AgreesWithDynamicCastOverManyTypesAndParts)
{
    std::vector<std::unique_ptr<Base>> owned;
    std::vector<Base*> parts;
    for (int round = 0; round < 3; ++round) {
        auto* both = new Both;
        // Both holds two Base parts, so the step through Left says which one is meant. Deleting
        // through that Base works because its destructor is virtual.
        owned.emplace_back(static_cast<Left*>(both));
        parts.push_back(static_cast<Left*>(both));
        // The second Base part of the same object goes only into parts, since owning it too would
        // delete the object twice. It has the same dynamic type as the entry before it but another
        // address, so the type alone doesn't settle where Side or Both lies.
        parts.push_back(static_cast<Right*>(both));
        owned.push_back(std::make_unique<Left>());
        parts.push_back(owned.back().get());
        owned.push_back(std::make_unique<Right>());
        parts.push_back(owned.back().get());
        owned.push_back(std::make_unique<Plain>());
        parts.push_back(owned.back().get());
    }
    // With Both, Left, Right and Plain these six make ten dynamic types behind the pointers.
    struct Lots : Base {};
    struct More : Base {};
    struct Again : Base {};
    struct Last : Base {};
    struct Extra : Base {};
    struct Final : Base {};
    owned.push_back(std::make_unique<Lots>());
    owned.push_back(std::make_unique<More>());
    owned.push_back(std::make_unique<Again>());
    owned.push_back(std::make_unique<Last>());
    owned.push_back(std::make_unique<Extra>());
    owned.push_back(std::make_unique<Final>());
    for (std::size_t i = owned.size() - 6; i < owned.size(); ++i) parts.push_back(owned[i].get());
    for (int pass = 0; pass < 3; ++pass) {
        for (Base* part : parts) {
            const Base* constant = part;
            EXPECT_EQ(CastByType<Both>(part), dynamic_cast<Both*>(part));
            EXPECT_EQ(CastByType<Side>(part), dynamic_cast<Side*>(part));
            // For a Both this is a sideways cast when part is the Base of Left, and a plain
            // downcast when it is the Base of Right.
            EXPECT_EQ(CastByType<Right>(part), dynamic_cast<Right*>(part));
            EXPECT_EQ(CastByType<const Left>(constant), dynamic_cast<const Left*>(constant));
        }
    }
    Base* none = nullptr;
    EXPECT_EQ(CastByType<Both>(none), nullptr);
}

TEST(CastByTypeTest, ASharedCastSharesTheOwnership)
{
    auto both = std::make_shared<Both>();
    // The aliasing constructor shares the ownership of both while pointing at the Base inside
    // Right. A direct conversion would be ambiguous.
    std::shared_ptr<Base> right(both, static_cast<Right*>(both.get()));
    std::shared_ptr<Side> side = SharedCastByType<Side>(right);
    ASSERT_EQ(side.get(), static_cast<Side*>(both.get()));
    EXPECT_EQ(side->SideValue, 2);
    // An owner with a control block of its own would count 1 here, while both would count 2.
    EXPECT_EQ(side.use_count(), both.use_count());
    EXPECT_EQ(SharedCastByType<Plain>(right), nullptr);
}

}  // namespace
