// Publish-and-subscribe by notification name, optionally narrowed to one subject; handlers run on the poster's thread.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Notification.h"

namespace CorvaneNet::Foundation {

using NotificationHandler = std::function<void(const Notification&)>;

class NotificationCenter {
public:
    // Observers and subjects are compared by identity.
    void AddObserver(const void* observer, const std::string& notificationName, NotificationHandler handler,
                     const void* subject = nullptr);
    void RemoveObserver(const void* observer);
    void RemoveObserver(const void* observer, const std::string& notificationName, const void* subject = nullptr);
    void RemoveAllObservers();
    bool HasObserver(const void* observer, const std::string& notificationName, const void* subject = nullptr) const;

    // Subject observers first, then the observers without subject; each list is walked as a copy, so handlers
    // may add or remove observers while a notification is posted.
    void PostNotification(const Notification& notification);
    void PostNotification(const std::string& notificationName, const void* subject);

private:
    struct NotificationInvoker {
        std::string NotificationName;
        const void* Subject;
        const void* Observer;
        NotificationHandler Handler;
    };
    using InvokerList = std::vector<std::shared_ptr<NotificationInvoker>>;
    struct NotificationEntry {
        std::map<const void*, InvokerList> _subjectToInvokers;
        InvokerList _globalInvokers;
        bool Empty() const { return _subjectToInvokers.empty() && _globalInvokers.empty(); }
    };

    void RemoveFromEntry(const std::shared_ptr<NotificationInvoker>& invoker);

    std::map<std::string, NotificationEntry> _notificationNameToEntry;
    std::map<const void*, InvokerList> _observerToInvokers;
};

}  // namespace CorvaneNet::Foundation
