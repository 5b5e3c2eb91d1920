/*
 * Builds the hub's pop-ups and controls out of engine UI parts, so a caller gives a name, a text
 * or key and a rectangle and gets back the finished component. A pop-up comes out of CreatePopUp
 * inactive, is filled by the caller with its window as the parent for the other builders, and
 * appears when Open activates it. Span and Across instead lay out an existing rectangle against
 * its parent's top edge and width, so it follows the parent's resizing. Nothing is remembered here
 * between calls.
 */
#include "ui/hub/HubWidgets.h"

#include "app/LocalizationInterface.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "ui/common/PageView.h"
#include "ui/common/kit/RichText.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/hub/kit/FocusableLayer.h"
#include "ui/hub/kit/ResponsivePopUp.h"

namespace CorvaneNet::UserInterface::HubWidgets {

namespace F = engine::UiFactory;
using UI::UIDataSets;

// The ring covers 6 to 42 from the row's left and the name starts at 52, which leaves 10 units
// between them. The picture is 32 wide in a ring of 36 and offset by 2, so a border of 2 shows all
// round.
AvatarAndName AvatarRow(engine::RectTransform* r, float nameRightInset)
{
    AvatarAndName row;
    row.ring = F::CreatePanel(r, "AvatarRing", engine::Color::White(), 18.f);
    F::Place(row.ring->GetRectTransform(), 6.f, 4.f, 36.f, 36.f);
    row.picture = F::CreatePanel(row.ring->GetRectTransform(), "Avatar", engine::Color::White(), 16.f);
    F::Place(row.picture->GetRectTransform(), 2.f, 2.f, 32.f, 32.f);
    row.button = row.ring->GetGameObject()->AddComponent<engine::Button>();
    // The button's state tints go to the ring, not to the picture inside it.
    row.button->targetGraphic = row.ring;
    row.name = F::CreateText(r, "", 15, UIDataSets::Color("Text/Primary"), engine::TextAnchor::MiddleLeft);
    row.name->GetGameObject()->SetName("PlayerName");
    row.name->GetRectTransform()->Stretch();
    row.name->GetRectTransform()->SetOffsetMin({52.f, 0.f});
    // Offsets on a stretched rectangle are measured from the parent's edges, positive to the
    // right, so the inset is negated: 80 ends the name 80 units before the row's right edge.
    row.name->GetRectTransform()->SetOffsetMax({-nameRightInset, 0.f});
    return row;
}

PopUp CreatePopUp(const std::string& name, float width, float height, int sortingOrder)
{
    engine::Canvas* canvas = F::CreateCanvas(name);
    canvas->sortingOrder = sortingOrder;
    engine::GameObject* root = canvas->GetGameObject();
    // Turned off before the components are added, so that their enable callbacks wait for Open,
    // when the caller has set their fields.
    root->SetActive(false);
    // Without this the pop-up would be destroyed with its scene on a scene change; kept, it lives
    // until something destroys it.
    engine::Object::DontDestroyOnLoad(root);
    root->AddComponent<engine::CanvasGroup>();
    // A modal focus layer above the pages: while the pop-up shows, the keys move between its controls alone.
    root->AddComponent<FocusableLayer>();
    // Made before the window because siblings are drawn in order: the shade has to lie behind it.
    engine::Image* shade = F::CreatePanel(root->GetTransform(), "Background", engine::Color(0.f, 0.f, 0.f, 0.6f), 0.f);
    shade->GetRectTransform()->Stretch();
    engine::Image* window = F::CreatePanel(root->GetTransform(), "Window", UIDataSets::Color("Surface/Panel"), 12.f);
    window->GetRectTransform()->SetSizeDelta({width, height});
    // The frame fades the pop-up; the window keeps its size at the canvas's reference scale.
    auto* responsive = root->AddComponent<ResponsivePopUp>();
    responsive->background = shade->GetRectTransform();
    responsive->fadeDisplay = true;
    return {root, window->GetRectTransform()};
}

void Open(const PopUp& popUp) { popUp.root->SetActive(true); }

engine::Text* Label(engine::Transform* parent, const std::string& name, const std::string& text, int size, float x,
                    float y, float width, float height, engine::TextAnchor alignment)
{
    engine::Text* t = F::CreateText(parent, text, size, UIDataSets::Color("Text/Primary"), alignment);
    t->GetGameObject()->SetName(name);
    F::Place(t->GetRectTransform(), x, y, width, height);
    return t;
}

engine::Text* LocLabel(engine::Transform* parent, const std::string& name, const std::string& key, int size, float x,
                       float y, float width, float height, engine::TextAnchor alignment)
{
    // The key is turned into text once, here. The label holds the result and not the key, so a
    // later change of language does not reach it through this call.
    return Label(parent, name, LocalizationInterface::GetLocalizedText(key), size, x, y, width, height, alignment);
}

engine::Button* Button(engine::Transform* parent, const std::string& name, const std::string& key, float x, float y,
                       float width, float height)
{
    engine::Button* b = UI::PageView::LocButton(parent, name, key);
    F::Place(UI::PageView::RectOf(b), x, y, width, height);
    return b;
}

Utils::ActivityIndicatorButton* WaitingButton(engine::Transform* parent, const std::string& name,
                                              const std::string& key, float x, float y, float width, float height)
{
    engine::Button* b = Button(parent, name, key, x, y, width, height);
    auto* waiting = b->GetGameObject()->AddComponent<Utils::ActivityIndicatorButton>();
    waiting->_button = b;
    // Looked up before the spinner exists, so the spinner's own text cannot be taken for the
    // label. If the button has no text, _text stays unset.
    if (auto* label = b->GetGameObject()->GetComponentInChildren<engine::Text>())
        waiting->_text = label->GetGameObject();
    engine::Text* spinner = F::CreateText(UI::PageView::RectOf(b), "\u2026", 20, UIDataSets::Color("Text/Primary"),
                                          engine::TextAnchor::MiddleCenter);
    spinner->GetGameObject()->SetName("Spinner");
    spinner->GetRectTransform()->Stretch();
    // Starts hidden, as a new button shows its label and is not waiting.
    spinner->GetGameObject()->SetActive(false);
    waiting->_spinner = spinner->GetGameObject();
    return waiting;
}

engine::InputField* Field(engine::Transform* parent, const std::string& name, const std::string& placeholderKey,
                          float x, float y, float width, float height)
{
    engine::InputField* f = F::CreateInputField(parent, LocalizationInterface::GetLocalizedText(placeholderKey));
    f->GetGameObject()->SetName(name);
    F::Place(UI::PageView::RectOf(f), x, y, width, height);
    return f;
}

engine::Toggle* Toggle(engine::Transform* parent, const std::string& name, const std::string& key, float x, float y,
                       float width, float height)
{
    engine::Toggle* t = F::CreateToggle(parent, LocalizationInterface::GetLocalizedText(key));
    t->GetGameObject()->SetName(name);
    F::Place(UI::PageView::RectOf(t), x, y, width, height);
    return t;
}

// Both anchors lie on the parent's top edge, one at each end, so the width follows the parent.
// Offsets count upward, hence the negated y: y 10 with height 30 gives a bottom of -40 and a top
// of -10.
void Span(engine::RectTransform* r, float y, float height, float left, float right)
{
    r->SetAnchors({0.f, 1.f}, {1.f, 1.f});
    r->SetPivot({0.5f, 1.f});
    r->SetOffsetMin({left, -y - height});
    r->SetOffsetMax({-right, -y});
}

void Across(engine::RectTransform* r, int i, int n, float y, float height, float margin, float gap)
{
    // Each cell gives up the same share of the margins and gaps, so the cells are equally wide.
    const float share = (2.f * margin + static_cast<float>(n - 1) * gap) / static_cast<float>(n);
    // The anchors split the parent into n equal parts and the offsets shift each cell within its
    // part. For n 2, margin 10 and gap 4 the share is 12: the offsets are 10 and -2, then 2 and
    // -10. In a parent 200 wide the cells cover 10 to 98 and 102 to 190. n must be above zero.
    const float left = margin + static_cast<float>(i) * (gap - share);
    r->SetAnchors({static_cast<float>(i) / static_cast<float>(n), 1.f},
                  {static_cast<float>(i + 1) / static_cast<float>(n), 1.f});
    r->SetPivot({0.5f, 1.f});
    r->SetOffsetMin({left, -y - height});
    r->SetOffsetMax({left - share, -y});
}

void SetColors(engine::Button* button, const engine::ColorBlock& colors)
{
    if (!button) return;
    button->colors = colors;
    engine::Graphic* g = button->targetGraphic.Get();
    // Only a colour-tint button has a tint to refresh; with another transition the new block is
    // just stored.
    if (!g || button->transition != engine::Selectable::Transition::ColorTint) return;
    using State = engine::Selectable::SelectionState;
    const State state = button->GetCurrentSelectionState();
    const engine::Color c = state == State::Disabled      ? colors.disabledColor
                            : state == State::Highlighted ? colors.highlightedColor
                            : state == State::Pressed     ? colors.pressedColor
                            : state == State::Selected    ? colors.selectedColor
                                                          : colors.normalColor;
    const float m = colors.colorMultiplier;
    // A fade of zero length applies the tint at once. The multiplier scales alpha along with the
    // colour, so 0.5 would also halve the opacity.
    g->CrossFadeColor(c * engine::Color{m, m, m, m}, 0.f, true);
}

// Label passes its text on as given, so a caller runs outside text through here first.
std::string Escape(const std::string& text) { return UI::RichText::Escape(text); }

}  // namespace CorvaneNet::UserInterface::HubWidgets
