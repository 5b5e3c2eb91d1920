/*
 * Attaches a TutorialButton component to the page buttons named in a table, giving each its kind,
 * its keep flag and, inside a player's tab, its player. MarkPage looks up the page, collects its
 * buttons and takes the first table row that fits each one. The component itself records that a
 * button is done, so the page can be marked again without doubling anything.
 */
#include "extras/tutorial/TutorialButtonMarkers.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "ui/common/UIManager.h"

namespace Fennick::TutorialModule {

const std::vector<TutorialButtonMark>& TutorialButtonMarkers::Marks()
{
    using T = ETutorialButtonType;
    // Rows that leave out the last value get AlwaysKeep false. Rows for the same object name are
    // told apart by Parent, as with "UseButton", and an empty Parent accepts any parent. Names
    // must equal the object names exactly, so renaming an object means changing its row too.
    static const std::vector<TutorialButtonMark> marks = {
        {EPage::HUDPage, "EndTurnButton", "", T::PlayerTabSkipTurnButton},
        {EPage::HUDPage, "StandardProjectsButton", "", T::StandardProjectTopButton},
        {EPage::HUDPage, "MilestonesButton", "", T::MilestoneTopButton},
        {EPage::HUDPage, "AwardsButton", "", T::AwardTopButton},
        {EPage::HUDPage, "HeatConversion", "", T::P_Tray_HeatConvertion},
        {EPage::HUDPage, "PlantConversion", "", T::P_Tray_PlantConvertion},
        {EPage::HUDPage, "LogButton", "", T::P_Tray_Logger},
        {EPage::HUDPage, "HandCards", "", T::P_Tray_PlayerCards},
        {EPage::HUDPage, "MenuButton", "", T::Default, true},
        {EPage::ActionPopup, "UseButton", "StandardProject_City", T::CityStandardProject},
        {EPage::ActionPopup, "UseButton", "StandardProject_Greenery", T::GreeneryStandardProject},
        {EPage::ActionPopup, "UseButton", "StandardProject_Aquifer", T::OceanStandardProject},
        {EPage::ActionPopup, "UseButton", "StandardProject_PowerPlant", T::PowerPlantStandardProject},
        {EPage::ActionPopup, "UseButton", "StandardProject_Asteroid", T::AsteroidStandardProject},
        {EPage::ActionPopup, "UseButton", "StandardProject_SellPatents", T::SellPatentStandardProject},
        {EPage::ActionPopup, "UseButton", "StandardProject_AirScrapping", T::AirScrappingStandardProject},
        {EPage::GenericPopup, "YesButton", "", T::GenericPopupButton, true},
        {EPage::GenericPopup, "NoButton", "", T::GenericPopupButton, true},
        {EPage::GenericPopup, "OkButton", "", T::GenericPopupButton, true},
        {EPage::CorporationSelectionPopup, "SelectButton", "", T::SelectCorporation},
        {EPage::CardSelectionPage, "DoneButton", "", T::BuyCards},
    };
    return marks;
}

// Returns the number of buttons marked by this call. It is 0 when the UI manager, the page or its
// object is missing, and also when a second call finds nothing new.
int TutorialButtonMarkers::MarkPage(EPage page)
{
    UI::UIManager* pages = UI::UIManager::Instance();
    Orvo::UIPageBase* instance = pages ? pages->GetPage(page) : nullptr;
    if (!instance || !instance->GetGameObject()) return 0;
    std::vector<engine::Button*> buttons;
    instance->GetGameObject()->GetComponentsInChildren(buttons, true);
    int marked = 0;
    for (engine::Button* button : buttons) {
        engine::GameObject* object = button->GetGameObject();
        // Any existing TutorialButton is left untouched, even if its values differ from the
        // table's.
        if (object->GetComponent<TutorialButton>()) continue;
        for (const TutorialButtonMark& mark : Marks()) {
            if (mark.Page != page || mark.Name != object->GetName()) continue;
            engine::Transform* parent = object->GetTransform()->GetParent();
            if (!mark.Parent.empty() && (!parent || parent->GetGameObject()->GetName() != mark.Parent)) continue;
            auto* marker = object->AddComponent<TutorialButton>();
            marker->ButtonType = mark.ButtonType;
            marker->AlwaysKeep = mark.AlwaysKeep;
            // Climbs from the button's direct parent to the nearest player tab. "Tab_Player_" is
            // 11 characters long, so "Tab_Player_3" gives PlayerId 3. With no such tab above it,
            // the marker keeps its default player.
            for (engine::Transform* parent = object->GetTransform()->GetParent(); parent;
                 parent = parent->GetParent()) {
                const std::string& name = parent->GetGameObject()->GetName();
                if (name.rfind("Tab_Player_", 0) != 0) continue;
                marker->PlayerId = std::atoi(name.c_str() + 11);
                break;
            }
            ++marked;
            break;
        }
    }
    return marked;
}

}  // namespace Fennick::TutorialModule
