// A loopback HTTPS peer, a main-thread queue, a key-value store and a key file in a temporary folder, and a capture
// of every log line.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "app/EventManager.h"
#include "app/KeyValueStore.h"
#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "online/services/AuthenticationTokens.h"
#include "online/services/NetworkParameters.h"
#include "online/services/UniqueId.h"
#include "online/services/WebRequest.h"
#include "support/HttpsPeer.h"
#include "support/PumpUntil.h"

// Gives each test an empty folder and stores reopened inside it. Main-thread work runs only while
// a test calls Pump or PumpFor, because these are what call events.Update().
class WebTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Read once for the whole process, because Restart overwrites the variable with a test's
        // own folder. Read afresh, the second test would build its folder inside the first one's.
        static const std::string original = std::getenv("SOLWEND_DATA_DIR") ? std::getenv("SOLWEND_DATA_DIR") : "";
        const char* dir = original.c_str();
        // An unset variable and an empty one both end up as an empty string here, and both choose
        // the system's temporary directory.
        std::filesystem::path base = dir && *dir ? dir : std::filesystem::temp_directory_path();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // One folder per process: two runs of the same test never share (or remove) each other's stores.
        folder = base / (std::string("web-") + info->test_suite_name() + "-" + info->name() + "-" +
                         std::to_string(::getpid()));
        // Process ids come round again, so a folder left by a run that never reached TearDown is
        // cleared first.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Restart();
        // The callback captures the fixture, so the token must be given back in TearDown before
        // the fixture is destroyed.
        logToken = engine::Debug::LogMessageReceivedThreaded().Subscribe(
            [this](const std::string& text, const std::string& stack, engine::LogType) {
                // Lines come from the request threads too.
                std::lock_guard<std::mutex> lock(logLock);
                logLines.push_back(text + "\n" + stack);
            });
        params = MakeParameters();
    }
    void TearDown() override
    {
        // The subscription outlasts the wait, so lines from requests ending meanwhile are still
        // captured.
        peer.Stop();
        CorvaneNet::Network::WebRequest::WaitForPending(3);
        engine::Debug::LogMessageReceivedThreaded().Unsubscribe(logToken);
        // An empty source replaces any clock a test has set, which would otherwise carry over into
        // the next test.
        CorvaneNet::Network::AuthenticationTokens::SetClockSource({});
        CorvaneNet::Foundation::KeyValueStore::ResetInstance();
        CorvaneNet::Utils::UniqueId::SetKeyMaterialStore(nullptr);
        // With an error code the removal reports failure quietly instead of throwing out of
        // TearDown.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // A new process: the stores are read again from their files.
    void Restart()
    {
        ::setenv("SOLWEND_DATA_DIR", folder.c_str(), 1);
        engine::PlayerPrefs::Unload();
        CorvaneNet::Foundation::KeyValueStore::SetInstance(
            std::make_unique<CorvaneNet::Foundation::PlayerPrefsKeyValueStore>());
        // The key file lies in the test's folder, so it outlives a Restart but not the test.
        CorvaneNet::Utils::UniqueId::SetKeyMaterialStore(
            std::make_unique<CorvaneNet::Utils::KeyFileKeyMaterialStore>((folder / "InstallationKey").string()));
    }

    std::shared_ptr<CorvaneNet::Network::NetworkParameters> MakeParameters()
    {
        auto p = std::make_shared<CorvaneNet::Network::NetworkParameters>();
        // Host and pinned key both come from the running peer, so they match each other.
        p->RestAPIHostName = peer.BaseUrl();
        p->RestAPIPinPublicKeys = {peer.PublicKeyHex()};
        p->_restAPIClientId = "solwend-client";
        p->_restAPIClientSecret = "client-secret-value";
        return p;
    }

    // Drains the main-thread queue until the condition holds.
    template <typename Pred>
    bool Pump(Pred done, double seconds = 10)
    {
        return ::PumpUntil(
            done, [this] { events.Update(); }, std::chrono::duration<double>(seconds));
    }
    // The leading :: in the body is needed: unqualified, the name would find this member and hide
    // the free function.
    void PumpFor(double seconds)
    {
        ::PumpFor([this] { events.Update(); }, std::chrono::duration<double>(seconds));
    }

    std::size_t TokenRequests(const std::string& grant) const
    {
        std::size_t n = 0;
        for (const auto& r : peer.Requests())
            if (r.Path == "/main/v2/oauth/token" && r.FormFields()["grant_type"] == grant) ++n;
        return n;
    }

    // The log lines so far.
    std::vector<std::string> LogLines() const
    {
        // The caller gets a copy, so it can search without holding the lock that logging threads
        // need.
        std::lock_guard<std::mutex> lock(logLock);
        return logLines;
    }
    bool LogsContain(const std::string& needle) const
    {
        for (const auto& l : LogLines())
            if (l.find(needle) != std::string::npos) return true;
        return false;
    }

    SolwendTest::HttpsPeer peer;
    CorvaneNet::Foundation::EventManager events;
    std::filesystem::path folder;
    std::shared_ptr<CorvaneNet::Network::NetworkParameters> params;
    mutable std::mutex logLock;
    std::vector<std::string> logLines;
    engine::EventToken logToken = 0;
};
