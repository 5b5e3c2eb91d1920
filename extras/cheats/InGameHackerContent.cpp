/*
 * Builds a panel of cheat sections inside a hub tab and runs the chosen cheats on the current
 * game. Build creates the widgets and hands them to the controller, whose Update shows the
 * sections during the Action phase and calls Initialize once on each entry to that phase to refill
 * the lists. The Update methods beside it decide when each button can be pressed; the click
 * handlers read the chosen texts back into ids and enum values, call the cheat classes and clear
 * the form. Seat control instead swaps a seat's agent and moves its entry between two lists. At
 * the end, the content is loaded, disposed and registered with the hub.
 */
#include "extras/cheats/InGameHackerContent.h"

#include <algorithm>
#include <cstdlib>

#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SvgLibrary.h"
#include "engine/ui/UiFactory.h"
#include "extras/cheats/DebugCardCheats.h"
#include "extras/cheats/DebugCheatTarget.h"
#include "extras/cheats/DebugGameCheats.h"
#include "flow/GameFlow.h"
#include "flow/QV_AIAgent.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_HumanAgent.h"
#include "flow/QV_Player.h"
#include "foundation/EnumInfo.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/QV_CardData.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_EnumNames.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PlayerBoardData.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/common/kit/OnOffToggler.h"

namespace CorvaneNet::UserInterface {

using Orvo::Log;
namespace F = engine::UiFactory;

namespace {

// Stands at index 0 of the lists to mean "nothing chosen". LeadingNumber finds no number in it
// either, so a handler reading it as an id gets none.
const char* const kEmpty = "-";

// The whole number at the start of the text (before its first blank); none when it holds none.
std::optional<int> LeadingNumber(const std::string& text)
{
    // With no blank, find returns npos and the whole text is taken. "12 - Name" gives the head
    // "12"; a text that starts with a blank gives an empty head and so no number.
    const std::string head = text.substr(0, text.find(' '));
    if (head.empty()) return std::nullopt;
    char* end = nullptr;
    const long value = std::strtol(head.c_str(), &end, 10);
    // Both checks are needed: the first rejects a head with no digits, such as "-", and the second
    // rejects trailing characters, such as "12a". A signed number passes, so "-3" gives -3.
    if (end == head.c_str() || *end != '\0') return std::nullopt;
    return static_cast<int>(value);
}

std::string SelectedText(const engine::Dropdown* list)
{
    if (!list || list->options.empty()) return {};
    // The clamp keeps the index inside the options whatever value the list reports; the empty list
    // was turned away above, since the upper bound would then be -1.
    const int index = std::clamp(list->GetValue(), 0, static_cast<int>(list->options.size()) - 1);
    return list->options[static_cast<std::size_t>(index)].text;
}

// Index 0 is the placeholder, so only a higher index counts as a choice. This does not suit the
// two seat control lists, whose first entry is a real seat whenever they have one.
bool Selected(const engine::Dropdown* list) { return list && list->GetValue() > 0; }
// Tests only that something was typed, not that it is a number; Amount deals with the rest.
bool Filled(const engine::InputField* field) { return field && !field->GetText().empty(); }
// A missing field or a text that is not a whole number counts as 0.
int Amount(const engine::InputField* field) { return field ? LeadingNumber(field->GetText()).value_or(0) : 0; }

// Replaces all entries and goes back to the first one. The value is set without notifying, so no
// handler runs and the caller must call the section's Update method itself to bring its button in
// line.
void Fill(engine::Dropdown* list, const std::vector<std::string>& texts)
{
    if (!list) return;
    list->ClearOptions();
    list->AddOptions(texts);
    list->SetValueWithoutNotify(0);
    list->RefreshShownValue();
}

// Both Reset overloads change the widget silently. A click handler can therefore clear several
// inputs in a row and refresh the button once at the end.
void Reset(engine::Dropdown* list)
{
    if (list) list->SetValueWithoutNotify(0);
}
void Reset(engine::InputField* field)
{
    if (field) field->SetTextWithoutNotify("");
}

template <typename E>
bool ParseSelected(const engine::Dropdown* list, E& out)
{
    // On the placeholder the test stops before parsing, so out keeps the value the caller gave it.
    // Otherwise the text must be an enum name, which is what EnumTexts puts in the lists.
    return Selected(list) && TryParseEnum(SelectedText(list), out);
}

std::string CorporationName(const QV_Game& game, ECorporationType corporation)
{
    const QV_GameDataSet* dataSet = game.DataSet();
    if (dataSet && dataSet->CorporationDataSet)
        if (const QV_CorporationData* card = dataSet->CorporationDataSet->GetCardByType(corporation))
            return card->GetLocalizedName(false);
    // Without a data set or a matching card the enum's own name is used, so an entry always has
    // some text to show.
    return EnumName(corporation);
}

ECorporationType CorporationOf(const QV_Game& game, int playerId)
{
    const QV_PlayerBoardData* board = game.GetGameData() ? game.GetGameData()->GetPlayerBoardData(playerId) : nullptr;
    // A seat with no board data yet counts as having no corporation, so its entry can still be
    // listed.
    return board ? board->Corporation : ECorporationType::None;
}

std::vector<std::string> PlayerTexts(const QV_Game& game, const std::vector<int>& ids)
{
    std::vector<std::string> texts{kEmpty};
    // The id must come first and be followed by a blank, because the click handlers get it back
    // with LeadingNumber: "2 - Name" is read as player 2. Changing this format breaks all handlers
    // that take a player.
    for (int id : ids) texts.push_back(Orvo::Format("{0} - {1}", id, CorporationName(game, CorporationOf(game, id))));
    return texts;
}

template <typename E>
std::vector<std::string> EnumTexts(bool (*keep)(E))
{
    std::vector<std::string> texts{kEmpty};
    // A null filter keeps all values. The names are written unchanged because ParseSelected turns
    // them back into values; a translated or prettier text here would no longer parse.
    for (E value : Orvo::EnumInfo<E>::Values())
        if (!keep || keep(value)) texts.push_back(Orvo::EnumInfo<E>::GetName(value));
    return texts;
}

// Layout of the template: the sections stacked in a scroll view, each with its title on top and its widgets one a
// line below it across the page's width, so that the panel reads in a hub tab as narrow as a quarter of the screen.
constexpr float kTitleHeight = 30.f;
constexpr float kLineHeight = 36.f;
constexpr float kMargin = 10.f;

// Creates an empty section that is 40 high: 30 for the title and 10 of margin below. The layout
// element set here is the one Row::Put later enlarges, so a section has to be made by this
// function for its height to follow its widgets.
engine::RectTransform* Section(engine::Transform* content, const std::string& name, const std::string& title)
{
    engine::Image* panel = F::CreatePanel(content, name, UI::UIDataSets::Color("Surface/Panel"), 4.f);
    auto* element = panel->GetGameObject()->AddComponent<engine::LayoutElement>();
    element->preferredHeight = element->minHeight = kTitleHeight + kMargin;
    engine::Text* label = F::CreateText(panel->GetTransform(), title, 14, UI::UIDataSets::Color("Text/Primary"),
                                        engine::TextAnchor::MiddleLeft);
    label->GetGameObject()->SetName("Title");
    label->fontStyle = engine::Text::FontStyle::Bold;
    engine::RectTransform* r = label->GetRectTransform();
    r->SetAnchors({0.f, 1.f}, {1.f, 1.f});
    r->SetPivot({0.5f, 1.f});
    r->SetOffsetMin({kMargin, -kTitleHeight});
    r->SetOffsetMax({-kMargin, 0.f});
    return panel->GetRectTransform();
}

// The widgets of a section go one a line below its title, as wide as the section.
struct Row {
    engine::RectTransform* section;
    // The distance from the section's top to the next free line. It starts just under the title
    // and grows with each Put, so the order of the calls is the order on screen.
    float y = kTitleHeight;
    template <typename T>
    T* Put(T* widget, const std::string& name, float height = kLineHeight)
    {
        // The widget must already be a child of the section, because the anchors and offsets below
        // are measured from the section's top edge.
        widget->GetGameObject()->SetName(name);
        auto* r = dynamic_cast<engine::RectTransform*>(widget->GetTransform());
        r->SetAnchors({0.f, 1.f}, {1.f, 1.f});
        r->SetPivot({0.5f, 1.f});
        // Six units of the line are left as a gap. The first widget of the usual height 36 starts
        // at y = 30 and ends at 30 + 36 - 6 = 60; the next one starts at 66.
        r->SetOffsetMin({kMargin, -(y + height - 6.f)});
        r->SetOffsetMax({-kMargin, -y});
        y += height;
        // Widgets are placed by hand, so the section's height has to be kept up to date here for
        // the next section to start below it. After one line of 36, y is 66 and the section is 76
        // high.
        if (auto* element = section->GetGameObject()->GetComponent<engine::LayoutElement>())
            element->preferredHeight = element->minHeight = y + kMargin;
        return widget;
    }
    // The list holds only the placeholder at first; the real entries depend on the running game
    // and are put in by Initialize.
    engine::Dropdown* List(const std::string& name) { return Put(F::CreateDropdown(section, {kEmpty}), name); }
    engine::InputField* Number(const std::string& name, const std::string& hint)
    {
        engine::InputField* field = Put(F::CreateInputField(section, hint), name);
        field->contentType = engine::InputField::ContentType::IntegerNumber;
        return field;
    }
    engine::Button* Action(const std::string& name, const std::string& label)
    {
        return Put(F::CreateButton(section, label), name);
    }
};

}  // namespace

// Makes the whole panel from code and returns its root, which also carries the controller.
// Sections appear in the order they are created here. Each block stores its container and widgets
// in the controller, and the handlers are attached only after all blocks have run, since they are
// subscribed through those stored references.
engine::GameObject* InGameHackerContentController::Build(engine::Transform* parent)
{
    engine::Image* root =
        F::CreatePanel(parent, "InGameHackerContent", UI::UIDataSets::Color("Surface/Background"), 0.f);
    root->GetRectTransform()->Stretch();
    auto* c = root->GetGameObject()->AddComponent<InGameHackerContentController>();
    engine::RectTransform* content = nullptr;
    engine::ScrollRect* scroll = F::CreateScrollView(root->GetTransform(), &content);
    scroll->GetGameObject()->SetName("Sections");
    dynamic_cast<engine::RectTransform*>(scroll->GetTransform())->Stretch();

    {
        Row row{Section(content, "Info", "Cheats")};
        engine::Text* note =
            F::CreateText(row.section, "The changes skip the game's log: the game cannot be replayed afterwards.", 13,
                          UI::UIDataSets::Color("Text/Muted"), engine::TextAnchor::UpperLeft);
        row.Put(note, "Note", 42.f);
        c->_infoContainer = row.section->GetGameObject();
    }
    {
        Row row{Section(content, "AddCard", "Give a card")};
        c->_addCardContainer = row.section->GetGameObject();
        c->_addCardPlayerDropDown = row.List("Player");
        c->_addCardCardInputField = row.Number("CardId", "Card id");
        engine::Text* name =
            F::CreateText(row.section, "", 13, UI::UIDataSets::Color("Text/Muted"), engine::TextAnchor::MiddleLeft);
        c->_addCardCardNameLabel = row.Put(name, "CardName", 24.f);
        c->_addCardButton = row.Action("AddButton", "Give");
    }
    {
        Row row{Section(content, "ClearHand", "Empty a hand")};
        c->_clearPlayerHandContainer = row.section->GetGameObject();
        c->_clearPlayerHandPlayerDropDown = row.List("Player");
        c->_clearPlayerHandButton = row.Action("ClearButton", "Empty");
    }
    {
        Row row{Section(content, "AddCardResource", "Card resources")};
        c->_addCardResourceContainer = row.section->GetGameObject();
        c->_addCardResourcePlayerDropDown = row.List("Player");
        c->_addCardResourceCardDropDown = row.List("Card");
        c->_addCardResourceAmountInputField = row.Number("Amount", "Amount");
        c->_addCardResourceButton = row.Action("AddButton", "Add");
    }
    {
        Row row{Section(content, "AddResources", "Resources")};
        c->_addAddResourcesContainer = row.section->GetGameObject();
        c->_addResourcesPlayerDropDown = row.List("Player");
        c->_addResourcesResourceDropDown = row.List("Resource");
        // The production switch: its button flips it, the on layer shows while on.
        engine::Button* toggle = row.Action("Production", "");
        auto* toggler = toggle->GetGameObject()->AddComponent<OnOffToggler>();
        engine::Text* on = F::CreateText(toggle->GetTransform(), "Production", 13, UI::UIDataSets::Color("Accent"),
                                         engine::TextAnchor::MiddleCenter);
        engine::Text* off = F::CreateText(toggle->GetTransform(), "Stock", 13, UI::UIDataSets::Color("Text/Primary"),
                                          engine::TextAnchor::MiddleCenter);
        on->GetGameObject()->SetName("On");
        off->GetGameObject()->SetName("Off");
        on->GetRectTransform()->Stretch();
        off->GetRectTransform()->Stretch();
        // The button's own label is hidden because the On and Off texts take its place; otherwise
        // it would stay as a third text in the same spot.
        if (auto* label = toggle->GetTransform()->Find("Text")) label->GetGameObject()->SetActive(false);
        toggler->_ui.onLayer = on->GetGameObject();
        toggler->_ui.offLayer = off->GetGameObject();
        // Called once the layers are assigned, so that the right one shows before the first click.
        toggler->_UpdateUI();
        toggle->OnClick().Subscribe([toggler] { toggler->OnButtonClicked(); });
        c->_addResourcesIsProductionToggleButton = toggler;
        c->_addResourcesAmountInputField = row.Number("Amount", "Amount");
        c->_addResourcesButton = row.Action("AddButton", "Add");
    }
    {
        Row row{Section(content, "AddTag", "Tags")};
        c->_addAddTagContainer = row.section->GetGameObject();
        c->_addTagPlayerDropDown = row.List("Player");
        c->_addTagTagDropDown = row.List("Tag");
        c->_addTagAmountInputField = row.Number("Amount", "Amount");
        c->_addTagButton = row.Action("AddButton", "Add");
    }
    {
        Row row{Section(content, "ChangeGlobalParameter", "Global parameter")};
        c->_changeGlobalParameterContainer = row.section->GetGameObject();
        c->_changeGlobalParameterParameterDropDown = row.List("Parameter");
        c->_changeGlobalParameterAmountInputField = row.Number("Amount", "Steps");
        c->_changeGlobalParameterButton = row.Action("RaiseButton", "Raise");
    }
    {
        Row row{Section(content, "InstantWin", "Instant win")};
        c->_instantWinContainer = row.section->GetGameObject();
        c->_instantWinButton = row.Action("MaxOutButton", "Max out the planet");
    }
    {
        Row row{Section(content, "ControlAI", "Seat control")};
        c->_controlAIContainer = row.section->GetGameObject();
        c->_AIDropDown = row.List("AISeats");
        c->_takeControlButton = row.Action("TakeControlButton", "Take control");
        c->_playerDropDown = row.List("HumanSeats");
        c->_releaseControllButton = row.Action("ReleaseButton", "Give to the AI");
    }

    // The handlers of the template's widgets; the control buttons are bound by Initialize.
    auto update = [c](void (InGameHackerContentController::*op)()) { return [c, op](auto&&...) { (c->*op)(); }; };
    c->_addCardPlayerDropDown->onValueChanged.Subscribe(update(&InGameHackerContentController::UpdateAddCard));
    c->_addCardCardInputField->onValueChanged.Subscribe(update(&InGameHackerContentController::UpdateAddCard));
    c->_clearPlayerHandPlayerDropDown->onValueChanged.Subscribe(
        update(&InGameHackerContentController::UpdateClearPlayerHand));
    for (engine::Dropdown* list : {c->_addCardResourcePlayerDropDown.Get(), c->_addCardResourceCardDropDown.Get()})
        list->onValueChanged.Subscribe(update(&InGameHackerContentController::UpdateAddCardResource));
    c->_addCardResourceAmountInputField->onValueChanged.Subscribe(
        update(&InGameHackerContentController::UpdateAddCardResource));
    for (engine::Dropdown* list : {c->_addResourcesPlayerDropDown.Get(), c->_addResourcesResourceDropDown.Get()})
        list->onValueChanged.Subscribe(update(&InGameHackerContentController::UpdateAddResources));
    c->_addResourcesIsProductionToggleButton->OnToggled.Subscribe(
        update(&InGameHackerContentController::UpdateAddResources));
    c->_addResourcesAmountInputField->onValueChanged.Subscribe(
        update(&InGameHackerContentController::UpdateAddResources));
    for (engine::Dropdown* list : {c->_addTagPlayerDropDown.Get(), c->_addTagTagDropDown.Get()})
        list->onValueChanged.Subscribe(update(&InGameHackerContentController::UpdateAddTag));
    c->_addTagAmountInputField->onValueChanged.Subscribe(update(&InGameHackerContentController::UpdateAddTag));
    c->_changeGlobalParameterParameterDropDown->onValueChanged.Subscribe(
        update(&InGameHackerContentController::UpdateChangeGlobalParameter));
    c->_changeGlobalParameterAmountInputField->onValueChanged.Subscribe(
        update(&InGameHackerContentController::UpdateChangeGlobalParameter));
    c->_addCardButton->OnClick().Subscribe(update(&InGameHackerContentController::OnAddCardButtonClicked));
    c->_clearPlayerHandButton->OnClick().Subscribe(
        update(&InGameHackerContentController::OnClearPlayerHandButtonClicked));
    c->_addCardResourceButton->OnClick().Subscribe(
        update(&InGameHackerContentController::OnAddCardResourceButtonClicked));
    c->_addResourcesButton->OnClick().Subscribe(update(&InGameHackerContentController::OnAddResourcesButtonClicked));
    c->_addTagButton->OnClick().Subscribe(update(&InGameHackerContentController::OnAddTagButtonClicked));
    c->_changeGlobalParameterButton->OnClick().Subscribe(
        update(&InGameHackerContentController::OnChangeGlobalParameterButtonClicked));
    c->_instantWinButton->OnClick().Subscribe(update(&InGameHackerContentController::OnInstantWinButtonClicked));
    // The panel starts with its sections hidden, until Update finds a game in the Action phase.
    // Only the containers are hidden, not the root that carries the controller.
    c->ShowSections(false);
    return root->GetGameObject();
}

void InGameHackerContentController::ShowSections(bool shown)
{
    // An online game's seats are never switched: that section stays hidden on every frame.
    QV_Game* game = DebugCheatTarget::Game();
    const bool online = game && game->GameInfo && game->GameInfo->IsOnline;
    // Runs each frame for each section, so it calls SetActive only when the state really changes,
    // and skips a container that is not there.
    auto show = [](engine::WeakRef<engine::GameObject>& container, bool on) {
        if (container && container->GetActiveSelf() != on) container->SetActive(on);
    };
    for (auto* container :
         {&_infoContainer, &_addCardContainer, &_clearPlayerHandContainer, &_addCardResourceContainer,
          &_addAddResourcesContainer, &_addAddTagContainer, &_changeGlobalParameterContainer, &_instantWinContainer})
        show(*container, shown);
    show(_controlAIContainer, shown && !online);
}

// Acts on the change into the Action phase, not on each frame of it. The flag is cleared whenever
// the phase is another one or no game is found, so the next Action phase rebuilds the lists with
// the seats and corporations of that moment.
void InGameHackerContentController::Update()
{
    QV_Game* game = DebugCheatTarget::Game();
    const bool active = game && game->GetGameFlow() && game->GetGameFlow()->CurrentPhase() == EPhase::Action;
    ShowSections(active);
    if (active && !_isInitialized) {
        _isInitialized = true;
        Initialize();
    } else if (!active) {
        _isInitialized = false;
    }
}

// Runs at the start of each Action phase, so everything in it must bear repeating: lists are
// replaced, options cleared and the control buttons bound once. Each Fill is silent, hence the
// Update call after each section. Texts typed in the input fields are kept.
void InGameHackerContentController::Initialize()
{
    QV_Game* game = DebugCheatTarget::Game();
    if (!game || !game->GameInfo) return;
    const std::vector<int> ids = game->GameInfo->GetPlayersLocalIDs();
    const std::vector<std::string> players = PlayerTexts(*game, ids);

    Fill(_addCardPlayerDropDown.Get(), players);
    UpdateAddCard();
    Fill(_clearPlayerHandPlayerDropDown.Get(), players);
    UpdateClearPlayerHand();
    Fill(_addCardResourcePlayerDropDown.Get(), players);
    std::vector<std::string> cards{kEmpty};
    // Only cards that can hold resources are offered. The card id leads the text, as with players,
    // so "45 Name" is read back as card 45.
    if (const QV_GameDataSet* dataSet = game->DataSet())
        for (const QV_ProjectCardData* card : dataSet->Cards.Cards())
            if (card && card->CanHoldResource)
                cards.push_back(Orvo::Format("{0} {1}", card->CardId, card->GetLocalizedName(false)));
    Fill(_addCardResourceCardDropDown.Get(), cards);
    UpdateAddCardResource();
    Fill(_addResourcesPlayerDropDown.Get(), players);
    Fill(_addResourcesResourceDropDown.Get(), EnumTexts<EResourceType>(nullptr));
    UpdateAddResources();
    Fill(_addTagPlayerDropDown.Get(), players);
    Fill(_addTagTagDropDown.Get(), EnumTexts<ETagType>(nullptr));
    UpdateAddTag();
    // INVALID is left out because it is the value the click handler starts from to mean that no
    // parameter was chosen.
    Fill(_changeGlobalParameterParameterDropDown.Get(),
         EnumTexts<EGlobalParameter>([](EGlobalParameter p) { return p != EGlobalParameter::INVALID; }));
    UpdateChangeGlobalParameter();
    UpdateInstantWin();

    // Online, the seat lists are neither filled nor bound; the sections above stay usable.
    if (game->GameInfo->IsOnline) {
        if (_controlAIContainer) _controlAIContainer->SetActive(false);
        return;
    }
    // These two vectors run parallel to the two lists on screen: entry i of a vector is line i of
    // its list. SwapPlayerOptionData picks a seat by that index, so both must be changed together.
    m_AIOptions.clear();
    m_PlayerOptions.clear();
    for (int id : ids) {
        QV_Player* seat = game->GameInfo->GetPlayerWithLocalId(id);
        if (!seat) continue;
        const ECorporationType corporation = CorporationOf(*game, id);
        // The agent's type decides the list: a seat played by a QV_AIAgent can be taken over, and
        // a seat with any other agent can be given to the AI.
        PlayerOptionData option{CorporationName(*game, corporation), id, corporation};
        (dynamic_cast<QV_AIAgent*>(seat->Agent()) ? m_AIOptions : m_PlayerOptions).push_back(option);
    }
    auto show = [](engine::Dropdown* list, const std::vector<PlayerOptionData>& options) {
        std::vector<std::string> texts;
        for (const auto& option : options) texts.push_back(option.text);
        if (texts.empty()) texts.push_back(kEmpty);
        if (!list) return;
        list->ClearOptions();
        list->AddOptions(texts);
        list->SetValueWithoutNotify(0);
        list->RefreshShownValue();
    };
    show(_AIDropDown.Get(), m_AIOptions);
    show(_playerDropDown.Get(), m_PlayerOptions);
    // Subscribed only once, because Initialize comes back with each Action phase. A second
    // subscription would make one click move two seats.
    if (!m_ControlBound && _takeControlButton && _releaseControllButton) {
        m_ControlBound = true;
        _takeControlButton->OnClick().Subscribe([this] { OnPlayerTakeControl(); });
        _releaseControllButton->OnClick().Subscribe([this] { OnPlayerRealeseControl(); });
    }
}

// Shows the name of the typed card as a check for the user. The label goes blank when the text is
// empty, is not a number or matches no card; the button needs only a chosen player and a non-empty
// text.
void InGameHackerContentController::UpdateAddCard()
{
    const std::string id = _addCardCardInputField ? _addCardCardInputField->GetText() : std::string();
    std::string name;
    if (!id.empty())
        if (QV_Game* game = DebugCheatTarget::Game(); game && game->DataSet())
            if (const std::optional<int> cardId = LeadingNumber(id))
                if (const QV_ProjectCardData* card = game->DataSet()->Cards.GetCardById(*cardId))
                    name = card->GetLocalizedName(false);
    if (_addCardCardNameLabel) _addCardCardNameLabel->SetText(name);
    if (_addCardButton) _addCardButton->SetInteractable(Selected(_addCardPlayerDropDown.Get()) && !id.empty());
}

void InGameHackerContentController::UpdateClearPlayerHand()
{
    if (_clearPlayerHandButton) _clearPlayerHandButton->SetInteractable(Selected(_clearPlayerHandPlayerDropDown.Get()));
}

// Needs a player, a card and some text for the amount. It runs on each change of the three inputs,
// and again after Initialize and after a click, as those two change the inputs silently.
void InGameHackerContentController::UpdateAddCardResource()
{
    if (_addCardResourceButton)
        _addCardResourceButton->SetInteractable(Selected(_addCardResourcePlayerDropDown.Get()) &&
                                                Selected(_addCardResourceCardDropDown.Get()) &&
                                                Filled(_addCardResourceAmountInputField.Get()));
}

void InGameHackerContentController::UpdateAddResources()
{
    if (_addResourcesButton)
        _addResourcesButton->SetInteractable(Selected(_addResourcesPlayerDropDown.Get()) &&
                                             Selected(_addResourcesResourceDropDown.Get()) &&
                                             Filled(_addResourcesAmountInputField.Get()));
}

void InGameHackerContentController::UpdateAddTag()
{
    if (_addTagButton)
        _addTagButton->SetInteractable(Selected(_addTagPlayerDropDown.Get()) && Selected(_addTagTagDropDown.Get()) &&
                                       Filled(_addTagAmountInputField.Get()));
}

void InGameHackerContentController::UpdateChangeGlobalParameter()
{
    if (_changeGlobalParameterButton)
        _changeGlobalParameterButton->SetInteractable(Selected(_changeGlobalParameterParameterDropDown.Get()) &&
                                                      Filled(_changeGlobalParameterAmountInputField.Get()));
}

// This section has no inputs to wait for, so its button is never disabled.
void InGameHackerContentController::UpdateInstantWin()
{
    if (_instantWinButton) _instantWinButton->SetInteractable(true);
}

// The inputs are read before they are cleared. With "2 - Name" chosen and "45" typed, it calls
// AddCard(2, 45). The form is cleared even if nothing was given, and the last call then empties
// the name label and disables the button until a new choice is made.
void InGameHackerContentController::OnAddCardButtonClicked()
{
    const std::optional<int> player = LeadingNumber(SelectedText(_addCardPlayerDropDown.Get()));
    const std::optional<int> card =
        _addCardCardInputField ? LeadingNumber(_addCardCardInputField->GetText()) : std::nullopt;
    if (player && card) {
        DebugCardCheats::AddCard(*player, *card);
        Log::Debug(Orvo::Format("Hack: Card {0} gave to {1}", *card, *player));
    }
    Reset(_addCardPlayerDropDown.Get());
    Reset(_addCardCardInputField.Get());
    UpdateAddCard();
}

void InGameHackerContentController::OnClearPlayerHandButtonClicked()
{
    if (const std::optional<int> player = LeadingNumber(SelectedText(_clearPlayerHandPlayerDropDown.Get()))) {
        DebugCardCheats::ClearPlayerHand(*player);
        Log::Debug(Orvo::Format("Hack: Hand of player {0} cleared", *player));
    }
    Reset(_clearPlayerHandPlayerDropDown.Get());
    UpdateClearPlayerHand();
}

// Both ids come from the start of the list texts. The amount is passed on as typed, so a negative
// number reaches the cheat as it is and an unreadable one as 0.
void InGameHackerContentController::OnAddCardResourceButtonClicked()
{
    const std::optional<int> player = LeadingNumber(SelectedText(_addCardResourcePlayerDropDown.Get()));
    const std::optional<int> card = LeadingNumber(SelectedText(_addCardResourceCardDropDown.Get()));
    const int amount = Amount(_addCardResourceAmountInputField.Get());
    if (player && card) {
        DebugCardCheats::AddCardResource(*player, *card, amount);
        Log::Debug(Orvo::Format("Hack: Add {0} ressource to card id {1} of player {2}", amount, *card, *player));
    }
    Reset(_addCardResourcePlayerDropDown.Get());
    Reset(_addCardResourceCardDropDown.Get());
    Reset(_addCardResourceAmountInputField.Get());
    UpdateAddCardResource();
}

void InGameHackerContentController::OnAddResourcesButtonClicked()
{
    const std::optional<int> player = LeadingNumber(SelectedText(_addResourcesPlayerDropDown.Get()));
    EResourceType resource = EResourceType::None;
    // The switch chooses between production and stock. It is not reset with the other inputs
    // below, so several additions of the same kind can follow each other.
    const bool production = _addResourcesIsProductionToggleButton && _addResourcesIsProductionToggleButton->GetIsOn();
    const int amount = Amount(_addResourcesAmountInputField.Get());
    if (player && ParseSelected(_addResourcesResourceDropDown.Get(), resource)) {
        DebugGameCheats::AddResources(*player, resource, production, amount);
        Log::Debug(Orvo::Format("Hack: Add {0} {1} {2} to player {3}", amount, EnumName(resource),
                                production ? "production" : "", *player));
    }
    Reset(_addResourcesPlayerDropDown.Get());
    Reset(_addResourcesResourceDropDown.Get());
    Reset(_addResourcesAmountInputField.Get());
    UpdateAddResources();
}

void InGameHackerContentController::OnAddTagButtonClicked()
{
    const std::optional<int> player = LeadingNumber(SelectedText(_addTagPlayerDropDown.Get()));
    ETagType tag = ETagType::None;
    const int amount = Amount(_addTagAmountInputField.Get());
    // The chosen name is parsed only if a player was found. If either is missing, nothing is
    // added, but the form is still cleared.
    if (player && ParseSelected(_addTagTagDropDown.Get(), tag)) {
        DebugGameCheats::AddTags(*player, tag, amount);
        Log::Debug(Orvo::Format("Hack: Add {0} tag {1} to player {2}", amount, EnumName(tag), *player));
    }
    Reset(_addTagPlayerDropDown.Get());
    Reset(_addTagTagDropDown.Get());
    Reset(_addTagAmountInputField.Get());
    UpdateAddTag();
}

void InGameHackerContentController::OnChangeGlobalParameterButtonClicked()
{
    // A global parameter belongs to no player, so this form has no player list and the parsed
    // parameter alone decides whether the cheat runs.
    EGlobalParameter parameter = EGlobalParameter::INVALID;
    const int amount = Amount(_changeGlobalParameterAmountInputField.Get());
    if (ParseSelected(_changeGlobalParameterParameterDropDown.Get(), parameter)) {
        DebugGameCheats::ChangeGlobalParameter(parameter, amount);
        Log::Debug(Orvo::Format("Hack: Add {0} to {1}", amount, EnumName(parameter)));
    }
    Reset(_changeGlobalParameterParameterDropDown.Get());
    Reset(_changeGlobalParameterAmountInputField.Get());
    UpdateChangeGlobalParameter();
}

void InGameHackerContentController::OnInstantWinButtonClicked()
{
    DebugGameCheats::MaxOutGlobalParameters();
    Log::Debug("Hack: Instant win used");
}

void InGameHackerContentController::OnPlayerTakeControl() { SwapPlayerOptionData(false); }
void InGameHackerContentController::OnPlayerRealeseControl() { SwapPlayerOptionData(true); }

// Moves one seat between the AI and the human list: with isRelease the human seat goes to the AI,
// without it the AI seat goes to the user. All checks come before the first change, so an early
// return leaves the agent and both lists as they were.
void InGameHackerContentController::SwapPlayerOptionData(bool isRelease)
{
    engine::Dropdown* source = (isRelease ? _playerDropDown : _AIDropDown).Get();
    engine::Dropdown* target = (isRelease ? _AIDropDown : _playerDropDown).Get();
    std::vector<PlayerOptionData>& from = isRelease ? m_PlayerOptions : m_AIOptions;
    std::vector<PlayerOptionData>& to = isRelease ? m_AIOptions : m_PlayerOptions;
    // An empty vector still shows the placeholder line on screen, so a click can arrive with no
    // seat behind it. This also keeps the clamp below from getting an upper bound of -1.
    if (from.empty() || !source) return;
    QV_Game* game = DebugCheatTarget::Game();
    if (!game || !game->GameInfo) return;
    const int index = std::clamp(source->GetValue(), 0, static_cast<int>(from.size()) - 1);
    // Taken as a copy on purpose: the entry is erased from its vector further down, and the option
    // is still needed after that to be added to the other one.
    const PlayerOptionData option = from[static_cast<std::size_t>(index)];
    QV_Player* seat = game->GameInfo->GetPlayerWithLocalId(option.id);
    if (!seat) return;

    // The seat being asked for its action when it changes hands is asked again, so its new agent answers.
    const bool asked = game->GameInfo->CurrentPlayer() == seat && game->GetGameFlow() &&
                       game->GetGameFlow()->CurrentPhase() == EPhase::Action;
    if (isRelease) {
        // The human agent's own AI plays at level Hard; the seat gets one of the same kind.
        auto ai = std::make_unique<QV_AIAgent>(seat);
        ai->SetAILevel(EAILevel::Hard);
        // Ownership of the agent passes to the seat, so ai is empty from here on.
        seat->SetAgent(std::move(ai));
        Log::Debug(Orvo::Format("Hack: {0} is now an AI", seat->LocalID()));
    } else {
        seat->SetAgent(std::make_unique<QV_HumanAgent>(seat));
        Log::Debug(Orvo::Format("Hack: {0} is now controlled", seat->LocalID()));
    }

    // Removes the moved seat from its side, then adds it at the end of the other side unless its
    // id is already there. With AI seats A, B, C and B selected, index 1 goes and A, C remain.
    from.erase(from.begin() + index);
    if (std::none_of(to.begin(), to.end(), [&](const PlayerOptionData& o) { return o.id == option.id; }))
        to.push_back(option);
    auto show = [](engine::Dropdown* list, const std::vector<PlayerOptionData>& options) {
        if (!list) return;
        std::vector<std::string> texts;
        for (const auto& o : options) texts.push_back(o.text);
        if (texts.empty()) texts.push_back(kEmpty);
        // Keeps the selected line across the rebuild. That suits the target list, where the new
        // seat is added at the end and earlier lines do not shift; the source list lost a line and
        // is set back to 0 below.
        const int kept = list->GetValue();
        list->ClearOptions();
        list->AddOptions(texts);
        list->SetValueWithoutNotify(kept);
        list->RefreshShownValue();
    };
    show(source, from);
    show(target, to);
    // No selection is shown as the first option: the engine's lists always select one.
    source->SetValueWithoutNotify(0);
    source->RefreshShownValue();
    // Comes last, when the new agent is in place and both lists already show the change.
    if (asked) seat->SelectAction(seat->LocalID());
}

// Does nothing while content is already loaded, so a repeated call does not build a second panel.
// A failed load goes through the disposal, which empties both references and lets a later call try
// again.
void InGameHackerContent::LoadDisplayedContent(DisplayMode displayMode)
{
    if (_root || _controller) return;
    auto* controller = LoadFromSkin<InGameHackerContentController>(
        &CommunityHubSkin::inGameHackerContentPrefabs, &CommunityHubSkin::inGameHackerContentIcons, displayMode,
        "Incomplete InGameHackerContent Prefab");
    if (!controller) return DisposeDisplayedContent();
    _controller = controller;
}

// The object is destroyed first, since its reference is gone after the reset. With nothing loaded,
// only the empty references are reset.
void InGameHackerContent::DisposeDisplayedContent()
{
    if (_root) engine::Object::Destroy(_root.Get());
    _root.Reset();
    _controller.Reset();
}

// Fills only what the skin leaves open, so a prefab or icon supplied by the skin wins, and a
// second call changes nothing. The off icon alone decides for both: when it is set, neither icon
// is touched.
void InGameHacker::FillSkin(CommunityHubSkin& skin)
{
    if (!skin.inGameHackerContentPrefabs.generic)
        skin.inGameHackerContentPrefabs.generic = &InGameHackerContentController::Build;
    if (skin.inGameHackerContentIcons.spriteOff) return;
    // A wrench, in the hub's tab colours: muted while off, white while on.
    auto icon = [](const std::string& name, const char* colour) {
        // The drawing is registered under its name before a sprite is made from that name. The
        // colour is written into the drawing itself, so each colour needs a name of its own.
        engine::SvgLibrary::Register(
            name, std::string("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 24' fill='none' stroke='") +
                      colour +
                      "' stroke-width='2' stroke-linecap='round' stroke-linejoin='round'>"
                      "<path d='M14.5 6.5a4 4 0 0 0 5 5L12 19a2.1 2.1 0 0 1-3-3l7.5-7.5a4 4 0 0 0-2-2z'/>"
                      "<path d='M14.5 6.5L17 4l3 3-2.5 2.5'/></svg>");
        return engine::Sprite::Make(engine::SvgLibrary::SpriteId(name), {48.f, 48.f});
    };
    skin.inGameHackerContentIcons = {icon("Hub/InGameHackerOff", "#96A0B4"), icon("Hub/InGameHackerOn", "#FFFFFF")};
}

// Returns null and leaves the hub untouched when the tool is switched off in the settings.
// Otherwise the skin is completed first, so the panel's builder and icons are there when the
// content is added.
InGameHackerContent* InGameHacker::AddCommunityHubDebugContents(
    CommunityHub& hub, const Fennick::RuntimeConfig::DebugToolsParameters& tools)
{
    if (!tools.enableInGameHacker) return nullptr;
    if (const auto& skin = hub.Skin()) FillSkin(*skin);
    // The hub keeps plain pointers to its contents, which live for the run.
    static std::vector<std::unique_ptr<InGameHackerContent>> contents;
    // Each content is held by its own unique_ptr, so its address stays the same when the vector
    // grows and the pointers given to the hub remain valid. Storing the contents directly in the
    // vector would break that.
    contents.push_back(std::make_unique<InGameHackerContent>());
    hub.AddContent(contents.back().get());
    return contents.back().get();
}

}  // namespace CorvaneNet::UserInterface
