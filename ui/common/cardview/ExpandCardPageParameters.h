// What the expanded card page opens on: the card's own view parameters, so a small card anywhere can open itself in
// full with its state and its list.
#pragma once

#include "ui/common/PageBase.h"
#include "ui/common/cardview/BaseCardPreview.h"

namespace UI {

class ExpandCardPageParameters : public PageBase::PageParameters {
public:
    Cards::BaseCardPreview::Parameters* CardParameters = nullptr;
    // Takes the card parameters, which the record then owns.
    static ExpandCardPageParameters* Create(Cards::BaseCardPreview::Parameters* cardParameters);
    PageBase::PageParameters* CreateCopy() const override;
    void Reset() override;
};

}  // namespace UI
