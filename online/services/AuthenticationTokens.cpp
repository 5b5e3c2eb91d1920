#include "online/services/AuthenticationTokens.h"
#include "engine/core/DocumentLimits.h"

#include <nlohmann/json.hpp>

namespace CorvaneNet::Network {

namespace {
std::function<AuthenticationTokens::Clock::time_point()>& ClockSource()
{
    static std::function<AuthenticationTokens::Clock::time_point()> source;
    return source;
}
}  // namespace

AuthenticationTokens::Clock::time_point AuthenticationTokens::Now()
{
    return ClockSource() ? ClockSource()() : Clock::now();
}

void AuthenticationTokens::SetClockSource(std::function<Clock::time_point()> source)
{
    ClockSource() = std::move(source);
}

std::optional<AuthenticationTokens> AuthenticationTokens::FromJson(const std::string& text)
{
    nlohmann::json doc = engine::ParseJson(text);
    if (!doc.is_object() || !doc.contains("access_token") || !doc["access_token"].is_string()) return std::nullopt;
    AuthenticationTokens t;
    t.access_token = doc["access_token"].get<std::string>();
    if (doc.contains("refresh_token") && doc["refresh_token"].is_string())
        t.refresh_token = doc["refresh_token"].get<std::string>();
    if (doc.contains("expires_in")) t.expires_in = engine::JsonToInt32(doc["expires_in"]).value_or(t.expires_in);
    if (doc.contains("scope") && doc["scope"].is_string()) t.scope = doc["scope"].get<std::string>();
    t.expirationDate = Now() + std::chrono::seconds(t.expires_in);
    return t;
}

}  // namespace CorvaneNet::Network
