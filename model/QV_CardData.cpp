/*
 * Supplies the texts, search summary and requirement checks of cards, and presents corporations as
 * project cards. UpdateCardDataInfo condenses a card into flags for tags, resources and global
 * effects by questioning its victory point effect, actions and passive effects. The summary's
 * search text is not built then: a callback computes it on first use, and a language change
 * discards the cached copy. Because that callback reads the card, the card has to outlive the
 * summary, which ToCardData ensures by letting the summary own the view it builds.
 */
#include "model/QV_CardData.h"

#include <algorithm>
#include <cctype>

#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/CardValueRules.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_Localization.h"

// The card number is appended directly, so a replacement value needs its own trailing separator.
// It is static and thus shared by all cards.
std::string QV_CardData::s_CardListAddress = "https://solwend.example/cards/";

namespace {
// The sign is not counted as a digit: 7 with 3 digits gives 007, -5 with 2 gives -05, and 1234
// with 3 stays 1234 because longer numbers are not cut.
std::string PadNumber(int value, int digits)
{
    std::string text = std::to_string(value < 0 ? -value : value);
    if (static_cast<int>(text.size()) < digits) text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    return value < 0 ? "-" + text : text;
}
std::string Lower(std::string text)
{
    // Going through unsigned char is required, since std::tolower is undefined for negative char
    // values. The conversion works byte by byte, so text to be matched against the result should
    // be lowered in the same way.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
}  // namespace

std::string QV_CardData::ToString() const
{
    std::string link = s_CardListAddress + GetCardNumber();
    return "<a href=\"" + link + "\">" + GetLocalizedName(true) + "</a> (" + link + ")";
}

std::string QV_CardData::GetLocalizedName(bool withNumber) const
{
    std::string name = QV_Localization::GetLocalizedText(GetNameLocalizationID());
    return withNumber ? GetCardNumber() + ": " + name : name;
}

std::string QV_CardData::GetLocalizedDescription() const
{
    return QV_Localization::GetLocalizedText(GetDescriptionLocalizationID());
}
// This and the other Unsafe getters go through SetLocalizedTextID instead of GetLocalizedText.
// ComputeSearchText uses them for every text except the name.
std::string QV_CardData::GetLocalizedDescriptionUnsafe() const
{
    return QV_Localization::SetLocalizedTextID(GetDescriptionLocalizationID());
}
std::string QV_CardData::GetLocalizedAction() const
{
    return QV_Localization::GetLocalizedText(GetActionLocalizationID());
}
std::string QV_CardData::GetLocalizedActionUnsafe() const
{
    return QV_Localization::SetLocalizedTextID(GetActionLocalizationID());
}
std::string QV_CardData::GetLocalizedEffect() const
{
    return QV_Localization::GetLocalizedText(GetEffectLocalizationID());
}
std::string QV_CardData::GetLocalizedEffectUnsafe() const
{
    return QV_Localization::SetLocalizedTextID(GetEffectLocalizationID());
}
std::string QV_CardData::GetLocalizedRequirement() const
{
    return QV_Localization::GetLocalizedText(GetRequirementLocalizationID());
}
std::string QV_CardData::GetLocalizedRequirementUnsafe() const
{
    return QV_Localization::SetLocalizedTextID(GetRequirementLocalizationID());
}
std::string QV_CardData::GetLocalizedFlavour() const
{
    return QV_Localization::GetLocalizedText(GetFlavourLocalizationID());
}
std::string QV_CardData::GetLocalizedFlavourUnsafe() const
{
    return QV_Localization::SetLocalizedTextID(GetFlavourLocalizationID());
}

std::string QV_CardData::GetLocalizedVictoryPointDescription() const
{
    if (VictoryPointEffect) return VictoryPointEffect->GetLocalizeText(*this);
    // Without an effect the identifier itself is returned, not a translated text.
    return GetVictoryPointDescriptionLocalizationID();
}

std::string QV_CardData::GetLocalizedVictoryPointDescriptionUnsafe() const
{
    if (VictoryPointEffect) return VictoryPointEffect->GetLocalizeText(*this);
    // Empty here, unlike in the getter above, so a card without an effect adds no identifier to
    // its search text.
    return {};
}

bool QV_CardData::HasEventTag() const { return std::find(Tags.begin(), Tags.end(), ETagType::Event) != Tags.end(); }

std::string QV_CardData::ComputeSearchText() const
{
    // The name is asked for without its number because the number already leads the text.
    std::string text = GetCardNumber() + " " + GetLocalizedName(false) + " " + GetLocalizedDescriptionUnsafe() +
                       GetLocalizedActionUnsafe() + " " + GetLocalizedEffectUnsafe() + " " +
                       GetLocalizedRequirementUnsafe() + GetLocalizedVictoryPointDescriptionUnsafe() + " " +
                       GetLocalizedFlavourUnsafe();
    return Lower(text);
}

void QV_CardData::UpdateCardDataInfo(QV_CardDataInfo& info) const
{
    info.CardID = CardId;
    info.ReplacedCardId = ReplacedCardId;
    // Flags are added to what info already holds. Duplicate tags collapse into one flag, but a
    // reused info also keeps its earlier flags.
    for (ETagType tag : Tags) info.Tags |= tag;
    info.Era = Era;
    if (VictoryPointEffect) {
        switch (VictoryPointEffect->VPEffect) {
        case ECardVPEffect::ByTileType:
            GetGlobalEffectsFromTileType(VictoryPointEffect->TileType, info.GlobalEffects);
            break;
        case ECardVPEffect::ByCardResource:
        case ECardVPEffect::MustHaveAtLeastXResourcesOnCard: info.Resources |= VictoryPointEffect->ResourceType; break;
        case ECardVPEffect::ByTag: info.Tags |= VictoryPointEffect->TagType; break;
        default: break;
        }
        // Set for every card with a victory point effect, including kinds the switch ignores. A
        // ByTag effect thus adds its tag to Tags and VictoryPoint to Resources.
        info.Resources |= EResourceType::VictoryPoint;
    }
    // The callback holds a bare pointer to this card and runs later, so the card must live as long
    // as info, unless the source is replaced as in ToCardData.
    info.SetTextSource([this] { return ComputeSearchText(); });
    info.AttachListeners();
}

std::shared_ptr<QV_CardDataInfo> QV_CardData::CreateDataCardInfo() const
{
    auto info = std::make_shared<QV_CardDataInfo>();
    UpdateCardDataInfo(*info);
    return info;
}

std::string QV_ProjectCardData::GetCardNumber() const
{
    // A displayed id takes precedence over the numeric one. Without it, CardId 42 becomes 042.
    if (!CardDisplayedId.empty()) return CardDisplayedId;
    return PadNumber(CardId, 3);
}

void QV_ProjectCardData::UpdateCardDataInfo(QV_CardDataInfo& info) const
{
    QV_CardData::UpdateCardDataInfo(info);
    info.Color = Color;
    info.Requirements = Requirements;
    for (const auto& action : Actions) {
        if (!action) {
            // One null action is logged and passed over, so the rest of the card is still
            // summarised. Null passive effects are skipped below without a message.
            Orvo::Log::Error(Orvo::Format("Null action on {0}", ToString()), Orvo::GameLogTags::Cards);
            continue;
        }
        // The yes or no queries become resource flags here. An ActionsListAction holding a
        // DrawCardAction and an ocean AddTileAction sets CardDraw and the Ocean effect.
        if (action->HaveTRAction()) info.Resources |= EResourceType::VovavedavuroRate;
        if (action->HaveDrawAction()) info.Resources |= EResourceType::CardDraw;
        if (action->HaveGainTradeFleetAction()) info.Resources |= EResourceType::TradeFleet;
        action->GetResourcesOnAction(info.Resources);
        action->GetGlobalEffectsOnAction(info.GlobalEffects);
    }
    for (const auto& effect : PassiveEffects) {
        if (!effect) continue;
        if (effect->HaveTRAction()) info.Resources |= EResourceType::VovavedavuroRate;
        if (effect->HaveDrawAction()) info.Resources |= EResourceType::CardDraw;
        effect->GetResourcesOnAction(info.Resources);
        effect->GetGlobalEffectsOnAction(info.GlobalEffects);
    }
}

bool QV_ProjectCardData::ValidateAllRequirements(IServicePlayerAction& service, int playerId) const
{
    // The reset runs once, before the first requirement, and not between them, so all requirements
    // of one check start from a single reset. A missing live state just skips it.
    if (IPlayerLiveState* state = service.GetLiveState()) state->ResetTemporaryNumberOfWildTagsRemaining(playerId);
    for (const auto& requirement : Requirements)
        if (requirement && !requirement->IsValid(service, playerId)) return false;
    return true;
}

// Unlike ValidateAllRequirements, this leaves the wild tag count alone. A card without
// requirements passes both checks.
bool QV_ProjectCardData::CanFulfillRequirements(IServicePlayerAction& service, int playerId) const
{
    for (const auto& requirement : Requirements)
        if (requirement && !requirement->CanFulfillRequirement(service, playerId)) return false;
    return true;
}

void QV_ProjectCardData::DeleteAssets()
{
    // With Requirements empty, both requirement checks above return true from now on. Clearing
    // drops only this card's references: an action that another list also shares stays alive.
    Requirements.clear();
    OverridingRequirements.clear();
    PassiveEffects.clear();
    Actions.clear();
}

QV_CorporationData::QV_CorporationData(ECorporationType type)
    : CorporationTypeValue(static_cast<int>(type)), m_CorporationType(type)
{
    Color = ECardColor::Corporation;
    // The id is the negated type, while CardNumber uses the positive value: a type with value 5
    // has CardId -5 and number 05.
    CardId = -static_cast<int>(type);
}

std::string QV_CorporationData::GetCardNumber() const { return PadNumber(CorporationTypeValue, 2); }

int QV_CorporationData::CountEffects() const
{
    int count = 0;
    for (const auto& effect : Effects)
        if (effect && !effect->IgnoreEffectInCount) ++count;
    return count;
}

ECorporationDeckId QV_CorporationData::DeckId() const
{
    // Tested before Era because a beginner corporation belongs to its own deck whatever its era.
    if (m_CorporationType == ECorporationType::Beginner) return ECorporationDeckId::BeginnerCorporation;
    switch (Era) {
    case ECardEra::Basic: return ECorporationDeckId::Bases;
    case ECardEra::Corporate: return ECorporationDeckId::CorporateEra;
    case ECardEra::Drovia: return ECorporationDeckId::Drovia;
    case ECardEra::Ondrel: return ECorporationDeckId::Ondrel;
    case ECardEra::Brennic: return ECorporationDeckId::Brennic;
    case ECardEra::TrevanPromoPack: return ECorporationDeckId::TrevanPromoPack;
    case ECardEra::Hestrels: return ECorporationDeckId::Hestrels;
    default: return ECorporationDeckId::None;
    }
}

std::shared_ptr<QV_ProjectCardData> QV_CorporationData::ToCardData(const QV_CorporationDataSet& corporations,
                                                                   int corporationCardId,
                                                                   std::shared_ptr<QV_CardDataInfo>* info)
{
    // The result is never null. For an unknown id or a corporation of type None the caller gets an
    // empty view and, if it asked for a summary, a null one.
    auto view = std::make_shared<QV_ProjectCardData>();
    // Cleared before the early return, so that a caller reusing its pointer cannot mistake an old
    // summary for the new one.
    if (info) info->reset();
    const QV_CorporationData* corporation = corporations.GetCardById(corporationCardId);
    if (!corporation || corporation->m_CorporationType == ECorporationType::None) return view;
    view->PassiveEffects = corporation->Effects;
    // The order is start money, forced action, then the remaining actions. The first two are
    // optional and left out when null. The action objects are shared with the corporation, not
    // copied, so changing one through the view changes both.
    if (corporation->StartMCAction) view->Actions.push_back(corporation->StartMCAction);
    if (corporation->ForcedAction) view->Actions.push_back(corporation->ForcedAction);
    for (const auto& action : corporation->Actions) view->Actions.push_back(action);
    view->CardDisplayedId = PadNumber(corporation->CorporationTypeValue, 2);
    view->Image = corporation->CorporationSprite;
    view->Era = corporation->Era;
    view->ReplacedCardId = corporation->ReplacedCardId;
    view->VictoryPointEffect = corporation->VictoryPointEffect;
    view->Tags = corporation->Tags;
    view->Color = ECardColor::Corporation;
    view->CardId = corporationCardId;
    if (info) {
        *info = std::make_shared<QV_CardDataInfo>();
        // Runs after the fields are filled, because it reads them at once. The text source it
        // installs does not keep the view alive, so it is replaced next with one that does. The
        // view holds no reference back, so no ownership cycle arises.
        view->UpdateCardDataInfo(**info);
        // The summary's text reads the view, which lives as long as the summary.
        const QV_ProjectCardData* raw = view.get();
        (*info)->SetTextSource([raw] { return raw->ComputeSearchText(); }, view);
    }
    return view;
}

QV_CardDataInfo::~QV_CardDataInfo()
{
    // The subscribed handler captures this object, so it must be gone before the object is.
    if (m_LanguageToken) QV_Localization::OnLanguageChanged().Unsubscribe(*m_LanguageToken);
}

const std::string& QV_CardDataInfo::Text()
{
    // Computed once and cached; without a source the text is empty. The returned reference is good
    // only until a language change or SetTextSource drops the cached text.
    if (!m_Text) m_Text = m_TextSource ? m_TextSource() : std::string();
    return *m_Text;
}

void QV_CardDataInfo::SetTextSource(std::function<std::string()> source, std::shared_ptr<const void> keepAlive)
{
    // The new source is in place before the old keepAlive is released, so the stored callback
    // never refers to an object that was just let go. Dropping the cached text makes the next Text
    // call use the new source.
    m_TextSource = std::move(source);
    m_KeepAlive = std::move(keepAlive);
    m_Text.reset();
}

void QV_CardDataInfo::AttachListeners()
{
    // Makes repeated calls harmless: updating the same summary twice still leaves one
    // subscription.
    if (m_LanguageToken) return;
    m_LanguageToken = QV_Localization::OnLanguageChanged().Subscribe([this](std::string) { m_Text.reset(); });
}

EResourceType QV_CorporationStartingResource::ResourceType() const
{
    // The stored number comes without a guarantee that it names an enumerator, so undefined values
    // become None.
    auto type = static_cast<EResourceType>(ResourceTypeValue);
    return IsEnumDefined(type) ? type : EResourceType::None;
}

bool CardUtils::IsActionOfType(const QV_CardAction* action, ECardAction type)
{
    // The test is on the C++ class, not on ActionType, so subclasses match too: a
    // PeekAndGainOnTagCardAction also counts as LookAtCard. Enumerators without a case give false.
    if (!action) return false;
    switch (type) {
    case ECardAction::IncreaseGlobalParameter: return dynamic_cast<const IncreaseGlobalParameterAction*>(action);
    case ECardAction::ModifyResourceQuantity: return dynamic_cast<const ModifyResourceQuantityAction*>(action);
    case ECardAction::DrawCard: return dynamic_cast<const DrawCardAction*>(action);
    case ECardAction::AddTile: return dynamic_cast<const AddTileAction*>(action);
    case ECardAction::LookAtCard: return dynamic_cast<const LookAtCardAction*>(action);
    case ECardAction::IncreaseVovavedavuroRating: return dynamic_cast<const IncreaseVovavedavuroRatingAction*>(action);
    case ECardAction::GainForTilesInPlay: return dynamic_cast<const GainForTilesInPlayAction*>(action);
    case ECardAction::ConvertAnyResource: return dynamic_cast<const ConvertResourceAction*>(action);
    case ECardAction::PeekAndGainOnTagCard: return dynamic_cast<const PeekAndGainOnTagCardAction*>(action);
    case ECardAction::IncreaseLowestProduction: return dynamic_cast<const IncreaseLowestProductionAction*>(action);
    case ECardAction::FundAward: return dynamic_cast<const FundAwardAction*>(action);
    case ECardAction::Vezezidevoruz: return dynamic_cast<const VezezidevoruzAction*>(action);
    case ECardAction::SelectAndPlayOndrelCard: return dynamic_cast<const SelectAndPlayOndrelCardAction*>(action);
    case ECardAction::ReUseActionCardAction: return dynamic_cast<const ReUseActionCardAction*>(action);
    case ECardAction::DrawCardWithPropreties: return dynamic_cast<const DrawCardWithPropretiesAction*>(action);
    case ECardAction::IncreaseAnyResource: return dynamic_cast<const IncreaseAnyResourceAction*>(action);
    case ECardAction::DiscardCardFromHand: return dynamic_cast<const DiscardCardFromHandAction*>(action);
    case ECardAction::AddHestrel: return dynamic_cast<const AddHestrelAction*>(action);
    case ECardAction::TradeWithHestrel: return dynamic_cast<const TradeWithHestrelAction*>(action);
    default: return false;
    }
}

CardColorRGBA CardUtils::GetCardColor(ECardColor color)
{
    // Components are red, green, blue and alpha from 0 to 1. Colours without a case become opaque
    // white.
    switch (color) {
    case ECardColor::Action: return {0.f, 1.f, 1.f, 1.f};
    case ECardColor::Instant: return {0.f, 1.f, 0.f, 1.f};
    case ECardColor::Events: return {1.f, 0.3f, 0.2f, 1.f};
    case ECardColor::Ondrel: return {0.91f, 0.47f, 0.67f, 1.f};
    case ECardColor::Corporation: return {1.f, 0.9215686f, 0.0156863f, 1.f};
    default: return {1.f, 1.f, 1.f, 1.f};
    }
}

void QV_CardData::Validate(std::vector<ContentDiagnostic>& problems) const { CheckCardValueRules(*this, problems); }
