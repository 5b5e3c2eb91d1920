// A button that opens a page, or closes it when it is already stacked. Its animation state machine, when it has one,
// hears the pointer held on it and the selected state; a subclass adds what else an opening does.
#pragma once

#include <string>

#include "engine/core/WeakRef.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Selectable.h"
#include "ui/common/EPage.h"

namespace UI {

class OpenPageButton : public engine::Button {
public:
    bool m_keepPreviousPagesVisible = true;
    EPage m_PageToShow = EPage::HUDPage;
    std::string m_IsSelected_AnimParam = "IsSelected";
    std::string m_IsPressed_AnimParam = "Pressed";

    // A button of the usual look under the parent, its label from the text key, made as the class T.
    template <typename T = OpenPageButton>
    static T* Create(engine::Transform* parent, const std::string& name, const std::string& key, EPage page)
    {
        T* button = AttachTo<T>(MakeFace(parent, name, key));
        button->m_PageToShow = page;
        return button;
    }

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    // Pops the page when it is stacked, else pushes it and runs OnOpenPage.
    void Toggle();
    void SelectButton(bool selected);
    engine::Animator* ButtonAnimator() const { return GetGameObject()->GetComponent<engine::Animator>(); }

protected:
    void Awake() override;
    virtual void OnOpenPage() {}

private:
    static engine::GameObject* MakeFace(engine::Transform* parent, const std::string& name, const std::string& key);
    template <typename T>
    static T* AttachTo(engine::GameObject* face)
    {
        T* button = face->AddComponent<T>();
        button->Style();
        return button;
    }
    void Style();
};

}  // namespace UI
