// The desktop's log export: it has no share sheet, so the shared log files are copied into a new folder
// "LogExports/<n>" of the data folder, and a pop-up tells the user where they are.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace AppStartup {

// Copies the files into the first free "LogExports/<n>" folder under the data folder; the folder, or empty
// (logged) when nothing could be written.
std::filesystem::path ExportLogFiles(const std::vector<std::string>& files);

// Makes the log export of the options page copy the files and tell where they went.
void InstallLogExport();

}  // namespace AppStartup
