// What other interface libraries ask of card pages they push by page value: the corporation view page shows one
// corporation once it is pushed (the player tray opens it).
#pragma once

#include "model/QV_RulesTypes.h"

namespace UI {

class ICorporationCardView {
public:
    virtual ~ICorporationCardView() = default;
    virtual void Initialize(ECorporationType corporation) = 0;
};

}  // namespace UI
