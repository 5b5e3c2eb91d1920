/*
 * Checks the two request lists of GizmosUtility and its shared colour and arrow. The first static
 * Request call creates the object and adds to the client lists; a frame step then moves these to
 * the render lists and replaces what was there. A request is therefore visible for one frame
 * unless it is made again.
 */
#include <gtest/gtest.h>

#include "engine/core/EngineFixture.h"
#include "foundation/GizmosUtility.h"

using namespace Orvo;

using GizmosUtilityTest = enginetest::EngineTest;

TEST_F(GizmosUtilityTest, RequestsAreDrawnInTheNextFrameOnly)
{
    EXPECT_EQ(engine::GameObject::Find("GizmosUtility"), nullptr);
    GizmosUtility::RequestSphere({1, 2, 3}, 0.5f, {1, 0, 0, 1});
    engine::GameObject* object = engine::GameObject::Find("GizmosUtility");
    ASSERT_NE(object, nullptr);
    GizmosUtility* g = GizmosUtility::Instance();
    EXPECT_EQ(object->GetComponent<GizmosUtility>(), g);
    GizmosUtility::RequestLabel({0, 0, 0}, "here");
    EXPECT_EQ(g->ClientRequests().Spheres.size(), 1u);
    EXPECT_TRUE(g->RenderRequests().Spheres.empty());

    Step();
    ASSERT_EQ(g->RenderRequests().Spheres.size(), 1u);
    EXPECT_FLOAT_EQ(g->RenderRequests().Spheres[0].Radius, 0.5f);
    EXPECT_EQ(g->RenderRequests().Labels[0].Text, "here");
    EXPECT_TRUE(g->ClientRequests().Spheres.empty());
    // This request lands after the step, so it waits for the next one, which also clears the
    // sphere.
    GizmosUtility::RequestLine({0, 0, 0}, {1, 1, 1}, {});
    Step();
    EXPECT_TRUE(g->RenderRequests().Spheres.empty());
    EXPECT_EQ(g->RenderRequests().Lines.size(), 1u);
    Step();
    EXPECT_TRUE(g->RenderRequests().Lines.empty());
    g->OnDrawGizmos();
}

TEST_F(GizmosUtilityTest, ColourSaveAndArrowShape)
{
    const Color before = GizmosUtility::CurrentColor();
    GizmosUtility::SetColor({1, 0, 0, 1});
    GizmosUtility::SetColor({0, 1, 0, 1});
    // Restoring goes back to the colour before the latest SetColor, here red, not to the one the
    // test began with.
    GizmosUtility::RestoreColor();
    EXPECT_EQ(GizmosUtility::CurrentColor(), (Color{1, 0, 0, 1}));
    // The colour is static and outlives this test, so the starting value is put back.
    GizmosUtility::SetColor(before);
    const auto& arrow = GizmosUtility::GetOrCreateArrow();
    EXPECT_EQ(arrow.Vertices.size(), 7u);
    EXPECT_EQ(arrow.Vertices[3], (Vector3{0, 0, 1.5f}));
    EXPECT_EQ(arrow.Triangles, (std::vector<int>{0, 1, 5, 0, 5, 6, 2, 3, 4}));
    // The arrow is built once; later calls return the same object.
    EXPECT_EQ(&arrow, &GizmosUtility::GetOrCreateArrow());
}
