// The value rules the card actions refuse when they run, checked on the authored card instead: a steal takes
// (its value is not positive); a tag-count action or effect needs at least one tag, and the action gains only
// resources, cards or rating; a multiplier counts a source it knows in positive steps; a card resource put on the card
// itself needs a card that holds it.
// Nested actions (choices, spend-to-gain, lists, gained actions and lists of effects) are checked too.
#pragma once

#include <vector>

struct ContentDiagnostic;
class QV_CardData;

void CheckCardValueRules(const QV_CardData& card, std::vector<ContentDiagnostic>& problems);
