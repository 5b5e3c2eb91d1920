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
