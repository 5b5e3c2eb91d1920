// The developer page (Development builds only): the developer commands of the game's code in nine categories,
// each a button, a switch, a small form whose inputs follow the command's parameters, or a note; a command with a
// validator shows only while its validator holds. Commands are declared next to the code they run
// (DebugCommands::Declare); F12 opens and closes the page over whatever is shown.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "ui/common/PageBase.h"

namespace engine {
class InputField;
class Toggle;
}  // namespace engine

namespace Fennick::DebugModule {

enum class EDebugType : std::int32_t { Toggle = 0, Trigger = 1, Auto = 2, Comment = 3 };
enum class EDebugCategory : std::int32_t { MainMenu = 0, GameSetup = 1, Gameplay = 2, Cards = 3, Achievements = 4, Network = 5, Experimental = 6, AI = 7, Logs = 8 };

// One parameter of a form: a whole number, a text, an on/off value or a choice of names.
struct DebugParameter {
    enum class EKind { Number, Text, Bool, Choice };
    std::string Name;
    EKind Kind = EKind::Number;
    std::vector<std::string> Choices;
};

struct DebugAttribute {
    EDebugType m_Type = EDebugType::Auto;
    EDebugCategory m_Category = EDebugCategory::MainMenu;
    std::string Title;
    bool DefaultToggleValue = false;
    // A switch's current state; none: the last state set.
    std::function<bool()> ToggleValueFunctionGetter;
    // Runs the command with the form's values (texts, in parameter order; a switch passes "true" or "false");
    // its answer, when not empty, shows under the form.
    std::function<std::string(const std::vector<std::string>&)> Method;
    std::vector<DebugParameter> Parameters;
    // Shown only while this holds; none: always.
    std::function<bool()> Validate;
};

class DebugCommands {
public:
    static void Declare(DebugAttribute attribute);
    static const std::vector<DebugAttribute>& All();
    static std::vector<const DebugAttribute*> Of(EDebugCategory category);
    // "GameSetup" reads "Game Setup".
    static std::string CategoryTitle(EDebugCategory category);
    // Every command of the game's code: the custom game set-up, the cheats, the achievements.
    static void DeclareGameCommands();
};

}  // namespace Fennick::DebugModule


namespace UI {

// One command on the page.
class DebugElement : public engine::MonoBehaviour {
public:
    const Fennick::DebugModule::DebugAttribute* Attribute = nullptr;
    std::vector<engine::InputField*> Inputs;
    std::vector<engine::Toggle*> Switches;
    engine::Toggle* Toggle = nullptr;
    engine::Text* Result = nullptr;

    bool CanActivate() const { return !Attribute || !Attribute->Validate || Attribute->Validate(); }
    // The form's values, in parameter order.
    std::vector<std::string> Values() const;
    std::string InvokeMethod(const std::vector<std::string>& values) const;
};

class DebugPage : public PageBase {
public:
    static DebugPage* Build(engine::Transform* parent);

    engine::GameObject* DebugPanel = nullptr;
    engine::RectTransform* DebugElementsContainer = nullptr;
    engine::Text* CategoryTitleText = nullptr;
    engine::Text* UIStackText = nullptr;
    int m_CurrentCategory = 0;
    bool m_DebugIsActive = false;
    std::map<Fennick::DebugModule::EDebugCategory, std::vector<DebugElement*>> m_DebugElements;

    void ChangeCategory(int previous, int next);
    void InitializeCategory(Fennick::DebugModule::EDebugCategory category);
    void OnDebugButtonTriggered();
    void OnLeftCategoryButtonTriggered();
    void OnRightCategoryButtonTriggered();
    // Shows or hides each element of the current category by its validator.
    void RefreshCategory();
    bool OnBackButtonClick() override { return false; }
    void SetSortingOrder(int stackPosition) override;

protected:
    void Update() override;

private:
    DebugElement* CreateElement(const Fennick::DebugModule::DebugAttribute& attribute);
    void Layout();
};

// F12 shows the developer page outside the page stack and opens or closes its panel.
class DebugPageOpener : public engine::MonoBehaviour {
public:
    static void Toggle();

protected:
    void Update() override;
};

// Declares the game's developer commands and registers the developer page.
void RegisterDebugPages();

}  // namespace UI
