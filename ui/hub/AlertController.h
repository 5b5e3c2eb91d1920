// The online layer's one modal alert: an optional title and message and at most two buttons, each with a style and
// an optional callback. Asking for a second alert refills the first. The alert survives scene loads and destroys
// itself when dismissed, after its fade-out. Its buttons are disabled while an online game loads; it is hidden
// during a local game and while the main menu is stacked.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Selectable.h"

namespace CorvaneNet::UserInterface {

enum class ButtonStyle { Default = 0, Cancel = 1, Destructive = 2 };

class AlertControllerButton : public engine::MonoBehaviour {
public:
    struct FullSpriteState {
        engine::Color idle = engine::Color::White();
        bool set = false;
    };
    FullSpriteState defaultSprites, cancelSprites, destructiveSprites;
    ButtonStyle Style() const { return _style; }
    void SetStyle(ButtonStyle style);

protected:
    void Awake() override;
    void OnEnable() override { Apply(); }

private:
    void Apply();
    ButtonStyle _style = ButtonStyle::Default;
    engine::WeakRef<engine::Button> _button;
};

class AlertController : public engine::MonoBehaviour {
public:
    struct InterfaceReferences {
        engine::WeakRef<engine::RectTransform> header, content;
        engine::WeakRef<engine::Text> titleLabel, messageLabel;
        std::vector<engine::WeakRef<engine::Button>> buttons;
    };
    struct ButtonAction {
        std::string title;
        ButtonStyle style = ButtonStyle::Default;
        std::function<void()> action;
    };

    InterfaceReferences _ui;
    engine::WeakRef<engine::GameObject> m_container;

    // The one alert, filled with the texts and no button.
    static AlertController* InstantiateAlertController(const std::string& title, const std::string& message);
    static void DismissAlertController();
    static AlertController* Current();

    engine::Text* TitleLabel() const { return _ui.titleLabel.Get(); }
    engine::Text* MessageLabel() const { return _ui.messageLabel.Get(); }
    // At most two per fill: a third throws std::out_of_range and changes nothing.
    void AddAction(const std::string& title, ButtonStyle style, std::function<void()> action);
    void Dismiss(std::function<void()> action = {});
    // The button an action takes: the first action the first button, the second the second.
    engine::Button* ButtonOfAction(std::size_t index) const;
    void CheckAlertControllerUse();

protected:
    void Awake() override;
    void Update() override { CheckAlertControllerUse(); }
    void OnDestroy() override;

private:
    void Fill(const std::string& title, const std::string& message);
    std::vector<ButtonAction> m_Actions;
    int m_Fill = 0;
    bool m_Dismissing = false;
    static AlertController* s_Current;
};

}  // namespace CorvaneNet::UserInterface
