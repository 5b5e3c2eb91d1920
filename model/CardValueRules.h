// The value rules the card actions refuse when they run, checked on the authored card instead: a steal takes
// (its value is not positive), a tag-count action needs at least one tag, and a multiplier counts in positive
// steps. Nested actions (choices, spend-to-gain, lists, gained actions of effects) are checked too.
#pragma once

#include <vector>

struct ContentDiagnostic;
class QV_CardData;

void CheckCardValueRules(const QV_CardData& card, std::vector<ContentDiagnostic>& problems);
