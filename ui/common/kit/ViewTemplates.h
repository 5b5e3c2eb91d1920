// View templates by name: the data sets name the template of each card part, action, effect, requirement or
// victory-point rule; the libraries that build those views register them here at start-up.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Template.h"

namespace UI {

class ViewTemplates {
public:
    // A second registration of a name replaces the first.
    static void Register(const std::string& name, std::shared_ptr<engine::Template> view);
    static void Register(const std::string& name, const std::function<void(engine::GameObject& root)>& builder);
    // The root of the named template (what the pools take as the template), or null. A name that is an asset path
    // ("templates/....json") is loaded as a template asset the first time.
    static engine::GameObject* Find(const std::string& name);
    static std::vector<std::string> Names();
    static void Clear();
};

}  // namespace UI
