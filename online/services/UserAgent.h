// The application's user-agent text: product without blanks, "/", version, " Android/", the system's platform,
// "-", its version in dotted form, " ", the engine's name, "/", its version.
#pragma once

#include <string>

namespace CorvaneNet::Network {

class UserAgent {
public:
    static constexpr const char* kEngineName = "SolwendEngine";
    static constexpr const char* kEngineVersion = "0.1";
    static std::string GetUserAgent();
    // Overrides the engine's product name and version.
    static void SetApplication(std::string productName, std::string version);

private:
    static std::string s_productName;
    static std::string s_version;
};

}  // namespace CorvaneNet::Network
