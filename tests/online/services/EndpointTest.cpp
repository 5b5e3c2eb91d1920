/*
 * Runs small sample calls through the endpoint base classes against a loopback peer and checks
 * both what goes out and what reaches the callback. A call records argument errors while it is
 * constructed; Execute then obtains a token from the gate, sends the request and hands the reply
 * to the callback as a record or an error. The fixture's gate signs in through a handler that
 * answers with fixed credentials, so the first private call triggers a password grant. Nothing
 * completes unless the test pumps, which is why the helpers wait in Pump. Later tests cover
 * aborts, paging, key pinning, log contents and the reachability probe.
 */
#include "online/services/Endpoint.h"
#include "online/services/UserAgent.h"
#include "online/services/WebChecker.h"
#include "WebTestFixture.h"
#include "tests/support/ScopedHook.h"

using namespace CorvaneNet::Network;
using namespace CorvaneNet::Network::RestApi;

namespace {

struct Profile {
    std::string Login;
    // Stands for a reply without a level; the parser below uses the same default.
    int Level = -1;
};

// A typed call of the kind the catalogue holds: a profile by name, optionally filtered.
class ProfileGetEndpoint : public Endpoint<Profile> {
public:
    ProfileGetEndpoint(OAuthGate* gate, const std::string& name, std::optional<std::string> filter,
                       bool privateScope = true)
        : Endpoint<Profile>(privateScope, gate)
    {
        DebugModuleName += ".User.Profile.Get";
        // The error is only recorded and construction goes on. It surfaces through
        // ArgumentError(), or through the callback once the call is executed.
        if (name.empty()) SetArgumentError("'name' must not be empty");
        // Escape also encodes the slash, so a name cannot add a path segment: "Ada L/x" becomes
        // "Ada%20L%2Fx". Query leaves out entries without a value, so "unset" never shows up in
        // the target.
        _URL = "/main/v1/profile/" + Escape(name) + Query({{"filter", filter}, {"unset", std::nullopt}});
    }

protected:
    // Ends in a single callback: a record with a null error, or a null record with a request
    // failure that carries the HTTP status.
    void ProcessResponse(const Callback& onCompletion) override
    {
        if (!onCompletion) return;
        // With exceptions turned off, malformed text yields a discarded value, which fails the
        // is_object() test below instead of throwing.
        nlohmann::json doc = nlohmann::json::parse(_HTTPResponse.DataAsText(), nullptr, false);
        // The order matters: indexing by key throws on arrays and plain values, so the document's
        // type is tested first. A missing "data" reads as null and is refused as well.
        if (!doc.is_object() || !doc["data"].is_object()) {
            onCompletion(nullptr, std::make_shared<WebError>(kRequestFailureError, _HTTPResponse.StatusCode));
            return;
        }
        auto p = std::make_shared<Profile>();
        p->Login = doc["data"].value("login", "");
        p->Level = doc["data"].value("level", -1);
        onCompletion(p, nullptr);
    }
};

// A call without reply body, any verb, with a JSON body.
class UpdateEndpoint : public Endpoint<> {
public:
    UpdateEndpoint(OAuthGate* gate, std::string method, nlohmann::json parameters, bool patch = false)
        : Endpoint<>(true, gate)
    {
        _HttpMethod = std::move(method);
        _Parameters = std::move(parameters);
        // Only changes the media type of a PUT; a POST with the flag set still goes out as
        // ordinary JSON.
        _usePutAsPatch = patch;
        _URL = "/main/v1/user/me";
    }
};

// A paged call supplies just the first page's address, the key of the array inside "data" and the
// conversion of one element. The page links are handled by the base class.
class FriendsEndpoint : public EndpointWithPaginatedResponse<std::string> {
public:
    explicit FriendsEndpoint(OAuthGate* gate) : EndpointWithPaginatedResponse<std::string>(true, gate)
    {
        _URL = "/main/v2/friends?page=1";
    }

protected:
    const char* ElementsKey() const override { return "friends"; }
    std::optional<std::string> ConvertElement(const nlohmann::json& e) const override
    {
        // Checked first because get<std::string>() throws on any other JSON type.
        if (!e.is_string()) return std::nullopt;
        return e.get<std::string>();
    }
};

// Holds no state and its handler captures nothing, so a temporary Signer may go away right after
// Install.
struct Signer {
    void Install(OAuthGate& gate)
    {
        gate.SetSSOHandler([](SSOAuthenticate authenticate, OnSSOSucceeded ok, AbortSSO abort, const std::string&) {
            authenticate("ada@example.org", "correct horse", [ok, abort](std::shared_ptr<const OAuthError> e) {
                if (e) abort();
                else ok();
            });
        });
    }
};

}  // namespace

// Gives each test a fresh gate with the sign-in handler installed but no sign-in made by the
// fixture itself, so a test can count token requests from its own calls.
class EndpointTest : public WebTest {
protected:
    void SetUp() override
    {
        WebTest::SetUp();
        gate = std::make_unique<OAuthGate>(params);
        Signer().Install(*gate);
    }
    // Builds the call with the gate first, then blocks by pumping until it calls back. If it never
    // does, the expectation fails and both halves of the result are null.
    template <typename E, typename... A>
    std::pair<std::shared_ptr<const Profile>, WebErrorPtr> RunProfile(A&&... args)
    {
        auto call = std::make_shared<E>(gate.get(), std::forward<A>(args)...);
        bool done = false;
        std::pair<std::shared_ptr<const Profile>, WebErrorPtr> out;
        call->Execute([&](std::shared_ptr<const Profile> p, WebErrorPtr e) {
            done = true;
            out = {p, e};
        });
        EXPECT_TRUE(Pump([&] { return done; }));
        return out;
    }
    WebErrorPtr RunUpdate(std::string method, nlohmann::json params, bool patch = false)
    {
        auto call = std::make_shared<UpdateEndpoint>(gate.get(), std::move(method), std::move(params), patch);
        bool done = false;
        WebErrorPtr out;
        call->Execute([&](WebErrorPtr e) {
            done = true;
            out = e;
        });
        EXPECT_TRUE(Pump([&] { return done; }));
        return out;
    }
    // Goes through all requests without stopping, so the last match wins; with no match the result
    // is a default request.
    const SolwendTest::HttpRequest LastRequestTo(const std::string& path)
    {
        SolwendTest::HttpRequest last;
        for (auto& r : peer.Requests())
            if (r.Path == path) last = r;
        return last;
    }
    std::unique_ptr<OAuthGate> gate;
};

TEST_F(EndpointTest, GetCarriesTokenAndEscapedPathAndParsesTheReply)
{
    peer.Route("GET", "/main/v1/profile/Ada%20L%2Fx",
               SolwendTest::HttpReply{200, R"({"error":false,"status":200,"data":{"login":"AdaL","level":7}})"});
    // The filter value holds the two characters that separate query parts. They must arrive as %26
    // and %3D, or the peer would read a second parameter.
    auto [profile, error] = RunProfile<ProfileGetEndpoint>("Ada L/x", std::optional<std::string>("a&b=c"));
    ASSERT_EQ(error, nullptr);
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->Login, "AdaL");
    EXPECT_EQ(profile->Level, 7);
    // Path leaves out the query while Target includes it, so the lookup goes by path and the next
    // check sees the full escaped target.
    auto req = LastRequestTo("/main/v1/profile/Ada%20L%2Fx");
    EXPECT_EQ(req.Target, "/main/v1/profile/Ada%20L%2Fx?filter=a%26b%3Dc");
    // Read after the call, because the sign-in that yields the token happens during it.
    EXPECT_EQ(req.Header("authorization"), "bearer " + *gate->AccessToken());
    EXPECT_EQ(req.Header("user-agent"), UserAgent::GetUserAgent());
    // A GET has no body, so neither the content type nor the cache header sent with a body may
    // appear.
    EXPECT_FALSE(req.HasHeader("content-type"));
    EXPECT_FALSE(req.HasHeader("cache-control"));
    EXPECT_TRUE(req.Body.empty());
}

TEST_F(EndpointTest, BodiesAndMediaTypesByVerb)
{
    // An empty 204 reply counts as success for a call without a record, so the callback gets a
    // null error.
    peer.Route("DELETE", "/main/v1/user/me", SolwendTest::HttpReply{204, ""});
    peer.Route("PUT", "/main/v1/user/me", SolwendTest::HttpReply{204, ""});
    peer.Route("POST", "/main/v1/user/me", SolwendTest::HttpReply{204, ""});
    EXPECT_EQ(RunUpdate("DELETE", {{"reason", "moving"}}), nullptr);
    auto del = LastRequestTo("/main/v1/user/me");
    EXPECT_EQ(del.Method, "DELETE");
    EXPECT_EQ(nlohmann::json::parse(del.Body)["reason"], "moving");
    EXPECT_EQ(del.Header("content-type"), "application/json; charset=UTF-8");
    EXPECT_EQ(del.Header("cache-control"), "no-cache");

    EXPECT_EQ(RunUpdate("PUT", {{"newsletter", true}}, true), nullptr);
    EXPECT_EQ(LastRequestTo("/main/v1/user/me").Header("content-type"),
              "application/prs.vyq-online-features-patch+json");
    // Same flag, different verb: the patch media type applies to PUT alone.
    EXPECT_EQ(RunUpdate("POST", {{"newsletter", true}}, true), nullptr);
    EXPECT_EQ(LastRequestTo("/main/v1/user/me").Header("content-type"), "application/json; charset=UTF-8");
}

TEST_F(EndpointTest, ErrorClassification)
{
    // The first row has a full API error, whose own code is passed on. The others are an empty
    // body, HTML, and JSON without an error code; they fall back to the general failure with the
    // HTTP status.
    struct Case {
        int status;
        std::string body;
        std::string error;
        int errorStatus;
    } cases[] = {
        {404, R"({"error":true,"status":404,"data":{"error":"user_not_found","status":404,"error_code":"U1"}})",
         "user_not_found", 404},
        {500, "", "request_failure", 500},
        {502, "<html><body>Bad gateway</body></html>", "request_failure", 502},
        {400, R"({"error":true,"status":400,"data":{"status":400}})", "request_failure", 400},
    };
    for (const auto& c : cases) {
        peer.Route("GET", "/main/v1/profile/x", SolwendTest::HttpReply{c.status, c.body});
        auto [profile, error] = RunProfile<ProfileGetEndpoint>("x", std::nullopt);
        EXPECT_EQ(profile, nullptr);
        ASSERT_NE(error, nullptr) << c.status;
        EXPECT_EQ(error->error, c.error) << c.status;
        EXPECT_EQ(error->status, c.errorStatus) << c.status;
        if (c.status == 404) {
            // The API's own error code is reachable only through the more specific error type,
            // which the first row must produce.
            auto* api = error->ToChildError<ApiResponseError>();
            ASSERT_NE(api, nullptr);
            EXPECT_EQ(api->error_code, "U1");
        }
    }
    // A transport failure without a reply.
    peer.Stop();
    auto [profile, error] = RunProfile<ProfileGetEndpoint>("x", std::nullopt);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->error, "request_failure");
    // Zero marks a failure in which no HTTP reply arrived, unlike the 500 and 502 cases above.
    EXPECT_EQ(error->status, 0);
}

TEST_F(EndpointTest, ArgumentErrorsAndTokenFailuresReachTheCaller)
{
    auto [p1, invalid] = RunProfile<ProfileGetEndpoint>("", std::nullopt);
    ASSERT_NE(invalid, nullptr);
    EXPECT_EQ(invalid->error, "invalid_argument");
    // The argument error is reported before any token is requested, so the user is not asked to
    // sign in for a call that cannot be sent.
    EXPECT_EQ(TokenRequests("password"), 0u);

    // A missing gate is noted during construction as well; this call is not executed.
    auto noGate = std::make_shared<ProfileGetEndpoint>(nullptr, "x", std::nullopt);
    EXPECT_EQ(noGate->ArgumentError(), "'oauthGate' must not be null");

    // The call above never signed in, so the gate has no token yet and the next call has to go
    // through this handler, which gives up at once.
    gate->SetSSOHandler([](SSOAuthenticate, OnSSOSucceeded, AbortSSO abort, const std::string&) { abort(); });
    auto [p2, aborted] = RunProfile<ProfileGetEndpoint>("x", std::nullopt);
    ASSERT_NE(aborted, nullptr);
    // A sign-in failure arrives wrapped in a WebError: the OAuth error stays reachable and its
    // code is repeated in the error member.
    ASSERT_NE(aborted->GetOAuthError(), nullptr);
    EXPECT_EQ(aborted->error, "aborted_by_user");
}

TEST_F(EndpointTest, PublicCallSendsThePreferredPrivateTokenAndAbortAfterTokenStillCallsBack)
{
    peer.Route("GET", "/main/v1/profile/x", SolwendTest::HttpReply{200, R"({"data":{"login":"x"}})"});
    auto [p, e] = RunProfile<ProfileGetEndpoint>("x", std::nullopt);  // signs in
    ASSERT_EQ(e, nullptr);
    std::string privateToken = *gate->AccessToken();
    // The last argument asks for public scope, yet the gate already holds a private token and
    // hands that one out.
    auto call = std::make_shared<ProfileGetEndpoint>(gate.get(), "x", std::nullopt, false);
    bool done = false;
    call->Execute([&](std::shared_ptr<const Profile>, WebErrorPtr) { done = true; });
    call->Abort();  // the token was at hand: the request is already under way
    ASSERT_TRUE(Pump([&] { return done; }));
    EXPECT_EQ(LastRequestTo("/main/v1/profile/x").Header("authorization"), "bearer " + privateToken);
    // With the private token in use, no separate public token is requested.
    EXPECT_EQ(TokenRequests("client_credentials"), 0u);
}

TEST_F(EndpointTest, AbortWhileWaitingForTheTokenCancelsTheCall)
{
    // Holds back the sign-in reply by 0.3 s, so Abort comes while the call is still waiting for
    // its token.
    peer.WithTokenEndpoint([](auto& t) { t.Delays["password"] = 0.3; });
    auto call = std::make_shared<ProfileGetEndpoint>(gate.get(), "x", std::nullopt);
    bool done = false;
    call->Execute([&](std::shared_ptr<const Profile>, WebErrorPtr) { done = true; });
    call->Abort();
    // Outlasts the 0.3 s delay, so a token arriving late would have had time to start the request.
    PumpFor(0.8);
    EXPECT_FALSE(done);
    EXPECT_EQ(peer.CountRequests("/main/v1/profile/x"), 0u);
}

TEST_F(EndpointTest, PagedReplyWithLinks)
{
    std::string base = peer.BaseUrl();
    // The base address is captured by value because the route keeps the handler for later
    // requests.
    peer.Route("GET", "/main/v2/friends", [base](const SolwendTest::HttpRequest& r) {
        bool first = r.Target.find("page=1") != std::string::npos;
        nlohmann::json links = {{"first", base + "/main/v2/friends?page=1"},
                                {"last", base + "/main/v2/friends?page=2"}};
        // Only the first page links onwards, and neither page has a "prev" link; the checks on
        // Next and Prev below rest on this.
        if (first) links["next"] = base + "/main/v2/friends?page=2";
        nlohmann::json body = {{"error", false},
                               {"status", 200},
                               {"data",
                                {{"total", 3},
                                 {"_links", links},
                                 {"friends", first ? nlohmann::json{"ann", "bo"} : nlohmann::json{"cy"}}}}};
        return SolwendTest::HttpReply{200, body.dump()};
    });
    auto call = std::make_shared<FriendsEndpoint>(gate.get());
    std::shared_ptr<const PaginatedResult<std::string>> page;
    call->Execute([&](auto p, WebErrorPtr) { page = p; });
    ASSERT_TRUE(Pump([&] { return page != nullptr; }));
    // The total covers both pages, whereas this page holds two of the three names.
    EXPECT_EQ(page->TotalElement, 3);
    EXPECT_EQ(page->Elements, (std::vector<std::string>{"ann", "bo"}));
    // A link absent from the reply leaves its action empty, so callers test the action before
    // using it.
    ASSERT_TRUE(page->Next);
    EXPECT_FALSE(page->Prev);
    std::shared_ptr<const PaginatedResult<std::string>> second;
    page->Next([&](auto p, WebErrorPtr) { second = p; });
    ASSERT_TRUE(Pump([&] { return second != nullptr; }));
    EXPECT_EQ(second->Elements, std::vector<std::string>{"cy"});
    EXPECT_FALSE(second->Next);
    std::shared_ptr<const PaginatedResult<std::string>> again;
    // Going back to the first page sends a new request and must bring both of its names again.
    second->First([&](auto p, WebErrorPtr) { again = p; });
    ASSERT_TRUE(Pump([&] { return again != nullptr; }));
    EXPECT_EQ(again->Elements.size(), 2u);
    // One sign-in serves all three page requests.
    EXPECT_EQ(TokenRequests("password"), 1u);
}

TEST_F(EndpointTest, PageLinksLeavingTheApiHostAreNotFollowed)
{
    const std::string base = peer.BaseUrl();
    // Searching from the end finds the colon before the port rather than the one after the scheme.
    const std::string port = base.substr(base.rfind(':') + 1);
    // Each of the first three links differs from the API address in a single part: scheme, host or
    // port. A check that compared only some of the parts would let one through.
    const std::vector<std::string> foreign = {
        "http://127.0.0.1:" + port + "/main/v2/friends?page=2",   // plain http to the API host
        "https://127.0.0.2:" + port + "/main/v2/friends?page=2",  // another host
        "https://127.0.0.1:" + std::to_string(std::stoi(port) + 1) + "/main/v2/friends?page=2",  // another port
        "not a url",
    };
    for (const auto& link : foreign) {
        peer.Route("GET", "/main/v2/friends", [link](const SolwendTest::HttpRequest&) {
            nlohmann::json body = {{"data", {{"total", 1}, {"_links", {{"next", link}}}, {"friends", {"ann"}}}}};
            return SolwendTest::HttpReply{200, body.dump()};
        });
        auto call = std::make_shared<FriendsEndpoint>(gate.get());
        std::shared_ptr<const PaginatedResult<std::string>> page;
        call->Execute([&](auto p, WebErrorPtr) { page = p; });
        ASSERT_TRUE(Pump([&] { return page != nullptr; })) << link;
        // The action exists even for a foreign link; the refusal comes when it is used.
        ASSERT_TRUE(page->Next);
        const std::size_t before = peer.Requests().size();
        WebErrorPtr error;
        page->Next([&](auto, WebErrorPtr e) { error = e; });
        // Checked without pumping: the refusal has to call back before Next returns.
        ASSERT_NE(error, nullptr) << link;
        EXPECT_EQ(error->error, BaseEndpoint::kInvalidArgumentError);
        // Gives a request that was sent anyway time to reach the peer before the count is
        // compared.
        PumpFor(0.1);
        EXPECT_EQ(peer.Requests().size(), before) << link;
    }
}

TEST_F(EndpointTest, DeeplyNestedErrorReplyIsAPlainFailure)
{
    // 10,000 levels in the error member: the reply is refused as JSON, not walked.
    std::string deep =
        R"({"error":true,"status":500,"data":{"error":)" + std::string(10000, '[') + std::string(10000, ']') + "}}";
    peer.Route("GET", "/main/v1/profile/x", SolwendTest::HttpReply{500, deep});
    auto call = std::make_shared<ProfileGetEndpoint>(gate.get(), "x", std::nullopt, false);
    bool done = false;
    WebErrorPtr error;
    call->Execute([&](std::shared_ptr<const Profile>, WebErrorPtr e) {
        done = true;
        error = e;
    });
    ASSERT_TRUE(Pump([&] { return done; }));
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->error, BaseEndpoint::kRequestFailureError);
    // The reply counts as unreadable, but its HTTP status is still reported.
    EXPECT_EQ(error->status, 500);
    // Parsing the same text directly gives null, so the general error above comes from the refused
    // document and not from the transport.
    EXPECT_EQ(ApiResponseError::FromJson(deep), nullptr);
}

TEST_F(EndpointTest, PinnedKeyMismatchIsRefused)
{
    auto wrong = MakeParameters();
    // An 11-character prefix followed by the first 100 hex digits of the peer's key: the prefix
    // has the accepted length but the key is cut short, so it must not match.
    wrong->RestAPIPinPublicKeys = {"0123456789A" + peer.PublicKeyHex().substr(0, 100)};
    // Needs no sign-in handler, since the call below asks for public scope.
    OAuthGate otherGate(wrong);
    auto call = std::make_shared<ProfileGetEndpoint>(&otherGate, "x", std::nullopt, false);
    bool done = false;
    WebErrorPtr error;
    call->Execute([&](std::shared_ptr<const Profile>, WebErrorPtr e) {
        done = true;
        error = e;
    });
    ASSERT_TRUE(Pump([&] { return done; }));
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->status, 0);
    // Not even a token request arrived, so the connection was refused before any HTTP was sent.
    EXPECT_TRUE(peer.Requests().empty());

    // A key given with an 11-character prefix is accepted.
    wrong->RestAPIPinPublicKeys = {"prefix-11ch" + peer.PublicKeyHex()};
    // A new gate is built after the pin has changed, and it gets a handler because the next call
    // is private.
    OAuthGate prefixed(wrong);
    Signer().Install(prefixed);
    peer.Route("GET", "/main/v1/profile/x", SolwendTest::HttpReply{200, R"({"data":{"login":"x"}})"});
    auto ok = std::make_shared<ProfileGetEndpoint>(&prefixed, "x", std::nullopt);
    // Reset because the flag is still set from the first call and Pump would return at once.
    done = false;
    ok->Execute([&](std::shared_ptr<const Profile>, WebErrorPtr e) {
        done = true;
        error = e;
    });
    ASSERT_TRUE(Pump([&] { return done; }));
    EXPECT_EQ(error, nullptr);
}

TEST_F(EndpointTest, TheWebApiPinIsTheBuildsOrGivenByTheEnvironmentOrTheCommandLine)
{
    peer.Route("GET", "/main/v1/profile/x", SolwendTest::HttpReply{200, R"({"data":{"login":"x"}})"});
    // Tries one call with fresh parameters and its own gate, so neither a token nor a pin carries
    // over between cases. True means the callback came and brought no error.
    auto reaches = [&](const std::optional<std::string>& commandLineKey) {
        auto given = MakeParameters();
        given->ApplyWebApiSettings(peer.BaseUrl(), commandLineKey);
        OAuthGate gate(given);
        Signer().Install(gate);
        auto call = std::make_shared<ProfileGetEndpoint>(&gate, "x", std::nullopt);
        bool done = false;
        WebErrorPtr error;
        call->Execute([&](std::shared_ptr<const Profile>, WebErrorPtr e) {
            done = true;
            error = e;
        });
        EXPECT_TRUE(Pump([&] { return done; }));
        return done && error == nullptr;
    };
    ::unsetenv("SOLWEND_WEB_API_KEY");
    EXPECT_FALSE(reaches(std::nullopt)) << "the build pins no key the peer has";
    ::setenv("SOLWEND_WEB_API_KEY", peer.PublicKeyHex().c_str(), 1);
    EXPECT_TRUE(reaches(std::nullopt));
    // The right key is still in the environment here, so success would mean the two sources were
    // added together.
    EXPECT_FALSE(reaches(std::string("0123456789A") + "00")) << "the command line's key replaces the environment's";
    ::unsetenv("SOLWEND_WEB_API_KEY");
    // The environment is empty again, so the command line's key is enough by itself.
    EXPECT_TRUE(reaches(peer.PublicKeyHex()));
}

TEST_F(EndpointTest, LogsHoldNoSecretsOrPersonalData)
{
    peer.Route("GET", "/main/v1/profile/AdaL",
               SolwendTest::HttpReply{200, R"({"data":{"login":"AdaL","email":"ada.private@example.org","level":3}})"});
    peer.Route("POST", "/main/v1/user/me",
               SolwendTest::HttpReply{400, R"({"error":true,"status":400,"data":{"error":"bad_email","status":400,
                   "error_description":"ada.private@example.org is taken"}})"});
    // A public token is fetched too, so the search below covers tokens from that grant as well as
    // from the sign-in.
    bool pub = false;
    gate->GetPublicAccessToken([&](std::shared_ptr<const OAuthError>) { pub = true; });
    ASSERT_TRUE(Pump([&] { return pub; }));
    RunProfile<ProfileGetEndpoint>("AdaL", std::nullopt);
    // Mixes two secret members with a harmless one, so the log can be checked for what it drops
    // and for what it keeps.
    RunUpdate("POST", {{"password", "n3w-p4ss"}, {"client_secret", "client-secret-value"}, {"language", "fr"}});
    // Refresh as after a restart.
    gate = std::make_unique<OAuthGate>(params);
    Restart();
    bool refreshed = false;
    gate->GetPrivateAccessToken(true, [&](std::shared_ptr<const OAuthError>) { refreshed = true; });
    ASSERT_TRUE(Pump([&] { return refreshed; }));

    const std::vector<std::string> logLines = LogLines();
    // An empty log would let the search below pass without checking anything.
    ASSERT_FALSE(logLines.empty());
    std::vector<std::string> secrets = {"correct horse", "client-secret-value", "n3w-p4ss", "ada@example.org",
                                        "ada.private@example.org"};
    // Collected at the end so that tokens issued by the sign-in, the public grant and the refresh
    // are all included.
    peer.WithTokenEndpoint(
        [&](auto& t) { secrets.insert(secrets.end(), t.IssuedTokens.begin(), t.IssuedTokens.end()); });
    for (const auto& line : logLines)
        for (const auto& secret : secrets) EXPECT_EQ(line.find(secret), std::string::npos) << secret << " in " << line;
    EXPECT_TRUE(LogsContain("\"language\":\"fr\""));  // the rest of the body is logged
    EXPECT_TRUE(LogsContain("\"http_status\":\"400\""));
    EXPECT_TRUE(LogsContain("bytes"));
}

TEST_F(EndpointTest, ReachabilityProbe)
{
    using CorvaneNet::Utils::WebChecker;
    SolwendTest::HttpsPeer plain(false);
    plain.Route("GET", "/ping", SolwendTest::HttpReply{204, ""});
    // The source reports no network, whatever the machine running the test has.
    ScopedSetter<std::function<WebChecker::NetworkReachability()>> reachability(
        WebChecker::SetReachabilitySource, [] { return WebChecker::NetworkReachability::NotReachable; });
    int ok = 0, failed = 0;
    WebChecker::WebRequest([&] { ++ok; }, [&] { ++failed; }, plain.BaseUrl() + "/ping");
    // No pumping is needed: without a network the failure is reported inside the call, and nothing
    // is sent.
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(plain.Requests().empty());

    WebChecker::SetReachabilitySource([] { return WebChecker::NetworkReachability::ReachableViaLocalAreaNetwork; });
    WebChecker::WebRequest([&] { ++ok; }, [&] { ++failed; }, plain.BaseUrl() + "/ping");
    ASSERT_TRUE(Pump([&] { return ok == 1; }));
    WebChecker::WebRequest([&] { ++ok; }, [&] { ++failed; }, plain.BaseUrl() + "/missing");
    // The peer has no such route, so a reply other than success counts as a failure. The two are
    // this one and the earlier one without a network.
    ASSERT_TRUE(Pump([&] { return failed == 2; }));
    EXPECT_EQ(plain.CountRequests("/ping"), 1u);
}

TEST_F(EndpointTest, ProbeWithoutAnswerWithinFiveSecondsFails)
{
    using CorvaneNet::Utils::WebChecker;
    SolwendTest::HttpsPeer plain(false);
    // The answer is held back for 8 s, longer than the probe is prepared to wait.
    plain.Route("GET", "/slow", SolwendTest::HttpReply{204, "", "", 8.0});
    ScopedSetter<std::function<WebChecker::NetworkReachability()>> reachability(WebChecker::SetReachabilitySource, [] {
        return WebChecker::NetworkReachability::ReachableViaLocalAreaNetwork;
    });
    int ok = 0, failed = 0;
    auto start = std::chrono::steady_clock::now();
    WebChecker::WebRequest([&] { ++ok; }, [&] { ++failed; }, plain.BaseUrl() + "/slow");
    // The 7 s limit lies between the probe's 5 s and the peer's 8 s, so the failure seen here
    // cannot come from the late reply.
    ASSERT_TRUE(Pump([&] { return failed == 1; }, 7));
    double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The lower bound rules out an immediate failure, such as a refused connection, and leaves
    // half a second for timer slack.
    EXPECT_GE(waited, 4.5);
    EXPECT_EQ(ok, 0);
    plain.Stop();
}
