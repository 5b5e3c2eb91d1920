#include "online/services/WebError.h"

#include "engine/core/DocumentLimits.h"
#include "foundation/Format.h"

namespace CorvaneNet::Network {

std::string WebError::ToString() const { return Orvo::Format("[{0}] {1}", status, error); }

const OAuthError* WebError::GetOAuthError() const { return dynamic_cast<const OAuthError*>(this); }

void WebError::ReflectFields(Utils::ReflectionVisitor& visitor) const
{
    visitor.Field("error", error);
    visitor.Field("status", status);
}

nlohmann::json WebError::Members(const Utils::Reflection::Exclusions& excluded) const
{
    auto map = Utils::Reflection::HashtableFromObject(Utils::ReflectionValue(this), excluded, 30);
    return map ? *map : nlohmann::json::object();
}

namespace {
std::string TextOf(const nlohmann::json& obj, const char* key)
{
    auto it = obj.find(key);
    if (it == obj.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_boolean() || it->is_null()) return {};
    return it->dump();
}
int IntOf(const nlohmann::json& obj, const char* key, int fallback)
{
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    return engine::JsonToInt32(*it).value_or(fallback);
}
}  // namespace

std::shared_ptr<OAuthError> OAuthError::FromJson(const std::string& text)
{
    nlohmann::json doc = engine::ParseJson(text);
    if (!doc.is_object()) return nullptr;
    auto e = std::make_shared<OAuthError>();
    e->error = TextOf(doc, "error");
    e->status = IntOf(doc, "status", -1);
    e->error_description = TextOf(doc, "error_description");
    return e;
}

void OAuthError::ReflectFields(Utils::ReflectionVisitor& visitor) const
{
    WebError::ReflectFields(visitor);
    visitor.Field("error_description", error_description);
}

std::shared_ptr<ApiResponseError> ApiResponseError::FromJson(const std::string& text)
{
    nlohmann::json doc = engine::ParseJson(text);
    if (!doc.is_object()) return nullptr;
    // The envelope's "error" is a flag; the error's own members sit in "data".
    const nlohmann::json* source = &doc;
    auto data = doc.find("data");
    if (doc.contains("error") && doc["error"].is_boolean() && data != doc.end() && data->is_object()) source = &*data;
    auto e = std::make_shared<ApiResponseError>();
    e->error = TextOf(*source, "error");
    e->status = IntOf(*source, "status", IntOf(doc, "status", -1));
    e->error_description = TextOf(*source, "error_description");
    e->error_code = TextOf(*source, "error_code");
    return e;
}

void ApiResponseError::ReflectFields(Utils::ReflectionVisitor& visitor) const
{
    WebError::ReflectFields(visitor);
    visitor.Field("error_description", error_description);
    visitor.Field("error_code", error_code);
}

}  // namespace CorvaneNet::Network
