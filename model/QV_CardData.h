// Card definitions: project and Ondrel cards, corporations, and the derived card summary.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "model/QV_CardEffect.h"
#include "model/QV_CardRequirement.h"

class QV_CardDataInfo;
class QV_CorporationDataSet;

// Abstract base for each kind of card here. A derived class must supply the card number and the
// localization keys; the remaining virtuals have a base version that it may override.
class QV_CardData : public ContentObject {
public:
    static constexpr const char* StaticClassName = "QV_CardData";
    // The outside card list the text form links to; the card number is appended.
    static std::string s_CardListAddress;

    // Also tells what kind of card this is: IsOndrelCard and IsCorporationCard test nothing else,
    // and QV_ProjectCardData picks its localization prefix by it. Changing the colour therefore
    // reclassifies the card.
    ECardColor Color = ECardColor::None;
    // The key that the card sets search by. Corporations and Hestrel tiles store their type value
    // negated, so type 5 of either kind has id -5, and an id names one card only together with the
    // set it belongs to.
    int CardId = 0;
    std::string CardDisplayedId;
    ECardEra Era = ECardEra::None;
    bool CanHoldResource = false;
    EResourceType HeldResource = EResourceType::None;
    // Null unless one is assigned, so test it before use.
    std::shared_ptr<IncreaseVictoryPointEffect> VictoryPointEffect;
    std::vector<ETagType> Tags;
    int ReplacedCardId = 0;
    CardActionList Actions;

    virtual std::string ToString() const;
    // The value rules its actions refuse at run time (a positive steal, no tag required, ...).
    void Validate(std::vector<ContentDiagnostic>& problems) const override;
    virtual std::string GetCardNumber() const = 0;
    virtual std::string GetLocalizedName(bool withNumber) const;
    virtual std::string GetLocalizedDescription() const;
    virtual std::string GetLocalizedDescriptionUnsafe() const;
    virtual std::string GetLocalizedAction() const;
    virtual std::string GetLocalizedActionUnsafe() const;
    virtual std::string GetLocalizedEffect() const;
    virtual std::string GetLocalizedEffectUnsafe() const;
    virtual std::string GetLocalizedRequirement() const;
    virtual std::string GetLocalizedRequirementUnsafe() const;
    virtual std::string GetLocalizedVictoryPointDescription() const;
    virtual std::string GetLocalizedVictoryPointDescriptionUnsafe() const;
    virtual std::string GetLocalizedFlavour() const;
    virtual std::string GetLocalizedFlavourUnsafe() const;
    virtual std::string GetNameLocalizationID() const = 0;
    virtual std::string GetDescriptionLocalizationID() const = 0;
    virtual std::string GetActionLocalizationID() const = 0;
    virtual std::string GetEffectLocalizationID() const = 0;
    virtual std::string GetRequirementLocalizationID() const = 0;
    virtual std::string GetVictoryPointDescriptionLocalizationID() const = 0;
    virtual std::string GetFlavourLocalizationID() const = 0;
    // Writes into an info that the caller owns and leaves the card itself unchanged. It is virtual
    // so that a derived class can fill in fields the base does not have, as QV_ProjectCardData
    // does.
    virtual void UpdateCardDataInfo(QV_CardDataInfo& info) const;

    bool IsOndrelCard() const { return Color == ECardColor::Ondrel; }
    bool IsCorporationCard() const { return Color == ECardColor::Corporation; }
    bool HasEventTag() const;
    std::shared_ptr<QV_CardDataInfo> CreateDataCardInfo() const;
    // The lower-case text the compendium's filter searches.
    std::string ComputeSearchText() const;
};

// Besides ordinary project cards, this class also carries the project-card view of a corporation
// that QV_CorporationData::ToCardData returns. That is why its localization keys depend on the
// colour.
class QV_ProjectCardData : public QV_CardData {
    SOLWEND_CONTENT_CLASS(QV_ProjectCardData)
    ECardDeckId DeckId = ECardDeckId::Base;
    ECorporationType Corporation = ECorporationType::None;
    int Cost = 0;
    bool ContainRulesExceptions = false;
    CardRequirementList Requirements;
    CardRequirementList OverridingRequirements;
    CardEffectList PassiveEffects;
    std::string Image;

    std::string GetCardNumber() const override;
    // Joins prefix, key family and number: with a card number of 012 the key is Card/cardname_012,
    // or Corporation/cardname_012 when the colour is Corporation.
    std::string GetNameLocalizationID() const override { return Prefix() + "/cardname_" + GetCardNumber(); }
    std::string GetDescriptionLocalizationID() const override
    {
        return Prefix() + "/carddescription_" + GetCardNumber();
    }
    std::string GetActionLocalizationID() const override { return Prefix() + "/cardaction_" + GetCardNumber(); }
    std::string GetEffectLocalizationID() const override { return Prefix() + "/cardeffect_" + GetCardNumber(); }
    std::string GetRequirementLocalizationID() const override
    {
        return Prefix() + "/cardrequirement_" + GetCardNumber();
    }
    std::string GetVictoryPointDescriptionLocalizationID() const override
    {
        return Prefix() + "/cardvpdescription_" + GetCardNumber();
    }
    std::string GetFlavourLocalizationID() const override
    {
        // The two families spell the word differently, cardflavor_ for corporations and
        // cardflavour_ for project cards, so Prefix() alone cannot build this key. Both spellings
        // are part of the lookup keys and must stay as they are in the localization data.
        return Color == ECardColor::Corporation ? "Corporation/cardflavor_" + GetCardNumber()
                                                : "Card/cardflavour_" + GetCardNumber();
    }
    void UpdateCardDataInfo(QV_CardDataInfo& info) const override;

    bool HasRequirements() const { return !Requirements.empty(); }
    // Resets the player's wild-tag pool, then asks every requirement in order, stopping at the first unmet.
    bool ValidateAllRequirements(IServicePlayerAction& service, int playerId) const;
    bool CanFulfillRequirements(IServicePlayerAction& service, int playerId) const;
    void DeleteAssets();

private:
    // Read from the colour on each call rather than stored, so the keys follow a later change of
    // Color.
    std::string Prefix() const { return Color == ECardColor::Corporation ? "Corporation" : "Card"; }
};

struct AIResourceBonus {
    static constexpr const char* ContentRecordName = "AIResourceBonus";
    EResourceType ResourceType = EResourceType::None;
    bool IsProduction = false;
    float BonusValue = 0.f;
};

// A corporation's identity comes from m_CorporationType. The type value, the card id and the
// colour are derived from it, not set independently.
class QV_CorporationData : public QV_CardData {
    SOLWEND_CONTENT_CLASS(QV_CorporationData)
    int CorporationTypeValue = 0;
    // The source of CorporationTypeValue and CardId. Code that changes it afterwards must run
    // OnContentLoaded again, or the two copies keep the old type and lookups by card id miss the
    // corporation.
    ECorporationType m_CorporationType = ECorporationType::None;
    std::string CorporationSprite;
    std::string CorporationCardLogo;
    std::string PlayerTabIcon;
    std::shared_ptr<ModifyResourceQuantityAction> StartMCAction;
    bool DisplayMode2 = false;
    CardEffectList Effects;
    std::shared_ptr<QV_CardAction> ForcedAction;
    std::vector<AIResourceBonus> ResourceAIBonuses;

    // Sets the colour only. The type is still None and the card id 0 until the type is assigned
    // and OnContentLoaded runs.
    QV_CorporationData() { Color = ECardColor::Corporation; }
    explicit QV_CorporationData(ECorporationType type);
    // The type fixes the number and the card id; the colour is Corporation whatever the file says.
    void OnContentLoaded() override
    {
        // Must come before the next line, which negates this value: type value 7 gives
        // CorporationTypeValue 7 and CardId -7.
        CorporationTypeValue = static_cast<int>(m_CorporationType);
        CardId = -CorporationTypeValue;
        Color = ECardColor::Corporation;
    }

    ECorporationType CorporationType() const { return m_CorporationType; }
    // Returns the same enum value as CorporationType(), not the negative card id.
    ECorporationType CorporationID() const { return m_CorporationType; }
    std::string GetCardNumber() const override;
    // The prefix is written out because a corporation's colour is fixed. It equals what
    // QV_ProjectCardData::Prefix returns for that colour, so a corporation and its project-card
    // view share keys as long as their card numbers agree.
    std::string GetNameLocalizationID() const override { return "Corporation/cardname_" + GetCardNumber(); }
    std::string GetDescriptionLocalizationID() const override
    {
        return "Corporation/carddescription_" + GetCardNumber();
    }
    std::string GetActionLocalizationID() const override { return "Corporation/cardaction_" + GetCardNumber(); }
    std::string GetEffectLocalizationID() const override { return "Corporation/cardeffect_" + GetCardNumber(); }
    std::string GetRequirementLocalizationID() const override
    {
        return "Corporation/cardrequirement_" + GetCardNumber();
    }
    std::string GetVictoryPointDescriptionLocalizationID() const override
    {
        return "Corporation/cardvpdescription_" + GetCardNumber();
    }
    std::string GetFlavourLocalizationID() const override { return "Corporation/cardflavor_" + GetCardNumber(); }

    // A corporation without a start action counts as starting with 0.
    int GetStartingMegaCredits() const { return StartMCAction ? StartMCAction->Parameters.Value : 0; }
    int CountEffects() const;
    ECorporationDeckId DeckId() const;
    // A project-card view of the corporation with card id c from the set; nothing for an unknown corporation.
    static std::shared_ptr<QV_ProjectCardData> ToCardData(const QV_CorporationDataSet& corporations,
                                                          int corporationCardId,
                                                          std::shared_ptr<QV_CardDataInfo>* info);
};

// The compact summary of a card for filters, searches and tooltips.
class QV_CardDataInfo {
public:
    QV_CardDataInfo() = default;
    // Neither copyable nor movable, since deleting the copy operations also suppresses the
    // implicit moves. An info holds its own listener token, which must not end up in two objects;
    // share it through a pointer, as QV_ProjectCardDataSet does.
    QV_CardDataInfo(const QV_CardDataInfo&) = delete;
    QV_CardDataInfo& operator=(const QV_CardDataInfo&) = delete;
    ~QV_CardDataInfo();

    int CardID = 0;
    // One value for the whole card, where QV_CardData keeps a vector of tags.
    ETagType Tags = ETagType::None;
    EResourceType Resources = EResourceType::None;
    EGlobalEffect GlobalEffects = EGlobalEffect::None;
    CardRequirementList Requirements;
    ECardColor Color = ECardColor::None;
    ECardEra Era = ECardEra::None;
    int ReplacedCardId = 0;

    // The search text, computed on first use and dropped when the language changes.
    const std::string& Text();
    // Tests whether a text is stored, not whether it has characters: a computed but empty text
    // still counts as computed. Asking does not trigger the computation.
    bool IsTextComputed() const { return m_Text.has_value(); }
    void SetTextSource(std::function<std::string()> source, std::shared_ptr<const void> keepAlive = nullptr);
    void AttachListeners();

private:
    std::function<std::string()> m_TextSource;
    // A shared_ptr to const void can own an object of any type and still destroys it correctly.
    // Holding it here keeps alive whatever the text source refers to without owning it.
    std::shared_ptr<const void> m_KeepAlive;
    // No value means not computed yet, which is different from an empty text.
    std::optional<std::string> m_Text;
    // Empty at construction, so an info can exist without a language subscription.
    std::optional<engine::EventToken> m_LanguageToken;
};

struct QV_CorporationStartingResource {
    int ResourceTypeValue = 0;
    int StartingProductionQuantity = 0;
    int StartingQuantity = 0;
    EResourceType ResourceType() const;
};

// The members have no default values, so set all four when creating one. Equality compares each
// component exactly, without tolerance: two colours that differ only by rounding are unequal.
struct CardColorRGBA {
    float r, g, b, a;
    bool operator==(const CardColorRGBA&) const = default;
};

struct CardUtils {
    // True when the action is an instance of the definition class of that kind, or derived from it.
    static bool IsActionOfType(const QV_CardAction* action, ECardAction type);
    static CardColorRGBA GetCardColor(ECardColor color);
};
