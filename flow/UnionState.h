// A game-flow state that runs several states side by side: each call is passed on to every one of them.
#pragma once

#include <memory>
#include <vector>

#include "flow/USerializableState.h"

class UnionState : public USerializableState {
    SOLWEND_CONTENT_CLASS(UnionState)
public:
    // Configuration: the states run together, called in list order.
    std::vector<std::shared_ptr<USerializableState>> States;

    void Begin(IServiceProvider* provider) override;
    void Update() override;
    void End() override;
};
