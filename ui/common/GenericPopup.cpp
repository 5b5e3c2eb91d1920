/*
 * Shows modal messages through a single page, one at a time. A request is a closure that fills the
 * page: EnqueueOrShow runs it at once when the page is free and otherwise puts it in a shared
 * queue. A button press runs its callback, fades the page out and pops it from the UI manager's
 * stack. The handler subscribed in OnLoad hears that pop and fills the page from the next waiting
 * request, so the queue advances only while the page is loaded. The optional variants at the end
 * can answer Yes without showing anything.
 */
#include "ui/common/GenericPopup.h"

#include <exception>

#include "app/LocalizationInterface.h"
#include "app/ProgramShortcuts.h"
#include "engine/core/Time.h"
#include "engine/core/YieldInstruction.h"
#include "foundation/Log.h"
#include "ui/common/PageShortcuts.h"
#include "ui/common/PageView.h"
#include "ui/common/UIManager.h"

namespace UI {
namespace {
constexpr float kWindowWidth = 600.f;
constexpr float kWindowHeight = 340.f;

// The index is shared with the arrays in Build and RefreshDefaultLabels: 0 close, 1 Yes, 2 No,
// anything else OK. Reordering one of them without the others would put labels on the wrong
// buttons.
const char* DefaultLabelKey(int which)
{
    switch (which) {
    case 0: return "Menus/Popup_Close";
    case 1: return "Menus/Popup_Yes";
    case 2: return "Menus/Popup_No";
    default: return "Menus/Popup_Ok";
    }
}

// Accepts an object that is itself a button or merely contains one; null in gives null out.
engine::Button* ButtonOf(engine::GameObject* object)
{
    if (!object) return nullptr;
    if (auto* b = object->GetComponent<engine::Button>()) return b;
    return object->GetComponentInChildren<engine::Button>(true);
}
}  // namespace

// One record per preset, its flags in the order Yes, No, close. "Cancel" in a preset's name means
// the close button: YesCancel gives true, false, true. No preset switches the OK button on here.
std::vector<GenericPopupPresetData> GenericPopup::DefaultPresets()
{
    auto make = [](EGenericPopupPreset preset, bool yes, bool no, bool close) {
        GenericPopupPresetData d;
        d.Preset = preset;
        d.PopupData.UseDefaultYesButton = yes;
        d.PopupData.UseDefaultNoButton = no;
        d.PopupData.UseDefaultCloseButton = close;
        d.PopupData.GenericButtonPanelHeight = 0.f;
        return d;
    };
    return {make(EGenericPopupPreset::YesOnly, true, false, false),
            make(EGenericPopupPreset::NoOnly, false, true, false),
            make(EGenericPopupPreset::CancelOnly, false, false, true),
            make(EGenericPopupPreset::YesNo, true, true, false),
            make(EGenericPopupPreset::YesCancel, true, false, true),
            make(EGenericPopupPreset::NoCancel, false, true, true),
            make(EGenericPopupPreset::YesNoCancel, true, true, true),
            make(EGenericPopupPreset::NoButtons, false, false, false)};
}

// Creates the page and its whole widget tree, and fills the page's pointers as it goes. The
// default buttons start hidden, since SetData decides which of them a request shows.
GenericPopup* GenericPopup::Build(engine::Transform* parent)
{
    using namespace engine;
    auto* page = PageView::CreatePage<GenericPopup>(parent, "GenericPopup");
    Transform* root = page->GetTransform();
    page->PresetData = DefaultPresets();

    Image* dim = UiFactory::CreatePanel(root, "Dim", Color::FromBytes(0, 0, 0, 150), 0.f);
    dim->GetRectTransform()->Stretch();
    Image* window = PageView::CenteredPanel(root, "Window", kWindowWidth, kWindowHeight);
    Transform* w = window->GetTransform();

    RectTransform* titleBox = UiFactory::CreateRect("TitleContainer", w);
    // Both side margins are 24, so the title is 600 - 48 = 552 wide. It ends at 16 + 40 = 56, just
    // above the separator at 60.
    UiFactory::Place(titleBox, 24.f, 16.f, kWindowWidth - 48.f, 40.f);
    page->TitleContainer = titleBox->GetGameObject();
    page->Title =
        UiFactory::CreateText(titleBox, "", PageView::TitleSize, UiFactory::GetTheme().text, TextAnchor::MiddleCenter);
    page->Title->fontStyle = Text::FontStyle::Bold;
    page->Title->GetRectTransform()->Stretch();
    page->Title->GetGameObject()->SetName("Title");

    Image* separator = UiFactory::CreatePanel(w, "TitleSeparator", UiFactory::GetTheme().accent, 0.f);
    UiFactory::Place(separator->GetRectTransform(), 24.f, 60.f, kWindowWidth - 48.f, 2.f);
    page->TitleSeparator = separator->GetGameObject();

    RectTransform* imagePanel = UiFactory::CreateRect("ImagePanel", w);
    UiFactory::Place(imagePanel, 24.f, 76.f, 72.f, 72.f);
    page->TitleImage = imagePanel->GetGameObject()->AddComponent<Image>();
    page->ImagePanel = imagePanel->GetGameObject();
    // Stays hidden until SetImage receives a sprite name that is not empty.
    page->ImagePanel->SetActive(false);

    RectTransform* announcement = UiFactory::CreateRect("AnnouncementPanel", w);
    UiFactory::Place(announcement, 24.f, 76.f, kWindowWidth - 48.f, 24.f);
    page->AnnouncementPanel = announcement->GetGameObject();

    RectTransform* messageBox = UiFactory::CreateRect("MessageContainer", w);
    UiFactory::Place(messageBox, 32.f, 76.f, kWindowWidth - 64.f, 150.f);
    page->MessageContainer = messageBox->GetGameObject();
    page->Message = UiFactory::CreateText(messageBox, "", PageView::BodySize + 2, UiFactory::GetTheme().text,
                                          TextAnchor::MiddleCenter);
    page->Message->GetRectTransform()->Stretch();
    page->Message->GetGameObject()->SetName("Message");

    RectTransform* extra = UiFactory::CreateRect("GenericButtonsContainer", w);
    UiFactory::Place(extra, 24.f, 200.f, kWindowWidth - 48.f, 52.f);
    page->GenericButtonsContainer = extra;
    page->GenericButtonsContainerLayoutElement = extra->GetGameObject()->AddComponent<LayoutElement>();

    RectTransform* row = UiFactory::CreateRect("Buttons", w);
    // The row starts at 340 - 64 = 276 and ends at 320, which leaves 20 below it.
    UiFactory::Place(row, 24.f, kWindowHeight - 64.f, kWindowWidth - 48.f, 44.f);
    page->m_CanvasGroupButtons = row->GetGameObject()->AddComponent<CanvasGroup>();
    auto* layout = row->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = 16.f;
    layout->childAlignment = TextAnchor::MiddleCenter;
    // The layout only positions the buttons, so each keeps the 150 by 44 size set below. Three of
    // them take 3 * 150 + 2 * 16 = 482 of the 552 available.
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    // Slots and names follow the index of DefaultLabelKey; only the order array decides the place
    // on screen.
    engine::GameObject** slots[] = {&page->DefaultCloseButton, &page->DefaultYesButton, &page->DefaultNoButton,
                                    &page->DefaultOkButton};
    const char* names[] = {"CloseButton", "YesButton", "NoButton", "OkButton"};
    // Yes first on screen, the closing button last.
    const int order[] = {1, 3, 2, 0};
    for (int i : order) {
        Button* b = PageView::LocButton(row, names[i], DefaultLabelKey(i));
        PageView::RectOf(b)->SetSizeDelta({150.f, 44.f});
        *slots[i] = b->GetGameObject();
        b->GetGameObject()->SetActive(false);
    }
    Button* generic = PageView::LocButton(row, "GenericButton", "");
    PageView::RectOf(generic)->SetSizeDelta({150.f, 44.f});
    page->GenericButtonObject = generic->GetGameObject();
    page->GenericButtonText = generic->GetComponentInChildren<Text>(true);
    page->GenericButtonObject->SetActive(false);
    // Gives each button its starting behaviour, which is to close the pop-up without calling
    // anything.
    page->ClearButtons();
    // Enter answers with Yes, or OK when the pop-up has no Yes.
    ProgramShortcuts::Bind(
        *page->GetGameObject(), ProgramShortcuts::Confirm(),
        [page] {
            // Enter is ignored during the fade, under another page, and while a widget has the
            // focus.
            return !page->IsClosing && PageShortcuts::IsTopPage(page->PageEnumValue) &&
                   !PageShortcuts::HasFocusedWidget();
        },
        [page] {
            for (engine::GameObject* object : {page->DefaultYesButton, page->DefaultOkButton}) {
                if (!object || !object->IsActiveInHierarchy()) continue;
                if (engine::Button* button = ButtonOf(object); button && button->IsInteractable()) {
                    button->Press();
                    return;
                }
            }
        });
    return page;
}

// The closure captures texts and callbacks by value, because it may run long after the caller has
// returned. All four default buttons get their callbacks even when the preset hides some, and each
// closes the pop-up, with or without a callback.
void GenericPopup::Show(EGenericPopupPreset preset, const std::string& title, const std::string& message,
                        const GenericPopupInfo& info)
{
    Orvo::Log::Info("Show popup -> Title " + title + " : Message " + message, Orvo::LogTags::UI);
    EnqueueOrShow([preset, title, message, info](GenericPopup& popup) {
        popup.ClearButtons();
        popup.SetCloseButtonCallback(info.CloseButtonCallback, true);
        popup.SetYesButtonCallback(info.YesButtonCallback, true);
        popup.SetNoButtonCallback(info.NoButtonCallback, true);
        popup.SetOkButtonCallback(info.OkButtonCallback, true);
        popup.SetImage(info.Sprite);
        if (popup.AnnouncementPanel) popup.AnnouncementPanel->SetActive(false);
        popup.SetData(preset, title, message, info.MessageIsText);
    });
}

// The data carries callbacks only for its own extra buttons; the default buttons keep the plain
// closing behaviour from ClearButtons.
void GenericPopup::Show(const GenericPopupData& data)
{
    Orvo::Log::Info("Show popup with message : " + data.MessageLocalizationTerm, Orvo::LogTags::UI);
    EnqueueOrShow([data](GenericPopup& popup) {
        popup.ClearButtons();
        popup.SetData(data);
    });
}

// Without a UI manager the request is dropped. With a manager but no such page it is dropped too,
// after a push made for its log entry.
void GenericPopup::EnqueueOrShow(GenericPopupCallback fill)
{
    UIManager* manager = UIManager::Instance();
    auto* popup = manager ? dynamic_cast<GenericPopup*>(manager->GetPage(EPage::GenericPopup)) : nullptr;
    if (!popup) {
        if (manager) manager->Push(EPage::GenericPopup, true, nullptr);  // logs the missing page
        return;
    }
    // The page is free only when it is neither fading out nor in the stack. It is filled before
    // the push, so it enters the stack with its new content.
    if (!popup->IsClosing && !manager->IsPageInStack(EPage::GenericPopup)) {
        fill(*popup);
        manager->Push(EPage::GenericPopup, true, nullptr);
        return;
    }
    m_GenericPopupQueue.push_back(std::move(fill));
}

// The pending push counts as well: between a pop and the next frame, a request has already left
// the queue while the page is not yet back in the stack.
bool GenericPopup::IsShowingOrWaiting()
{
    UIManager* manager = UIManager::Instance();
    return !m_GenericPopupQueue.empty() ||
           (manager && (manager->IsPageInStack(EPage::GenericPopup) || manager->IsPushPending(EPage::GenericPopup)));
}

// Removes what the previous request left on the buttons: extra buttons are destroyed, the others
// fall back to closing only. The visibility of the default buttons is left to SetData.
void GenericPopup::ClearButtons()
{
    for (engine::GameObject* button : m_ExtraButtons) engine::Object::Destroy(button);
    m_ExtraButtons.clear();
    for (engine::GameObject* b : {DefaultCloseButton, DefaultYesButton, DefaultNoButton, DefaultOkButton})
        SetButtonCallback(b, nullptr, true);
    if (GenericButtonObject) {
        SetButtonCallback(GenericButtonObject, nullptr, true);
        GenericButtonObject->SetActive(false);
    }
}

// Writes the texts into the stored preset record itself and shows that record, so its button flags
// persist while the texts are replaced by each request. An unknown preset is logged and changes
// nothing on the page.
void GenericPopup::SetData(EGenericPopupPreset preset, const std::string& title, const std::string& message,
                           bool messageIsText)
{
    GenericPopupData* data = FindPreset(preset);
    if (!data) {
        Orvo::Log::Error(
            "Generic Popup Error : Preset " + Orvo::EnumInfo<EGenericPopupPreset>::GetName(preset) + " not found",
            Orvo::LogTags::UI);
        return;
    }
    data->TitleLocalizationTerm = title;
    data->MessageLocalizationTerm = message;
    data->MessageIsText = messageIsText;
    SetData(*data);
}

// The title is always looked up as a localization term, whereas the message is used as it stands
// when MessageIsText is set. An empty result hides its container, and for the title the separator
// too.
void GenericPopup::SetData(const GenericPopupData& data)
{
    if (Title) {
        const std::string text = LocalizationInterface::GetLocalizedText(data.TitleLocalizationTerm);
        Title->SetText(text);
        if (TitleContainer) TitleContainer->SetActive(!text.empty());
        if (TitleSeparator) TitleSeparator->SetActive(!text.empty());
    }
    const std::string message = data.MessageIsText
                                    ? data.MessageLocalizationTerm
                                    : LocalizationInterface::GetLocalizedText(data.MessageLocalizationTerm);
    if (Message) Message->SetText(message);
    if (MessageContainer) MessageContainer->SetActive(!message.empty());
    if (DefaultYesButton) DefaultYesButton->SetActive(data.UseDefaultYesButton);
    if (DefaultNoButton) DefaultNoButton->SetActive(data.UseDefaultNoButton);
    if (DefaultOkButton) DefaultOkButton->SetActive(data.UseDefaultOkButton);
    if (DefaultCloseButton) DefaultCloseButton->SetActive(data.UseDefaultCloseButton);
    if (GenericButtonsContainerLayoutElement)
        GenericButtonsContainerLayoutElement->preferredHeight = data.GenericButtonPanelHeight;
    if (!GenericButtonsContainer) return;
    for (const GenericPopupButton& spec : data.GenericButtonList) {
        engine::Button* button = engine::UiFactory::CreateButton(GenericButtonsContainer, spec.Text);
        engine::RectTransform* r = PageView::RectOf(button);
        // With zero offsets the button fills exactly the area between its anchors. Anchors from
        // (0, 0) to (0.5, 1) in the 552 by 52 container give a button of 276 by 52.
        r->SetAnchors(spec.MinAnchors, spec.MaxAnchors);
        r->SetOffsetMin({0.f, 0.f});
        r->SetOffsetMax({0.f, 0.f});
        r->SetLocalScale(engine::Vector3::One());
        std::function<void()> callback = spec.Callback;
        // An extra button with a callback closes the pop-up whatever its flag says; only one with
        // neither callback nor flag leaves it open.
        const bool closes = spec.CloseOnClick || static_cast<bool>(callback);
        SetButtonCallback(button->GetGameObject(), callback, closes);
        button->GetGameObject()->SetActive(true);
        // Kept so that ClearButtons can destroy it before the next request is filled in.
        m_ExtraButtons.push_back(button->GetGameObject());
    }
}

// The pointer leads into PresetData, so it holds only until that vector is changed. The first
// match wins, and null means there is none.
GenericPopupData* GenericPopup::FindPreset(EGenericPopupPreset preset)
{
    for (auto& record : PresetData)
        if (record.Preset == preset) return &record.PopupData;
    return nullptr;
}

// Replaces the button's behaviour; an object without a button is ignored. The callback runs before
// the close, so a pop-up it requests finds this page still in the stack, waits in the queue and
// appears after this one is popped.
void GenericPopup::SetButtonCallback(engine::GameObject* buttonObject, std::function<void()> callback, bool closePopup)
{
    engine::Button* button = ButtonOf(buttonObject);
    if (!button) return;
    // The buttons are reused between requests, so without this an earlier request's callback would
    // run again.
    button->OnClick().Clear();
    button->OnClick().Subscribe([this, callback = std::move(callback), closePopup] {
        if (callback) {
            // An exception is logged and goes no further, so the pop-up still closes and the queue
            // can move on.
            try {
                callback();
            } catch (const std::exception& e) {
                Orvo::Log::Fatal(std::string("GenericPopup: a button callback threw: ") + e.what(), this);
            } catch (...) {
                Orvo::Log::Fatal("GenericPopup: a button callback threw", this);
            }
        }
        if (closePopup) StartCloseAnimOrPop();
    });
}

void GenericPopup::SetCloseButtonCallback(std::function<void()> callback, bool closePopup)
{
    SetButtonCallback(DefaultCloseButton, std::move(callback), closePopup);
}
void GenericPopup::SetYesButtonCallback(std::function<void()> callback, bool closePopup)
{
    SetButtonCallback(DefaultYesButton, std::move(callback), closePopup);
}
void GenericPopup::SetNoButtonCallback(std::function<void()> callback, bool closePopup)
{
    SetButtonCallback(DefaultNoButton, std::move(callback), closePopup);
}
void GenericPopup::SetOkButtonCallback(std::function<void()> callback, bool closePopup)
{
    SetButtonCallback(DefaultOkButton, std::move(callback), closePopup);
}

// An empty name hides the panel and drops the sprite, so no picture remains from an earlier
// request.
void GenericPopup::SetImage(const std::string& sprite)
{
    if (!TitleImage) {
        if (ImagePanel) ImagePanel->SetActive(false);
        return;
    }
    if (ImagePanel) ImagePanel->SetActive(!sprite.empty());
    TitleImage->sprite = sprite.empty() ? nullptr : engine::Sprite::Make(sprite, {64.f, 64.f});
}

// The text is shown as given, without localization. ClearButtons hides this button again, so a
// call made before a request is filled in has no lasting effect.
void GenericPopup::SetGenericButton(const std::string& text, std::function<void()> callback, bool closePopup)
{
    if (GenericButtonText) GenericButtonText->SetText(text);
    if (!GenericButtonObject) return;
    GenericButtonObject->SetActive(true);
    SetButtonCallback(GenericButtonObject, std::move(callback), closePopup);
}

// The first call starts the fade, and further calls are ignored until it is over. Without an exit
// button, or when the page is inactive, there is no fade and the page is popped directly.
void GenericPopup::StartCloseAnimOrPop()
{
    if (IsClosing) return;
    if (m_HasExitButton && GetGameObject()->IsActiveInHierarchy()) {
        // Blocks further answers during the fade; AfterEnterStack makes the row usable again.
        if (m_CanvasGroupButtons) m_CanvasGroupButtons->interactable = false;
        IsClosing = true;
        StartCoroutine(CloseAnimation());
        return;
    }
    if (UIManager* manager = UIManager::Instance()) manager->Pop(PageEnumValue);
}

// Fades from 1 towards 0 on unscaled time, so it also runs while game time is frozen; halfway
// through, the alpha is 0.5. With a duration of zero the loop is never entered, so nothing is
// divided by zero.
engine::Task GenericPopup::CloseAnimation()
{
    auto* group = GetComponent<engine::CanvasGroup>();
    const double start = engine::Time::GetUnscaledTime();
    while (engine::Time::GetUnscaledTime() - start < m_CloseSeconds) {
        if (group) group->alpha = 1.f - static_cast<float>(engine::Time::GetUnscaledTime() - start) / m_CloseSeconds;
        co_await engine::WaitForFrame();
    }
    if (group) group->alpha = 1.f;
    OnAnimCloseFinished();
}

// Reached from the end of the fade or from OnDisable, whichever comes first; the flag turns the
// later call into nothing.
void GenericPopup::OnAnimCloseFinished()
{
    if (!IsClosing) return;
    // Cleared before the pop, so that if the pop disables the page, OnDisable does not come back
    // here and pop a second time.
    IsClosing = false;
    // A disable can cut the fade short, and the page must be opaque when it is next shown.
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->alpha = 1.f;
    if (UIManager* manager = UIManager::Instance()) manager->Pop(PageEnumValue);
}

void GenericPopup::AfterEnterStack()
{
    PageBase::AfterEnterStack();
    if (m_CanvasGroupButtons) m_CanvasGroupButtons->interactable = true;
}

engine::Task GenericPopup::OnLoad()
{
    if (UIManager* manager = UIManager::Instance()) {
        m_PopToken = manager->OnPagePoped.Subscribe([this](EPage page) {
            // Each pop of this page takes one request from the queue; the rest wait for the pops
            // that follow.
            if (page != EPage::GenericPopup || m_GenericPopupQueue.empty()) return;
            // The push waits for the next frame, while the content is filled in right away below,
            // so it is ready when the page returns.
            if (UIManager* m = UIManager::Instance()) m->PushPageNextFrame(EPage::GenericPopup, true, nullptr);
            // Taken out of the queue before it runs, so the request is no longer counted as
            // waiting while it fills the page.
            GenericPopupCallback next = std::move(m_GenericPopupQueue.front());
            m_GenericPopupQueue.pop_front();
            next(*this);
        });
    }
    co_await PageBase::OnLoad();
}

// The handler holds a pointer to this page, so it must be gone before the page is. A token of 0
// means there is no subscription.
void GenericPopup::OnUnload()
{
    if (UIManager* manager = UIManager::Instance(); manager && m_PopToken != 0)
        manager->OnPagePoped.Unsubscribe(m_PopToken);
    m_PopToken = 0;
    PageBase::OnUnload();
}

// Looks the labels up again each time the page is enabled, so a change of language since the last
// pop-up shows.
void GenericPopup::OnEnable()
{
    PageBase::OnEnable();
    RefreshDefaultLabels();
}

void GenericPopup::OnDisable()
{
    // Completes an interrupted close at once. While IsClosing stayed set, new requests would only
    // be queued and buttons could not close the page.
    if (IsClosing) OnAnimCloseFinished();
    PageBase::OnDisable();
}

void GenericPopup::RefreshDefaultLabels()
{
    engine::GameObject* buttons[] = {DefaultCloseButton, DefaultYesButton, DefaultNoButton, DefaultOkButton};
    for (int i = 0; i < 4; ++i) {
        if (!buttons[i]) continue;
        if (auto* text = buttons[i]->GetComponentInChildren<engine::Text>(true))
            text->SetText(LocalizationInterface::GetLocalizedText(DefaultLabelKey(i)));
    }
}

namespace {
// Calling an empty std::function throws, so a switch nobody has set counts as off.
bool Holds(const std::function<bool()>& f) { return f && f(); }
}  // namespace

// When confirmations are skipped, the Yes callback runs before this returns, whatever the preset,
// and nothing is queued. Without a Yes callback nothing happens at all.
void QV_GenericPopup::ShowOptionnal(EGenericPopupPreset preset, const std::string& title, const std::string& message,
                                    const GenericPopupInfo& info)
{
    if (Holds(TutorialSkipsConfirmation) || Holds(DoDisableConfirmDialogs)) {
        if (info.YesButtonCallback) info.YesButtonCallback();
        return;
    }
    GenericPopup::Show(preset, title, message, info);
}

// Works like ShowOptionnal but obeys the switch for warnings, so the two kinds can be turned off
// separately; the tutorial's switch skips both.
void QV_GenericPopup::ShowOptionnalWarning(EGenericPopupPreset preset, const std::string& title,
                                           const std::string& message, const GenericPopupInfo& info)
{
    if (Holds(TutorialSkipsConfirmation) || Holds(DoDisableWarningDialogs)) {
        if (info.YesButtonCallback) info.YesButtonCallback();
        return;
    }
    GenericPopup::Show(preset, title, message, info);
}

}  // namespace UI
