// Local notifications of the desktop: scheduled by id, cancelled by id while pending, and shown through the
// desktop's notification program ("notify-send", or $SOLWEND_NOTIFIER) when one is installed, else logged.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "online/services/PoolTimer.h"

namespace CorvaneNet::Network {

class LocalNotifications {
public:
    LocalNotifications() = default;
    ~LocalNotifications();
    LocalNotifications(const LocalNotifications&) = delete;
    LocalNotifications& operator=(const LocalNotifications&) = delete;

    // Replaces a pending notification of the same id. Shown on the main thread once the delay has passed.
    void Schedule(int id, const std::string& title, const std::string& body, double delaySeconds);
    // False when no notification of that id is pending (shown already, or never scheduled).
    bool Cancel(int id);
    bool IsPending(int id) const { return m_Pending.count(id) != 0; }

    // Shows at once; false when no notification program is installed (the notification is then logged).
    static bool Present(const std::string& title, const std::string& body);
    // The desktop's notification program, or empty when none is installed.
    static std::string NotifierProgram();

private:
    struct Pending {
        std::string Title, Body;
        std::unique_ptr<Utils::PoolTimer> Timer;
    };
    std::map<int, std::shared_ptr<Pending>> m_Pending;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace CorvaneNet::Network
