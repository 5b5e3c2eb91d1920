#include "online/services/UserAgent.h"

#include <sys/utsname.h>

namespace CorvaneNet::Network {

std::string UserAgent::s_productName = "Solwend";
std::string UserAgent::s_version = "0.1.0";

void UserAgent::SetApplication(std::string productName, std::string version) {
    s_productName = std::move(productName);
    s_version = std::move(version);
}

std::string UserAgent::GetUserAgent() {
    std::string product;
    for (char c : s_productName)
        if (c != ' ') product += c;
    std::string system = "Linux";
    utsname info{};
    if (::uname(&info) == 0) system = std::string(info.sysname) + " " + info.release;
    return product + "/" + s_version + " (" + system + ") SolwendEngine/0.1";
}

}  // namespace CorvaneNet::Network
