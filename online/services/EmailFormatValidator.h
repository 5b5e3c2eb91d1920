// Checks the form of an e-mail address.
#pragma once

#include <optional>
#include <string>

namespace CorvaneNet::Utils {

class EmailFormatValidator {
public:
    // Valid when the whole candidate reads as a local part (not starting with "." and not ending with it), "@", a
    // first domain label of word characters and hyphens, then one or two dotted parts of word characters, the last
    // of at least two characters. Word characters are Unicode letters, digits, connector punctuation and
    // non-spacing marks. A missing candidate is logged as a fatal exception and gives false. The matcher is linear,
    // so the time-out (60 s below 1) is never reached.
    static bool IsValidEmail(const std::optional<std::string>& candidate, double timeoutSeconds = 0);
};

}  // namespace CorvaneNet::Utils
