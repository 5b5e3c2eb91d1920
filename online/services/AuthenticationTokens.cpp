#include "online/services/AuthenticationTokens.h"

#include <nlohmann/json.hpp>

namespace CorvaneNet::Network {

namespace {
std::function<AuthenticationTokens::Clock::time_point()>& ClockSource() {
    static std::function<AuthenticationTokens::Clock::time_point()> source;
    return source;
}
}  // namespace

AuthenticationTokens::Clock::time_point AuthenticationTokens::Now() {
    return ClockSource() ? ClockSource()() : Clock::now();
}

void AuthenticationTokens::SetClockSource(std::function<Clock::time_point()> source) {
    ClockSource() = std::move(source);
}

std::optional<AuthenticationTokens> AuthenticationTokens::FromJson(const std::string& text) {
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object() || !doc.contains("access_token") || !doc["access_token"].is_string()) return std::nullopt;
    AuthenticationTokens t;
    t.access_token = doc["access_token"].get<std::string>();
    if (doc.contains("refresh_token") && doc["refresh_token"].is_string())
        t.refresh_token = doc["refresh_token"].get<std::string>();
    if (doc.contains("expires_in") && doc["expires_in"].is_number_integer()) t.expires_in = doc["expires_in"].get<int>();
    if (doc.contains("scope") && doc["scope"].is_string()) t.scope = doc["scope"].get<std::string>();
    t.expirationDate = Now() + std::chrono::seconds(t.expires_in);
    return t;
}

}  // namespace CorvaneNet::Network
