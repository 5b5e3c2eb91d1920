#include "online/services/UserAgent.h"

#include <sys/utsname.h>

#include <cctype>

#include "engine/core/Application.h"

namespace CorvaneNet::Network {

std::string UserAgent::s_productName;
std::string UserAgent::s_version;

void UserAgent::SetApplication(std::string productName, std::string version)
{
    s_productName = std::move(productName);
    s_version = std::move(version);
}

std::string UserAgent::GetUserAgent()
{
    std::string product;
    const std::string name = s_productName.empty() ? engine::Application::GetProductName() : s_productName;
    const std::string version = s_version.empty() ? engine::Application::GetVersion() : s_version;
    for (char c : name)
        if (c != ' ') product += c;
    // The servers read the device part in the phone form: its family word, then the system's platform and its
    // version in dotted form (the kernel's release without its suffix).
    std::string platform = "Linux", release = "0";
    utsname info{};
    if (::uname(&info) == 0) {
        platform = info.sysname;
        std::string dotted;
        for (const char* c = info.release; *c && (std::isdigit(static_cast<unsigned char>(*c)) || *c == '.'); ++c)
            dotted += *c;
        while (!dotted.empty() && dotted.back() == '.') dotted.pop_back();
        if (!dotted.empty()) release = dotted;
    }
    return product + "/" + version + " Android/" + platform + "-" + release + " " + kEngineName + "/" + kEngineVersion;
}

}  // namespace CorvaneNet::Network
