#include "online/services/NetworkParameters.h"

#include <cstdlib>

#include "engine/core/Application.h"
#include "foundation/Format.h"
#include "foundation/Log.h"

namespace CorvaneNet::Network {

const char* ToString(ScalableServerEnvironment environment) {
    switch (environment) {
        case ScalableServerEnvironment::Staging: return "Staging";
        case ScalableServerEnvironment::Production: return "Production";
        case ScalableServerEnvironment::Beta: return "Beta";
    }
    return "Unknown";
}

Orvo::ConsoleVariable<std::string> NetworkParameters::Preferences::BuiltInPinPublicKey1(
    NetworkParameters::kBuiltInPinPublicKey1,
    Orvo::PreferencesContainer::GetVarNameForType("CorvaneNet.Network.NetworkParameters", "BuiltInPinPublicKey1"),
    "First built-in public key of the game server (hex of its DER form)");
Orvo::ConsoleVariable<std::string> NetworkParameters::Preferences::BuiltInPinPublicKey2(
    NetworkParameters::kBuiltInPinPublicKey2,
    Orvo::PreferencesContainer::GetVarNameForType("CorvaneNet.Network.NetworkParameters", "BuiltInPinPublicKey2"),
    "Second built-in public key of the game server (hex of its DER form)");

Orvo::ConsoleVariable<std::string> NetworkParameters::Preferences::WebApiHost(
    "api.solwend.example",
    Orvo::PreferencesContainer::GetVarNameForType("CorvaneNet.Network.NetworkParameters", "WebApiHost"),
    "Host of the web API, with or without https://");
Orvo::ConsoleVariable<std::string> NetworkParameters::Preferences::WebApiPinPublicKey(
    "", Orvo::PreferencesContainer::GetVarNameForType("CorvaneNet.Network.NetworkParameters", "WebApiPinPublicKey"),
    "Public key the web API is pinned to (hex of its DER form)");

void NetworkParameters::ApplyWebApiSettings(const std::optional<std::string>& commandLineHost,
                                            const std::optional<std::string>& commandLineKey) {
    auto pick = [](const std::optional<std::string>& given, const char* variable, const std::string& setting) {
        if (given && !given->empty()) return *given;
        const char* env = std::getenv(variable);
        return env && *env ? std::string(env) : setting;
    };
    RestAPIHostName = pick(commandLineHost, "SOLWEND_WEB_API", Preferences::WebApiHost.Value());
    std::string key = pick(commandLineKey, "SOLWEND_WEB_API_KEY", Preferences::WebApiPinPublicKey.Value());
    RestAPIPinPublicKeys = {key};
}

std::string NetworkParameters::BuiltInPinPublicKey(int index) {
    const auto& setting = index == 1 ? Preferences::BuiltInPinPublicKey1 : Preferences::BuiltInPinPublicKey2;
    if (!setting.Value().empty()) return setting.Value();
    return index == 1 ? kBuiltInPinPublicKey1 : kBuiltInPinPublicKey2;
}

const std::vector<std::string>& ScalableServerCredentials::PinPublicKeys() {
    if (_pinPublicKeysInternal.empty()) {
        std::vector<std::string> keys = _pinPublicKeys;
        keys.push_back(NetworkParameters::BuiltInPinPublicKey(1));
        keys.push_back(NetworkParameters::BuiltInPinPublicKey(2));
        _pinPublicKeysInternal = std::move(keys);
    }
    return _pinPublicKeysInternal;
}

int NetworkParameters::RunningPlatform() { return static_cast<int>(engine::Application::GetPlatform()); }

std::string NetworkParameters::RestAPIBaseUrl() const {
    if (RestAPIHostName.rfind("http", 0) == 0) return RestAPIHostName;
    return "https://" + RestAPIHostName;
}

const RestAPIClientCredentials* NetworkParameters::PlatformCredentials() const {
    if (!_restAPIClientCredentials) return nullptr;
    for (const auto& c : *_restAPIClientCredentials)
        if (c.runtimePlatform == RunningPlatform() && !c.IsNone()) return &c;
    return nullptr;
}

std::string NetworkParameters::RestAPIClientId() const {
    const RestAPIClientCredentials* c = PlatformCredentials();
    return c ? c->ClientId.value_or(std::string()) : _restAPIClientId;
}

std::string NetworkParameters::RestAPIClientSecret() const {
    const RestAPIClientCredentials* c = PlatformCredentials();
    return c ? c->ClientSecret.value_or(std::string()) : _restAPIClientSecret;
}

ScalableServerEnvironment NetworkParameters::GetScalableServerEnvironment() {
    if (!_scalableServerEnvironment) {
#if defined(NDEBUG)
        _scalableServerEnvironment = ScalableServerEnvironment::Production;
#else
        _scalableServerEnvironment = ScalableServerEnvironment::Staging;
#endif
    }
    return *_scalableServerEnvironment;
}

ScalableServerCredentials* NetworkParameters::GetScalableServerCredentials() {
    ScalableServerEnvironment env = GetScalableServerEnvironment();
    for (auto& c : _scalableServerCredentials)
        if (c.scalableServerEnvironment == env) return &c;
    Orvo::Log::Error(Orvo::Format("Can't find ScalableServerCredentials for {0}", ToString(env)));
    return _scalableServerCredentials.empty() ? nullptr : &_scalableServerCredentials.front();
}

std::string NetworkParameters::HostName() {
    ScalableServerCredentials* c = GetScalableServerCredentials();
    return c ? c->HostName : std::string();
}

int NetworkParameters::HostPort() {
    ScalableServerCredentials* c = GetScalableServerCredentials();
    return c ? c->HostPort : 0;
}

std::vector<std::string> NetworkParameters::PinPublicKeys() {
    ScalableServerCredentials* c = GetScalableServerCredentials();
    return c ? c->PinPublicKeys() : std::vector<std::string>{BuiltInPinPublicKey(1), BuiltInPinPublicKey(2)};
}

}  // namespace CorvaneNet::Network
