// The developer switches read when a seat of a game gets its agent: while the custom game set-up is on and the
// seats are handed to the AI (QV_GameInfo::s_DebugReplaceHumansByAI), every seat is an AI one, or, with the test
// switch too, a test seat that no agent plays. The custom set-up and the test parameters keep them up to date.
#pragma once

struct DeveloperSeats {
    static inline bool CustomGameOn = false;
    static inline bool ReplacedByTestAI = false;
};
