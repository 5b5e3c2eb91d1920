/*
 * Runs a title field that is locked until the user presses the edit button. SelectEditGameName
 * unlocks it and UnSelectEditGameName filters the text, locks it again and stores the result; both
 * raise OnModifyingName so that a page can react. The setters write a name to the field, to
 * GameName and to the placeholder together, so these agree outside an edit.
 */
#include "ui/frontend/creation/GameTitleManager.h"

#include "engine/ui/UiFactory.h"
#include "saves/OnlineGameParameters.h"
#include "ui/common/PageView.h"

namespace UI {

const BannedWordFilter& GameTitleManager::Filter()
{
    // Built on the first call and shared by all title fields from then on.
    static const BannedWordFilter filter;
    return filter;
}

GameTitleManager* GameTitleManager::Build(engine::Transform* parent, float x, float y, float width)
{
    using namespace engine;
    RectTransform* root = UiFactory::CreateRect("GameTitle", parent);
    UiFactory::Place(root, x, y, width, 44.f);
    auto* title = root->GetGameObject()->AddComponent<GameTitleManager>();
    InputField* input = UiFactory::CreateInputField(root, "");
    input->GetGameObject()->SetName("InputTitle");
    input->characterLimit = Fennick::SaveModule::OnlineGameParameters::MaxGameNameLength;
    input->SetInteractable(false);
    UiFactory::Place(PageView::RectOf(input), 0.f, 0.f, width - 120.f, 44.f);
    title->InputTitle = input;
    // The placeholder may be missing or be something other than a Text; both give null, which the
    // setters check for.
    title->TxtPlaceholder = input->placeholder ? dynamic_cast<Text*>(input->placeholder.Get()) : nullptr;
    title->BtnEditTitle = PageView::LocButton(root, "BtnEditTitle", "Menus/EditTitle");
    UiFactory::Place(PageView::RectOf(title->BtnEditTitle), width - 110.f, 0.f, 110.f, 44.f);
    title->BtnFinishedEditTitle = PageView::LocButton(root, "BtnFinishedEditTitle", "Menus/FinishEditTitle");
    // Same rectangle as the edit button: the two take turns, so just one is active at a time.
    UiFactory::Place(PageView::RectOf(title->BtnFinishedEditTitle), width - 110.f, 0.f, 110.f, 44.f);
    title->BtnFinishedEditTitle->GetGameObject()->SetActive(false);
    title->BtnEditTitle->OnClick().Subscribe([title] { title->SelectEditGameName(); });
    title->BtnFinishedEditTitle->OnClick().Subscribe([title] { title->UnSelectEditGameName(); });
    // The submitted text is ignored because UnSelectEditGameName reads the field itself. The check
    // keeps a submit outside an edit from ending it a second time.
    input->onSubmit.Subscribe([title](const std::string&) {
        if (title->ModifyingName) title->UnSelectEditGameName();
    });
    return title;
}

// Replaces the current name as well as the fallback, so a name the user typed earlier is lost.
void GameTitleManager::SetDefaultName(const std::string& name)
{
    m_DefaultName = name;
    if (InputTitle) InputTitle->SetTextWithoutNotify(name);
    GameName = name;
    if (TxtPlaceholder) TxtPlaceholder->SetText(name);
}

void GameTitleManager::SetGameName(const std::string& name)
{
    // An empty name falls back to the default: with the default "Solo", clearing the field and
    // finishing brings "Solo" back.
    if (name.empty()) {
        SetDefaultName(m_DefaultName);
        return;
    }
    if (InputTitle) InputTitle->SetTextWithoutNotify(name);
    GameName = name;
    if (TxtPlaceholder) TxtPlaceholder->SetText(name);
}

void GameTitleManager::SetBlocked(bool blocked)
{
    m_Blocked = blocked;
    if (BtnEditTitle) BtnEditTitle->SetInteractable(!blocked);
}

void GameTitleManager::SetActiveEditButton(bool shown)
{
    if (BtnEditTitle) BtnEditTitle->GetGameObject()->SetActive(shown);
}

void GameTitleManager::SelectEditGameName()
{
    // Blocking disables the button, but this method is public, so it checks for itself.
    if (m_Blocked) return;
    InputTitle->SetInteractable(true);
    // Set before the event is raised, because listeners read the flag to learn which way the edit
    // went.
    ModifyingName = true;
    OnModifyingName.Raise();
    InputTitle->ActivateInputField();
    BtnFinishedEditTitle->GetGameObject()->SetActive(true);
    BtnEditTitle->GetGameObject()->SetActive(false);
}

void GameTitleManager::UnSelectEditGameName()
{
    const std::string filtered = Filter().Filter(InputTitle->GetText());
    InputTitle->DeactivateInputField();
    InputTitle->SetInteractable(false);
    ModifyingName = false;
    // Listeners run before the new name is stored, so GameName still holds the old one during this
    // event.
    OnModifyingName.Raise();
    SetGameName(filtered);
    BtnFinishedEditTitle->GetGameObject()->SetActive(false);
    BtnEditTitle->GetGameObject()->SetActive(true);
}

}  // namespace UI
