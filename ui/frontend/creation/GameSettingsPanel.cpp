/*
 * Lays out one of three columns of settings widgets and keeps them in step with one settings
 * record. Build creates the widgets, lists them in m_Settings and gives each a callback; Refresh
 * hands the record and the mode to the whole list. A change in one widget comes back through its
 * callback into Refresh with the stored Record and EditMode, so the other widgets redraw from the
 * changed record. Build itself binds nothing: a caller has to call Refresh with a record first.
 * Destroying the panel saves the application configuration.
 */
#include "ui/frontend/creation/GameSettingsPanel.h"

#include "app/ApplicationManager.h"
#include "app/CoreApplication.h"
#include "engine/ui/UiFactory.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "saves/BaseConfiguration.h"
#include "saves/SaveManager.h"
#include "ui/common/PageView.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/frontend/creation/GameCreationChoiceSettings.h"
#include "ui/frontend/creation/GameCreationDeckSettings.h"

namespace UI {

using Toggle = GameCreationToggleSetting::EKind;

// The height is not passed in: it follows from the rows added. Rows stand in the order of the add
// and toggle calls, so moving a call moves its widget both on screen and in the order in which
// Refresh binds it.
GameSettingsPanel* GameSettingsPanel::Build(engine::Transform* parent, EKind kind, float x, float y, float width)
{
    using namespace engine;
    Image* back = UiFactory::CreatePanel(parent, "GameSettingsPanel", UIDataSets::Color("Surface/PanelLight"), 8.f);
    RectTransform* rect = back->GetRectTransform();
    auto* panel = back->GetGameObject()->AddComponent<GameSettingsPanel>();
    Text* title = PageView::Label(rect, "Menus/GameSettings", PageView::TitleSize, TextAnchor::MiddleLeft);
    UiFactory::Place(PageView::RectOf(title), 16.f, 8.f, width - 32.f, 32.f);
    // The title ends at 8 + 32 = 40, so the first row starts 8 units below it.
    float row = 48.f;
    // A margin of 16 on either side: the solo page's panel of width 660 gets rows of 628.
    const float w = width - 32.f;
    // The online panel holds four more settings: its rows sit closer.
    const float pitch = kind == EKind::Online ? 42.f : 46.f;
    // Registers a widget without touching the row position, which is what the fold-out needs for
    // widgets it places itself. The callback reads Record and EditMode when it runs, not now, so
    // it uses whatever the latest Refresh stored.
    auto listen = [panel](GameCreationSetting* s) {
        panel->m_Settings.push_back(s);
        s->OnSettingChanged = [panel] { panel->Refresh(panel->Record, panel->EditMode); };
    };
    // The widget is built as the argument, before this body runs, so it still gets the old row and
    // only the next one gets the advanced value.
    auto add = [&](GameCreationSetting* s) {
        listen(s);
        row += pitch;
    };
    // Configures the toggle before it is listed, so its kind and text key are set before it can
    // report a change to the panel. The extension stays None for options that belong to no
    // expansion.
    auto toggle = [&](const char* name, Toggle k, const char* key, EGameExtension ext = EGameExtension::None) {
        auto* t = GameCreationSetting::Build<GameCreationToggleSetting>(rect, name, 16.f, row, w);
        t->Configure(k, key, ext);
        add(t);
    };
    // Seven rows of 46 take the solo column from 48 to 370, and the panel becomes 378 high. It has
    // no fold-out, so AdditionalCards stays null.
    if (kind == EKind::Solo) {
        add(GameCreationSetting::Build<GameCreationSoloGoalText>(rect, "GameCreationSoloGoalText", 16.f, row, w));
        add(GameCreationSetting::Build<GameCreationMapsSettings>(rect, "GameCreationMapsSettings", 16.f, row, w));
        toggle("GameCreationUseTR63Settings", Toggle::UseTR63, "Menus/TR63Goal", EGameExtension::Ondrel);
        toggle("GameCreationOndrelPhaseSettings", Toggle::OndrelPhase, "Menus/OndrelPhase", EGameExtension::Ondrel);
        toggle("GameCreationSoloChallengeDroviaSettings", Toggle::SoloChallengeDrovia, "Menus/DroviaExpansion",
               EGameExtension::Drovia);
        toggle("GameCreationHestrelsSettings", Toggle::Hestrels, "Menus/HestrelsExpansion", EGameExtension::Hestrels);
        toggle("GameCreationExtendedStartSettings", Toggle::ExtendedStart, "Menus/ExtendedStart");
    } else {
        add(GameCreationSetting::Build<GameCreationRuleSettings>(rect, "GameCreationRuleSettings", 16.f, row, w));
        add(GameCreationSetting::Build<GameCreationMapsSettings>(rect, "GameCreationMapsSettings", 16.f, row, w));
        toggle("GameCreationDraftSettings", Toggle::Draft, "Menus/DraftVariant");
        toggle("GameCreationOndrelPhaseSettings", Toggle::OndrelPhase, "Menus/OndrelPhase", EGameExtension::Ondrel);
        toggle("GameCreationDroviaSettings", Toggle::Drovia, "Menus/DroviaExpansion", EGameExtension::Drovia);
        toggle("GameCreationHestrelsSettings", Toggle::Hestrels, "Menus/HestrelsExpansion", EGameExtension::Hestrels);
        // Six shared rows precede this point. A local panel goes on at 48 + 6 * 46 = 324; an
        // online one adds four rows and goes on at 48 + 10 * 42 = 468.
        if (kind == EKind::Online) {
            add(GameCreationSetting::Build<GameCreationTimeSettings>(rect, "GameCreationTimeSettings", 16.f, row, w));
            add(GameCreationSetting::Build<GameCreationKarmaSettings>(rect, "GameCreationKarmaSettings", 16.f, row, w));
            toggle("GameCreationRankedSettings", Toggle::Ranked, "Menus/RankedGame");
            toggle("GameCreationBotSwapSettings", Toggle::BotSwap, "Menus/BotSwap");
        }
        // The additional decks fold out over the settings above their button.
        Button* fold = PageView::LocButton(rect, "GameCreationAdditionalCards", "Menus/AdditionalCards");
        // The button is placed at the current row, but the row advances only at the end of this
        // branch, because the fold-out is positioned from the button's top.
        UiFactory::Place(PageView::RectOf(fold), 16.f, row, w, 40.f);
        fold->OnClick().Subscribe([panel] { panel->ToggleAdditionalCards(); });
        const float foldHeight = 214.f;
        Image* decks = UiFactory::CreatePanel(rect, "AdditionalCardsPanel", UIDataSets::Color("Surface/Panel"), 8.f);
        // The fold-out ends 4 units above its button. In a local panel, with the button at 324, it
        // covers 106 to 320, so a taller foldHeight grows upwards over more of the settings.
        UiFactory::Place(decks->GetRectTransform(), 8.f, row - foldHeight - 4.f, width - 16.f, foldHeight);
        panel->AdditionalCards = decks->GetGameObject();
        Transform* d = decks->GetTransform();
        using Target = GameCreationExtensionCardsSettings::ToggleTarget;
        const float labelWidth = 130.f;
        // The buttons run from labelWidth to width - 32 inside a fold-out that is width - 16 wide,
        // which leaves 16 units free on the right.
        const float buttonsWidth = width - 32.f - labelWidth;
        auto label = [&](const char* key, float y) {
            Text* t = PageView::Label(d, key, PageView::SmallSize, TextAnchor::MiddleLeft);
            UiFactory::Place(PageView::RectOf(t), 8.f, y, labelWidth - 8.f, 32.f);
        };
        // One deck button as data: Name completes the object name, Key is its text, and the rest
        // is handed to the widget. The project rows leave Corporation at None, the corporation
        // rows leave Card at Base.
        struct Deck {
            const char* Name;
            const char* Key;
            ECardDeckId Card;
            ECorporationDeckId Corporation;
            EGameExtension Extension;
        };
        // The two Trevan rows are separate decks under the same extension, so the extension alone
        // does not identify a button here.
        const Deck projects[] = {
            {"Ondrel", "Menus/DeckOndrel", ECardDeckId::Ondrel, ECorporationDeckId::None, EGameExtension::Ondrel},
            {"Drovia", "Menus/DeckDrovia", ECardDeckId::Drovia, ECorporationDeckId::None, EGameExtension::Drovia},
            {"Brennic", "Menus/DeckBrennic", ECardDeckId::Brennic, ECorporationDeckId::None, EGameExtension::Brennic},
            {"Trevan", "Menus/DeckTrevan", ECardDeckId::TrevanPromoPack, ECorporationDeckId::None,
             EGameExtension::TrevanPromoPack},
            {"TrevanReplacement", "Menus/DeckTrevanReplacement", ECardDeckId::TrevanPromoPack_ReplacementCards,
             ECorporationDeckId::None, EGameExtension::TrevanPromoPack},
            {"Hestrels", "Menus/DeckHestrels", ECardDeckId::Hestrels, ECorporationDeckId::None,
             EGameExtension::Hestrels}};
        const Deck corporations[] = {
            {"Ondrel", "Menus/DeckOndrel", ECardDeckId::Base, ECorporationDeckId::Ondrel, EGameExtension::Ondrel},
            {"Drovia", "Menus/DeckDrovia", ECardDeckId::Base, ECorporationDeckId::Drovia, EGameExtension::Drovia},
            {"Brennic", "Menus/DeckBrennic", ECardDeckId::Base, ECorporationDeckId::Brennic, EGameExtension::Brennic},
            {"Trevan", "Menus/DeckTrevan", ECardDeckId::Base, ECorporationDeckId::TrevanPromoPack,
             EGameExtension::TrevanPromoPack},
            {"Hestrels", "Menus/DeckHestrels", ECardDeckId::Base, ECorporationDeckId::Hestrels,
             EGameExtension::Hestrels}};
        // Places a row of buttons from a deck table, with y measured inside parentOf. The prefix
        // keeps object names apart when a table is used twice, as with CorporationDeck_Ondrel and
        // HighlightDraw_Ondrel, which Find relies on. The count must be at least 1, since the
        // width is divided by it.
        auto buttons = [&](const char* prefix, const Deck* list, std::size_t count, Target target, float y,
                           Transform* parentOf) {
            // Shares the width after taking out the gaps of 4. For a panel of width 660
            // buttonsWidth is 498: six buttons get (498 - 20) / 6, about 79.7 each, and five get
            // (498 - 16) / 5 = 96.4.
            const float each = (buttonsWidth - 4.f * static_cast<float>(count - 1)) / static_cast<float>(count);
            for (std::size_t i = 0; i < count; ++i) {
                const Deck& deck = list[i];
                listen(GameCreationExtensionCardsSettings::Build(
                    parentOf, std::string(prefix) + deck.Name, labelWidth + static_cast<float>(i) * (each + 4.f), y,
                    each, target, deck.Card, deck.Corporation, deck.Extension, deck.Key));
            }
        };
        label("Menus/AdditionalActionCards", 8.f);
        buttons("ProjectDeck_", projects, std::size(projects), Target::Action, 8.f, d);
        label("Menus/AdditionalCorporationCards", 48.f);
        buttons("CorporationDeck_", corporations, std::size(corporations), Target::Corporation, 48.f, d);
        auto* draw = GameCreationSetting::Build<GameCreationUseCorporationHighlightDrawSettings>(
            d, "GameCreationUseCorporationHighlightDrawSettings", 8.f, 88.f, width - 32.f);
        listen(draw);
        // The highlight row has a parent of its own, so the draw setting can address its label and
        // buttons as one object. It spans 132 to 168 in the fold-out, just above the Done button
        // at 174.
        RectTransform* highlight = UiFactory::CreateRect("HighlightButtonPanel", d);
        UiFactory::Place(highlight, 0.f, 132.f, width - 16.f, 36.f);
        draw->HighlightButtonPanel = highlight->GetGameObject();
        Text* each = PageView::Label(highlight, "Menus/HighlightDrawFrom", PageView::SmallSize, TextAnchor::MiddleLeft);
        UiFactory::Place(PageView::RectOf(each), 8.f, 2.f, labelWidth - 8.f, 32.f);
        // The corporation table serves a second time with another target; y is 2 because it counts
        // from the highlight row, not from the fold-out.
        buttons("HighlightDraw_", corporations, std::size(corporations), Target::CorporationDrawHighlight, 2.f,
                highlight);
        Button* done = PageView::LocButton(d, "AdditionalCardsDone", "Menus/Done");
        UiFactory::Place(PageView::RectOf(done), width - 16.f - 130.f, foldHeight - 40.f, 122.f, 32.f);
        done->OnClick().Subscribe([panel] { panel->ToggleAdditionalCards(); });
        // Starts folded. Its widgets are in m_Settings all the same, so Refresh binds them while
        // they are hidden.
        panel->AdditionalCards->SetActive(false);
        row += pitch;
    }
    // The size is set last, when row has passed the final widget. The 8 extra units are the bottom
    // margin: a local panel ends at 370 + 8 = 378, an online one at 510 + 8 = 518.
    UiFactory::Place(rect, x, y, width, row + 8.f);
    return panel;
}

// The record is kept as a plain pointer and not owned, so it has to outlive the panel's use of it
// or be replaced by another Refresh.
void GameSettingsPanel::Refresh(Fennick::SaveModule::OnlineGameParameters* record, bool editMode)
{
    // Stored ahead of the guard, so even a nested call leaves its record and mode for later
    // callbacks, although the loop already running goes on with its own arguments.
    Record = record;
    EditMode = editMode;
    // A widget that writes while it redraws (the map, the time) reports a change; one redraw is enough.
    if (m_Refreshing) return;
    m_Refreshing = true;
    for (GameCreationSetting* setting : m_Settings) setting->Bind(record, editMode);
    m_Refreshing = false;
}

// Serves both the fold button and the Done button, so the current active state decides which way
// it goes.
void GameSettingsPanel::ToggleAdditionalCards()
{
    // Null in a solo panel.
    if (!AdditionalCards) return;
    AdditionalCards->SetActive(!AdditionalCards->GetActiveSelf());
    // Drawn over the settings above it.
    if (AdditionalCards->GetActiveSelf()) AdditionalCards->GetTransform()->SetAsLastSibling();
}

// Only logs. The manager and the game may both be absent, as when a new game is being set up.
void GameSettingsPanel::OnEnable()
{
    GameManager* games = GameManager::Instance();
    QV_Game* game = games ? games->Game() : nullptr;
    if (game && game->IsOnline())
        Orvo::Log::Info(Orvo::Format("Game Settings for Game ID: {0}", game->GetGameID()), Orvo::LogTags::UI);
}

void GameSettingsPanel::OnDestroy()
{
    // Asked first, so that no singleton is reached during shutdown.
    if (CorvaneNet::Foundation::CoreApplication::IsQuitting()) return;
    ApplicationManager* app = ApplicationManager::Instance();
    // Saving needs both a configuration and a living save manager; if either is absent, nothing is
    // written.
    if (app && app->Configuration() && Fennick::SaveModule::SaveManager::Instance())
        Fennick::SaveModule::SaveManager::Save(*app->Configuration());
}

// Searches by object name in build order and returns the first match. Widgets in the fold-out are
// found too, but plain buttons such as GameCreationAdditionalCards are not, since they are never
// listed.
GameCreationSetting* GameSettingsPanel::Find(const std::string& name) const
{
    for (GameCreationSetting* setting : m_Settings)
        if (setting->GetGameObject()->GetName() == name) return setting;
    return nullptr;
}

}  // namespace UI
