// Base of the record builders: validation errors, and Build through the record's constructor from the builder.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "online/services/Either.h"

namespace CorvaneNet::Utils {

template <typename T>
class Builder {
public:
    struct BuilderErrors {
        BuilderErrors(std::string field, std::string why) : badField(std::move(field)), reason(std::move(why)) {}
        std::string badField;
        std::string reason;
        std::string ToString() const
        {
            return "'" + badField + "' field is badly formatted. The reason is '" + reason + "'";
        }
    };
    using Result = Either<std::shared_ptr<const T>, std::vector<BuilderErrors>>;

    virtual ~Builder() = default;
    // None when the values are valid; any array, even empty, means invalid.
    virtual std::optional<std::vector<BuilderErrors>> Validate() const = 0;

    // T declares this builder a friend and has a constructor taking it.
    Result Build(bool mustValidate = true) const
    {
        if (mustValidate) {
            if (auto errors = Validate()) return Result::newWithError(*errors);
        }
        return Result::newWithValue(std::shared_ptr<const T>(new T(static_cast<const typename T::Builder&>(*this))));
    }
};

}  // namespace CorvaneNet::Utils
