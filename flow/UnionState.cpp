/*
 * Drives the listed states in step, skipping null entries; End runs in the order of Begin, not
 * reversed.
 */
#include "flow/UnionState.h"

void UnionState::Begin(IServiceProvider* provider)
{
    for (const auto& state : States)
        if (state) state->Begin(provider);
}

void UnionState::Update()
{
    for (const auto& state : States)
        if (state) state->Update();
}

void UnionState::End()
{
    for (const auto& state : States)
        if (state) state->End();
}
