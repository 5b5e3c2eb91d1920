// A pooled box for one value.
#pragma once

#include "foundation/PoolManager.h"

namespace Orvo {

template <typename T>
class AWrapper : public IObject {
public:
    T Value{};

    static AWrapper* Create(const T& value)
    {
        AWrapper* w = PoolManager::Acquire<AWrapper>();
        w->Value = value;
        return w;
    }
    void Reset() override { Value = T{}; }
    void Release() { PoolManager::Release(this); }
};

}  // namespace Orvo
