// A gradient image keeps its triangles between frames: after each change of what they are made from, it draws
// what a new image with the same settings draws.
#include <gtest/gtest.h>

#include <functional>

#include "UiFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphics.h"

using namespace engine;

namespace {

// Checks that an image which reuses its gradient triangles never draws stale ones. One image is
// kept through a chain of changes, and after each its draw command is compared with that of a new
// image given the same settings. Both go through the same drawing helper, so they can differ only
// by what the kept image remembers.
class GradientMeshTest : public uitest::UiTest {};

// Holds every input the test varies; a default Look is the state the chain starts from and returns
// to.
struct Look {
    Rect rect{100.f, 80.f, 240.f, 120.f};
    float scale = 1.f, alpha = 1.f;
    Image::Gradient gradient = Image::Gradient::Vertical;
    Image::Shape shape = Image::Shape::RoundedRectangle;
    float cornerRadius = 12.f;
    Color color{0.9f, 0.2f, 0.1f, 1.f}, to{0.1f, 0.3f, 0.8f, 1.f}, tint = Color::White();
};

// Writes all the settings each time, changed or not, and draws into a fresh list, so a single
// command is expected.
DrawCommand Drawn(Image* image, const Look& look)
{
    image->gradient = look.gradient;
    image->shape = look.shape;
    image->cornerRadius = look.cornerRadius;
    image->color = look.color;
    image->gradientColor = look.to;
    image->SetTint(look.tint);
    DrawList list;
    image->Populate({&list, look.rect, look.scale, look.alpha});
    // A fatal assertion can't be used in a function that returns a value, so a wrong count is
    // recorded and an empty command is returned.
    EXPECT_EQ(list.Size(), 1u);
    return list.Size() == 1 ? list.Commands()[0] : DrawCommand{};
}

Image* NewImage()
{
    GameObject* o = GameObject::Create("Gradient");
    o->AddComponent<RectTransform>();
    return o->AddComponent<Image>();
}

TEST_F(GradientMeshTest, DrawsAfterEachChangeWhatANewImageDraws)
{
    struct Case {
        const char* what;
        std::function<void(Look&)> change;
    };
    // Applied one after another to the same image, back to where it began at the end.
    const Case cases[] = {
        {"nothing", [](Look&) {}},
        {"moved", [](Look& l) { l.rect.x += 17.5f; }},
        {"resized", [](Look& l) { l.rect.height = 64.f; }},
        {"colour",
         [](Look& l) {
             l.color = Color{0.2f, 0.8f, 0.3f, 1.f};
         }},
        {"end colour", [](Look& l) { l.to = Color::Black(); }},
        {"tint",
         [](Look& l) {
             l.tint = Color{1.f, 1.f, 1.f, 0.5f};
         }},
        {"group alpha", [](Look& l) { l.alpha = 0.25f; }},
        {"across", [](Look& l) { l.gradient = Image::Gradient::Horizontal; }},
        {"radial", [](Look& l) { l.gradient = Image::Gradient::Radial; }},
        {"corner radius", [](Look& l) { l.cornerRadius = 30.f; }},
        {"canvas scale", [](Look& l) { l.scale = 1.5f; }},
        {"circle", [](Look& l) { l.shape = Image::Shape::Circle; }},
        {"hexagon", [](Look& l) { l.shape = Image::Shape::Hexagon; }},
        {"rectangle and down",
         [](Look& l) {
             l.shape = Image::Shape::Rectangle;
             l.gradient = Image::Gradient::Vertical;
         }},
        {"as it began", [](Look& l) { l = Look{}; }},
    };
    Image* kept = NewImage();
    Look look;
    // Draws once before the loop so that the first case, which changes nothing, already meets an
    // image with a past.
    Drawn(kept, look);
    for (const Case& c : cases) {
        // Changes add up: by the circle case the scale is still 1.5 and the group alpha still
        // 0.25.
        c.change(look);
        const DrawCommand drawn = Drawn(kept, look);
        // Equality alone would also pass if both images drew some other kind of command.
        EXPECT_EQ(drawn.kind, DrawCommand::Kind::Mesh) << c.what;
        EXPECT_TRUE(drawn == Drawn(NewImage(), look)) << c.what;
    }
}

}  // namespace
