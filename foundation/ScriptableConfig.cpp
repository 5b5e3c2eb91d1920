/*
 * Builds and searches the identities of configuration assets, converts identifiers for storage,
 * and walks reported fields to warn about empty collection entries. FromJson fills the stored
 * identity and the children, then OnEnable derives m_uniqueId from them. FindConfig compares only
 * that derived value, so an identity given through SetStoredIdentity is not found until OnEnable
 * runs again. The validator stands apart from the assets: CheckFields starts one walk, and
 * CheckFieldsRecursive shares its visited set among all nested values.
 */
#include "foundation/ScriptableConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "foundation/Format.h"
#include "foundation/Math.h"
#include "foundation/Singleton.h"

namespace Orvo {

const ConfigId ConfigId::EMPTY{};

std::int32_t ConfigId::GetHashCode() const
{
    std::uint32_t g = 0;
    // Folds the 16 bytes into 32 bits by XOR of four words, each read with its first byte highest.
    for (int i = 0; i < 16; i += 4)
        g ^= (std::uint32_t(FileGuid.Bytes[i]) << 24) | (std::uint32_t(FileGuid.Bytes[i + 1]) << 16) |
             (std::uint32_t(FileGuid.Bytes[i + 2]) << 8) | std::uint32_t(FileGuid.Bytes[i + 3]);
    const std::uint64_t l = static_cast<std::uint64_t>(LocalId);
    // XORs the two halves of the number: 0x100000002 gives 2 ^ 1 = 3. Both 0 and -1 give 0, so
    // equal hashes don't prove equal identities.
    const std::int32_t localHash =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(l) ^ static_cast<std::uint32_t>(l >> 32));
    return Math::CombineHash32Together(static_cast<std::int32_t>(g), localHash);
}

std::string ConfigId::ToString() const { return Format("{0}-{1}", FileGuid.ToString("D"), LocalId); }

void ScriptableConfig::SetupUniqueId()
{
    // Cleared first, so that text of another length or text that fails to parse leaves an empty
    // identifier, not the one from an earlier load.
    m_uniqueId.FileGuid = Guid{};
    if (m_fileGuid.size() == 32)
        if (auto g = Guid::ParseExact(m_fileGuid, "N")) m_uniqueId.FileGuid = *g;
    m_uniqueId.LocalId = m_localId;
}

void ScriptableConfig::OnEnable()
{
    m_name = GetName();
    SetupUniqueId();
}

ScriptableConfig* ScriptableConfig::FindConfig(const ConfigId& configId)
{
    if (m_uniqueId == configId) return this;
    for (const auto& child : m_children)
        if (auto* config = dynamic_cast<ScriptableConfig*>(child.get()))
            if (ScriptableConfig* found = config->FindConfig(configId)) return found;
    return nullptr;
}

bool ScriptableConfig::FromJson(const nlohmann::json& data)
{
    if (!data.is_object()) return false;
    if (data.contains("name")) SetName(data["name"].get<std::string>());
    // Missing keys reset the identity to an empty string and 0, whereas a missing name above keeps
    // the current one.
    m_fileGuid = data.value("fileGuid", std::string());
    m_localId = data.value("localId", std::int64_t{0});
    m_children.clear();
    for (const auto& path : data.value("children", nlohmann::json::array())) {
        auto child = engine::Assets::Load<engine::Asset>(path.get<std::string>());
        // Paths that load nothing are dropped, so Children() can be shorter than the stored list
        // and its indexes can shift.
        if (child) m_children.push_back(std::move(child));
    }
    // Must come after the fields are filled, since it builds the identity from them; being
    // virtual, it also runs a subclass's override.
    OnEnable();
    return true;
}

namespace {
// Digit order to the structure's layout: the first three groups are little-endian.
std::array<std::uint8_t, 16> ToLayout(const std::array<std::uint8_t, 16>& b)
{
    // Reverses groups of 4, 2 and 2 bytes: 00 11 22 33 44 55 66 77 becomes 33 22 11 00 55 44 77
    // 66, and the last eight bytes stay in place.
    return {b[3], b[2], b[1], b[0], b[5], b[4], b[7], b[6], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]};
}
}  // namespace

void SerializedGuid::OnBeforeSerialize()
{
    // The new identifier is kept in m_guid, so storing again writes the same one.
    if (m_guid.IsEmpty()) m_guid = Guid::NewGuid();
    const auto layout = ToLayout(m_guid.Bytes);
    m_serializedGuid = std::vector<std::uint8_t>(layout.begin(), layout.end());
}

void SerializedGuid::OnAfterDeserialize()
{
    if (!m_serializedGuid || m_serializedGuid->size() != 16) return;
    std::array<std::uint8_t, 16> stored{};
    std::copy(m_serializedGuid->begin(), m_serializedGuid->end(), stored.begin());
    m_guid.Bytes = ToLayout(stored);  // the swap is its own inverse
}

void SerializedFieldValidator::CheckNullField(const void* fieldValue, const std::string& fieldName, const LogTag& tag,
                                              const engine::Object* context)
{
    if (!fieldValue) Log::Warning(fieldName + " is not set", tag, context);
}

void SerializedFieldValidator::CheckFields(const engine::Object& root, const LogTag*)
{
    auto* fields = dynamic_cast<const ISerializedFields*>(&root);
    if (!fields) return;
    std::set<const void*> visited;
    CheckFieldsRecursive(root, *fields, visited, detail::SimpleTypeName(typeid(root)));
}

void SerializedFieldValidator::CheckFieldsRecursive(const engine::Object& root, const ISerializedFields& target,
                                                    std::set<const void*>& visited, const std::string& path)
{
    // A value reached a second time is skipped, which ends reference cycles and reports a shared
    // value only under the first path that led to it.
    if (!visited.insert(&target).second) return;
    std::vector<Field> fields;
    target.GetSerializedFields(fields);
    for (const Field& field : fields) {
        if (!IsFieldSerialized(field) || !field.Readable) continue;
        // True means the field is marked NotNull, not that it is valid; the walk doesn't descend
        // into marked fields.
        if (CheckField(root, path, field)) continue;
        if (field.Kind == Field::ValueKind::Collection) {
            for (std::size_t i = 0; i < field.Elements.size(); ++i) {
                const Field::Element& e = field.Elements[i];
                if (!e.IsNull && e.Value)
                    CheckFieldsRecursive(root, *e.Value, visited, Format("{0}[{1}]", CreateFieldPath(path, field), i));
            }
        } else if (field.Kind == Field::ValueKind::Single && field.Value && field.DeclaredSerializableClass) {
            CheckFieldsRecursive(root, *field.Value, visited, CreateFieldPath(path, field));
        }
    }
}

bool SerializedFieldValidator::CheckField(const engine::Object& root, const std::string& path, const Field& field)
{
    if (!field.NotNull) return false;
    if (field.DeclaredEngineObject || field.Kind == Field::ValueKind::AssetReference ||
        field.Kind != Field::ValueKind::Collection)
        return true;
    const LogTag& tag = field.NotNull->Tag ? *field.NotNull->Tag : LogTags::Config;
    for (std::size_t i = 0; i < field.Elements.size(); ++i) {
        const Field::Element& e = field.Elements[i];
        // An engine object that is no longer alive counts as empty, even though its pointer is
        // set. With path "A" and field "Items", the third entry is reported as A.Items[2].
        if (e.IsNull || (e.EngineObject && !e.EngineObject->IsAlive()))
            Log::Warning(Format("Invalid entry: {0}[{1}]", CreateFieldPath(path, field), i), tag, &root);
    }
    return true;
}

}  // namespace Orvo
