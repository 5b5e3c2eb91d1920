// The card views: every authored card and corporation built small and big within its boxes, the anatomy
// checked on rendered pixels, and the rules of the views' parts and rows.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <cmath>
#include <functional>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "actions/CardPlayPassiveEffects.h"
#include "app/LocalizationInterface.h"
#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/Startup.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiFactory.h"
#include "flow/GameManager.h"
#include "model/ContentDatabase.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_EnumNames.h"
#include "model/QV_GameDataSet.h"
#include "ui/common/cardview/ActionViews.h"
#include "ui/common/cardview/BigCardPreview.h"
#include "ui/common/cardview/CardActionController.h"
#include "ui/common/cardview/CardArt.h"
#include "ui/common/cardview/CardActionChoiceController.h"
#include "ui/common/cardview/CardChoiceFactory.h"
#include "ui/common/TutorialCardRules.h"
#include "ui/common/cardview/CardEffectController.h"
#include "ui/common/cardview/CardHoverPreview.h"
#include "engine/input/Input.h"
#include "ui/common/cardview/CardInfoElements.h"
#include "ui/common/PresenterBridge.h"
#include "ui/common/cardview/CardPool.h"
#include "ui/common/cardview/CorporationCard.h"
#include "ui/common/cardview/CardRequirementController.h"
#include "ui/common/cardview/EffectViews.h"
#include "ui/common/cardview/RequirementViews.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/UIDataSets.h"
#include "tests/support/FramePixels.h"

namespace {

using namespace UI::Cards;

// The database comes out of LoadFromDirectory through a pointer argument and is kept beside the
// data set, so both live as long as the static that holds them.
struct Content {
    std::shared_ptr<ContentDatabase> Database;
    std::shared_ptr<QV_GameDataSet> DataSet;
};

// Loads the authored content on the first call and returns the same objects ever after, so all
// tests of the run share them. A test that edits a card or corporation has to put the old value
// back, as the tests for the corporation layouts and for the immediate runs do.
const Content& Authored()
{
    static Content content = [] {
        Content c;
        const char* root = std::getenv("SOLWEND_TEST_ROOT");
        // The root must be set before the load, which asks Assets for it. It comes from
        // SOLWEND_TEST_ROOT, or from the working directory when that variable is not set, with
        // "assets" appended.
        engine::Assets::SetRoot((std::filesystem::path(root ? root : ".") / "assets").string());
        RegisterModelContent();
        c.DataSet = QV_GameDataSet::LoadFromDirectory(engine::Assets::GetRoot(), &c.Database, "GameDataSet.json");
        return c;
    }();
    return content;
}

// Gives each test its own driver, offscreen screen of 1280 by 720, card pool and canvas, and
// collects the errors logged meanwhile. Tests build views with Show, measure or read them, and
// hand them back with ResetCard. Only the authored content outlives a test.
class CardViews : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so no test goes on to
        // dereference an empty data set.
        ASSERT_TRUE(Authored().DataSet);
        m_Driver = std::make_unique<engine::HeadlessDriver>();
        ASSERT_TRUE(engine::StartOffscreenPresentation(1280, 720));
        LocalizationInterface::Init(std::make_shared<LocalizationSettings>());
        // Subscribing before the pool is created means that errors logged while it is built are
        // collected too. Warnings and plain messages are left out. The callback holds this
        // fixture's address, which is why TearDown has to unsubscribe it.
        m_Token = engine::Debug::LogMessageReceived().Subscribe([this](const std::string& text, const std::string&,
                                                                       engine::LogType type) {
            if (type == engine::LogType::Error || type == engine::LogType::Exception || type == engine::LogType::Assert)
                Errors.push_back(text);
        });
        Pool = CardPool::Create(Authored().DataSet);
        Canvas = engine::UiFactory::CreateCanvas("Canvas");
    }
    // The callback goes first because it points into this fixture. Tweens are stopped while the
    // display and the driver still stand, the display is closed next, and the driver, which SetUp
    // made first, goes last.
    void TearDown() override
    {
        engine::Debug::LogMessageReceived().Unsubscribe(m_Token);
        engine::TweenManager::KillAll();
        engine::Display::Close();
        m_Driver.reset();
    }

    // Takes a view of type T from the pool, hangs it under the canvas and lays it out at once.
    // Returns null when the pool refuses the card, so callers assert on the result before using
    // it. The view stays in use until the caller passes it to ResetCard. The parameters are handed
    // over to the pool and must not be released here.
    template <typename T>
    T* Show(int cardId, float x, float y)
    {
        auto* parameters = BaseCardPreview::Parameters::Create();
        parameters->CardID = cardId;
        parameters->IsFromCompendium = true;
        T* view = Pool->GetCard<T>(parameters);
        if (!view) return nullptr;
        view->GetTransform()->SetParent(Canvas->GetTransform(), false);
        auto* rect = dynamic_cast<engine::RectTransform*>(view->GetTransform());
        // The view's own size is passed back in, so placing it changes where it stands and leaves
        // its size alone.
        engine::UiFactory::Place(rect, x, y, rect->GetSizeDelta().x, rect->GetSizeDelta().y);
        // Most tests measure rectangles without stepping a frame. Without this forced rebuild they
        // would read positions from before the layout ran.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        return view;
    }

    // The texts of a view that run past their rectangle or were cut short with an ellipsis.
    static std::vector<std::string> Overflowing(const engine::GameObject& root)
    {
        // Goes through all texts below the root and describes each one that does not fit. An empty
        // result means that everything fits, so callers loop over it and turn each entry into a
        // failure.
        std::vector<engine::Text*> texts;
        root.GetComponentsInChildren(texts);
        std::vector<std::string> problems;
        for (engine::Text* text : texts) {
            // A hidden or empty text draws nothing, so it cannot run past its box.
            if (!text->GetGameObject()->IsActiveInHierarchy() || text->GetText().empty()) continue;
            const engine::Rect rect = text->GetRectTransform()->GetRect();
            const engine::TextLayoutResult& layout = text->GetLayout();
            std::string laidOut;
            for (const auto& c : text->GetLaidOutCharacters()) laidOut += c;
            // The ellipsis takes three bytes in UTF-8, hence the 3. The size test has to come
            // first: for a laid-out text of two bytes, 2 - 3 wraps round to npos, the very value
            // rfind returns when it finds nothing, and the text would pass as ending in an
            // ellipsis. A text whose source already ends in an ellipsis is not counted as cut.
            const bool cut = laidOut.size() >= 3 && laidOut.rfind("\u2026") == laidOut.size() - 3 &&
                             text->GetText().rfind("\u2026") != text->GetText().size() - 3;
            // The width may exceed the box by 2 units and the height by half a unit. In a box 100
            // wide, a text of 102 passes and one of 102.5 is reported. The report drops the
            // fraction and would print that one as 102 in 100.
            if (layout.width > rect.width + 2.f || layout.height > rect.height + 0.5f || cut)
                problems.push_back(text->GetGameObject()->GetName() + " \"" + text->GetText() + "\" (" +
                                   std::to_string(static_cast<int>(layout.width)) + "x" +
                                   std::to_string(static_cast<int>(layout.height)) + " in " +
                                   std::to_string(static_cast<int>(rect.width)) + "x" +
                                   std::to_string(static_cast<int>(rect.height)) + ")");
        }
        return problems;
    }

    // Reads from the rendered frame, so the driver must have stepped after the view was placed;
    // otherwise the pixel does not show it yet.
    static engine::Color Pixel(int x, int y)
    {
        const FramePixel p = ReadFramePixel(x, y);
        return engine::Color::FromBytes(p.r, p.g, p.b);
    }
    // Compares channel by channel and leaves alpha out. On a scale of 0 to 1 the tolerance of 0.09
    // is just under 23 steps of 255, which leaves room for blending and rounding while distinct
    // surface colours stay apart.
    static bool Near(engine::Color a, engine::Color b)
    {
        return std::abs(a.r - b.r) < 0.09f && std::abs(a.g - b.g) < 0.09f && std::abs(a.b - b.b) < 0.09f;
    }
    // Whether some pixel of the screen rectangle shows the colour.
    static bool Shows(const engine::Rect& r, engine::Color color)
    {
        // Samples every second pixel in both directions, starting one pixel inside the edge. A
        // rectangle of 40 by 40 at the origin is read at 1, 3 and so on to 37, which is 19 by 19
        // or 361 reads. A line one pixel wide can fall between the samples, and a rectangle 2
        // pixels wide or less has no samples and gives false.
        for (int y = static_cast<int>(r.y) + 1; y < static_cast<int>(r.yMax()) - 1; y += 2)
            for (int x = static_cast<int>(r.x) + 1; x < static_cast<int>(r.xMax()) - 1; x += 2)
                if (Near(Pixel(x, y), color)) return true;
        return false;
    }

    // Held by pointer so that TearDown can destroy the driver at a chosen moment, after the
    // display has closed, and not when the fixture's members go.
    std::unique_ptr<engine::HeadlessDriver> m_Driver;
    engine::EventToken m_Token{};
    // The texts of errors, exceptions and failed asserts, in the order they were logged. Tests
    // clear it before the step they judge, so that what remains belongs to that step.
    std::vector<std::string> Errors;
    // Created anew by each SetUp. The fixture keeps only a plain pointer and never deletes it.
    CardPool* Pool = nullptr;
    engine::Canvas* Canvas = nullptr;
};

// The id of every project card file under assets/cards, whichever set lists it.
std::vector<int> AuthoredProjectCardIds()
{
    // Reads the files directly and not through the data set, so a card file that no set lists is
    // found as well. The first test compares these ids with what the pool offers.
    std::vector<int> ids;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(engine::Assets::GetRoot()) / "cards")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        // With exceptions turned off, a file that is not valid JSON gives a discarded value. That
        // value is not an object, so the file is passed over and the walk goes on.
        const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
        // A project card without a CardId enters the list as 0 and is not dropped, so the
        // comparison with the pool's ids still gets to see it.
        if (file.is_object() && file.value("$type", "") == "QV_ProjectCardData") ids.push_back(file.value("CardId", 0));
    }
    return ids;
}

// What the big card's info button lies over of what the card shows: the card's edge, its cost, tags,
// requirement, badge and boxes (empty when it lies clear of them all).
std::vector<std::string> UnderTheInfoButton(BigCardPreview& view)
{
    // The cast is dereferenced at once, so this may be used only on transforms that are
    // RectTransforms.
    auto rectOf = [](engine::Transform* t) { return dynamic_cast<engine::RectTransform*>(t)->GetScreenRect(); };
    std::vector<std::string> under;
    // An absent button is reported as a problem of its own. An empty list would read as a button
    // that lies clear of everything.
    engine::Transform* info = view.GetTransform()->Find("InfoButton");
    if (!info) return {"no info button"};
    const engine::Rect button = rectOf(info), card = rectOf(view.GetTransform());
    // The card's frame is about 2 % of its width.
    const float edge = card.width * 0.02f;
    // The margin is taken from the width and used on all four sides. On a card 400 wide it is 8,
    // so the button has to stay at least 8 away from the left, right, top and bottom edges.
    if (button.x < card.x + edge || button.xMax() > card.xMax() - edge || button.y < card.y + edge ||
        button.yMax() > card.yMax() - edge)
        under.push_back("the card's edge");
    // Turns an absent object into a null transform. The loop over the parts skips nulls, so cards
    // without a requirement or a badge need no case of their own.
    auto of = [](engine::GameObject* o) { return o ? o->GetTransform() : nullptr; };
    std::vector<std::pair<std::string, engine::Transform*>> parts{{"the cost", view.CostCoin()},
                                                                  {"the requirement", of(view.RequirementStrip())},
                                                                  {"the badge", of(view.VictoryPointBadge())}};
    for (std::size_t i = 0; view.TagContainer() && i < view.TagContainer()->GetChildCount(); ++i)
        parts.emplace_back("a tag", view.TagContainer()->GetChild(i));
    // These accessors return the content of a box. Its parent is the frame that is seen on the
    // card, so the frame is what gets measured, and its name goes into the report.
    for (engine::Transform* box : {view.EffectBox(), view.ActionBox(), view.ImmediateBox()})
        if (box) parts.emplace_back(box->GetParent()->GetGameObject()->GetName(), box->GetParent());
    // Hidden parts are skipped, since a card without points may still carry an inactive badge
    // under the button.
    for (const auto& [name, part] : parts)
        if (part && part->GetGameObject()->IsActiveInHierarchy() && rectOf(part).Overlaps(button))
            under.push_back(name);
    return under;
}

// Walks the pool's whole list in both sizes. The walk alone could not notice a card that the pool
// leaves out, so the ids found in the files are first checked against that list. The lower bounds
// on the counts keep an empty or half-loaded data set from passing.
TEST_F(CardViews, EveryAuthoredCardAndCorporationBuildsSmallAndBigWithNoErrorAndNoTextPastItsBox)
{
    const std::vector<int> ids = Pool->CardListId();
    ASSERT_GT(ids.size(), 300u);
    const std::vector<int> authored = AuthoredProjectCardIds();
    ASSERT_GT(authored.size(), 300u);
    for (int id : authored)
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end())
            << "card " << id << " is authored but the pool cannot show it";
    int corporations = 0;
    for (int id : ids) {
        // Corporations have negative ids in the pool's list. The comparison adds 1 for each of
        // them and 0 for a project card.
        corporations += id < 0;
        for (bool big : {false, true}) {
            // Cleared for each view, so an error is reported under the card and size that logged
            // it.
            Errors.clear();
            // The two branches return different pointer types. Casting the first one to the base
            // class gives the conditional a common type, to which the second converts by itself.
            BaseCardPreview* view = big ? static_cast<BaseCardPreview*>(Show<BigCardPreview>(id, 10.f, 10.f))
                                        : Show<CardPreview>(id, 10.f, 10.f);
            ASSERT_NE(view, nullptr) << "card " << id;
            // Errors.front() on an empty list would be undefined, but GoogleTest evaluates the
            // streamed message only when the check fails, and then there is at least one error.
            EXPECT_TRUE(Errors.empty()) << "card " << id << (big ? " big: " : " small: ") << Errors.front();
            for (const std::string& problem : Overflowing(*view->GetGameObject()))
                ADD_FAILURE() << "card " << id << (big ? " big" : " small") << ": " << problem;
            if (big)
                for (const std::string& part : UnderTheInfoButton(*static_cast<BigCardPreview*>(view)))
                    ADD_FAILURE() << "card " << id << ": the info button lies over " << part;
            // Box contents may be scaled down to fit their frame, and 0.7 is the floor: at 0.75
            // the row passes, at 0.65 it fails. Boxes whose frame is switched off are passed over
            // because their scale is not seen.
            for (engine::RectTransform* box : view->BoxContents()) {
                if (!box->GetParent()->GetGameObject()->GetActiveSelf()) continue;
                EXPECT_GE(box->GetLocalScale().x, 0.7f)
                    << "card " << id << (big ? " big " : " small ") << box->GetParent()->GetGameObject()->GetName()
                    << " shrunk too far";
            }
            // Handing the view back lets the pool use it again for a later card. Whatever a reset
            // leaves behind can then show up as a failure of one of the next cards.
            Pool->ResetCard(view);
        }
    }
    EXPECT_GT(corporations, 20);
}

// Every corporation in its own view: its texts fit their boxes (the effect and action text under the boxes
// included), and its boxes stand apart from each other and from the card's foot, in both layouts.
TEST_F(CardViews, EveryCorporationsViewFitsItsTextsAndKeepsItsBoxesApartAndClearOfTheFoot)
{
    int shown = 0;
    // One view serves all corporations and both layouts, with no reset in between. A text or box
    // left over from the one before would therefore be caught by the checks on the next.
    UI::Cards::CorporationCard* view = UI::Cards::CorporationCard::Create(Canvas->GetTransform());
    engine::UiFactory::Place(CardViewKit::RectOf(view), 10.f, 10.f, UI::Cards::CorporationCard::Width,
                             UI::Cards::CorporationCard::Height);
    // Judges the view as it stands after Initialize and a layout rebuild. It uses only non-fatal
    // checks, so one corporation can report several problems and the walk still goes on to the
    // next.
    auto check = [&](int id, bool mode2) {
        const std::string which = "corporation " + std::to_string(id) + (mode2 ? " (second layout)" : "");
        EXPECT_TRUE(Errors.empty()) << which << ": " << Errors.front();
        EXPECT_EQ(view->UsesSecondLayout(), mode2) << which;
        for (const std::string& problem : Overflowing(*view->GetGameObject()))
            ADD_FAILURE() << which << ": " << problem;
        std::vector<engine::RectTransform*> boxes;
        // The paths cover the boxes of both layouts. Those of the layout not in use are either not
        // found or inactive, so only boxes that are really seen are compared.
        for (const char* name : {"Starting/StartingActions", "Starting/ForcedAction", "EffectsAndActions/Effects",
                                 "EffectsAndActions/Actions", "EffectsAndActionsMode2/EffectsAndActions"})
            if (engine::Transform* box = view->GetTransform()->Find(name);
                box && box->GetGameObject()->IsActiveInHierarchy())
                boxes.push_back(CardViewKit::RectOf(box));
        // The button's rectangle is compared whether or not the button is shown, so its place has
        // to stay clear in either case. The badge counts only while it is active.
        const engine::Rect button = CardViewKit::RectOf(view->m_BtnSelect)->GetScreenRect();
        const engine::Rect badge = CardViewKit::RectOf(view->m_VictoryPoint->GetTransform())->GetScreenRect();
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const engine::Rect r = boxes[i]->GetScreenRect();
            const std::string name = boxes[i]->GetGameObject()->GetName();
            EXPECT_FALSE(r.Overlaps(button)) << which << ": " << name << " under the select button";
            if (view->m_VictoryPoint->GetActiveSelf()) {
                EXPECT_FALSE(r.Overlaps(badge)) << which << ": " << name << " under the badge";
            }
            // Starting after i compares each pair once: four boxes make six comparisons.
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(r.Overlaps(boxes[j]->GetScreenRect()))
                    << which << ": " << name << " over " << boxes[j]->GetGameObject()->GetName();
        }
        // Each layout has a description text of its own, and only that of the layout in use is
        // expected to be active.
        engine::Text* description =
            mode2 ? view->m_TxtEffectOrActionDescriptionMode2 : view->m_TxtEffectOrActionDescription;
        if (!view->EffectOrActionText().empty()) {
            EXPECT_TRUE(description->GetGameObject()->IsActiveInHierarchy()) << which;
            // Being active is not enough: a text whose box is too small for even one line could
            // lay out no characters at all, so the characters that were really placed are checked
            // too.
            EXPECT_FALSE(description->GetLaidOutCharacters().empty())
                << which << " draws none of its effect and action text";
        }
    };
    for (int id : Pool->CardListId()) {
        if (id >= 0) continue;
        QV_CorporationData* corporation = Authored().DataSet->CorporationDataSet->GetCardById(id);
        ASSERT_NE(corporation, nullptr) << id;
        // The corporation belongs to the shared authored data. Its own layout flag is remembered
        // here and put back right after Initialize has read it, before any check runs, so later
        // tests find the data unchanged.
        const bool authoredLayout = corporation->DisplayMode2;
        for (bool mode2 : {false, true}) {
            corporation->DisplayMode2 = mode2;
            Errors.clear();
            view->Initialize(
                corporation->CorporationType(), std::nullopt, [](ECorporationType) {}, false);
            corporation->DisplayMode2 = authoredLayout;
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*CardViewKit::RectOf(view));
            check(id, mode2);
            ++shown;
        }
    }
    view->ResetInstance();
    // Each corporation is counted twice, once per layout, so more than 40 means at least 21
    // corporations.
    EXPECT_GT(shown, 40);
}

// The first authored card that passes the test, or 0.
int FindCard(const std::function<bool(const QV_ProjectCardData&)>& test)
{
    // Searches the sets in their order and the cards in theirs, skipping null entries, so the same
    // content gives the same card each time. The 0 stands for "none", and callers must assert
    // against it before showing the card.
    for (const auto& set : Authored().DataSet->Cards.Sets)
        for (const auto& card : set->Cards)
            if (card && test(*card)) return card->CardId;
    return 0;
}

// True as soon as one action is meant for the blue box. Null entries in the list are tolerated.
bool HasBlueAction(const QV_ProjectCardData& card)
{
    for (const auto& action : card.Actions)
        if (action && action->IsBluePlayerAction) return true;
    return false;
}

// Hidden effects get no view from the effect controller, so a card that has only hidden ones would
// leave its effect box empty. The anatomy test needs a card with at least one shown effect.
bool HasShownEffect(const QV_ProjectCardData& card)
{
    for (const auto& effect : card.PassiveEffects)
        if (effect && !effect->HideInCard) return true;
    return false;
}

TEST_F(CardViews, ARenderedCardShowsCostTagsBadgeAndItsRequirementEffectAndActionBoxesWhereTheAnatomyPutsThem)
{
    // One card that has all the parts at once lets a single rendered frame prove every position.
    // The choice is by content and not by a fixed id, so the test holds when cards are renumbered.
    const int id = FindCard([](const QV_ProjectCardData& c) {
        return c.Cost > 0 && !c.Tags.empty() && c.VictoryPointEffect && !c.Requirements.empty() && HasShownEffect(c) &&
               HasBlueAction(c);
    });
    ASSERT_NE(id, 0) << "no authored card has a requirement, an effect, an action, tags and points";
    auto* view = Show<BigCardPreview>(id, 100.f, 100.f);
    ASSERT_NE(view, nullptr);
    // The colour checks below read pixels, so the card has to be drawn first.
    m_Driver->Step(2);
    const engine::Rect card = dynamic_cast<engine::RectTransform*>(view->GetTransform())->GetScreenRect();
    // Takes a region in fractions of the card and allows one pixel of rounding on each side. For a
    // card at x 100 that is 400 wide, the range 0 to 0.3 becomes 99 to 221.
    auto inside = [&](const engine::Rect& r, float x0, float y0, float x1, float y1) {
        return r.x >= card.x + card.width * x0 - 1.f && r.xMax() <= card.x + card.width * x1 + 1.f &&
               r.y >= card.y + card.height * y0 - 1.f && r.yMax() <= card.y + card.height * y1 + 1.f;
    };
    const engine::Rect coin = view->CostCoin()->GetScreenRect();
    EXPECT_TRUE(inside(coin, 0.f, 0.f, 0.3f, 0.2f)) << "the cost coin sits at the top left";
    EXPECT_TRUE(Shows(coin, UI::Cards::CardArt::SurfaceColor(CardArt::Surface::CostCoin)));
    // Must be fatal: with no tags, the count minus 1 below would wrap round to a huge unsigned
    // index.
    ASSERT_GT(view->TagContainer()->GetChildCount(), 0u);
    auto* lastTag =
        dynamic_cast<engine::RectTransform*>(view->TagContainer()->GetChild(view->TagContainer()->GetChildCount() - 1));
    EXPECT_TRUE(inside(lastTag->GetScreenRect(), 0.6f, 0.f, 1.f, 0.2f)) << "the tags sit at the top right";
    const engine::Rect badge =
        dynamic_cast<engine::RectTransform*>(view->VictoryPointBadge()->GetTransform())->GetScreenRect();
    EXPECT_TRUE(view->VictoryPointBadge()->IsActiveInHierarchy());
    EXPECT_TRUE(inside(badge, 0.5f, 0.8f, 1.f, 1.f)) << "the victory-point badge sits at the bottom right";
    EXPECT_TRUE(Shows(badge, CardArt::SurfaceColor(CardArt::Surface::VictoryBadge)));
    const engine::Rect strip =
        dynamic_cast<engine::RectTransform*>(view->RequirementStrip()->GetTransform())->GetScreenRect();
    EXPECT_TRUE(view->RequirementStrip()->IsActiveInHierarchy());
    EXPECT_TRUE(Shows(strip, CardArt::SurfaceColor(CardArt::Surface::Requirement)));
    // Starts at the top of the requirement strip and moves on to the top of each frame, so the
    // expected order is strip, effects, actions. Only the tops are compared, which proves the
    // order and not that the frames stand apart.
    float lastTop = strip.y;
    for (auto [box, surface] : {std::pair{view->EffectBox(), CardArt::Surface::EffectBox},
                                std::pair{view->ActionBox(), CardArt::Surface::ActionBox}}) {
        // The accessor gives the content of the box. The frame around it carries the surface
        // colour and the position that are checked.
        auto* frame = dynamic_cast<engine::RectTransform*>(box->GetParent());
        ASSERT_TRUE(frame->GetGameObject()->IsActiveInHierarchy()) << frame->GetGameObject()->GetName();
        const engine::Rect r = frame->GetScreenRect();
        EXPECT_GT(r.y, lastTop) << frame->GetGameObject()->GetName() << " comes below the one before";
        EXPECT_TRUE(Shows(r, CardArt::SurfaceColor(surface))) << frame->GetGameObject()->GetName();
        EXPECT_GT(box->GetChildCount(), 0u);
        lastTop = r.y;
    }
}

// A card view that the pool has no template for.
class OtherCardPreview : public CardPreview {};

// Follows one small view through a refused second start and a refused second reset, then checks
// that cards the pool turns down cost nothing: their parameters return to the parameter pool and
// no view stays in use. The order matters, because each step expects exactly one error since the
// last clear.
TEST_F(CardViews, TheLifecycleRefusesSecondInitializationsResetsOfResetViewsAndForeignViewTypes)
{
    const int id = Pool->CardListId().front();
    auto* view = Show<CardPreview>(id, 0.f, 0.f);
    ASSERT_NE(view, nullptr);
    auto* again = BaseCardPreview::Parameters::Create();
    // A different card than the first, so a second initialization that wrongly went through would
    // change CardId and be seen.
    again->CardID = Pool->CardListId().back();
    view->Initialize(again);
    EXPECT_EQ(view->CardId(), id) << "a second initialization leaves the view as it was";
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_NE(Errors[0].find("Trying to initialize a card already initialized"), std::string::npos);
    // The view refused these parameters and did not take them over, so the test has to give them
    // back itself.
    Orvo::PoolManager::Release(again);
    Pool->ResetCard(view);
    Errors.clear();
    // ResetCard has already reset the view, which makes this the second reset. It must log an
    // error and do nothing more.
    view->ResetInstance();
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_NE(Errors[0].find("Trying to reset a card already reseted"), std::string::npos);
    Errors.clear();
    // A refused card gives its parameters back to their pool and keeps no view out of the pool.
    const auto& parameterPool = Orvo::Pool<BaseCardPreview::Parameters>::Instance();
    Orvo::PoolManager::Reserve<BaseCardPreview::Parameters>(2);  // so what comes back is counted
    // Counted before Create takes one out. An equal count after a refusal means that the one taken
    // has come back.
    const int free = parameterPool.FreeCount();
    auto* parameters = BaseCardPreview::Parameters::Create();
    parameters->CardID = id;
    EXPECT_EQ(Pool->GetCard<OtherCardPreview>(parameters), nullptr);
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_NE(Errors[0].find("is a wrong card prefab type for the pool."), std::string::npos);
    EXPECT_EQ(parameterPool.FreeCount(), free) << "wrong view type";
    Errors.clear();
    // The pool of view instances is looked up by its prefab. Its number of used instances is
    // compared before and after the refusals, since a view acquired for a card that cannot be
    // shown has to go back as well.
    const Orvo::PoolData* views = Orvo::ResourceManager::Instance()->FindPool(Pool->Templates()->CardPrefab());
    ASSERT_NE(views, nullptr);
    const int used = views->UsedCount();
    auto* unknown = BaseCardPreview::Parameters::Create();
    // An id that the data set lacks. Unlike a wrong view type, an unknown or unset id gives null
    // without logging an error, which the check on Errors further down confirms.
    unknown->CardID = 987654;
    EXPECT_EQ(Pool->GetCard<CardPreview>(unknown), nullptr);
    EXPECT_EQ(Pool->GetCard<BigCardPreview>(BaseCardPreview::Parameters::Create()), nullptr) << "no card id";
    EXPECT_EQ(parameterPool.FreeCount(), free) << "a card the data set lacks";
    EXPECT_EQ(views->UsedCount(), used);
    EXPECT_TRUE(Errors.empty()) << Errors.front();
    // A corporation is shown as a card of the corporation colour, with no cost.
    const int corporation = Pool->CardListId().back();
    ASSERT_LT(corporation, 0);
    auto* corp = Show<CardPreview>(corporation, 0.f, 0.f);
    ASSERT_NE(corp, nullptr);
    EXPECT_EQ(corp->CardData()->Color, ECardColor::Corporation);
    EXPECT_FALSE(corp->CostCoin()->GetGameObject()->GetActiveSelf());
}

// A part or row built from a template of the small card size, under the canvas.
template <typename T>
T* Acquire(engine::GameObject* prefab, engine::Transform* parent)
{
    // The instance comes from the resource manager's pool, and the caller returns it with
    // ReleaseInstance. The result is null when no instance can be made.
    engine::GameObject* instance = Orvo::ResourceManager::Instance()->AcquireInstance(prefab, parent, true, true);
    return instance ? instance->GetComponent<T>() : nullptr;
}

// Sets up a pooled icon for each case and compares both of its texts, since credits are written
// inside the coin while other amounts stand beside the icon. The same icon is then set up twice
// more to show that nothing of an earlier setup stays on it.
TEST_F(CardViews, ResourceIconsWriteTheirAmountByTheIconGrammar)
{
    // Amount_ is the text written to the amount label even where that label is hidden: a single
    // steel holds "1" without showing it. An empty Money means that the text inside the coin must
    // be hidden.
    struct Case {
        EResourceType Type;
        int Amount;
        bool AmountShown;
        std::string Amount_, Money;
    };
    const Case cases[] = {
        {EResourceType::Steel, 1, false, "1", ""},           // a single unit is the bare icon
        {EResourceType::MegaCredit, 1, false, "1", "1"},     // money always shows its amount inside the coin
        {EResourceType::Plant, -1, true, "-1", ""},          // a loss shows its number
        {EResourceType::MegaCredit, -1, false, "-1", "-1"},  // a loss of credits too, inside the plain coin
        {EResourceType::Heat, 0, true, "0", ""},
        {EResourceType::Energy, 3, true, "3", ""},
    };
    for (const Case& c : cases) {
        auto* icon = Acquire<ResourceUI>(Pool->Templates()->Small().ResourcePrefab, Canvas->GetTransform());
        ASSERT_NE(icon, nullptr);
        icon->SetResource(c.Type, true, c.Amount);
        // Whether the label shows and what it says are checked apart, because the amount is
        // written in all cases and only its visibility follows the rule.
        EXPECT_EQ(icon->AmountText()->GetGameObject()->GetActiveSelf(), c.AmountShown)
            << EnumName(c.Type) << " " << c.Amount;
        EXPECT_EQ(icon->AmountText()->GetText(), c.Amount_);
        EXPECT_EQ(icon->MoneyText()->GetGameObject()->GetActiveSelf(), !c.Money.empty());
        // Only credits have a text inside the coin. The plain plate is expected under it, because
        // a sign drawn on the coin would clash with the number.
        if (!c.Money.empty()) {
            EXPECT_EQ(icon->MoneyText()->GetText(), c.Money);
            ASSERT_NE(icon->ResourceImage()->sprite, nullptr);
            EXPECT_EQ(icon->ResourceImage()->sprite->id, UI::Icons::SpriteId(UI::Icons::MoneyPlateIcon))
                << "the amount is drawn over the coin's sign";
        }
        EXPECT_TRUE(icon->IsProductionShown());
        // A later plain setup leaves no multiplier or production mark behind.
        icon->SetResource(c.Type, MultiplierParameter(2, 1, ETagType::Jovian, false, ECardTarget::Opponents, false, 0),
                          false, 1);
        EXPECT_TRUE(icon->IsMultiplierShown());
        icon->SetResource(c.Type);
        EXPECT_FALSE(icon->IsMultiplierShown());
        EXPECT_FALSE(icon->IsProductionShown());
        // Goes back to the pool before the next case, which may then receive this same instance.
        Orvo::ResourceManager::Instance()->ReleaseInstance(icon->GetGameObject());
    }
    // A placement bonus takes its icon from the resource icon set, with the placement-points flag.
    auto* bonus = Acquire<ResourceUI>(Pool->Templates()->Small().ResourcePrefab, Canvas->GetTransform());
    // One icon is used for both bonuses: credits first, where the number stands in the coin, then
    // victory points, where it stands beside the picture and the coin's text must not be used.
    for (auto [type, flag, amount] :
         {std::tuple{EAllResourceType::MegaCredit, false, 1}, std::tuple{EAllResourceType::VictoryPoint, true, 2}}) {
        bonus->SetResource(type, false, amount, flag);
        const bool money = type == EAllResourceType::MegaCredit;
        // Credits take the plain plate here as well. The other type is looked up in the icon set
        // with the same flag that was passed to SetResource, so the test follows the set and fixes
        // no picture of its own.
        auto expected = money ? UI::Icons::Sprite(UI::Icons::MoneyPlateIcon)
                              : UI::UIDataSets::ResourceIcons().GetResourceIconSpriteByResourceType(type, flag);
        ASSERT_TRUE(expected && bonus->ResourceImage()->sprite);
        EXPECT_EQ(bonus->ResourceImage()->sprite->id, expected->id);
        EXPECT_EQ((money ? bonus->MoneyText() : bonus->AmountText())->GetText(), std::to_string(amount));
        EXPECT_EQ(bonus->AmountText()->GetGameObject()->GetActiveSelf(), !money);
    }
}

// A bound is worded on the big card and written by its sign on the small one, where room is short.
TEST_F(CardViews, RequirementViewsWordTheirBoundsOnTheBigCardAndSignThemOnTheSmall)
{
    // Builds a science requirement of the given count. A new object each time keeps the cases from
    // sharing state.
    auto tags = [](int value) {
        auto r = std::make_shared<TagRequirement>();
        r->TagType = ETagType::Science;
        r->Value = value;
        return r;
    };
    // MustBeHigher decides the direction of the bound: true is a least, written with >= or Min,
    // and false is a most, written with <= or Max.
    auto parameter = [](EGlobalParameter p, int value, bool higher) {
        auto r = std::make_shared<GlobalParameterRequirement>();
        r->GlobalParameter = p;
        r->Value = value;
        r->MustBeHigher = higher;
        return r;
    };
    struct Case {
        std::shared_ptr<QV_CardRequirement> Requirement;
        bool Small;
        std::string Text;
    };
    // The expected texts are the raw strings, with the rich-text size tags that enlarge only the
    // sign. The unit follows the parameter: oxygen and the scale take a percent sign, temperature
    // takes degrees, and oceans take none. The same oxygen bound of 5 thus reads as a sign with 5%
    // on the small card and as "Min 5%" on the big one.
    const Case cases[] = {
        {parameter(EGlobalParameter::OxygenLevel, 5, true), true, "<size=125%>>=</size> 5%"},
        {parameter(EGlobalParameter::TemperatureLevel, -10, false), true, "<size=125%><=</size> -10\u00B0C"},
        {parameter(EGlobalParameter::TemperatureLevel, -10, false), false, "Max -10\u00B0C"},
        {parameter(EGlobalParameter::OceanLevel, 4, true), true, "<size=125%>>=</size> 4"},
        {parameter(EGlobalParameter::OxygenLevel, 5, true), false, "Min 5%"},
        {parameter(EGlobalParameter::DroviaScale, 3, false), false, "Max 3%"},
    };
    for (const Case& c : cases) {
        const CardViewSets& sets = c.Small ? Pool->Templates()->Small() : Pool->Templates()->Big();
        // The template is chosen by the kind of requirement within the set of the card's size.
        // Small and big cards have separate sets, which is how the wording can differ between
        // them.
        auto* view = Acquire<GlobalParameterValueReqUI>(
            sets.Requirements->GetPrefabByRequirementType(ECardRequirement::GlobalParameterValue),
            Canvas->GetTransform());
        ASSERT_NE(view, nullptr);
        view->ConfigureCardRequirementUI(*c.Requirement);
        EXPECT_EQ(view->ValueText()->GetText(), c.Text);
        Orvo::ResourceManager::Instance()->ReleaseInstance(view->GetGameObject());
    }
    // A production threshold: the number alone on the small card, worded on the big one.
    for (auto [sets, text] :
         {std::pair{&Pool->Templates()->Small(), "2"}, std::pair{&Pool->Templates()->Big(), "Min 2"}}) {
        auto* view = Acquire<ProductionReqUI>(
            sets->Requirements->GetPrefabByRequirementType(ECardRequirement::ResourceRequirement),
            Canvas->GetTransform());
        ASSERT_NE(view, nullptr);
        // Asks for the text directly, without configuring the view, so no requirement object is
        // needed.
        EXPECT_EQ(view->GetRequirementText(2), text);
        Orvo::ResourceManager::Instance()->ReleaseInstance(view->GetGameObject());
    }
    // A count of Hestrel tiles is written before its bound: the bare count on the small card for a least.
    struct HestrelCase {
        bool Small, Higher;
        std::string Text;
    };
    // The text is the count, a space and the word for the bound. On the small card the word for a
    // least is empty, which leaves the space at the end of "2 ". A most keeps its "Max" on both
    // sizes, since a bare number would read as a least.
    for (const HestrelCase& c : {HestrelCase{true, true, "2 "}, HestrelCase{false, true, "2 Min"},
                                 HestrelCase{false, false, "2 Max"}, HestrelCase{true, false, "2 Max"}}) {
        const CardViewSets& sets = c.Small ? Pool->Templates()->Small() : Pool->Templates()->Big();
        auto* view = Acquire<HestrelCountReqUI>(
            sets.Requirements->GetPrefabByRequirementType(ECardRequirement::HestrelCount), Canvas->GetTransform());
        ASSERT_NE(view, nullptr);
        HestrelRequirement hestrels;
        hestrels.Value = 2;
        hestrels.MustBeHigher = c.Higher;
        view->ConfigureCardRequirementUI(hestrels);
        EXPECT_EQ(view->QuantityText()->GetText(), c.Text) << c.Small << c.Higher;
        Orvo::ResourceManager::Instance()->ReleaseInstance(view->GetGameObject());
    }
    // A single tag needs no number, so the quantity shows only from a higher count on: hidden for
    // 1, shown for 3.
    for (auto [value, shown] : {std::pair{1, false}, std::pair{3, true}}) {
        auto* view = Acquire<TagsReqUI>(
            Pool->Templates()->Small().Requirements->GetPrefabByRequirementType(ECardRequirement::Tags),
            Canvas->GetTransform());
        view->ConfigureCardRequirementUI(*tags(value));
        EXPECT_EQ(view->QuantityText()->GetGameObject()->GetActiveSelf(), shown) << value;
        EXPECT_EQ(view->Tag()->ShownTag(), ETagType::Science);
        Orvo::ResourceManager::Instance()->ReleaseInstance(view->GetGameObject());
    }
    // A count of resource kinds names no resource: it is drawn with the kinds picture and the count.
    for (const CardViewSets* sets : {&Pool->Templates()->Small(), &Pool->Templates()->Big()}) {
        auto* view = Acquire<ResourceCountRequirementUI>(
            sets->Requirements->GetPrefabByRequirementType(ECardRequirement::ResourceCountRequirement),
            Canvas->GetTransform());
        ASSERT_NE(view, nullptr);
        // Only the count is filled in. The view therefore has no single resource to draw, and must
        // choose the kinds picture and not fall back on a resource icon.
        ResourceCountRequirement kinds;
        kinds.Value = 4;
        view->ConfigureCardRequirementUI(kinds);
        ASSERT_NE(view->Resource()->ResourceImage()->sprite, nullptr);
        EXPECT_EQ(view->Resource()->ResourceImage()->sprite->id, UI::Icons::SpriteId(UI::Icons::ResourceKindsIcon));
        EXPECT_EQ(view->Resource()->AmountText()->GetText(), "4");
        Orvo::ResourceManager::Instance()->ReleaseInstance(view->GetGameObject());
    }
    // A kind with no template is logged and the rest of the row is still built.
    engine::GameObject* row = engine::GameObject::Create("Row", Canvas->GetTransform());
    row->AddComponent<engine::RectTransform>();
    auto* controller = row->AddComponent<CardRequirementController>();
    controller->m_RequirementContainer = row->GetTransform();
    // Knows tags and nothing else, so a requirement of another kind finds no template. It is a
    // local object that the controller points to, so it must outlive the controller's use of it
    // below.
    UI::CardRequirementUIDataSet partial;
    partial.m_RequirementUIData.push_back({ECardRequirement::Tags, "CardRequirement/Tags"});
    controller->m_CardRequirementUIDataSet = &partial;
    std::vector<std::string> fatal;
    // A second subscription gathers messages of every type, while the fixture keeps only errors,
    // so the check does not depend on the level used for the message. It must end before the local
    // list goes out of scope, because the callback refers to it.
    auto token = engine::Debug::LogMessageReceived().Subscribe(
        [&](const std::string& text, const std::string&, engine::LogType) { fatal.push_back(text); });
    // The kind without a template comes first. If it stopped the row, the tags after it would not
    // be built and the count of one view would fail.
    controller->ConfigureRequirements({std::make_shared<HaveCardRequirement>(), tags(2)});
    engine::Debug::LogMessageReceived().Unsubscribe(token);
    EXPECT_EQ(controller->Views().size(), 1u);
    EXPECT_TRUE(std::any_of(fatal.begin(), fatal.end(), [](const std::string& line) {
        return line.find("No prefab found for the requirement HaveCard") != std::string::npos;
    }));
    controller->ResetInstance();
    EXPECT_TRUE(controller->Views().empty());
}

// Works on one controller without resetting it in between: the calls to ConfigureActions add their
// views to those already there, so Views().back() is the row just built. Only the reset at the end
// empties it and returns the views to their pools.
TEST_F(CardViews, ActionRowsGatherProductionDrawTheirCountsAndReleaseEverything)
{
    engine::GameObject* row = engine::GameObject::Create("Row", Canvas->GetTransform());
    CardViewKit::Row(row->AddComponent<engine::RectTransform>()->GetGameObject(), 2.f);
    auto* controller = row->AddComponent<CardActionController>();
    controller->m_ActionContainer = row->GetTransform();
    controller->m_CardActionUIDataSet = Pool->Templates()->Small().Actions;
    // The last argument marks the change as one of production and not of stock.
    auto production = [](EResourceType type, int value) {
        auto a = std::make_shared<ModifyResourceQuantityAction>();
        a->Parameters = ResourceActionParameters(type, value, true);
        return a;
    };
    // Two separate actions are passed, and both must end up as icons in one shared row, in the
    // order given.
    controller->ConfigureActions({production(EResourceType::Energy, -1), production(EResourceType::MegaCredit, 2)},
                                 false);
    ASSERT_NE(controller->ProductionRow(), nullptr);
    auto* productionRow = controller->ProductionRow()->GetComponent<IncreaseResourceActionUI>();
    ASSERT_EQ(productionRow->AllResourceUI().size(), 2u) << "both changes stand in one production row";
    EXPECT_EQ(productionRow->AllResourceUI()[0]->ShownResource(), EResourceType::Energy);
    EXPECT_EQ(productionRow->AllResourceUI()[1]->ShownResource(), EResourceType::MegaCredit);
    // This has to be asked before any other action is configured, since the rows that follow turn
    // the answer to true.
    EXPECT_FALSE(controller->HasBeenConfigured()) << "the production row is not counted";
    struct Draw {
        int Value, Keep;
        std::string Shown;
    };
    // The rows keep the actions they show (a card's own actions live with its data), so these outlive the loop.
    std::vector<std::shared_ptr<DrawCardAction>> draws;
    // One card is a bare plus, several are a plus and the number, and a card drawn with some kept
    // is a sentence. With Value 2 and Keep 1 the text is "Draw 2, keep 1".
    for (const Draw& d : {Draw{1, 0, "+"}, Draw{3, 0, "+3"}, Draw{2, 1, "Draw 2, keep 1"}}) {
        auto draw = draws.emplace_back(std::make_shared<DrawCardAction>());
        draw->Value = d.Value;
        draw->AmountToKeep = d.Keep;
        controller->ConfigureActions({draw}, false);
        auto* view = controller->Views().back();
        std::vector<engine::Text*> texts;
        view->GetGameObject()->GetComponentsInChildren(texts);
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](engine::Text* t) { return t->GetText() == d.Shown; }))
            << d.Shown;
    }
    EXPECT_TRUE(controller->HasBeenConfigured());
    // A spend-to-gain row draws its cost positive and lowers it by a discount, never below 0.
    auto spend = std::make_shared<SpendToGainAction>();
    auto pay = std::make_shared<ModifyResourceQuantityAction>();
    pay->Parameters = ResourceActionParameters(EResourceType::MegaCredit, -3, false);
    spend->SpendingActions = {pay};
    spend->ResultingActions = {production(EResourceType::Steel, 1)};
    controller->ConfigureActions({spend}, false);
    auto* spendView = dynamic_cast<SpendToGainActionUI*>(controller->Views().back());
    ASSERT_NE(spendView, nullptr);
    ASSERT_NE(spendView->SpendingActionUI, nullptr);
    EXPECT_EQ(spendView->SpendingActionUI->ActionResourceUI->MoneyText()->GetText(), "3");
    // The cost of 3 less 2 leaves 1. The second discount of 5 is larger than what is left, whether
    // it counts from 3 or from 1, so the row has to stop at 0 and not turn negative.
    for (auto [discount, left] : {std::pair{2, "1"}, std::pair{5, "0"}}) {
        controller->TryDecreaseResourceAmount(discount);
        EXPECT_EQ(spendView->SpendingActionUI->ActionResourceUI->MoneyText()->GetText(), left);
    }
    // Three choices side by side read choice, or, choice, or, choice.
    auto choice = std::make_shared<ActionChoiceAction>();
    for (EResourceType type : {EResourceType::Steel, EResourceType::Titanium, EResourceType::Plant}) {
        auto gain = std::make_shared<ModifyResourceQuantityAction>();
        gain->Parameters = ResourceActionParameters(type, 2, false);
        choice->ChoiceActions.push_back(gain);
    }
    controller->ConfigureActions({choice}, false);
    engine::Transform* choices = controller->Views().back()->GetTransform()->Find("Horizontal");
    ASSERT_NE(choices, nullptr);
    // Three choices with a sign between each two make 3 + 2 = 5 children. The signs stand at the
    // odd places, so child 1 is the first of them.
    ASSERT_EQ(choices->GetChildCount(), 5u);
    auto* sign = choices->GetChild(1)->GetGameObject()->GetComponentInChildren<engine::Text>();
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->GetText(), "/");
    // Clears the production row as well as the counted views. The row object having no children
    // left shows that the instances were really taken off it.
    controller->ResetInstance();
    EXPECT_FALSE(controller->HasBeenConfigured());
    EXPECT_EQ(controller->ProductionRow(), nullptr);
    EXPECT_EQ(row->GetChildCount(), 0u) << "every view went back to its pool";
}

// Builds effects through two entrances: ConfigureEffects, which filters hidden effects, and
// ConfigureBaseEffect, which draws what it is given. As in the action rows, the views add up until
// the reset, and the newest is the last.
TEST_F(CardViews, EffectColumnsSkipHiddenEffectsAndDrawDiscountsAndTagTriggers)
{
    engine::GameObject* column = engine::GameObject::Create("Column", Canvas->GetTransform());
    CardViewKit::Row(column->AddComponent<engine::RectTransform>()->GetGameObject(), 2.f);
    auto* controller = column->AddComponent<CardEffectController>();
    controller->m_EffectContainer = column->GetTransform();
    controller->m_CardEffectUIDataSet = Pool->Templates()->Small().Effects;
    auto discount = [](EDiscountType type, int amount) {
        auto d = std::make_shared<DiscountEffect>();
        d->DiscountType = type;
        d->DiscountAmount = amount;
        return d;
    };
    // Hidden and placed first, with an amount of its own: if it were drawn, it would shift the
    // others and show -1 at the first place.
    auto hidden = discount(EDiscountType::CardPrice, 1);
    hidden->HideInCard = true;
    controller->ConfigureEffects(
        {hidden, discount(EDiscountType::CardPrice, 2), discount(EDiscountType::ProjectBuyoutPrice, 2)}, false);
    ASSERT_EQ(controller->Views().size(), 2u) << "a hidden effect gets no view";
    // A discount on the card price is written with a minus, one on the buyout price without,
    // though both amounts are 2.
    EXPECT_EQ(dynamic_cast<DiscountEffectUI*>(controller->Views()[0])->AmountText()->GetText(), "-2");
    EXPECT_EQ(dynamic_cast<DiscountEffectUI*>(controller->Views()[1])->AmountText()->GetText(), "2");
    EXPECT_TRUE(dynamic_cast<DiscountEffectUI*>(controller->Views()[0])->IsCardShown())
        << "a discount on every card shows the card";
    auto onTag = discount(EDiscountType::CardPrice, 2);
    onTag->TagDiscounted = ETagType::Building;
    controller->ConfigureBaseEffect(*onTag);
    EXPECT_FALSE(dynamic_cast<DiscountEffectUI*>(controller->Views().back())->IsCardShown())
        << "the tag says which cards";
    controller->ConfigureBaseEffect(*hidden);
    // Two from the list, one for the tag discount and one for the hidden effect drawn directly.
    EXPECT_EQ(controller->Views().size(), 4u) << "a direct call draws it all the same";
    // The controller listens for language changes while it has effects, and must stop at the
    // reset, or the event would reach a column already emptied.
    EXPECT_TRUE(controller->IsRegisteredToLanguageChanged());
    // The tags are flags joined in one value. When a played card triggers the effect, the three
    // stand alone. Otherwise a sign comes between each two, which makes 3 + 2 = 5 children.
    for (auto [onPlay, children] : {std::pair{false, 5u}, std::pair{true, 3u}}) {
        auto trigger = std::make_shared<GainOnTagEffect>();
        trigger->RequiredTags = ETagType::Science | ETagType::Jovian | ETagType::Earth;
        trigger->TriggerOnCardPlayed = onPlay;
        controller->ConfigureBaseEffect(*trigger);
        engine::Transform* tags = controller->Views().back()->GetTransform()->Find("Tags");
        ASSERT_NE(tags, nullptr);
        EXPECT_EQ(tags->GetChildCount(), children) << (onPlay ? "three tags" : "tag, or, tag, or, tag");
    }
    // A gain on every card played shows the card before what it brings.
    auto played = std::make_shared<OnCardPlayedEffect>();
    controller->ConfigureBaseEffect(*played);
    engine::Transform* card = controller->Views().back()->GetTransform()->Find("Trigger/CardPlayed");
    ASSERT_NE(card, nullptr);
    // Compares the sprite itself, so the effect has to draw the shared card picture and not one of
    // its own.
    EXPECT_EQ(card->GetGameObject()->GetComponent<engine::Image>()->sprite, UI::Cards::CardArt::CardIcon());
    // Every placement bonus the effect counts is pictured, not only the metals.
    auto bonus = std::make_shared<TilePlacementBonusEffect>();
    bonus->PlacementBonuses = {EBonusType::Steel, EBonusType::Plant, EBonusType::Card};
    controller->ConfigureBaseEffect(*bonus);
    std::vector<BaseResourceUI*> icons;
    controller->Views().back()->GetGameObject()->GetComponentsInChildren(icons);
    // At least three, because the row may hold further icons for what the effect brings. The
    // bonuses come first, in the order of the list.
    ASSERT_GE(icons.size(), 3u);
    EXPECT_EQ(icons[0]->ShownResource(), EResourceType::Steel);
    const EAllResourceType shown[] = {EAllResourceType::Plant, EAllResourceType::Card};
    // Steel, at place 0, is checked above by its resource type. The other two are compared by
    // picture, so icon i belongs to entry i - 1: icon 1 is the plant and icon 2 the card.
    for (std::size_t i = 1; i < 3; ++i) {
        ASSERT_NE(icons[i]->ResourceImage()->sprite, nullptr) << i;
        EXPECT_EQ(icons[i]->ResourceImage()->sprite, UI::Cards::CardArt::PlacementIcon(shown[i - 1], false)) << i;
        EXPECT_FALSE(icons[i]->IsRedBorderShown()) << i;
    }
    controller->ResetInstance();
    EXPECT_TRUE(controller->Views().empty());
    EXPECT_FALSE(controller->IsRegisteredToLanguageChanged());
}

TEST_F(CardViews, CorporationBadgesWriteTheRuleOfTheirPoints)
{
    engine::GameObject* holder = engine::GameObject::Create("Badge", Canvas->GetTransform());
    holder->AddComponent<engine::RectTransform>();
    // A single badge is configured again and again, so each case also proves that the text of the
    // one before is fully replaced.
    auto* vp = holder->AddComponent<CardVictoryPoint>();
    struct Case {
        ECardVPEffect Kind;
        int Value, Amount;
        std::string Text;
    };
    // The text is the value, a slash and the number of things needed for it, which is left out
    // when it is 0 or 1. A value of 1 for 3 tiles reads "1/3", and 1 for each tile reads "1/". A
    // threshold has a colon and its count, and fixed points are the bare number.
    for (const Case& c :
         {Case{ECardVPEffect::ByTag, 1, 0, "1/"}, Case{ECardVPEffect::ByTileType, 1, 3, "1/3"},
          Case{ECardVPEffect::ByTileType, 1, 1, "1/"}, Case{ECardVPEffect::ByHestrel, 1, 2, "1/2"},
          Case{ECardVPEffect::MustHaveAtLeastXResourcesOnCard, 4, 0, ":4"}, Case{ECardVPEffect::Static, 2, 0, "2"},
          // A point for each tile next to it, though the authored rule leaves its value at 0.
          Case{ECardVPEffect::ByCapital, 0, 0, "1/"}, Case{ECardVPEffect::ByCommercialDistrict, 0, 0, "1/"}}) {
        IncreaseVictoryPointEffect rule;
        rule.VPEffect = c.Kind;
        rule.Value = c.Value;
        // The amounts for tiles and for Hestrel tiles are separate fields, and the rule's kind
        // decides which one counts. Setting both lets one table serve all kinds.
        rule.TileAmount = rule.HestrelAmount = c.Amount;
        vp->ConfigureVictoryPoints(&rule);
        EXPECT_EQ(vp->ValueText()->GetText(), c.Text);
    }
    // A tag counted shows the tag's own icon, as the card's tag row does.
    IncreaseVictoryPointEffect jovian;
    jovian.VPEffect = ECardVPEffect::ByTag;
    jovian.Value = jovian.TagAmount = 1;
    jovian.TagType = ETagType::Jovian;
    vp->ConfigureVictoryPoints(&jovian);
    EXPECT_EQ(holder->GetTransform()->Find("ByVp/Icon")->GetGameObject()->GetComponent<engine::Image>()->sprite,
              CardArt::Tag(ETagType::Jovian));
    // A card without a rule of points passes null. The whole badge object is then switched off,
    // not just its text.
    vp->ConfigureVictoryPoints(nullptr);
    EXPECT_FALSE(holder->GetActiveSelf());
}

// A rule of points for what stands next to the capital or to a commercial district, naming no tile of its own,
// shows the tile it counts (water, cities) on the small and big card badges.
TEST_F(CardViews, ABadgeOfPointsCountedNextToATileShowsTheCountedTile)
{
    // The cases are gathered from the authored cards, each with the tile its badge has to show. A
    // tile type of Normal means that the rule names no tile, so the counted tile follows from the
    // kind of rule: oceans for the capital, cities for the commercial district.
    std::vector<std::pair<int, EGridTileType>> cases;
    for (int id : Pool->CardListId()) {
        const QV_CardData* card = id > 0 ? Authored().DataSet->GetCardById(id) : nullptr;
        const IncreaseVictoryPointEffect* rule = card ? card->VictoryPointEffect.get() : nullptr;
        if (!rule || rule->TileType != EGridTileType::Normal) continue;
        if (rule->VPEffect == ECardVPEffect::ByCapital) cases.emplace_back(id, EGridTileType::Ocean);
        if (rule->VPEffect == ECardVPEffect::ByCommercialDistrict) cases.emplace_back(id, EGridTileType::City);
    }
    ASSERT_FALSE(cases.empty()) << "no authored rule counts next to a tile without naming one";
    for (const auto& [id, counted] : cases)
        for (bool big : {false, true}) {
            BaseCardPreview* view = big ? static_cast<BaseCardPreview*>(Show<BigCardPreview>(id, 10.f, 10.f))
                                        : Show<CardPreview>(id, 10.f, 10.f);
            ASSERT_NE(view, nullptr) << id;
            engine::Transform* icon = view->VictoryPointBadge()->GetTransform()->Find("ByVp/Icon");
            ASSERT_NE(icon, nullptr) << id;
            EXPECT_TRUE(icon->GetGameObject()->GetActiveSelf()) << id;
            // Checked apart from the comparison below, so an empty picture gets its own message.
            // If Tile itself returned null, a badge without a picture would pass the comparison
            // alone.
            EXPECT_NE(icon->GetGameObject()->GetComponent<engine::Image>()->sprite, nullptr)
                << "card " << id << " draws no tile";
            EXPECT_EQ(icon->GetGameObject()->GetComponent<engine::Image>()->sprite, CardArt::Tile(counted))
                << "card " << id;
            Pool->ResetCard(view);
        }
}

// The action that gives every Hestrel marker's bonus draws its own picture on both card sizes, not a sign.
TEST_F(CardViews, TheActionGivingEveryHestrelBonusShowsItsOwnPicture)
{
    const std::string picture = UI::Icons::SpriteId(UI::Icons::HestrelBonusesIcon);
    // Makes sure that the icon set holds the picture at all before any card is searched for it.
    ASSERT_NE(UI::Icons::Svg(UI::Icons::HestrelBonusesIcon), nullptr);
    // Cards are chosen by the type of their actions and not by fixed ids. The assertion after the
    // loop keeps the test from passing with nothing to check.
    std::vector<int> cards;
    for (int id : Pool->CardListId()) {
        const QV_CardData* card = id > 0 ? Authored().DataSet->GetCardById(id) : nullptr;
        if (card && std::any_of(card->Actions.begin(), card->Actions.end(), [](const auto& a) {
                return dynamic_cast<const GainAllHestrelsBonusesAction*>(a.get()) != nullptr;
            }))
            cards.push_back(id);
    }
    ASSERT_FALSE(cards.empty()) << "no authored card gives every Hestrel bonus";
    for (int id : cards)
        for (bool big : {false, true}) {
            BaseCardPreview* view = big ? static_cast<BaseCardPreview*>(Show<BigCardPreview>(id, 10.f, 10.f))
                                        : Show<CardPreview>(id, 10.f, 10.f);
            ASSERT_NE(view, nullptr) << id;
            std::vector<FixedActionUI*> actions;
            view->GetGameObject()->GetComponentsInChildren(actions);
            // FixedActionUI is a type shared by different actions, so the object's name tells
            // which one a view belongs to. Inactive views are left out, as they draw nothing.
            const auto action = std::find_if(actions.begin(), actions.end(), [](FixedActionUI* a) {
                return a->GetGameObject()->IsActiveInHierarchy() &&
                       a->GetGameObject()->GetName().find("GainAllHestrelsBonuses") != std::string::npos;
            });
            ASSERT_NE(action, actions.end()) << "card " << id << (big ? " big" : " small") << " shows no bonus action";
            std::vector<engine::Image*> images;
            (*action)->GetGameObject()->GetComponentsInChildren(images);
            EXPECT_TRUE(std::any_of(images.begin(), images.end(),
                                    [&](engine::Image* i) {
                                        return i->GetGameObject()->IsActiveInHierarchy() && i->sprite &&
                                               i->sprite->id == picture;
                                    }))
                << "card " << id << (big ? " big" : " small");
            std::vector<engine::Text*> texts;
            (*action)->GetGameObject()->GetComponentsInChildren(texts);
            // The star glyph must not be in any text of the row, shown or hidden.
            for (engine::Text* t : texts) EXPECT_EQ(t->GetText().find("\u2605"), std::string::npos) << "card " << id;
            Pool->ResetCard(view);
        }
}

// The tabs' resource panels as the HUD keeps them: the resources shown now.
class ResourcePanels : public IPlayerTabsResourcePanels {
public:
    // Empty means that the panel is hidden. Each call to show replaces the list and does not add
    // to it.
    std::vector<EResourceType> Shown;
    void ShowResourcePanel(const std::vector<QV_StolenResourceStructure>& resources) override
    {
        Shown.clear();
        for (const auto& r : resources) Shown.push_back(r.resourceType);
    }
    void HideResourcePanel() override { Shown.clear(); }
};

using UI::CardInfoTooltipPanel;

// An action row: the base element with its tooltip mode.
class TestInfoElement : public BaseCardInfoElement {
public:
    CardInfoTooltipPanel::ECardInfoTooltipMode GetCardInfoTooltipMode() const override
    {
        return CardInfoTooltipPanel::ECardInfoTooltipMode::Action;
    }
};

// Sets up a small world of one card, hovers an element with and without a tooltip, and then goes
// back to the authored content for a corporation's row of points. The two halves need different
// data sets in the game manager, so the switch between them must stay where it is.
TEST_F(CardViews, InfoRowsShowTheirHighlightTooltipAndTheResourcePanelsOfWhatTheCardTakes)
{
    // A card whose action spends animals taken from any card.
    auto rules = std::make_shared<QV_GameDataSet>();
    auto set = std::make_shared<QV_ProjectCardDataSet>();
    auto card = std::make_shared<QV_ProjectCardData>();
    card->CardId = 9001;
    auto spend = std::make_shared<SpendToGainAction>();
    auto take = std::make_shared<ModifyResourceQuantityAction>();
    take->Parameters = ResourceActionParameters(EResourceType::Animal, -1, false);
    // The target makes the difference: animals taken from any card concern other players'
    // resources, so the panels have to come up for them.
    take->Parameters.CardResourceTarget = ECardResourceTarget::AnyCard;
    spend->SpendingActions = {take};
    card->Actions = {spend};
    set->Cards.push_back(card);
    // The set was filled by hand, so its lookup data is rebuilt after the card went in and before
    // anyone asks for card 9001.
    set->RebuildCardsInfo();
    rules->Cards.Sets.push_back(set);
    auto* games = engine::GameObject::Create("Games")->AddComponent<GameManager>();
    games->DataSet = rules;
    ResourcePanels panels;
    // The bridge gets the address of a local object. It is replaced by null further down, before
    // the object goes out of scope, so that later hovers cannot reach it.
    UI::PresenterBridge::RegisterView<IPlayerTabsResourcePanels>(&panels);

    engine::GameObject* row = engine::GameObject::Create("Row", Canvas->GetTransform());
    row->AddComponent<engine::RectTransform>();
    auto* element = row->AddComponent<TestInfoElement>();
    element->m_SelectionHighlight = engine::GameObject::Create("Highlight", row->GetTransform());
    auto* tooltip = CardInfoTooltipPanel::Build(Canvas->GetTransform());
    engine::PointerEventData pointer;
    // The second round runs without a tooltip panel. The highlight and the resource panels must
    // behave just the same, and only the panel's own checks are skipped.
    for (CardInfoTooltipPanel* panel : {tooltip, static_cast<CardInfoTooltipPanel*>(nullptr)}) {
        element->Initialize(9001, 1, panel);
        EXPECT_FALSE(element->m_SelectionHighlight->GetActiveSelf());
        element->OnPointerEnter(pointer);
        EXPECT_TRUE(element->m_SelectionHighlight->GetActiveSelf()) << "the highlight shows with or without a tooltip";
        EXPECT_EQ(panels.Shown, std::vector<EResourceType>{EResourceType::Animal});
        if (panel) {
            EXPECT_TRUE(panel->GetGameObject()->GetActiveSelf());
        }
        element->OnPointerExit(pointer);
        EXPECT_FALSE(element->m_SelectionHighlight->GetActiveSelf());
        EXPECT_TRUE(panels.Shown.empty());
        if (panel) {
            EXPECT_FALSE(panel->GetGameObject()->GetActiveSelf());
        }
    }
    // While the row lowers a cost, hovering shows neither the tooltip nor the highlight.
    element->Initialize(9001, 1, tooltip);
    element->SetDecreasingCost(true);
    element->OnPointerEnter(pointer);
    EXPECT_FALSE(element->m_SelectionHighlight->GetActiveSelf());
    EXPECT_FALSE(tooltip->GetGameObject()->GetActiveSelf());
    UI::PresenterBridge::RegisterView<IPlayerTabsResourcePanels>(nullptr);
    games->DataSet = Authored().DataSet;

    // The victory-point row of a corporation says the corporation's victory points.
    int corporation = 0;
    for (const auto& c : Authored().DataSet->CorporationDataSet->Cards)
        if (c && c->VictoryPointEffect) corporation = c->CardId;
    ASSERT_LT(corporation, 0);
    engine::GameObject* vpRow = engine::GameObject::Create("VictoryPoints", Canvas->GetTransform());
    vpRow->AddComponent<engine::RectTransform>();
    auto* vp = vpRow->AddComponent<CardVictoryPointsElement>();
    vp->m_CardVPDescription = CardViewKit::Label(vpRow->GetTransform(), "Description", 13);
    const QV_CardData* data = Authored().DataSet->CorporationDataSet->GetCardById(corporation);
    vp->Initialize(corporation, 1, data->VictoryPointEffect.get(), nullptr);
    EXPECT_EQ(vp->m_CardVPDescription->GetText(), data->GetLocalizedVictoryPointDescription());
    EXPECT_FALSE(vp->m_CardVPDescription->GetText().empty());
}

// The buttons of an action choice: one per action in order, the view inside each that has a template, and the
// spend-to-gain views kept by their place among the actions that had a template.
TEST_F(CardViews, ChoiceButtonsHoldTheirActionsViewsAndKeepTheSpendToGainOnes)
{
    // Only two kinds have a template. Adding a tile has none, and that is what leaves the middle
    // button empty below.
    UI::CardActionUIDataSet actionsSet;
    actionsSet.m_ActionUIData = {{ECardAction::SpendToGain, "CardAction/SpendToGain"},
                                 {ECardAction::DrawCard, "CardAction/DrawCard"}};
    CardActionChoice* choiceTemplate = CardActionChoice::Build(Canvas->GetTransform(), "ChoiceTemplate", 300.f, 60.f);
    // The template is itself an object under the canvas. Switching it off keeps it from showing as
    // a fourth button.
    choiceTemplate->GetGameObject()->SetActive(false);
    auto* factory = Canvas->GetGameObject()->AddComponent<CardChoiceFactory>();
    factory->m_CardActionChoicePrefab = choiceTemplate->GetGameObject();
    factory->m_CardActionUIDataSet = &actionsSet;

    auto spend = std::make_shared<SpendToGainAction>();
    auto cost = std::make_shared<ModifyResourceQuantityAction>();
    cost->Parameters = ResourceActionParameters(EResourceType::MegaCredit, -4, false);
    spend->SpendingActions.push_back(cost);
    auto gain = std::make_shared<ModifyResourceQuantityAction>();
    gain->Parameters = ResourceActionParameters(EResourceType::Plant, 2, false);
    spend->ResultingActions.push_back(gain);
    auto tile = std::make_shared<AddTileAction>();
    auto draw = std::make_shared<DrawCardAction>();
    draw->Value = 1;
    const std::vector<CardActionChoice*> buttons = factory->CreateChoiceButtons(CardActionList{spend, tile, draw});
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_NE(buttons[0]->m_CardChoiceContainer->GetGameObject()->GetComponentInChildren<SpendToGainActionUI>(),
              nullptr);
    EXPECT_EQ(buttons[1]->m_CardChoiceContainer->GetChildCount(), 0u)
        << "an action without a template leaves its button empty";
    EXPECT_NE(buttons[2]->m_CardChoiceContainer->GetGameObject()->GetComponentInChildren<DrawCardActionUI>(), nullptr);
    // This list runs over the actions that had a template and not over the buttons. Spend, tile
    // and draw give three buttons but two entries: spend at 0 and, as the tile is passed over,
    // draw at 1, which is null because it is no spend-to-gain row.
    ASSERT_EQ(factory->SpendCardActionUIs().size(), 2u);
    EXPECT_NE(factory->SpendCardActionUIs()[0], nullptr);
    EXPECT_EQ(factory->SpendCardActionUIs()[1], nullptr);

    // The draw action's place holds no spend-to-gain view: an error, nothing changed.
    Errors.clear();
    // The index is a place in that shorter list, so 1 means the draw action and not the second
    // button.
    factory->UpdateChoiceButton(1, 2);
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_NE(Errors.front().find("Index : 1 has null ref UI object"), std::string::npos) << Errors.front();

    // A second call starts a new list.
    factory->CreateChoiceButtons(CardActionList{draw});
    ASSERT_EQ(factory->SpendCardActionUIs().size(), 1u);
    EXPECT_EQ(factory->SpendCardActionUIs()[0], nullptr);
}

// The controller of a choice's buttons: appended buttons continue the numbering, a choice without a playable
// action is dimmed and cannot be clicked, a tutorial's forced alternative is the only one enabled and selected,
// and cancel reports nothing chosen and nothing to spend.
TEST_F(CardViews, TheChoiceControllerDimsWhatCannotBeTakenFollowsTheTutorialAndCancelsToNothing)
{
    UI::CardActionUIDataSet actionsSet;
    actionsSet.m_ActionUIData = {{ECardAction::DrawCard, "CardAction/DrawCard"}};
    CardActionChoice* choiceTemplate = CardActionChoice::Build(Canvas->GetTransform(), "ChoiceTemplate", 300.f, 60.f);
    choiceTemplate->GetGameObject()->SetActive(false);
    auto* factory = Canvas->GetGameObject()->AddComponent<CardChoiceFactory>();
    factory->m_CardActionChoicePrefab = choiceTemplate->GetGameObject();
    factory->m_CardActionUIDataSet = &actionsSet;
    engine::GameObject* list = engine::GameObject::Create("Choices", Canvas->GetTransform());
    list->AddComponent<engine::RectTransform>();
    auto* controller = Canvas->GetGameObject()->AddComponent<CardActionChoiceController>();
    controller->m_CardChoiceFactory = factory;
    controller->m_CardChoiceContainer = list->GetTransform();
    // Neither a real index nor the -1 of a cancel, so a callback that never ran can be told from
    // both.
    int answered = -2;
    // Filled from the start, so that an empty list afterwards shows that the callback was called
    // with nothing to spend.
    std::vector<ResourceInformation> spent{{static_cast<int>(EResourceType::Heat), false, 1}};
    controller->SetCallback([&](int index, const std::vector<ResourceInformation>& resources) {
        answered = index;
        spent = resources;
    });

    auto draw = std::make_shared<DrawCardAction>();
    draw->Value = 1;
    // The second call adds to the choices of the first and does not replace them: two and one make
    // three, numbered 0 to 2.
    controller->Initialize(CardActionList{draw, draw}, 12, true);
    controller->Initialize(CardActionList{draw}, 12, false);
    const std::vector<CardActionChoice*>& choices = controller->Choices();
    ASSERT_EQ(choices.size(), 3u);
    for (std::size_t i = 0; i < choices.size(); ++i) {
        EXPECT_EQ(choices[i]->Index, static_cast<int>(i));
        EXPECT_EQ(choices[i]->GetTransform()->GetParent(), list->GetTransform());
    }
    EXPECT_EQ(controller->SelectedAction, 0) << "the first choice is selected";
    EXPECT_TRUE(choices[0]->IsHighlighted());

    // No action can be played: every choice is dimmed, none is selected, and a click changes nothing.
    controller->ConfigureButtonsWithPlayerActions({nullptr, nullptr, nullptr});
    EXPECT_EQ(controller->SelectedAction, -1);
    for (CardActionChoice* choice : choices) EXPECT_FALSE(choice->IsInteractable() || choice->IsHighlighted());
    // Clicks the handler directly, past the button's own disabled state, so the choice itself has
    // to refuse.
    choices[1]->OnClick();
    EXPECT_EQ(controller->SelectedAction, -1);

    // A tutorial step forcing the second alternative enables it alone and selects it.
    UI::TutorialCardRules::ForcedActionMultipleChoiceIndex = [] { return 1; };
    // All entries are null as before, so the second choice can become enabled only through the
    // tutorial rule. The rule is shared state and is removed right after the call, before any
    // check, so it does not reach other tests.
    controller->ConfigureButtonsWithPlayerActions({nullptr, nullptr, nullptr});
    UI::TutorialCardRules::ForcedActionMultipleChoiceIndex = nullptr;
    EXPECT_FALSE(choices[0]->IsInteractable());
    EXPECT_TRUE(choices[1]->IsInteractable());
    EXPECT_FALSE(choices[2]->IsInteractable());
    EXPECT_EQ(controller->SelectedAction, 1);
    EXPECT_TRUE(choices[1]->IsHighlighted());

    controller->OnConfirm();
    EXPECT_EQ(answered, 1);
    EXPECT_TRUE(spent.empty()) << "no cost panel, nothing to spend";
    // Filled again, because the confirm has already emptied it. Without this the check after the
    // cancel would pass even if the callback were not called.
    spent = {{static_cast<int>(EResourceType::Heat), false, 1}};
    controller->OnCancel();
    EXPECT_EQ(answered, -1);
    EXPECT_TRUE(spent.empty());

    controller->ResetInstance();
    EXPECT_TRUE(controller->Choices().empty());
    EXPECT_EQ(controller->SelectedAction, -1);
}

// The big card cuts what its card does when played into runs of at most three, a choice opening a run of its own
// and blue actions counted but drawn in the blue box; it shows its own description only, "..." for a missing
// flavour, its expansion's icon, and the plain top tab of a card without requirements.
TEST_F(CardViews, TheBigCardCutsItsImmediateActionsIntoRunsAndShowsItsOwnTexts)
{
    QV_CardData* card = Authored().DataSet->GetCardById(236);
    ASSERT_NE(card, nullptr);
    // A copy of the list and not a reference, as the loop below overwrites the actions of the
    // shared card. It is put back before the card is shown with its own content.
    const CardActionList authored = card->Actions;
    auto resource = [](EResourceType type, bool blue) {
        auto action = std::make_shared<ModifyResourceQuantityAction>();
        action->Parameters = ResourceActionParameters(ECardTarget::Self, type, false);
        action->Parameters.Value = 1;
        action->IsBluePlayerAction = blue;
        return action;
    };
    auto choice = std::make_shared<ActionChoiceAction>();
    choice->ChoiceActions = {resource(EResourceType::Plant, false), resource(EResourceType::Heat, false)};
    struct Case {
        const char* name;
        CardActionList actions;
        std::vector<std::size_t> drawn;  // the actions each run draws
    };
    // A run is full at three actions, and blue ones count towards that though they are not drawn.
    // Three blue fill the first run and draw 0, so the plant starts a second one with 1. A choice
    // closes the run before it: the plant stands alone, then the choice and the heat make 2. Four
    // immediate actions split into 3 and 1.
    const std::vector<Case> cases = {
        {"three blue, then one",
         {resource(EResourceType::Steel, true), resource(EResourceType::Steel, true),
          resource(EResourceType::Steel, true), resource(EResourceType::Plant, false)},
         {0, 1}},
        {"a choice opens its run",
         {resource(EResourceType::Plant, false), choice, resource(EResourceType::Heat, false)},
         {1, 2}},
        {"four immediate",
         {resource(EResourceType::Plant, false), resource(EResourceType::Heat, false),
          resource(EResourceType::Steel, false), resource(EResourceType::Energy, false)},
         {3, 1}},
    };
    for (const Case& c : cases) {
        card->Actions = c.actions;
        auto* big = Show<BigCardPreview>(236, 20.f, 20.f);
        ASSERT_NE(big, nullptr) << c.name;
        std::vector<std::size_t> drawn;
        for (const CardActionList& run : big->ImmediateRuns()) drawn.push_back(run.size());
        EXPECT_EQ(drawn, c.drawn) << c.name;
        Pool->ResetCard(big);
    }
    // From here on the card shows its authored actions again, which the checks on its blue box and
    // texts rely on.
    card->Actions = authored;
    EXPECT_TRUE(Errors.empty()) << Errors.front();

    auto* blue = Show<BigCardPreview>(236, 20.f, 20.f);
    ASSERT_NE(blue, nullptr);
    ASSERT_NE(blue->BlueCardContainer(), nullptr) << "a blue card's effects and actions sit in the blue box";
    // The expected text is worked out from the card by the same rule, so the test holds whether or
    // not the current language has a flavour for it.
    EXPECT_EQ(blue->FlavourText()->GetText(),
              card->GetLocalizedFlavourUnsafe().empty() ? "..." : card->GetLocalizedFlavourUnsafe());
    EXPECT_FALSE(blue->TopTabRequirements()->GetActiveSelf());
    EXPECT_TRUE(blue->ExpansionIcon()->GetGameObject()->GetActiveSelf()) << "card 236 belongs to an expansion";
    Pool->ResetCard(blue);

    // Card 111 never shows its description; a card without a translated flavour shows the place of one.
    auto* hidden = Show<BigCardPreview>(111, 20.f, 20.f);
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->DescriptionText()->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(hidden->ExpansionIcon()->GetGameObject()->GetActiveSelf()) << "a basic card has no expansion icon";
    Pool->ResetCard(hidden);
}

// The big card offers the alternatives of its own choices, and those of the two effects whose trigger offers one:
// the conference's science kept or spent, and the enhancers' animal or microbe against a plant while a played
// card can take it.
TEST_F(CardViews, TheBigCardsChoicePanelHoldsTheChoicesOfItsActionsAndOfItsTwoChoosingEffects)
{
    // Returns how many choices the big card holds. Since the lambda returns a value, GoogleTest's
    // fatal checks cannot be used in it, so a null view is recorded as a failure and then handled
    // by hand.
    auto choices = [this](int cardId) {
        auto* big = Show<BigCardPreview>(cardId, 20.f, 20.f);
        EXPECT_NE(big, nullptr) << cardId;
        std::size_t n = big ? big->ActionChoiceController()->Choices().size() : 0;
        EXPECT_FALSE(big && big->IsActionChoicePanelShown()) << "the panel shows only when a page asks for a choice";
        if (big) Pool->ResetCard(big);
        return n;
    };
    EXPECT_EQ(choices(185), 2u) << "the conference: a science more, or one spent";
    EXPECT_EQ(choices(74), 0u) << "nothing to choose while no effect of the card offers more than a plant";
    EXPECT_EQ(choices(4044), 2u) << "the alternatives of a blue choice";
}

// Under a tutorial step that restricts the selection only its cards keep their select button and the arrow, a
// click on another card is ignored, and a choice made cannot be undone; the name follows a change of language.
TEST_F(CardViews, ARestrictingTutorialStepLeavesOnlyItsCardsSelectableAndTheNameFollowsTheLanguage)
{
    // The rule allows card 1 only. It is shared by all views and is read while they are built and
    // clicked, so it is set before the first card and removed after the last click.
    UI::TutorialCardRules::RestrictingSelection = []() -> std::optional<UI::TutorialCardSelection> {
        return UI::TutorialCardSelection{{1}, {}};
    };
    std::vector<int> selected;
    // Builds the cards without Show, because they need the state in which a card can be selected
    // and a callback that records it. The callback refers to the list above, so the cards go back
    // to the pool before that list ends.
    auto show = [&](int cardId, float x) {
        auto* parameters = BaseCardPreview::Parameters::Create();
        parameters->CardID = cardId;
        parameters->InitialState = ECardState::SelectCard;
        parameters->OnCardSelected = [&selected](int id) { selected.push_back(id); };
        CardPreview* view = Pool->GetCard<CardPreview>(parameters);
        view->GetTransform()->SetParent(Canvas->GetTransform(), false);
        engine::UiFactory::Place(dynamic_cast<engine::RectTransform*>(view->GetTransform()), x, 40.f, 168.f, 236.f);
        return view;
    };
    CardPreview* offered = show(1, 20.f);
    CardPreview* other = show(2, 220.f);
    auto selectShown = [](CardPreview* v) {
        return v->GetGameObject()->GetTransform()->Find("SelectButton")->GetGameObject()->GetActiveSelf();
    };
    EXPECT_TRUE(selectShown(offered));
    EXPECT_FALSE(selectShown(other));
    EXPECT_TRUE(offered->IsTutorialArrowShown());
    EXPECT_FALSE(other->IsTutorialArrowShown());
    // The card that is not allowed is clicked first. If its click counted, the list would hold 2
    // before 1.
    other->SelectCard();
    offered->SelectCard();
    EXPECT_EQ(selected, std::vector<int>{1});
    UI::TutorialCardRules::RestrictingSelection = nullptr;

    // The language that is raised is the one already in use, so a correct name would look the same
    // with or without a refresh. Spoiling the text first makes the refresh visible.
    offered->CardTextName()->SetText("stale");
    LocalizationInterface::OnLanguageChanged().Raise(LocalizationInterface::Language());
    EXPECT_EQ(offered->CardTextName()->GetText(),
              LocalizationInterface::GetLocalizedText(offered->CardData()->GetNameLocalizationID()));
    Pool->ResetCard(offered);
    Pool->ResetCard(other);
    EXPECT_TRUE(Errors.empty()) << Errors.front();
}

}  // namespace

// A small card held under the pointer opens in full after half a second, beside it and inside the screen, on
// whichever side has room; leaving the card closes it.
TEST_F(CardViews, ASmallCardHeldUnderThePointerOpensInFullBesideItAndClosesOnLeave)
{
    // Hovering reaches the card only through pointer events, which need an event system. The other
    // tests call the handlers themselves and do without one.
    engine::UiFactory::CreateEventSystem();
    const engine::Rect screen{0.f, 0.f, 1280.f, 720.f};
    struct Case {
        float x, y;
        bool right;
    };
    // A card near the left edge has room on its right, and so does one in the middle. One at x
    // 1080 is too close to the right edge of the 1280 wide screen, so its preview must open on the
    // left. The low one at y 470 also tests that the preview is moved up to stay on the screen.
    for (const Case& c : {Case{40.f, 300.f, true}, Case{1080.f, 20.f, false}, Case{560.f, 470.f, true}}) {
        // The last id of the list is used only if it is a project card. With corporations at the
        // end it is negative, and card 1 is taken.
        CardPreview* small = Show<CardPreview>(Pool->CardListId().back() > 0 ? Pool->CardListId().back() : 1, c.x, c.y);
        ASSERT_NE(small, nullptr);
        auto* hover = small->GetGameObject()->GetComponent<CardHoverPreview>();
        ASSERT_NE(hover, nullptr);
        const engine::Rect cardRect = CardViewKit::RectOf(small)->GetScreenRect();
        engine::Input::SimulateMouseMove(cardRect.center());
        // The delay is half a second. After 0.3 seconds the preview must still be waiting, and
        // after 0.6 it must be there.
        m_Driver->StepSeconds(0.3);
        EXPECT_TRUE(hover->IsPending());
        EXPECT_EQ(hover->Shown(), nullptr) << "shown before the delay";
        m_Driver->StepSeconds(0.3);
        BigCardPreview* big = hover->Shown();
        ASSERT_NE(big, nullptr) << "card at " << c.x << "," << c.y;
        EXPECT_EQ(big->CardId(), small->CardId());
        const engine::Rect bigRect = CardViewKit::RectOf(big)->GetScreenRect();
        EXPECT_FALSE(bigRect.Overlaps(cardRect)) << "over the card at " << c.x << "," << c.y;
        EXPECT_GE(bigRect.x, screen.x);
        EXPECT_GE(bigRect.y, screen.y);
        EXPECT_LE(bigRect.xMax(), screen.xMax() + 0.5f);
        EXPECT_LE(bigRect.yMax(), screen.yMax() + 0.5f);
        EXPECT_EQ(bigRect.x > cardRect.x, c.right);
        EXPECT_GT(bigRect.height, cardRect.height * 1.5f) << "the full card is no larger than the small one";
        // The pointer stays on the card while the preview shows: it takes no pointer of its own.
        m_Driver->Step(3);
        // If the big card caught the pointer, the small one would be left and the preview would
        // close again within these frames.
        EXPECT_EQ(hover->Shown(), big);
        // Outside the screen, so the pointer is over no card at all. Closing is then due to the
        // leave alone.
        engine::Input::SimulateMouseMove({-50.f, -50.f});
        m_Driver->Step(2);
        EXPECT_EQ(hover->Shown(), nullptr);
        EXPECT_FALSE(big->GetGameObject()->IsActiveInHierarchy());
        EXPECT_EQ(CardHoverPreview::Current(), nullptr);
        Pool->ResetCard(small);
    }
}

// No card's action draws a sign where a picture belongs: looking at cards shows the look picture, and a change that
// grows with a count of tags shows the change, the count with its tag and the grown change, on both card sizes.
TEST_F(CardViews, ActionsThatOnceDrewASignShowPictures)
{
    const std::string look = UI::Icons::SpriteId(UI::Icons::LookIcon);
    // Count the cards that really had something to check. Without them the test would pass on
    // content that has no such action.
    int lookCards = 0, conditionCards = 0;
    for (int id : Pool->CardListId()) {
        const QV_CardData* card = id > 0 ? Authored().DataSet->GetCardById(id) : nullptr;
        if (!card) continue;
        const ModifyResourceQuantityAction* conditional = nullptr;
        bool looks = false;
        for (const auto& a : card->Actions) {
            // A card may have both kinds of action, so both are looked for in one pass and checked
            // on the same view.
            looks = looks || dynamic_cast<const LookAtCardAction*>(a.get());
            if (auto* m = dynamic_cast<const ModifyResourceQuantityAction*>(a.get());
                m && m->ConditionalQuantityChange.ConditionType == EConditionType::TagAmount)
                conditional = m;
        }
        if (!looks && !conditional) continue;
        lookCards += looks;
        conditionCards += conditional != nullptr;
        for (bool big : {false, true}) {
            BaseCardPreview* view = big ? static_cast<BaseCardPreview*>(Show<BigCardPreview>(id, 10.f, 10.f))
                                        : Show<CardPreview>(id, 10.f, 10.f);
            ASSERT_NE(view, nullptr) << id;
            const std::string where = "card " + std::to_string(id) + (big ? " big" : " small");
            std::vector<engine::Text*> texts;
            view->GetGameObject()->GetComponentsInChildren(texts);
            for (engine::Text* t : texts) {
                // Only texts inside action rows are judged. Names and descriptions may well
                // contain a question mark.
                if (!t->GetGameObject()->IsActiveInHierarchy() ||
                    !t->GetGameObject()->GetComponentInParent<BaseCardActionUI>())
                    continue;
                EXPECT_EQ(t->GetText().find("\u2605"), std::string::npos) << where;
                EXPECT_EQ(t->GetText().find('?'), std::string::npos) << where;
            }
            std::vector<engine::Image*> images;
            view->GetGameObject()->GetComponentsInChildren(images);
            // Compares by id, so two sprite objects of the same picture count as equal. A null
            // sprite never counts as shown.
            auto shows = [&](const std::shared_ptr<engine::Sprite>& sprite) {
                return std::any_of(images.begin(), images.end(), [&](engine::Image* i) {
                    return i->GetGameObject()->IsActiveInHierarchy() && i->sprite && sprite &&
                           i->sprite->id == sprite->id;
                });
            };
            if (looks) {
                EXPECT_TRUE(shows(UI::Icons::Sprite(UI::Icons::LookIcon)))
                    << where << " draws no look picture " << look;
            }
            if (conditional) {
                const AdditionalCondition& c = conditional->ConditionalQuantityChange;
                EXPECT_TRUE(shows(CardArt::Tag(c.TagRequired))) << where << " draws no tag for its condition";
                engine::Transform* marker = nullptr;
                std::vector<IncreaseResourceActionUI*> rows;
                view->GetGameObject()->GetComponentsInChildren(rows);
                // The marker for the condition is a child of the resource row that carries it, so
                // all rows are searched for an active one.
                for (IncreaseResourceActionUI* row : rows)
                    if (engine::Transform* m = row->GetTransform()->Find("TagCondition");
                        m && m->GetGameObject()->IsActiveInHierarchy())
                        marker = m;
                ASSERT_NE(marker, nullptr) << where;
                EXPECT_EQ(marker->Find("Count")->GetGameObject()->GetComponent<engine::Text>()->GetText(),
                          std::to_string(c.QuantityRequired))
                    << where;
                std::vector<ResourceUI*> changes;
                marker->GetGameObject()->GetComponentsInChildren(changes);
                // The marker holds two changes, the plain one and the one reached with the tags.
                // The number of tags itself is a text and is not counted here.
                ASSERT_EQ(changes.size(), 2u) << where << ": the change and the grown change";
            }
            Pool->ResetCard(view);
        }
    }
    EXPECT_GT(lookCards, 0) << "no authored card looks at cards";
    EXPECT_GT(conditionCards, 0) << "no authored change grows with a count of tags";
}

// The victory-point badge and the select and deselect buttons share the card's bottom row: on every authored card
// with points, small and big, they lie side by side and neither covers the other.
TEST_F(CardViews, TheVictoryPointBadgeAndTheSelectButtonsNeverOverlap)
{
    int withPoints = 0;
    for (int id : Pool->CardListId()) {
        const QV_CardData* card = id > 0 ? Authored().DataSet->GetCardById(id) : nullptr;
        if (!card || !card->VictoryPointEffect) continue;
        ++withPoints;
        for (bool big : {false, true}) {
            BaseCardPreview* view = big ? static_cast<BaseCardPreview*>(Show<BigCardPreview>(id, 10.f, 10.f))
                                        : Show<CardPreview>(id, 10.f, 10.f);
            ASSERT_NE(view, nullptr) << id;
            ASSERT_TRUE(view->VictoryPointBadge()->GetActiveSelf()) << id;
            const engine::Rect badge = CardViewKit::RectOf(view->VictoryPointBadge()->GetTransform())->GetScreenRect();
            const engine::Rect card = CardViewKit::RectOf(view)->GetScreenRect();
            // The buttons are measured even where the view hides them, because they take the same
            // place once the card can be selected.
            for (engine::Button* button : {view->SelectButton(), view->DeselectButton()}) {
                const engine::Rect b = CardViewKit::RectOf(button)->GetScreenRect();
                EXPECT_FALSE(b.Overlaps(badge))
                    << "card " << id << (big ? " big " : " small ") << button->GetGameObject()->GetName();
                // Standing apart could be reached by making the buttons tiny, so they also have to
                // keep 35 percent of the card's width: on a card 200 wide that is 70.
                EXPECT_GE(b.width, card.width * 0.35f) << "card " << id << ": the button is too narrow to read";
            }
            Pool->ResetCard(view);
        }
    }
    EXPECT_GT(withPoints, 20);
}

// Every tile a card or corporation names is drawn with its picture, never as an empty frame: the claim holder's
// effect on tiles placed over its claims shows the claim.
TEST_F(CardViews, EveryTileOnACardShowsItsPicture)
{
    bool claimSeen = false;
    // Sprites are compared by id. The flag above turns true once an active claim picture is found
    // inside an effect on placed tiles.
    const std::string claim = CardArt::Tile(EGridTileType::ReservedForOrdalune)->id;
    for (int id : Pool->CardListId())
        for (bool big : {false, true}) {
            BaseCardPreview* view = big ? static_cast<BaseCardPreview*>(Show<BigCardPreview>(id, 10.f, 10.f))
                                        : Show<CardPreview>(id, 10.f, 10.f);
            ASSERT_NE(view, nullptr) << id;
            std::vector<CardTileUI*> tiles;
            view->GetGameObject()->GetComponentsInChildren(tiles);
            for (CardTileUI* tile : tiles) {
                if (!tile->GetGameObject()->IsActiveInHierarchy()) continue;
                std::vector<engine::Image*> images;
                tile->GetGameObject()->GetComponentsInChildren(images);
                for (engine::Image* image : images) {
                    // A tile view may have other images, such as frames or marks. Only the one
                    // named "Tile" carries the picture that must not be empty.
                    if (!image->GetGameObject()->IsActiveInHierarchy() || image->GetGameObject()->GetName() != "Tile")
                        continue;
                    EXPECT_NE(image->sprite, nullptr)
                        << "card " << id << (big ? " big" : " small") << " draws an empty tile";
                    claimSeen = claimSeen || (image->sprite && image->sprite->id == claim &&
                                              tile->GetGameObject()->GetComponentInParent<OnTilePlacedEffectUI>());
                }
            }
            Pool->ResetCard(view);
        }
    EXPECT_TRUE(claimSeen) << "no effect on tiles placed over claims shows the claim";
}

// No authored card shows an empty body: the small card draws at least one box of what the card does, and the big
// card says it in words.
TEST_F(CardViews, EveryAuthoredCardShowsWhatItDoesOnBothSizes)
{
    for (int id : Pool->CardListId()) {
        if (id < 0) continue;
        CardPreview* small = Show<CardPreview>(id, 10.f, 10.f);
        ASSERT_NE(small, nullptr) << id;
        bool boxShown = false;
        // A box counts when its frame is active and it has at least one child. An active frame
        // with nothing in it would still be an empty body.
        for (engine::RectTransform* box : {small->EffectBox(), small->ActionBox(), small->ImmediateBox()})
            boxShown = boxShown ||
                       (box && box->GetParent()->GetGameObject()->IsActiveInHierarchy() && box->GetChildCount() > 0);
        const bool words = small->BodyText() && small->BodyText()->GetGameObject()->IsActiveInHierarchy() &&
                           !small->BodyText()->GetText().empty();
        if (words) {
            // A text key in place of the sentence means that the translation was not found, and it
            // would otherwise count as words.
            EXPECT_EQ(small->BodyText()->GetText().find("carddescription_"), std::string::npos)
                << "card " << id << " small shows a text key";
        }
        EXPECT_TRUE(boxShown || words) << "card " << id << " small shows an empty body";
        // Copied before the small view goes back to the pool, as the comparison with the big card
        // comes after its reset.
        const std::string smallWords = words ? small->BodyText()->GetText() : std::string();
        Pool->ResetCard(small);
        BigCardPreview* big = Show<BigCardPreview>(id, 10.f, 10.f);
        ASSERT_NE(big, nullptr) << id;
        std::vector<engine::Text*> texts;
        big->GetGameObject()->GetComponentsInChildren(texts);
        const bool said = std::any_of(texts.begin(), texts.end(), [](engine::Text* t) {
            // Longer than 12 bytes, which leaves out amounts and short labels. The name is
            // excluded because it can be long and still tells nothing of what the card does.
            return t->GetGameObject()->IsActiveInHierarchy() && t->GetText().size() > 12 &&
                   t->GetGameObject()->GetName() != "Name";
        });
        EXPECT_TRUE(said) << "card " << id << " big says nothing of what it does";
        // What the small card says, the big one says too.
        const bool repeated = std::any_of(texts.begin(), texts.end(), [&](engine::Text* t) {
            // The words have to stand within a single text of the big card. For an empty string
            // find always succeeds, so the check below names the case of no words openly.
            return t->GetGameObject()->IsActiveInHierarchy() && t->GetText().find(smallWords) != std::string::npos;
        });
        EXPECT_TRUE(smallWords.empty() || repeated) << "card " << id << " big leaves out \"" << smallWords << "\"";
        Pool->ResetCard(big);
    }
}

// The code points of a text, read as UTF-8.
std::vector<char32_t> CodePoints(const std::string& s)
{
    // Expects valid UTF-8 and does not check it. The arrow U+2192 is stored as E2 86 92: E2
    // announces two more bytes and gives 0x02, adding the six bits of 86 gives 0x86, and adding
    // those of 92 gives 0x2192.
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The first byte tells how many follow: none below 0x80, one below 0xE0, two below 0xF0,
        // and three from there on. The masks in the next line cut off the bits that carry this
        // length.
        const int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        // The second condition stops at the end of the string, so a sequence cut short there is
        // not read past its last byte.
        for (int k = 1; k <= extra && i + static_cast<std::size_t>(k) < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// A text standing where a picture belongs: a symbol or dingbat glyph (arrows other than the "becomes" arrow, hammers,
// flags, stars, waves, turning arrows...), or a lone punctuation mark such as "!" or "?".
bool IsTextSign(const std::string& text)
{
    // These count only when they are the whole text. "?" is a sign, while a sentence that ends in
    // a question mark is not.
    static const std::vector<std::string> lone = {"!", "?", "*", "#", "~"};
    if (std::find(lone.begin(), lone.end(), text) != lone.end()) return true;
    for (char32_t cp : CodePoints(text)) {
        if (cp == 0x2192 || cp == 0x2212) continue;  // the "becomes" arrow between two sides, and the minus sign
        if (cp >= 0x2190) return true;
    }
    return false;
}

// No card draws a text sign where a picture is meant, on either size or in a corporation's own view; and the marks
// of what an action or an effect does beyond its resources and tiles are pictures of the icon set.
TEST_F(CardViews, NoCardDrawsATextSignWhereAPictureIsMeant)
{
    // The helper is tried on known texts first. If it always said no, the scan of the cards below
    // would pass without having checked anything.
    for (const char* sign : {"\u2692", "\u2691", "\u224B", "\u21BB", "\u21B7", "\u2605", "\u2190", "+1 \u2193", "!"})
        EXPECT_TRUE(IsTextSign(sign)) << sign;
    for (const char* text : {"\u2192", "-1", "3", "Min 4\u00B0C", "\u00B12", "/", ":", "+", "=", "x2"})
        EXPECT_FALSE(IsTextSign(text)) << text;

    // Counts by sprite id how often each picture is drawn, over all cards in both sizes and all
    // corporations. The second half of the test reads it, so the scans must come first.
    std::map<std::string, int> marksShown;
    auto scan = [&](engine::GameObject& root, const std::string& where) {
        std::vector<engine::Text*> texts;
        root.GetComponentsInChildren(texts);
        for (engine::Text* t : texts) {
            engine::GameObject* go = t->GetGameObject();
            if (!go->IsActiveInHierarchy()) continue;
            // The kind of victory-point icon a trigger counts is written as a mark of its own ("?" for the icons that
            // are not negative, "-" for the negative ones), beside the victory-point picture.
            if (go->GetName() == "Kind" && go->GetComponentInParent<GainOnVictoryPointIconEffectUI>()) continue;
            EXPECT_FALSE(IsTextSign(t->GetText()))
                << where << " draws the text sign \"" << t->GetText() << "\" in " << go->GetName();
        }
        std::vector<engine::Image*> images;
        root.GetComponentsInChildren(images);
        for (engine::Image* i : images)
            if (i->GetGameObject()->IsActiveInHierarchy() && i->sprite) ++marksShown[i->sprite->id];
    };
    for (int id : Pool->CardListId())
        for (bool big : {false, true}) {
            BaseCardPreview* view = big ? static_cast<BaseCardPreview*>(Show<BigCardPreview>(id, 10.f, 10.f))
                                        : Show<CardPreview>(id, 10.f, 10.f);
            ASSERT_NE(view, nullptr) << id;
            scan(*view->GetGameObject(), "card " + std::to_string(id) + (big ? " big" : " small"));
            Pool->ResetCard(view);
        }
    // A corporation's own view is built differently from its card in the pool, so it is scanned as
    // well. One view is initialized again for each corporation.
    UI::Cards::CorporationCard* corporation = UI::Cards::CorporationCard::Create(Canvas->GetTransform());
    for (const auto& c : Authored().DataSet->CorporationDataSet->Cards) {
        if (!c) continue;
        corporation->Initialize(
            c->CorporationType(), std::nullopt, [](ECorporationType) {}, false);
        scan(*corporation->GetGameObject(), "corporation " + std::to_string(c->CardId));
    }
    corporation->ResetInstance();

    // Each mark the authored content calls for is drawn with its picture somewhere.
    struct Mark {
        const char* what;
        // A pointer to the function that gives the picture, called only when its turn comes, so a
        // picture that cannot be made is reported with the name of its mark.
        CardArt::SpritePtr (*picture)();
    };
    for (const Mark& m :
         {Mark{"re-using an action", &CardArt::ReUseIcon}, Mark{"turning a card face down", &CardArt::FaceDownIcon},
          Mark{"taking from another player", &CardArt::TakeIcon},
          Mark{"the lowest production", &CardArt::LowestProductionIcon},
          Mark{"a card with a requirement", &CardArt::RequirementIcon},
          Mark{"standard projects", &CardArt::StandardProjectsIcon},
          Mark{"a mining area's bonus", &CardArt::OreBonusIcon}, Mark{"a flooding's loss", &CardArt::FloodLossIcon}}) {
        const CardArt::SpritePtr sprite = m.picture();
        ASSERT_NE(sprite, nullptr) << m.what;
        // For an id that was never counted, the map's index operator adds an entry of 0, and the
        // check fails as it should.
        EXPECT_GT(marksShown[sprite->id], 0) << "no card draws the picture of " << m.what;
    }
}
