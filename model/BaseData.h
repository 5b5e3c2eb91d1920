// Base of every copyable model record: Copy gives a new record of the same type sharing no mutable part.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "foundation/Log.h"

class BaseData {
public:
    virtual ~BaseData() = default;

    // The name of the record's concrete type.
    virtual std::string ToString() const;
    virtual std::unique_ptr<BaseData> Copy() const = 0;

    // The copy typed as T. A copy of any other type (a derived one included) is refused: logged, null.
    template <typename T>
    std::unique_ptr<T> Copy() const
    {
        std::unique_ptr<BaseData> copy = Copy();
        if (!copy) {
            return nullptr;
        }
        const BaseData& made = *copy;
        if (typeid(made) != typeid(T)) {
            Orvo::Log::Error("BaseData.Copy: the copy of " + ToString() + " is not a " + TypeName(typeid(T)));
            return nullptr;
        }
        return std::unique_ptr<T>(static_cast<T*>(copy.release()));
    }

    // The readable name of a type, without namespaces of the standard library's mangling.
    static std::string TypeName(const std::type_info& type);
};
