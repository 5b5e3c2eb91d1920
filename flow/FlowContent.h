// The game-flow classes that content files may name: states, machines, phases, transitions and conditions.
#pragma once

class ContentRegistry;

// Registers the flow's content classes (after the model's); safe to call more than once.
void RegisterFlowContent(ContentRegistry& registry);
void RegisterFlowContent();
