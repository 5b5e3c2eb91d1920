/*
 * Shows one Hestrel tile as a panel with a picture, a name, a trade slot stepping through income
 * levels, the owners' bonus and up to three build rewards. Build creates the widgets and hooks the
 * click; Setup then fills them and can run again for another tile. Setup and Update both write the
 * trade slot through ShowTradeLevel. Update counts levels on unscaled time wherever the grid is
 * scrolled, and redraws while updates are switched on and the picture overlaps the viewport.
 * OnClick passes the type stored by Setup to the zoomed page.
 */
#include "ui/frontend/compendium/CompendiumHestrelTileUI.h"

#include <string>

#include "app/AudioInterface.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UiFactory.h"
#include "foundation/EnumInfo.h"
#include "foundation/Format.h"
#include "app/LocalizationInterface.h"
#include "model/QV_CardDataSet.h"
#include "ui/common/HestrelTileView.h"
#include "ui/common/PageView.h"
#include "ui/common/UIManager.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/UIDataSets.h"

namespace UI {

namespace {
// Icons take no raycasts, so a click on one reaches the tile's button behind it. The sprite is
// left unset for SetIcon or the caller to fill.
engine::Image* Icon(engine::Transform* parent, const std::string& name, float x, float y, float size)
{
    engine::RectTransform* rect = engine::UiFactory::CreateRect(name, parent);
    engine::UiFactory::Place(rect, x, y, size, size);
    auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}
engine::Text* Label(engine::Transform* parent, const std::string& name, int size, float x, float y, float w, float h,
                    engine::TextAnchor anchor = engine::TextAnchor::MiddleLeft)
{
    engine::Text* text = engine::UiFactory::CreateText(parent, "", size, UIDataSets::Color("Text/Primary"), anchor);
    text->GetGameObject()->SetName(name);
    engine::UiFactory::Place(text->GetRectTransform(), x, y, w, h);
    text->raycastTarget = false;
    return text;
}
// An empty name and a name that yields no sprite end alike: the icon object is switched off, so no
// blank image is drawn. A later call with a usable name switches it on again.
void SetIcon(engine::Image* image, const std::string& icon)
{
    image->sprite = icon.empty() ? nullptr : Icons::Sprite(icon);
    image->GetGameObject()->SetActive(image->sprite != nullptr);
}
// A production gain of 2 reads "+2", any other gain of 2 reads "2".
std::string Amount(const HestrelTileView::Gain& gain)
{
    return (gain.IsProduction ? "+" : "") + std::to_string(gain.Amount);
}
}  // namespace

CompendiumHestrelTileUI* CompendiumHestrelTileUI::Build(engine::RectTransform* parent)
{
    engine::Image* panel =
        engine::UiFactory::CreatePanel(parent, "HestrelTile", UIDataSets::Color("Hestrel/Tile"), 10.f);
    panel->GetRectTransform()->Stretch();
    panel->outlineWidth = 2.f;
    auto* view = panel->GetGameObject()->AddComponent<CompendiumHestrelTileUI>();
    // The button sits on the panel's own object and uses the panel as its target graphic, so the
    // whole tile can be pressed.
    view->m_Button = panel->GetGameObject()->AddComponent<engine::Button>();
    view->m_Button->targetGraphic = panel;
    view->m_Button->OnClick().Subscribe([view] { view->OnClick(); });
    engine::Transform* t = panel->GetTransform();
    view->m_HestrelImage = Icon(t, "Picture", 52.f, 10.f, 64.f);
    view->m_HestrelName =
        Label(t, "Name", PageView::BodySize, 6.f, 78.f, 156.f, 24.f, engine::TextAnchor::MiddleCenter);
    view->m_HestrelName->fontStyle = engine::Text::FontStyle::Bold;
    // The trade track: the level reached and what a trade there brings.
    engine::Image* track = engine::UiFactory::CreatePanel(t, "TradeSlot", UIDataSets::Color("Surface/Row"), 6.f);
    engine::UiFactory::Place(track->GetRectTransform(), 10.f, 108.f, 148.f, 40.f);
    track->raycastTarget = false;
    view->m_AnimatedLevel = Label(track->GetTransform(), "Level", PageView::SmallSize, 6.f, 0.f, 64.f, 40.f);
    view->m_TradeIcon = Icon(track->GetTransform(), "Icon", 74.f, 6.f, 28.f);
    view->m_TradeAmount = Label(track->GetTransform(), "Amount", PageView::BodySize, 106.f, 0.f, 40.f, 40.f);
    // The bonus of the owners, beside the fleet's mark.
    Icon(t, "BonusMark", 12.f, 156.f, 22.f)->sprite = Icons::Sprite(Icons::TradeFleetIcon);
    view->m_BonusIcon = Icon(t, "BonusIcon", 40.f, 154.f, 26.f);
    view->m_BonusAmount = Label(t, "BonusAmount", PageView::BodySize, 70.f, 154.f, 60.f, 26.f);
    // The build places' rewards.
    for (int i = 0; i < 3; ++i) {
        // Slots are 46 wide on a step of 50: they start at 10, 60 and 110, and the last ends at
        // 156.
        const float x = 10.f + static_cast<float>(i) * 50.f;
        engine::Image* slot =
            engine::UiFactory::CreatePanel(t, "BuildSlot" + std::to_string(i), UIDataSets::Color("Surface/Row"), 6.f);
        engine::UiFactory::Place(slot->GetRectTransform(), x, 188.f, 46.f, 36.f);
        slot->raycastTarget = false;
        view->m_BuildIcons.push_back(Icon(slot->GetTransform(), "Icon", 3.f, 6.f, 22.f));
        view->m_BuildAmounts.push_back(
            Label(slot->GetTransform(), "Amount", PageView::SmallSize, 26.f, 0.f, 20.f, 36.f));
    }
    return view;
}

// A null definition is allowed: the type's enum name stands in for the tile's name, and the bonus,
// rewards and income stay blank. The definition and viewport are kept as plain pointers, so both
// must outlive their use here.
void CompendiumHestrelTileUI::Setup(const QV_HestrelsTileData* definition, EHestrelType type,
                                    engine::RectTransform* viewport)
{
    m_Definition = definition;
    m_Type = type;
    m_Viewport = viewport;
    m_IsQuelith = type == EHestrelType::Quelith;
    GetGameObject()->SetName("Hestrel Tile " + std::string(Orvo::EnumInfo<EHestrelType>::GetName(type)));
    m_HestrelName->SetText(definition ? definition->GetLocalizedName(false)
                                      : std::string(Orvo::EnumInfo<EHestrelType>::GetName(type)));
    SetIcon(m_HestrelImage, Icons::Name(type));
    if (auto* panel = GetGameObject()->GetComponent<engine::Image>())
        panel->outlineColor = UIDataSets::Color("Hestrel/" + std::string(Orvo::EnumInfo<EHestrelType>::GetName(type)));
    HestrelTileView::Gain bonus;
    // The first bonus action stands for the whole bonus. The empty test has to come before
    // front(), which is undefined on an empty container.
    const bool hasBonus = definition && !definition->HestrelBonusActions().empty() &&
                          HestrelTileView::Describe(definition->HestrelBonusActions().front().get(), bonus);
    SetIcon(m_BonusIcon,
            hasBonus ? (bonus.Icon.empty() ? Icons::Name(EResourceType::Wild) : bonus.Icon) : std::string());
    m_BonusAmount->SetText(hasBonus ? Amount(bonus) : std::string());
    for (std::size_t i = 0; i < m_BuildIcons.size(); ++i) {
        HestrelTileView::Gain reward;
        const bool has = definition && i < definition->HestrelCreationBonuses().size() &&
                         HestrelTileView::Describe(definition->HestrelCreationBonuses()[i].get(), reward);
        // The icon's parent is the slot panel, so a place without a reward vanishes with its
        // background. With two rewards the third slot is hidden.
        m_BuildIcons[i]->GetTransform()->GetParent()->GetGameObject()->SetActive(has);
        // Unlike the bonus, a reward without an icon name gets no wild icon: its icon is hidden
        // and its amount stays.
        SetIcon(m_BuildIcons[i], has ? reward.Icon : std::string());
        m_BuildAmounts[i]->SetText(has ? Amount(reward) : std::string());
    }
    // The track opens on its top level; the first step comes a quarter second later.
    currentLevel = 0;
    currentTime = 0.75f;
    // Levels - 1 is 6, written as 7 on the label. currentLevel is still 0, so CurrentLevel and
    // ShownLevel differ until a step is drawn.
    ShowTradeLevel(Levels - 1);
}

// Levels count from 0. One past the end of the incomes hides the icon and blanks the amount, but
// the level number is still written.
void CompendiumHestrelTileUI::ShowTradeLevel(int level)
{
    m_ShownLevel = level;
    HestrelTileView::Gain gain;
    const bool known =
        m_Definition && level < static_cast<int>(m_Definition->TradeIncomesActions().size()) &&
        HestrelTileView::Describe(m_Definition->TradeIncomesActions()[static_cast<std::size_t>(level)].get(), gain);
    // An income of any card resource shows the wild resource.
    SetIcon(m_TradeIcon, known ? (gain.Icon.empty() ? Icons::Name(EResourceType::Wild) : gain.Icon) : std::string());
    m_TradeAmount->SetText(known ? Amount(gain) : std::string());
    m_AnimatedLevel->SetText(Orvo::Format(LocalizationInterface::GetLocalizedText("Compendium/TileLevel"), level + 1));
}

bool CompendiumHestrelTileUI::IsInsideViewport() const
{
    // Without a viewport the tile counts as visible, so its track keeps moving.
    if (!m_Viewport) return true;
    // Only the vertical extent counts: the grid scrolls up and down.
    const engine::Rect picture = dynamic_cast<engine::RectTransform*>(m_HestrelImage->GetTransform())->GetWorldRect();
    const engine::Rect view = m_Viewport->GetWorldRect();
    // Touching edges count as inside. With a view from 100 to 500, a picture from 480 to 544 is
    // inside and one from 501 to 565 is not.
    return picture.yMax() >= view.y && picture.y <= view.yMax();
}

void CompendiumHestrelTileUI::UpdateTradeInfo() { ShowTradeLevel(currentLevel); }

void CompendiumHestrelTileUI::Update()
{
    currentTime += engine::Time::GetUnscaledDeltaTime();
    if (currentTime < LEVEL_DISPLAY_DURATION) return;
    // The level advances even when nothing is drawn, so a tile scrolled back into view joins at
    // the current level, not where it left off.
    currentLevel = (currentLevel + 1) % Levels;
    if (m_ShouldUpdate && IsInsideViewport()) UpdateTradeInfo();
    // Subtracting keeps the overshoot: 1.02 leaves 0.02 for the next level. A long frame that
    // reaches 3.0 takes one step and leaves 2.0, which the next frames work off.
    currentTime -= LEVEL_DISPLAY_DURATION;
}

void CompendiumHestrelTileUI::OnClick()
{
    AudioInterface::PlaySound("SFX_CARD_INSPECT");
    if (UIManager* pages = UIManager::Instance())
        pages->Push(EPage::ZoomedHestrelsCompendiumPage, true, ZoomedHestrelsCompendiumPageParameters::Create(m_Type));
}

}  // namespace UI
