// Choice list elements: the quantity a choice adds, hover highlights and their tooltip delay, the dimmed look of
// entries that cannot be chosen, the no-one entries, and which card entries a resource choice lets a player pick.
#include "tests/ui/common/PageFixture.h"

#include "app/LocalizationInterface.h"

#include "engine/ui/Canvas.h"
#include "foundation/ResourceManager.h"
#include "ui/common/kit/CardResourceElement.h"
#include "ui/common/kit/CardTagElement.h"
#include "ui/common/kit/PlayerCardResourceElement.h"
#include "ui/common/kit/PlayerResourceElement.h"
#include "ui/common/kit/UIDataSets.h"

namespace pagetest {
namespace {

using namespace UI;

// Each fixture test takes an element from a pool, fills it through Initialize and reads back the
// widgets it exposes, so a check covers what a player would see. Clicks go through OnClick, while
// hovers are simulated mouse moves followed by a number of frames. SetUp prepares the event
// system, the localisation, the UI data sets and the pool, and Acquire draws on that pool. The
// pick rule is a static function, so its table runs as a plain test without a scene.
class ChoiceElements : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        engine::UiFactory::CreateEventSystem();
        LocalizationInterface::Init(std::make_shared<LocalizationSettings>());
        UIDataSets::Initialize();
        pools = engine::GameObject::Create("Pools")->AddComponent<Orvo::ResourceManager>();
    }
    template <typename T>
    T* Acquire(engine::GameObject* prefab, float x = 100.f, float y = 100.f)
    {
        // The instance keeps the size it came with and only its position is chosen here. The hover
        // test uses that to put an entry well away from the corner where it parks the pointer.
        engine::GameObject* o = pools->AcquireInstance(prefab, manager->GetTransform());
        auto* rect = dynamic_cast<engine::RectTransform*>(o->GetTransform());
        const engine::Vector2 size = rect->GetSizeDelta();
        engine::UiFactory::Place(rect, x, y, size.x, size.y);
        return o->GetComponent<T>();
    }
    static float Alpha(engine::Component* c) { return c->GetGameObject()->GetComponent<engine::CanvasGroup>()->alpha; }
    Orvo::ResourceManager* pools = nullptr;
};

TEST_F(ChoiceElements, AQuantityShowsItsSignAndTheAmountStaysTheDefault)
{
    auto* entry = Acquire<CardResourceElement>(CardResourceElement::Template());
    int clicked = 0;
    // The callback turns an id of -1 into 1 and any other id into 2. With clicked starting at 0,
    // the later check for 1 proves both that the click arrived and that it carried -1.
    entry->Initialize(
        -1, -1, {EResourceType::Microbe, 4}, [&](int id) { clicked = id == -1 ? 1 : 2; }, nullptr, true, false);
    EXPECT_EQ(entry->m_TxtResourceAmount->GetText(), "4");
    EXPECT_EQ(entry->m_ImgResource->sprite->id, "svg:res/Microbe");
    // An entry without a card has the id -1, which is shown as empty text and not as a number.
    EXPECT_EQ(entry->m_TxtCardID->GetText(), "");
    struct Case {
        int Quantity;
        const char* Shown;
    } cases[] = {{3, "+3"}, {1, "+1"}, {0, "0"}, {-2, "-2"}};
    // Only a positive quantity gets a plus; zero stands bare and -2 brings its own minus. A
    // quantity of 0 still shows the panel and the highlight, so it is the flag and not the number
    // that hides them.
    for (const Case& c : cases) {
        entry->HighlightWithQuantity(true, c.Quantity);
        EXPECT_EQ(entry->m_TxtQuantityAdded->GetText(), c.Shown);
        EXPECT_TRUE(entry->m_PanelQuantityAdded->GetActiveSelf());
        // The quantity has its own text and is not added to the amount held: 4 with +3 still reads
        // 4, not 7.
        EXPECT_EQ(entry->m_TxtResourceAmount->GetText(), "4");
        EXPECT_TRUE(entry->IsHighlightShown());
    }
    entry->HighlightWithQuantity(false, 0);
    EXPECT_FALSE(entry->m_PanelQuantityAdded->GetActiveSelf());
    EXPECT_FALSE(entry->IsHighlightShown());
    EXPECT_FLOAT_EQ(Alpha(entry), 1.f);
    entry->OnClick();
    EXPECT_EQ(clicked, 1);

    // The same instance is filled a second time, as happens with pooled elements, so Initialize
    // must overwrite the earlier state. This time the sixth argument makes the entry unavailable,
    // hence the alpha of 0.7, and the last one turns the protection icon on.
    entry->Initialize(-1, -1, {EResourceType::Microbe, 0}, nullptr, nullptr, false, true);
    EXPECT_FALSE(entry->IsInteractable());
    EXPECT_FLOAT_EQ(Alpha(entry), 0.7f);
    EXPECT_TRUE(entry->m_iconProtected->GetActiveSelf());
}

TEST_F(ChoiceElements, AHoverHighlightsOnlyAfterTheDelayAndLeavingRemovesItUnlessAQuantityHolds)
{
    auto* entry = Acquire<CardResourceElement>(CardResourceElement::Template(), 300.f, 200.f);
    entry->Initialize(
        -1, -1, {EResourceType::Animal, 2}, [](int) {}, nullptr, true, false);
    driver->Step();
    // The target point is computed from the entry's real screen rectangle, so the test does not
    // depend on the size of the template.
    const engine::Vector2 inside =
        dynamic_cast<engine::RectTransform*>(entry->GetTransform())->GetScreenRect().center();
    engine::Input::SimulateMouseMove(inside);
    // Fifteen frames are fewer than the delay needs. The forty frames after leaving would be
    // enough for a highlight still pending, so finding none shows that leaving cancels the wait.
    driver->Step(15);
    engine::Input::SimulateMouseMove({5.f, 5.f});
    driver->Step(40);
    EXPECT_FALSE(entry->IsHighlightShown());

    engine::Input::SimulateMouseMove(inside);
    // Forty frames over the entry outlast the delay. Removal has no delay: one frame after the
    // pointer leaves, the highlight is gone.
    driver->Step(40);
    EXPECT_TRUE(entry->IsHighlightShown());
    engine::Input::SimulateMouseMove({5.f, 5.f});
    driver->Step();
    EXPECT_FALSE(entry->IsHighlightShown());

    // The quantity highlight is set before the pointer enters. The same enter and leave that
    // cleared a plain hover highlight above must now leave it standing.
    entry->HighlightWithQuantity(true, -1);
    engine::Input::SimulateMouseMove(inside);
    driver->Step(40);
    engine::Input::SimulateMouseMove({5.f, 5.f});
    driver->Step();
    EXPECT_TRUE(entry->IsHighlightShown());
}

TEST_F(ChoiceElements, TheNoOneEntriesAreNamedAndShowTheAmountToAdd)
{
    auto* row = Acquire<PlayerCardResourceElement>(PlayerCardResourceElement::Template());
    CardResourceChoiceParameters removal;
    removal.AmountToAdd = -2;
    removal.ResourceToAdd = EResourceType::Animal;
    // Both start at 0, so finding -1 in them after the click can only come from the callback.
    int chosenPlayer = 0, chosenCard = 0;
    // With -1 as the player, the row makes a single entry without a card, and that entry shows the
    // amount to add, -2, where a card's entry shows what it holds.
    row->Initialize(
        -1, removal, [&](int p, int c) { chosenPlayer = p, chosenCard = c; }, nullptr, false);
    ASSERT_EQ(row->CardResourceElements().size(), 1u);
    CardResourceElement* entry = row->CardResourceElements()[0];
    EXPECT_EQ(entry->m_TxtCardID->GetText(), "");
    EXPECT_EQ(entry->m_TxtResourceAmount->GetText(), "-2");
    EXPECT_EQ(row->m_CorporationName->GetText(), LocalizationInterface::GetLocalizedText("Board/selectNoOne"));
    EXPECT_FALSE(row->m_CorporationIcon->GetGameObject()->GetActiveSelf());
    entry->OnClick();
    EXPECT_EQ(chosenPlayer, -1);
    EXPECT_EQ(chosenCard, -1);
    // The argument matches the entry's card id of -1, and the row passes its own amount to add on
    // as the quantity.
    row->CheckForHighlight(-1);
    EXPECT_EQ(entry->m_TxtQuantityAdded->GetText(), "-2");
    row->UnhighlightAll();
    EXPECT_FALSE(entry->IsHighlightShown());
    pools->ReleaseInstance(row->GetGameObject(), Orvo::ReleaseOption::KEEP);
    // A released row must let go of its entries, or its next user would start with those of the
    // previous choice. The row is still read here, so the test relies on the instance outliving
    // its release.
    EXPECT_TRUE(row->CardResourceElements().empty());

    auto* steal = Acquire<PlayerResourceElement>(PlayerResourceElement::Template());
    int chosen = 0;
    steal->InitializeOptional([&](int id) { chosen = id; });
    // The optional entry reports -2 because -1 already stands for the neutral player, as the
    // Initialize call below shows. Code that handles the choice has to keep the two apart.
    EXPECT_EQ(steal->PlayerID, -2);
    EXPECT_EQ(steal->m_TxtResourceAmount->GetText(), "0");
    EXPECT_EQ(steal->m_TxtPlayerCorporationName->GetText(),
              LocalizationInterface::GetLocalizedText("Board/selectNoOne"));
    EXPECT_FALSE(steal->m_ImgResource->GetGameObject()->GetActiveSelf());
    steal->OnClick();
    EXPECT_EQ(chosen, -2);
    // The instance that served as the no-one entry becomes the neutral player's, so the name must
    // be replaced. The entry cannot be chosen, yet highlighting it still shows the 3 to steal.
    steal->Initialize(-1, EResourceType::Plant, 5, 3, false, nullptr, false);
    EXPECT_EQ(steal->m_TxtPlayerCorporationName->GetText(),
              LocalizationInterface::GetLocalizedText("Board/tab_NeutralPlayer"));
    EXPECT_FALSE(steal->IsInteractable());
    EXPECT_FLOAT_EQ(Alpha(steal), 0.7f);
    steal->SetHighlight(true);
    EXPECT_TRUE(steal->m_PanelAmountToSteal->GetActiveSelf());
    EXPECT_EQ(steal->m_TxtAmountToSteal->GetText(), "3");
}

TEST(ChoiceEntryRule, WhichCardsAResourceChoiceLetsAPlayerPick)
{
    // With 2 held and 1 to remove the card can be picked, and either protection flag alone is
    // enough to refuse it. Holding 1 against a minimum of 2 refuses even an addition.
    struct Case {
        int Held, Minimum, Add;
        bool ProtectedFromAll, ProtectedFromStealer, Choosable;
    } cases[] = {
        {0, 0, -1, false, false, false},  // a removal from an empty card: listed, not choosable
        {2, 0, -1, false, false, true},  {2, 0, -1, true, false, false},
        {2, 0, -1, false, true, false},  {0, 0, 2, true, true, true},  // an addition ignores protection
        {1, 2, 2, false, false, false},                                // below the minimum
        {3, 0, 0, false, false, false},                                // nothing to add: nothing to choose
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlayerCardResourceElement::CanChooseEntry(c.Held, c.Minimum, c.Add, c.ProtectedFromAll,
                                                            c.ProtectedFromStealer),
                  c.Choosable)
            << c.Held << " " << c.Minimum << " " << c.Add;
}

TEST_F(ChoiceElements, ATagRowShowsItsNameIconAndCount)
{
    // This row is built directly under the manager and does not come from the pool.
    CardTagElement* row = CardTagElement::Build(manager->GetTransform());
    row->Initialize(ETagType::Jovian, 3);
    EXPECT_EQ(row->m_TagNameText->GetText(), "Jovian");
    EXPECT_EQ(row->m_TagImage->sprite->id, "svg:tag/Jovian");
    EXPECT_EQ(row->m_TagQuantityText->GetText(), "3");
}

}  // namespace
}  // namespace pagetest
