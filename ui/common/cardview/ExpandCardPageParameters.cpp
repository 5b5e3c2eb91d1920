#include "ui/common/cardview/ExpandCardPageParameters.h"

#include "foundation/PoolManager.h"

namespace UI {

ExpandCardPageParameters* ExpandCardPageParameters::Create(Cards::BaseCardPreview::Parameters* cardParameters)
{
    auto* p = Orvo::PoolManager::Acquire<ExpandCardPageParameters>();
    p->CardParameters = cardParameters;
    return p;
}

PageBase::PageParameters* ExpandCardPageParameters::CreateCopy() const
{
    // The copy holds its own card parameters, so releasing one record never releases the other's.
    return Create(CardParameters ? CardParameters->Copy() : nullptr);
}

void ExpandCardPageParameters::Reset()
{
    if (CardParameters) Orvo::PoolManager::Release(CardParameters);
    CardParameters = nullptr;
}

}  // namespace UI
