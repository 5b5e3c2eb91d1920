/*
 * Keeps a registry of declared commands and runs a page that lists them by category. Showing a
 * category goes through ChangeCategory, which builds its rows the first time; RefreshCategory then
 * sets visibility and switch states, and Layout stacks the visible rows. A row points into the
 * registry, turns its controls into strings and passes them to the command's method, after which
 * the category is refreshed. Each frame the page also handles the time scale keys and updates the
 * page stack and the objects under the mouse.
 */
#include "extras/cheats/DebugPage.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <exception>

#include "app/QV_StandaloneInputModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiFactory.h"
#include "extras/achievements/AchievementManager.h"
#include "engine/ui/Canvas.h"
#include "extras/cheats/CardGalleries.h"
#include "extras/cheats/DebugCardCheats.h"
#include "extras/cheats/DebugGameTexts.h"
#include "extras/cheats/DebugGameCheats.h"
#include "extras/debug/DebugInitGameCheats.h"
#include "extras/debug/DebugNetworkCheats.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/TimeManager.h"
#include "model/QV_GameData.h"
#include "model/QV_CardTypes.h"
#include "ui/common/PageRegistry.h"
#include "ui/common/PageView.h"
#include "ui/common/UIManager.h"
#include "ui/common/cardview/CardPool.h"

namespace Fennick::DebugModule {

namespace {

// The list is created on first use, so a command can be declared from another file's static
// initialisation, whatever the order of start-up.
std::vector<DebugAttribute>& Declared()
{
    static std::vector<DebugAttribute> declared;
    return declared;
}

}  // namespace

// Adding to the vector can move its entries. The pointers given out by Of and kept in each row's
// Attribute stay valid only if every command is declared before the first row is built.
void DebugCommands::Declare(DebugAttribute attribute) { Declared().push_back(std::move(attribute)); }

const std::vector<DebugAttribute>& DebugCommands::All() { return Declared(); }

// The order of declaration is kept, and it becomes the order of the rows on the page.
std::vector<const DebugAttribute*> DebugCommands::Of(EDebugCategory category)
{
    std::vector<const DebugAttribute*> list;
    for (const DebugAttribute& attribute : Declared())
        if (attribute.m_Category == category) list.push_back(&attribute);
    return list;
}

std::string DebugCommands::CategoryName(EDebugCategory category)
{
    // The enum's numeric value is the index, so the names must stand in the order of
    // EDebugCategory and the argument must lie in 0 to 8. A new category needs a name here and a
    // larger count in the two paging handlers.
    static const char* names[] = {"MainMenu", "GameSetup",    "Gameplay", "Cards", "Achievements",
                                  "Network",  "Experimental", "AI",       "Logs"};
    return names[static_cast<int>(category)];
}

std::string DebugCommands::CategoryTitle(EDebugCategory category)
{
    const std::string name = CategoryName(category);
    std::string title;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // A space goes in only between a lower-case letter and an upper-case one: "GameSetup"
        // becomes "Game Setup", while "AI" stays whole. The casts matter because the character
        // tests are undefined for negative char values.
        if (i > 0 && std::islower(static_cast<unsigned char>(name[i - 1])) &&
            std::isupper(static_cast<unsigned char>(name[i])))
            title += ' ';
        title += name[i];
    }
    return title;
}

void DebugPageCommands::AddTimeScale()
{
    // Doubling starts from the engine's scale now in force, not from the page's stored copy, so it
    // also builds on a scale set elsewhere. SetTimeScale keeps the result within the limits.
    if (UI::DebugPage* page = UI::DebugPage::First()) page->SetTimeScale(engine::Time::GetTimeScale() * 2.f);
}

void DebugPageCommands::RemoveTimeScale()
{
    if (UI::DebugPage* page = UI::DebugPage::First()) page->SetTimeScale(engine::Time::GetTimeScale() * 0.5f);
}

void DebugPageCommands::ResetTimeScale()
{
    if (UI::DebugPage* page = UI::DebugPage::First()) page->SetTimeScale(1.f);
}

void DebugPageCommands::StartFreeCam()
{
    if (UI::UIManager* pages = UI::UIManager::Instance()) pages->Push(EPage::FreeCamPage);
}

void DebugPageCommands::PrintGameInfoInLog()
{
    GameManager* games = GameManager::Instance();
    if (QV_Game* game = games ? games->Game() : nullptr; game && game->GameInfo)
        Orvo::Log::Debug(game->GameInfo->ToString());
}

void DebugPageCommands::PrintGameDataInLog()
{
    GameManager* games = GameManager::Instance();
    if (QV_Game* game = games ? games->Game() : nullptr; game && game->GetGameData())
        Orvo::Log::Debug(game->GetGameData()->ToString(game->DataSet()));
}

}  // namespace Fennick::DebugModule

namespace UI {

using namespace Fennick::DebugModule;

// Returns one string per parameter, in declared order. Controls lie in separate lists by kind,
// each with its own index: for Number, Bool, Number it reads Inputs[0], Switches[0] and Inputs[1].
// CreateElement must therefore add controls in the same parameter order, or values would reach the
// wrong argument.
std::vector<std::string> DebugElement::Values() const
{
    std::vector<std::string> values;
    std::size_t input = 0, toggle = 0;
    if (!Attribute) return values;
    std::size_t choice = 0;
    for (const DebugParameter& parameter : Attribute->Parameters) {
        if (parameter.Kind == DebugParameter::EKind::Bool) {
            // The index moves on only after the bounds check, so a parameter without a switch
            // gives "false".
            values.push_back(toggle < Switches.size() && Switches[toggle++]->GetIsOn() ? "true" : "false");
        } else if (parameter.Kind == DebugParameter::EKind::Choice) {
            // The chosen item's text; none without a list.
            std::string value;
            if (choice < Choices.size()) {
                // ChoiceItems runs parallel to Choices, so one index serves both. The range check
                // leaves the value empty when the list has no items or nothing valid is chosen.
                const int index = Choices[choice]->GetValue();
                const auto& items = ChoiceItems[choice];
                if (index >= 0 && index < static_cast<int>(items.size()))
                    value = items[static_cast<std::size_t>(index)];
            }
            ++choice;
            values.push_back(value);
        } else {
            values.push_back(input < Inputs.size() ? Inputs[input++]->GetText() : std::string());
        }
    }
    return values;
}

std::string DebugElement::InvokeMethod(const std::vector<std::string>& values) const
{
    // A row without a method, such as a plain comment, gives an empty result and logs nothing. For
    // the others the log line is written before the call, so it is there even if the command
    // throws.
    if (!Attribute || !Attribute->Method) return {};
    Orvo::Log::Info("Debug command: " + Attribute->Title);
    return Attribute->Method(values);
}

// Creates the whole object tree in code and keeps pointers only to the parts that later methods
// update. The click handlers capture the raw page pointer, which works because the buttons are
// children of the page.
DebugPage* DebugPage::Build(engine::Transform* parent)
{
    using namespace engine;
    auto* page = PageView::CreatePage<DebugPage>(parent, "DebugPage");
    page->PageEnumValue = EPage::DebugPage;
    Transform* root = page->GetTransform();
    // The opener, small in the bottom-left corner, and the frame rate beside it.
    Button* opener = UiFactory::CreateButton(root, "DEBUG");
    opener->GetGameObject()->SetName("DebugButton");
    UiFactory::Place(PageView::RectOf(opener), 4.f, 694.f, 64.f, 22.f);
    page->DebugBtnText = opener->GetGameObject()->GetComponentInChildren<Text>(true);
    if (page->DebugBtnText) page->DebugBtnText->fontSize = PageView::SmallSize;
    opener->OnClick().Subscribe([page] { page->OnDebugButtonTriggered(); });
    Text* fps =
        UiFactory::CreateText(root, "", PageView::SmallSize, UiFactory::GetTheme().text, TextAnchor::MiddleLeft);
    fps->GetGameObject()->SetName("FPS");
    UiFactory::Place(fps->GetRectTransform(), 74.f, 694.f, 60.f, 22.f);
    page->FPS = fps->GetGameObject()->AddComponent<DebugFPSCounter>();
    page->FPS->FPSText = fps;
    page->FPS->Group = fps->GetGameObject()->AddComponent<CanvasGroup>();
    page->FPS->ForceFPSToggle(false);
    page->TimeScaleText =
        UiFactory::CreateText(root, "", PageView::SmallSize, UiFactory::GetTheme().accent, TextAnchor::MiddleLeft);
    page->TimeScaleText->GetGameObject()->SetName("TimeScale");
    UiFactory::Place(page->TimeScaleText->GetRectTransform(), 140.f, 694.f, 160.f, 22.f);
    // Hidden until ShowTimeScale meets a scale other than 1.
    page->TimeScaleText->GetGameObject()->SetActive(false);

    Image* panel = UiFactory::CreatePanel(root, "Panel", UiFactory::GetTheme().panel, 8.f);
    UiFactory::Place(panel->GetRectTransform(), 760.f, 52.f, 500.f, 600.f);
    page->DebugPanel = panel->GetGameObject();
    Transform* p = panel->GetTransform();
    Button* left = UiFactory::CreateButton(p, "\u25C0");
    left->GetGameObject()->SetName("PreviousCategory");
    UiFactory::Place(PageView::RectOf(left), 12.f, 12.f, 40.f, 32.f);
    left->OnClick().Subscribe([page] { page->OnLeftCategoryButtonTriggered(); });
    Button* right = UiFactory::CreateButton(p, "\u25B6");
    right->GetGameObject()->SetName("NextCategory");
    // Positions are relative to the panel, which is 500 wide: 448 + 40 ends at 488, leaving the
    // same margin of 12 as the left button.
    UiFactory::Place(PageView::RectOf(right), 448.f, 12.f, 40.f, 32.f);
    right->OnClick().Subscribe([page] { page->OnRightCategoryButtonTriggered(); });
    page->CategoryTitleText =
        UiFactory::CreateText(p, "", PageView::TitleSize, UiFactory::GetTheme().text, TextAnchor::MiddleCenter);
    page->CategoryTitleText->GetGameObject()->SetName("CategoryTitle");
    UiFactory::Place(page->CategoryTitleText->GetRectTransform(), 60.f, 12.f, 380.f, 32.f);
    // The elements scroll; the page places them itself, one under the other.
    RectTransform* content = nullptr;
    ScrollRect* scroll = UiFactory::CreateScrollView(p, &content);
    scroll->GetGameObject()->SetName("Elements");
    UiFactory::Place(PageView::RectOf(scroll), 6.f, 52.f, 488.f, 348.f);
    // The fitter and the layout group would overwrite the row positions and content height that
    // Layout sets, so both are removed at once, before any row is added.
    Object::DestroyImmediate(content->GetGameObject()->GetComponent<ContentSizeFitter>());
    Object::DestroyImmediate(content->GetGameObject()->GetComponent<VerticalLayoutGroup>());
    page->DebugElementsContainer = content;
    // The running game's facts, then what lies under the mouse.
    const auto fact = [p](const char* name, float x, float y, float width) {
        Text* text =
            UiFactory::CreateText(p, "", PageView::SmallSize, UiFactory::GetTheme().text, TextAnchor::MiddleLeft);
        text->GetGameObject()->SetName(name);
        UiFactory::Place(text->GetRectTransform(), x, y, width, 18.f);
        return text;
    };
    // Each fact component is added to the object that carries its text, which is where its
    // OnEnable looks for one.
    fact("You", 12.f, 404.f, 476.f)->GetGameObject()->AddComponent<DebugYouText>();
    fact("Map", 12.f, 422.f, 180.f)->GetGameObject()->AddComponent<DebugMap>();
    fact("PlayersOrder", 196.f, 422.f, 292.f)->GetGameObject()->AddComponent<DebugPlayersOrder>();
    fact("RemainingCards", 12.f, 440.f, 180.f)->GetGameObject()->AddComponent<DebugRemaingCards>();
    fact("DiscardedCards", 196.f, 440.f, 292.f)->GetGameObject()->AddComponent<DebugDiscardedCards>();
    page->MouseHoverInformation =
        UiFactory::CreateText(p, "", PageView::SmallSize, UiFactory::GetTheme().muted, TextAnchor::UpperLeft);
    page->MouseHoverInformation->GetGameObject()->SetName("MouseHover");
    UiFactory::Place(page->MouseHoverInformation->GetRectTransform(), 12.f, 460.f, 476.f, 62.f);
    page->UIStackText =
        UiFactory::CreateText(p, "", PageView::SmallSize, UiFactory::GetTheme().muted, TextAnchor::UpperLeft);
    page->UIStackText->GetGameObject()->SetName("Stack");
    // ShowPageStack writes its heading in bold tags, which would appear as plain characters
    // without rich text.
    page->UIStackText->supportRichText = true;
    UiFactory::Place(page->UIStackText->GetRectTransform(), 12.f, 526.f, 320.f, 70.f);
    // The memory in use, at the panel's top right under the category buttons.
    Text* memory =
        UiFactory::CreateText(p, "", PageView::SmallSize, UiFactory::GetTheme().muted, TextAnchor::UpperRight);
    memory->GetGameObject()->SetName("Memory");
    UiFactory::Place(memory->GetRectTransform(), 338.f, 526.f, 150.f, 20.f);
    memory->GetGameObject()->AddComponent<Fennick::DebugModule::MemoryCounter>()->text = memory;
    page->DebugPanel->SetActive(false);
    return page;
}

namespace {
std::string TimeScaleLine(float scale)
{
    // Three decimals are always written, so a scale of 0.5 reads "TimeScale : 0.500". The size
    // passed to snprintf cuts off a longer number rather than overrunning the buffer.
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.3f", static_cast<double>(scale));
    return std::string("TimeScale : ") + digits;
}
}  // namespace

DebugPage* DebugPage::First() { return engine::FindObjectOfType<DebugPage>(); }

void DebugPage::SetTimeScale(float timeScale)
{
    // The request is clamped first, then made through the time manager in the page's name; the
    // engine is set directly only when there is no manager. The line afterwards shows what the
    // engine reports, so it follows the scale in force and not the one asked for.
    const float clamped = std::clamp(timeScale, DebugPageCommands::MIN_TIME_SCALE, DebugPageCommands::MAX_TIME_SCALE);
    if (Orvo::TimeManager* time = Orvo::TimeManager::Instance()) time->SetTimeScale(this, clamped, false, 0.f);
    else engine::Time::SetTimeScale(clamped);
    ShowTimeScale(engine::Time::GetTimeScale());
}

void DebugPage::ShowTimeScale(float timeScale)
{
    CurrentTimeScale = timeScale;
    if (TimeScaleText) {
        TimeScaleText->SetText(TimeScaleLine(CurrentTimeScale));
        // Comparing exactly with 1 works for the page's own steps: a reset passes 1 itself, and
        // doubling then halving a float gives back the same value as long as no limit cuts in.
        TimeScaleText->GetGameObject()->SetActive(CurrentTimeScale != 1.f);
    }
}

// Hides the counter through its canvas group and leaves the object active, so counting can go on
// while it is invisible. IsFPSActive reads the interactable flag set here, which is why the three
// values must change together.
void DebugFPSCounter::ForceFPSToggle(bool value)
{
    if (!Group) return;
    Group->blocksRaycasts = value;
    Group->interactable = value;
    Group->alpha = value ? 1.f : 0.f;
}

bool DebugFPSCounter::IsFPSActive() const { return Group && Group->interactable; }

DebugFPSCounter* DebugFPSCounter::First() { return engine::FindObjectOfType<DebugFPSCounter>(); }

void DebugFPSCounter::Update()
{
    // Averages over a little more than a second of unscaled time, so the time scale does not
    // distort the rate. For example, 61 frames in 1.017 seconds give 59.98, shown as 60. Both sums
    // then restart.
    ++m_Frames;
    m_Seconds += engine::Time::GetUnscaledDeltaTime();
    if (m_Seconds <= 1.f) return;
    if (FPSText) FPSText->SetText(std::to_string(static_cast<int>(std::lround(m_Frames / m_Seconds))));
    m_Frames = 0;
    m_Seconds = 0.f;
}

void DebugPage::SetSortingOrder(int)
{
    UIManager* pages = UIManager::Instance();
    // The order passed in is ignored. The base class gets one more than the number of stacked
    // pages, so 4 for three pages, or 1 without a manager. The canvas is set after this call so
    // that its own value is the one that remains.
    PageBase::SetSortingOrder(pages ? static_cast<int>(pages->GetStack().size()) + 1 : 1);
    // Above every page, the tutorial's overlay included.
    if (auto* canvas = GetComponent<engine::Canvas>()) canvas->sortingOrder = UIManager::MAX_SORTING_ORDER;
}

// Builds one row to suit the command's type and returns it without placing it, since Layout does
// that. The row stores the address of the attribute, so it must be given a registry entry and not
// a temporary copy.
DebugElement* DebugPage::CreateElement(const DebugAttribute& attribute)
{
    using namespace engine;
    Image* row = UiFactory::CreatePanel(DebugElementsContainer, attribute.Title, UiFactory::GetTheme().panelLight, 6.f);
    auto* element = row->GetGameObject()->AddComponent<DebugElement>();
    element->Attribute = &attribute;
    Transform* t = row->GetTransform();
    float height = 40.f;
    switch (attribute.m_Type) {
    case EDebugType::Comment: {
        Text* text = UiFactory::CreateText(t, attribute.Title, PageView::SmallSize, UiFactory::GetTheme().muted,
                                           TextAnchor::MiddleLeft);
        UiFactory::Place(text->GetRectTransform(), 10.f, 0.f, 442.f, 40.f);
        break;
    }
    case EDebugType::Trigger: {
        Button* button = UiFactory::CreateButton(t, attribute.Title);
        button->GetGameObject()->SetName("Run");
        UiFactory::Place(PageView::RectOf(button), 4.f, 4.f, 454.f, 32.f);
        // A trigger has no parameters and passes an empty list. The refresh follows because the
        // command may have changed what other rows' validators or switch getters report.
        button->OnClick().Subscribe([element, this] {
            element->InvokeMethod({});
            RefreshCategory();
        });
        break;
    }
    case EDebugType::Toggle: {
        engine::Toggle* toggle = UiFactory::CreateToggle(t, attribute.Title);
        toggle->GetGameObject()->SetName("Switch");
        UiFactory::Place(PageView::RectOf(toggle), 10.f, 4.f, 442.f, 32.f);
        element->Toggle = toggle;
        // The starting state is set without notifying, so building a row does not run its command.
        toggle->SetIsOnWithoutNotify(attribute.ToggleValueFunctionGetter ? attribute.ToggleValueFunctionGetter()
                                                                         : attribute.DefaultToggleValue);
        // The command gets the new state as text. The refresh then reads the getter again, if
        // there is one, so the switch returns to its old position when the command did not take
        // the change.
        toggle->onValueChanged.Subscribe([element, this](bool on) {
            element->InvokeMethod({on ? "true" : "false"});
            RefreshCategory();
        });
        break;
    }
    case EDebugType::Auto: {
        Text* title = UiFactory::CreateText(t, attribute.Title, PageView::SmallSize, UiFactory::GetTheme().text,
                                            TextAnchor::MiddleLeft);
        UiFactory::Place(title->GetRectTransform(), 10.f, 2.f, 442.f, 22.f);
        // Inputs two to a row, the run button after the last one.
        int slot = 0;
        auto place = [&slot](RectTransform* rect) {
            // The column is the slot modulo 2 and the row is the slot divided by 2: slot 0 lies at
            // (10, 26), slot 1 at (200, 26) and slot 2 at (10, 60).
            UiFactory::Place(rect, 10.f + static_cast<float>(slot % 2) * 190.f,
                             26.f + static_cast<float>(slot / 2) * 34.f, 184.f, 30.f);
            ++slot;
        };
        for (const DebugParameter& parameter : attribute.Parameters) {
            using Kind = DebugParameter::EKind;
            if (parameter.Kind == Kind::Bool) {
                engine::Toggle* toggle = UiFactory::CreateToggle(t, parameter.Name);
                toggle->GetGameObject()->SetName(parameter.Name);
                place(PageView::RectOf(toggle));
                element->Switches.push_back(toggle);
            } else if (parameter.Kind == Kind::Choice) {
                // The list is read once, when the row is built, and later changes to its source do
                // not show. The items are kept beside the dropdown because Values has to turn the
                // chosen index back into text.
                std::vector<std::string> items = parameter.List ? parameter.List() : std::vector<std::string>{};
                Dropdown* list = UiFactory::CreateDropdown(t, items);
                list->GetGameObject()->SetName(parameter.Name);
                place(PageView::RectOf(list));
                element->Choices.push_back(list);
                element->ChoiceItems.push_back(std::move(items));
            } else {
                const bool number = parameter.Kind == Kind::Number || parameter.Kind == Kind::Decimal;
                InputField* input = UiFactory::CreateInputField(t, number                          ? "Enter value..."
                                                                   : parameter.Kind == Kind::Plain ? "Enter plain..."
                                                                                                   : "Enter text...");
                input->GetGameObject()->SetName(parameter.Name);
                // The content type limits what can be typed, so that a number parameter receives
                // digits. Kinds not named here fall to the alphanumeric type.
                input->contentType = parameter.Kind == Kind::Number    ? InputField::ContentType::IntegerNumber
                                     : parameter.Kind == Kind::Decimal ? InputField::ContentType::DecimalNumber
                                     : parameter.Kind == Kind::Plain   ? InputField::ContentType::Standard
                                                                       : InputField::ContentType::Alphanumeric;
                place(PageView::RectOf(input));
                element->Inputs.push_back(input);
            }
        }
        // Rounds an odd count up to a full row so that Run starts below the last input. Three
        // inputs leave slot at 3, raised to 4, which puts Run at 26 + 2 * 34 = 94 and makes the
        // row 128 high. Without inputs Run sits at 26 and the height is 60.
        if (slot % 2 == 1) ++slot;
        const float runY = 26.f + static_cast<float>(slot / 2) * 34.f;
        Button* run = UiFactory::CreateButton(t, "Run");
        run->GetGameObject()->SetName("Run");
        UiFactory::Place(PageView::RectOf(run), 10.f, runY, 90.f, 28.f);
        element->Result =
            UiFactory::CreateText(t, "", PageView::SmallSize, UiFactory::GetTheme().muted, TextAnchor::MiddleLeft);
        element->Result->GetGameObject()->SetName("Result");
        UiFactory::Place(element->Result->GetRectTransform(), 110.f, runY, 342.f, 28.f);
        run->OnClick().Subscribe([element, this] {
            // The controls are read at the moment of the click, and whatever text the command
            // returns replaces the previous result.
            element->Result->SetText(element->InvokeMethod(element->Values()));
            RefreshCategory();
        });
        height = runY + 34.f;
        break;
    }
    }
    // Layout reads this size back to stack the rows, so it must be set for every type, with the
    // height worked out above.
    PageView::RectOf(row)->SetSizeDelta({462.f, height});
    return element;
}

void DebugPage::InitializeCategory(EDebugCategory category)
{
    auto& elements = m_DebugElements[category];
    // Each row is stored as soon as it is made, so rows built before an exception are still found
    // by the code that hides, refreshes and places them.
    for (const DebugAttribute* attribute : DebugCommands::Of(category)) elements.push_back(CreateElement(*attribute));
}

void DebugPage::ChangeCategory(int previous, int next)
{
    const auto old = static_cast<EDebugCategory>(previous);
    // The old rows are hidden first, since all categories share one container. Looking up with
    // find avoids creating an empty entry for a category not shown yet.
    if (auto shown = m_DebugElements.find(old); shown != m_DebugElements.end())
        for (DebugElement* element : shown->second) element->GetGameObject()->SetActive(false);
    m_CurrentCategory = next;
    const auto category = static_cast<EDebugCategory>(next);
    if (CategoryTitleText) CategoryTitleText->SetText(DebugCommands::CategoryTitle(category));
    if (!m_InitializedCategories.count(category)) {
        // A category that fails is built again the next time it is shown; what was made stays in its list.
        try {
            InitializeCategory(category);
            m_InitializedCategories.insert(category);
        } catch (const std::exception& error) {
            Orvo::Log::Warning("Debug Page failed to initialize category : " + DebugCommands::CategoryName(category) +
                               " with error : " + error.what());
        }
    }
    // Runs for a new category, for one built earlier and after a failed build alike, so whatever
    // rows exist get their visibility and place.
    RefreshCategory();
}

void DebugPage::RefreshCategory()
{
    const auto category = static_cast<EDebugCategory>(m_CurrentCategory);
    for (DebugElement* element : m_DebugElements[category]) {
        // Visibility comes first because Layout, called last, skips inactive rows. Switches with a
        // getter are set without notifying; a normal set would run the command and come back into
        // this method.
        element->GetGameObject()->SetActive(element->CanActivate());
        if (element->Toggle && element->Attribute->ToggleValueFunctionGetter)
            element->Toggle->SetIsOnWithoutNotify(element->Attribute->ToggleValueFunctionGetter());
    }
    Layout();
}

void DebugPage::Layout()
{
    // Here y is the bottom of the rows placed so far plus their gaps. Rows of 40 and 128 go to 4
    // and 50, y ends at 180 and the content becomes 188 high, which sets how far the view can
    // scroll.
    float y = 0.f;
    const auto category = static_cast<EDebugCategory>(m_CurrentCategory);
    for (DebugElement* element : m_DebugElements[category]) {
        if (!element->GetGameObject()->GetActiveSelf()) continue;
        engine::RectTransform* rect = PageView::RectOf(element);
        const engine::Vector2 size = rect->GetSizeDelta();
        engine::UiFactory::Place(rect, 4.f, y + 4.f, size.x, size.y);
        y += size.y + 6.f;
    }
    if (DebugElementsContainer) DebugElementsContainer->SetSizeDelta({0.f, y + 8.f});
}

void DebugPage::OnDebugButtonTriggered()
{
    m_DebugIsActive = !m_DebugIsActive;
    if (DebugBtnText) DebugBtnText->SetText(m_DebugIsActive ? "CLOSE" : "DEBUG");
    if (DebugPanel) DebugPanel->SetActive(m_DebugIsActive);
    // Passing the same category twice hides its rows and shows them again. This builds them the
    // first time the panel opens and brings them up to date each later time.
    if (m_DebugIsActive) ChangeCategory(m_CurrentCategory, m_CurrentCategory);
}

void DebugPage::OnLeftCategoryButtonTriggered()
{
    const int count = 9;
    // Adding count - 1 steps back without a negative remainder: from 0 it gives 8 % 9 = 8, the
    // last category, and from 4 it gives 12 % 9 = 3.
    ChangeCategory(m_CurrentCategory, (m_CurrentCategory + count - 1) % count);
}

void DebugPage::OnRightCategoryButtonTriggered() { ChangeCategory(m_CurrentCategory, (m_CurrentCategory + 1) % 9); }

void DebugPage::Update()
{
    PageBase::Update();
    // The keypad's plus, minus and multiply double, halve and reset the time scale.
    if (engine::Input::GetKeyDown(engine::KeyCode::KeypadPlus)) SetTimeScale(engine::Time::GetTimeScale() * 2.f);
    if (engine::Input::GetKeyDown(engine::KeyCode::KeypadMinus)) SetTimeScale(engine::Time::GetTimeScale() * 0.5f);
    if (engine::Input::GetKeyDown(engine::KeyCode::KeypadMultiply)) SetTimeScale(1.f);
    // Another owner set the time scale (the free camera freezes time): the page shows it and leaves it to that
    // owner. Taken as the page's own request it would outlive the owner's and keep the game slowed for good.
    if (CurrentTimeScale != engine::Time::GetTimeScale()) ShowTimeScale(engine::Time::GetTimeScale());
    ShowPageStack();
    ShowMouseHover();
    // Validators are polled only while the panel is open, because opening it refreshes the
    // category anyway.
    if (!m_DebugIsActive) return;
    // A command shows as soon as its validator holds.
    bool changed = false;
    if (auto shown = m_DebugElements.find(static_cast<EDebugCategory>(m_CurrentCategory));
        shown != m_DebugElements.end())
        for (DebugElement* element : shown->second)
            if (element->GetGameObject()->GetActiveSelf() != element->CanActivate()) changed = true;
    // One refresh covers all the rows that differ, and the rows are not placed again in frames
    // where no validator changed its answer.
    if (changed) RefreshCategory();
}

void DebugPage::ShowPageStack()
{
    if (!UIStackText) return;
    UIManager* pages = UIManager::Instance();
    // Starting from the heading means the text is complete even without a manager; each page then
    // adds its own line in stack order.
    std::string stack = "<b>UI Stack :</b>";
    if (pages)
        for (EPage page : pages->GetStack()) stack += "\n" + Orvo::EnumInfo<EPage>::GetName(page);
    UIStackText->SetText(stack);
}

// Climbs from the object to its root and puts each name in front, so Run inside Panel inside
// DebugPage gives "DebugPage/Panel/Run". A null object gives an empty path.
std::string DebugPage::ScenePath(const engine::GameObject* object)
{
    std::string path;
    for (const engine::GameObject* o = object; o; o = o->GetParent())
        path = path.empty() ? o->GetName() : o->GetName() + "/" + path;
    return path;
}

// Every interface object the game's input module found under the mouse, one path a line.
void DebugPage::ShowMouseHover()
{
    if (!MouseHoverInformation) return;
    std::string hovered;
    engine::EventSystem* events = engine::EventSystem::GetCurrent();
    auto* module =
        events ? events->GetGameObject()->GetComponent<Fennick::InputModule::QV_StandaloneInputModule>() : nullptr;
    // Results are read only when the module has pointer data. Otherwise the string stays empty and
    // the assignment below clears what was shown before.
    if (module && module->GetPointerData())
        for (const engine::RaycastResult& hit : module->getRaycastResult())
            if (hit.gameObject) hovered += ScenePath(hit.gameObject) + "\n";
    MouseHoverInformation->SetText(hovered);
}

void DebugPageOpener::Update()
{
    if (!engine::Input::GetKeyDown(engine::KeyCode::F12)) return;
    UIManager* pages = UIManager::Instance();
    if (!pages) return;
    if (!pages->IsLoaded(EPage::DebugPage)) {
        // The page does not exist until loading has finished, so the toggle waits in the callback.
        // Once the page is loaded, later presses toggle it directly.
        pages->LoadAsync(EPage::DebugPage, [] { Toggle(); });
        return;
    }
    Toggle();
}

void DebugPageOpener::Toggle()
{
    UIManager* pages = UIManager::Instance();
    auto* page = pages ? dynamic_cast<DebugPage*>(pages->GetPage(EPage::DebugPage)) : nullptr;
    if (!page) return;
    // A page that is already active is not shown again; only its panel is switched.
    if (!page->IsActive()) pages->ShowPageWithParameters(EPage::DebugPage, nullptr);
    // Comes after the page is shown, so that an order given to it while showing does not remain.
    // The 0 has no effect, as the override ignores its argument.
    page->SetSortingOrder(0);
    page->OnDebugButtonTriggered();
}

void RegisterDebugPages()
{
    // Commands are declared before the page is registered, so the registry is filled before the
    // builder can run and rows can point into it.
    DebugCommands::DeclareGameCommands();
    PageRegistry::Entry entry;
    entry.Page = EPage::DebugPage;
    entry.Builder = [](engine::Transform* parent) { return DebugPage::Build(parent); };
    entry.InMenu = true;
    entry.InGame = true;
    entry.ShowSample = [] {
        UIManager* pages = UIManager::Instance();
        if (!pages) return;
        pages->ShowPageWithParameters(EPage::DebugPage, nullptr);
        if (auto* page = dynamic_cast<DebugPage*>(pages->GetPage(EPage::DebugPage))) {
            // This flips the panel rather than forcing it open, so the sample appears open only
            // when the panel was closed before.
            page->OnDebugButtonTriggered();
            // Starts from the category just shown, so its rows are hidden before those of
            // GameSetup appear.
            page->ChangeCategory(page->m_CurrentCategory, static_cast<int>(EDebugCategory::GameSetup));
        }
    };
    PageRegistry::Register(entry);
}

}  // namespace UI
