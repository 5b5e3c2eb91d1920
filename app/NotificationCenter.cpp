#include "app/NotificationCenter.h"

#include <algorithm>

namespace CorvaneNet::Foundation {

namespace {
template <typename List, typename Item>
void EraseOne(List& list, const Item& item)
{
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}
}  // namespace

void NotificationCenter::AddObserver(const void* observer, const std::string& notificationName,
                                     NotificationHandler handler, const void* subject)
{
    NotificationEntry& entry = _notificationNameToEntry[notificationName];
    auto invoker = std::make_shared<NotificationInvoker>(
        NotificationInvoker{notificationName, subject, observer, std::move(handler)});
    if (subject) entry._subjectToInvokers[subject].push_back(invoker);
    else entry._globalInvokers.push_back(invoker);
    _observerToInvokers[observer].push_back(invoker);
}

void NotificationCenter::RemoveFromEntry(const std::shared_ptr<NotificationInvoker>& invoker)
{
    auto entryIt = _notificationNameToEntry.find(invoker->NotificationName);
    if (entryIt == _notificationNameToEntry.end()) return;
    NotificationEntry& entry = entryIt->second;
    if (invoker->Subject) {
        auto subjectIt = entry._subjectToInvokers.find(invoker->Subject);
        if (subjectIt != entry._subjectToInvokers.end()) {
            EraseOne(subjectIt->second, invoker);
            if (subjectIt->second.empty()) entry._subjectToInvokers.erase(subjectIt);
        }
    } else {
        EraseOne(entry._globalInvokers, invoker);
    }
    if (entry.Empty()) _notificationNameToEntry.erase(entryIt);
}

void NotificationCenter::RemoveObserver(const void* observer)
{
    auto it = _observerToInvokers.find(observer);
    if (it == _observerToInvokers.end()) return;
    for (const auto& invoker : it->second) RemoveFromEntry(invoker);
    _observerToInvokers.erase(it);
}

void NotificationCenter::RemoveObserver(const void* observer, const std::string& notificationName, const void* subject)
{
    auto it = _observerToInvokers.find(observer);
    if (it == _observerToInvokers.end()) return;
    InvokerList removed;
    for (const auto& invoker : it->second) {
        if (invoker->NotificationName != notificationName) continue;
        if (subject && invoker->Subject != subject) continue;
        RemoveFromEntry(invoker);
        removed.push_back(invoker);
    }
    for (const auto& invoker : removed) EraseOne(it->second, invoker);
    if (it->second.empty()) _observerToInvokers.erase(it);
}

void NotificationCenter::RemoveAllObservers()
{
    _notificationNameToEntry.clear();
    _observerToInvokers.clear();
}

bool NotificationCenter::HasObserver(const void* observer, const std::string& notificationName,
                                     const void* subject) const
{
    auto it = _observerToInvokers.find(observer);
    if (it == _observerToInvokers.end()) return false;
    for (const auto& invoker : it->second) {
        if (invoker->NotificationName == notificationName && (!subject || invoker->Subject == subject)) return true;
    }
    return false;
}

void NotificationCenter::PostNotification(const Notification& notification)
{
    auto entryIt = _notificationNameToEntry.find(notification.Name);
    if (entryIt == _notificationNameToEntry.end()) return;
    InvokerList subjectInvokers;
    if (notification.Subject) {
        auto subjectIt = entryIt->second._subjectToInvokers.find(notification.Subject);
        if (subjectIt != entryIt->second._subjectToInvokers.end()) subjectInvokers = subjectIt->second;
    }
    // The global list is copied now: handlers of the subject may change the maps.
    InvokerList globalInvokers = entryIt->second._globalInvokers;
    for (const auto& invoker : subjectInvokers)
        if (invoker->Handler) invoker->Handler(notification);
    for (const auto& invoker : globalInvokers)
        if (invoker->Handler) invoker->Handler(notification);
}

void NotificationCenter::PostNotification(const std::string& notificationName, const void* subject)
{
    PostNotification(Notification(notificationName, subject));
}

}  // namespace CorvaneNet::Foundation
