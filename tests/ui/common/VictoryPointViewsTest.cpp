// Victory-point rule views and the global-parameter requirement change: what each rule kind shows, the layouts of
// the requirement change, pooled views given back on reset, and the errors of missing templates and layouts.
#include "tests/ui/common/PageFixture.h"

#include "foundation/ResourceManager.h"
#include "ui/common/kit/GlobalParameterValueEffectReqUI.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/common/kit/VictoryPointController.h"
#include "ui/common/kit/VictoryPointEffectViews.h"

namespace pagetest {
namespace {

using namespace UI;

// The controller draws its views from the pools of the resource manager created beside it. Tests
// look into the controller's list of views, whose order follows the order of the rules.
class VictoryPointViews : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        UIDataSets::Initialize();
        pools = engine::GameObject::Create("Pools")->AddComponent<Orvo::ResourceManager>();
        engine::RectTransform* holder = engine::UiFactory::CreateRect("VP", manager->GetTransform());
        controller = holder->GetGameObject()->AddComponent<VictoryPointController>();
    }
    // Sets just the kind and the value. A test adds the resource, tag or amount that its kind of
    // rule reads.
    static IncreaseVictoryPointEffect Rule(ECardVPEffect kind, int value)
    {
        IncreaseVictoryPointEffect rule;
        rule.VPEffect = kind;
        rule.Value = value;
        return rule;
    }
    // Points, count and icon sprite of the controller's view i.
    std::tuple<std::string, std::string, std::string> Shown(std::size_t i) const
    {
        engine::GameObject* view = controller->m_InstantiatedVPEffects.at(i);
        auto* base = view->GetComponent<BaseVictoryPointEffectUI>();
        // Gives null for a view that shows points alone, which then reports an empty count and
        // icon. This is how the static rule comes out as {"2", "", ""}.
        auto* counting = dynamic_cast<CountingVictoryPointEffectUI*>(base);
        // A count label that exists but is hidden also reads as empty, so the result reflects what
        // the player sees and not text left in a pooled view.
        std::string count =
            counting && counting->m_TxtCount && counting->m_TxtCount->GetGameObject()->IsActiveInHierarchy()
                ? counting->m_TxtCount->GetText()
                : "";
        std::string icon =
            counting && counting->m_Image && counting->m_Image->sprite ? counting->m_Image->sprite->id : "";
        return {base->m_TxtVPAmount->GetText(), count, icon};
    }
    Orvo::ResourceManager* pools = nullptr;
    VictoryPointController* controller = nullptr;
};

// The first text is the rule's value and the second the amount it is counted by: 1 point per 2
// animals gives "1" and "2", 2 points per 3 hestrels gives "2" and "3". The capital rule shows a
// count of 1 although its TileAmount is 5, and the rule that needs a resource on the card shows an
// icon without a count.
TEST_F(VictoryPointViews, EachRuleShowsItsPointsCountAndIcon)
{
    IncreaseVictoryPointEffect animals = Rule(ECardVPEffect::ByCardResource, 1);
    animals.ResourceType = EResourceType::Animal;
    animals.CardResourceAmount = 2;
    IncreaseVictoryPointEffect capital = Rule(ECardVPEffect::ByCapital, 1);
    capital.TileAmount = 5;
    IncreaseVictoryPointEffect district = Rule(ECardVPEffect::ByCommercialDistrict, 1);
    IncreaseVictoryPointEffect jovian = Rule(ECardVPEffect::ByTag, 1);
    jovian.TagType = ETagType::Jovian;
    jovian.TagAmount = 1;
    IncreaseVictoryPointEffect hestrels = Rule(ECardVPEffect::ByHestrel, 2);
    hestrels.HestrelAmount = 3;
    IncreaseVictoryPointEffect needs = Rule(ECardVPEffect::MustHaveAtLeastXResourcesOnCard, 3);
    needs.ResourceType = EResourceType::Science;
    IncreaseVictoryPointEffect fixed = Rule(ECardVPEffect::Static, 2);
    // The rules are passed by address, so they have to stay alive during the call. Their position
    // in this list is the index used with Shown() below.
    controller->ConfigureVPEffects({&animals, &capital, &district, &jovian, &hestrels, &needs, &fixed});
    ASSERT_EQ(controller->m_InstantiatedVPEffects.size(), 7u);
    // Expected sprites go through the same icon lookup as the views, so the test checks which icon
    // a rule picks and does not repeat sprite ids.
    auto sprite = [](const std::string& icon) { return Icons::SpriteId(icon); };
    using T = std::tuple<std::string, std::string, std::string>;
    EXPECT_EQ(Shown(0), (T{"1", "2", sprite(Icons::Name(EResourceType::Animal))}));
    EXPECT_EQ(Shown(1), (T{"1", "1", sprite(Icons::Name(EGridTileType::Ocean))}));
    EXPECT_EQ(Shown(2), (T{"1", "1", sprite(Icons::Name(EGridTileType::City))}));
    EXPECT_EQ(Shown(3), (T{"1", "1", sprite(Icons::Name(ETagType::Jovian))}));
    EXPECT_EQ(Shown(4), (T{"2", "3", sprite(Icons::HestrelIcon)}));
    EXPECT_EQ(Shown(5), (T{"3", "", sprite(Icons::Name(EResourceType::Science))}));
    EXPECT_EQ(Shown(6), (T{"2", "", ""}));
    // Each view laid out at once: the counting ones are wider than the badge alone.
    auto width = [&](std::size_t i) {
        return dynamic_cast<engine::RectTransform*>(controller->m_InstantiatedVPEffects[i]->GetTransform())
            ->GetSize()
            .x;
    };
    // Measured without running a frame first, so a view whose layout waited for the next frame
    // would fail. The margin of 20 rules out a mere rounding difference.
    EXPECT_GT(width(0), width(6) + 20.f);
}

TEST_F(VictoryPointViews, ResetGivesTheViewsBackToTheirPoolsAndAMissingTemplateIsReported)
{
    controller->ResetController();  // empty: nothing happens
    IncreaseVictoryPointEffect fixed = Rule(ECardVPEffect::Static, 1);
    controller->ConfigureBaseVPEffect(fixed);
    // The pointer is kept across the reset on purpose: the view is switched off, not destroyed,
    // and the next request for the same kind must return this very object.
    engine::GameObject* first = controller->m_InstantiatedVPEffects.at(0);
    controller->ResetController();
    EXPECT_TRUE(controller->m_InstantiatedVPEffects.empty());
    EXPECT_FALSE(first->IsActiveInHierarchy());
    controller->ConfigureBaseVPEffect(fixed);
    EXPECT_EQ(controller->m_InstantiatedVPEffects.at(0), first);  // taken from the pool again

    // A data set with a template for the static kind alone, so looking up the ByTag rule finds
    // nothing.
    VPEffectUIDataSet onlyStatic;
    ASSERT_TRUE(onlyStatic.FromJson(
        {{"m_VictoryPointUIData", {{{"VPEffect", "Static"}, {"VPEffectPrefab", "VPEffect/Static"}}}}}));
    controller->m_VPEffectUIDataSet = &onlyStatic;
    // Created before the call under test so that it is there when the error line is written.
    LogLines log;
    IncreaseVictoryPointEffect byTag = Rule(ECardVPEffect::ByTag, 1);
    controller->ConfigureVPEffects({&byTag, &fixed});
    EXPECT_EQ(log.Count("No prefab found for the VP effect ByTag."), 1);
    EXPECT_EQ(controller->m_InstantiatedVPEffects.size(), 2u);  // the other rule is still drawn
}

// One view is reconfigured several times, so each layout also has to undo what the one before it
// switched on, moved or resized. The view's width goes from 130 to 90 to 60 on the way.
TEST_F(VictoryPointViews, ARequirementChangeLaysItselfOutForOneOrAllParameters)
{
    GlobalParameterValueEffectReqUI* view = GlobalParameterValueEffectReqUI::Build(manager->GetTransform());
    auto shown = [&] {
        std::vector<std::string> names;
        // Names come out in the order of this list, which the expected vectors must follow. The
        // objects' own active flags are read, so the result does not depend on whether a parent is
        // shown.
        for (engine::GameObject* o : {view->m_TemperatureImg, view->m_Slash1, view->m_WaterTileImg, view->m_MiddleSlash,
                                      view->m_OxygenImg, view->m_Slash2, view->m_DroviaScaleImg})
            if (o->GetActiveSelf()) names.push_back(o->GetName());
        return names;
    };
    auto anchor = [&] { return dynamic_cast<engine::RectTransform*>(view->m_GlobalParametersAnchor->GetTransform()); };
    auto self = [&] { return dynamic_cast<engine::RectTransform*>(view->GetTransform()); };

    // No single parameter is meant here, hence INVALID. Three images and two slashes are visible,
    // and the grid's constraint of 5 matches those five items.
    view->ConfigureUI(2, GlobalParameterValueEffectReqUI::EUIType::AllParameterWithoutDrovia,
                      EGlobalParameter::INVALID);
    EXPECT_EQ(view->m_TxtAmount->GetText(), "2");
    EXPECT_EQ(shown(), (std::vector<std::string>{"Temperature", "Slash1", "WaterTile", "MiddleSlash", "Oxygen"}));
    EXPECT_EQ(view->m_GridGlobalParameter->constraintCount, 5);
    EXPECT_FLOAT_EQ(anchor()->GetAnchoredPosition().x, -20.f);
    EXPECT_FLOAT_EQ(anchor()->GetAnchoredPosition().y, 0.f);
    EXPECT_FLOAT_EQ(anchor()->GetSizeDelta().x, 75.f);
    EXPECT_FLOAT_EQ(self()->GetSizeDelta().x, 130.f);

    // Outside a running game (the compendium) "any parameter" means all four.
    ChangeCardRequirementEffect any;
    any.IsAnyGlobalParameter = true;
    any.ValueModifier = -2;
    view->ConfigureEffectRequirementUI(any);
    // The modifier is printed with its minus sign, while a positive amount, as in the call above,
    // has no plus.
    EXPECT_EQ(view->m_TxtAmount->GetText(), "-2");
    EXPECT_EQ(view->m_GridGlobalParameter->constraintCount, 3);
    // Six of the seven objects are on, so one stays hidden even in the layout for all four
    // parameters. With a constraint of 3 they fill two lines of three.
    EXPECT_EQ(shown().size(), 6u);
    EXPECT_FLOAT_EQ(anchor()->GetAnchoredPosition().y, 12.5f);
    EXPECT_FLOAT_EQ(self()->GetSizeDelta().x, 90.f);

    ChangeCardRequirementEffect oxygen;
    oxygen.GlobalParameterRequirementToChange = EGlobalParameter::OxygenLevel;
    oxygen.ValueModifier = 1;
    view->ConfigureEffectRequirementUI(oxygen);
    // A single parameter needs no separators, so the slashes left on by the previous layout must
    // be gone as well.
    EXPECT_EQ(shown(), (std::vector<std::string>{"Oxygen"}));
    EXPECT_FLOAT_EQ(anchor()->GetSizeDelta().x, 20.f);
    EXPECT_FLOAT_EQ(anchor()->GetAnchoredPosition().x, 50.f);
    EXPECT_FLOAT_EQ(self()->GetSizeDelta().x, 60.f);

    LogLines log;
    // The value 7 is cast in to reach the branch for a type without a layout. It logs the number
    // and leaves the width of 60 from the oxygen layout in place.
    view->ConfigureUI(1, static_cast<GlobalParameterValueEffectReqUI::EUIType>(7), EGlobalParameter::OxygenLevel);
    EXPECT_EQ(log.Count("The ui type is not setup for 7"), 1);
    EXPECT_FLOAT_EQ(self()->GetSizeDelta().x, 60.f);  // the sizes already stored
}

}  // namespace
}  // namespace pagetest
