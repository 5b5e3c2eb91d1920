// Configuration assets with a stable identity (file identifier and local number) and a tree of child
// assets; identifiers that survive storage; and the check of fields marked as never empty.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "foundation/Guid.h"
#include "foundation/Log.h"

namespace Orvo {

struct ConfigId {
    Guid FileGuid;
    std::int64_t LocalId = 0;

    static constexpr std::int64_t EMPTY_LOCAL_ID = 0;
    static const ConfigId EMPTY;

    bool operator==(const ConfigId&) const = default;
    std::int32_t GetHashCode() const;
    // "<8-4-4-4-12 lower-case digits>-<local id>"
    std::string ToString() const;
};

class ScriptableConfig : public engine::Asset {
public:
    const std::string& name() const { return m_name; }
    const std::string& FileGuidString() const { return m_fileGuid; }
    const Guid& FileGuid() const { return m_uniqueId.FileGuid; }
    const ConfigId& UniqueId() const { return m_uniqueId; }
    const std::vector<std::shared_ptr<engine::Asset>>& Children() const { return m_children; }

    void SetStoredIdentity(std::string fileGuid, std::int64_t localId)
    {
        m_fileGuid = std::move(fileGuid);
        m_localId = localId;
    }
    void AddChild(std::shared_ptr<engine::Asset> child) { m_children.push_back(std::move(child)); }

    virtual void OnImport() {}
    virtual void EditorReset() {}
    // When the asset is loaded: caches its name and builds its identity.
    virtual void OnEnable();
    virtual void OnRuntimeValidate() {}
    // When the editor changes a value.
    virtual void OnValidate() { m_name = GetName(); }

    // This asset or the first descendant (depth first) with that identity; none when nothing matches.
    ScriptableConfig* FindConfig(const ConfigId& configId);
    // Every descendant in pre-order, depth first.
    template <typename T>
    void ForEachDescendedDataAsset(const std::function<void(engine::Asset&, T&)>& systemAction, T& userData)
    {
        for (const auto& child : m_children) {
            if (!child) continue;
            systemAction(*child, userData);
            if (auto* config = dynamic_cast<ScriptableConfig*>(child.get()))
                config->ForEachDescendedDataAsset(systemAction, userData);
        }
    }

    // {"name": ..., "fileGuid": 32 digits, "localId": n, "children": [asset paths]}
    bool FromJson(const nlohmann::json& data) override;

protected:
    void CheckNullField(const void*, const std::string&, const LogTag*) {}

private:
    void SetupUniqueId();

    std::string m_fileGuid;
    std::int64_t m_localId = 0;
    std::vector<std::shared_ptr<engine::Asset>> m_children;
    std::string m_name;
    ConfigId m_uniqueId;
};

// A unique identifier kept through storage as 16 bytes in the byte layout of Microsoft's GUID structure.
struct SerializedGuid {
    std::optional<std::vector<std::uint8_t>> m_serializedGuid;
    Guid m_guid;

    const Guid& GetGuid() const { return m_guid; }
    // Before storing: a fresh identifier replaces the empty one.
    void OnBeforeSerialize();
    // After reading: exactly 16 stored bytes give the identifier; anything else leaves it.
    void OnAfterDeserialize();
};

// Warns about empty entries in collections whose field is marked NotNull.
class SerializedFieldValidator {
public:
    struct NotNullAttribute {
        const LogTag* Tag = &LogTags::Config;
    };

    class ISerializedFields;

    // One serialized field as its class reports it: declaration, markers and current value.
    struct Field {
        struct Element {
            bool IsNull = false;
            const engine::Object* EngineObject = nullptr;  // an engine object entry
            const ISerializedFields* Value = nullptr;      // an entry of a serializable class
        };
        enum class ValueKind { None, Single, Collection, AssetReference };

        std::string Name;
        bool IsPublic = true;
        bool HasSerializeField = false;
        bool NonSerialized = false;
        bool Readable = true;
        std::optional<NotNullAttribute> NotNull;
        bool DeclaredEngineObject = false;
        bool DeclaredSerializableClass = false;
        ValueKind Kind = ValueKind::None;
        const ISerializedFields* Value = nullptr;  // a single value of a serializable class
        std::vector<Element> Elements;
    };

    // Implemented by classes whose fields the validator walks; each class appends its own fields after its
    // base's.
    class ISerializedFields {
    public:
        virtual ~ISerializedFields() = default;
        virtual void GetSerializedFields(std::vector<Field>& out) const = 0;
    };

    static void CheckNullField(const void* fieldValue, const std::string& fieldName, const LogTag& tag,
                               const engine::Object* context);
    // The tag argument is not used: warnings carry the tag of each field's marker.
    static void CheckFields(const engine::Object& root, const LogTag* tag = nullptr);

    static bool IsFieldSerialized(const Field& field)
    {
        return !field.NonSerialized && (field.IsPublic || field.HasSerializeField);
    }
    static std::string CreateFieldPath(const std::string& path, const Field& field) { return path + "." + field.Name; }

private:
    static void CheckFieldsRecursive(const engine::Object& root, const ISerializedFields& target,
                                     std::set<const void*>& visited, const std::string& path);
    static bool CheckField(const engine::Object& root, const std::string& path, const Field& field);
};

}  // namespace Orvo
