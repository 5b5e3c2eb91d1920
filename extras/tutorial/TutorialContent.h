// The authored tutorials ("ui/Tutorials.json" under the assets): each tutorial with its prepared game and its
// steps, their dependencies and jumps. Unknown fields, unknown kinds and names, and a jump of a step to itself are
// refused with the place they were found.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "extras/tutorial/TutorialFramework.h"

namespace Fennick::TutorialModule {

class TutorialContent {
public:
    static constexpr const char* ASSET_PATH = "ui/Tutorials.json";

    static std::optional<TutorialList> Read(const nlohmann::json& document, std::string& error);
    static std::optional<TutorialList> ReadText(const std::string& text, std::string& error);
    static std::optional<TutorialList> LoadFromAssets(std::string& error);
};

}  // namespace Fennick::TutorialModule
