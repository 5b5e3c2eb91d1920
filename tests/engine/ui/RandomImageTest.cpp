// RandomImage draws over the whole list of sprites.
#include <gtest/gtest.h>

#include <set>

#include "UiFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/RandomImage.h"

using namespace engine;

namespace {

class RandomImageTest : public uitest::UiTest {};

TEST_F(RandomImageTest, EverySpriteCanComeUpTheLastOneIncluded)
{
    // A fixed seed makes the 200 draws repeatable. With three equally likely sprites the chance of
    // missing one is tiny in any case, so a missing id points to the range of the draw.
    engine::Random::InitState(7);
    GameObject* o = GameObject::Create("Portrait");
    o->AddComponent<RectTransform>();
    Image* image = o->AddComponent<Image>();
    RandomImage* r = o->AddComponent<RandomImage>();
    for (const char* id : {"a", "b", "c"}) r->_sprites.push_back(Sprite::Make(id));
    std::set<std::string> shown;
    for (int i = 0; i < 200; ++i) {
        r->Randomize();
        ASSERT_TRUE(image->GetOverrideSprite());
        shown.insert(image->GetOverrideSprite()->id);
    }
    // Comparing whole sets checks that the last sprite is reached and also that nothing outside
    // the list is shown.
    EXPECT_EQ(shown, (std::set<std::string>{"a", "b", "c"}));

    // With one sprite left, every draw has to land on index 0.
    r->_sprites.resize(1);
    for (int i = 0; i < 20; ++i) {
        r->Randomize();
        EXPECT_EQ(image->GetOverrideSprite()->id, "a");
    }
    // Enabling again draws anew; an empty list leaves the image alone.
    r->_sprites.clear();
    // Switching the object off and on triggers a new draw. With no sprites to pick from, the
    // override set earlier stays.
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(image->GetOverrideSprite()->id, "a");
}

}  // namespace
