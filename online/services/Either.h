// A value or an error; exactly one side is meaningful, the other holds its type's default.
#pragma once

#include <optional>
#include <utility>

namespace CorvaneNet::Utils {

template <typename TValue, typename TError>
class Either {
public:
    Either(TValue value, std::optional<TError> error) : _value(std::move(value)), _error(std::move(error)) {}
    static Either newWithValue(TValue value) { return Either(std::move(value), std::nullopt); }
    static Either newWithError(TError error) { return Either(TValue{}, std::move(error)); }

    const TValue& Value() const { return _value; }
    const std::optional<TError>& Error() const { return _error; }
    bool HasError() const { return _error.has_value(); }

private:
    TValue _value;
    std::optional<TError> _error;
};

}  // namespace CorvaneNet::Utils
