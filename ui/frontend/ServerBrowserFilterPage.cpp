/*
 * Lets the user edit the filter for the list of online games. The widgets hold no values
 * themselves: a click writes to the record that Filter() returns, and a refresh then redraws
 * texts, colours and enabled buttons from that record. Build creates the rows and decks from
 * tables and gives the handlers an index into the page's vectors. InitializePage must set the
 * karma limit before the first refresh. Done passes the record to the browser page, and the
 * configuration is saved when the page is destroyed.
 */
#include "ui/frontend/ServerBrowserFilterPage.h"

#include "app/ApplicationManager.h"
#include "app/AudioInterface.h"
#include "app/LocalizationInterface.h"
#include "engine/ui/UiFactory.h"
#include "flow/OnlineRecords.h"
#include "foundation/EnumInfo.h"
#include "foundation/Format.h"
#include "saves/BaseConfiguration.h"
#include "ui/common/OnlinePages.h"
#include "ui/common/PageView.h"
#include "ui/common/UIManager.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/frontend/GameInfoUI.h"
#include "ui/frontend/GameLauncher.h"
#include "ui/frontend/KarmaLevels.h"
#include "ui/frontend/ServerBrowserPage.h"

namespace UI {

using Fennick::SaveModule::OnlineGameParameters;

namespace {

constexpr float kWidth = 1220.f;
constexpr float kHeight = 660.f;
// Upper end of the players filter, whose lower end, 1, stands for any number.
constexpr int kMaxSeats = 5;

std::string Any() { return LocalizationInterface::GetLocalizedText("Menus/Any"); }

int UserKarma()
{
    const quillory::Player* me = GameLauncher::ConnectedPlayer();
    // Without a connected player the karma counts as 0.
    return me ? me->karma : 0;
}

}  // namespace

// Gives a reference to the configuration's own filter, so edits take effect there at once and
// there is nothing to cancel on leaving. The page's own record serves when there is no application
// or configuration. Callers ask anew at each use instead of keeping the reference.
OnlineGameParameters& ServerBrowserFilterPage::Filter()
{
    ApplicationManager* app = ApplicationManager::Instance();
    if (app && app->Configuration()) return app->Configuration()->OnlineFilter;
    return m_OwnFilter;
}

ServerBrowserFilterPage* ServerBrowserFilterPage::Build(engine::Transform* parent)
{
    using namespace engine;
    auto* page = PageView::CreatePage<ServerBrowserFilterPage>(parent, "ServerBrowserFilterPage");
    page->m_NeedBackground = true;
    Transform* w = PageView::PageWindow(page, kWidth, kHeight)->GetTransform();
    PageView::PageHeading(w, "Menus/FilterTitle", 30.f, 14.f, 500.f);
    float y = 70.f;
    // Takes y by reference and writes at the current row, so it has to run before y moves on.
    auto label = [&](const char* key) {
        Text* t = PageView::Label(w, key, PageView::BodySize, TextAnchor::MiddleLeft);
        UiFactory::Place(PageView::RectOf(t), 30.f, y, 300.f, 36.f);
    };
    // Each row is tied to an int field by a member pointer, so one loop and one setter serve them
    // all. A new yes/no/any filter needs just a line here, but it also pushes the rows below down
    // by 44.
    const std::pair<const char*, int OnlineGameParameters::*> tri[] = {
        {"Menus/FilterDraft", &OnlineGameParameters::IsDraftUsed},
        {"Menus/FilterOndrel", &OnlineGameParameters::UseOndrelPhase},
        {"Menus/FilterDrovia", &OnlineGameParameters::UseDrovia},
        {"Menus/FilterHestrels", &OnlineGameParameters::UseHestrels},
        {"Menus/FilterRanked", &OnlineGameParameters::IsRankedGame},
        {"Menus/FilterWithAI", &OnlineGameParameters::UseBotSwap}};
    for (const auto& [key, field] : tri) {
        label(key);
        TriStateRow row;
        row.Field = field;
        // The position this row will have once it is pushed. The handlers keep the index and not a
        // pointer, because the vector moves its rows when it grows.
        const std::size_t index = page->m_TriStates.size();
        const char* names[] = {"Yes", "No", "Any"};
        const char* keys[] = {"Menus/Popup_Yes", "Menus/Popup_No", "Menus/Any"};
        // In the order of the names and keys above: 1 for yes, 0 for no, -1 for any.
        const int values[] = {1, 0, -1};
        Button* buttons[3];
        for (int b = 0; b < 3; ++b) {
            buttons[b] = PageView::LocButton(w, std::string(key) + "/" + names[b], keys[b]);
            UiFactory::Place(PageView::RectOf(buttons[b]), 360.f + 130.f * static_cast<float>(b), y, 120.f, 36.f);
            const int value = values[b];
            buttons[b]->OnClick().Subscribe([page, index, value] { page->SetTriState(index, value); });
        }
        row.Yes = buttons[0];
        row.No = buttons[1];
        row.Any = buttons[2];
        page->m_TriStates.push_back(row);
        // Six rows of 44 starting at 70 bring y to 334, where the first stepped row begins; the
        // five stepped rows end at 554, above the buttons at 596.
        y += 44.f;
    }
    // Adds a row with two arrows around a value. The first callback changes the filter by -1 or 1,
    // the second writes the row's text and may switch its arrows; StepRowBy runs the first and
    // then refreshes everything.
    auto step = [&](const char* key, std::function<void(int)> stepFn, std::function<void(StepRow&)> refresh) {
        label(key);
        StepRow row;
        const std::size_t index = page->m_Steps.size();
        row.Previous = UiFactory::CreateButton(w, "<");
        row.Previous->GetGameObject()->SetName(std::string(key) + "/Previous");
        UiFactory::Place(PageView::RectOf(row.Previous), 360.f, y, 40.f, 36.f);
        row.Previous->OnClick().Subscribe([page, index] { page->StepRowBy(index, -1); });
        row.Next = UiFactory::CreateButton(w, ">");
        row.Next->GetGameObject()->SetName(std::string(key) + "/Next");
        UiFactory::Place(PageView::RectOf(row.Next), 720.f, y, 40.f, 36.f);
        row.Next->OnClick().Subscribe([page, index] { page->StepRowBy(index, 1); });
        row.Text = UiFactory::CreateText(w, "", PageView::BodySize, UIDataSets::Color("Text/Primary"),
                                         TextAnchor::MiddleCenter);
        row.Text->GetGameObject()->SetName(std::string(key) + "/Value");
        UiFactory::Place(row.Text->GetRectTransform(), 410.f, y, 300.f, 36.f);
        row.Step = std::move(stepFn);
        row.Refresh = std::move(refresh);
        page->m_Steps.push_back(std::move(row));
        y += 44.f;
    };
    step(
        "Menus/FilterRules",
        [page](int d) {
            // -1, 0, 1 and round again.
            auto& f = page->Filter();
            int v = static_cast<int>(f.GameVariant) + d;
            if (v > 1) v = -1;
            if (v < -1) v = 1;
            f.GameVariant = static_cast<EGameVariant>(v);
        },
        [page](StepRow& r) {
            // -1 stands for any rules. A value outside -1 to 1 would leave the old text standing.
            const int v = static_cast<int>(page->Filter().GameVariant);
            if (v == -1) r.Text->SetText(Any());
            else if (v == 0) r.Text->SetText(LocalizationInterface::GetLocalizedText("Menus/NormalRules"));
            else if (v == 1) r.Text->SetText(LocalizationInterface::GetLocalizedText("Menus/CorporateRules"));
        });
    step(
        "Menus/FilterMap",
        [page](int d) {
            auto& f = page->Filter();
            // An empty board type counts as -1 while stepping, so any and the boards 0 to 2 form
            // one ring: from 2 a step up gives 3, which becomes -1 and clears the field; from any
            // a step down gives -2, which becomes 2.
            int v = f.BoardType ? static_cast<int>(*f.BoardType) : -1;
            v += d;
            if (v > 2) v = -1;
            if (v < -1) v = 2;
            if (v < 0) f.BoardType.reset();
            else f.BoardType = static_cast<EBoardType>(v);
        },
        [page](StepRow& r) {
            const auto& f = page->Filter();
            r.Text->SetText(f.BoardType ? Orvo::EnumInfo<EBoardType>::GetName(*f.BoardType) : Any());
        });
    step(
        "Menus/FilterTime",
        [page](int d) {
            auto& f = page->Filter();
            // GameTime is an index into AllowedTimes, with -1 for any. This row stops at its ends
            // instead of going round.
            f.GameTime =
                std::clamp(f.GameTime + d, -1, static_cast<int>(OnlineGameParameters::AllowedTimes().size()) - 1);
        },
        [page](StepRow& r) {
            auto& f = page->Filter();
            // An index past the end of the table falls back to the first time before it is used
            // for a lookup.
            if (f.GameTime >= static_cast<int>(OnlineGameParameters::AllowedTimes().size())) f.GameTime = 0;
            r.Text->SetText(f.GameTime < 0 ? Any()
                                           : GameInfoUI::TimeText(OnlineGameParameters::GetTimeInt(f.GameTime)));
            r.Previous->SetInteractable(f.GameTime >= 0);
            r.Next->SetInteractable(f.GameTime < static_cast<int>(OnlineGameParameters::AllowedTimes().size()) - 1);
        });
    step(
        "Menus/FilterPlayers",
        [page](int d) {
            auto& f = page->Filter();
            // One step up from any (1) gives 2, and the value stops at 5.
            f.NbPlayers = std::clamp(f.NbPlayers + d, 1, kMaxSeats);
        },
        [page](StepRow& r) {
            const auto& f = page->Filter();
            r.Text->SetText(f.NbPlayers <= 1 ? Any() : std::to_string(f.NbPlayers));
            r.Previous->SetInteractable(f.NbPlayers > 1);
            r.Next->SetInteractable(f.NbPlayers < kMaxSeats);
        });
    step(
        "Menus/FilterKarma",
        [page](int d) {
            auto& f = page->Filter();
            // The upper limit is the highest level the user's own karma allows, as set by
            // InitializePage. std::clamp needs it to be at least 1.
            f.MinimumKarma = std::clamp(f.MinimumKarma + d, 1, page->m_MaxKarma);
        },
        [page](StepRow& r) {
            auto& f = page->Filter();
            // Showing a level holds it to the whole scale, while stepping holds it to the user's
            // limit. With a limit of 3, a stored 5 that lies within the scale is shown as 5 with
            // Next disabled, and Previous then gives 3.
            f.MinimumKarma = std::clamp(f.MinimumKarma, 1, KarmaLevels::MaxLevel);
            r.Text->SetText(Orvo::Format(LocalizationInterface::GetLocalizedText("Menus/Karma"), f.MinimumKarma));
            r.Previous->SetInteractable(f.MinimumKarma > 1);
            r.Next->SetInteractable(f.MinimumKarma < page->m_MaxKarma);
        });
    // The decks and the draw method, in a column of their own.
    const float x0 = 800.f, each = 124.f;
    auto column = [&](const char* key, float top) {
        Text* t = PageView::Label(w, key, PageView::BodySize, TextAnchor::MiddleLeft);
        UiFactory::Place(PageView::RectOf(t), x0, top, 380.f, 32.f);
    };
    // Ids are kept as plain ints so that both deck enums fit one table type; the Corporation flag
    // of the button says which enum to cast back to.
    struct Deck {
        const char* Name;
        int Id;
    };
    const Deck corporations[] = {{"Ondrel", static_cast<int>(ECorporationDeckId::Ondrel)},
                                 {"Drovia", static_cast<int>(ECorporationDeckId::Drovia)},
                                 {"Brennic", static_cast<int>(ECorporationDeckId::Brennic)},
                                 {"Trevan", static_cast<int>(ECorporationDeckId::TrevanPromoPack)},
                                 {"Hestrels", static_cast<int>(ECorporationDeckId::Hestrels)}};
    const Deck projects[] = {{"Ondrel", static_cast<int>(ECardDeckId::Ondrel)},
                             {"Drovia", static_cast<int>(ECardDeckId::Drovia)},
                             {"Brennic", static_cast<int>(ECardDeckId::Brennic)},
                             {"Trevan", static_cast<int>(ECardDeckId::TrevanPromoPack)},
                             {"TrevanReplacement", static_cast<int>(ECardDeckId::TrevanPromoPack_ReplacementCards)},
                             {"Hestrels", static_cast<int>(ECardDeckId::Hestrels)}};
    auto grid = [&](const char* prefix, const Deck* list, std::size_t count, bool corporation, float top) {
        // One round more than there are decks: the last adds the Any button, which has no entry in
        // the list and must not read from it.
        for (std::size_t i = 0; i <= count; ++i) {
            DeckButton deck;
            deck.Corporation = corporation;
            deck.Any = i == count;
            deck.Deck = deck.Any ? 0 : list[i].Id;
            deck.Button = UiFactory::CreateButton(w, "");
            deck.Button->GetGameObject()->SetName(std::string(prefix) + (deck.Any ? "Any" : list[i].Name));
            // Three to a row. The five corporation decks and Any fill two rows, from 106 to 182;
            // the six project decks and Any take three, from 322 to 438. Another deck in the first
            // grid would open a third row over the draw method.
            UiFactory::Place(PageView::RectOf(deck.Button), x0 + static_cast<float>(i % 3) * (each + 4.f),
                             top + static_cast<float>(i / 3) * 40.f, each, 36.f);
            deck.Text = deck.Button->GetGameObject()->GetComponentInChildren<Text>(true);
            deck.Text->fontSize = PageView::SmallSize;
            deck.Text->fontStyle = Text::FontStyle::Normal;
            // Lets long deck names shrink by up to 3 points to stay inside the button.
            deck.Text->bestFit = true;
            deck.Text->bestFitMinSize = PageView::SmallSize - 3;
            deck.Text->SetAllDirty();
            const std::size_t index = page->m_Decks.size();
            // Looks the deck up at click time, since the vector is still growing while the grid is
            // built.
            deck.Button->OnClick().Subscribe([page, index] {
                const DeckButton& d = page->m_Decks[index];
                if (d.Corporation) {
                    if (d.Any) page->OnToggleUseAnyCorporations();
                    else page->OnToggleUseCorporation(static_cast<ECorporationDeckId>(d.Deck));
                } else {
                    if (d.Any) page->OnToggleUseAnyProjects();
                    else page->OnToggleUseProjects(static_cast<ECardDeckId>(d.Deck));
                }
            });
            page->m_Decks.push_back(deck);
        }
    };
    column("Menus/AdditionalCorporationCards", 70.f);
    grid("CorporationDeck_", corporations, std::size(corporations), true, 106.f);
    column("Menus/FilterDrawMethod", 196.f);
    // Made by hand and not through step, as it lies in the right column and is redrawn by
    // RefreshDecks. It is therefore no part of m_Steps.
    page->m_DrawMethod.Previous = UiFactory::CreateButton(w, "<");
    page->m_DrawMethod.Previous->GetGameObject()->SetName("DrawMethod/Previous");
    UiFactory::Place(PageView::RectOf(page->m_DrawMethod.Previous), x0, 232.f, 40.f, 36.f);
    page->m_DrawMethod.Previous->OnClick().Subscribe([page] { page->OnDrawMethodStep(-1); });
    page->m_DrawMethod.Next = UiFactory::CreateButton(w, ">");
    page->m_DrawMethod.Next->GetGameObject()->SetName("DrawMethod/Next");
    UiFactory::Place(PageView::RectOf(page->m_DrawMethod.Next), x0 + 340.f, 232.f, 40.f, 36.f);
    page->m_DrawMethod.Next->OnClick().Subscribe([page] { page->OnDrawMethodStep(1); });
    page->m_DrawMethod.Text =
        UiFactory::CreateText(w, "", PageView::BodySize, UIDataSets::Color("Text/Primary"), TextAnchor::MiddleCenter);
    page->m_DrawMethod.Text->GetGameObject()->SetName("DrawMethod/Value");
    page->m_DrawMethod.Text->bestFit = true;
    page->m_DrawMethod.Text->bestFitMinSize = PageView::SmallSize;
    UiFactory::Place(page->m_DrawMethod.Text->GetRectTransform(), x0 + 44.f, 232.f, 292.f, 36.f);
    column("Menus/AdditionalActionCards", 286.f);
    grid("ProjectDeck_", projects, std::size(projects), false, 322.f);

    column("Menus/FilterSolarPhases", 452.f);
    // Pointers to the page's own members, so the loop fills those and not copies;
    // IsSolarPhaseSelected later tells the buttons apart by address.
    const std::pair<PhaseButton*, const char*> phases[] = {{&page->m_DroviaSolarPhase, "SolarPhase_Drovia"},
                                                           {&page->m_HestrelsSolarPhase, "SolarPhase_Hestrels"},
                                                           {&page->m_AnySolarPhase, "SolarPhase_Any"}};
    for (std::size_t i = 0; i < std::size(phases); ++i) {
        PhaseButton& phase = *phases[i].first;
        phase.Button = UiFactory::CreateButton(w, "");
        phase.Button->GetGameObject()->SetName(phases[i].second);
        UiFactory::Place(PageView::RectOf(phase.Button), x0 + static_cast<float>(i) * (each + 4.f), 488.f, each, 36.f);
        phase.Text = phase.Button->GetGameObject()->GetComponentInChildren<Text>(true);
        phase.Text->fontSize = PageView::SmallSize;
        phase.Text->fontStyle = Text::FontStyle::Normal;
        phase.Text->bestFit = true;
        phase.Text->bestFitMinSize = PageView::SmallSize - 3;
        phase.Text->SetAllDirty();
    }
    page->m_DroviaSolarPhase.Button->OnClick().Subscribe([page] { page->OnToggleUseDroviaSolarPhase(); });
    page->m_HestrelsSolarPhase.Button->OnClick().Subscribe([page] { page->OnToggleUseHestrelsSolarPhase(); });
    page->m_AnySolarPhase.Button->OnClick().Subscribe([page] { page->OnToggleUseAnySolarPhase(); });

    page->DoneButton = PageView::LocButton(w, "DoneButton", "Menus/Done");
    UiFactory::Place(PageView::RectOf(page->DoneButton), kWidth - 190.f, kHeight - 64.f, 160.f, 44.f);
    page->DoneButton->OnClick().Subscribe([page] { page->OnDoneButtonClick(); });
    Button* back = PageView::LocButton(w, "BackButton", "Menus/Back");
    UiFactory::Place(PageView::RectOf(back), 30.f, kHeight - 64.f, 160.f, 44.f);
    page->BackButton = back;
    return page;
}

void ServerBrowserFilterPage::InitializePage()
{
    PageBase::InitializePage();
    OnlinePages::ShowCommunityHubPanel();
    // Has to come before RefreshAll, because the karma row compares the level with this limit to
    // switch its Next arrow.
    m_MaxKarma = KarmaLevels::HighestAllowedLevel(UserKarma());
    RefreshAll();
}

// Redraws the whole page from the filter. Some refresh steps also correct the filter itself, such
// as a time index out of range or a draw method without a corporation deck.
void ServerBrowserFilterPage::RefreshAll()
{
    OnlineGameParameters& f = Filter();
    for (TriStateRow& row : m_TriStates) {
        const int v = f.*(row.Field);
        // The button of the current value is disabled, which both marks it and keeps it from being
        // chosen again.
        row.Yes->SetInteractable(v != 1);
        row.No->SetInteractable(v != 0);
        row.Any->SetInteractable(v != -1);
    }
    // The row is passed to its own callback, which could not hold a pointer to it from Build,
    // where the rows were still being moved.
    for (StepRow& row : m_Steps) row.Refresh(row);
    RefreshDecks();
    RefreshSolarPhases();
}

// The Hestrels phase uses the same field as the Hestrels yes/no/any row, while the Drovia phase
// has a field apart from the Drovia row's. Other extensions have no phase here and give false.
bool ServerBrowserFilterPage::IsSolarPhaseEqualTo(EGameExtension extension, int value)
{
    const OnlineGameParameters& f = Filter();
    if (extension == EGameExtension::Hestrels) return f.UseHestrels == value;
    if (extension == EGameExtension::Drovia) return f.UseDroviaSolarPhase == value;
    return false;
}

// With both phases at any, all three buttons are lit; otherwise a phase button is lit at value 1
// and Any is dark. The argument must be one of the page's own members, as it is recognised by its
// address.
bool ServerBrowserFilterPage::IsSolarPhaseSelected(const PhaseButton& button)
{
    const bool bothAny =
        IsSolarPhaseEqualTo(EGameExtension::Drovia, -1) && IsSolarPhaseEqualTo(EGameExtension::Hestrels, -1);
    if (&button == &m_AnySolarPhase) return bothAny;
    const EGameExtension extension = &button == &m_DroviaSolarPhase ? EGameExtension::Drovia : EGameExtension::Hestrels;
    return bothAny || IsSolarPhaseEqualTo(extension, 1);
}

void ServerBrowserFilterPage::RefreshSolarPhases()
{
    const bool bothAny =
        IsSolarPhaseEqualTo(EGameExtension::Drovia, -1) && IsSolarPhaseEqualTo(EGameExtension::Hestrels, -1);
    const auto onOff = [](bool on) { return LocalizationInterface::GetLocalizedText(on ? "Menus/On" : "Menus/Off"); };
    for (PhaseButton* phase : {&m_DroviaSolarPhase, &m_HestrelsSolarPhase, &m_AnySolarPhase}) {
        const bool selected = IsSolarPhaseSelected(*phase);
        if (auto* image = phase->Button->GetGameObject()->GetComponent<engine::Image>())
            image->color = UIDataSets::Color(selected ? "Highlight" : "Surface/Row");
        phase->Text->color = UIDataSets::Color(selected ? "Surface/Panel" : "Text/Primary");
    }
    m_AnySolarPhase.Text->SetText(Any());
    // With both at any the buttons carry plain names. Once either is set, both say on or off, and
    // a phase still at -1 then reads as off: Drovia 1 and Hestrels -1 show on and off.
    if (bothAny) {
        m_DroviaSolarPhase.Text->SetText(LocalizationInterface::GetLocalizedText("Menus/DroviaNext"));
        m_HestrelsSolarPhase.Text->SetText(LocalizationInterface::GetLocalizedText("Hestrels/Hestrels"));
        return;
    }
    m_DroviaSolarPhase.Text->SetText(Orvo::Format(LocalizationInterface::GetLocalizedText("Menus/DroviaNextIsActive"),
                                                  onOff(IsSolarPhaseEqualTo(EGameExtension::Drovia, 1))));
    m_HestrelsSolarPhase.Text->SetText(Orvo::Format(LocalizationInterface::GetLocalizedText("Menus/HestrelsIsActive"),
                                                    onOff(IsSolarPhaseEqualTo(EGameExtension::Hestrels, 1))));
}

void ServerBrowserFilterPage::OnToggleUseDroviaSolarPhase()
{
    AudioInterface::PlaySound("SFX_SELECT_CARD");
    OnlineGameParameters& f = Filter();
    // Goes from -1 or 0 to 1 and from 1 to 0, so this button never brings back any.
    f.UseDroviaSolarPhase = f.UseDroviaSolarPhase == 1 ? 0 : 1;
    RefreshAll();
}

void ServerBrowserFilterPage::OnToggleUseHestrelsSolarPhase()
{
    AudioInterface::PlaySound("SFX_SELECT_CARD");
    OnlineGameParameters& f = Filter();
    f.UseHestrels = f.UseHestrels == 1 ? 0 : 1;
    // A full refresh is needed here, since the Hestrels yes/no/any row on the left shows the same
    // field.
    RefreshAll();
}

void ServerBrowserFilterPage::OnToggleUseAnySolarPhase()
{
    AudioInterface::PlaySound("SFX_SELECT_CARD");
    OnlineGameParameters& f = Filter();
    // If either phase is set, both return to any; if both were any already, both become 0.
    // Starting at 1 and -1, the clicks give -1 and -1, then 0 and 0, then -1 and -1 again.
    const int both = f.UseDroviaSolarPhase != -1 || f.UseHestrels != -1 ? -1 : 0;
    f.UseDroviaSolarPhase = both;
    f.UseHestrels = both;
    RefreshAll();
}

// As long as no deck of the kind is specified, its Any button and all its decks count as selected.
// Once decks are specified, Any goes dark and a deck is selected at value 1.
bool ServerBrowserFilterPage::IsSelected(const DeckButton& button, const OnlineGameParameters& f)
{
    const bool specified = button.Corporation ? f.IsCorporationCardsSpecified() : f.IsActionCardsSpecified();
    if (button.Any) return !specified;
    const int value = button.Corporation ? f.UseCorporationCards(static_cast<ECorporationDeckId>(button.Deck))
                                         : f.UseActionCards(static_cast<ECardDeckId>(button.Deck));
    return !specified || value == 1;
}

namespace {

// The deck's text keys: with decks chosen (formatted with on or off), and without.
std::pair<const char*, const char*> DeckKeys(bool corporation, int deck)
{
    // The number alone does not name a deck, as the two enums are separate; the flag picks the
    // right one. Decks without a case of their own get the Hestrels texts, so a new deck needs a
    // case in its switch.
    if (corporation) {
        switch (static_cast<ECorporationDeckId>(deck)) {
        case ECorporationDeckId::Ondrel: return {"Menus/OndrelPhase", "Menus/Ondrel"};
        case ECorporationDeckId::Drovia: return {"Menus/DroviaNextIsActive", "Menus/DroviaNext"};
        case ECorporationDeckId::Brennic: return {"Menus/BrennicIsActive", "Menus/Brennic"};
        case ECorporationDeckId::TrevanPromoPack: return {"Menus/TrevanPromoPackIsActive", "Menus/TrevanPromoPack"};
        default: return {"Menus/HestrelsIsActive", "Hestrels/Hestrels"};
        }
    }
    switch (static_cast<ECardDeckId>(deck)) {
    case ECardDeckId::Ondrel: return {"Menus/OndrelPhase", "Menus/Ondrel"};
    case ECardDeckId::Drovia: return {"Menus/DroviaNextIsActive", "Menus/DroviaNext"};
    case ECardDeckId::Brennic: return {"Menus/BrennicIsActive", "Menus/Brennic"};
    case ECardDeckId::TrevanPromoPack: return {"Menus/TrevanPromoPackIsActive", "Menus/TrevanPromoPack"};
    case ECardDeckId::TrevanPromoPack_ReplacementCards:
        return {"Menus/TrevanPromoPackReplacementsIsActive", "Menus/TrevanPromoPackReplacements"};
    default: return {"Menus/HestrelsIsActive", "Hestrels/Hestrels"};
    }
}

}  // namespace

// Colours and labels each deck button, then brings the draw method into line with the chosen
// corporation decks.
void ServerBrowserFilterPage::RefreshDecks()
{
    OnlineGameParameters& f = Filter();
    for (DeckButton& d : m_Decks) {
        if (auto* image = d.Button->GetGameObject()->GetComponent<engine::Image>())
            image->color = UIDataSets::Color(IsSelected(d, f) ? "Highlight" : "Surface/Row");
        if (d.Text) d.Text->color = UIDataSets::Color(IsSelected(d, f) ? "Surface/Panel" : "Text/Primary");
        if (d.Any) {
            d.Text->SetText(Any());
            continue;
        }
        // The two kinds are judged apart: choosing a project deck leaves the corporation buttons
        // with their plain names.
        const bool specified = d.Corporation ? f.IsCorporationCardsSpecified() : f.IsActionCardsSpecified();
        const auto [active, plain] = DeckKeys(d.Corporation, d.Deck);
        const int value = d.Corporation ? f.UseCorporationCards(static_cast<ECorporationDeckId>(d.Deck))
                                        : f.UseActionCards(static_cast<ECardDeckId>(d.Deck));
        d.Text->SetText(
            specified ? Orvo::Format(LocalizationInterface::GetLocalizedText(active),
                                     LocalizationInterface::GetLocalizedText(value == 1 ? "Menus/On" : "Menus/Off"))
                      : LocalizationInterface::GetLocalizedText(plain));
    }
    // The draw method only matters with a corporation deck chosen.
    const bool usable = f.UseAnyCorporationCards();
    // This writes to the filter, not just to the screen: a draw method picked earlier is forgotten
    // when the last corporation deck is switched off, and it does not come back with the next
    // deck.
    if (!usable) f.UseCorporationHighlightDraw = -1;
    const int draw = f.UseCorporationHighlightDraw;
    m_DrawMethod.Text->SetText(draw == 0 ? LocalizationInterface::GetLocalizedText("Menus/FilterStandardDraw")
                               : draw == 1
                                   ? LocalizationInterface::GetLocalizedText("Menus/FilterCorporationHighlightDraw")
                                   : Any());
    m_DrawMethod.Previous->SetInteractable(usable);
    m_DrawMethod.Next->SetInteractable(usable);
}

void ServerBrowserFilterPage::OnToggleUseCorporation(ECorporationDeckId deck)
{
    AudioInterface::PlaySound("SFX_SELECT_CARD");
    OnlineGameParameters& f = Filter();
    // With no deck in use, each one is first set to 0, so the toggle starts from definite values
    // and the other decks are left at 0 instead of unspecified.
    if (!f.UseAnyCorporationCards())
        for (ECorporationDeckId id : Orvo::EnumInfo<ECorporationDeckId>::Values()) f.SetCorporationCardsInUse(id, 0);
    f.ToggleCorporationCardsInUse(deck);
    // Refreshing the decks is enough, as no row on the left shows these values, and it also
    // enables or resets the draw method.
    RefreshDecks();
}

void ServerBrowserFilterPage::OnToggleUseProjects(ECardDeckId deck)
{
    AudioInterface::PlaySound("SFX_SELECT_CARD");
    OnlineGameParameters& f = Filter();
    // The same preparation as for corporations, on the separate set of action card decks.
    if (!f.UseAnyActionCards())
        for (ECardDeckId id : Orvo::EnumInfo<ECardDeckId>::Values()) f.SetActionCardsInUse(id, 0);
    f.ToggleActionCardsInUse(deck);
    RefreshDecks();
}

void ServerBrowserFilterPage::OnToggleUseAnyCorporations()
{
    AudioInterface::PlaySound("SFX_SELECT_CARD");
    OnlineGameParameters& f = Filter();
    // Clicking Any alternates: a specified choice is cleared, and without one each deck is written
    // as 0.
    if (f.IsCorporationCardsSpecified()) f.ClearCorporationCardsInUse();
    else
        for (ECorporationDeckId id : Orvo::EnumInfo<ECorporationDeckId>::Values()) f.SetCorporationCardsInUse(id, 0);
    RefreshDecks();
}

void ServerBrowserFilterPage::OnToggleUseAnyProjects()
{
    AudioInterface::PlaySound("SFX_SELECT_CARD");
    OnlineGameParameters& f = Filter();
    if (f.IsActionCardsSpecified()) f.ClearActionCardsInUse();
    else
        for (ECardDeckId id : Orvo::EnumInfo<ECardDeckId>::Values()) f.SetActionCardsInUse(id, 0);
    RefreshDecks();
}

// Steps round -1 (any), 0 (standard) and 1 (highlight): a step up from 1 gives 2, which becomes
// -1. RefreshDecks would set the value back to -1 if no corporation deck were in use.
void ServerBrowserFilterPage::OnDrawMethodStep(int step)
{
    AudioInterface::PlaySound("SFX_SELECT_CARD");
    OnlineGameParameters& f = Filter();
    int v = f.UseCorporationHighlightDraw + step;
    if (v > 1) v = -1;
    if (v < -1) v = 1;
    f.UseCorporationHighlightDraw = v;
    RefreshDecks();
}

void ServerBrowserFilterPage::SetTriState(std::size_t row, int value)
{
    // An index without a row is ignored before the sound is played. The value is stored unchecked,
    // so callers must keep to -1, 0 and 1.
    if (row >= m_TriStates.size()) return;
    AudioInterface::PlaySound("SFX_SELECT_CARD");
    Filter().*(m_TriStates[row].Field) = value;
    RefreshAll();
}

void ServerBrowserFilterPage::StepRowBy(std::size_t row, int step)
{
    if (row >= m_Steps.size()) return;
    AudioInterface::PlaySound("SFX_SELECT_CARD");
    // The callback changes nothing but the filter; the refresh after it updates the text and the
    // arrows.
    m_Steps[row].Step(step);
    RefreshAll();
}

// The shown values in the order the rows were built: rules, map, time, players, karma. They are as
// fresh as the last refresh, and the draw method is not among them.
std::vector<std::string> ServerBrowserFilterPage::StepTexts() const
{
    std::vector<std::string> texts;
    for (const StepRow& row : m_Steps) texts.push_back(row.Text->GetText());
    return texts;
}

void ServerBrowserFilterPage::OnDoneButtonClick()
{
    AudioInterface::PlaySound("SFX_MENU_CONFIRM");
    UIManager* pages = UIManager::Instance();
    if (pages) {
        // The filter is handed over before the pop, since it may be the record inside this page,
        // which must still exist at that moment.
        if (auto* browser = pages->GetPage<ServerBrowserPage>(EPage::ServerBrowserPage)) browser->SetFilter(Filter());
        pages->Pop(EPage::ServerBrowserFilterPage);
    }
}

void ServerBrowserFilterPage::OnDestroy()
{
    // Saving here covers leaving by Done and by Back alike, because edits to the configuration's
    // filter were made in place.
    if (ApplicationManager* app = ApplicationManager::Instance()) app->SaveGameConfiguration();
    PageBase::OnDestroy();
}

}  // namespace UI
