// The solwend program's command line: what each option sets, gathered in one place.
#pragma once

#include <string>

#include "foundation/ArgumentParser.h"
#include "main/OnlineSide.h"
#include "main/autoplay/Autoplay.h"

namespace program {

struct Options {
    long QuitAfterFrames = -1;
    bool Gallery = false;
    std::string Screenshot, Script;
    std::string PageName, PagePath, CardsFolder, IconSheetPath, CheckPageName;
    bool ListPages = false;
    bool ReportHits = false;
    int Width = 1280, Height = 720;
    bool SizeGiven = false;
    bool AutoplayHumans = false, Monkey = false;
    Autoplay::TableOptions Table;
    Autoplay::MonkeyOptions MonkeyOptions;
    AppStartup::OnlineAddress OnlineAddress;
    int NewGameSeats = 0, NewGameSeed = 0;
};

// Declares every option of the program, each writing into `options` (a few act at once: the menu seed, the
// analytics address, the log to resume).
void DeclareOptions(Orvo::ArgumentParser& args, Options& options);

}  // namespace program
