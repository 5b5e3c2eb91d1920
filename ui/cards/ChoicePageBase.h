// The base of the small decision pages (resource targets, conversions, copied production, alternatives, award
// funding, the solar phase's parameter, payments): a window with a title, a list of entries and a confirm
// button. A decision page answers its request exactly once; the back key is swallowed, so that only a choice
// ends it.
#pragma once

#include <string>

#include "engine/ui/Graphics.h"
#include "engine/ui/Selectable.h"
#include "ui/common/PageBase.h"

namespace UI {

class ChoicePageBase : public PageBase {
public:
    bool OnBackButtonClick() override { return true; }
    engine::Button* ConfirmButton() const { return m_ConfirmButton; }
    engine::Button* CancelButton() const { return m_CancelButton; }
    engine::RectTransform* Container() const { return m_Container; }
    bool HasAnswered() const { return m_Answered; }

protected:
    // The window, its title, the list of entries and the confirm (and hidden cancel) buttons.
    void BuildChoiceWindow(const std::string& name, float width, float height);
    // True the first time only: the caller then answers and closes the page.
    bool TakeAnswer();
    void InitializePage() override;
    // A page whose cancel is hidden has its confirm in the middle of the window.
    void LateUpdate() override;
    void ClosePage();
    virtual void Confirm() = 0;
    virtual void Cancel() {}
    // Destroys the entries this page made under its list.
    void ClearContainer();

    engine::RectTransform* m_Window = nullptr;
    engine::Text* m_TitleText = nullptr;
    engine::Text* m_DescriptionText = nullptr;
    engine::RectTransform* m_Container = nullptr;
    engine::Button* m_ConfirmButton = nullptr;
    engine::Button* m_CancelButton = nullptr;

private:
    bool m_Answered = false;
    float m_Width = 0.f, m_Height = 0.f;
};

}  // namespace UI
