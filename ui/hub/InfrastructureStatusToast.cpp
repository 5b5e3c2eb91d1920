/*
 * Wraps the service status panel in a toast of the kit and passes the toast's removal on to the
 * caller's callback. That callback lives in a shared holder, owned both by this object and by the
 * toast's removal handler. Emptying the holder is what silences a toast that is replaced,
 * dismissed or left behind by the destructor, while a close by the user finds the callback still
 * there and runs it.
 */
#include "ui/hub/InfrastructureStatusToast.h"

#include <algorithm>
#include <vector>

#include "engine/ui/UiFactory.h"
#include "online/services/InfrastructureStatusController.h"
#include "ui/hub/kit/ToasterController.h"

namespace CorvaneNet::UserInterface {

namespace {
constexpr float kPanelWidth = 560.f;
}

InfrastructureStatusToast::~InfrastructureStatusToast()
{
    // The monitor goes with this object: a toast destroyed later tells nobody.
    if (m_OnRemoving) *m_OnRemoving = nullptr;
}

InfrastructureStatusController* InfrastructureStatusToast::InstantiateToaster(std::function<void()> onRemoving)
{
    DismissToaster();
    engine::RectTransform* content = engine::UiFactory::CreateRect("InfrastructureStatus", nullptr);
    content->SetSizeDelta({kPanelWidth, 120.f});
    InfrastructureStatusController* panel = InfrastructureStatusController::Build(content);
    auto* rect = dynamic_cast<engine::RectTransform*>(panel->GetGameObject()->GetTransform());
    rect->SetAnchors({0.f, 1.f}, {0.f, 1.f});
    rect->SetPivot({0.f, 1.f});
    rect->SetAnchoredPosition({0.f, 0.f});
    rect->SetSizeDelta({kPanelWidth, rect->GetSizeDelta().y});
    content->SetSizeDelta({kPanelWidth, rect->GetSizeDelta().y});
    // The toast follows its content's size each frame.
    engine::WeakRef<engine::RectTransform> holder(content);
    panel->OnHeightChanged = [holder](float height) {
        if (holder) holder->SetSizeDelta({kPanelWidth, height});
    };
    Toaster* toast = ToasterController::InstantiateToaster(content, true, ToasterController::Anchor::TopCenter);
    if (!toast) {
        // Without a toast nothing owns the content, so it is destroyed here; onRemoving is dropped
        // without being called and the caller gets null.
        engine::Object::Destroy(content->GetGameObject());
        return nullptr;
    }
    auto removing = std::make_shared<std::function<void()>>(std::move(onRemoving));
    m_OnRemoving = removing;
    toast->OnToasterWillBeRemoved.Subscribe([removing](Toaster*) {
        // The callback leaves the holder before it runs. It can then run once at most, and it may
        // itself dismiss or replace the toast without destroying the function being executed.
        std::function<void()> call = std::move(*removing);
        *removing = nullptr;
        if (call) call();
    });
    m_Toast = toast;
    return panel;
}

void InfrastructureStatusToast::DismissToaster()
{
    // Emptied before the toast is dismissed, so that its removal handler finds no callback to run.
    if (m_OnRemoving) *m_OnRemoving = nullptr;
    m_OnRemoving.reset();
    if (Toaster* toast = m_Toast.Get()) ToasterController::DismissToaster(toast);
    m_Toast.Reset();
}

bool InfrastructureStatusToast::CloseByBackKey()
{
    Toaster* toast = m_Toast.Get();
    // A toast already fading out (closed, or dismissed by the monitor) leaves the key to the pages.
    if (!toast || !ToasterController::HasInstance()) return false;
    const std::vector<Toaster*> held = ToasterController::_Instance()->AllToasters();
    if (std::find(held.begin(), held.end(), toast) == held.end()) return false;
    toast->OnCloseButtonClicked();
    return true;
}

}  // namespace CorvaneNet::UserInterface
