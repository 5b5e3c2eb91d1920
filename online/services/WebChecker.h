// Whether the device has a network at all, and a short GET probe of an address.
#pragma once

#include <functional>
#include <string>

namespace CorvaneNet::Utils {

class WebChecker {
public:
    enum class NetworkReachability {
        NotReachable = 0,
        ReachableViaCarrierDataNetwork = 1,
        ReachableViaLocalAreaNetwork = 2
    };

    static bool IsNetworkReachable();
    // The platform's reachability: by default any interface other than loopback that is up.
    static NetworkReachability Reachability();
    static void SetReachabilitySource(std::function<NetworkReachability()> source);

    // GET with a 5 s time-out, no headers of its own and no pinning; the result runs on the main thread. No
    // network: the error action runs at once and nothing is sent. A connection error or an HTTP error status runs
    // the error action, anything else the success action.
    static void WebRequest(std::function<void()> onSuccess, std::function<void()> onError,
                           const std::string& targetUrl);
};

}  // namespace CorvaneNet::Utils
