// The colour picker recolours the active particle systems of its subtree, every frame or on request.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystemColorPicker.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

// Three particle systems, on the root, an active child and an inactive child, show both ways a
// colour arrives: from particleColor during a frame step, then from a direct switchColor call.
TEST(ParticleSystemColorPickerTest, RecoloursActiveSystemsBelowIt)
{
    HeadlessDriver driver;
    UiSystem::Install();
    GameObject* root = GameObject::Create("Burst");
    root->AddComponent<RectTransform>();
    auto* own = root->AddComponent<ParticleSystem>();
    GameObject* child = GameObject::Create("Sparks", root->GetTransform());
    child->AddComponent<RectTransform>();
    auto* below = child->AddComponent<ParticleSystem>();
    GameObject* off = GameObject::Create("Off", root->GetTransform());
    off->AddComponent<RectTransform>();
    auto* hidden = off->AddComponent<ParticleSystem>();
    // Switched off before the step, so its system is expected to keep its white start colour.
    off->SetActive(false);
    auto* picker = root->AddComponent<ParticleSystemColorPicker>();
    const Color red{1.f, 0.f, 0.f, 1.f};
    picker->particleColor = red;
    driver.Step();
    EXPECT_EQ(own->startColor, red);
    EXPECT_EQ(below->startColor, red);
    EXPECT_EQ(hidden->startColor, Color::White());

    // With the picker disabled and no further Step, the change from red to blue can only come from
    // the switchColor call itself.
    picker->SetEnabled(false);
    const Color blue{0.f, 0.f, 1.f, 1.f};
    picker->switchColor(blue);
    EXPECT_EQ(below->startColor, blue);
    Object::Destroy(root);
}

}  // namespace
