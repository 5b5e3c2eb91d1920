// The typed deep copy of a model record; none for no record.
#pragma once

#include <memory>

#include "model/BaseData.h"

template <typename T>
std::unique_ptr<T> CopyOf(const T* source)
{
    return source ? static_cast<const BaseData&>(*source).template Copy<T>() : nullptr;
}

template <typename T>
std::unique_ptr<T> CopyOf(const std::unique_ptr<T>& source)
{
    return CopyOf<T>(source.get());
}

// The copy of a record seen through an interface it implements; none for no record or a copy of another kind.
template <typename T>
std::unique_ptr<T> CopyOfInterface(const std::unique_ptr<T>& source)
{
    if (!source) return nullptr;
    std::unique_ptr<BaseData> copy = static_cast<const BaseData&>(*source).Copy();
    T* typed = dynamic_cast<T*>(copy.get());
    if (!typed) return nullptr;
    copy.release();
    return std::unique_ptr<T>(typed);
}
