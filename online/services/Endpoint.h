// The frame of every web API call: the call fixes path, verb, scope and body; Execute asks the OAuth gate for a
// token, sends the request with the bearer token and key pinning, logs it, classifies the reply and calls back once.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/DocumentLimits.h"
#include "online/services/OAuthGate.h"
#include "online/services/WebError.h"
#include "online/services/WebRequest.h"

namespace CorvaneNet::Network::RestApi {

struct HTTPResponse {
    std::optional<std::string> Handler;  // the body buffer; none without a reply
    int StatusCode = -1;
    std::string DataAsText() const { return Handler.value_or(std::string()); }
    std::vector<std::uint8_t> DataAsByte() const
    {
        std::string t = DataAsText();
        return std::vector<std::uint8_t>(t.begin(), t.end());
    }
    void Reset()
    {
        Handler.reset();
        StatusCode = -1;
    }
};

struct Links {
    std::optional<std::string> first, last, next, prev;
};

class BaseEndpoint : public std::enable_shared_from_this<BaseEndpoint> {
public:
    static constexpr const char* kRequestFailureError = "request_failure";
    static constexpr const char* KHttpVervPatch = "PATCH";
    static constexpr const char* kInvalidArgumentError = "invalid_argument";
    // A successful reply that cannot be read as the call's record.
    static constexpr const char* kInvalidReplyError = "invalid_reply";

    // Without a gate the call is invalid: Execute then calls back at once with the argument error.
    BaseEndpoint(bool mustUsePrivateScope, OAuthGate* oauthGate);
    virtual ~BaseEndpoint() = default;

    std::string DebugModuleName = "Endpoint";
    bool SilentFailure = false;

    // The argument error found at construction (by the frame or by the call), if any.
    const std::optional<std::string>& ArgumentError() const { return m_ArgumentError; }
    void Abort();
    bool Succeeded() const
    {
        return m_Finished && !m_ConnectionError && !m_ProtocolError && _HTTPResponse.StatusCode >= 200 &&
               _HTTPResponse.StatusCode <= 299;
    }
    bool IsFinished() const { return m_Finished; }
    const HTTPResponse& Response() const { return _HTTPResponse; }

    // Percent-encodes one path segment or query value.
    static std::string Escape(const std::string& text) { return WebRequest::Escape(text); }
    // "?a=1&b=2" of the present values, names and values escaped; empty when none is present.
    static std::string Query(const std::vector<std::pair<std::string, std::optional<std::string>>>& parts);

protected:
    virtual WebErrorPtr _ParseError();
    // The request body; by default _Parameters as JSON text.
    virtual std::optional<std::string> _SetRequestParameters();

    // Token, then request, then classification; onDone(nullptr) on success.
    void Run(std::function<void(WebErrorPtr)> onDone);
    // The request alone on a full URL, with the gate's current token (page links).
    void Send(const std::string& url, std::function<void(WebErrorPtr)> onDone);
    void SetArgumentError(std::string message)
    {
        if (!m_ArgumentError) m_ArgumentError = std::move(message);
    }
    std::string FullUrl() const;
    // An https URL on the configured API host and port.
    bool IsApiUrl(const std::string& url) const;

    bool _MustUsePrivateScope;
    bool _usePutAsPatch = false;
    OAuthGate* _OAuthGate;
    NetworkParameters* _NetworkParameters;
    std::string _URL;
    std::optional<nlohmann::json> _Parameters;
    std::string _HttpMethod = "GET";
    HTTPResponse _HTTPResponse;
    std::optional<int> _getTokenCallbackId;

private:
    void LogSending(const std::string& url) const;
    void LogCompletion(const std::string& url, const WebError* error) const;
    std::shared_ptr<BaseEndpoint> KeepAlive();

    std::optional<std::string> m_ArgumentError;
    bool m_Finished = false;
    bool m_ConnectionError = false;
    bool m_ProtocolError = false;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

// A call whose reply is a typed record built by the call's ProcessResponse; Endpoint<> has no reply body.
template <typename T = void>
class Endpoint : public BaseEndpoint {
public:
    using Record = T;
    using Callback = std::function<void(std::shared_ptr<const T>, WebErrorPtr)>;
    using BaseEndpoint::BaseEndpoint;

    void Execute(Callback onCompletion)
    {
        Run([this, onCompletion](WebErrorPtr error) {
            if (error) {
                if (onCompletion) onCompletion(nullptr, error);
                return;
            }
            ProcessResponse(onCompletion);
        });
    }

protected:
    // Reads the reply body as the record and calls onCompletion once (when present).
    virtual void ProcessResponse(const Callback& onCompletion) = 0;
};

template <>
class Endpoint<void> : public BaseEndpoint {
public:
    using EndpointCallback = std::function<void(WebErrorPtr)>;
    using BaseEndpoint::BaseEndpoint;
    void Execute(EndpointCallback onCompletion)
    {
        Run([onCompletion](WebErrorPtr error) {
            if (onCompletion) onCompletion(error);
        });
    }
};

template <typename T>
struct PaginatedResult {
    virtual ~PaginatedResult() = default;
    using PageCallback = std::function<void(std::shared_ptr<const PaginatedResult<T>>, WebErrorPtr)>;
    using PageAction = std::function<void(PageCallback)>;
    int TotalElement = 0;
    std::vector<T> Elements;
    PageAction Next, Prev, First, Last;  // empty when the reply had no such link
};

// A paged call: "data" holds "total", "_links" and the elements under the call's own key.
template <typename T>
class EndpointWithPaginatedResponse : public Endpoint<PaginatedResult<T>> {
public:
    using Page = PaginatedResult<T>;
    using Callback = typename Endpoint<Page>::Callback;
    using Endpoint<Page>::Endpoint;

protected:
    virtual const char* ElementsKey() const = 0;
    // One element of the reply; none skips it.
    virtual std::optional<T> ConvertElement(const nlohmann::json& element) const = 0;
    // The object holding "total", "_links" and the elements; by default "data" itself.
    virtual const nlohmann::json* PageObject(const nlohmann::json& data) const { return &data; }
    // A new page for the reply's "data"; a call may return a subclass with more members, or none when the
    // reply cannot be read.
    virtual std::shared_ptr<Page> MakePage(const nlohmann::json& /*data*/) const { return std::make_shared<Page>(); }

    void ProcessResponse(const Callback& onCompletion) override
    {
        if (!onCompletion) return;
        auto page = BuildPage(this->_HTTPResponse.DataAsText());
        if (!page) {
            onCompletion(nullptr,
                         std::make_shared<WebError>(BaseEndpoint::kInvalidReplyError, this->_HTTPResponse.StatusCode));
            return;
        }
        onCompletion(page, nullptr);
    }

    std::shared_ptr<Page> BuildPage(const std::string& body)
    {
        nlohmann::json doc = engine::ParseJson(body);
        if (!doc.is_object() || !doc.contains("data") || !doc["data"].is_object()) return nullptr;
        const nlohmann::json* root = PageObject(doc["data"]);
        if (!root || !root->is_object()) return nullptr;
        const nlohmann::json& data = *root;
        auto page = MakePage(doc["data"]);
        if (!page) return nullptr;
        if (data.contains("total"))
            page->TotalElement = engine::JsonToInt32(data["total"]).value_or(page->TotalElement);
        if (data.contains(ElementsKey()) && data[ElementsKey()].is_array())
            for (const auto& e : data[ElementsKey()])
                if (auto v = ConvertElement(e)) page->Elements.push_back(std::move(*v));
        Links links;
        if (data.contains("_links") && data["_links"].is_object()) {
            const auto& l = data["_links"];
            auto read = [&l](const char* k) -> std::optional<std::string> {
                if (l.contains(k) && l[k].is_string()) return l[k].get<std::string>();
                return std::nullopt;
            };
            links = Links{read("first"), read("last"), read("next"), read("prev")};
        }
        page->Next = _LinkSetter(links.next);
        page->Prev = _LinkSetter(links.prev);
        page->First = _LinkSetter(links.first);
        page->Last = _LinkSetter(links.last);
        return page;
    }

    typename Page::PageAction _LinkSetter(const std::optional<std::string>& link)
    {
        if (!link) return {};
        std::weak_ptr<BaseEndpoint> weak = this->weak_from_this();
        bool owned = !weak.expired();
        std::string url = *link;
        return [this, weak, owned, url](typename Page::PageCallback callback) {
            auto self = weak.lock();
            if (owned && !self) return;
            this->Send(url, [this, self, callback](WebErrorPtr error) {
                if (!callback) return;
                if (error) {
                    callback(nullptr, error);
                    return;
                }
                auto page = BuildPage(this->_HTTPResponse.DataAsText());
                if (!page)
                    callback(nullptr, std::make_shared<WebError>(BaseEndpoint::kInvalidReplyError,
                                                                 this->_HTTPResponse.StatusCode));
                else callback(page, nullptr);
            });
        };
    }
};

}  // namespace CorvaneNet::Network::RestApi
