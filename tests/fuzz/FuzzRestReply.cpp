// Replies of the web API: error bodies, token replies and paged replies with their links.
#include <cstdint>
#include <string>

#include "online/services/AuthenticationTokens.h"
#include "online/services/Endpoint.h"
#include "online/services/InfrastructureStatusMonitor.h"
#include "online/services/User.h"
#include "online/services/WebError.h"

using namespace CorvaneNet::Network;
using namespace CorvaneNet::Network::RestApi;

namespace {

// Hands the same text to several reply parsers in turn, none of them waiting for another's
// success. The paged reader is reached through a small endpoint that makes page building callable
// from the target and expects a list of strings under "friends". What a parser yields is also
// printed where it can be, so the formatting runs on odd values too.
class PagedNames : public EndpointWithPaginatedResponse<std::string> {
public:
    PagedNames() : EndpointWithPaginatedResponse<std::string>(false, nullptr) {}
    bool Read(const std::string& body) { return BuildPage(body) != nullptr; }

protected:
    const char* ElementsKey() const override { return "friends"; }
    std::optional<std::string> ConvertElement(const nlohmann::json& element) const override
    {
        // Asking a number or an object for a string would throw, so such an element yields no
        // value instead.
        if (!element.is_string()) return std::nullopt;
        return element.get<std::string>();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (auto error = ApiResponseError::FromJson(text)) {
        (void)error->ToString();
        (void)error->Members({});
    }
    if (auto error = OAuthError::FromJson(text)) (void)error->ToString();
    (void)AuthenticationTokens::FromJson(text);
    PagedNames().Read(text);
    // One monitor serves the whole run, so whatever it keeps from one input is there for the next.
    static InfrastructureStatusMonitor monitor;
    monitor.ReadSummary(text);
    nlohmann::json doc = engine::ParseJson(text);
    if (doc.is_object()) (void)RestApi::User::Builder(doc).Build(false).Value()->ToString();
    return 0;
}
