// The hub's in-game cheat panel (Development builds only): while the running game is in its action phase it gives a
// card, empties a hand, puts resources on a card, adds stock or production, adds tags, raises a global parameter,
// maxes the planet out, and in a game that is not online switches seats between an AI and local control. Every
// change goes through the cheat commands.
#pragma once

#include <string>
#include <vector>

#include "app/RuntimeConfig.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "model/QV_CardTypes.h"
#include "ui/hub/CommunityHub.h"

namespace engine {
class Button;
class Dropdown;
class InputField;
class Text;
}  // namespace engine

namespace CorvaneNet::UserInterface {

class OnOffToggler;

class InGameHackerContentController : public engine::MonoBehaviour {
public:
    // A seat of a control-AI list.
    struct PlayerOptionData {
        std::string text;
        int id = 0;
        ECorporationType corporation = ECorporationType::None;
        int playerID() const { return id; }
        ECorporationType Corporation() const { return corporation; }
    };

    // The panel's template: the nine sections in a scroll view, with the handlers bound.
    static engine::GameObject* Build(engine::Transform* parent);

    engine::WeakRef<engine::GameObject> _infoContainer;
    engine::WeakRef<engine::GameObject> _addCardContainer;
    engine::WeakRef<engine::Dropdown> _addCardPlayerDropDown;
    engine::WeakRef<engine::InputField> _addCardCardInputField;
    engine::WeakRef<engine::Text> _addCardCardNameLabel;
    engine::WeakRef<engine::Button> _addCardButton;
    engine::WeakRef<engine::GameObject> _clearPlayerHandContainer;
    engine::WeakRef<engine::Dropdown> _clearPlayerHandPlayerDropDown;
    engine::WeakRef<engine::Button> _clearPlayerHandButton;
    engine::WeakRef<engine::GameObject> _addCardResourceContainer;
    engine::WeakRef<engine::Dropdown> _addCardResourcePlayerDropDown, _addCardResourceCardDropDown;
    engine::WeakRef<engine::InputField> _addCardResourceAmountInputField;
    engine::WeakRef<engine::Button> _addCardResourceButton;
    engine::WeakRef<engine::GameObject> _addAddResourcesContainer;
    engine::WeakRef<engine::Dropdown> _addResourcesPlayerDropDown, _addResourcesResourceDropDown;
    engine::WeakRef<OnOffToggler> _addResourcesIsProductionToggleButton;
    engine::WeakRef<engine::InputField> _addResourcesAmountInputField;
    engine::WeakRef<engine::Button> _addResourcesButton;
    engine::WeakRef<engine::GameObject> _addAddTagContainer;
    engine::WeakRef<engine::Dropdown> _addTagPlayerDropDown, _addTagTagDropDown;
    engine::WeakRef<engine::InputField> _addTagAmountInputField;
    engine::WeakRef<engine::Button> _addTagButton;
    engine::WeakRef<engine::GameObject> _changeGlobalParameterContainer;
    engine::WeakRef<engine::Dropdown> _changeGlobalParameterParameterDropDown;
    engine::WeakRef<engine::InputField> _changeGlobalParameterAmountInputField;
    engine::WeakRef<engine::Button> _changeGlobalParameterButton;
    engine::WeakRef<engine::GameObject> _instantWinContainer;
    engine::WeakRef<engine::Button> _instantWinButton;
    engine::WeakRef<engine::GameObject> _controlAIContainer;
    engine::WeakRef<engine::Dropdown> _AIDropDown;
    engine::WeakRef<engine::Button> _takeControlButton;
    engine::WeakRef<engine::Dropdown> _playerDropDown;
    engine::WeakRef<engine::Button> _releaseControllButton;

    bool IsInitialized() const { return _isInitialized; }
    // The seats of the control-AI lists, in their order; "-" alone is the empty option.
    const std::vector<PlayerOptionData>& AIOptions() const { return m_AIOptions; }
    const std::vector<PlayerOptionData>& PlayerOptions() const { return m_PlayerOptions; }

    void Initialize();
    void UpdateAddCard();
    void UpdateClearPlayerHand();
    void UpdateAddCardResource();
    void UpdateAddResources();
    void UpdateAddTag();
    void UpdateChangeGlobalParameter();
    void UpdateInstantWin();

    void OnAddCardButtonClicked();
    void OnClearPlayerHandButtonClicked();
    void OnAddCardResourceButtonClicked();
    void OnAddResourcesButtonClicked();
    void OnAddTagButtonClicked();
    void OnChangeGlobalParameterButtonClicked();
    void OnInstantWinButtonClicked();
    void OnPlayerTakeControl();
    void OnPlayerRealeseControl();

    // Each frame: the sections show during the action phase only, and the first frame of each action phase fills
    // the lists from the game.
    void Update() override;

private:
    void SwapPlayerOptionData(bool isRelease);
    void ShowSections(bool shown);

    bool _isInitialized = false;
    bool m_ControlBound = false;
    std::vector<PlayerOptionData> m_AIOptions, m_PlayerOptions;
};

class InGameHackerContent : public CommunityHubContent {
public:
    Layout DisplayedLayout() const override { return Layout::Tab; }
    void LoadDisplayedContent(DisplayMode displayMode) override;
    void DisposeDisplayedContent() override;
    std::string ToString() const override { return "InGameHackerContent"; }
    InGameHackerContentController* Controller() const { return _controller.Get(); }

private:
    engine::WeakRef<InGameHackerContentController> _controller;
};

namespace InGameHacker {
// Puts the panel's template into the skin unless it has one.
void FillSkin(CommunityHubSkin& skin);
// Adds the panel to the hub's debug contents when the switches enable it; the content lives for the run.
// Returns the content added, or none.
InGameHackerContent* AddCommunityHubDebugContents(CommunityHub& hub,
                                                  const Fennick::RuntimeConfig::DebugToolsParameters& tools);
}  // namespace InGameHacker

}  // namespace CorvaneNet::UserInterface
