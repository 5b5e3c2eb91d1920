// The token endpoint's reply, with its expiry on the device clock.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace CorvaneNet::Network {

struct AuthenticationTokens {
    using Clock = std::chrono::system_clock;

    std::string access_token;
    std::string refresh_token;
    int expires_in = 0;
    std::string scope;
    Clock::time_point expirationDate{};

    // Reads the JSON reply and sets the expiry to now plus expires_in; none when it is not a token object.
    static std::optional<AuthenticationTokens> FromJson(const std::string& text);

    bool HasExpired() const { return expirationDate < Now(); }
    bool HasPublicToken() const { return !HasExpired() && scope.find("public") != std::string::npos; }
    bool HasPrivateToken() const { return !HasExpired() && scope.find("private") != std::string::npos; }

    // The device clock; replaceable so that expiry can be tested without waiting.
    static Clock::time_point Now();
    static void SetClockSource(std::function<Clock::time_point()> source);
};

}  // namespace CorvaneNet::Network
