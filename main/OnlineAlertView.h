// The view of the game's online alert: the online layer's one modal alert (AlertController) with its single
// button, and the in-game chat page refreshed when it is on the page stack. Registered with the presenter bridge at
// start-up. Main thread only.
#pragma once

#include "flow/OnlineGameSynchronizer.h"

namespace AppStartup {

class OnlineAlertView : public IOnlineAlertPresenter {
public:
    bool CanShowAlert() const override;
    int ShowAlert(const std::string& title, const std::string& message, const std::string& buttonLabel,
                  std::function<void()> action) override;
    // Dismisses the alert only while it is still the one that id names (a newer alert stays).
    void Dismiss(int alert) override;
    void RefreshInGameChat() override;

private:
    int m_Shown = -1;
    int m_Next = 0;
};

// Registers the one view with the presenter bridge.
void RegisterOnlineAlertView();

}  // namespace AppStartup
