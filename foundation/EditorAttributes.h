// Annotations of fields and classes for the authoring tool: data only, never read by the running game;
// two path operations come with them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace Orvo {

// The base of annotations that change how a field is drawn.
struct PropertyAttribute {
    virtual ~PropertyAttribute() = default;
};
// The plain annotation base.
struct Attribute {
    virtual ~Attribute() = default;
};

struct AReadOnlyAttribute : PropertyAttribute {};
struct ReadOnlyAttribute : PropertyAttribute {};
struct MaskFieldAttribute : PropertyAttribute {};
struct ScriptableChildAttribute : PropertyAttribute {};
struct WeakChildAttribute : Attribute {};

struct EditorUnitAttribute : PropertyAttribute {
    std::string Unit;
    explicit EditorUnitAttribute(std::string unit) : Unit(std::move(unit)) {}
};

struct PercentageAttribute : PropertyAttribute {
    enum class Scale : std::int32_t { Unit = 0, Hundred = 1, Range = 2 };
    float Min, Max;
    std::string Suffix;
    bool EditableValue;
    Scale ScaleValue;
    bool ClampValue, RoundValue;
    float FieldSize;
    PercentageAttribute(float min, float max, Scale scale = Scale::Unit, bool clamp = true, bool round = true,
                        bool editable = true, std::string suffix = "%", float fieldSize = 48)
        : Min(min),
          Max(max),
          Suffix(std::move(suffix)),
          EditableValue(editable),
          ScaleValue(scale),
          ClampValue(clamp),
          RoundValue(round),
          FieldSize(fieldSize)
    {}
};

struct PickableComponentAttribute : PropertyAttribute {
    bool AllowSceneObjects;
    std::optional<std::type_index> TargetType;
    explicit PickableComponentAttribute(bool allowSceneObjects,
                                        std::optional<std::type_index> targetType = std::nullopt)
        : AllowSceneObjects(allowSceneObjects), TargetType(targetType)
    {}
};

struct ResourcePickerAttribute : PropertyAttribute {
    std::type_index Filter;
    explicit ResourcePickerAttribute(std::type_index type) : Filter(type) {}
};

struct PathAttribute : PropertyAttribute {
    enum class PathType : std::int32_t { None = 0, Assets = 1, Resources = 2 };
    PathType type = PathType::None;
    PathAttribute() = default;
    explicit PathAttribute(PathType a_type) : type(a_type) {}

    // The application's data folder ("<project>/Assets"); the assets folder unless set.
    static std::string DataPath();
    static void SetDataPath(std::string path);

    // Turns an absolute path chosen in the editor into the form the field stores.
    bool ValidatePath(std::string& a_path) const;
    static bool MakePathRelativeToResourcesFolder(std::string& a_path);
};

struct FilePathAttribute : PathAttribute {
    std::string extensions;
    FilePathAttribute() = default;
    explicit FilePathAttribute(std::string a_extensions) : extensions(std::move(a_extensions)) {}
    explicit FilePathAttribute(PathType a_type) : PathAttribute(a_type) {}
    FilePathAttribute(PathType a_type, std::string a_extensions)
        : PathAttribute(a_type), extensions(std::move(a_extensions))
    {}
};

struct FolderPathAttribute : PathAttribute {
    FolderPathAttribute() = default;
    explicit FolderPathAttribute(PathType a_type) : PathAttribute(a_type) {}
};

struct ScriptableChildrenAttribute : PropertyAttribute {
    enum class EDrawOption : std::int32_t {
        NONE = 0,
        REORDERABLE = 1,
        ADD = 2,
        REMOVE = 4,
        FOLDOUT = 8,
        HEADER = 16,
        UNIQUE_TYPE = 32,
        ADD_ONCE = 64,
        DEFAULT = 15,
    };
    std::vector<std::type_index> HandledTypes;
    EDrawOption DrawOptions = EDrawOption::DEFAULT;
    std::vector<std::type_index> CategoryOrganization;

    ScriptableChildrenAttribute(std::vector<std::type_index> handledTypes,
                                EDrawOption drawOptions = EDrawOption::DEFAULT,
                                std::vector<std::type_index> categoryOrganization = {})
        : HandledTypes(std::move(handledTypes)),
          DrawOptions(drawOptions),
          CategoryOrganization(std::move(categoryOrganization))
    {}
    explicit ScriptableChildrenAttribute(std::optional<std::type_index> handledType = std::nullopt,
                                         EDrawOption drawOptions = EDrawOption::DEFAULT,
                                         std::optional<std::type_index> categoryOrganization = std::nullopt)
        : DrawOptions(drawOptions)
    {
        if (handledType) HandledTypes.push_back(*handledType);
        if (categoryOrganization) CategoryOrganization.push_back(*categoryOrganization);
    }
};

struct ScriptableChildrenAttributeExtension {
    static bool HasFlag(const ScriptableChildrenAttribute::EDrawOption& options,
                        ScriptableChildrenAttribute::EDrawOption flags)
    {
        return (static_cast<std::int32_t>(options) & static_cast<std::int32_t>(flags)) != 0;
    }
};

struct DataAssetEntryCategoryAttribute : PropertyAttribute {
    std::string CategoryName;
};

// Kept only for a type that derives from the engine's data-asset base (whether it does is the caller's
// answer, as the type itself cannot be inspected).
struct DrawDataAssetAttribute : PropertyAttribute {
    std::optional<std::type_index> ElementType;
    DrawDataAssetAttribute(std::type_index aElementType, bool isDataAsset)
        : ElementType(isDataAsset ? std::optional<std::type_index>(aElementType) : std::nullopt)
    {}
    template <typename T>
    static DrawDataAssetAttribute Of();
};

}  // namespace Orvo

#include "engine/core/Asset.h"

template <typename T>
Orvo::DrawDataAssetAttribute Orvo::DrawDataAssetAttribute::Of()
{
    return DrawDataAssetAttribute(typeid(T), std::is_base_of_v<engine::Asset, T>);
}
