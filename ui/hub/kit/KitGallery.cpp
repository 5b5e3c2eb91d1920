/*
 * Builds a sample page under a canvas, with a table of generated names on the left and a column of
 * wired-up widgets on the right. Build makes the page and its gallery component, fills the names,
 * attaches the gallery to the table as its data source, makes sure a navigation manager exists and
 * then adds the widgets. From then on the gallery answers the table's requests for the row count,
 * heights and cells, and cells are reused under one identifier. The button stored by the widget
 * step is what FocusFirstButton later hands to the navigation manager.
 */
#include "ui/hub/kit/KitGallery.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiFactory.h"
#include "foundation/Format.h"
#include "ui/common/kit/UIDataSets.h"
#include "engine/core/Template.h"
#include "ui/hub/kit/ExpandCollapseButton.h"
#include "ui/hub/kit/FontSizeHomogenizer.h"
#include "ui/hub/kit/GameObjectModifier.h"
#include "ui/common/kit/OnOffToggler.h"
#include "ui/hub/kit/PointerOverItem.h"
#include "ui/hub/kit/PointerOverSystem.h"
#include "ui/hub/kit/ResponsiveFont.h"
#include "ui/hub/kit/TextHyperlink.h"
#include "ui/hub/kit/ToasterController.h"
#include "ui/hub/kit/UINavigationManager.h"

namespace CorvaneNet::UserInterface {
namespace {

namespace F = engine::UiFactory;
using UI::UIDataSets;

// A row of the sample table: rank, name and rating.
class PlayerCell : public TableViewCell {
public:
    // Both parts are stored when the cell is built, so that a reused cell can be refilled without
    // searching its children.
    engine::WeakRef<engine::Text> label;
    engine::WeakRef<engine::Image> background;
};

// Places a focusable button that is 40 high. The label also becomes the object's name, so a button
// made with an empty label, such as the sounds switch, has to be named afterwards.
engine::Button* KitButton(engine::Transform* parent, const std::string& label, float x, float y, float w)
{
    engine::Button* b = F::CreateButton(parent, label);
    b->GetGameObject()->SetName(label);
    F::Place(dynamic_cast<engine::RectTransform*>(b->GetTransform()), x, y, w, 40.f);
    b->GetGameObject()->AddComponent<Focusable>();
    return b;
}

engine::Text* Label(engine::Transform* parent, const std::string& text, float x, float y, float w, float h,
                    const char* colour = "Text/Primary")
{
    engine::Text* t = F::CreateText(parent, text, 15, UIDataSets::Color(colour));
    F::Place(t->GetRectTransform(), x, y, w, h);
    return t;
}

engine::Text* Heading(engine::Transform* parent, const std::string& text, float x, float y)
{
    engine::Text* t = F::CreateText(parent, text, 20, UIDataSets::Color("Text/Primary"));
    t->fontStyle = engine::Text::FontStyle::Bold;
    F::Place(t->GetRectTransform(), x, y, 480.f, 28.f);
    return t;
}

}  // namespace

KitGallery* KitGallery::Build(engine::Canvas& canvas)
{
    engine::Image* page =
        F::CreatePanel(canvas.GetTransform(), "HubKitGallery", UIDataSets::Color("Surface/Background"), 0.f);
    page->GetRectTransform()->Stretch();
    auto* gallery = page->GetGameObject()->AddComponent<KitGallery>();
    // Filled before the table gets its data source, so that a row count asked for at once is
    // already 1000. The names run from Player 1 to Player 1000.
    for (int i = 0; i < 1000; ++i) gallery->players.push_back(Orvo::Format("Player {0}", i + 1));

    engine::Transform* root = page->GetTransform();
    Heading(root, "Players (1,000 rows)", 24.f, 20.f);
    engine::Image* frame = F::CreatePanel(root, "TableFrame", UIDataSets::Color("Surface/Panel"), 8.f);
    F::Place(frame->GetRectTransform(), 24.f, 56.f, 360.f, 520.f);
    engine::RectTransform* tableRect = TableView::Build(frame->GetTransform(), "PlayerTable");
    tableRect->Stretch();
    // Insets the table by 6 on each side, which leaves it 348 by 508 of the frame's 360 by 520.
    tableRect->SetOffsetMin({6.f, 6.f});
    tableRect->SetOffsetMax({-6.f, -6.f});
    gallery->table = tableRect->GetGameObject()->GetComponent<TableView>();
    gallery->table->SetDataSource(gallery);

    // A manager that is already there is kept. A new one goes on an object that outlives scene
    // changes, so it is still there after this page has gone.
    if (!UINavigationManager::Current()) {
        engine::GameObject* online = engine::GameObject::Create("CoreApplication");
        engine::Object::DontDestroyOnLoad(online);
        UINavigationManager::Install(*online);
    }
    BuildWidgets(*gallery, root);
    return gallery;
}

// Lays the widgets out from top to bottom starting at x = 420, clear of the table frame, which
// ends at 24 + 360 = 384. The order of making matters where one widget refers to another: the
// hover panel's group and system exist before its items join, and the layout texts are listed
// before the flags that go with them.
void KitGallery::BuildWidgets(KitGallery& gallery, engine::Transform* root)
{
    const float x = 420.f;
    Heading(root, "Widgets: Tab, arrows or a d-pad move the focus", x, 20.f);

    // Buttons whose labels share one size: the largest at which every label fits.
    engine::RectTransform* row = F::CreateRect("SizedTogether", root);
    F::Place(row, x, 60.f, 440.f, 40.f);
    auto* homogenizer = row->GetGameObject()->AddComponent<FontSizeHomogenizer>();
    // The three buttons end at 100, 230 and 440, so they fill the row's width of 440 with gaps of
    // 10.
    engine::Button* play = KitButton(row, "Play", 0.f, 0.f, 100.f);
    engine::Button* friends = KitButton(row, "Friends", 110.f, 0.f, 120.f);
    engine::Button* ranks = KitButton(row, "Leaderboards and ranks", 240.f, 0.f, 200.f);
    // Each label gets the same bounds, from 20 down to 11, before it joins the homogenizer's list.
    // Horizontal overflow keeps a long label from wrapping onto a second line.
    for (engine::Button* b : {play, friends, ranks}) {
        engine::Text* t = b->GetComponentInChildren<engine::Text>();
        t->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
        t->fontSize = 20;
        t->bestFitMinSize = 11;
        homogenizer->labels.push_back(t);
    }
    // The flag and the stored reference name the same button. FocusFirstButton uses only the
    // stored reference, so the two are to be changed together.
    play->GetGameObject()->GetComponent<Focusable>()->firstFocusable = true;
    gallery.firstButton = play;

    // An on/off switch and the hub's expand/collapse arrow.
    engine::Button* sounds = KitButton(root, "", x, 116.f, 160.f);
    sounds->GetGameObject()->SetName("SoundsSwitch");
    auto* toggler = sounds->GetGameObject()->AddComponent<OnOffToggler>();
    // Looked up before the second text is added, while the button has only its own label below it,
    // so the search cannot find the off text.
    engine::Text* soundLabel = sounds->GetComponentInChildren<engine::Text>();
    soundLabel->SetText("Chat sounds: on");
    engine::Text* offLabel = F::CreateText(sounds->GetTransform(), "Chat sounds: off", 17,
                                           UIDataSets::Color("Text/Muted"), engine::TextAnchor::MiddleCenter);
    offLabel->GetRectTransform()->Stretch();
    // The pair is assigned before the state is set, so the toggler already knows both texts when
    // SetIsOn runs.
    toggler->_ui = {soundLabel->GetGameObject(), offLabel->GetGameObject()};
    toggler->SetIsOn(true);
    // The handler holds a weak reference, so the subscription does not depend on the toggler
    // staying alive: a click after it has gone does nothing.
    engine::WeakRef<OnOffToggler> weakToggler(toggler);
    sounds->OnClick().Subscribe([weakToggler] {
        if (weakToggler) weakToggler->OnButtonClicked();
    });

    // The static is initialised on the first call only, so later galleries make their arrows from
    // the same template.
    static std::shared_ptr<engine::Template> arrowTemplate =
        engine::Template::Create("ExpandCollapseButton", &ExpandCollapseButton::BuildTemplate);
    engine::GameObject* arrowObject = arrowTemplate->Instantiate(root);
    F::Place(dynamic_cast<engine::RectTransform*>(arrowObject->GetTransform()), x + 180.f, 114.f, 44.f, 44.f);
    auto* arrow = arrowObject->GetComponent<ExpandCollapseButton>();
    engine::WeakRef<ExpandCollapseButton> weakArrow(arrow);
    // The state is flipped here, in the handler of the click event: a collapsed arrow becomes
    // expanded and an expanded one collapsed.
    arrow->onExpandCollapseButtonClicked.Subscribe([weakArrow] {
        if (weakArrow) weakArrow->SetIsCollapsed(!weakArrow->IsCollapsed());
    });
    Label(root, "Fold the hub", x + 236.f, 126.f, 200.f, 24.f, "Text/Muted");

    // A text with links: web links open in the browser (https only).
    engine::Text* links =
        Label(root,
              "Read the <link=https://solwend.example/rules><color=#8AB4FF><u>rules</u></color></link> "
              "or ask in the <link=hub:chat><color=#8AB4FF><u>hub chat</u></color></link>.",
              x, 172.f, 440.f, 24.f);
    // The pointer has to be able to hit the text for a click to reach its links.
    links->raycastTarget = true;
    auto* hyperlink = links->GetGameObject()->AddComponent<TextHyperlink>();
    hyperlink->OnHyperlinkClicked.Subscribe([](const std::string& id) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The rules link passes it, while hub:chat does not and its click opens nothing
        // here.
        if (id.rfind("https://", 0) == 0) TextHyperlink::OpenInBrowser(id);
    });

    // A hover panel of quick sentences, opened by its button.
    engine::Button* open = KitButton(root, "Quick sentences", x, 212.f, 200.f);
    engine::Image* panel = F::CreatePanel(root, "Sentences", UIDataSets::Color("Surface/Panel"), 8.f);
    F::Place(panel->GetRectTransform(), x, 260.f, 200.f, 150.f);
    panel->outlineColor = UIDataSets::Color("Surface/PanelLight");
    panel->outlineWidth = 1.f;
    auto* group = panel->GetGameObject()->AddComponent<engine::CanvasGroup>();
    auto* layer = panel->GetGameObject()->AddComponent<FocusableLayer>();
    layer->modal = false;
    auto* system = panel->GetGameObject()->AddComponent<PointerOverSystem>();
    // The system fades the alpha of this group, which covers the panel together with the buttons
    // below it.
    system->_target = group;
    // Items step by 46, a button's 40 and a gap of 6. They start at 8, 54 and 100, and the last
    // ends at 140, inside the panel's height of 150.
    float y = 8.f;
    for (const char* sentence : {"Good game!", "Well played", "Thanks"}) {
        engine::Button* item = KitButton(panel->GetTransform(), sentence, 8.f, y, 184.f);
        // Setting the system also adds the item to the panel's list, which the panel goes through
        // to learn whether the pointer is over one of its items.
        item->GetGameObject()->AddComponent<PointerOverItem>()->SetSystem(system);
        y += 46.f;
    }
    engine::WeakRef<PointerOverSystem> weakSystem(system);
    open->OnClick().Subscribe([weakSystem] {
        if (weakSystem) weakSystem->Switch();
    });

    // What the display mode chooses: one line per mode, the one of the window's mode shown.
    const float rx = 680.f;
    engine::Image* responsive = F::CreatePanel(root, "Responsive", UIDataSets::Color("Surface/Panel"), 8.f);
    F::Place(responsive->GetRectTransform(), rx, 212.f, 200.f, 150.f);
    auto* modifier = responsive->GetGameObject()->AddComponent<GameObjectModifier>();
    using Mode = DisplayPreferences::DisplayMode;
    int i = 0;
    for (const char* text :
         {"Small layout\n(below 1280x720)", "Regular layout\n(1280x720 and up)", "Big layout\n(1920x1080 and up)"}) {
        engine::Text* t = Label(responsive->GetTransform(), text, 12.f, 12.f, 176.f, 60.f);
        auto* font = t->GetGameObject()->AddComponent<ResponsiveFont>();
        font->smallFontSize = 16.f;
        font->regularFontSize = 15.f;
        font->bigFontSize = 17.f;
        modifier->_gameObjects.push_back(t->GetGameObject());
        ++i;
    }
    // The flags follow the order in which the texts were pushed. Regular has {false, true, false},
    // so it shows only the second text. A further text goes with one more flag in each of the
    // three rows.
    modifier->displayModeSettings = {{Mode::Small, {{true}, {false}, {false}}},
                                     {Mode::Regular, {{false}, {true}, {false}}},
                                     {Mode::Big, {{false}, {false}, {true}}}};
    (void)i;
}

// Does nothing when there is no current navigation manager or when the stored button is empty.
void KitGallery::FocusFirstButton()
{
    if (UINavigationManager* navigation = UINavigationManager::Current())
        if (firstButton) navigation->UpdateFocus(firstButton->GetComponent<Focusable>());
}

// Two of the three samples go to the bottom centre, so that anchor is tried with more than one
// toast. The second sample has an empty title.
void KitGallery::ShowToasts()
{
    ToasterController::InstantiateToaster("Friend request", "Ada of the Reach wants to be your friend.", true, true,
                                          ToasterController::Anchor::BottomRight);
    ToasterController::InstantiateToaster("", "Game saved", false, true, ToasterController::Anchor::BottomCenter);
    ToasterController::InstantiateToaster("Maintenance", "The servers restart at 14:00 for ten minutes.", true, true,
                                          ToasterController::Anchor::BottomCenter);
}

int KitGallery::GetNumberOfCellsInTableView(TableView&) { return static_cast<int>(players.size()); }

// All rows are equally high, so 1,000 of them come to 36,000 against a table height of 508, which
// has room for about 14 at a time.
float KitGallery::GetHeightForCellIndexInTableView(TableView&, int) { return 36.f; }

// Takes a spare cell from the table or builds one, and in both cases sets the text and colour
// anew, because a reused cell still carries those of its former row. The index must lie between 0
// and players.size() - 1, as the name is read without a range check.
TableViewCell* KitGallery::GetCellForIndexInTableView(TableView& tableView, int index)
{
    // The cast is unchecked and relies on the identifier "Player" being given to PlayerCell
    // objects alone.
    auto* cell = static_cast<PlayerCell*>(tableView.GetReusableCell("Player"));
    if (!cell) {
        engine::RectTransform* r = F::CreateRect("Player", GetTransform());
        auto* selectable = r->GetGameObject()->AddComponent<engine::Selectable>();
        // Without a transition the selectable leaves the look of the row to the background colour
        // set below.
        selectable->transition = engine::Selectable::Transition::None;
        r->GetGameObject()->AddComponent<Focusable>();
        cell = r->GetGameObject()->AddComponent<PlayerCell>();
        // Must be the same identifier as the one asked for above, or the cell could not be found
        // again for reuse.
        cell->_reuseIdentifier = "Player";
        engine::Image* bg = F::CreatePanel(r, "Background", UIDataSets::Color("Surface/Row"), 4.f);
        bg->GetRectTransform()->Stretch();
        // Leaves 2 free at the top and bottom, so a row 36 high shows 32 of colour and
        // neighbouring backgrounds stand 4 apart.
        bg->GetRectTransform()->SetOffsetMin({0.f, 2.f});
        bg->GetRectTransform()->SetOffsetMax({0.f, -2.f});
        engine::Text* t = F::CreateText(r, "", 15, UIDataSets::Color("Text/Primary"), engine::TextAnchor::MiddleLeft);
        t->GetRectTransform()->Stretch();
        t->GetRectTransform()->SetOffsetMin({12.f, 0.f});
        cell->label = t;
        cell->background = bg;
    }
    // The shown rank counts from 1 while the index counts from 0: index 41 reads "#42  Player 42".
    cell->label->SetText(Orvo::Format("#{0}  {1}", index + 1, players[static_cast<std::size_t>(index)]));
    // The index decides the stripe, not the rank: index 0, shown as #1, gets Surface/PanelLight
    // and index 1 gets Surface/Row.
    cell->background->color = UIDataSets::Color(index % 2 ? "Surface/Row" : "Surface/PanelLight");
    return cell;
}

}  // namespace CorvaneNet::UserInterface
