#include "online/services/NetworkParameters.h"

#include <cstdlib>

#include "engine/core/Application.h"
#include "foundation/Format.h"
#include "foundation/Log.h"

namespace CorvaneNet::Network {

const char* ToString(ScalableServerEnvironment environment)
{
    switch (environment) {
    case ScalableServerEnvironment::Staging: return "Staging";
    case ScalableServerEnvironment::Production: return "Production";
    case ScalableServerEnvironment::Beta: return "Beta";
    }
    return "Unknown";
}

Orvo::ConsoleVariable<std::string> NetworkParameters::Preferences::WebApiHost(
    "api.solwend.example",
    Orvo::PreferencesContainer::GetVarNameForType("CorvaneNet.Network.NetworkParameters", "WebApiHost"),
    "Host of the web API, with or without https://");

Orvo::ConsoleVariable<std::string> NetworkParameters::Preferences::WebApiClientId(
    "solwend-client",
    Orvo::PreferencesContainer::GetVarNameForType("CorvaneNet.Network.NetworkParameters", "WebApiClientId"),
    "Client id this program signs in to the web API with");
Orvo::ConsoleVariable<std::string> NetworkParameters::Preferences::WebApiClientSecret(
    "", Orvo::PreferencesContainer::GetVarNameForType("CorvaneNet.Network.NetworkParameters", "WebApiClientSecret"),
    "Client secret of the web API client (none is built in)");
Orvo::ConsoleVariable<std::string> NetworkParameters::Preferences::GameServerHost(
    "play.solwend.example",
    Orvo::PreferencesContainer::GetVarNameForType("CorvaneNet.Network.NetworkParameters", "GameServerHost"),
    "Host name or address of the game server");
Orvo::ConsoleVariable<int> NetworkParameters::Preferences::GameServerPort(
    4433, Orvo::PreferencesContainer::GetVarNameForType("CorvaneNet.Network.NetworkParameters", "GameServerPort"),
    "Port of the game server");

void NetworkParameters::ApplyWebApiClientSettings()
{
    const char* id = std::getenv("SOLWEND_WEB_API_CLIENT_ID");
    const char* secret = std::getenv("SOLWEND_WEB_API_CLIENT_SECRET");
    _restAPIClientId = id && *id ? std::string(id) : Preferences::WebApiClientId.Value();
    _restAPIClientSecret = secret && *secret ? std::string(secret) : Preferences::WebApiClientSecret.Value();
}

void NetworkParameters::ApplyGameServerSettings(const std::optional<std::string>& commandLineHost,
                                                std::optional<int> commandLinePort,
                                                const std::optional<std::string>& commandLineKey)
{
    std::string host = Preferences::GameServerHost.Value();
    int port = Preferences::GameServerPort.Value();
    // The pins are the build's and what the environment or the command line give; no setting changes them.
    std::string key;
    if (const char* server = std::getenv("SOLWEND_GAME_SERVER"); server && *server) {
        const std::string text = server;
        const auto colon = text.rfind(':');
        const int given = colon == std::string::npos ? 0 : std::atoi(text.c_str() + colon + 1);
        if (colon != std::string::npos && colon > 0 && given > 0) {
            host = text.substr(0, colon);
            port = given;
        } else {
            Orvo::Log::Warning("SOLWEND_GAME_SERVER is not host:port; the setting is kept",
                               Orvo::GameLogTags::ScalableServer);
        }
    }
    if (const char* env = std::getenv("SOLWEND_GAME_SERVER_KEY"); env && *env) key = env;
    if (commandLineHost && !commandLineHost->empty()) host = *commandLineHost;
    if (commandLinePort && *commandLinePort > 0) port = *commandLinePort;
    if (commandLineKey && !commandLineKey->empty()) key = *commandLineKey;
    ScalableServerCredentials credentials;
    credentials.scalableServerEnvironment = GetScalableServerEnvironment();
    credentials.HostName = host;
    credentials.HostPort = port;
    if (!key.empty()) credentials._pinPublicKeys = {key};
    _scalableServerCredentials = {credentials};
}

void NetworkParameters::ApplyWebApiSettings(const std::optional<std::string>& commandLineHost,
                                            const std::optional<std::string>& commandLineKey)
{
    auto pick = [](const std::optional<std::string>& given, const char* variable, const std::string& setting) {
        if (given && !given->empty()) return *given;
        const char* env = std::getenv(variable);
        return env && *env ? std::string(env) : setting;
    };
    RestAPIHostName = pick(commandLineHost, "SOLWEND_WEB_API", Preferences::WebApiHost.Value());
    std::string key = pick(commandLineKey, "SOLWEND_WEB_API_KEY", kBuiltInWebApiPinPublicKey);
    RestAPIPinPublicKeys = {key};
}

std::string NetworkParameters::BuiltInPinPublicKey(int index)
{
    return index == 1 ? kBuiltInPinPublicKey1 : kBuiltInPinPublicKey2;
}

const std::vector<std::string>& ScalableServerCredentials::PinPublicKeys()
{
    if (_pinPublicKeysInternal.empty()) {
        std::vector<std::string> keys = _pinPublicKeys;
        keys.push_back(NetworkParameters::BuiltInPinPublicKey(1));
        keys.push_back(NetworkParameters::BuiltInPinPublicKey(2));
        _pinPublicKeysInternal = std::move(keys);
    }
    return _pinPublicKeysInternal;
}

int NetworkParameters::RunningPlatform() { return static_cast<int>(engine::Application::GetPlatform()); }

std::string NetworkParameters::RestAPIBaseUrl() const
{
    if (RestAPIHostName.rfind("http", 0) == 0) return RestAPIHostName;
    return "https://" + RestAPIHostName;
}

const RestAPIClientCredentials* NetworkParameters::PlatformCredentials() const
{
    if (!_restAPIClientCredentials) return nullptr;
    for (const auto& c : *_restAPIClientCredentials)
        if (c.runtimePlatform == RunningPlatform() && !c.IsNone()) return &c;
    return nullptr;
}

std::string NetworkParameters::RestAPIClientId() const
{
    const RestAPIClientCredentials* c = PlatformCredentials();
    return c ? c->ClientId.value_or(std::string()) : _restAPIClientId;
}

std::string NetworkParameters::RestAPIClientSecret() const
{
    const RestAPIClientCredentials* c = PlatformCredentials();
    return c ? c->ClientSecret.value_or(std::string()) : _restAPIClientSecret;
}

ScalableServerEnvironment NetworkParameters::GetScalableServerEnvironment()
{
    if (!_scalableServerEnvironment) {
#if defined(NDEBUG)
        _scalableServerEnvironment = ScalableServerEnvironment::Production;
#else
        _scalableServerEnvironment = ScalableServerEnvironment::Staging;
#endif
    }
    return *_scalableServerEnvironment;
}

ScalableServerCredentials* NetworkParameters::GetScalableServerCredentials()
{
    ScalableServerEnvironment env = GetScalableServerEnvironment();
    for (auto& c : _scalableServerCredentials)
        if (c.scalableServerEnvironment == env) return &c;
    Orvo::Log::Error(Orvo::Format("Can't find ScalableServerCredentials for {0}", ToString(env)));
    return _scalableServerCredentials.empty() ? nullptr : &_scalableServerCredentials.front();
}

std::string NetworkParameters::HostName()
{
    ScalableServerCredentials* c = GetScalableServerCredentials();
    return c ? c->HostName : std::string();
}

int NetworkParameters::HostPort()
{
    ScalableServerCredentials* c = GetScalableServerCredentials();
    return c ? c->HostPort : 0;
}

std::vector<std::string> NetworkParameters::PinPublicKeys()
{
    ScalableServerCredentials* c = GetScalableServerCredentials();
    return c ? c->PinPublicKeys() : std::vector<std::string>{BuiltInPinPublicKey(1), BuiltInPinPublicKey(2)};
}

}  // namespace CorvaneNet::Network
