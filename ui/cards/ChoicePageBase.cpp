/*
 * Lays out the window shared by the decision pages and holds the flag that lets each opening be
 * answered once. BuildChoiceWindow has to run before the page is first shown, because opening,
 * laying out and clearing the page all work on the widgets it creates. Opening the page clears the
 * flag, and a derived page's Confirm or Cancel then goes through TakeAnswer before it calls its
 * opener back.
 */
#include "ui/cards/ChoicePageBase.h"

#include "engine/ui/Layout.h"
#include "engine/ui/UiFactory.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudLook.h"
#include "ui/common/HudWidgets.h"
#include "ui/common/PageView.h"
#include "ui/common/UIManager.h"

namespace UI {

void ChoicePageBase::BuildChoiceWindow(const std::string& name, float width, float height)
{
    using namespace HudWidgets;
    PreventBackButtonTransition = true;
    engine::Image* window = PageView::CenteredPanel(GetTransform(), name, width, height);
    window->color = HudLook::Window();
    window->outlineColor = HudLook::WindowOutline();
    window->outlineWidth = 1.f;
    m_Window = window->GetRectTransform();
    m_WindowTransform = m_Window;
    m_TitleText = Label(m_Window, "Title", "", PageView::TitleSize, 20.f, 10.f, width - 40.f, 34.f,
                        engine::TextAnchor::MiddleCenter);
    m_DescriptionText = Label(m_Window, "Description", "", PageView::BodySize, 20.f, 44.f, width - 40.f, 22.f,
                              engine::TextAnchor::MiddleCenter);
    // The list takes what is left between the 72 units of header and the 70 units of button row,
    // so a window 300 high leaves it 158.
    m_Container = Rect(m_Window, "Entries", 20.f, 72.f, width - 40.f, height - 72.f - 70.f);
    auto* column = m_Container->GetGameObject()->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = 6.f;
    column->childForceExpandHeight = false;
    column->childControlHeight = false;
    column->childControlWidth = false;
    column->childAlignment = engine::TextAnchor::UpperCenter;
    m_ConfirmButton = Button(m_Window, "ConfirmButton", HudGame::Localized("Menus/Confirm"), width / 2.f + 10.f,
                             height - 58.f, 180.f, 44.f);
    m_CancelButton = Button(m_Window, "CancelButton", HudGame::Localized("Menus/Cancel"), width / 2.f - 190.f,
                            height - 58.f, 180.f, 44.f);
    // Both buttons end in virtual methods, so a derived page only overrides Confirm and Cancel and
    // never subscribes itself.
    m_ConfirmButton->OnClick().Subscribe([this] { Confirm(); });
    m_CancelButton->OnClick().Subscribe([this] { Cancel(); });
    m_CancelButton->GetGameObject()->SetActive(false);
    m_Width = width;
    m_Height = height;
}

void ChoicePageBase::LateUpdate()
{
    if (!m_ConfirmButton || !m_CancelButton) return;
    const bool pair = m_CancelButton->GetGameObject()->GetActiveSelf();
    // At a width of 720 the confirm button stands at 370 beside a visible cancel, and at 270 when
    // alone, which centres its 180 units.
    engine::UiFactory::Place(dynamic_cast<engine::RectTransform*>(m_ConfirmButton->GetTransform()),
                             pair ? m_Width / 2.f + 10.f : m_Width / 2.f - 90.f, m_Height - 58.f, 180.f, 44.f);
}

void ChoicePageBase::InitializePage()
{
    PageBase::InitializePage();
    m_Answered = false;
}

bool ChoicePageBase::TakeAnswer()
{
    if (m_Answered) return false;
    m_Answered = true;
    return true;
}

void ChoicePageBase::ClosePage()
{
    // The stack test makes this harmless when the page has already been popped.
    if (UIManager* pages = UIManager::Instance(); pages && pages->IsPageInStack(PageEnumValue))
        pages->Pop(PageEnumValue);
}

void ChoicePageBase::ClearContainer()
{
    // Going from the last child down keeps the remaining indexes valid even if a destroyed child
    // leaves its parent at once.
    for (int i = static_cast<int>(m_Container->GetChildCount()) - 1; i >= 0; --i)
        engine::Object::Destroy(m_Container->GetChild(static_cast<std::size_t>(i))->GetGameObject());
}

}  // namespace UI
