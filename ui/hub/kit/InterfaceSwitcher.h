// A developer switch of the online layer: while Ctrl+Alt are held, S, R and B set the display mode to Small,
// Regular and Big, and F1 to F9 choose the languages of the online layer's XLIFF documents in file order.
#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "online/services/LocalizationManager.h"

namespace CorvaneNet::UserInterface {

class InterfaceSwitcher : public engine::MonoBehaviour {
public:
    using Language = Foundation::Localization::Language;

    // The online layer's text service and its XLIFF documents (set by the online root).
    Foundation::Localization::LocalizationManager* localizationManager = nullptr;
    void SetXliffFiles(const std::vector<Foundation::Localization::TextAsset>& xliffFiles);
    const std::vector<Language>& Languages() const { return _languages; }

protected:
    void Update() override;

private:
    std::vector<Language> _languages;
};

}  // namespace CorvaneNet::UserInterface
