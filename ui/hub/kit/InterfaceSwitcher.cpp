/*
 * Polls the keyboard each frame and turns debug key presses into a change of display mode or
 * language. SetXliffFiles builds the list that the function keys index; a mode key ends the
 * frame's work before they are read.
 */
#include "ui/hub/kit/InterfaceSwitcher.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "ui/hub/kit/KeyCombinationChecker.h"
#include "ui/hub/kit/DisplayPreferences.h"

namespace CorvaneNet::UserInterface {

using engine::Input;
using engine::KeyCode;
using Preferences = DisplayPreferences;

void InterfaceSwitcher::SetXliffFiles(const std::vector<Foundation::Localization::TextAsset>& xliffFiles)
{
    _languages.clear();
    for (const auto& file : xliffFiles) {
        Language l = Foundation::Localization::XliffUtility::GetXliffTargetLangFromXml(file.text);
        // Documents that share a target language take one place, so the keys count distinct
        // languages rather than files.
        if (std::find(_languages.begin(), _languages.end(), l) == _languages.end()) _languages.push_back(l);
    }
}

void InterfaceSwitcher::Update()
{
    if (!KeyCombinationChecker::IsDebugKeyCombination()) return;
    if (Input::GetKeyDown(KeyCode::S))
        return Preferences::Current().SetInterfaceDisplayMode(Preferences::DisplayMode::Small);
    if (Input::GetKeyDown(KeyCode::R))
        return Preferences::Current().SetInterfaceDisplayMode(Preferences::DisplayMode::Regular);
    if (Input::GetKeyDown(KeyCode::B))
        return Preferences::Current().SetInterfaceDisplayMode(Preferences::DisplayMode::Big);
    if (_languages.empty() || !localizationManager) return;
    // Keys past the end choose the last language: with three languages, F3 to F9 all give index 2.
    // The cast relies on F1 to F9 having consecutive codes.
    for (int i = 0; i < 9; ++i)
        if (Input::GetKeyDown(static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + i)))
            localizationManager->SetCurrentLanguage(
                _languages[static_cast<std::size_t>(std::min(i, static_cast<int>(_languages.size()) - 1))]);
}

}  // namespace CorvaneNet::UserInterface
