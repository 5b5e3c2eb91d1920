/*
 * Builds the network mark and switches between its three states. The connection calls the Display
 * methods, which all pass through one private Display that hides the old state before showing the
 * new one. Start listens for a sign-out and may shift the mark on narrow screens, and OnDestroy
 * ends that listening.
 */
#include "ui/common/LagFeedbackController.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTypes.h"
#include "online/server/AuthenticationWorkflow.h"
#include "online/server/CorvaneManager.h"
#include "ui/common/EPage.h"
#include "ui/common/UIManager.h"

namespace UI {

LagFeedbackController* LagFeedbackController::Build(engine::Transform* parent)
{
    using namespace engine;
    RectTransform* mark = UiFactory::CreateRect("LagFeedback", parent);
    // Anchors and pivot share the parent's top-right corner, so a negative x later moves the whole
    // mark to the left.
    mark->SetAnchors({1.f, 1.f}, {1.f, 1.f});
    mark->SetPivot({1.f, 1.f});
    mark->SetAnchoredPosition({0.f, 0.f});
    mark->SetSizeDelta({48.f, 48.f});
    auto* controller = mark->GetGameObject()->AddComponent<LagFeedbackController>();
    controller->rect = mark;
    // Three bars, filled up to the quality: green all three, amber two, red one.
    struct State {
        const char* Name;
        Color Tint;
        int Bars;
    };
    const State states[] = {{"GoodNetwork", Color::FromBytes(96, 200, 120), 3},
                            {"UnstableNetwork", Color::FromBytes(236, 176, 64), 2},
                            {"BadNetwork", Color::FromBytes(224, 82, 72), 1}};
    // The slots stand in the same order as the states above and are matched by index, so both
    // lists must be reordered together.
    GameObject** slots[] = {&controller->_goodNetworkFeedback, &controller->_unstableNetworkFeedback,
                            &controller->_badNetworkFeedback};
    for (int s = 0; s < 3; ++s) {
        RectTransform* holder = UiFactory::CreateRect(states[s].Name, mark);
        holder->Stretch();
        for (int bar = 0; bar < 3; ++bar) {
            // With two bars, as for the unstable state, bars 0 and 1 take the tint and bar 2 stays
            // grey.
            const bool lit = bar < states[s].Bars;
            Image* image = UiFactory::CreatePanel(holder, "Bar" + std::to_string(bar + 1),
                                                  lit ? states[s].Tint : Color::FromBytes(90, 96, 110, 160), 2.f);
            // Heights are 10, 18 and 26. Subtracting them from 38 gives tops of 28, 20 and 12, so
            // the bars share one baseline. They start 10 apart and are 7 wide, which leaves gaps
            // of 3.
            const float height = 10.f + 8.f * static_cast<float>(bar);
            UiFactory::Place(image->GetRectTransform(), 10.f + 10.f * static_cast<float>(bar), 38.f - height, 7.f,
                             height);
            image->raycastTarget = false;
        }
        holder->GetGameObject()->SetActive(false);
        *slots[s] = holder->GetGameObject();
    }
    return controller;
}

void LagFeedbackController::Start()
{
    if (auto* online = Fennick::CorvaneModule::CorvaneManager::Instance();
        online && online->GetAuthenticationWorkflow())
        m_DeAuthenticated =
            online->GetAuthenticationWorkflow()->DeAuthenticated.Subscribe([this] { DisableCurrentFeedback(); });
    UIManager* pages = UIManager::Instance();
    // The width is read once, when the component starts. At minWidth or wider the mark stays in
    // the corner.
    if (!rect || engine::Screen::Width() >= minWidth || !pages) return;
    const auto& stack = pages->GetStack();
    // The page manager keeps the background shown outside the stack behind a menu.
    const bool stacked = std::find(stack.begin(), stack.end(), EPage::BackgroundPage) != stack.end() ||
                         pages->IsPageVisible(EPage::BackgroundPage);
    if (stacked) rect->SetAnchoredPosition({posBelowMinWidth, 0.f});
}

void LagFeedbackController::OnDestroy()
{
    auto* online = Fennick::CorvaneModule::CorvaneManager::Instance();
    // The handler captures this object, so it must not outlive it. The manager is looked up again
    // because it may be gone by now, and a zero token means nothing was subscribed.
    if (m_DeAuthenticated && online && online->GetAuthenticationWorkflow())
        online->GetAuthenticationWorkflow()->DeAuthenticated.Unsubscribe(m_DeAuthenticated);
    m_DeAuthenticated = 0;
}

void LagFeedbackController::Display(engine::GameObject* feedback)
{
    // A missing mark leaves the current one showing, and a repeat of the same quality changes
    // nothing.
    if (!feedback || feedback == _currentFeedback) return;
    if (_currentFeedback) _currentFeedback->SetActive(false);
    feedback->SetActive(true);
    _currentFeedback = feedback;
}

void LagFeedbackController::DisableCurrentFeedback()
{
    if (_currentFeedback) _currentFeedback->SetActive(false);
    // Forgetting the mark matters: otherwise Display would take the same quality for already shown
    // and leave it hidden.
    _currentFeedback = nullptr;
}

}  // namespace UI
