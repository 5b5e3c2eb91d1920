// The application's user-agent text: product without blanks, "/", version, then the system's and the engine's names
// and versions.
#pragma once

#include <string>

namespace CorvaneNet::Network {

class UserAgent {
public:
    static std::string GetUserAgent();
    // Overrides the engine's product name and version.
    static void SetApplication(std::string productName, std::string version);

private:
    static std::string s_productName;
    static std::string s_version;
};

}  // namespace CorvaneNet::Network
