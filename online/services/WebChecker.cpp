#include "online/services/WebChecker.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <chrono>
#include <mutex>

#include "online/services/WebRequest.h"

namespace CorvaneNet::Utils {

namespace {
std::function<WebChecker::NetworkReachability()>& Source()
{
    static std::function<WebChecker::NetworkReachability()> source;
    return source;
}
}  // namespace

void WebChecker::SetReachabilitySource(std::function<NetworkReachability()> source) { Source() = std::move(source); }

WebChecker::NetworkReachability WebChecker::Reachability()
{
    if (Source()) return Source()();
    // The hub asks every frame; the interfaces are listed again at most once a second.
    static std::mutex mutex;
    static std::chrono::steady_clock::time_point listed;
    static bool listedOnce = false;
    static NetworkReachability last = NetworkReachability::NotReachable;
    const std::lock_guard<std::mutex> lock(mutex);
    const auto now = std::chrono::steady_clock::now();
    if (listedOnce && now - listed < std::chrono::seconds(1)) return last;
    listedOnce = true;
    listed = now;
    last = NetworkReachability::NotReachable;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return last;
    bool any = false;
    for (ifaddrs* i = list; i; i = i->ifa_next)
        if ((i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) && !(i->ifa_flags & IFF_LOOPBACK)) any = true;
    ::freeifaddrs(list);
    last = any ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
    return last;
}

bool WebChecker::IsNetworkReachable() { return Reachability() != NetworkReachability::NotReachable; }

void WebChecker::WebRequest(std::function<void()> onSuccess, std::function<void()> onError,
                            const std::string& targetUrl)
{
    if (!IsNetworkReachable()) {
        if (onError) onError();
        return;
    }
    Network::WebRequest request;
    request.Url = targetUrl;
    request.TimeoutSeconds = 5;
    request.AllowPlainHttp = true;  // the probe sends nothing of the account
    request.Send([onSuccess, onError](const Network::WebRequestResult& result) {
        if (result.ConnectionError || result.ProtocolError) {
            if (onError) onError();
        } else if (onSuccess) {
            onSuccess();
        }
    });
}

}  // namespace CorvaneNet::Utils
