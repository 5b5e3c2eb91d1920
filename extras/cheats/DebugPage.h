// The developer page (Development builds only): the developer commands of the game's code in nine categories,
// each a button, a switch, a small form whose inputs follow the command's parameters, or a note; a command with a
// validator shows only while its validator holds. Commands are declared next to the code they run
// (DebugCommands::Declare); F12 opens and closes the page over whatever is shown.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "ui/common/PageBase.h"

namespace engine {
class CanvasGroup;
class Dropdown;
class InputField;
class Toggle;
}  // namespace engine

namespace Fennick::DebugModule {

enum class EDebugType : std::int32_t { Toggle = 0, Trigger = 1, Auto = 2, Comment = 3 };
enum class EDebugCategory : std::int32_t {
    MainMenu = 0,
    GameSetup = 1,
    Gameplay = 2,
    Cards = 3,
    Achievements = 4,
    Network = 5,
    Experimental = 6,
    AI = 7,
    Logs = 8
};

// One parameter of a form: a whole number, a decimal number, a word, a plain text (any characters, commas
// included), an on/off value or a choice from a list.
struct DebugParameter {
    enum class EKind { Number, Decimal, Text, Plain, Bool, Choice };
    std::string Name;
    EKind Kind = EKind::Number;
    // A choice's items, as the texts passed to the command; taken once, when the form is built.
    std::function<std::vector<std::string>()> List;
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
    static std::string CategoryName(EDebugCategory category);
    // "GameSetup" reads "Game Setup".
    static std::string CategoryTitle(EDebugCategory category);
    // Every command of the game's code, category by category in the page's order.
    static void DeclareGameCommands();
};

// The commands of the developer page itself: the time scale, the free camera and the game dumps.
class DebugPageCommands {
public:
    static constexpr float MIN_TIME_SCALE = 1.f / 64.f;
    static constexpr float MAX_TIME_SCALE = 64.f;
    static void AddTimeScale();
    static void RemoveTimeScale();
    static void ResetTimeScale();
    static void StartFreeCam();
    static void PrintGameInfoInLog();
    static void PrintGameDataInLog();
};

}  // namespace Fennick::DebugModule

namespace UI {

// One command on the page.
class DebugElement : public engine::MonoBehaviour {
public:
    const Fennick::DebugModule::DebugAttribute* Attribute = nullptr;
    std::vector<engine::InputField*> Inputs;
    std::vector<engine::Toggle*> Switches;
    // Per choice parameter, its list and the items it was built with.
    std::vector<engine::Dropdown*> Choices;
    std::vector<std::vector<std::string>> ChoiceItems;
    engine::Toggle* Toggle = nullptr;
    engine::Text* Result = nullptr;

    bool CanActivate() const { return !Attribute || !Attribute->Validate || Attribute->Validate(); }
    // The form's values, in parameter order.
    std::vector<std::string> Values() const;
    std::string InvokeMethod(const std::vector<std::string>& values) const;
};

// The frame rate, counted over each second of real time; shown only while switched on.
class DebugFPSCounter : public engine::MonoBehaviour {
public:
    engine::Text* FPSText = nullptr;
    engine::CanvasGroup* Group = nullptr;

    void ToggleFPSCounter(bool value) { ForceFPSToggle(value); }
    void ForceFPSToggle(bool value);
    bool IsFPSActive() const;
    // The first live counter.
    static DebugFPSCounter* First();

protected:
    void Update() override;

private:
    int m_Frames = 0;
    float m_Seconds = 0.f;
};

class DebugPage : public PageBase {
public:
    static DebugPage* Build(engine::Transform* parent);

    engine::GameObject* DebugPanel = nullptr;
    engine::RectTransform* DebugElementsContainer = nullptr;
    engine::Text* CategoryTitleText = nullptr;
    engine::Text* DebugBtnText = nullptr;
    engine::Text* TimeScaleText = nullptr;
    engine::Text* UIStackText = nullptr;
    engine::Text* MouseHoverInformation = nullptr;
    DebugFPSCounter* FPS = nullptr;
    int m_CurrentCategory = 0;
    bool m_DebugIsActive = false;
    // The time scale the page last applied or saw.
    float CurrentTimeScale = 1.f;

    // The first live developer page.
    static DebugPage* First();
    // Clamped to 1/64..64, asked of the time manager in the page's name.
    void SetTimeScale(float timeScale);
    // The status line shows the time scale; nothing is asked of the time manager.
    void ShowTimeScale(float timeScale);
    void SetFPSBaseToggle(bool value)
    {
        if (FPS) FPS->ForceFPSToggle(value);
    }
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
    void ShowPageStack();
    void ShowMouseHover();
    // The names of the object's ancestors and its own, joined by "/".
    static std::string ScenePath(const engine::GameObject* object);

    std::set<Fennick::DebugModule::EDebugCategory> m_InitializedCategories;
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
