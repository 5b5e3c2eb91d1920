/*
 * Builds and runs a button tied to one page. Create takes the look of a standard button, swaps its
 * button component for the requested class and styles it; from then on a click leads through
 * Toggle to the page manager. Pointer and selection changes only set animator parameters, and do
 * nothing when the animator or the parameter is absent.
 */
#include "ui/common/OpenPageButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/UiFactory.h"
#include "ui/common/PageView.h"
#include "ui/common/UIManager.h"

namespace UI {

engine::GameObject* OpenPageButton::MakeFace(engine::Transform* parent, const std::string& name, const std::string& key)
{
    // The usual button's face and label, without its button: the caller's class takes that place.
    engine::Button* model = PageView::LocButton(parent, name, key);
    engine::GameObject* face = model->GetGameObject();
    // Destroyed at once, not at the end of the frame, because AttachTo adds the new button to the
    // same object right after. The object pointer is fetched beforehand, as model is no longer
    // usable.
    engine::Object::DestroyImmediate(model);
    return face;
}

void OpenPageButton::Style()
{
    auto* face = GetGameObject()->GetComponent<engine::Image>();
    targetGraphic = face;
    colors.highlightedColor = engine::Color::FromBytes(225, 235, 255);
    colors.pressedColor = engine::Color::FromBytes(170, 180, 200);
    colors.selectedColor = engine::Color::FromBytes(235, 240, 255);
}

void OpenPageButton::Awake()
{
    engine::Button::Awake();
    // A click (a release over the button, Enter on it, or a press from code) opens or closes the page.
    engine::WeakRef<OpenPageButton> self(this);
    // The handler holds the button weakly, so a click delivered after its destruction does
    // nothing.
    OnClick().Subscribe([self] {
        if (self) self->Toggle();
    });
}

void OpenPageButton::OnPointerDown(engine::PointerEventData& data)
{
    engine::Button::OnPointerDown(data);
    if (!IsInteractable()) return;
    if (engine::Animator* animator = ButtonAnimator(); animator && animator->HasParameter(m_IsPressed_AnimParam))
        animator->SetBool(m_IsPressed_AnimParam, true);
}

void OpenPageButton::OnPointerUp(engine::PointerEventData& data)
{
    engine::Button::OnPointerUp(data);
    if (!IsInteractable()) return;
    if (engine::Animator* animator = ButtonAnimator(); animator && animator->HasParameter(m_IsPressed_AnimParam))
        animator->SetBool(m_IsPressed_AnimParam, false);
}

void OpenPageButton::Toggle()
{
    UIManager* pages = UIManager::Instance();
    if (!pages) return;
    // Being anywhere in the stack counts, so a page covered by others is closed, not brought to
    // the top.
    if (pages->IsPageInStack(m_PageToShow)) {
        pages->Pop(m_PageToShow);
        return;
    }
    pages->Push(m_PageToShow, m_keepPreviousPagesVisible);
    // Runs only on the opening path and after the push, so an override finds the push already
    // requested.
    OnOpenPage();
}

// Sets the animation state only; the event system's selection does not move.
void OpenPageButton::SelectButton(bool selected)
{
    if (engine::Animator* animator = ButtonAnimator(); animator && animator->HasParameter(m_IsSelected_AnimParam))
        animator->SetBool(m_IsSelected_AnimParam, selected);
}

}  // namespace UI
