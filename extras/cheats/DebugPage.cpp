#include "extras/cheats/DebugPage.h"

#include <algorithm>
#include <cctype>

#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiFactory.h"
#include "extras/achievements/AchievementManager.h"
#include "engine/ui/Canvas.h"
#include "extras/cheats/CardGalleries.h"
#include "extras/cheats/DebugCardCheats.h"
#include "extras/cheats/DebugGameCheats.h"
#include "extras/debug/DebugInitGameCheats.h"
#include "foundation/Log.h"
#include "model/QV_CardTypes.h"
#include "ui/common/PageRegistry.h"
#include "ui/common/PageView.h"
#include "ui/common/UIManager.h"
#include "ui/common/cardview/CardPool.h"

namespace Fennick::DebugModule {

namespace {

std::vector<DebugAttribute>& Declared()
{
    static std::vector<DebugAttribute> declared;
    return declared;
}

int Number(const std::string& text)
{
    try {
        return text.empty() ? 0 : std::stoi(text);
    } catch (...) {
        return 0;
    }
}

template <typename E>
std::vector<std::string> Names()
{
    std::vector<std::string> names;
    for (E value : Orvo::EnumInfo<E>::Values()) names.push_back(Orvo::EnumInfo<E>::GetName(value));
    return names;
}

}  // namespace

void DebugCommands::Declare(DebugAttribute attribute) { Declared().push_back(std::move(attribute)); }

const std::vector<DebugAttribute>& DebugCommands::All() { return Declared(); }

std::vector<const DebugAttribute*> DebugCommands::Of(EDebugCategory category)
{
    std::vector<const DebugAttribute*> list;
    for (const DebugAttribute& attribute : Declared())
        if (attribute.m_Category == category) list.push_back(&attribute);
    return list;
}

std::string DebugCommands::CategoryTitle(EDebugCategory category)
{
    static const char* names[] = {"MainMenu", "GameSetup", "Gameplay", "Cards", "Achievements", "Network", "Experimental", "AI", "Logs"};
    const std::string name = names[static_cast<int>(category)];
    std::string title;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (i > 0 && std::islower(static_cast<unsigned char>(name[i - 1])) && std::isupper(static_cast<unsigned char>(name[i])))
            title += ' ';
        title += name[i];
    }
    return title;
}

void DebugCommands::DeclareGameCommands()
{
    if (!Declared().empty()) return;
    using K = DebugParameter::EKind;
    using T = EDebugType;
    using C = EDebugCategory;
    auto customGame = [] { return DebugInitGameCheats::UseCustomGame(); };

    // The custom game set-up.
    Declare({T::Toggle, C::GameSetup, "Use Custom Game", false, customGame,
             [](const std::vector<std::string>& values) {
                 DebugInitGameCheats::ToggleUseCustomGame(!values.empty() && values[0] == "true");
                 return std::string();
             }, {}, nullptr});
    Declare({T::Trigger, C::GameSetup, "Reset Game Data", false, nullptr,
             [](const std::vector<std::string>&) {
                 DebugInitGameCheats::NewGameDataSet();
                 return std::string();
             }, {}, customGame});
    Declare({T::Auto, C::GameSetup, "Set Card To Player Setup", false, nullptr,
             [](const std::vector<std::string>& values) {
                 return DebugInitGameCheats::SetCardToPlayerSetup(Number(values.at(0)), Number(values.at(1)));
             }, {{"aPlayerID", K::Number, {}}, {"aCardId", K::Number, {}}}, customGame});
    Declare({T::Auto, C::GameSetup, "Put Corporation On Top", false, nullptr,
             [](const std::vector<std::string>& values) {
                 const auto corporation = Orvo::EnumInfo<ECorporationType>::Parse(values.at(0));
                 if (!corporation) return std::string("no corporation named ") + values.at(0);
                 // The first free place of the top of the deck, else one more.
                 auto& top = DebugInitGameCheats::CustomSetupData().InitialTopDeckCorporations;
                 auto free = std::find(top.begin(), top.end(), ECorporationType::None);
                 if (free != top.end()) *free = *corporation;
                 else top.push_back(*corporation);
                 std::string summary;
                 for (ECorporationType type : top)
                     if (type != ECorporationType::None) summary += (summary.empty() ? "" : ",") + Orvo::EnumInfo<ECorporationType>::GetName(type);
                 return summary;
             }, {{"aCorporation", K::Text, {}}}, customGame});
    Declare({T::Auto, C::GameSetup, "Set Max Actions Per Turn", false, nullptr,
             [](const std::vector<std::string>& values) {
                 DebugInitGameCheats::SetMaxActionsPerTurn(Number(values.at(0)));
                 return std::string();
             }, {{"aNewActionsPerTurn", K::Number, {}}}, customGame});
    Declare({T::Trigger, C::GameSetup, "Start Game", false, nullptr,
             [](const std::vector<std::string>&) {
                 DebugInitGameCheats::StartGame();
                 return std::string();
             }, {}, customGame});

    // Cheats on the running game.
    Declare({T::Auto, C::Gameplay, "Add Resources", false, nullptr,
             [](const std::vector<std::string>& values) {
                 const auto type = Orvo::EnumInfo<EResourceType>::Parse(values.at(1));
                 if (!type) return std::string("no resource named ") + values.at(1);
                 DebugGameCheats::AddResources(Number(values.at(0)), *type, values.at(2) == "true", Number(values.at(3)));
                 return std::string();
             },
             {{"aPlayerID", K::Number, {}}, {"aResourceType", K::Text, {}}, {"aIsProduction", K::Bool, {}}, {"aAmount", K::Number, {}}},
             nullptr});
    Declare({T::Trigger, C::Gameplay, "Max Out Global Parameters", false, nullptr,
             [](const std::vector<std::string>&) {
                 DebugGameCheats::MaxOutGlobalParameters();
                 return std::string();
             }, {}, nullptr});

    // The galleries of every card view, over everything else.
    auto gallery = [](bool corporations) {
        return [corporations](const std::vector<std::string>&) {
            UI::Cards::CardPool* pool = UI::Cards::CardPool::Instance();
            if (!pool || !pool->DataSet) return std::string("no card pool");
            engine::Canvas* canvas = engine::UiFactory::CreateCanvas(corporations ? "CorporationGalleryCanvas" : "CardGalleryCanvas");
            canvas->sortingOrder = 500;
            engine::Transform* over = canvas->GetTransform();
            engine::GameObject* canvasObject = canvas->GetGameObject();
            engine::GameObject* gallery = corporations ? UI::CardGalleries::BuildCorporationGallery(over, pool->DataSet)->GetGameObject()
                                                       : UI::CardGalleries::BuildCardGallery(over, pool->DataSet)->GetGameObject();
            // Closing the gallery takes its canvas along.
            engine::Event<>& close = gallery->GetTransform()->Find("Bar/CloseButton")->GetGameObject()->GetComponent<engine::Button>()->OnClick();
            close.Clear();
            close.Subscribe([canvasObject] { engine::Object::Destroy(canvasObject); });
            // The developer panel closes so that the gallery is seen whole.
            if (UI::UIManager* pages = UI::UIManager::Instance())
                if (auto* page = dynamic_cast<UI::DebugPage*>(pages->GetPage(EPage::DebugPage)); page && page->m_DebugIsActive)
                    page->OnDebugButtonTriggered();
            return std::string();
        };
    };
    Declare({T::Trigger, C::Cards, "Card Gallery", false, nullptr, gallery(false), {}, nullptr});
    Declare({T::Trigger, C::Cards, "Corporation Gallery", false, nullptr, gallery(true), {}, nullptr});

    // Achievements.
    Declare({T::Trigger, C::Achievements, "Unlock All Achievements", false, nullptr,
             [](const std::vector<std::string>&) {
                 AchievementModule::AchievementManager::UnlockAllAchievements();
                 return std::string();
             }, {}, nullptr});
    Declare({T::Trigger, C::Achievements, "Trigger All Achievements", false, nullptr,
             [](const std::vector<std::string>&) {
                 AchievementModule::AchievementManager::TriggerAllAchievements();
                 return std::string();
             }, {}, nullptr});
    Declare({T::Comment, C::Achievements, "Pop-ups show during a game only.", false, nullptr, nullptr, {}, nullptr});
    (void)Names<EResourceType>;
}

}  // namespace Fennick::DebugModule

namespace UI {

using namespace Fennick::DebugModule;

std::vector<std::string> DebugElement::Values() const
{
    std::vector<std::string> values;
    std::size_t input = 0, toggle = 0;
    if (!Attribute) return values;
    for (const DebugParameter& parameter : Attribute->Parameters) {
        if (parameter.Kind == DebugParameter::EKind::Bool) {
            values.push_back(toggle < Switches.size() && Switches[toggle++]->GetIsOn() ? "true" : "false");
        } else {
            values.push_back(input < Inputs.size() ? Inputs[input++]->GetText() : std::string());
        }
    }
    return values;
}

std::string DebugElement::InvokeMethod(const std::vector<std::string>& values) const
{
    if (!Attribute || !Attribute->Method) return {};
    Orvo::Log::Info("Debug command: " + Attribute->Title);
    return Attribute->Method(values);
}

DebugPage* DebugPage::Build(engine::Transform* parent)
{
    using namespace engine;
    auto* page = PageView::CreatePage<DebugPage>(parent, "DebugPage");
    page->PageEnumValue = EPage::DebugPage;
    Image* panel = UiFactory::CreatePanel(page->GetTransform(), "Panel", UiFactory::GetTheme().panel, 8.f);
    UiFactory::Place(panel->GetRectTransform(), 760.f, 52.f, 500.f, 600.f);
    page->DebugPanel = panel->GetGameObject();
    Transform* p = panel->GetTransform();
    Button* left = UiFactory::CreateButton(p, "\u25C0");
    left->GetGameObject()->SetName("PreviousCategory");
    UiFactory::Place(PageView::RectOf(left), 12.f, 12.f, 40.f, 32.f);
    left->OnClick().Subscribe([page] { page->OnLeftCategoryButtonTriggered(); });
    Button* right = UiFactory::CreateButton(p, "\u25B6");
    right->GetGameObject()->SetName("NextCategory");
    UiFactory::Place(PageView::RectOf(right), 448.f, 12.f, 40.f, 32.f);
    right->OnClick().Subscribe([page] { page->OnRightCategoryButtonTriggered(); });
    page->CategoryTitleText = UiFactory::CreateText(p, "", PageView::TitleSize, UiFactory::GetTheme().text, TextAnchor::MiddleCenter);
    page->CategoryTitleText->GetGameObject()->SetName("CategoryTitle");
    UiFactory::Place(page->CategoryTitleText->GetRectTransform(), 60.f, 12.f, 380.f, 32.f);
    page->DebugElementsContainer = UiFactory::CreateRect("Elements", p);
    UiFactory::Place(page->DebugElementsContainer, 12.f, 56.f, 476.f, 500.f);
    page->UIStackText = UiFactory::CreateText(p, "", PageView::SmallSize, UiFactory::GetTheme().muted, TextAnchor::LowerLeft);
    page->UIStackText->GetGameObject()->SetName("Stack");
    UiFactory::Place(page->UIStackText->GetRectTransform(), 12.f, 560.f, 476.f, 32.f);
    page->DebugPanel->SetActive(false);
    return page;
}

void DebugPage::SetSortingOrder(int)
{
    UIManager* pages = UIManager::Instance();
    PageBase::SetSortingOrder(pages ? static_cast<int>(pages->GetStack().size()) + 1 : 1);
    // Above every page, the tutorial's overlay included.
    if (auto* canvas = GetComponent<engine::Canvas>()) canvas->sortingOrder = UIManager::MAX_SORTING_ORDER;
}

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
        Text* text = UiFactory::CreateText(t, attribute.Title, PageView::SmallSize, UiFactory::GetTheme().muted, TextAnchor::MiddleLeft);
        UiFactory::Place(text->GetRectTransform(), 10.f, 0.f, 456.f, 40.f);
        break;
    }
    case EDebugType::Trigger: {
        Button* button = UiFactory::CreateButton(t, attribute.Title);
        button->GetGameObject()->SetName("Run");
        UiFactory::Place(PageView::RectOf(button), 4.f, 4.f, 468.f, 32.f);
        button->OnClick().Subscribe([element, this] {
            element->InvokeMethod({});
            RefreshCategory();
        });
        break;
    }
    case EDebugType::Toggle: {
        engine::Toggle* toggle = UiFactory::CreateToggle(t, attribute.Title);
        toggle->GetGameObject()->SetName("Switch");
        UiFactory::Place(PageView::RectOf(toggle), 10.f, 4.f, 456.f, 32.f);
        element->Toggle = toggle;
        toggle->SetIsOnWithoutNotify(attribute.ToggleValueFunctionGetter ? attribute.ToggleValueFunctionGetter()
                                                                         : attribute.DefaultToggleValue);
        toggle->onValueChanged.Subscribe([element, this](bool on) {
            element->InvokeMethod({on ? "true" : "false"});
            RefreshCategory();
        });
        break;
    }
    case EDebugType::Auto: {
        Text* title = UiFactory::CreateText(t, attribute.Title, PageView::SmallSize, UiFactory::GetTheme().text, TextAnchor::MiddleLeft);
        UiFactory::Place(title->GetRectTransform(), 10.f, 2.f, 456.f, 22.f);
        float x = 10.f;
        for (const DebugParameter& parameter : attribute.Parameters) {
            if (parameter.Kind == DebugParameter::EKind::Bool) {
                engine::Toggle* toggle = UiFactory::CreateToggle(t, parameter.Name);
                toggle->GetGameObject()->SetName(parameter.Name);
                UiFactory::Place(PageView::RectOf(toggle), x, 26.f, 96.f, 30.f);
                element->Switches.push_back(toggle);
            } else {
                InputField* input = UiFactory::CreateInputField(t, parameter.Kind == DebugParameter::EKind::Number ? "Enter value..." : "Enter text...");
                input->GetGameObject()->SetName(parameter.Name);
                UiFactory::Place(PageView::RectOf(input), x, 26.f, 96.f, 30.f);
                element->Inputs.push_back(input);
            }
            x += 102.f;
        }
        Button* run = UiFactory::CreateButton(t, "Run");
        run->GetGameObject()->SetName("Run");
        UiFactory::Place(PageView::RectOf(run), 396.f, 26.f, 70.f, 30.f);
        element->Result = UiFactory::CreateText(t, "", PageView::SmallSize, UiFactory::GetTheme().muted, TextAnchor::MiddleLeft);
        element->Result->GetGameObject()->SetName("Result");
        UiFactory::Place(element->Result->GetRectTransform(), 10.f, 58.f, 456.f, 20.f);
        run->OnClick().Subscribe([element, this] {
            element->Result->SetText(element->InvokeMethod(element->Values()));
            RefreshCategory();
        });
        height = 82.f;
        break;
    }
    }
    PageView::RectOf(row)->SetSizeDelta({476.f, height});
    return element;
}

void DebugPage::InitializeCategory(EDebugCategory category)
{
    auto& elements = m_DebugElements[category];
    for (const DebugAttribute* attribute : DebugCommands::Of(category)) elements.push_back(CreateElement(*attribute));
}

void DebugPage::ChangeCategory(int previous, int next)
{
    const auto old = static_cast<EDebugCategory>(previous);
    for (DebugElement* element : m_DebugElements[old]) element->GetGameObject()->SetActive(false);
    m_CurrentCategory = next;
    const auto category = static_cast<EDebugCategory>(next);
    if (CategoryTitleText) CategoryTitleText->SetText(DebugCommands::CategoryTitle(category));
    if (!m_DebugElements.count(category)) InitializeCategory(category);
    RefreshCategory();
}

void DebugPage::RefreshCategory()
{
    const auto category = static_cast<EDebugCategory>(m_CurrentCategory);
    for (DebugElement* element : m_DebugElements[category]) {
        element->GetGameObject()->SetActive(element->CanActivate());
        if (element->Toggle && element->Attribute->ToggleValueFunctionGetter)
            element->Toggle->SetIsOnWithoutNotify(element->Attribute->ToggleValueFunctionGetter());
    }
    Layout();
}

void DebugPage::Layout()
{
    float y = 0.f;
    const auto category = static_cast<EDebugCategory>(m_CurrentCategory);
    for (DebugElement* element : m_DebugElements[category]) {
        if (!element->GetGameObject()->GetActiveSelf()) continue;
        engine::RectTransform* rect = PageView::RectOf(element);
        const engine::Vector2 size = rect->GetSizeDelta();
        engine::UiFactory::Place(rect, 0.f, y, size.x, size.y);
        y += size.y + 6.f;
    }
}

void DebugPage::OnDebugButtonTriggered()
{
    m_DebugIsActive = !m_DebugIsActive;
    if (DebugPanel) DebugPanel->SetActive(m_DebugIsActive);
    if (m_DebugIsActive) ChangeCategory(m_CurrentCategory, m_CurrentCategory);
}

void DebugPage::OnLeftCategoryButtonTriggered()
{
    const int count = 9;
    ChangeCategory(m_CurrentCategory, (m_CurrentCategory + count - 1) % count);
}

void DebugPage::OnRightCategoryButtonTriggered() { ChangeCategory(m_CurrentCategory, (m_CurrentCategory + 1) % 9); }

void DebugPage::Update()
{
    PageBase::Update();
    if (!m_DebugIsActive || !UIStackText) return;
    UIManager* pages = UIManager::Instance();
    std::string stack;
    if (pages)
        for (EPage page : pages->GetStack()) stack += (stack.empty() ? "" : " > ") + Orvo::EnumInfo<EPage>::GetName(page);
    UIStackText->SetText(stack);
}

void DebugPageOpener::Update()
{
    if (!engine::Input::GetKeyDown(engine::KeyCode::F12)) return;
    UIManager* pages = UIManager::Instance();
    if (!pages) return;
    if (!pages->IsLoaded(EPage::DebugPage)) {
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
    if (!page->IsActive()) pages->ShowPageWithParameters(EPage::DebugPage, nullptr);
    page->SetSortingOrder(0);
    page->OnDebugButtonTriggered();
}

void RegisterDebugPages()
{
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
            page->OnDebugButtonTriggered();
            page->ChangeCategory(page->m_CurrentCategory, static_cast<int>(EDebugCategory::GameSetup));
        }
    };
    PageRegistry::Register(entry);
}

}  // namespace UI
