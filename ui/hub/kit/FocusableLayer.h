// A group of focusable controls, usually the root of a dialog: a modal layer hides the layers below it from
// keyboard and controller navigation, and a layer can carry a back action run by the cancel button.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"

namespace CorvaneNet::UserInterface {

class Focusable;

class FocusableLayer : public engine::MonoBehaviour {
public:
    bool modal = true;
    engine::Event<> OnBackAction;

    void RegisterFocusable(Focusable* focusable);
    void UnRegisterFocusable(Focusable* focusable);
    // The registered controls, in registration order.
    std::vector<Focusable*> Focusables() const;
    bool HasBackAction() const { return !OnBackAction.Empty(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::WeakRef<Focusable>> _focusables;
};

}  // namespace CorvaneNet::UserInterface
