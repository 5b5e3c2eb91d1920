// What other interface libraries ask of card pages they push by page value: the corporation view page shows one
// corporation once it is pushed (the player tray opens it); the player cards page says whether it shows the Ondrel
// cards a card action waits for (a click on a seat's tab then leaves it open, or the action would wait for ever).
#pragma once

#include "model/QV_RulesTypes.h"

namespace UI {

class ICorporationCardView {
public:
    virtual ~ICorporationCardView() = default;
    virtual void Initialize(ECorporationType corporation) = 0;
};

class IPlayerCardsPageView {
public:
    virtual ~IPlayerCardsPageView() = default;
    virtual bool IsViewingOndrelCardsDuringAction() const = 0;
};

}  // namespace UI
