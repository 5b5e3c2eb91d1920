/*
 * Draws one card requirement as a small row of texts and icons, with a view class for each kind of
 * requirement. ConfigureCardRequirementUI first makes sure the row is built, then casts the
 * requirement to the class the view can draw, and finally writes its values into the parts that
 * Build created. A requirement of another class is logged and the view is left as it was. Metrics
 * supplies the sizes during Build and, through IsSmallCard, decides in some views between the
 * short and the worded text.
 */
#include "ui/common/cardview/RequirementViews.h"

#include "app/LocalizationInterface.h"
#include "foundation/Format.h"
#include "foundation/Log.h"

namespace UI::Cards {
namespace Kit = CardViewKit;

// The suffix is appended directly to the class name, so callers start it with a space: " into
// TagRequirement" gives "... of type X into TagRequirement".
void BaseCardRequirementUI::LogCastError(const QV_CardRequirement& requirement, const char* suffix)
{
    Orvo::Log::Error(std::string("Trying to cast aCardRequirement of type ") + requirement.ClassName() + suffix);
}

// ---- TagsReqUI

void TagsReqUI::Build()
{
    // Metrics is read while the row is built, so it has to hold the card's sizes by then. The
    // order of creation is the order in the row: quantity first, then tag.
    Kit::Row(GetGameObject(), Metrics.Gap);
    m_TxtTagQuantity = Kit::Label(GetTransform(), "Quantity", Metrics.Font);
    m_CardTagUI = AddPart<CardTagUI>(GetTransform(), "Tag");
}

void TagsReqUI::ConfigureCardRequirementUI(const QV_CardRequirement& requirement)
{
    // The label and tag pointers are null until Build has filled them, so this comes before
    // anything touches them.
    EnsureBuilt();
    auto* tags = dynamic_cast<const TagRequirement*>(&requirement);
    // LogCastError returns void, so it can be returned here to log and leave in one statement.
    // Nothing has been changed yet, and the row keeps what it showed before.
    if (!tags) return LogCastError(requirement, " into TagRequirement");
    // A single tag is shown without a number: Value 1 hides the label, Value 3 shows "3". The
    // label may keep an older text while hidden, which is why the text is written whenever the
    // label is shown.
    Kit::Show(m_TxtTagQuantity, tags->Value > 1);
    if (tags->Value > 1) m_TxtTagQuantity->SetText(std::to_string(tags->Value));
    m_CardTagUI->SetTag(tags->TagType);
    m_CardTagUI->SetTagColor(tags->TagType);
}

// ---- GlobalParameterValueReqUI

void GlobalParameterValueReqUI::Build()
{
    Kit::Row(GetGameObject(), Metrics.Gap);
    m_CardGlobalParamUI = AddPart<CardGlobalParamUI>(GetTransform(), "Parameter");
    m_TxtGlobalParameterText = Kit::Label(GetTransform(), "Value", Metrics.Font);
}

// The big card words a bound ("Min 5%", "Max -10°C"); the small card, short of room, writes its sign.
std::string GlobalParameterValueReqUI::GetGlobalParameterPrefix(const GlobalParameterRequirement& requirement,
                                                                bool abbreviated) const
{
    // The outer angle brackets are rich text tags that enlarge the sign to 125%; the text between
    // them is ">=" or "<=".
    if (abbreviated) return requirement.MustBeHigher ? "<size=125%>>=</size>" : "<size=125%><=</size>";
    return LocalizationInterface::GetLocalizedText(requirement.MustBeHigher ? "Menus/Min" : "Menus/Max");
}

// Joins the parts with a space after the prefix and none before the unit: "Min", "5" and "%"
// become "Min 5%". The same call serves both card sizes, as the prefix alone differs.
void GlobalParameterValueReqUI::SetGlobalParemeterUnit(const std::string& prefix, const std::string& value,
                                                       const std::string& unit)
{
    m_TxtGlobalParameterText->SetText(prefix + " " + value + unit);
}

void GlobalParameterValueReqUI::ConfigureCardRequirementUI(const QV_CardRequirement& requirement)
{
    EnsureBuilt();
    auto* parameter = dynamic_cast<const GlobalParameterRequirement*>(&requirement);
    if (!parameter) return LogCastError(requirement, " into GlobalParameterRequirement");
    std::string unit;
    switch (parameter->GlobalParameter) {
    case EGlobalParameter::TemperatureLevel: unit = "\u00B0C"; break;
    case EGlobalParameter::OxygenLevel:
    case EGlobalParameter::DroviaScale: unit = "%"; break;
    // Other parameters have no unit; the empty string leaves the bare number after the prefix.
    default: break;
    }
    SetGlobalParemeterUnit(GetGlobalParameterPrefix(*parameter, Metrics.IsSmallCard), std::to_string(parameter->Value),
                           unit);
    m_CardGlobalParamUI->SetGlobalParamImage(parameter->GlobalParameter);
}

// ---- TilePlacedQuantityReqUI

void TilePlacedQuantityReqUI::Build()
{
    Kit::Row(GetGameObject(), Metrics.Gap);
    m_TxtTileQuantity = Kit::Label(GetTransform(), "Quantity", Metrics.Font);
    m_CardTileUI = AddPart<CardTileUI>(GetTransform(), "Tile");
}

void TilePlacedQuantityReqUI::ConfigureCardRequirementUI(const QV_CardRequirement& requirement)
{
    EnsureBuilt();
    auto* tiles = dynamic_cast<const AmountTilePlacedRequirement*>(&requirement);
    if (!tiles) return LogCastError(requirement, " into AmountTilePlacedRequirement");
    // The count is written even when it is 1, unlike in TagsReqUI and NearTileTypeReqUI, which
    // hide it.
    m_TxtTileQuantity->SetText(std::to_string(tiles->Value));
    m_CardTileUI->SetTile(tiles->TileType);
}

// ---- ProductionReqUI

void ProductionReqUI::Build()
{
    Kit::Row(GetGameObject(), Metrics.Gap);
    engine::RectTransform* holder = Kit::Rect(GetTransform(), "Icon");
    // The holder is 4 units wider and higher than the icon size, so the production backdrop has
    // room around the picture: an icon size of 20 gives a 24 by 24 holder.
    Kit::FixSize(holder->GetGameObject(), Metrics.Icon + 4.f, Metrics.Icon + 4.f);
    Kit::Backdrop(holder, "Production", CardArt::SurfaceColor(CardArt::Surface::ProductionBox), 4.f);
    m_ImgResource = Kit::FillIcon(holder, "Resource", 2.f);
    m_Text = Kit::Label(GetTransform(), "Value", Metrics.Font);
}

std::string ProductionReqUI::GetRequirementText(int value) const
{
    // The production frame says it is a least; the small card writes the number alone.
    if (Metrics.IsSmallCard) return std::to_string(value);
    return LocalizationInterface::GetLocalizedText("Menus/Min") + " " + std::to_string(value);
}

void ProductionReqUI::ConfigureCardRequirementUI(const QV_CardRequirement& requirement)
{
    EnsureBuilt();
    // Two unrelated requirement classes share this view. A ResourceRequirement names its resource
    // itself, while a VovavedavuroRequirement stands for one fixed resource. None never reaches
    // the icon, because the last branch returns.
    EResourceType resource = EResourceType::None;
    if (auto* r = dynamic_cast<const ResourceRequirement*>(&requirement)) resource = r->ResourceType;
    else if (dynamic_cast<const VovavedavuroRequirement*>(&requirement)) resource = EResourceType::VovavedavuroRate;
    else return LogCastError(requirement, " into ResourceRequirement or VovavedavuroRequirement");
    m_ImgResource->sprite = CardArt::Resource(resource);
    // Value is read through the base class, so it needs no cast and works for both kinds. A value
    // of 2 reads "2" on the small card and the localized minimum word followed by "2" on the big
    // one.
    m_Text->SetText(GetRequirementText(requirement.Value));
}

// ---- ResourceRemovedEffectRequirementUI, ResourceCountRequirementUI

void ResourceRemovedEffectRequirementUI::Build()
{
    Kit::Row(GetGameObject(), 0.f);
    m_ResourceRequired = AddPart<ResourceUI>(GetTransform(), "Resource");
}

void ResourceRemovedEffectRequirementUI::ConfigureCardRequirementUI(const QV_CardRequirement& requirement)
{
    EnsureBuilt();
    auto* removed = dynamic_cast<const ResourceRemovedRequirement*>(&requirement);
    if (!removed) return LogCastError(requirement, " into ResourceRemovedRequirement");
    // Any amount removed: the amount is the bare "-".
    m_ResourceRequired->SetResource(removed->m_ResourceToCheck, removed->m_IsProdResource, -1);
    // These follow SetResource so that the dash is the text that stays in place of the -1 passed
    // above. Either text can be null, hence the separate checks.
    if (m_ResourceRequired->AmountText()) m_ResourceRequired->AmountText()->SetText("-");
    if (m_ResourceRequired->MoneyText()) m_ResourceRequired->MoneyText()->SetText("-");
    // Either flag is enough for the red border: removal from an enemy, or removal by any player.
    m_ResourceRequired->SetResourceRedBorderVisibility(removed->m_MustHaveRemovedFromEnemy ||
                                                       removed->m_AnyPlayerMustHaveRemove);
}

void ResourceCountRequirementUI::Build()
{
    Kit::Row(GetGameObject(), 0.f);
    m_Resource = AddPart<ResourceUI>(GetTransform(), "Resource");
}

void ResourceCountRequirementUI::ConfigureCardRequirementUI(const QV_CardRequirement& requirement)
{
    EnsureBuilt();
    auto* count = dynamic_cast<const ResourceCountRequirement*>(&requirement);
    if (!count) return LogCastError(requirement, " into ResourceCountRequirement");
    // The resource argument is the constant -1 cast to the enum, not something read from the
    // requirement; Value is the part that varies.
    m_Resource->SetResource(static_cast<EResourceType>(-1), false, count->Value);
}

// ---- HestrelCountReqUI

void HestrelCountReqUI::Build()
{
    Kit::Row(GetGameObject(), Metrics.Gap);
    m_TxtTileQuantity = Kit::Label(GetTransform(), "Quantity", Metrics.Font);
    m_IconHestrel = Kit::Icon(GetTransform(), "Hestrel", Metrics.Icon);
}

std::string HestrelCountReqUI::GetHestrelPrefix(bool mustBeHigher) const
{
    // Written after the count. On the small card a least is the count alone; a most keeps its word there too, as a
    // sign after the count would read backwards.
    if (Metrics.IsSmallCard && mustBeHigher) return std::string();
    return LocalizationInterface::GetLocalizedText(mustBeHigher ? "Menus/Min" : "Menus/Max");
}

void HestrelCountReqUI::ConfigureCardRequirementUI(const QV_CardRequirement& requirement)
{
    EnsureBuilt();
    auto* hestrels = dynamic_cast<const HestrelRequirement*>(&requirement);
    if (!hestrels) return LogCastError(requirement, " into HestrelRequirement");
    m_IconHestrel->sprite = CardArt::HestrelIcon();
    const std::string prefix = GetHestrelPrefix(hestrels->MustBeHigher);
    // The count comes first here, the reverse of GlobalParameterValueReqUI: a maximum of 3 reads
    // "3 Max" in English.
    m_TxtTileQuantity->SetText(Orvo::Format("{0} {1}", hestrels->Value, prefix));
}

// ---- HaveCardReqUI, NearTileTypeReqUI

void HaveCardReqUI::Build()
{
    Kit::Row(GetGameObject(), Metrics.Gap);
    m_ImgCard = Kit::Icon(GetTransform(), "Card", Metrics.Icon);
}

void HaveCardReqUI::ConfigureCardRequirementUI(const QV_CardRequirement& requirement)
{
    EnsureBuilt();
    // The cast serves purely as a type check; no field of the requirement is read, so each
    // accepted requirement gives the same picture.
    if (!dynamic_cast<const HaveCardRequirement*>(&requirement))
        return LogCastError(requirement, " into HaveCardRequirement");
    m_ImgCard->sprite = CardArt::CardIcon();
}

void NearTileTypeReqUI::Build()
{
    Kit::Row(GetGameObject(), Metrics.Gap);
    m_TxtQuantity = Kit::Label(GetTransform(), "Quantity", Metrics.Font);
    m_CardTileUI = AddPart<CardTileUI>(GetTransform(), "Tile");
}

void NearTileTypeReqUI::ConfigureCardRequirementUI(const QV_CardRequirement& requirement)
{
    EnsureBuilt();
    auto* near = dynamic_cast<const NearTileTypeRequirement*>(&requirement);
    if (!near) return LogCastError(requirement, " into NearTileTypeRequirement");
    // As with tags, a count of 1 is left to the tile picture alone. The text is still written
    // below while hidden, so it is never out of date.
    Kit::Show(m_TxtQuantity, near->Value > 1);
    m_TxtQuantity->SetText(std::to_string(near->Value));
    m_CardTileUI->SetTile(near->TileType);
}

}  // namespace UI::Cards
