// What the solwend program checks and reports around its start: option values, the data folder, the display.
#pragma once

#include <string>

#include "foundation/ArgumentParser.h"

namespace program {

// The single-dash switches of the unattended developer runs, passed through to the code that reads them.
void DeclareDeveloperSwitches(Orvo::ArgumentParser& args);
// The end of the help: the data folder, running without a display, quitting.
std::string DataFolderNote();

// Handlers' checks: an empty text when the value is accepted.
std::string FrameCount(const std::string& text, long& frames);
std::string ScreenshotPathProblem(const std::string& path);
std::string ScriptFileProblem(const std::string& path);

// Renders the gallery screenshots and says where they went; the exit status.
int RunScreenshot(const std::string& path);
// Says whether a picture's file was written (status 0) or not (1); other statuses have said why already.
int ReportPicture(int status, const std::string& path);
// False, with the reason and the remedy on the standard error, when the data folder cannot be used.
bool CheckDataFolder();
// Status lines once the presentation has started: where the log goes and, without a window, how to quit.
void ReportPresentation(bool windowStarted, bool quitsByItself);

}  // namespace program
