/*
 * Shows one alert at a time, with a title, a message and up to two actions.
 * InstantiateAlertController builds the window or takes over the one already open, and Fill resets
 * its contents; the caller then adds actions with AddAction. A press goes through Dismiss, which
 * fades the window out, destroys it and runs the action last. s_Current names the open alert, and
 * m_Fill tells handlers of earlier contents from present ones.
 */
#include "ui/hub/AlertController.h"

#include <stdexcept>

#include "analytics/AnalyticsEvents.h"
#include "foundation/Log.h"
#include "ui/common/HudGame.h"
#include "engine/ui/UiFactory.h"
#include "ui/common/UIManager.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/hub/HubWidgets.h"
#include "ui/hub/kit/ResponsivePopUp.h"

namespace CorvaneNet::UserInterface {

using Orvo::Log;
using Orvo::LogTags;
namespace W = HubWidgets;

void AlertControllerButton::Awake()
{
    _button = GetGameObject()->GetComponent<engine::Button>();
    if (!_button) Log::Error("Missing Button behavior", this);
    // A look that was not set falls back to the default one, so Apply never has to check.
    if (!cancelSprites.set) cancelSprites = defaultSprites;
    if (!destructiveSprites.set) destructiveSprites = defaultSprites;
}

void AlertControllerButton::SetStyle(ButtonStyle style)
{
    _style = style;
    Apply();
}

void AlertControllerButton::Apply()
{
    // Anything other than Destructive or Cancel gets the default look.
    const FullSpriteState& look = _style == ButtonStyle::Destructive ? destructiveSprites
                                  : _style == ButtonStyle::Cancel    ? cancelSprites
                                                                     : defaultSprites;
    if (_button)
        if (auto* image = dynamic_cast<engine::Image*>(_button->targetGraphic.Get())) image->color = look.idle;
}

AlertController* AlertController::s_Current = nullptr;

AlertController* AlertController::Current() { return s_Current; }

void AlertController::Awake()
{
    if (!GetGameObject()->GetComponent<ResponsivePopUp>()) Log::Error("Missing ResponsivePopUp behavior", LogTags::UI);
}

void AlertController::OnDestroy()
{
    // A dismissed alert can still be fading while a newer one is current, and its end must not
    // clear the newer one.
    if (s_Current == this) s_Current = nullptr;
}

// When an alert is open, its window is reused: the old title, message and actions are dropped, and
// those actions never run. Actions therefore have to be added after this call, not before.
AlertController* AlertController::InstantiateAlertController(const std::string& title, const std::string& message)
{
    AlertController* alert = s_Current;
    if (!alert) {
        constexpr float width = 520.f, height = 280.f;
        W::PopUp popUp = W::CreatePopUp("AlertController", width, height, 1000);
        alert = popUp.root->AddComponent<AlertController>();
        alert->m_container = popUp.window->GetGameObject();
        engine::RectTransform* header = engine::UiFactory::CreateRect("Header", popUp.window);
        engine::UiFactory::Place(header, 24.f, 20.f, width - 48.f, 40.f);
        alert->_ui.header = header;
        alert->_ui.titleLabel =
            W::Label(header, "Title", "", 22, 0.f, 0.f, width - 48.f, 40.f, engine::TextAnchor::MiddleCenter);
        engine::RectTransform* content = engine::UiFactory::CreateRect("Content", popUp.window);
        engine::UiFactory::Place(content, 24.f, 70.f, width - 48.f, 120.f);
        alert->_ui.content = content;
        alert->_ui.messageLabel =
            W::Label(content, "Message", "", 16, 0.f, 0.f, width - 48.f, 120.f, engine::TextAnchor::MiddleCenter);
        // Each action has a button of its own: the first one on the right, the second on the left.
        for (int i = 0; i < 2; ++i) {
            // The window is 520 wide, so the first button spans 296 to 496 and the second 24 to
            // 224, each 24 from its edge.
            engine::Button* b = W::Button(popUp.window, "Button" + std::to_string(i), "Standard.Alert.Ok",
                                          i == 0 ? width - 224.f : 24.f, height - 70.f, 200.f, 48.f);
            auto* style = b->GetGameObject()->AddComponent<AlertControllerButton>();
            style->defaultSprites = {UI::UIDataSets::Color("Surface/PanelLight"), true};
            style->cancelSprites = {UI::UIDataSets::Color("Surface/Panel"), true};
            style->destructiveSprites = {engine::Color(0.75f, 0.25f, 0.25f, 1.f), true};
            alert->_ui.buttons.push_back(b);
        }
        // Keeps the alert alive across a scene change, so its actions can still be chosen
        // afterwards.
        engine::Object::DontDestroyOnLoad(popUp.root);
        W::Open(popUp);
        s_Current = alert;
    } else {
        Log::Warning("Try to InstantiateAlertController twice, previous alert will be lost", LogTags::UI);
    }
    alert->Fill(title, message);
    return alert;
}

void AlertController::DismissAlertController()
{
    if (s_Current) s_Current->Dismiss();
}

void AlertController::Fill(const std::string& title, const std::string& message)
{
    Log::Info(title + " - " + message, LogTags::UI);
    // Every alert the user sees is also a visible debug message of the analytics, on the screen it came up on.
    Analytics::AnalyticsEvents::LogDebugEvent(true, "alert", "", title.empty() ? message : title + " - " + message);
    // Makes click handlers of the previous contents stale: one that captured 3 does nothing once
    // this is 4.
    ++m_Fill;
    // Refilled contents need a dismissal of their own, so the flag must not carry over.
    m_Dismissing = false;
    // An empty title hides the header; the label keeps its old text, which is not seen. The
    // message below works the same way.
    if (_ui.header) _ui.header->GetGameObject()->SetActive(!title.empty());
    if (_ui.titleLabel && !title.empty()) _ui.titleLabel->SetText(W::Escape(title));
    if (_ui.content) _ui.content->GetGameObject()->SetActive(!message.empty());
    if (_ui.messageLabel && !message.empty()) _ui.messageLabel->SetText(W::Escape(message));
    m_Actions.clear();
    // Buttons are hidden until AddAction claims them. Without clearing the subscriptions, a reused
    // button would keep collecting handlers.
    for (const auto& b : _ui.buttons)
        if (b) {
            b->GetGameObject()->SetActive(false);
            b->OnClick().Clear();
        }
    // Also re-enables the buttons, since a press on the earlier contents may have left one
    // disabled.
    CheckAlertControllerUse();
}

engine::Button* AlertController::ButtonOfAction(std::size_t index) const
{
    return index < _ui.buttons.size() ? _ui.buttons[index].Get() : nullptr;
}

// Actions take buttons in the order they are added: the first gets index 0, on the right, the
// second index 1, on the left.
void AlertController::AddAction(const std::string& title, ButtonStyle style, std::function<void()> action)
{
    // Checked before anything changes, so a third action throws and leaves the first two intact.
    if (m_Actions.size() >= 2) throw std::out_of_range("An alert holds two actions at most");
    m_Actions.push_back({title, style, action});
    engine::Button* button = ButtonOfAction(m_Actions.size() - 1);
    if (!button) return;
    button->GetGameObject()->SetActive(true);
    if (auto* label = button->GetGameObject()->GetComponentInChildren<engine::Text>(true))
        label->SetText(W::Escape(title));
    // The handler holds weak references, because the alert or the button may be destroyed while a
    // click is still being delivered.
    engine::WeakRef<AlertController> self(this);
    engine::WeakRef<engine::Button> pressed(button);
    const int fill = m_Fill;
    button->OnClick().Subscribe([self, pressed, action, fill] {
        if (!self || fill != self->m_Fill) return;
        // Stops further presses while the window fades.
        if (pressed) pressed->SetInteractable(false);
        self->Dismiss(action);
    });
    if (auto* look = button->GetGameObject()->GetComponent<AlertControllerButton>()) look->SetStyle(style);
}

// Only the first call counts: until the next Fill, later calls return at once and their actions
// are dropped.
void AlertController::Dismiss(std::function<void()> action)
{
    if (m_Dismissing) return;
    m_Dismissing = true;
    Log::Info("Dismiss", LogTags::UI);
    // Given up before the fade, so an alert requested meanwhile, or by the action itself, gets a
    // new window instead of this closing one.
    if (s_Current == this) s_Current = nullptr;
    engine::WeakRef<engine::GameObject> root(GetGameObject());
    // Captures no pointer to this alert, as it may be gone by the time the action runs. The action
    // still runs if the window was already destroyed by other means.
    auto finish = [root, action] {
        if (root) engine::Object::Destroy(root.Get());
        if (action) action();
    };
    auto* popUp = GetGameObject()->GetComponent<ResponsivePopUp>();
    // An absent or inactive pop-up cannot be relied on to fade, so the alert closes at once and
    // the action is not lost.
    if (popUp && popUp->IsActiveAndEnabled()) popUp->FadeOut(finish);
    else finish();
}

void AlertController::CheckAlertControllerUse()
{
    const bool game = UI::HudGame::Current() != nullptr;
    UI::UIManager* pages = UI::UIManager::Instance();
    const bool online = UI::HudGame::IsOnline();
    // In an online game the buttons stay disabled while the loading page is in the stack.
    const bool loading = game && online && pages && pages->IsPageInStack(EPage::LoadingPage);
    for (const auto& b : _ui.buttons)
        if (b) b->SetInteractable(!loading);
    // Hidden during an offline game, or when the main menu is in the stack. Only the window is
    // switched off: the alert stays current and keeps its actions.
    const bool hidden = (game && !online) || (pages && pages->IsPageInStack(EPage::MainMenuPage));
    if (m_container) m_container->SetActive(!hidden);
}

}  // namespace CorvaneNet::UserInterface
