#include "online/services/UserAgent.h"

#include <sys/utsname.h>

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
    std::string system = "Linux";
    utsname info{};
    if (::uname(&info) == 0) system = std::string(info.sysname) + " " + info.release;
    return product + "/" + version + " (" + system + ") SolwendEngine/0.1";
}

}  // namespace CorvaneNet::Network
