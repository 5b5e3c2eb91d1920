// The solwend program's modes once its options are read: the one-shot renders, and the running program (in a
// window, unattended, or driven by a script, the autoplay or the monkey).
#pragma once

#include <optional>

#include "main/ProgramOptions.h"

namespace program {

// Runs the mode that renders or lists something and exits without the data folder (the gallery picture, the page
// list, card and icon sheets, a page's picture or text check); nothing when no such mode was asked for.
std::optional<int> RunRenderMode(const Options& options);
// Checks the options that only the running program reads, then runs it; the exit status.
int RunProgram(Options& options);

}  // namespace program
