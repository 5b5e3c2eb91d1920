// One toast: a small panel with a title and a message, or custom content given by the caller, an optional close
// button, a size that follows the display mode and the content, and a fade-out when it goes. The toaster
// controller places, stacks and dismisses toasts; a toast knows nothing of positions.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Selectable.h"
#include "ui/hub/kit/DisplayPreferences.h"
#include "ui/hub/kit/ResponsiveFont.h"

namespace CorvaneNet::UserInterface {

class Toaster : public engine::MonoBehaviour {
public:
    using DisplayMode = DisplayPreferences::DisplayMode;
    struct DisplayModeDefaultSize {
        DisplayMode displayMode = DisplayMode::Unknown;
        engine::Vector2 defaultSize;
    };
    enum class ContentType { Message = 0, Custom = 1 };

    engine::WeakRef<engine::Text> _titleLabel;
    engine::WeakRef<engine::Text> _messageLabel;
    engine::WeakRef<engine::Button> _closeButton;
    engine::WeakRef<engine::RectTransform> _customContentContainer;
    engine::Vector2 _defaultSize{400.f, 96.f};
    std::vector<DisplayModeDefaultSize> _displayModeDefaultSizes;
    float fadeDuration = 0.15f;

    engine::Event<Toaster*> OnToasterClicked;
    engine::Event<Toaster*> OnToasterRequiresDimensionUpdate;
    engine::Event<Toaster*> OnToasterWillBeRemoved;

    // Message form: an empty title or message hides its label.
    void Init(const std::string& title, const std::string& message, bool showCloseButton, bool adaptSizeToContent);
    // Custom form: the content moves into the content area and the size follows it.
    void Init(engine::RectTransform* customContent, bool showCloseButton);
    engine::Vector2 ComputePreferredSize();
    // Asks the toaster controller to dismiss this toast.
    void Dismiss();
    void OnCloseButtonClicked() { Dismiss(); }
    void OnToasterContentClicked() { OnToasterClicked.Raise(this); }
    // Dismisses the toast after that many seconds (scaled time) unless it went before.
    void DismissAfter(float seconds);
    // Fades from opaque to clear over fadeDuration, then calls completion.
    void FadeOut(std::function<void()> completion);
    ResponsiveFont* GetResponsiveFont();
    ContentType GetContentType() const { return _contentType; }
    bool IsFadingOut() const { return m_Fading; }

    // The toast template of the kit's skin: a panel with title, message (with its responsive font), close
    // button, custom content area and the canvas group the fade needs; sizes per display mode.
    static void BuildTemplate(engine::GameObject& root);
    void OnCloned(const engine::Component& original, const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Task FadeOutTask(std::function<void()> completion);
    engine::Task DismissLater(float seconds);

    std::map<DisplayMode, engine::Vector2> _displayModeToDefaultSize;
    ContentType _contentType = ContentType::Message;
    bool _adaptSizeToContent = false;
    std::string _message;
    engine::WeakRef<engine::RectTransform> _customContent;
    engine::Vector2 _customContentReferenceSize;
    engine::WeakRef<ResponsiveFont> _responsiveFont;
    bool m_Fading = false;
    float m_MessageTop = 0.f;  // the message's top offset below a title
};

}  // namespace CorvaneNet::UserInterface
