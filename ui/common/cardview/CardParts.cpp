/*
 * Builds and fills the small pieces of a card face: tags, resources, global parameters, ratings,
 * tiles and victory point badges. Build creates the child objects, and the setters, which rely on
 * EnsureBuilt or on a reset that calls it, swap sprites and texts and switch those children on or
 * off. Configuring starts from ResetInstance where a reused piece could carry marks from its last
 * use. ResourceUI extends BaseResourceUI with an amount inside the coin and a multiplier to the
 * right, for which it may borrow another resource piece from the pool.
 */
#include "ui/common/cardview/CardParts.h"

#include <string>

#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/PoolManager.h"

namespace UI::Cards {
namespace Kit = CardViewKit;
using CardArt::Surface;

namespace {

engine::Color Red() { return CardArt::SurfaceColor(Surface::RedBorder); }

// A square holder laid out at the icon size, for an icon with marks over it.
engine::RectTransform* Holder(engine::Transform* parent, const std::string& name, float size)
{
    engine::RectTransform* r = Kit::Rect(parent, name);
    Kit::FixSize(r->GetGameObject(), size, size);
    return r;
}

// A small mark in a corner of its holder (0: top right, 1: bottom right).
engine::Image* CornerMark(engine::Transform* parent, const std::string& name, float size, int corner)
{
    engine::RectTransform* r = Kit::Rect(parent, name);
    r->SetAnchors({1.f, corner == 0 ? 1.f : 0.f}, {1.f, corner == 0 ? 1.f : 0.f});
    // The pivot lets a quarter of the mark hang out over the corner on both axes: at size 20, 15
    // units lie inside the holder and 5 outside.
    r->SetPivot({0.75f, corner == 0 ? 0.75f : 0.25f});
    r->SetSizeDelta({size, size});
    // Keeps the mark where its anchors put it, even if a layout group arranges the holder's
    // children.
    r->GetGameObject()->AddComponent<engine::LayoutElement>()->ignoreLayout = true;
    auto* image = r->GetGameObject()->AddComponent<engine::Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

}  // namespace

// ---- CardTagUI

void CardTagUI::Build()
{
    // Later siblings are drawn over earlier ones, so the order here is slot, tag, then the red
    // outline on top.
    engine::Transform* root = GetTransform();
    Kit::FixSize(GetGameObject(), Metrics.Icon, Metrics.Icon);
    m_ImgTagSlot = Kit::FillIcon(root, "Slot");
    m_ImgTagSlot->shape = engine::Image::Shape::Circle;
    m_ImgTagSlot->preserveAspect = false;
    m_ImgTag = Kit::FillIcon(root, "Tag", Metrics.Icon * 0.08f);
    m_ImgRedOutline = Kit::Frame(root, "RedOutline", Red(), 2.f, engine::Image::Shape::Circle);
    m_ImgRedOutline->SetEnabled(false);
}

void CardTagUI::SetTag(ETagType tag)
{
    EnsureBuilt();
    m_Tag = tag;
    m_ImgTag->sprite = CardArt::Tag(tag);
}

void CardTagUI::SetTagColor(ETagType)
{
    // The tag icons carry their colours themselves; tinting them again would darken them.
    EnsureBuilt();
    m_ImgTag->color = engine::Color::White();
}

void CardTagUI::SetTagSlotColor(engine::Color color)
{
    EnsureBuilt();
    if (m_ImgTagSlot) m_ImgTagSlot->color = color;
}

void CardTagUI::ShowRedOutline(bool show)
{
    EnsureBuilt();
    m_ImgRedOutline->SetEnabled(show);
}

void CardTagUI::ResetInstance()
{
    EnsureBuilt();
    // Only the outline and the stored tag are put back here; the sprite and the slot's colour stay
    // until they are set again.
    m_ImgRedOutline->SetEnabled(false);
    m_Tag = ETagType::None;
    BaseCardUI::ResetInstance();
}

// ---- BaseResourceUI

void BaseResourceUI::Build()
{
    engine::GameObject* self = GetGameObject();
    auto* row = Kit::Row(self, Metrics.Gap);
    int pad = static_cast<int>(Metrics.Gap);
    row->padding = {pad, pad, pad, pad};
    // Created first, so that the box lies behind the amount and the icon that follow.
    m_ProductionContainer =
        Kit::Backdrop(GetTransform(), "Production", CardArt::SurfaceColor(Surface::ProductionBox), 4.f);
    m_TxtAmount = Kit::Label(GetTransform(), "Amount", Metrics.Font);
    m_AmountContainer = m_TxtAmount->GetGameObject();
    // The border and the corner marks are children of this holder and not of the row, so they move
    // with the icon and take no cell of their own.
    engine::RectTransform* holder = Holder(GetTransform(), "Icon", Metrics.Icon);
    m_IconHolder = holder;
    m_ImgResource = Kit::FillIcon(holder, "Resource");
    m_ImgRedBorder = Kit::Frame(holder, "RedBorder", Red(), 2.f);
    m_ProtectedResourceContainer = CornerMark(holder, "Protected", Metrics.Icon * 0.5f, 1)->GetGameObject();
    // This mark gets no sprite: its hexagon shape and its colour are all there is to see.
    m_ProtectedResourceContainer->GetComponent<engine::Image>()->shape = engine::Image::Shape::Hexagon;
    m_ProtectedResourceContainer->GetComponent<engine::Image>()->color = CardArt::SurfaceColor(Surface::Protected);
    m_ImgSpecificTarget = CornerMark(holder, "SpecificTag", Metrics.Icon * 0.55f, 0);
}

void BaseResourceUI::ResetInstance()
{
    EnsureBuilt();
    // Besides hiding the box, this returns the amount's colour to the one for the card's light
    // body.
    SetProductionContainerVisibility(false);
    SetResourceRedBorderVisibility(false);
    SetProtectedResourceVisibility(false);
    SetSpecificTagResourceVisibility(false);
    SetAmountTextVisibility(false);
    BaseCardUI::ResetInstance();
}

void BaseResourceUI::SetResource(EResourceType type)
{
    // The reset hides the amount, so this overload shows the bare icon.
    ResetInstance();
    m_Shown = type;
    m_ImgResource->sprite = CardArt::Resource(type);
}

void BaseResourceUI::SetResource(const QV_ResourceConfig& config)
{
    SetResource(config.ResourceType, config.IsProduction, config.Quantity);
}

void BaseResourceUI::SetResource(EResourceType type, bool isProduction, int amount)
{
    // The reset must come first: it hides the amount and the production box, which the next two
    // calls switch on as needed.
    ResetInstance();
    ConfigureAmountDisplay(amount, type);
    SetProductionContainerVisibility(isProduction);
}

void BaseResourceUI::ConfigureAmountDisplay(int amount, EResourceType type)
{
    // Unlike the SetResource overloads this does not reset, so a border, a mark or the production
    // box set earlier stays.
    EnsureBuilt();
    SetTextAmount(amount, type == EResourceType::MegaCredit);
    m_Shown = type;
    m_ImgResource->sprite = CardArt::Resource(type);
}

void BaseResourceUI::SetResource(EAllResourceType type, bool isProduction, int amount, bool placementVictoryPoint)
{
    ResetInstance();
    SetTextAmount(amount, type == EAllResourceType::MegaCredit);
    // m_Shown holds an EResourceType, and the value given here is of another enum, so None is
    // stored instead of a conversion.
    m_Shown = EResourceType::None;
    m_ImgResource->sprite = CardArt::PlacementIcon(type, placementVictoryPoint);
    SetProductionContainerVisibility(isProduction);
}

void BaseResourceUI::SetTextAmount(int amount, bool forceDisplayText)
{
    EnsureBuilt();
    // An amount of 1 is left to the icon alone, unless the caller forces it as for MegaCredit. So
    // 3 and 0 are written, 1 of another resource is not.
    const bool show = amount != 1 || forceDisplayText;
    SetAmountTextVisibility(show);
    // A loss of one is written with its number, like any other loss.
    if (m_TxtAmount) m_TxtAmount->SetText(std::to_string(amount));
}

void BaseResourceUI::SetResourceRedBorderVisibility(bool visible)
{
    EnsureBuilt();
    Kit::Show(m_ImgRedBorder, visible);
}
void BaseResourceUI::SetProductionContainerVisibility(bool visible)
{
    EnsureBuilt();
    Kit::Show(m_ProductionContainer, visible);
    // The amount lies on the production box's dark brown when it is shown, on the card's light body otherwise.
    if (m_TxtAmount) m_TxtAmount->color = CardArt::SurfaceColor(visible ? Surface::CardTextOnBand : Surface::CardText);
}
void BaseResourceUI::SetProtectedResourceVisibility(bool visible)
{
    EnsureBuilt();
    Kit::Show(m_ProtectedResourceContainer, visible);
}
void BaseResourceUI::SetSpecificTagResourceVisibility(bool visible)
{
    EnsureBuilt();
    Kit::Show(m_ImgSpecificTarget, visible);
}
void BaseResourceUI::SetAmountTextVisibility(bool visible)
{
    EnsureBuilt();
    Kit::Show(m_AmountContainer, visible);
}

void BaseResourceUI::SetTargetResourceByTag(ETagType tag)
{
    EnsureBuilt();
    if (!m_ImgSpecificTarget) return;
    // None stands for no particular tag and removes the mark, so callers can use it to clear one.
    if (tag == ETagType::None) {
        SetSpecificTagResourceVisibility(false);
        return;
    }
    SetSpecificTagResourceVisibility(true);
    m_ImgSpecificTarget->sprite = CardArt::Tag(tag);
}

bool BaseResourceUI::IsRedBorderShown() const
{
    // Reads the border's own active flag, so a hidden parent does not change the answer, and a
    // piece not yet built answers false.
    return m_ImgRedBorder && m_ImgRedBorder->GetGameObject()->GetActiveSelf();
}
bool BaseResourceUI::IsProductionShown() const
{
    return m_ProductionContainer && m_ProductionContainer->GetGameObject()->GetActiveSelf();
}

// ---- ResourceUI

void ResourceUI::Build()
{
    // The base goes first: it creates the icon holder used on the next line, and it puts amount
    // and icon ahead of the parts added here, so the row reads amount, icon, slash, multiplier.
    BaseResourceUI::Build();
    engine::Transform* holder = IconHolder();
    m_TxtAmountMegaCredits = Kit::Label(holder, "MoneyAmount", Metrics.Font, CardArt::SurfaceColor(Surface::CostText));
    Kit::Stretch(Kit::RectOf(m_TxtAmountMegaCredits));
    // The label covers the coin through its stretched rectangle, so no layout may move it. Best
    // fit then shrinks longer numbers, down to the minimum size set below.
    m_TxtAmountMegaCredits->GetGameObject()->AddComponent<engine::LayoutElement>()->ignoreLayout = true;
    m_TxtAmountMegaCredits->bestFit = true;
    m_TxtAmountMegaCredits->bestFitMinSize = Metrics.IsSmallCard ? 13 : 16;
    m_MultiplySymbol = Kit::Label(GetTransform(), "Multiply", Metrics.Font, CardArt::SurfaceColor(Surface::Separator))
                           ->GetGameObject();
    m_MultiplySymbol->GetComponent<engine::Text>()->SetText("/");
    engine::RectTransform* right = Kit::Rect(GetTransform(), "Right");
    Kit::Row(right->GetGameObject(), Metrics.Gap);
    // The quantity, the tag, the Hestrel icon and any borrowed resource piece share this
    // container, so one switch shows or hides the whole right side.
    m_RightContainer = right->GetGameObject();
    m_MultiplierQuantity = Kit::Label(right, "Quantity", Metrics.Font);
    engine::RectTransform* tagHolder = Holder(right, "TagMultiplier", Metrics.Icon);
    m_TagMultiply = Kit::FillIcon(tagHolder, "Tag");
    m_TagRedBorder = Kit::Frame(tagHolder, "RedBorder", Red(), 2.f, engine::Image::Shape::Circle);
    engine::RectTransform* hestrelHolder = Holder(right, "Hestrel", Metrics.Icon);
    m_HestrelIcon = Kit::FillIcon(hestrelHolder, "Icon");
    m_HestrelIcon->sprite = CardArt::HestrelIcon();
    m_HestrelRedBorder = Kit::Frame(hestrelHolder, "RedBorder", Red(), 2.f);
}

ResourceUI::~ResourceUI()
{
    // The list came from PoolManager::Acquire, so it goes back there and is not deleted.
    if (m_NestedInstances) Orvo::PoolManager::Release(m_NestedInstances);
}

void ResourceUI::ResetInstance()
{
    BaseResourceUI::ResetInstance();
    SetTagMulitplierVisibility(false, false);
    SetMegaCreditTextVisibility(false);
    SetMultiplierVisibility(false);
    SetHestrelMultiplierVisibility(false, false);
    SetQuantityMultiplierVisibility(false);
    // The borrowed pieces go back before the list that names them, and the pointer is then
    // cleared, because the destructor would otherwise release the same list a second time.
    if (m_NestedInstances) {
        if (auto* pools = Orvo::ResourceManager::Instance())
            for (engine::GameObject* g : *m_NestedInstances) pools->ReleaseInstance(g, Orvo::ReleaseOption::KEEP);
        Orvo::PoolManager::Release(m_NestedInstances);
        m_NestedInstances = nullptr;
    }
}

void ResourceUI::SetResource(EResourceType type, bool isProduction, int amount)
{
    // The base call comes first because it sets the resource's own sprite and shows the amount
    // beside it. For money the next call replaces both; in the opposite order the base would undo
    // the coin.
    BaseResourceUI::SetResource(type, isProduction, amount);
    SetMegaCreditResource(type == EResourceType::MegaCredit, amount);
    // Switching children on and off changes the row's width, so the layout has to be worked out
    // again.
    Kit::RebuildNow(this);
}

void ResourceUI::SetResource(EAllResourceType type, bool isProduction, int amount, bool placementVictoryPoint)
{
    BaseResourceUI::SetResource(type, isProduction, amount, placementVictoryPoint);
    SetMegaCreditResource(type == EAllResourceType::MegaCredit, amount);
    Kit::RebuildNow(this);
}

void ResourceUI::ConfigureAmountDisplay(int amount, EResourceType type)
{
    BaseResourceUI::ConfigureAmountDisplay(amount, type);
    SetMegaCreditResource(type == EResourceType::MegaCredit, amount);
}

void ResourceUI::SetResource(EResourceType type, ETagType tagMultiplier, bool enableTagRedBorder, bool isProduction,
                             int amount)
{
    BaseResourceUI::SetResource(type, isProduction, amount);
    // The tag and its border are switched separately from the container, and the tag is seen only
    // when both it and the container are on.
    SetTagMulitplierVisibility(true, enableTagRedBorder);
    SetMultiplierVisibility(true);
    SetTagMultiplier(tagMultiplier);
    SetMegaCreditResource(type == EResourceType::MegaCredit, amount);
    Kit::MarkForRebuild(this);
}

void ResourceUI::SetResource(EResourceType type, const std::optional<MultiplierParameter>& multiplier,
                             bool isProduction, int amount)
{
    BaseResourceUI::SetResource(type, isProduction, amount);
    SetMegaCreditResource(type == EResourceType::MegaCredit, amount);
    // A missing multiplier, or one with source None, leaves a plain resource without a slash. It
    // also keeps None from reaching the error branch of SetMultiplierParameter.
    if (multiplier && multiplier->m_SourceType != EMultiplierSourceType::None) {
        SetMultiplierVisibility(true);
        SetMultiplierParameter(*multiplier);
    }
    Kit::MarkForRebuild(this);
}

void ResourceUI::SetMegaCreditResource(bool isMoney, int amount)
{
    EnsureBuilt();
    SetMegaCreditTextVisibility(isMoney);
    // For other resources only the coin's text is hidden; the sprite and the amount set by the
    // base stay as they are.
    if (!isMoney) return;
    // The amount sits inside a plain coin: drawn over the coin's sign it could not be read.
    m_ImgResource->sprite = CardArt::MoneyPlate();
    m_TxtAmountMegaCredits->SetText(std::to_string(amount));
    // SetTextAmount forces the outer number on for money, so it is hidden here; otherwise 5 would
    // stand both beside the coin and inside it.
    SetAmountTextVisibility(false);
}

void ResourceUI::SetTagMultiplier(ETagType tag)
{
    EnsureBuilt();
    m_TagMultiply->sprite = CardArt::Tag(tag);
}

void ResourceUI::SetMultiplierParameter(const MultiplierParameter& parameter)
{
    EnsureBuilt();
    switch (parameter.m_SourceType) {
    case EMultiplierSourceType::Tag:
        // The red border appears for any target other than Self. The quantity is written only
        // above 1, so 2 per tag reads as a slash, 2 and the tag, and 1 per tag as a slash and the
        // tag.
        SetTagMulitplierVisibility(true, parameter.m_MultiplierTarget != ECardTarget::Self);
        SetTagMultiplier(parameter.m_TargetTag);
        SetMultiplierQuantity(parameter.m_QuantityPerMultiplier);
        break;
    case EMultiplierSourceType::PlayerResource:
    case EMultiplierSourceType::ResourceOnCard: {
        auto* pools = Orvo::ResourceManager::Instance();
        // A prefab set on this piece takes precedence over the one from Sets.
        engine::GameObject* prefab = m_ResourcePrefab ? m_ResourcePrefab : (Sets ? Sets->ResourcePrefab : nullptr);
        engine::GameObject* nested =
            prefab && pools ? pools->AcquireInstance(prefab, m_RightContainer->GetTransform(), true, true) : nullptr;
        if (!nested) {
            Orvo::Log::Error(
                Orvo::Format("Instance of {0} couldn't be aquired", prefab ? prefab->GetName() : std::string("null")),
                this);
            return;
        }
        if (auto* icon = nested->GetComponent<BaseResourceUI>()) {
            // The quantity goes to the borrowed piece as its own amount, so m_MultiplierQuantity
            // is not used in this case. Three per resource shows 3 beside the nested icon.
            icon->SetResource(parameter.m_TargetResource, false, parameter.m_QuantityPerMultiplier);
            icon->SetResourceRedBorderVisibility(false);
            icon->SetTargetResourceByTag(ETagType::None);
        }
        // The list is acquired only when a piece is first borrowed. ResetInstance finds what to
        // give back through it, so every borrowed piece has to be added.
        if (!m_NestedInstances) {
            m_NestedInstances = Orvo::PoolManager::Acquire<Orvo::AList<engine::GameObject*>>();
            m_NestedInstances->SetCapacity(1);
        }
        m_NestedInstances->Add(nested);
        break;
    }
    // The two Hestrel cases share one icon; the red border alone tells those in play from those
    // owned.
    case EMultiplierSourceType::OwnedHestrel: SetHestrelMultiplierVisibility(true, false); break;
    case EMultiplierSourceType::HestrelInPlay: SetHestrelMultiplierVisibility(true, true); break;
    // A fixed multiplier has no icon to count by, so nothing is added on the right.
    case EMultiplierSourceType::SimpleFixedMultiplier: break;
    default:
        Orvo::Log::Error("Invalid multiplier source type 'None' encountered in SetMultiplierParameter.", this);
        break;
    }
}

void ResourceUI::SetMultiplierQuantity(int quantity)
{
    EnsureBuilt();
    m_MultiplierQuantity->SetText(std::to_string(quantity));
    SetQuantityMultiplierVisibility(quantity > 1);
}

void ResourceUI::SetTagMulitplierVisibility(bool visible, bool redBorderVisible)
{
    EnsureBuilt();
    // The icon's parent is switched, not the icon: the holder has a fixed size and would otherwise
    // leave a gap in the row.
    Kit::Show(m_TagMultiply->GetTransform()->GetParent()->GetGameObject(), visible);
    Kit::Show(m_TagRedBorder, redBorderVisible);
}

void ResourceUI::SetMegaCreditTextVisibility(bool visible)
{
    EnsureBuilt();
    Kit::Show(m_TxtAmountMegaCredits, visible);
}

void ResourceUI::SetMultiplierVisibility(bool visible)
{
    EnsureBuilt();
    // The slash and the right side go together, so a slash never stands without its container.
    Kit::Show(m_MultiplySymbol, visible);
    Kit::Show(m_RightContainer, visible);
}

void ResourceUI::SetHestrelMultiplierVisibility(bool visible, bool redBorderVisible)
{
    EnsureBuilt();
    Kit::Show(m_HestrelIcon->GetTransform()->GetParent()->GetGameObject(), visible);
    Kit::Show(m_HestrelRedBorder, redBorderVisible);
}

void ResourceUI::SetQuantityMultiplierVisibility(bool visible)
{
    EnsureBuilt();
    Kit::Show(m_MultiplierQuantity, visible);
}

bool ResourceUI::IsMultiplierShown() const { return m_RightContainer && m_RightContainer->GetActiveSelf(); }

// ---- CardGlobalParamUI, CardTerraRatingUI, CardTileUI

void CardGlobalParamUI::Build()
{
    Kit::FixSize(GetGameObject(), Metrics.Icon, Metrics.Icon);
    m_ImgGlobalParam = Kit::FillIcon(GetTransform(), "Parameter");
}

void CardGlobalParamUI::SetGlobalParamImage(EGlobalParameter parameter)
{
    EnsureBuilt();
    // A parameter without a sprite of its own keeps the image that was there before.
    if (auto sprite = CardArt::GlobalParameter(parameter)) m_ImgGlobalParam->sprite = sprite;
}

void CardTerraRatingUI::Build()
{
    Kit::Row(GetGameObject(), Metrics.Gap);
    m_TxtAmount = Kit::Label(GetTransform(), "Amount", Metrics.Font);
    m_NumberContainer = m_TxtAmount->GetGameObject();
    // This icon is the same for every amount, so no member keeps hold of it.
    Kit::Icon(GetTransform(), "Rating", Metrics.Icon)->sprite = CardArt::Resource(EResourceType::VovavedavuroRate);
}

void CardTerraRatingUI::SetAmount(int amount)
{
    EnsureBuilt();
    m_TxtAmount->SetText(std::to_string(amount));
    // A single step is shown by the icon alone, while 3 puts the number in front of it.
    Kit::Show(m_NumberContainer, amount > 1);
}

void CardTileUI::Build()
{
    Kit::FixSize(GetGameObject(), Metrics.Icon, Metrics.Icon);
    m_ImgTile = Kit::FillIcon(GetTransform(), "Tile");
}

void CardTileUI::SetTile(EGridTileType tile)
{
    EnsureBuilt();
    m_ImgTile->sprite = CardArt::Tile(tile);
}

// ---- CardVictoryPoint

void CardVictoryPoint::Build()
{
    auto* row = Kit::Row(GetGameObject(), Metrics.Gap);
    int pad = static_cast<int>(Metrics.Gap * 2.f);
    row->padding = {pad, pad, pad / 2, pad / 2};
    // Creation order fixes the sibling indices: badge 0, value 1, icon holder 2. The text
    // therefore stands before the icon, and SetupVpByAtLeastCardResource counts on these positions
    // when it moves the holder.
    Kit::Backdrop(GetTransform(), "Badge", CardArt::SurfaceColor(Surface::VictoryBadge), Metrics.Icon * 0.5f);
    m_TextValueVP = Kit::Label(GetTransform(), "Value", Metrics.Font, CardArt::SurfaceColor(Surface::VictoryText));
    engine::RectTransform* holder = Holder(GetTransform(), "ByVp", Metrics.Icon);
    m_ByVpObject = holder->GetGameObject();
    m_ByVpImage = Kit::FillIcon(holder, "Icon");
    m_TileRedBorderObject = Kit::Frame(holder, "TileRedBorder", Red(), 2.f)->GetGameObject();
    m_HestrelRedBorderObject = Kit::Frame(holder, "HestrelRedBorder", Red(), 2.f)->GetGameObject();
}

void CardVictoryPoint::ResetInstance()
{
    EnsureBuilt();
    Kit::Show(m_ByVpObject, false);
    // Undoes the move made by SetupVpByAtLeastCardResource; without it a reused badge would keep
    // its icon in front of the value.
    m_ByVpObject->GetTransform()->SetAsLastSibling();
    Kit::Show(m_TileRedBorderObject, false);
    Kit::Show(m_HestrelRedBorderObject, false);
    BaseCardUI::ResetInstance();
}

void CardVictoryPoint::ConfigureVictoryPoints(const IncreaseVictoryPointEffect* rule)
{
    ResetInstance();
    // A null rule hides the whole badge, and a later call with a rule brings it back.
    Kit::Show(GetGameObject(), rule != nullptr);
    if (!rule) return;
    // A capital or a commercial district scores a point for each tile next to it, whatever the rule's value.
    const bool perNeighbour =
        rule->VPEffect == ECardVPEffect::ByCapital || rule->VPEffect == ECardVPEffect::ByCommercialDistrict;
    // The value has to be written before the switch, since the setup methods read this text back
    // and extend it.
    m_TextValueVP->SetText(std::to_string(perNeighbour ? 1 : rule->Value));
    switch (rule->VPEffect) {
    case ECardVPEffect::ByTag: SetupVpByTag(rule->TagType, rule->TagAmount); break;
    case ECardVPEffect::ByTileType:
    case ECardVPEffect::ByCapital:
    case ECardVPEffect::ByCommercialDistrict:
        // The icon shows the tile that CountedNextTo gives for this kind of rule, which need not
        // be the rule's own TileType.
        SetupVPByTile(rule->Target, rule->VPEffect, CardArt::CountedNextTo(rule->VPEffect, rule->TileType),
                      rule->TileAmount);
        break;
    case ECardVPEffect::ByCardResource: SetupVpByCardResource(rule->ResourceType, rule->CardResourceAmount); break;
    case ECardVPEffect::MustHaveAtLeastXResourcesOnCard: SetupVpByAtLeastCardResource(rule->ResourceType); break;
    case ECardVPEffect::ByHestrel: SetupVpByHestrel(rule->Target, rule->HestrelAmount); break;
    case ECardVPEffect::Static: break;
    }
}

void CardVictoryPoint::AppendAmount(int amount)
{
    // Adds the "per" part to the value already written: value 1 with amount 2 becomes "1/2", and
    // with amount 1 it becomes "1/", the icon after it standing for the single unit.
    std::string text = m_TextValueVP->GetText() + "/";
    if (amount >= 2) text += std::to_string(amount);
    m_TextValueVP->SetText(text);
}

void CardVictoryPoint::SetupVpByTag(ETagType tag, int amount)
{
    Kit::Show(m_ByVpObject, true);
    // The tag's own icon, as in the card's tag row: some tags' white glyphs alone are a bare disc.
    m_ByVpImage->sprite = CardArt::Tag(tag);
    AppendAmount(amount);
}

void CardVictoryPoint::SetupVPByTile(ECardTarget target, ECardVPEffect kind, EGridTileType tile, int amount)
{
    Kit::Show(m_ByVpObject, true);
    m_ByVpImage->sprite = kind == ECardVPEffect::ByTileType ? CardArt::WhiteTile(tile) : CardArt::Tile(tile);
    // A commercial district gets the red border whatever its target; the other kinds only when the
    // target is Everyone.
    Kit::Show(m_TileRedBorderObject, target == ECardTarget::Everyone || kind == ECardVPEffect::ByCommercialDistrict);
    AppendAmount(amount);
}

void CardVictoryPoint::SetupVpByCardResource(EResourceType resource, int amount)
{
    Kit::Show(m_ByVpObject, true);
    m_ByVpImage->sprite = CardArt::Resource(resource);
    AppendAmount(amount);
}

void CardVictoryPoint::SetupVpByAtLeastCardResource(EResourceType resource)
{
    Kit::Show(m_ByVpObject, true);
    m_ByVpImage->sprite = CardArt::Resource(resource);
    // Moving the holder to 1 pushes the value to 2, so the badge reads as icon, colon, points: a
    // value of 3 becomes ":3" after the icon. The required number of resources is not passed in
    // and does not appear.
    m_ByVpObject->GetTransform()->SetSiblingIndex(1);  // first after the badge's backdrop
    m_TextValueVP->SetText(":" + m_TextValueVP->GetText());
}

void CardVictoryPoint::SetupVpByHestrel(ECardTarget target, int amount)
{
    Kit::Show(m_ByVpObject, true);
    m_ByVpImage->sprite = CardArt::HestrelIcon();
    // The border marks a count over Everyone, and it is a separate object from the tile border in
    // the same holder, so ResetInstance has to hide both.
    Kit::Show(m_HestrelRedBorderObject, target == ECardTarget::Everyone);
    AppendAmount(amount);
}

}  // namespace UI::Cards
