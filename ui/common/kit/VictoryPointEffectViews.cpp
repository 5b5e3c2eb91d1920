/*
 * Builds the templates of the victory-point views in code and fills their clones from an effect.
 * RegisterTemplates ties each rule kind to a Build instantiation that creates the row and stores
 * its texts and image in the view's fields. When a template is cloned, OnCloned points those
 * fields at the clone's own children, and ConfigureVPEffectUI then writes the numbers and picks
 * the icon. Counting views share Show for this, apart from the two that need different handling.
 */
#include "ui/common/kit/VictoryPointEffectViews.h"

#include <functional>
#include <string>

#include "engine/ui/Layout.h"
#include "engine/ui/UiFactory.h"
#include "foundation/Log.h"
#include "ui/common/PageView.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/common/kit/ViewTemplates.h"

namespace UI {
namespace {

// Badge with the points; for counting views "/", the count and the icon follow in a row.
template <typename View>
void Build(engine::GameObject& root, bool counting, bool withCount)
{
    // The root may come with a plain transform, while the layout below needs a rect.
    auto* rect = dynamic_cast<engine::RectTransform*>(root.GetTransform());
    if (!rect) rect = root.AddComponent<engine::RectTransform>();
    const float h = BaseVictoryPointEffectUI::Height;
    auto* row = root.AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 3.f;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    // The layout positions the children but leaves their sizes alone, so the sizes given to Place
    // below are the ones that count.
    row->childControlWidth = false;
    row->childControlHeight = false;
    row->childAlignment = engine::TextAnchor::MiddleLeft;
    auto* fitter = root.AddComponent<engine::ContentSizeFitter>();
    // Fits the width to the contents. A full counting row has children of 28, 8, 16 and 24 units
    // and three gaps of 3, which makes 85.
    fitter->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    rect->SetSizeDelta({h, h});
    // Added before the children so that its fields can be filled as they are created.
    auto* view = root.AddComponent<View>();
    engine::Image* badge =
        engine::UiFactory::CreatePanel(root.GetTransform(), "Badge", UIDataSets::Color("Resource/VictoryPoint"), 0.f);
    badge->shape = engine::Image::Shape::Circle;
    badge->outlineColor = UIDataSets::Color("Card/Outline");
    badge->outlineWidth = 1.5f;
    // The badge and the icon are decoration and must not catch pointer events meant for what lies
    // behind them.
    badge->raycastTarget = false;
    engine::UiFactory::Place(badge->GetRectTransform(), 0.f, 0.f, h, h);
    view->m_TxtVPAmount =
        engine::UiFactory::CreateText(badge->GetTransform(), "", PageView::BodySize, UIDataSets::Color("Icon/Glyph"),
                                      engine::TextAnchor::MiddleCenter);
    view->m_TxtVPAmount->fontStyle = engine::Text::FontStyle::Bold;
    view->m_TxtVPAmount->GetGameObject()->SetName("Points");
    // Fills the badge, so that the centred number sits in the middle of the circle.
    dynamic_cast<engine::RectTransform*>(view->m_TxtVPAmount->GetTransform())->Stretch();
    // Decided at compile time: a view not derived from CountingVictoryPointEffectUI has no
    // m_TxtCount or m_Image, so this block would not compile for it. StaticVictoryPointEffectUI
    // therefore ends with the badge.
    if constexpr (std::is_base_of_v<CountingVictoryPointEffectUI, View>) {
        if (!counting) return;
        engine::Text* slash =
            engine::UiFactory::CreateText(root.GetTransform(), "/", PageView::BodySize,
                                          UIDataSets::Color("Text/Primary"), engine::TextAnchor::MiddleCenter);
        slash->GetGameObject()->SetName("Per");
        engine::UiFactory::Place(slash->GetRectTransform(), 0.f, 0.f, 8.f, h);
        // Without a count the slash and the count text are switched off but still created, so
        // m_TxtCount is set in these views too.
        slash->GetGameObject()->SetActive(withCount);
        view->m_TxtCount =
            engine::UiFactory::CreateText(root.GetTransform(), "", PageView::BodySize,
                                          UIDataSets::Color("Text/Primary"), engine::TextAnchor::MiddleRight);
        view->m_TxtCount->GetGameObject()->SetName("Count");
        engine::UiFactory::Place(view->m_TxtCount->GetRectTransform(), 0.f, 0.f, 16.f, h);
        view->m_TxtCount->GetGameObject()->SetActive(withCount);
        view->m_Image = engine::UiFactory::CreatePanel(root.GetTransform(), "Icon", engine::Color::White(), 0.f);
        view->m_Image->raycastTarget = false;
        // Icons need not be square; they are fitted into the 24-unit box without distortion.
        view->m_Image->preserveAspect = true;
        engine::UiFactory::Place(view->m_Image->GetRectTransform(), 0.f, 0.f, h - 4.f, h - 4.f);
        view->m_CardResourceDataSet = &UIDataSets::CardResources();
    }
}

}  // namespace

// The copied pointer still refers to the template's text. Without the remap, configuring a clone
// would write its points into the template.
void BaseVictoryPointEffectUI::OnCloned(const engine::Component& original, const engine::CloneMap& map)
{
    engine::MonoBehaviour::OnCloned(original, map);
    m_TxtVPAmount = map.Remap(m_TxtVPAmount);
}

void BaseVictoryPointEffectUI::SetSprite(engine::Image* image, std::shared_ptr<engine::Sprite> sprite)
{
    if (!image) return;
    // The parameter is empty after the move, so the test below has to look at image->sprite.
    image->sprite = std::move(sprite);
    // An empty image shows nothing rather than a blank square.
    image->color = image->sprite ? engine::Color::White() : engine::Color::Clear();
}

// The base remaps the points text, so it has to be called as well. m_CardResourceDataSet is left
// as it is, because the set lies outside the cloned tree.
void CountingVictoryPointEffectUI::OnCloned(const engine::Component& original, const engine::CloneMap& map)
{
    BaseVictoryPointEffectUI::OnCloned(original, map);
    m_TxtCount = map.Remap(m_TxtCount);
    m_Image = map.Remap(m_Image);
}

// Parts that are null are skipped, so a view lacking one still shows the rest. Points 1 with count
// "2" and a tag sprite read as a badge with 1, a slash, 2 and the tag's icon.
void CountingVictoryPointEffectUI::Show(int points, const std::string& count, std::shared_ptr<engine::Sprite> sprite)
{
    if (m_TxtVPAmount) m_TxtVPAmount->SetText(std::to_string(points));
    if (m_TxtCount) m_TxtCount->SetText(count);
    SetSprite(m_Image, std::move(sprite));
}

void StaticVictoryPointEffectUI::ConfigureVPEffectUI(const IncreaseVictoryPointEffect& effect)
{
    if (m_TxtVPAmount) m_TxtVPAmount->SetText(std::to_string(effect.Value));
}

void ByTagVictoryPointEffectUI::ConfigureVPEffectUI(const IncreaseVictoryPointEffect& effect)
{
    // Without a resource set the sprite is null, which SetSprite turns into a transparent image;
    // the numbers still appear.
    Show(effect.Value, std::to_string(effect.TagAmount),
         m_CardResourceDataSet ? m_CardResourceDataSet->GetTagSpriteByTagType(effect.TagType) : nullptr);
}

void ByTileTypeVictoryPointEffectUI::ConfigureVPEffectUI(const IncreaseVictoryPointEffect& effect)
{
    Show(effect.Value, std::to_string(effect.TileAmount),
         m_CardResourceDataSet ? m_CardResourceDataSet->GetTileSpriteByTileType(effect.TileType) : nullptr);
}

void ByCardResourceVictoryPointEffectUI::ConfigureVPEffectUI(const IncreaseVictoryPointEffect& effect)
{
    Show(effect.Value, std::to_string(effect.CardResourceAmount),
         m_CardResourceDataSet ? m_CardResourceDataSet->GetResourceSpriteByResourceType(effect.ResourceType) : nullptr);
}

void ByCapitalVictoryPointEffectUI::ConfigureVPEffectUI(const IncreaseVictoryPointEffect& effect)
{
    // The effect carries no amount that is used here: the count is the fixed text "1" and the icon
    // is the ocean tile, whatever TileType says.
    Show(effect.Value, "1",
         m_CardResourceDataSet ? m_CardResourceDataSet->GetTileSpriteByTileType(EGridTileType::Ocean) : nullptr);
}

void ByCommercialDistrictVictoryPointEffectUI::ConfigureVPEffectUI(const IncreaseVictoryPointEffect& effect)
{
    // Same fixed count as the capital rule, with the city tile as the icon.
    Show(effect.Value, "1",
         m_CardResourceDataSet ? m_CardResourceDataSet->GetTileSpriteByTileType(EGridTileType::City) : nullptr);
}

void MustHaveAtLeastXResourcesOnCardVictoryPointEffectUI::ConfigureVPEffectUI(const IncreaseVictoryPointEffect& effect)
{
    // Does not go through Show, because this template is built with its slash and count switched
    // off. The required amount is therefore not displayed, just the points and the resource icon.
    if (m_TxtVPAmount) m_TxtVPAmount->SetText(std::to_string(effect.Value));
    SetSprite(m_Image, m_CardResourceDataSet
                           ? m_CardResourceDataSet->GetResourceSpriteByResourceType(effect.ResourceType)
                           : nullptr);
}

void ByHestrelVictoryPointEffectUI::ConfigureVPEffectUI(const IncreaseVictoryPointEffect& effect)
{
    // The texts are written before the set is checked, so a missing set costs the view its icon
    // but not its numbers.
    if (m_TxtVPAmount) m_TxtVPAmount->SetText(std::to_string(effect.Value));
    if (m_TxtCount) m_TxtCount->SetText(std::to_string(effect.HestrelAmount));
    if (!m_CardResourceDataSet) {
        Orvo::Log::Error("m_CardResourceDataSet is not assigned in ConfigureVPEffectUI.", this);
        SetSprite(m_Image, nullptr);
        return;
    }
    SetSprite(m_Image, m_CardResourceDataSet->HestrelIcon());
}

void BaseVictoryPointEffectUI::RegisterTemplates()
{
    // One name stands for the whole group, since all are registered together; after
    // ViewTemplates::Clear the next call registers them again. The literal has to equal what reg
    // builds for ECardVPEffect::Static, or this check would never stop a repeat.
    if (ViewTemplates::Find("VPEffect/Static")) return;
    auto reg = [](ECardVPEffect kind, std::function<void(engine::GameObject&)> build) {
        // The name comes from the enum, so renaming a rule kind also changes the name that the
        // view set's data must use.
        ViewTemplates::Register("VPEffect/" + EnumName(kind), build);
    };
    reg(ECardVPEffect::Static, [](engine::GameObject& r) { Build<StaticVictoryPointEffectUI>(r, false, false); });
    reg(ECardVPEffect::ByTag, [](engine::GameObject& r) { Build<ByTagVictoryPointEffectUI>(r, true, true); });
    reg(ECardVPEffect::ByTileType, [](engine::GameObject& r) { Build<ByTileTypeVictoryPointEffectUI>(r, true, true); });
    reg(ECardVPEffect::ByCardResource,
        [](engine::GameObject& r) { Build<ByCardResourceVictoryPointEffectUI>(r, true, true); });
    reg(ECardVPEffect::ByCapital, [](engine::GameObject& r) { Build<ByCapitalVictoryPointEffectUI>(r, true, true); });
    reg(ECardVPEffect::ByCommercialDistrict,
        [](engine::GameObject& r) { Build<ByCommercialDistrictVictoryPointEffectUI>(r, true, true); });
    // Builds a counting view, for the icon, but with the count hidden.
    reg(ECardVPEffect::MustHaveAtLeastXResourcesOnCard,
        [](engine::GameObject& r) { Build<MustHaveAtLeastXResourcesOnCardVictoryPointEffectUI>(r, true, false); });
    reg(ECardVPEffect::ByHestrel, [](engine::GameObject& r) { Build<ByHestrelVictoryPointEffectUI>(r, true, true); });
}

}  // namespace UI
