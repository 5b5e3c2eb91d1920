// Raised by a platform facade's operation whose platform binding this build does not have.
#pragma once

#include <stdexcept>
#include <string>

namespace Orvo {

class NotImplementedError : public std::logic_error {
public:
    explicit NotImplementedError(const std::string& operation)
        : std::logic_error(operation + " is not implemented on this platform")
    {}
};

}  // namespace Orvo
