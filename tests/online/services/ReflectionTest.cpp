/*
 * Checks four helpers of the online layer: turning reflectable objects into JSON maps, printing
 * protobuf messages as text, choosing credentials and server settings, and matching a
 * certificate's public key against a list of pinned ones. The small reflectable types feed the
 * first test; each reports its members to a ReflectionVisitor, and the resulting maps are compared
 * as nlohmann::json values. The certificate test takes its expected key from a local HTTPS peer at
 * run time.
 */
#include <gtest/gtest.h>

#include <google/protobuf/descriptor.pb.h>

#include <stdexcept>

#include "online/services/CertificateVerifier.h"
#include "online/services/NetworkParameters.h"
#include "online/services/Reflection.h"
#include "online/services/WebError.h"
#include "support/HttpsPeer.h"

using namespace CorvaneNet::Utils;
using namespace CorvaneNet::Network;

namespace {
struct Inner : IReflectable {
    int code = 7;
    void ReflectFields(ReflectionVisitor& v) const override { v.Field("code", code); }
};
struct Outer : IReflectable {
    Inner inner;
    std::vector<Inner> records{Inner{}, Inner{}, Inner{}};
    std::vector<int> numbers{1, 2, 3};
    std::string password = "hunter2";
    void ReflectFields(ReflectionVisitor& v) const override
    {
        v.Field("inner", &inner);
        ReflectionValue::List items;
        // The list holds the addresses of the records, so they must stay in place while the
        // visitor reads it.
        for (const auto& r : records) items.emplace_back(&r);
        v.Field("items", items);
        v.Field("numbers", ReflectionValue::List{1, 2, 3});
        v.Field("password", password);
    }
    void ReflectProperties(ReflectionVisitor& v) const override
    {
        // Throws when read, to show that a failing getter leaves a placeholder text and that the
        // property after it is still read.
        v.Property("broken", []() -> ReflectionValue { throw std::runtime_error("getter failed"); });
        v.Property("name", [] { return ReflectionValue("outer"); });
    }
};
struct Cycle : IReflectable {
    // Points at itself, so a walk along next ends only through the depth limit.
    const Cycle* next = this;
    void ReflectFields(ReflectionVisitor& v) const override { v.Field("next", next); }
};
}  // namespace

TEST(Reflection, ObjectsToMaps)
{
    // A bare value has no field names, so it is wrapped under the key "array".
    EXPECT_EQ(*Reflection::HashtableFromObject(ReflectionValue("text")), (nlohmann::json{{"array", "text"}}));
    EXPECT_EQ(Reflection::HashtableFromObject(ReflectionValue()), std::nullopt);
    Outer outer;
    // A depth of 0 gives no map at all, which differs from an empty one.
    EXPECT_EQ(Reflection::HashtableFromObject(&outer, std::nullopt, 0), std::nullopt);

    nlohmann::json map = *Reflection::HashtableFromObject(&outer, std::set<std::string>{"password"});
    EXPECT_FALSE(map.contains("password"));
    EXPECT_EQ(map["inner"], (nlohmann::json{{"code", 7}}));
    EXPECT_EQ(map["items"].size(), 3u);
    // A list of objects becomes a map keyed by position, here "0" to "2", while the list of plain
    // numbers below stays a JSON array.
    EXPECT_EQ(map["items"]["2"]["code"], 7);
    EXPECT_EQ(map["numbers"], (nlohmann::json{1, 2, 3}));
    EXPECT_EQ(map["broken"], "failed to parse");
    EXPECT_EQ(map["name"], "outer");

    // Excluded names also apply below the top level: leaving out inner drops the whole entry,
    // while leaving out code keeps inner as an empty object.
    EXPECT_FALSE(Reflection::HashtableFromObject(&outer, std::set<std::string>{"inner"})->contains("inner"));
    EXPECT_EQ((*Reflection::HashtableFromObject(&outer, std::set<std::string>{"code"}))["inner"],
              nlohmann::json::object());

    Cycle cycle;
    nlohmann::json deep = *Reflection::HashtableFromObject(&cycle, std::nullopt, 3);
    // Depth 3 builds the outer map and two nested ones; the innermost next is present but null.
    // contains is asked first because operator[] on a non-const json would itself insert a missing
    // key as null.
    EXPECT_TRUE(deep["next"]["next"].contains("next"));
    EXPECT_TRUE(deep["next"]["next"]["next"].is_null());

    OAuthError e("invalid_grant", 400, "bad");
    EXPECT_EQ(e.Members(), (nlohmann::json{{"error", "invalid_grant"}, {"status", 400}, {"error_description", "bad"}}));
    EXPECT_EQ(e.ToString(), "[400] invalid_grant");
}

TEST(Reflection, MessagesPrintFieldByField)
{
    google::protobuf::FileDescriptorProto file;
    file.set_name("game.proto");
    file.set_package("secret.pkg");
    std::string text = Reflection::PrettyPrintFromMessage(
        file,
        std::set<std::string>{"package", "dependency", "message_type", "enum_type", "service", "extension", "options",
                              "source_code_info", "public_dependency", "weak_dependency", "syntax", "edition"});
    EXPECT_EQ(text, "#1 name - game.proto\n");
    EXPECT_EQ(Reflection::PrettyPrintFromMessage(file).find("secret.pkg") != std::string::npos, true);
}

TEST(NetworkParameters, UrlsCredentialsEnvironmentAndKeys)
{
    NetworkParameters p;
    for (auto [host, want] :
         std::vector<std::pair<std::string, std::string>>{{"api.example.org", "https://api.example.org"},
                                                          {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
                                                          {"https://api.example.org", "https://api.example.org"}}) {
        // A bare host gets https in front, while a value that already names its scheme is kept,
        // port included.
        p.RestAPIHostName = host;
        EXPECT_EQ(p.RestAPIBaseUrl(), want);
    }
    p._restAPIClientId = "plain";
    p._restAPIClientSecret = "plain-secret";
    EXPECT_EQ(p.RestAPIClientId(), "plain");
    // This entry is for platform 1, not the running one, so the plain fields still answer.
    p._restAPIClientCredentials = std::vector<RestAPIClientCredentials>{{1, "other", "other-secret"}};
    EXPECT_EQ(p.RestAPIClientSecret(), "plain-secret");
    // An entry for the running platform wins over the plain fields, for both the id and the
    // secret.
    p._restAPIClientCredentials->push_back({NetworkParameters::RunningPlatform(), "mine", "mine-secret"});
    EXPECT_EQ(p.RestAPIClientId(), "mine");
    EXPECT_EQ(p.RestAPIClientSecret(), "mine-secret");

    EXPECT_EQ(p.GetScalableServerEnvironment(), ScalableServerEnvironment::Staging);  // debug build
    ScalableServerCredentials prod;
    prod.scalableServerEnvironment = ScalableServerEnvironment::Production;
    prod.HostName = "prod.example.org";
    prod._pinPublicKeys = {"K1", "K2", "K3"};
    p._scalableServerCredentials = {prod};
    EXPECT_EQ(p.HostName(), "prod.example.org");  // no Staging entry: the first one
    auto keys = p.PinPublicKeys();
    ASSERT_EQ(keys.size(), 5u);
    // The three configured keys fill indexes 0 to 2 and the built-in ones follow.
    EXPECT_EQ(keys[3], NetworkParameters::kBuiltInPinPublicKey1);
    EXPECT_EQ(std::string(NetworkParameters::kBuiltInPinPublicKey2).size(), 540u);
    // Changing the credentials after the first call does not alter the list of keys that is
    // returned.
    p._scalableServerCredentials[0]._pinPublicKeys = {"changed"};
    EXPECT_EQ(p.PinPublicKeys(), keys);
    p.SetScalableServerEnvironment(ScalableServerEnvironment::Production);
    EXPECT_EQ(p.GetScalableServerEnvironment(), ScalableServerEnvironment::Production);
}

TEST(CertificateVerifier, ExactOrElevenCharacterPrefixedKeys)
{
    SolwendTest::HttpsPeer peer;  // its certificate is made at start-up
    std::vector<std::uint8_t> der = peer.CertificateDer();
    std::string key = peer.PublicKeyHex();
    ASSERT_EQ(CertificateVerifier::PublicKeyText(der), key);
    std::string lower = key;
    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A pinned entry matches if it equals the key text or has eleven characters in front of it;
    // ten are refused, and so is an empty list. Case matters, so the peer's key needs at least one
    // upper-case letter for the last row to hold.
    struct Case {
        std::vector<std::string> keys;
        bool accepted;
    } cases[] = {{{key}, true}, {{"other", key}, true}, {{"12345678901" + key}, true}, {{"1234567890" + key}, false},
                 {{}, false},   {{lower}, false}};
    for (const auto& c : cases) {
        // A new verifier for each case keeps isValid from showing an earlier outcome.
        CertificateVerifier v(c.keys);
        EXPECT_EQ(v.ValidateCertificate(der), c.accepted);
        EXPECT_EQ(v.isValid, c.accepted);
    }
}
