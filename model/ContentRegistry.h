// The content classes that JSON assets may name: their fields, bases and factories, and the typed field readers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/ContentObject.h"
#include "model/QV_EnumArray.h"
#include "model/QV_EnumNames.h"

class ContentDatabase;
class ContentRegistry;
struct ContentClass;

// Errors and deferred reference fix-ups collected while one file is read.
class ContentReadContext {
public:
    ContentReadContext(const ContentRegistry& registry, std::string file) : Registry(registry), File(std::move(file)) {}
    void Error(const std::string& path, const std::string& message) { Errors.push_back({File, path, message}); }

    static constexpr int MaxDepth = 64;

    const ContentRegistry& Registry;
    std::string File;
    std::vector<ContentDiagnostic> Errors;
    int Depth = 0;  // objects being read, nested
    // Each returns false after reporting a dangling or mistyped reference through the diagnostic sink.
    std::vector<std::function<void(ContentDatabase&, std::vector<ContentDiagnostic>&)>> Fixups;
};

// What copying the objects of one database into another needs: the assets of the target by path (each made before
// any field is copied, so that a reference finds its asset). Failed is set when an object cannot be copied (a class
// without a factory, a reference to an asset the target lacks).
class ContentCopyContext {
public:
    ContentCopyContext(const ContentRegistry& registry, const ContentDatabase& target)
        : Registry(registry), Target(target)
    {}
    const ContentRegistry& Registry;
    const ContentDatabase& Target;
    bool Failed = false;
    // How the objects of one class are copied: its chain, and where each level of the chain lies in an object of
    // one concrete type, from its ContentObject part. The places are the same for every object of that type, so
    // they are found by one cast per level and copy instead of a cast per level and object.
    struct ClassPlan {
        const ContentClass* Class = nullptr;
        std::vector<const ContentClass*> Chain;
        const std::type_info* Type = nullptr;
        std::vector<std::ptrdiff_t> Offsets;
    };
    // The target's asset for each source asset, and each class's plan by its name's address: found once a copy.
    std::unordered_map<const ContentObject*, std::shared_ptr<ContentObject>> Assets;
    std::unordered_map<const char*, ClassPlan> Classes;
};

using ContentFieldReader =
    std::function<void(void* object, const nlohmann::json&, ContentReadContext&, const std::string& path)>;
// Gives the field of the target object the value the field of the source object holds, as reading the source's JSON
// would: nested objects are copied, references name the target's assets.
using ContentFieldCopier = std::function<void(void* target, const void* source, ContentCopyContext&)>;

struct ContentField {
    std::string Name;
    bool Required = false;
    std::string Kind;  // how the value is written, for documentation
    ContentFieldReader Read;
    ContentFieldCopier Copy;
};

struct ContentClass {
    std::string Name;
    std::string Description;
    std::string BaseName;
    bool IsAsset = false;
    std::function<std::shared_ptr<ContentObject>()> Create;  // empty for abstract classes and records
    std::function<void*(ContentObject*)> Cast;               // empty for records
    std::vector<ContentField> Fields;
};

template <typename T>
class ContentClassBuilder;

class ContentRegistry {
public:
    // The registry of the model's content classes (filled by RegisterModelContent).
    static ContentRegistry& Instance();

    const ContentClass* FindClass(std::string_view name) const;
    const ContentClass* FindRecord(std::type_index type) const;
    // True when the class is the base or derives from it.
    bool IsA(std::string_view className, std::string_view baseName) const;
    // The class followed by its bases, most derived first.
    std::vector<const ContentClass*> Chain(const ContentClass& cls) const;
    std::vector<std::string> ClassNames() const;
    std::vector<const ContentClass*> Records() const;

    // A content class T (derives ContentObject). Abstract classes get no factory.
    template <typename T>
    ContentClassBuilder<T> Class(bool isAsset, const char* baseName = nullptr);
    // A plain record T, read from a JSON object without "$type".
    template <typename T>
    ContentClassBuilder<T> Record(const char* name);

    // Reads the fields of one object of the class from a JSON object, reporting unknown and missing fields.
    void ReadObject(const ContentClass& cls, ContentObject* object, void* record, const nlohmann::json& json,
                    ContentReadContext& ctx, const std::string& path) const;
    // Copies every field of the class (and its bases) from the source object or record to the target one.
    void CopyObject(const ContentClass& cls, ContentObject* object, void* record, const ContentObject* sourceObject,
                    const void* sourceRecord, ContentCopyContext& ctx) const;
    // The copy of a field's object: none for none, the target's asset of the same path for an asset, a new object
    // of the same class with its fields copied for a nested one.
    std::shared_ptr<ContentObject> CopyPointer(const std::shared_ptr<ContentObject>& source,
                                               ContentCopyContext& ctx) const;

private:
    ContentClass& Add(ContentClass cls);
    std::map<std::string, std::unique_ptr<ContentClass>, std::less<>> m_Classes;
    std::map<std::type_index, std::unique_ptr<ContentClass>> m_Records;
};

// ---- typed readers ----

template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
    using Element = T;
};
template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {
    using Element = T;
};
template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {
    using Element = T;
};
template <typename T>
struct IsStringMap : std::false_type {};
template <typename V>
struct IsStringMap<std::map<std::string, V, std::less<>>> : std::true_type {
    using Value = V;
};
template <typename T>
struct IsEnumArray : std::false_type {};
template <typename E, typename V>
struct IsEnumArray<QV_EnumArray<E, V>> : std::true_type {
    using Key = E;
    using Value = V;
};

std::string JsonKindName(const nlohmann::json& json);

// Reads the path of a file of the content folder (a picture, a texture): relative, and never leaving the folder
// through "..". Anything else is reported and read as no path.
void ReadContentFilePath(std::string& out, const nlohmann::json& json, ContentReadContext& ctx,
                         const std::string& path);

// Reads an asset reference or a nested object ("$type") into a shared pointer of T.
void ReadObjectPointer(const char* baseClassName, const nlohmann::json& json, ContentReadContext& ctx,
                       const std::string& path, std::function<void(std::shared_ptr<ContentObject>)> assign,
                       std::function<void(ContentDatabase&, std::vector<ContentDiagnostic>&)>* fixupOut);

template <typename T>
void ReadValue(T& out, const nlohmann::json& json, ContentReadContext& ctx, const std::string& path);

template <NamedEnum E>
bool ReadEnum(E& out, const nlohmann::json& json, ContentReadContext& ctx, const std::string& path)
{
    using U = std::underlying_type_t<E>;
    auto parseOne = [&](const nlohmann::json& item, const std::string& itemPath, E& value) {
        if (!item.is_string()) {
            ctx.Error(itemPath, "expected a member name of " + EnumTypeName<E>() + ", found " + JsonKindName(item));
            return false;
        }
        if (!TryParseEnum(item.get<std::string>(), value)) {
            ctx.Error(itemPath, "bad enum name \"" + item.get<std::string>() + "\" for " + EnumTypeName<E>());
            return false;
        }
        return true;
    };
    if (IsFlagsEnum<E>()) {
        if (json.is_array()) {
            U bits = 0;
            bool ok = true;
            for (std::size_t i = 0; i < json.size(); ++i) {
                E value{};
                if (parseOne(json[i], path + "[" + std::to_string(i) + "]", value))
                    bits = U(bits | static_cast<U>(value));
                else ok = false;
            }
            if (ok) out = E(bits);
            return ok;
        }
    }
    E value{};
    if (!parseOne(json, path, value)) return false;
    out = value;
    return true;
}

template <typename T>
void ReadValue(T& out, const nlohmann::json& json, ContentReadContext& ctx, const std::string& path)
{
    if constexpr (std::is_same_v<T, bool>) {
        if (json.is_boolean()) out = json.get<bool>();
        else ctx.Error(path, "expected true or false, found " + JsonKindName(json));
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        if (json.is_number_integer() && json.get<long long>() >= INT32_MIN && json.get<long long>() <= INT32_MAX)
            out = json.get<std::int32_t>();
        else ctx.Error(path, "expected a 32-bit integer, found " + JsonKindName(json));
    } else if constexpr (std::is_same_v<T, float>) {
        if (json.is_number()) out = json.get<float>();
        else ctx.Error(path, "expected a number, found " + JsonKindName(json));
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (json.is_string()) out = json.get<std::string>();
        else ctx.Error(path, "expected a string, found " + JsonKindName(json));
    } else if constexpr (std::is_enum_v<T>) {
        ReadEnum(out, json, ctx, path);
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            out.reset();
        } else {
            // Read in place: reference fix-ups keep the address of what they fill.
            out.emplace();
            ReadValue(*out, json, ctx, path);
        }
    } else if constexpr (IsVector<T>::value) {
        using Element = typename IsVector<T>::Element;
        if (!json.is_array()) {
            ctx.Error(path, "expected a list, found " + JsonKindName(json));
            return;
        }
        out.clear();
        if constexpr (IsSharedPtr<Element>::value) {
            using Pointee = typename IsSharedPtr<Element>::Element;
            // Entries whose reference dangles are dropped when references are resolved.
            auto slots =
                std::make_shared<std::vector<std::function<void(ContentDatabase&, std::vector<ContentDiagnostic>&)>>>();
            out.resize(json.size());
            auto keep = std::make_shared<std::vector<bool>>(json.size(), true);
            for (std::size_t i = 0; i < json.size(); ++i) {
                std::function<void(ContentDatabase&, std::vector<ContentDiagnostic>&)> fixup;
                ReadObjectPointer(
                    Pointee::StaticClassName, json[i], ctx, path + "[" + std::to_string(i) + "]",
                    [&out, i, keep](std::shared_ptr<ContentObject> object) {
                        out[i] = std::dynamic_pointer_cast<Pointee>(object);
                        if (!out[i]) (*keep)[i] = false;
                    },
                    &fixup);
                if (fixup) slots->push_back(std::move(fixup));
            }
            if (!slots->empty()) {
                ctx.Fixups.push_back([slots, keep, &out](ContentDatabase& db, std::vector<ContentDiagnostic>& diags) {
                    for (auto& f : *slots) f(db, diags);
                    T kept;
                    for (std::size_t i = 0; i < out.size(); ++i)
                        if ((*keep)[i] && out[i]) kept.push_back(out[i]);
                    out = std::move(kept);
                });
            }
        } else {
            out.resize(json.size());
            for (std::size_t i = 0; i < json.size(); ++i) {
                if constexpr (std::is_same_v<Element, bool>) {
                    bool value = false;
                    ReadValue(value, json[i], ctx, path + "[" + std::to_string(i) + "]");
                    out[i] = value;
                } else {
                    ReadValue(out[i], json[i], ctx, path + "[" + std::to_string(i) + "]");
                }
            }
        }
    } else if constexpr (IsSharedPtr<T>::value) {
        using Pointee = typename IsSharedPtr<T>::Element;
        std::function<void(ContentDatabase&, std::vector<ContentDiagnostic>&)> fixup;
        ReadObjectPointer(
            Pointee::StaticClassName, json, ctx, path,
            [&out](std::shared_ptr<ContentObject> object) { out = std::dynamic_pointer_cast<Pointee>(object); },
            &fixup);
        if (fixup) ctx.Fixups.push_back(std::move(fixup));
    } else if constexpr (IsEnumArray<T>::value) {
        using Key = typename IsEnumArray<T>::Key;
        using Value = typename IsEnumArray<T>::Value;
        if (!json.is_object()) {
            ctx.Error(path, "expected an object keyed by member names, found " + JsonKindName(json));
            return;
        }
        for (auto it = json.begin(); it != json.end(); ++it) {
            Key key{};
            if (!TryParseEnum(it.key(), key) || !out.HasSlot(key)) {
                ctx.Error(path + "." + it.key(), "bad enum name \"" + it.key() + "\" for " + EnumTypeName<Key>());
                continue;
            }
            Value value{};
            std::size_t errors = ctx.Errors.size();
            ReadValue(value, it.value(), ctx, path + "." + it.key());
            if (ctx.Errors.size() == errors) out[key] = value;
        }
    } else if constexpr (IsStringMap<T>::value) {
        if (!json.is_object()) {
            ctx.Error(path, "expected an object, found " + JsonKindName(json));
            return;
        }
        out.clear();
        for (auto it = json.begin(); it != json.end(); ++it) {
            typename IsStringMap<T>::Value value{};
            std::size_t errors = ctx.Errors.size();
            ReadValue(value, it.value(), ctx, path + "." + it.key());
            if (ctx.Errors.size() == errors) out.emplace(it.key(), std::move(value));
        }
    } else if constexpr (ContentRecord<T>) {
        const ContentClass* cls = ctx.Registry.FindRecord(std::type_index(typeid(T)));
        if (!cls) {
            ctx.Error(path, std::string("record type ") + ContentRecordTraits<T>::Name + " is not registered");
            return;
        }
        ctx.Registry.ReadObject(*cls, nullptr, &out, json, ctx, path);
    } else {
        static_assert(sizeof(T) == 0, "no content reader for this field type");
    }
}

// The copy of one field's value (see ContentFieldCopier).
template <typename T>
void CopyValue(T& out, const T& in, ContentCopyContext& ctx)
{
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t> || std::is_same_v<T, float> ||
                  std::is_same_v<T, std::string> || std::is_enum_v<T>) {
        out = in;
    } else if constexpr (IsOptional<T>::value) {
        if (!in) {
            out.reset();
        } else {
            out.emplace();
            CopyValue(*out, *in, ctx);
        }
    } else if constexpr (IsVector<T>::value) {
        using Element = typename IsVector<T>::Element;
        if constexpr (std::is_same_v<Element, bool>) {
            out = in;
        } else {
            out.clear();
            out.resize(in.size());
            for (std::size_t i = 0; i < in.size(); ++i) CopyValue(out[i], in[i], ctx);
        }
    } else if constexpr (IsSharedPtr<T>::value) {
        using Pointee = typename IsSharedPtr<T>::Element;
        std::shared_ptr<ContentObject> copy = ctx.Registry.CopyPointer(
            std::static_pointer_cast<ContentObject>(std::const_pointer_cast<Pointee>(in)), ctx);
        if (copy && &typeid(*copy) == &typeid(*in)) {
            // A copy of the source's own type: its part of the field's type lies where the source's does.
            const std::ptrdiff_t place = reinterpret_cast<const char*>(in.get()) -
                                         reinterpret_cast<const char*>(static_cast<const ContentObject*>(in.get()));
            out =
                std::shared_ptr<Pointee>(copy, reinterpret_cast<Pointee*>(reinterpret_cast<char*>(copy.get()) + place));
        } else {
            out = std::dynamic_pointer_cast<Pointee>(copy);
        }
        if (in && !out) ctx.Failed = true;
    } else if constexpr (IsEnumArray<T>::value) {
        static_assert(!IsSharedPtr<typename IsEnumArray<T>::Value>::value, "no content copier for this field type");
        out = in;
    } else if constexpr (IsStringMap<T>::value) {
        out.clear();
        for (const auto& [key, value] : in) CopyValue(out[key], value, ctx);
    } else if constexpr (ContentRecord<T>) {
        const ContentClass* cls = ctx.Registry.FindRecord(std::type_index(typeid(T)));
        if (!cls) {
            ctx.Failed = true;
            return;
        }
        ctx.Registry.CopyObject(*cls, nullptr, &out, nullptr, &in, ctx);
    } else {
        static_assert(sizeof(T) == 0, "no content copier for this field type");
    }
}

template <typename T>
std::string ContentKindName()
{
    if constexpr (std::is_same_v<T, bool>) {
        return "true/false";
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return "integer";
    } else if constexpr (std::is_same_v<T, float>) {
        return "number";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "text";
    } else if constexpr (std::is_enum_v<T>) {
        std::string name = EnumTypeName<T>();
        return IsFlagsEnum<T>() ? name + " (flags: a name or a list of names)" : name;
    } else if constexpr (IsOptional<T>::value) {
        return ContentKindName<typename IsOptional<T>::Element>() + " or null";
    } else if constexpr (IsVector<T>::value) {
        return "list of " + ContentKindName<typename IsVector<T>::Element>();
    } else if constexpr (IsSharedPtr<T>::value) {
        // Resolved by the describing tool: a path for asset classes, a nested object otherwise.
        return std::string("@") + IsSharedPtr<T>::Element::StaticClassName + "@";
    } else if constexpr (IsEnumArray<T>::value) {
        return "object: " + EnumTypeName<typename IsEnumArray<T>::Key>() + " name -> " +
               ContentKindName<typename IsEnumArray<T>::Value>();
    } else if constexpr (IsStringMap<T>::value) {
        return "object: text -> " + ContentKindName<typename IsStringMap<T>::Value>();
    } else if constexpr (ContentRecord<T>) {
        return std::string(ContentRecordTraits<T>::Name) + " record";
    } else {
        return "value";
    }
}

template <typename T>
class ContentClassBuilder {
public:
    explicit ContentClassBuilder(ContentClass& cls) : m_Class(cls) {}

    // Also takes members declared in a base class of T.
    template <typename M, typename B>
    requires std::is_base_of_v<B, T> ContentClassBuilder& Field(const char* name, M B::*member, bool required = false)
    {
        m_Class.Fields.push_back(
            {name, required, ContentKindName<M>(),
             [member](void* object, const nlohmann::json& json, ContentReadContext& ctx, const std::string& path) {
                 ReadValue(static_cast<T*>(object)->*member, json, ctx, path);
             },
             [member](void* target, const void* source, ContentCopyContext& ctx) {
                 CopyValue(static_cast<T*>(target)->*member, static_cast<const T*>(source)->*member, ctx);
             }});
        return *this;
    }
    // A text field naming a file of the content folder.
    template <typename B>
    requires std::is_base_of_v<B, T> ContentClassBuilder& FilePath(const char* name, std::string B::*member)
    {
        m_Class.Fields.push_back(
            {name, false, "path of a file inside the content folder",
             [member](void* object, const nlohmann::json& json, ContentReadContext& ctx, const std::string& path) {
                 ReadContentFilePath(static_cast<T*>(object)->*member, json, ctx, path);
             },
             [member](void* target, const void* source, ContentCopyContext&) {
                 static_cast<T*>(target)->*member = static_cast<const T*>(source)->*member;
             }});
        return *this;
    }
    ContentClassBuilder& Describe(const char* text)
    {
        m_Class.Description = text;
        return *this;
    }
    template <typename M, typename B>
    requires std::is_base_of_v<B, T> ContentClassBuilder& Required(const char* name, M B::*member)
    {
        return Field(name, member, true);
    }

private:
    ContentClass& m_Class;
};

template <typename T>
ContentClassBuilder<T> ContentRegistry::Class(bool isAsset, const char* baseName)
{
    ContentClass cls;
    cls.Name = T::StaticClassName;
    cls.BaseName = baseName ? baseName : "";
    cls.IsAsset = isAsset;
    if constexpr (!std::is_abstract_v<T>) cls.Create = [] { return std::make_shared<T>(); };
    cls.Cast = [](ContentObject* object) -> void* { return dynamic_cast<T*>(object); };
    return ContentClassBuilder<T>(Add(std::move(cls)));
}

template <typename T>
ContentClassBuilder<T> ContentRegistry::Record(const char* name)
{
    auto cls = std::make_unique<ContentClass>();
    cls->Name = name;
    ContentClass& ref = *cls;
    m_Records[std::type_index(typeid(T))] = std::move(cls);
    return ContentClassBuilder<T>(ref);
}
