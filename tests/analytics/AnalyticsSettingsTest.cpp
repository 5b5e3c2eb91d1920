// Where the analytics address comes from (setting, then environment, then command line) and the player's consent
// in the configuration: off until asked, kept once given.
#include <gtest/gtest.h>

#include <cstdlib>

#include "analytics/AnalyticsHttpsService.h"
#include "saves/BaseConfiguration.h"

using CorvaneNet::Analytics::AnalyticsHttpsService;

namespace {

// Checks where the analytics service takes its address and key from, and how the player's consent
// passes through the saved settings. The address and key preferences are static and the
// environment belongs to the process, so the first test clears the variables before it starts and
// puts everything back at the end. The consent test writes settings to JSON and reads them into
// new objects.
TEST(AnalyticsSettings, TheAddressIsTheSettingsUnlessTheEnvironmentOrTheCommandLineGiveOne)
{
    auto& address = AnalyticsHttpsService::Preferences::Address;
    auto& key = AnalyticsHttpsService::Preferences::PinPublicKey;
    ::unsetenv("SOLWEND_ANALYTICS_URL");
    ::unsetenv("SOLWEND_ANALYTICS_KEY");
    EXPECT_EQ(AnalyticsHttpsService::ResolveSettings().Address, "");  // none built in
    address.SetRuntimeValue("https://setting.example/collect");
    key.SetRuntimeValue("AB");
    EXPECT_EQ(AnalyticsHttpsService::ResolveSettings().Address, "https://setting.example/collect");
    EXPECT_EQ(AnalyticsHttpsService::ResolveSettings().PinPublicKey, "AB");
    ::setenv("SOLWEND_ANALYTICS_URL", "https://env.example/collect", 1);
    EXPECT_EQ(AnalyticsHttpsService::ResolveSettings().Address, "https://env.example/collect");
    EXPECT_EQ(AnalyticsHttpsService::ResolveSettings(std::string("https://line.example/c"), std::string("CD")).Address,
              "https://line.example/c");
    // The two arguments are resolved apart from each other: a key can be given without an address.
    EXPECT_EQ(AnalyticsHttpsService::ResolveSettings(std::nullopt, std::string("CD")).PinPublicKey, "CD");
    // An empty address on the command line counts as none given, so the environment's address is
    // used.
    EXPECT_EQ(AnalyticsHttpsService::ResolveSettings(std::string(""), std::nullopt).Address,
              "https://env.example/collect");
    ::unsetenv("SOLWEND_ANALYTICS_URL");
    // Without the resets, these values would stay in force for later tests in the same process.
    address.ResetRuntimeValue();
    key.ResetRuntimeValue();
}

TEST(AnalyticsSettings, ConsentIsOffUntilGivenAndThenKept)
{
    Fennick::SaveModule::ApplicationSettings fresh;
    EXPECT_FALSE(fresh.AnalyticsConsent);
    Fennick::SaveModule::Json written;
    fresh.AnalyticsConsent = true;
    fresh.WriteJson(written);
    EXPECT_EQ(written["AnalyticsConsent"], true);
    // Read into a new object, so the true value can only have come from the JSON.
    Fennick::SaveModule::ApplicationSettings read;
    Fennick::SaveModule::JsonIn in(written);
    read.ReadJson(in);
    EXPECT_TRUE(read.AnalyticsConsent);
    // A configuration written before the option existed reads as no consent.
    written.erase("AnalyticsConsent");
    Fennick::SaveModule::ApplicationSettings old;
    Fennick::SaveModule::JsonIn olderIn(written);
    old.ReadJson(olderIn);
    EXPECT_FALSE(old.AnalyticsConsent);
}

}  // namespace
