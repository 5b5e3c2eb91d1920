// The interface's data sets: first-match lookups and their neutral values, the colour bank's positions and
// coloured names, the authored sets in assets/ui covering every key the game uses, and refusals of bad data.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "app/LocalizationInterface.h"
#include "engine/core/Engine.h"
#include "foundation/EnumInfo.h"
#include "tests/ui/common/PageFixture.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/UIDataSets.h"

namespace {

using nlohmann::json;
using namespace UI;

// Feeds small JSON literals to the data sets to pin down their lookup rules, then goes through the
// game's enums against the authored sets. Read builds a set from a literal and, if FromJson
// refuses it, records a failure but still returns the set. View templates are registered by name
// in state shared between tests, so the fixture clears them after each one. Tests that count
// messages create their LogLines before the calls that may log.
template <typename T>
std::shared_ptr<T> Read(const json& data)
{
    auto set = std::make_shared<T>();
    EXPECT_TRUE(set->FromJson(data)) << data.dump();
    return set;
}

class KitDataSets : public ::testing::Test {
protected:
    void SetUp() override
    {
        LocalizationInterface::Init(std::make_shared<LocalizationSettings>());
        UIDataSets::Initialize();
    }
    void TearDown() override { ViewTemplates::Clear(); }
    engine::HeadlessDriver driver;
};

TEST_F(KitDataSets, LookupsTakeTheFirstExactMatchAndGiveTheNeutralValueOtherwise)
{
    // The templates do nothing, because only which one a lookup returns matters here.
    ViewTemplates::Register("first", [](engine::GameObject&) {});
    ViewTemplates::Register("second", [](engine::GameObject&) {});
    auto actions = Read<CardActionUIDataSet>({{"m_ActionUIData",
                                               {{{"CardAction", "DrawCard"}, {"CardActionPrefab", "first"}},
                                                {{"CardAction", "DrawCard"}, {"CardActionPrefab", "second"}},
                                                {{"CardAction", "AddTile"}, {"CardActionPrefab", "unregistered"}}}}});
    EXPECT_EQ(actions->GetPrefabByActionType(ECardAction::DrawCard), ViewTemplates::Find("first"));
    // Without this check the comparison above would also pass if both sides were null.
    EXPECT_NE(ViewTemplates::Find("first"), nullptr);
    // Two routes lead to null: AddTile has an entry whose template is not registered, and
    // StealResource has no entry at all.
    EXPECT_EQ(actions->GetPrefabByActionType(ECardAction::AddTile), nullptr);
    EXPECT_EQ(actions->GetPrefabByActionType(ECardAction::StealResource), nullptr);

    auto resources = Read<CardResourceDataSet>({{"m_TagDataSets",
                                                 {{{"TagType", "Any"}, {"TagSprite", "tag/Any"}, {"Color", "#FF0000"}},
                                                  {{"TagType", "Plant"}, {"TagSprite", "tag/Plant"}}}}});
    // Flag keys are whole values: a combination matches only an entry stored under it.
    EXPECT_EQ(resources->GetTagSpriteByTagType(ETagType::Building), nullptr);
    // Building has no entry and gets opaque white, not the red stored under Any.
    EXPECT_EQ(resources->GetTagColorByTagType(ETagType::Building).ToHex(), "FFFFFFFF");
    EXPECT_EQ(resources->GetTagColorByTagType(ETagType::Any).ToHex(), "FF0000FF");
    // This entry exists but gives no colour, so it falls back to the same white.
    EXPECT_EQ(resources->GetTagColorByTagType(ETagType::Plant).ToHex(), "FFFFFFFF");
    ASSERT_NE(resources->GetTagSpriteByTagType(ETagType::Plant), nullptr);
    EXPECT_EQ(resources->GetTagSpriteByTagType(ETagType::Plant)->id, "svg:tag/Plant");
    EXPECT_EQ(resources->GetResourceSpriteByResourceType(EResourceType::Steel), nullptr);

    auto icons = Read<ResourceIconDataSet>(
        {{"m_IconDataSets",
          {{{"ResourceIconType", "Plant"}, {"ResourceIconSprite", "vp/Placement"}, {"PlacementVictoryPoint", true}},
           {{"ResourceIconType", "Plant"}, {"ResourceIconSprite", "res/Plant"}},
           {{"ResourceIconType", "Heat"}, {"ResourceIconSprite", "vp/Placement"}, {"PlacementVictoryPoint", true}}}}});
    // The placement flag is part of the key. The plain lookup passes over the first Plant entry,
    // whose flag is true, and takes the second. Heat exists only with the flag set, so its plain
    // lookup finds nothing.
    EXPECT_EQ(icons->GetResourceIconSpriteByResourceType(EAllResourceType::Plant, false)->id, "svg:res/Plant");
    EXPECT_EQ(icons->GetResourceIconSpriteByResourceType(EAllResourceType::Plant, true)->id, "svg:vp/Placement");
    EXPECT_EQ(icons->GetResourceIconSpriteByResourceType(EAllResourceType::Heat, false), nullptr);

    auto tags = Read<CardTagElementDataSet>({{"m_TagElementDataSets", json::array()}});
    EXPECT_FALSE(tags->GetTagNameLocIdByTagType(ETagType::City).has_value());
    EXPECT_EQ(tags->GetTagSpriteByTagType(ETagType::City), nullptr);
}

TEST_F(KitDataSets, TheColourBankFindsCardColoursByPositionAndSeatsByListOrder)
{
    // A bank that has read no JSON already holds six definitions of each kind.
    ColorBank fresh;
    ASSERT_EQ(fresh.PlayerColorDefinitions.size(), 6u);
    ASSERT_EQ(fresh.CardColorDefinitions.size(), 6u);
    EXPECT_EQ(fresh.PlayerColorDefinitions[5].ColorId(), EPlayerColor::None);
    EXPECT_EQ(fresh.DefaultColorOrder[1], EPlayerColor::Grey);

    // The six card colours differ only in their last digit, so the colour returned tells which
    // position was read. Only two seats are given, which puts seat 2 out of range.
    auto bank =
        Read<ColorBank>({{"PlayerColorDefinitions",
                          {{{"ColorId", "Red"},
                            {"MainColor", "#FF0000"},
                            {"HighlightColor", "#FF8080"},
                            {"LocalizationId", "Menus/color_Red"}},
                           {{"ColorId", "Blue"}, {"MainColor", "#0000FF"}, {"HighlightColor", "#8080FF"}}}},
                         {"CardColorDefinitions",
                          {{{"ColorId", "Action"}, {"MainColor", "#000001"}, {"HighlightColor", "#000001"}},
                           {{"ColorId", "Instant"}, {"MainColor", "#000002"}, {"HighlightColor", "#000002"}},
                           {{"ColorId", "Events"}, {"MainColor", "#000003"}, {"HighlightColor", "#000003"}},
                           {{"ColorId", "Ondrel"}, {"MainColor", "#000004"}, {"HighlightColor", "#000004"}},
                           {{"ColorId", "Corporation"}, {"MainColor", "#000005"}, {"HighlightColor", "#000005"}},
                           // Stored under another id: the position, not the id, decides.
                           {{"ColorId", "Action"}, {"MainColor", "#000006"}, {"HighlightColor", "#000006"}}}},
                         {"NamedColors", {{"Panel", "#102030"}, {"Frame", "Panel"}}}});
    // Hestrels reads the sixth entry, #000006, although that entry's id says Action.
    EXPECT_EQ(bank->GetCardColorDefinition(ECardColor::Hestrels).MainColor.ToHex(), "000006FF");
    // The value 6 is one past the last of the six positions. It and None both get a black
    // definition with the id None instead of reading outside the list.
    for (ECardColor outside : {ECardColor::None, static_cast<ECardColor>(6)}) {
        const CardColorDefinition& d = bank->GetCardColorDefinition(outside);
        EXPECT_EQ(d.ColorId(), ECardColor::None);
        EXPECT_EQ(d.MainColor.ToHex(), "000000FF");
    }
    EXPECT_EQ(bank->GetPlayerColorTypeAt(0), EPlayerColor::Red);
    EXPECT_EQ(bank->GetPlayerColorTypeAt(1), EPlayerColor::Blue);
    EXPECT_EQ(bank->GetPlayerColorTypeAt(-1), EPlayerColor::None);
    EXPECT_EQ(bank->GetPlayerColorTypeAt(2), EPlayerColor::None);
    // A seat colour that is not in the list gives null, unlike a card colour, so callers have to
    // check the pointer.
    EXPECT_EQ(bank->GetPlayerColorDefinition(EPlayerColor::Green), nullptr);
    const PlayerColorDefinition* red = bank->GetPlayerColorDefinition(EPlayerColor::Red);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->GetLocalizedName(false), "Red");
    EXPECT_EQ(red->GetLocalizedName(true), "<color=#FF0000FF>Red</color>");
    // A named colour may refer to another one: Frame leads to Panel, and Panel to #102030.
    EXPECT_EQ(bank->GetColor("Frame").ToHex(), "102030FF");

    pagetest::LogLines log;
    EXPECT_FALSE(bank->FindColor("Nowhere").has_value());
    bank->GetColor("Nowhere");
    bank->GetColor("Nowhere");
    // Three lookups of the same unknown name leave one line in total, so a colour asked for over
    // and over does not flood the log.
    EXPECT_EQ(log.Count("no colour named \"Nowhere\""), 1);
}

TEST_F(KitDataSets, DataThatDoesNotFitIsRefusedNamingTheField)
{
    pagetest::LogLines log;
    ColorBank bank;
    // A refusal has to report the path to the field with its list index, so that the entry can be
    // found in a long file. Here the colour is valid and only the id is unknown.
    EXPECT_FALSE(bank.FromJson({{"PlayerColorDefinitions", {{{"ColorId", "Purple"}, {"MainColor", "#FFFFFF"}}}}}));
    EXPECT_EQ(log.Count("PlayerColorDefinitions[0].ColorId"), 1);
    CardResourceDataSet resources;
    EXPECT_FALSE(resources.FromJson({{"m_TagDataSets", {{{"TagType", "Plant"}, {"Color", "greenish"}}}}}));
    EXPECT_EQ(log.Count("m_TagDataSets[0].Color"), 1);
    VPEffectUIDataSet vp;
    // The effect is given as a number. Enum fields are read by name, so this is refused as well.
    EXPECT_FALSE(vp.FromJson({{"m_VictoryPointUIData", {{{"VPEffect", 3}, {"VPEffectPrefab", "x"}}}}}));
    EXPECT_EQ(log.Count("m_VictoryPointUIData[0].VPEffect"), 1);
}

// Every value of E except the skipped ones.
template <typename E>
std::vector<E> Keys(std::initializer_list<E> skip)
{
    std::vector<E> keys;
    for (E value : Orvo::EnumInfo<E>::Values())
        if (std::find(skip.begin(), skip.end(), value) == skip.end()) keys.push_back(value);
    return keys;
}

TEST_F(KitDataSets, TheAuthoredSetsCoverEveryKeyWithARegisteredIconOrANamedTemplate)
{
    pagetest::LogLines log;
    // SetUp loaded the sets before the log existed. Loading them again lets the two counts at the
    // end of the test see any message from reading the authored files.
    UIDataSets::Reload();
    // A sprite passes if it exists, its id starts with "svg:" and the rest is a registered icon,
    // so "svg:res/Plant" is looked up as "res/Plant".
    auto drawn = [](const std::shared_ptr<engine::Sprite>& s) {
        return s && s->id.rfind("svg:", 0) == 0 && Icons::IsRegistered(s->id.substr(4));
    };
    for (const CardResourceDataSet* set : {&UIDataSets::CardResources(), &UIDataSets::CardResourcesWhite()}) {
        for (EResourceType r : Keys<EResourceType>({EResourceType::None}))
            EXPECT_TRUE(drawn(set->GetResourceSpriteByResourceType(r))) << EnumName(r);
        for (ETagType t : Keys<ETagType>({ETagType::None})) {
            EXPECT_TRUE(drawn(set->GetTagSpriteByTagType(t))) << EnumName(t);
            // Tag colours are held in the set and in the bank, and both the coloured and the white
            // set must agree with the bank.
            EXPECT_EQ(set->GetTagColorByTagType(t).ToHex(), UIDataSets::Color("Tag/" + EnumName(t)).ToHex());
        }
        for (EGridTileType t : Keys<EGridTileType>({EGridTileType::Invalid, EGridTileType::Normal}))
            EXPECT_TRUE(drawn(set->GetTileSpriteByTileType(t))) << EnumName(t);
        for (EGlobalParameter p : Keys<EGlobalParameter>({EGlobalParameter::INVALID}))
            EXPECT_TRUE(drawn(set->GetGlobalParamSpriteByGlobalParamType(p))) << EnumName(p);
        EXPECT_TRUE(drawn(set->HestrelIcon()) && drawn(set->TradeFleetIcon()) && drawn(set->HestrelTileIcon()) &&
                    drawn(set->TradeActionIcon()));
    }
    for (EAllResourceType r : Keys<EAllResourceType>({EAllResourceType::None})) {
        EXPECT_TRUE(drawn(UIDataSets::ResourceIcons().GetResourceIconSpriteByResourceType(r, false))) << EnumName(r);
        // An icon can be reached through the data set or through Icons::Name, and both ways have
        // to lead to the same picture.
        EXPECT_EQ(UIDataSets::ResourceIcons().GetResourceIconSpriteByResourceType(r, false)->id,
                  Icons::SpriteId(Icons::Name(r)));
    }
    EXPECT_TRUE(
        drawn(UIDataSets::ResourceIcons().GetResourceIconSpriteByResourceType(EAllResourceType::VictoryPoint, true)));
    for (EScoreType s : Keys<EScoreType>({})) EXPECT_TRUE(drawn(UIDataSets::PageResources().GetScoreCategoryIcon(s)));
    for (ETagType t : Keys<ETagType>({ETagType::None})) {
        auto key = UIDataSets::TagElements().GetTagNameLocIdByTagType(t);
        // Asserted rather than expected, because the next line dereferences the optional.
        ASSERT_TRUE(key.has_value()) << EnumName(t);
        EXPECT_NE(LocalizationInterface::GetLocalizedText(*key), *key) << *key;
    }
    // Every seat colour has a named, visible definition, in the seat order the rules give.
    const ColorBank& bank = UIDataSets::Colors();
    // Three sources give a seat's colour: the order of the bank's definitions, DefaultColorOrder
    // and the board data. They have to agree for each of the five seats, or a player would appear
    // in different colours.
    for (int seat = 0; seat < 5; ++seat) {
        EXPECT_EQ(bank.GetPlayerColorTypeAt(seat), QV_PlayerBoardData::GetPlayerColorTypeAt(seat));
        EXPECT_EQ(bank.DefaultColorOrder[static_cast<std::size_t>(seat)],
                  QV_PlayerBoardData::GetPlayerColorTypeAt(seat));
        const PlayerColorDefinition* d = bank.GetPlayerColorDefinition(bank.GetPlayerColorTypeAt(seat));
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->MainColor.a, 1.f);
        EXPECT_NE(LocalizationInterface::GetLocalizedText(d->LocalizationId), d->LocalizationId);
    }
    for (ECardColor c : Keys<ECardColor>({ECardColor::None})) {
        // Lookup goes by position, so comparing the stored id catches an authored list whose
        // entries are in the wrong order.
        EXPECT_EQ(bank.GetCardColorDefinition(c).ColorId(), c);
        EXPECT_EQ(bank.GetCardColorDefinition(c).MainColor.a, 1.f);
    }
    // The view-template sets name one template per key, under the name its view registers.
    for (ECardAction a : Keys<ECardAction>({ECardAction::None})) {
        // Registered only now, after the sets were loaded, so the lookup has to resolve the name
        // when it is called. Null means that the set has no entry for this key or names a template
        // that is not registered.
        ViewTemplates::Register("CardAction/" + EnumName(a), [](engine::GameObject&) {});
        EXPECT_NE(UIDataSets::CardActions().GetPrefabByActionType(a), nullptr) << EnumName(a);
    }
    for (ECardEffect e : Keys<ECardEffect>({ECardEffect::None})) {
        ViewTemplates::Register("CardEffect/" + EnumName(e), [](engine::GameObject&) {});
        EXPECT_NE(UIDataSets::CardEffects().GetPrefabForCardEffect(e), nullptr) << EnumName(e);
    }
    for (ECardRequirement r : Keys<ECardRequirement>({ECardRequirement::None})) {
        // Requirements have two sets with separate name prefixes, so each value needs both
        // templates.
        ViewTemplates::Register("CardRequirement/" + EnumName(r), [](engine::GameObject&) {});
        ViewTemplates::Register("CardRequirementEffect/" + EnumName(r), [](engine::GameObject&) {});
        EXPECT_NE(UIDataSets::CardRequirements().GetPrefabByRequirementType(r), nullptr) << EnumName(r);
        EXPECT_NE(UIDataSets::CardRequirementEffects().GetCardRequirementPrefabByRequirement(r), nullptr);
    }
    for (ECardVPEffect v : Keys<ECardVPEffect>({})) {
        ViewTemplates::Register("VPEffect/" + EnumName(v), [](engine::GameObject&) {});
        EXPECT_NE(UIDataSets::VPEffects().GetPrefabByVPEffect(v), nullptr) << EnumName(v);
    }
    EXPECT_EQ(log.Count("UIDataSets"), 0);
    EXPECT_EQ(log.Count("ColorBank"), 0);
}

}  // namespace
