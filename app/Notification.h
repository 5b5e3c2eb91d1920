// A named notification with an optional subject; kinds of notification derive from it and add their fields.
#pragma once

#include <string>

namespace CorvaneNet::Foundation {

class Notification {
public:
    Notification(std::string name, const void* subject = nullptr) : Name(std::move(name)), Subject(subject) {}
    virtual ~Notification() = default;

    std::string Name;
    // Compared by identity only; never dereferenced by the centre.
    const void* Subject;
};

}  // namespace CorvaneNet::Foundation
