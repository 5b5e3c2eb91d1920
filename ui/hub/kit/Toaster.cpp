/*
 * Shows a message or a caller's own content in a panel that can fit its size to what it holds. An
 * Init call fills the panel and picks the kind of content, and ComputePreferredSize derives the
 * size from that choice. OnToasterRequiresDimensionUpdate tells listeners that a resized font or
 * changed custom content has made the last computed size stale. Dismissal goes through
 * ToasterController, while FadeOut only lowers the opacity and reports when it is done.
 * BuildTemplate creates the object tree whose offsets the sizing code reads back as margins.
 */
#include "ui/hub/kit/Toaster.h"

#include <cfloat>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/YieldInstruction.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "foundation/Log.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/hub/kit/Focusable.h"
#include "ui/hub/kit/ToasterController.h"

namespace CorvaneNet::UserInterface {

using Preferences = DisplayPreferences;

void Toaster::Awake()
{
    // Remembers the message's top offset before Init can move it into the title's band; Init needs
    // this value to put it back.
    if (_messageLabel) m_MessageTop = _messageLabel->GetRectTransform()->GetOffsetMax().y;
    // The handlers hold a weak reference, so a click that arrives after this component is gone
    // does nothing.
    engine::WeakRef<Toaster> self(this);
    if (auto* body = GetComponent<engine::Button>())
        body->OnClick().Subscribe([self] {
            if (self) self->OnToasterContentClicked();
        });
    if (engine::Button* close = _closeButton.Get())
        close->OnClick().Subscribe([self] {
            if (self) self->OnCloseButtonClicked();
        });
    // Moves the list into the map that ComputePreferredSize searches; if a mode is listed twice,
    // the later entry wins.
    for (const DisplayModeDefaultSize& entry : _displayModeDefaultSizes)
        _displayModeToDefaultSize[entry.displayMode] = entry.defaultSize;
    _displayModeDefaultSizes.clear();
}

void Toaster::Start()
{
    if (ResponsiveFont* font = GetResponsiveFont()) {
        engine::WeakRef<Toaster> self(this);
        // Another font size wraps the text differently, so the height computed earlier no longer
        // fits.
        font->OnFontIsResized.Subscribe([self] {
            if (self) self->OnToasterRequiresDimensionUpdate.Raise(self.Get());
        });
    }
}

ResponsiveFont* Toaster::GetResponsiveFont()
{
    // Looked up on first use and kept; a label without the component gives null, and the search is
    // repeated on the next call.
    if (!_responsiveFont && _messageLabel) _responsiveFont = _messageLabel->GetComponent<ResponsiveFont>();
    return _responsiveFont.Get();
}

void Toaster::Init(const std::string& title, const std::string& message, bool showCloseButton, bool adaptSizeToContent)
{
    _contentType = ContentType::Message;
    _adaptSizeToContent = adaptSizeToContent;
    _message = message;
    if (engine::Text* t = _titleLabel.Get()) {
        t->GetGameObject()->SetActive(!title.empty());
        t->SetText(title);
    }
    if (engine::Text* m = _messageLabel.Get()) {
        m->GetGameObject()->SetActive(!message.empty());
        m->SetText(message);
        // Without a title the message takes the title's band.
        engine::RectTransform* r = m->GetRectTransform();
        engine::Vector2 max = r->GetOffsetMax();
        engine::RectTransform* titleRect = _titleLabel ? _titleLabel->GetRectTransform() : nullptr;
        // With the template's offsets the top is -10 without a title and -38 with one. It is
        // written on each call, so a later message with a title gets its normal place again.
        max.y = title.empty() && titleRect ? titleRect->GetOffsetMax().y : m_MessageTop;
        r->SetOffsetMax(max);
    }
    if (engine::Button* b = _closeButton.Get()) b->GetGameObject()->SetActive(showCloseButton);
    if (engine::RectTransform* c = _customContentContainer.Get()) c->GetGameObject()->SetActive(false);
}

void Toaster::Init(engine::RectTransform* customContent, bool showCloseButton)
{
    _contentType = ContentType::Custom;
    // Custom content is sized by its own rectangle, so the default sizes serve only as a fallback
    // when the container is missing.
    _adaptSizeToContent = true;
    _customContent = customContent;
    if (engine::Text* t = _titleLabel.Get()) t->GetGameObject()->SetActive(false);
    if (engine::Text* m = _messageLabel.Get()) m->GetGameObject()->SetActive(false);
    if (engine::Button* b = _closeButton.Get()) b->GetGameObject()->SetActive(showCloseButton);
    if (engine::RectTransform* c = _customContentContainer.Get()) c->GetGameObject()->SetActive(true);
    if (customContent) {
        customContent->SetParent(_customContentContainer.Get(), false);
        // Measured after the move under the container, since a rectangle's size can depend on its
        // parent. Update compares against this value.
        _customContentReferenceSize = customContent->GetSize();
    }
}

// Polls the custom content's size each frame. The new size is stored before the event is raised,
// so a handler that calls ComputePreferredSize gets the current value, and one change raises one
// event.
void Toaster::Update()
{
    if (_contentType != ContentType::Custom || !_customContent) return;
    engine::Vector2 size = _customContent->GetSize();
    if (size.x != _customContentReferenceSize.x || size.y != _customContentReferenceSize.y) {
        _customContentReferenceSize = size;
        OnToasterRequiresDimensionUpdate.Raise(this);
    }
}

// Returns the default size of the current display mode, or _defaultSize for a mode without an
// entry, unless the panel adapts to its content. Adapting adds the margins around the content: the
// offsets from the upper right corner are negative, so subtracting them enlarges the result. With
// the template's container, 300 by 100 content gives 356 by 124.
engine::Vector2 Toaster::ComputePreferredSize()
{
    DisplayMode mode = Preferences::Current().GetInterfaceDisplayMode();
    auto it = _displayModeToDefaultSize.find(mode);
    engine::Vector2 size = it != _displayModeToDefaultSize.end() ? it->second : _defaultSize;
    if (!_adaptSizeToContent) return size;
    if (_contentType == ContentType::Custom) {
        engine::RectTransform* c = _customContentContainer.Get();
        if (!c) return size;
        engine::Vector2 min = c->GetOffsetMin(), max = c->GetOffsetMax();
        return {_customContentReferenceSize.x + min.x - max.x, _customContentReferenceSize.y + min.y - max.y};
    }
    engine::Text* label = _messageLabel.Get();
    if (!label) return size;
    // Sets the mode's font size before measuring, so the height belongs to the current mode.
    // Adding 0.5 rounds to the nearest whole size: 15.6 becomes 16.
    if (ResponsiveFont* font = GetResponsiveFont())
        label->fontSize = static_cast<int>(font->FontSizeForDisplayMode(mode) + 0.5f);
    engine::RectTransform* r = label->GetRectTransform();
    engine::Vector2 min = r->GetOffsetMin(), max = r->GetOffsetMax();
    // The width stays fixed and only the height follows the text. In the regular mode 400 - 16 -
    // 44 leaves 340 for wrapping; 60 units of text under a title then give 400 by 110, as 12 and
    // 38 are added back.
    float textWidth = size.x - min.x + max.x;
    float preferredHeight = label->LayoutFor(textWidth).height;
    return {textWidth + min.x - max.x, preferredHeight + min.y - max.y};
}

void Toaster::Dismiss() { ToasterController::DismissToaster(this); }

void Toaster::DismissAfter(float seconds) { StartCoroutine(DismissLater(seconds)); }

engine::Task Toaster::DismissLater(float seconds)
{
    co_await engine::WaitForSeconds(seconds);
    Dismiss();
}

void Toaster::FadeOut(std::function<void()> completion)
{
    m_Fading = true;
    // If no valid coroutine comes back, completion is called here, so a caller waiting for the end
    // of the fade still gets it.
    if (!StartCoroutine(FadeOutTask(completion)).IsValid() && completion) completion();
}

engine::Task Toaster::FadeOutTask(std::function<void()> completion)
{
    engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
    if (!group) {
        Orvo::Log::Warning("FadeOut requires a CanvasGroup", this);
        if (completion) completion();
        co_return;
    }
    group->alpha = 1.f;
    // Opacity lost per second: a duration of 0.5 gives 2, so a 0.1 second frame takes off 0.2. A
    // duration of zero or less avoids the division and ends the fade at the first step with any
    // elapsed time.
    float rate = fadeDuration > 0.f ? 1.f / fadeDuration : FLT_MAX;
    while (group->alpha > 0.f) {
        group->alpha -= engine::Time::GetDeltaTime() * rate;
        co_await engine::WaitForFrame{};
    }
    if (completion) completion();
}

void Toaster::OnDestroy() { OnToasterWillBeRemoved.Raise(this); }

// Points the clone's references at its own copies of the child objects; otherwise its Init would
// write into the original's labels. The font is cleared so that GetResponsiveFont finds the
// clone's own, and custom content is not carried over.
void Toaster::OnCloned(const engine::Component& original, const engine::CloneMap& map)
{
    engine::MonoBehaviour::OnCloned(original, map);
    _titleLabel = map.Remap(_titleLabel.Raw());
    _messageLabel = map.Remap(_messageLabel.Raw());
    _closeButton = map.Remap(_closeButton.Raw());
    _customContentContainer = map.Remap(_customContentContainer.Raw());
    _responsiveFont.Reset();
    _customContent.Reset();
}

void Toaster::BuildTemplate(engine::GameObject& root)
{
    using UI::UIDataSets;
    namespace F = engine::UiFactory;
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({400.f, 96.f});
    root.AddComponent<engine::CanvasGroup>();
    auto* panel = root.AddComponent<engine::Image>();
    panel->color = UIDataSets::Color("Surface/Panel");
    panel->shape = engine::Image::Shape::RoundedRectangle;
    panel->cornerRadius = 10.f;
    panel->outlineColor = UIDataSets::Color("Surface/PanelLight");
    panel->outlineWidth = 1.f;
    auto* body = root.AddComponent<engine::Button>();
    body->targetGraphic = panel;
    body->colors.highlightedColor = engine::Color::White();
    auto* toaster = root.AddComponent<Toaster>();

    engine::Text* title = F::CreateText(rect, "", 17, UIDataSets::Color("Text/Primary"));
    title->fontStyle = engine::Text::FontStyle::Bold;
    title->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
    title->ellipsis = true;
    title->GetGameObject()->SetName("Title");
    engine::RectTransform* t = title->GetRectTransform();
    t->SetAnchors({0.f, 1.f}, {1.f, 1.f});
    t->SetPivot({0.5f, 1.f});
    // The title's band runs from 10 to 34 units below the top edge, and the message starts 4 units
    // under it. The 44 units on the right clear the close button, which takes 28 plus a margin of
    // 8.
    t->SetOffsetMin({16.f, -34.f});
    t->SetOffsetMax({-44.f, -10.f});

    engine::Text* message = F::CreateText(rect, "", 15, UIDataSets::Color("Text/Muted"));
    message->GetGameObject()->SetName("Message");
    engine::RectTransform* m = message->GetRectTransform();
    m->Stretch();
    m->SetOffsetMin({16.f, 12.f});
    m->SetOffsetMax({-44.f, -38.f});
    auto* font = message->GetGameObject()->AddComponent<ResponsiveFont>();
    // A small window draws a canvas unit smaller: the text takes more units there to stay readable.
    font->smallFontSize = 16.f;
    font->regularFontSize = 15.f;
    font->bigFontSize = 15.f;

    engine::Button* close = F::CreateButton(rect, "\u00D7");
    close->GetGameObject()->SetName("Close");
    close->GetGameObject()->AddComponent<Focusable>();
    if (auto* image = close->GetComponent<engine::Image>()) image->color = UIDataSets::Color("Surface/PanelLight");
    F::Place(dynamic_cast<engine::RectTransform*>(close->GetTransform()), 0.f, 0.f, 28.f, 28.f);
    auto* c = dynamic_cast<engine::RectTransform*>(close->GetTransform());
    // Pins the button to the upper right corner, 8 units in from both edges, so it stays there
    // when the panel is resized.
    c->SetAnchors({1.f, 1.f}, {1.f, 1.f});
    c->SetPivot({1.f, 1.f});
    c->SetAnchoredPosition({-8.f, -8.f});

    engine::RectTransform* container = F::CreateRect("CustomContent", rect);
    container->Stretch();
    container->SetOffsetMin({12.f, 12.f});
    container->SetOffsetMax({-44.f, -12.f});

    toaster->_titleLabel = title;
    toaster->_messageLabel = message;
    toaster->_closeButton = close;
    toaster->_customContentContainer = container;
    toaster->_defaultSize = {400.f, 96.f};
    // For an adapting message only the width of these sizes counts, as the line width for
    // wrapping; the height applies when adapting is off.
    toaster->_displayModeDefaultSizes = {
        {DisplayMode::Small, {360.f, 90.f}}, {DisplayMode::Regular, {400.f, 96.f}}, {DisplayMode::Big, {420.f, 100.f}}};
}

}  // namespace CorvaneNet::UserInterface
