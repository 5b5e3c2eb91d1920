// The one message pop-up of the game: presets of default buttons, a title and a message through the
// localization front door, optional extra buttons and picture. One request is on screen at a time; the others
// wait in a first-in, first-out queue and come one frame after the previous pop-up was popped.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Layout.h"
#include "ui/common/PageBase.h"

namespace UI {

enum class EGenericPopupPreset : std::int32_t {
    YesOnly = 0,
    NoOnly = 1,
    CancelOnly = 2,
    YesNo = 3,
    YesCancel = 4,
    NoCancel = 5,
    YesNoCancel = 6,
    NoButtons = 7,
};
ORVO_ENUM(EGenericPopupPreset, YesOnly, NoOnly, CancelOnly, YesNo, YesCancel, NoCancel, YesNoCancel, NoButtons)

struct GenericPopupInfo {
    std::function<void()> YesButtonCallback;
    std::function<void()> NoButtonCallback;
    std::function<void()> CloseButtonCallback;
    std::function<void()> OkButtonCallback;
    // A sprite key, or empty.
    std::string Sprite;
    bool ClosePopupOnClick = true;
    // The message is already in the player's language (the flow's texts), not a key.
    bool MessageIsText = false;
    void Reset() { *this = GenericPopupInfo{}; }
};

struct GenericPopupButton {
    std::function<void()> Callback;
    std::string Text;
    engine::Vector2 MinAnchors{0.f, 0.f};
    engine::Vector2 MaxAnchors{1.f, 1.f};
    bool CloseOnClick = true;
};

struct GenericPopupData {
    std::vector<GenericPopupButton> GenericButtonList;
    std::string TitleLocalizationTerm;
    std::string MessageLocalizationTerm;
    float GenericButtonPanelHeight = 200.f;
    bool UseDefaultCloseButton = false;
    bool UseDefaultYesButton = false;
    bool UseDefaultNoButton = false;
    bool UseDefaultOkButton = false;
    bool MessageIsText = false;
};

struct GenericPopupPresetData {
    EGenericPopupPreset Preset{};
    GenericPopupData PopupData;
};

class GenericPopup : public PageBase {
public:
    using GenericPopupCallback = std::function<void(GenericPopup&)>;

    static void Show(EGenericPopupPreset preset, const std::string& title, const std::string& message,
                     const GenericPopupInfo& info);
    static void Show(EGenericPopupPreset preset, const std::string& message, const GenericPopupInfo& info)
    {
        Show(preset, "", message, info);
    }
    static void Show(EGenericPopupPreset preset, const std::string& message)
    {
        Show(preset, "", message, DefaultPopupInfo);
    }
    static void Show(const GenericPopupData& data);
    static std::size_t QueuedCount() { return m_GenericPopupQueue.size(); }
    // Whether a pop-up shows, waits in the queue or is about to show in the next frame: a page that asked a
    // question keeps its place until the question is answered.
    static bool IsShowingOrWaiting();
    // Drops every waiting request (a new application run).
    static void ClearQueue() { m_GenericPopupQueue.clear(); }

    // The page's tree and its default presets.
    static GenericPopup* Build(engine::Transform* parent);
    static std::vector<GenericPopupPresetData> DefaultPresets();

    void SetData(EGenericPopupPreset preset, const std::string& title, const std::string& message,
                 bool messageIsText = false);
    virtual void SetData(const GenericPopupData& data);
    GenericPopupData* FindPreset(EGenericPopupPreset preset);
    void SetButtonCallback(engine::GameObject* buttonObject, std::function<void()> callback, bool closePopup);
    void SetCloseButtonCallback(std::function<void()> callback, bool closePopup);
    void SetYesButtonCallback(std::function<void()> callback, bool closePopup);
    void SetNoButtonCallback(std::function<void()> callback, bool closePopup);
    void SetOkButtonCallback(std::function<void()> callback, bool closePopup);
    void SetImage(const std::string& sprite);
    void SetGenericButton(const std::string& text, std::function<void()> callback, bool closePopup);
    void StartCloseAnimOrPop();
    void OnAnimCloseFinished();
    // A new request starts clean: no extra buttons, every default button only closes.
    void ClearButtons();
    std::size_t ExtraButtonCount() const { return m_ExtraButtons.size(); }

    void AfterEnterStack() override;
    engine::Task OnLoad() override;
    void OnUnload() override;

    std::vector<GenericPopupPresetData> PresetData;
    engine::Image* TitleImage = nullptr;
    engine::GameObject* ImagePanel = nullptr;
    engine::GameObject* TitleSeparator = nullptr;
    engine::GameObject* AnnouncementPanel = nullptr;
    engine::GameObject* TitleContainer = nullptr;
    engine::Text* Title = nullptr;
    engine::GameObject* MessageContainer = nullptr;
    engine::Text* Message = nullptr;
    engine::RectTransform* GenericButtonsContainer = nullptr;
    engine::LayoutElement* GenericButtonsContainerLayoutElement = nullptr;
    engine::GameObject* DefaultCloseButton = nullptr;
    engine::GameObject* DefaultYesButton = nullptr;
    engine::GameObject* DefaultNoButton = nullptr;
    engine::GameObject* DefaultOkButton = nullptr;
    engine::GameObject* GenericButtonObject = nullptr;
    engine::Text* GenericButtonText = nullptr;
    engine::CanvasGroup* m_CanvasGroupButtons = nullptr;
    // The pop-up fades out before it is popped.
    bool m_HasExitButton = false;
    float m_CloseSeconds = 0.15f;
    bool IsClosing = false;

    static inline GenericPopupInfo DefaultPopupInfo;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void EnqueueOrShow(GenericPopupCallback fill);
    void RefreshDefaultLabels();
    engine::Task CloseAnimation();

    static inline std::deque<GenericPopupCallback> m_GenericPopupQueue;
    std::vector<engine::GameObject*> m_ExtraButtons;
    engine::EventToken m_PopToken = 0;
};

// Confirmations and warnings that the user settings or the running tutorial step can answer at once.
class QV_GenericPopup {
public:
    // Whether confirmations or warnings are switched off by the user (none: never).
    static inline std::function<bool()> DoDisableConfirmDialogs;
    static inline std::function<bool()> DoDisableWarningDialogs;
    // Whether the running tutorial step skips confirmations (none: no tutorial).
    static inline std::function<bool()> TutorialSkipsConfirmation;

    static void ShowOptionnal(EGenericPopupPreset preset, const std::string& title, const std::string& message,
                              const GenericPopupInfo& info);
    static void ShowOptionnalWarning(EGenericPopupPreset preset, const std::string& title, const std::string& message,
                                     const GenericPopupInfo& info);
};

}  // namespace UI
