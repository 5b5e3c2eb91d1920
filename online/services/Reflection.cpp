#include "online/services/Reflection.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>

namespace CorvaneNet::Utils {

namespace {

bool IsSimple(const ReflectionValue& v)
{
    if (v.IsNone()) return false;
    if (auto* list = std::get_if<ReflectionValue::List>(&v.Data)) {
        for (const auto& item : *list)
            if (!item.IsNone() && !IsSimple(item)) return false;
        return true;
    }
    return !std::holds_alternative<const IReflectable*>(v.Data);
}

nlohmann::json SimpleToJson(const ReflectionValue& v)
{
    return std::visit(
        [](const auto& x) -> nlohmann::json {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>) return nullptr;
            else if constexpr (std::is_same_v<T, ReflectionValue::List>) {
                nlohmann::json arr = nlohmann::json::array();
                for (const auto& item : x) arr.push_back(SimpleToJson(item));
                return arr;
            } else if constexpr (std::is_same_v<T, const IReflectable*>) return nullptr;
            else return x;
        },
        v.Data);
}

class MapBuilder : public ReflectionVisitor {
public:
    MapBuilder(const std::string& path, const Reflection::Exclusions& ex, std::uint32_t depth, std::uint32_t max)
        : m_Path(path), m_Ex(ex), m_Depth(depth), m_Max(max)
    {}
    void Field(const std::string& name, const ReflectionValue& value) override
    {
        std::string path = m_Path + "." + name;
        if (Reflection::PathMatchesExclusion(path, m_Ex)) return;
        Result[name] = Reflection::ParseObject(value, path, m_Ex, m_Depth + 1, m_Max);
    }
    void Property(const std::string& name, const std::function<ReflectionValue()>& getter) override
    {
        std::string path = m_Path + "." + name;
        ReflectionValue value;
        try {
            value = getter();
        } catch (...) {
            Result[name] = "failed to parse";
            return;
        }
        if (Reflection::PathMatchesExclusion(path, m_Ex)) return;
        Result[name] = Reflection::ParseObject(value, path, m_Ex, m_Depth + 1, m_Max);
    }
    nlohmann::json Result = nlohmann::json::object();

private:
    std::string m_Path;
    const Reflection::Exclusions& m_Ex;
    std::uint32_t m_Depth, m_Max;
};

}  // namespace

bool Reflection::CanBeLogged(const ReflectionValue& object) { return IsSimple(object); }

bool Reflection::PathMatchesExclusion(const std::string& path, const Exclusions& excludedFields)
{
    if (!excludedFields) return false;
    for (const auto& word : *excludedFields)
        if (path.find(word) != std::string::npos) return true;
    return false;
}

nlohmann::json Reflection::ParseObject(const ReflectionValue& object, const std::string& path,
                                       const Exclusions& excludedFields, std::uint32_t depth, std::uint32_t maxDepth)
{
    if (depth > maxDepth || object.IsNone()) return nullptr;
    if (IsSimple(object)) return SimpleToJson(object);
    if (auto* list = std::get_if<ReflectionValue::List>(&object.Data)) {
        nlohmann::json map = nlohmann::json::object();
        for (std::size_t i = 0; i < list->size(); ++i)
            map[std::to_string(i)] =
                ParseObject((*list)[i], path + "." + std::to_string(i), excludedFields, depth + 1, maxDepth);
        return map;
    }
    const IReflectable* target = std::get<const IReflectable*>(object.Data);
    MapBuilder builder(path, excludedFields, depth, maxDepth);
    target->ReflectFields(builder);
    target->ReflectProperties(builder);
    return builder.Result;
}

std::optional<nlohmann::json> Reflection::HashtableFromObject(const ReflectionValue& object,
                                                              const Exclusions& excludedFields, std::uint32_t maxDepth)
{
    nlohmann::json r = ParseObject(object, "root", excludedFields, 1, maxDepth);
    if (r.is_null()) return std::nullopt;
    if (r.is_object() && !IsSimple(object)) return r;
    return nlohmann::json{{"array", r}};
}

namespace {
std::string FieldText(const google::protobuf::Message& message, const google::protobuf::FieldDescriptor* field)
{
    std::string text;
    google::protobuf::TextFormat::Printer printer;
    printer.SetSingleLineMode(true);
    if (field->is_repeated()) {
        int n = message.GetReflection()->FieldSize(message, field);
        text = "[";
        for (int i = 0; i < n; ++i) {
            std::string item;
            printer.PrintFieldValueToString(message, field, i, &item);
            text += (i ? ", " : "") + item;
        }
        return text + "]";
    }
    if (field->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_MESSAGE) {
        printer.PrintFieldValueToString(message, field, -1, &text);
        return text;
    }
    const auto* refl = message.GetReflection();
    using F = google::protobuf::FieldDescriptor;
    switch (field->cpp_type()) {
    case F::CPPTYPE_INT32: return std::to_string(refl->GetInt32(message, field));
    case F::CPPTYPE_INT64: return std::to_string(refl->GetInt64(message, field));
    case F::CPPTYPE_UINT32: return std::to_string(refl->GetUInt32(message, field));
    case F::CPPTYPE_UINT64: return std::to_string(refl->GetUInt64(message, field));
    case F::CPPTYPE_DOUBLE: return nlohmann::json(refl->GetDouble(message, field)).dump();
    case F::CPPTYPE_FLOAT: return nlohmann::json(refl->GetFloat(message, field)).dump();
    case F::CPPTYPE_BOOL: return refl->GetBool(message, field) ? "True" : "False";
    case F::CPPTYPE_ENUM: return refl->GetEnum(message, field)->name();
    case F::CPPTYPE_STRING:
        if (field->type() == F::TYPE_BYTES) return std::to_string(refl->GetString(message, field).size()) + " bytes";
        return refl->GetString(message, field);
    default: return {};
    }
}
}  // namespace

std::string Reflection::PrettyPrintFromMessage(const google::protobuf::Message& message,
                                               const Exclusions& excludedFields)
{
    std::string out;
    const auto* descriptor = message.GetDescriptor();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const auto* field = descriptor->field(i);
        if (excludedFields && excludedFields->count(field->name())) continue;
        out += "#" + std::to_string(field->number()) + " " + field->name() + " - " + FieldText(message, field) + "\n";
    }
    return out;
}

nlohmann::json Reflection::HashtableFromMessage(const google::protobuf::Message& message,
                                                const Exclusions& excludedFields)
{
    nlohmann::json out = nlohmann::json::object();
    const auto* descriptor = message.GetDescriptor();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const auto* field = descriptor->field(i);
        if (excludedFields && excludedFields->count(field->name())) continue;
        out[field->name()] = FieldText(message, field);
    }
    return out;
}

}  // namespace CorvaneNet::Utils
