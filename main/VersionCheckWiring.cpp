/*
 * Adds an online version checker to the application manager's object and supplies the function it
 * downloads with. PlaceOnlineVersionChecker reads the folder address once, at placement, whereas
 * FetchOverHttps reads the pinned key again at each fetch. The outcome of a fetch travels back
 * through the done callback as a success flag, the body and an error text.
 */
#include "main/VersionCheckWiring.h"

#include <memory>
#include <vector>

#include "app/ApplicationManager.h"
#include "app/VersionConfig.h"
#include "engine/core/GameObject.h"
#include "main/HubWiring.h"
#include "online/services/CertificateVerifier.h"
#include "online/services/WebRequest.h"

namespace AppStartup {

Orvo::ConsoleVariable<std::string> VersionCheckSettings::BucketURL(
    "", Orvo::PreferencesContainer::GetVarNameForType("OnlineVersionChecker", "BucketURL"),
    "Web folder of the online version file (ends with /); empty: no online version check");
Orvo::ConsoleVariable<std::string> VersionCheckSettings::PinnedKey(
    "", Orvo::PreferencesContainer::GetVarNameForType("OnlineVersionChecker", "PinnedKey"),
    "Public key (hex) the version host must present; empty: the system's certificate check");

namespace {

// This build's online version number: games of another number are not offered to it.
constexpr std::int32_t kOnlineApplicationVersion = 1;

void FetchOverHttps(const std::string& url, Fennick::VersionModule::OnlineVersionChecker::FetchDone done)
{
    CorvaneNet::Network::WebRequest request;
    request.Url = url;
    request.TimeoutSeconds = 10;
    // With no key set, Verifier stays as the request made it.
    if (const std::string& key = VersionCheckSettings::PinnedKey.Value(); !key.empty())
        request.Verifier = std::make_shared<CorvaneNet::Network::CertificateVerifier>(std::vector<std::string>{key});
    // done is captured by copy, so it stays valid if the answer comes after this function has
    // returned.
    request.Send([done](const CorvaneNet::Network::WebRequestResult& result) {
        // A missing body counts as a failure too, which keeps the dereference below valid. With an
        // empty Error the status stands in: StatusCode 404 gives "status 404".
        if (result.ConnectionError || result.ProtocolError || !result.Body) {
            const std::string why = result.Error.empty() ? "status " + std::to_string(result.StatusCode) : result.Error;
            done(false, "", "OnlineVersionChecker: the version file could not be fetched: " + why);
            return;
        }
        done(true, *result.Body, "");
    });
}

}  // namespace

void PlaceOnlineVersionChecker(engine::GameObject& applicationManager)
{
    auto* manager = applicationManager.GetComponent<ApplicationManager>();
    // Without an ApplicationManager on the object nothing is changed, FetchFile included.
    if (!manager) return;
    // Set on the manager first, then copied from there to the checker, so both hold the same
    // number.
    manager->OnlineVersion.OnlineApplicationVersion = kOnlineApplicationVersion;
    auto* checker = applicationManager.AddComponent<Fennick::VersionModule::OnlineVersionChecker>();
    checker->_BucketURL = VersionCheckSettings::BucketURL.Value();
    checker->OnlineApplicationVersion = manager->OnlineVersion.OnlineApplicationVersion;
    // The version file is read under this build's kind (Production for a release build).
    checker->Runtime = BuildRuntimeConfig();
    manager->SetOnlineVersionChecker(checker);
    // A static member: this one function serves every checker.
    Fennick::VersionModule::OnlineVersionChecker::FetchFile = FetchOverHttps;
}

}  // namespace AppStartup
