// What the game-server client needs of the application around it: the signed-in account (OAuth gate), the
// application's quit state, user agent and platform, and the authentication-failure pop-up.
#pragma once

#include <optional>
#include <string>

namespace CorvaneNet::Network::ScalableServer {

enum class RuntimePlatform { Other = 0, Android = 1, IPhone = 2 };

class IScalableServerHost {
public:
    virtual ~IScalableServerHost() = default;
    // Read from pool threads as well as the main thread.
    virtual bool HasPrivateToken() const = 0;
    virtual std::optional<std::string> AccessToken() const = 0;
    // The signed-in user's login name; none while the user details are not loaded.
    virtual std::optional<std::string> UserLoginName() const = 0;
    // Forgets the private tokens and the user details (main thread).
    virtual void LogOut() = 0;
    virtual bool IsQuitting() const { return false; }
    virtual std::string UserAgent() const { return {}; }
    virtual RuntimePlatform Platform() const { return RuntimePlatform::Other; }
    // The one-button pop-up with an already localized text (main thread).
    virtual void ShowAuthenticationFailure(const std::string& /*text*/) {}
    // Opens the page of the server traffic log (main thread).
    virtual void ShowScalableServerLog() {}
};

}  // namespace CorvaneNet::Network::ScalableServer
