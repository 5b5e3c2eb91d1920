/*
 * Shows one of four arrows, depending on whether the hub is collapsed and how the screen is
 * oriented. Changes of either only set _needsUpdate, and LateUpdate then switches the arrows once,
 * however many changes the frame brought. BuildTemplate assembles the button with its arrows, and
 * OnCloned points a copy at its own parts.
 */
#include "ui/hub/kit/ExpandCollapseButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/UiFactory.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/hub/kit/Focusable.h"
#include "ui/hub/kit/DisplayPreferences.h"

namespace CorvaneNet::UserInterface {

using Preferences = DisplayPreferences;

void ExpandCollapseButton::Start()
{
    engine::WeakRef<ExpandCollapseButton> self(this);
    if (engine::Button* b = button.Get())
        b->OnClick().Subscribe([self] {
            if (self) self->OnButtonClicked();
        });
}

// Setting the state it already has asks for no refresh.
void ExpandCollapseButton::SetIsCollapsed(bool collapsed)
{
    if (collapsed == _collapsed) return;
    _collapsed = collapsed;
    _needsUpdate = true;
}

void ExpandCollapseButton::OnEnable()
{
    // The orientation may have changed while the component was disabled and not subscribed, so
    // enabling always asks for a refresh.
    _needsUpdate = true;
    engine::WeakRef<ExpandCollapseButton> self(this);
    m_Token = Preferences::Current().InterfaceOrientationDidChange.Subscribe([self] {
        if (self) self->_needsUpdate = true;
    });
}

void ExpandCollapseButton::OnDisable()
{
    if (!Preferences::IsQuitting()) Preferences::Current().InterfaceOrientationDidChange.Unsubscribe(m_Token);
}

void ExpandCollapseButton::LateUpdate()
{
    if (!_needsUpdate) return;
    // Cleared before the work, so a request made while the arrows are being switched is kept for
    // the next pass.
    _needsUpdate = false;
    ++m_Refreshes;
    bool h = Preferences::Current().GetInterfaceOrientation() == Preferences::Orientation::Horizontal;
    auto show = [](const engine::WeakRef<engine::RectTransform>& r, bool on) {
        if (r) r->GetGameObject()->SetActive(on);
    };
    // The four conditions exclude one another, so one arrow is on at a time: a collapsed hub on a
    // vertical screen shows only expandVertical.
    show(expandHorizontal, h && _collapsed);
    show(collapseHorizontal, h && !_collapsed);
    show(expandVertical, !h && _collapsed);
    show(collpaseVertical, !h && !_collapsed);
}

// The copied references still name the original's button and arrows. Without the remapping, the
// copy would switch the original's arrows instead of its own.
void ExpandCollapseButton::OnCloned(const engine::Component& original, const engine::CloneMap& map)
{
    engine::MonoBehaviour::OnCloned(original, map);
    button = map.Remap(button.Raw());
    expandHorizontal = map.Remap(expandHorizontal.Raw());
    collapseHorizontal = map.Remap(collapseHorizontal.Raw());
    expandVertical = map.Remap(expandVertical.Raw());
    collpaseVertical = map.Remap(collpaseVertical.Raw());
}

void ExpandCollapseButton::BuildTemplate(engine::GameObject& root)
{
    using UI::UIDataSets;
    namespace F = engine::UiFactory;
    // The rectangle is created first because the arrows below are made as its children.
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({44.f, 44.f});
    auto* background = root.AddComponent<engine::Image>();
    background->shape = engine::Image::Shape::Circle;
    background->color = UIDataSets::Color("Surface/PanelLight");
    auto* b = root.AddComponent<engine::Button>();
    b->targetGraphic = background;
    root.AddComponent<Focusable>();
    auto* component = root.AddComponent<ExpandCollapseButton>();
    // Start subscribes to this button, so the reference has to be set before then.
    component->button = b;
    // A chevron ">" turned to point where the hub goes: expanding a horizontal hub opens it to the left.
    auto arrow = [&](const char* name, float degrees) {
        engine::Text* t =
            F::CreateText(rect, "\u276F", 22, UIDataSets::Color("Text/Primary"), engine::TextAnchor::MiddleCenter);
        t->font = engine::FontRole::Symbols;
        t->GetGameObject()->SetName(name);
        engine::RectTransform* r = t->GetRectTransform();
        r->Stretch();
        // All arrows share one glyph and differ only in rotation: 0 degrees leaves it pointing
        // right, 180 turns it left. They stretch over the same area, which is why LateUpdate must
        // hide the other three.
        r->SetLocalRotation(degrees);
        return r;
    };
    component->expandHorizontal = arrow("ExpandHorizontal", 180.f);
    component->collapseHorizontal = arrow("CollapseHorizontal", 0.f);
    component->expandVertical = arrow("ExpandVertical", 90.f);
    component->collpaseVertical = arrow("CollapseVertical", -90.f);
}

}  // namespace CorvaneNet::UserInterface
