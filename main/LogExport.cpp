/*
 * Stands in for a share sheet: the installed handler receives the log files' paths, copies the
 * files into a fresh numbered folder and shows the outcome in a pop-up. An empty folder path is
 * the sign of failure between the two functions.
 */
#include "main/LogExport.h"

#include <system_error>

#include "app/CoreApplicationDelegate.h"
#include "app/LocalizationInterface.h"
#include "engine/core/Application.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "ui/common/GenericPopup.h"

namespace AppStartup {

namespace fs = std::filesystem;

fs::path ExportLogFiles(const std::vector<std::string>& files)
{
    const fs::path root = fs::path(engine::Application::GetPersistentDataPath()) / "LogExports";
    // The overloads with an error code report failures through it and do not throw.
    std::error_code error;
    fs::path folder;
    // With folders 1 and 2 present the files go to 3. The loop ends at the first free number even
    // when that folder cannot be made, as the next ones would most likely fail too; the folder
    // then stays empty.
    for (int n = 1; n < 10000; ++n) {
        fs::path candidate = root / std::to_string(n);
        if (fs::exists(candidate, error)) continue;
        if (fs::create_directories(candidate, error)) folder = candidate;
        break;
    }
    if (folder.empty()) {
        Orvo::Log::Error("Log export: no folder could be made under " + root.string(),
                         Orvo::GameLogTags::CoreApplication);
        return {};
    }
    for (const std::string& file : files) {
        const fs::path from(file);
        // Files go in under their bare names, so of two with the same name from different folders
        // the later one stays.
        if (!fs::copy_file(from, folder / from.filename(), fs::copy_options::overwrite_existing, error)) {
            Orvo::Log::Error("Log export: " + from.string() + " could not be copied: " + error.message(),
                             Orvo::GameLogTags::CoreApplication);
            // The first failed copy ends the export; files copied before it remain in the folder.
            return {};
        }
    }
    Orvo::Log::Info("Log export: " + std::to_string(files.size()) + " files written to " + folder.string(),
                    Orvo::GameLogTags::CoreApplication);
    return folder;
}

void InstallLogExport()
{
    CorvaneNet::Foundation::CoreApplicationDelegate::NativeShare = [](const std::vector<std::string>& files) {
        const fs::path folder = ExportLogFiles(files);
        UI::GenericPopupInfo info;
        // The message is already localized and holds a path, whereas the title is passed as a text
        // key.
        info.MessageIsText = true;
        const std::string text =
            folder.empty() ? LocalizationInterface::GetLocalizedText("Menus/Options_ExportLogsFailed")
                           : Orvo::Format(LocalizationInterface::GetLocalizedText("Menus/Options_ExportLogsDone"),
                                          folder.string());
        UI::GenericPopup::Show(UI::EGenericPopupPreset::YesOnly, "Menus/Options_ExportLogs", text, info);
    };
}

}  // namespace AppStartup
