// The online version check of the program: the address of the version file and an optional pinned key are
// settings (no address by default, so no check is made), and the file is fetched over HTTPS.
#pragma once

#include <string>

#include "foundation/ConsoleVariable.h"

namespace engine {
class GameObject;
}

namespace AppStartup {

struct VersionCheckSettings {
    // The web folder of "OnlineVersion.json", ending with "/"; empty: the online version is not checked.
    static Orvo::ConsoleVariable<std::string> BucketURL;
    // The hex public key the version host's certificate must carry; empty: the system's certificate check.
    static Orvo::ConsoleVariable<std::string> PinnedKey;
};

// Places the checker on the application manager's object, with this build's online version number and the
// address of the settings, and gives the checker its HTTPS fetch.
void PlaceOnlineVersionChecker(engine::GameObject& applicationManager);

}  // namespace AppStartup
