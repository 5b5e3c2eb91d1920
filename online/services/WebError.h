// The error of any web call, the token endpoint's error and the web API's error body.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "online/services/Reflection.h"

namespace CorvaneNet::Network {

class OAuthError;

class WebError : public Utils::IReflectable {
public:
    WebError() = default;
    WebError(std::string errorName, int statusCode) : error(std::move(errorName)), status(statusCode) {}

    std::string error;
    int status = -1;

    static constexpr const char* kError = "error";
    static constexpr const char* kNoResponseError = "no_response";
    static constexpr const char* kTimeoutError = "timeout";
    static constexpr const char* kPublicKeyPinningError = "public_key_pinning_error";

    // "[{status}] {error}"
    std::string ToString() const;
    const OAuthError* GetOAuthError() const;
    template <typename T>
    const T* ToChildError() const
    {
        return dynamic_cast<const T*>(this);
    }

    void ReflectFields(Utils::ReflectionVisitor& visitor) const override;
    // The members as a JSON object for the logs.
    nlohmann::json Members(const Utils::Reflection::Exclusions& excluded = std::nullopt) const;
};

using WebErrorPtr = std::shared_ptr<const WebError>;

class OAuthError : public WebError {
public:
    OAuthError() = default;
    OAuthError(std::string errorName, int statusCode, std::string description)
        : WebError(std::move(errorName), statusCode), error_description(std::move(description))
    {}
    std::string error_description;

    // Reads "error", "status" and "error_description"; none when the text is not a JSON object.
    static std::shared_ptr<OAuthError> FromJson(const std::string& text);
    void ReflectFields(Utils::ReflectionVisitor& visitor) const override;
};

class ApiResponseError : public WebError {
public:
    std::string error_description;
    std::string error_code;

    // Reads "error", "status", "error_description" and "error_code" from the body or from its "data" object.
    static std::shared_ptr<ApiResponseError> FromJson(const std::string& text);
    void ReflectFields(Utils::ReflectionVisitor& visitor) const override;
};

using OAuthCallback = std::function<void(std::shared_ptr<const OAuthError>)>;

}  // namespace CorvaneNet::Network
