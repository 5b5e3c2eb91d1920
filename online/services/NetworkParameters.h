// The settings of online play: the web API's host, pinned keys and client credentials, the game-server endpoint per
// environment, and the game-server link's timing thresholds.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/ConsoleVariable.h"

namespace CorvaneNet::Network {

enum class ScalableServerEnvironment { Staging = 0, Production = 1, Beta = 2 };
const char* ToString(ScalableServerEnvironment environment);

struct RestAPIClientCredentials {
    int runtimePlatform = 0;
    std::optional<std::string> ClientId;
    std::optional<std::string> ClientSecret;
    bool IsNone() const { return runtimePlatform == 0 && !ClientId && !ClientSecret; }
};

struct ScalableServerCredentials {
    ScalableServerEnvironment scalableServerEnvironment = ScalableServerEnvironment::Staging;
    std::string HostName;
    int HostPort = 0;
    std::vector<std::string> _pinPublicKeys;
    std::vector<std::string> _pinPublicKeysInternal;

    // The configured keys followed by the two built-in ones; built on first use and kept.
    const std::vector<std::string>& PinPublicKeys();
};

class NetworkParameters {
public:
    std::string RestAPIHostName;
    std::vector<std::string> RestAPIPinPublicKeys{std::string()};
    std::string _restAPIClientId;
    std::string _restAPIClientSecret;
    std::optional<std::vector<RestAPIClientCredentials>> _restAPIClientCredentials;
    std::vector<ScalableServerCredentials> _scalableServerCredentials;
    std::string GameType;
    float PingDelay = 10.f;
    float WhatsNewPussycatDelay = 5.f;
    float UnstablePing = 15.f;
    float ConnectionCheckDelay = 0.75f;
    float ServerTimeout = 35.f;
    float UnstableConnection = 15.f;
    float BadConnection = 25.f;
    std::optional<ScalableServerEnvironment> _scalableServerEnvironment;

    // The host unchanged when it starts with "http", else "https://" and the host.
    std::string RestAPIBaseUrl() const;
    std::string RestAPIClientId() const;
    std::string RestAPIClientSecret() const;

    // First read fixes Staging in debug builds and Production in release builds.
    ScalableServerEnvironment GetScalableServerEnvironment();
    void SetScalableServerEnvironment(ScalableServerEnvironment environment)
    {
        _scalableServerEnvironment = environment;
    }

    std::vector<ScalableServerCredentials> AllScalableServerCredentials() const { return _scalableServerCredentials; }
    // The entry of the effective environment, else (logged) the first entry; none when there is no entry at all.
    ScalableServerCredentials* GetScalableServerCredentials();
    std::string HostName();
    int HostPort();
    std::vector<std::string> PinPublicKeys();

    // The platform identifier of the running device, as the per-platform credentials name it.
    static int RunningPlatform();
    // No pin is ever a setting, for the game server or the web API: the game server's are the built-in keys
    // below and a key given by $SOLWEND_GAME_SERVER_KEY or the command line (ApplyGameServerSettings); the web
    // API's is the build's (kBuiltInWebApiPinPublicKey), replaced by $SOLWEND_WEB_API_KEY or the command line.
    class Preferences : public Orvo::PreferencesContainer {
    public:
        // The web API's host, for parameters made from settings.
        static Orvo::ConsoleVariable<std::string> WebApiHost;
        // The client this program signs in as; no secret is built in (an empty one is sent as empty).
        static Orvo::ConsoleVariable<std::string> WebApiClientId;
        static Orvo::ConsoleVariable<std::string> WebApiClientSecret;
        // The game server's address and port.
        static Orvo::ConsoleVariable<std::string> GameServerHost;
        static Orvo::ConsoleVariable<int> GameServerPort;
    };
    // The web API's host from the settings, replaced by $SOLWEND_WEB_API when set and by the command line's
    // host when given; its pinned key is the build's, replaced by $SOLWEND_WEB_API_KEY when set and by the
    // command line's key when given. No setting reaches the pin.
    void ApplyWebApiSettings(const std::optional<std::string>& commandLineHost = std::nullopt,
                             const std::optional<std::string>& commandLineKey = std::nullopt);
    // The web API's client id and secret from the settings, replaced by $SOLWEND_WEB_API_CLIENT_ID and
    // $SOLWEND_WEB_API_CLIENT_SECRET when set.
    void ApplyWebApiClientSettings();
    // The game server of the effective environment from the settings, replaced by $SOLWEND_GAME_SERVER
    // ("host:port") when set, and by the command line's values when given; the key pinned before the built-in
    // ones is $SOLWEND_GAME_SERVER_KEY's, replaced by the command line's.
    void ApplyGameServerSettings(const std::optional<std::string>& commandLineHost = std::nullopt,
                                 std::optional<int> commandLinePort = std::nullopt,
                                 const std::optional<std::string>& commandLineKey = std::nullopt);
    static std::string BuiltInPinPublicKey(int index);
    // The web API key this build is pinned to; none is deployed, so a build without one pins to nothing
    // (every web request is refused) until the environment or the command line gives the key.
    static constexpr const char* kBuiltInWebApiPinPublicKey = "";
    static constexpr const char* kBuiltInPinPublicKey1 =
        "3082010A028201010096D1CC0C2E0E9A8679A782496FC36961CBA8188819604F84628450AEA46210CBAA1937C763104353A32857161D60"
        "249F5BBC890655F138DE29CC9224E4645109E494B299FCC76902547C7D5D0F20B46814F00B0D44FE95A0F5F3F0950C72396B8E4470F535"
        "31FAD341C626C331581C92AD9110F7780CD493C923485DFEBBA92E3DBC1821EF765D15B59413ADED7037061704DAB72776BA7EE477D67B"
        "DD1F2A511E83C91221C5FD2A185C9A9F5F2712A7D053B54D1939E2FDCD72DC96000AD648EF3DF1FF4DED607F83413565BAC9CF9F2422B3"
        "D2B66D6D06EC59093CB088CD5F8EE220B0736D268566D0EAD7EED00674DE88F5B26E8907D1E06DF0F951DE32270203010001";
    static constexpr const char* kBuiltInPinPublicKey2 =
        "3082010A0282010100A8D0A033734533703847568A572AB4950D3DCD20C2340812D014D91C2B7BDCF34FD96C6021EF0CA233BE6AC35AD4"
        "24EA8158A5881C16E349D7AA2400BDD7FCB9B59E23272A9693997E915807C09F8A2349491F765864FAB06DDF4226A3EE9865972FB49CC6"
        "456366683415634839795270F982780A7FF14D88F51E22307B4295C1D97B49281E70E1206B85CF8E50EDB98E9417E5F7FEFF5B6ADEBF09"
        "31C74C47A5E045FA863BF5313D20C5371257627407941AF2E5982B6ACEED7A7DFF3499B3307111DB1F07AECB3A86111B31341D9720A650"
        "AD81249B7F03363F891D2D9B555190B786069663BC8B52C7C0ADD03F5EF70C98343EA91432D61ABA0B4D1B0F870203010001";

private:
    const RestAPIClientCredentials* PlatformCredentials() const;
};

}  // namespace CorvaneNet::Network
