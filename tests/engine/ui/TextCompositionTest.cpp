// Text composed by an input method: shown at the caret while composing, entered only when committed.
#include <gtest/gtest.h>

#include "UiFixture.h"

using namespace engine;
using namespace engine::UiFactory;

namespace {

class Composition : public uitest::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        CreateEventSystem();
        Canvas* canvas = CreateCanvas("Canvas");
        field = CreateInputField(canvas->GetTransform(), "Name");
        Place(dynamic_cast<RectTransform*>(field->GetTransform()), 100.f, 100.f, 300.f, 40.f);
        driver->Step();
        Click(Centre(field));
        Input::SimulateText("Ab");
        driver->Step();
        field->SetCaretPosition(1);
    }
    std::string Label() const { return field->textComponent.Get()->GetText(); }
    InputField* field = nullptr;
};

TEST_F(Composition, ComposedTextShowsAtTheCaretUntilCommitted)
{
    ASSERT_TRUE(field->IsFocused());
    Input::SimulateComposition("\u306b\u307b", 1);
    driver->Step();
    EXPECT_EQ(Label(), "A\u306b\u307bb");
    EXPECT_EQ(field->GetText(), "Ab");  // nothing entered yet
    Vector2 at, size;
    ASSERT_TRUE(Input::GetCompositionRect(at, size));
    Rect r = dynamic_cast<RectTransform*>(field->GetTransform())->GetScreenRect();
    EXPECT_TRUE(r.Contains({at.x, at.y + 1.f}));

    // Keys go to the input method while it composes.
    Input::SimulateKey(KeyCode::Backspace, true);
    driver->Step();
    Input::SimulateKey(KeyCode::Backspace, false);
    driver->Step();
    EXPECT_EQ(field->GetText(), "Ab");

    Input::SimulateText("\u65e5\u672c");
    driver->Step(2);
    EXPECT_EQ(field->GetText(), "A\u65e5\u672cb");
    EXPECT_EQ(Label(), "A\u65e5\u672cb");
    EXPECT_TRUE(Input::CompositionString().empty());

    // A composition given up leaves the text as it was.
    Input::SimulateComposition("x", 1);
    driver->Step();
    Input::SimulateComposition("", 0);
    driver->Step();
    EXPECT_EQ(Label(), "A\u65e5\u672cb");
}

}  // namespace
