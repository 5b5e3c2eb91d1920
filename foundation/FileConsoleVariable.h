// A text console variable holding a path relative to the application's read-only content folder.
#pragma once

#include <string>
#include <string_view>

#include "foundation/ConsoleVariable.h"

namespace Orvo {

class FileConsoleVariable : public ConsoleVariable<std::string> {
public:
    // The folder and extension a file picker would offer are accepted and not used.
    FileConsoleVariable(std::string defaultValue, std::string name, std::string description,
                        std::string_view folder = {}, std::string_view extension = {}, ChangeCallback callback = {});

    // The value joined to the content folder.
    std::string Path() const;
    std::string FileName() const;
    std::string FileNameWithoutExtension() const;

    // Empty for an empty path; otherwise the content folder joined with the relative path.
    static std::string GetFullPath(std::string_view relativePath);
    // Empty for an empty path; otherwise the path relative to the content folder.
    static std::string GetRelativePath(std::string_view fullPath);
};

}  // namespace Orvo
