#include "foundation/EditorAttributes.h"

#include "engine/core/Assets.h"

namespace Orvo {

namespace {
std::optional<std::string>& StoredDataPath()
{
    static std::optional<std::string> path;
    return path;
}
}  // namespace

std::string PathAttribute::DataPath() { return StoredDataPath() ? *StoredDataPath() : engine::Assets::GetRoot(); }
void PathAttribute::SetDataPath(std::string path) { StoredDataPath() = std::move(path); }

bool PathAttribute::ValidatePath(std::string& a_path) const
{
    if (a_path.empty()) return true;
    const std::string data = DataPath();
    switch (type) {
    case PathType::Assets: {
        const std::size_t project = data.size() >= 6 ? data.size() - 6 : 0;
        a_path = a_path.size() > project ? a_path.substr(project) : std::string();
        return true;
    }
    case PathType::Resources:
        a_path = a_path.size() > data.size() ? a_path.substr(data.size()) : std::string();
        return MakePathRelativeToResourcesFolder(a_path);
    case PathType::None: break;
    }
    return true;
}

bool PathAttribute::MakePathRelativeToResourcesFolder(std::string& a_path)
{
    static const std::string marker = "Resources/";
    const std::size_t at = a_path.rfind(marker);
    if (at == std::string::npos || at + marker.size() >= a_path.size()) return false;
    a_path = a_path.substr(at + marker.size());
    return true;
}

}  // namespace Orvo
