// The web API's calls against the loopback account service: a gate that signs the peer's user in, and helpers
// that run one call and wait for its single callback.
#pragma once

#include <memory>
#include <utility>

#include "online/services/Endpoint.h"
#include "online/services/OAuthGate.h"
#include "support/WebServicePeer.h"
#include "WebTestFixture.h"

// Calls receive the gate as a raw pointer, so it has to outlive every call made through it; it is
// null until SetUp has run. The service wraps the base fixture's peer, which already exists when
// the service is constructed.
class CatalogueTest : public WebTest {
protected:
    void SetUp() override
    {
        WebTest::SetUp();
        gate = std::make_unique<CorvaneNet::Network::OAuthGate>(params);
        gate->SetSSOHandler([](CorvaneNet::Network::SSOAuthenticate authenticate,
                               CorvaneNet::Network::OnSSOSucceeded ok, CorvaneNet::Network::AbortSSO abort,
                               const std::string&) {
            // A null error means the sign-in was accepted, so each answer leads to either ok or
            // abort. Both are captured by copy because the answer may come after the handler has
            // returned.
            authenticate("ada@example.org", "correct horse",
                         [ok, abort](std::shared_ptr<const CorvaneNet::Network::OAuthError> e) {
                             if (e) abort();
                             else ok();
                         });
        });
    }

    // A typed call: its record and error, after exactly one callback.
    template <typename E, typename... A>
    auto Run(A&&... args)
    {
        // The gate goes last, so E's constructor must take it after its own arguments.
        return Execute(std::make_shared<E>(std::forward<A>(args)..., gate.get()));
    }
    template <typename E>
    auto Execute(const std::shared_ptr<E>& call)
    {
        int calls = 0;
        std::pair<std::shared_ptr<const typename E::Record>, CorvaneNet::Network::WebErrorPtr> out;
        call->Execute([&](auto record, CorvaneNet::Network::WebErrorPtr error) {
            ++calls;
            out = {record, error};
        });
        // Waits for the first callback, then pumps a little longer so that a second one would be
        // counted and fail the check below.
        EXPECT_TRUE(Pump([&] { return calls > 0; }));
        PumpFor(0.02);
        EXPECT_EQ(calls, 1);
        return out;
    }
    // A call without a record: its error after exactly one callback.
    template <typename E, typename... A>
    CorvaneNet::Network::WebErrorPtr RunPlain(A&&... args)
    {
        auto call = std::make_shared<E>(std::forward<A>(args)..., gate.get());
        int calls = 0;
        CorvaneNet::Network::WebErrorPtr out;
        call->Execute([&](CorvaneNet::Network::WebErrorPtr error) {
            ++calls;
            out = error;
        });
        EXPECT_TRUE(Pump([&] { return calls > 0; }));
        PumpFor(0.02);
        EXPECT_EQ(calls, 1);
        return out;
    }
    // Every page of a paged call, walking its Next actions.
    template <typename T, typename E>
    std::vector<T> AllPages(const std::shared_ptr<E>& call, int* pages = nullptr)
    {
        std::vector<T> all;
        // A failed first page leaves page null: the result is empty and the page count 0.
        auto [page, error] = Execute(call);
        int n = 0;
        while (page) {
            ++n;
            all.insert(all.end(), page->Elements.begin(), page->Elements.end());
            if (!page->Next) break;
            // Stays null if the next page fails, which ends the loop with the elements gathered so
            // far.
            std::shared_ptr<const CorvaneNet::Network::RestApi::PaginatedResult<T>> next;
            bool done = false;
            page->Next([&](auto p, CorvaneNet::Network::WebErrorPtr) {
                next = p;
                done = true;
            });
            EXPECT_TRUE(Pump([&] { return done; }));
            page = next;
        }
        if (pages) *pages = n;
        return all;
    }
    SolwendTest::HttpRequest LastRequest() const
    {
        auto all = peer.Requests();
        // Searches from the newest request back and skips token requests, since a call may cause a
        // sign-in of its own. With nothing else recorded, the result is a default request.
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (it->Path != "/main/v2/oauth/token") return *it;
        return {};
    }

    std::unique_ptr<CorvaneNet::Network::OAuthGate> gate;
    SolwendTest::WebServicePeer service{peer};
};
