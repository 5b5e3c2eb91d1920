// Turns objects into loggable maps (nested JSON objects) member by member down to a depth limit, leaving out members
// whose path names an excluded word; prints protocol messages field by field.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace google::protobuf {
class Message;
}

namespace CorvaneNet::Utils {

class IReflectable;

// A value as the printer sees it: none, a simple value, a collection, or an object to expand.
struct ReflectionValue {
    using List = std::vector<ReflectionValue>;
    std::variant<std::monostate, bool, std::int64_t, double, std::string, List, const IReflectable*> Data;

    ReflectionValue() = default;
    ReflectionValue(bool v) : Data(v) {}
    ReflectionValue(int v) : Data(static_cast<std::int64_t>(v)) {}
    ReflectionValue(std::int64_t v) : Data(v) {}
    ReflectionValue(double v) : Data(v) {}
    ReflectionValue(const char* v) : Data(std::string(v)) {}
    ReflectionValue(std::string v) : Data(std::move(v)) {}
    ReflectionValue(List v) : Data(std::move(v)) {}
    ReflectionValue(const IReflectable* v)
    {
        if (v) Data = v;
    }
    bool IsNone() const { return std::holds_alternative<std::monostate>(Data); }
};

// Lists public fields, then properties, in declaration order. A property getter may throw.
class ReflectionVisitor {
public:
    virtual ~ReflectionVisitor() = default;
    virtual void Field(const std::string& name, const ReflectionValue& value) = 0;
    virtual void Property(const std::string& name, const std::function<ReflectionValue()>& getter) = 0;
};

class IReflectable {
public:
    virtual ~IReflectable() = default;
    virtual void ReflectFields(ReflectionVisitor& visitor) const = 0;
    virtual void ReflectProperties(ReflectionVisitor&) const {}
};

class Reflection {
public:
    using Exclusions = std::optional<std::set<std::string>>;

    // None for none or beyond the depth; a simple root is wrapped under "array".
    static std::optional<nlohmann::json> HashtableFromObject(const ReflectionValue& object,
                                                             const Exclusions& excludedFields = std::nullopt,
                                                             std::uint32_t maxDepth = 30);
    static nlohmann::json ParseObject(const ReflectionValue& object, const std::string& path,
                                      const Exclusions& excludedFields, std::uint32_t depth, std::uint32_t maxDepth);
    static bool CanBeLogged(const ReflectionValue& object);
    static bool PathMatchesExclusion(const std::string& path, const Exclusions& excludedFields);

    // "#{number} {name} - {value}\n" per field in declaration order, skipping excluded names.
    static std::string PrettyPrintFromMessage(const google::protobuf::Message& message,
                                              const Exclusions& excludedFields = std::nullopt);
    static nlohmann::json HashtableFromMessage(const google::protobuf::Message& message,
                                               const Exclusions& excludedFields = std::nullopt);
};

}  // namespace CorvaneNet::Utils
