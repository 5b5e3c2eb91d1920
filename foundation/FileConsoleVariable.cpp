#include "foundation/FileConsoleVariable.h"

#include <filesystem>

#include "engine/core/Assets.h"

namespace Orvo {

namespace fs = std::filesystem;

FileConsoleVariable::FileConsoleVariable(std::string defaultValue, std::string name, std::string description,
                                         std::string_view, std::string_view, ChangeCallback callback)
    : ConsoleVariable<std::string>(std::move(defaultValue), std::move(name), std::move(description),
                                   std::move(callback))
{}

std::string FileConsoleVariable::Path() const { return GetFullPath(Value()); }

std::string FileConsoleVariable::FileName() const { return fs::path(Value()).filename().string(); }

std::string FileConsoleVariable::FileNameWithoutExtension() const { return fs::path(Value()).stem().string(); }

std::string FileConsoleVariable::GetFullPath(std::string_view relativePath)
{
    if (relativePath.empty()) return {};
    return (fs::path(engine::Assets::GetRoot()) / fs::path(relativePath)).string();
}

std::string FileConsoleVariable::GetRelativePath(std::string_view fullPath)
{
    if (fullPath.empty()) return {};
    return fs::path(fullPath).lexically_relative(fs::path(engine::Assets::GetRoot())).string();
}

}  // namespace Orvo
