/*
 * Builds a foldable box with the solo goal and keeps its text and visibility current. The header
 * button drives the toggler, which folds the goal panel and has the header redrawn. Update hides
 * Content alone, so the root that carries this component stays active.
 */
#include "ui/hud/HUD_ObjectivePopup.h"

#include "flow/QV_Game.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudLook.h"
#include "ui/common/HudWidgets.h"
#include "ui/common/UIManager.h"

namespace UI {

HUD_ObjectivePopup* HUD_ObjectivePopup::Build(engine::Transform* parent)
{
    using namespace HudWidgets;
    engine::RectTransform* root = Rect(parent, "ObjectivePopup", 8.f, 590.f, 126.f, 118.f);
    auto* popup = root->GetGameObject()->AddComponent<HUD_ObjectivePopup>();
    engine::RectTransform* content = Rect(root, "Content", 0.f, 0.f, 126.f, 118.f);
    popup->Content = content->GetGameObject();
    // The header: the pop-up's title and its fold mark, one button.
    popup->m_HeaderButton = Button(content, "Header", "", 0.f, 0.f, 126.f, 24.f, 13);
    popup->m_HeaderText = ButtonLabel(popup->m_HeaderButton);
    // The goal, on a panel under the header.
    engine::Image* goal = Panel(content, "Goal", HudLook::Surface(), 0.f, 26.f, 126.f, 92.f, 6.f);
    popup->txtGoal =
        Label(goal->GetTransform(), "GoalText", "", 13, 6.f, 4.f, 114.f, 84.f, engine::TextAnchor::UpperLeft);
    popup->txtGoal->ellipsis = false;
    auto* toggler = content->GetGameObject()->AddComponent<CorvaneNet::UserInterface::OnOffToggler>();
    toggler->_ui.onLayer = engine::WeakRef<engine::GameObject>(goal->GetGameObject());
    popup->m_Toggler = toggler;
    popup->m_HeaderButton->OnClick().Subscribe([toggler] { toggler->OnButtonClicked(); });
    toggler->OnToggled.Subscribe([popup](bool) { popup->RefreshHeader(); });
    // The popup's toggler pointer is set by now, as RefreshHeader reads it. The direct call below
    // fills the header whether or not this raises the event.
    toggler->SetIsOn(true);
    popup->RefreshHeader();
    root->GetGameObject()->SetActive(false);
    return popup;
}

// TR63 is tested first, and with it Drovia makes no difference: TR63 plus Drovia gives the plain
// TR63 goal. Without a game or its settings the key is empty.
const char* HUD_ObjectivePopup::GoalKey()
{
    QV_Game* game = HudGame::Current();
    if (!game || !game->GetSettings()) return "";
    const bool tr63 = game->GetSettings()->UseTR63();
    const bool ondrel = game->UseOndrelPhase();
    const bool drovia = game->UseDrovia();
    return tr63     ? (ondrel ? "Menus/SoloGoalTR63Ondrel" : "Menus/SoloGoalTR63")
           : ondrel ? (drovia ? "Menus/SoloGoalOndrelDrovia" : "Menus/SoloGoalOndrel")
                    : (drovia ? "Menus/SoloGoalDrovia" : "Menus/SoloGoalClassic");
}

void HUD_ObjectivePopup::RefreshHeader()
{
    // A mark that says which way the header goes: open points down, folded points right.
    const bool open = m_Toggler && m_Toggler->GetIsOn();
    HudWidgets::SetText(m_HeaderText,
                        std::string(open ? "\u25BE " : "\u25B8 ") + HudGame::Localized("Tooltip/HUD_SoloGoal_title"));
}

void HUD_ObjectivePopup::Update()
{
    bool covered = false;
    if (UIManager* pages = UIManager::Instance())
        for (EPage page : m_PageExceptionArr) covered = covered || pages->IsPageInStack(page);
    // Active and covered being equal means the state is wrong: shown while covered, or hidden
    // while not. Otherwise nothing is set.
    if (Content && Content->GetActiveSelf() == covered) Content->SetActive(!covered);
    // An empty key leaves the previous text in place.
    if (const char* key = GoalKey(); *key) HudWidgets::SetText(txtGoal, HudGame::Localized(key));
}

}  // namespace UI
