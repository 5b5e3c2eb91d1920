// Base of typed assets read from JSON files under the assets folder.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"

namespace engine {

class Asset : public Object {
public:
    // The path under the assets folder the asset was loaded from; empty for assets made in code.
    const std::string& GetPath() const { return m_Path; }

    // Reads the asset's fields. Returns false when the data does not fit; a JSON type error thrown while
    // reading counts the same. The loader logs the failure and gives no asset.
    virtual bool FromJson(const nlohmann::json& data) = 0;

private:
    friend class Assets;
    std::string m_Path;
};

}  // namespace engine
