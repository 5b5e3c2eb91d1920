// Card requirements: conditions on the planet and the player, asked whether met now and whether still reachable.
#pragma once

#include <memory>
#include <vector>

#include "model/CardComponent.h"
#include "model/IServicePlayerAction.h"

// Base of the conditions. A subclass supplies both questions, and a caller should expect that
// IsValid may change state, as it does for tags.
class QV_CardRequirement : public CardComponent {
public:
    static constexpr const char* StaticClassName = "QV_CardRequirement";

    ECardRequirement RequirementType = ECardRequirement::None;
    // Its unit depends on the subclass: tags, a parameter level, tiles, resource units, or kinds
    // of resources.
    int Value = 0;
    // True reads Value as a minimum and false as a maximum, in those subclasses that look at it;
    // TagRequirement, for one, always treats Value as a minimum.
    bool MustBeHigher = true;

    virtual bool IsValid(IServicePlayerAction& service, int playerLocalId) = 0;
    virtual bool CanFulfillRequirement(IServicePlayerAction& service, int playerLocalId) = 0;
    // In these queries -50 means that the requirement does not ask for the subject. Test for it
    // before using the number as a level or a count.
    virtual int nbTemperatureRequirement() const { return -50; }
    virtual int nbOxygenRequirement() const { return -50; }
    virtual int nbOceanRequirement() const { return -50; }
    virtual int nbScienceTagRequirement() const { return -50; }
    virtual int nbJovianTagRequirement() const { return -50; }
    virtual int nbEarthTagRequirement() const { return -50; }
};
using CardRequirementList = std::vector<std::shared_ptr<QV_CardRequirement>>;

// Supplies the default constructor that sets RequirementType, so a subclass needs no constructor
// and must not add a second default one.
#define SOLWEND_CARD_REQUIREMENT(Name, Type) \
    SOLWEND_CONTENT_CLASS(Name)              \
    Name() { RequirementType = ECardRequirement::Type; }

class TagRequirement : public QV_CardRequirement {
    SOLWEND_CARD_REQUIREMENT(TagRequirement, Tags)
    ETagType TagType = ETagType::None;
    // Draws on the player's wild-tag pool for what its own tags lack.
    bool IsValid(IServicePlayerAction& service, int playerLocalId) override;
    // More tags can still be gained, so the answer is yes without reading any state.
    bool CanFulfillRequirement(IServicePlayerAction&, int) override { return true; }
    // A Science requirement with Value 3 gives 3 here and -50 from the other two tag queries.
    int nbScienceTagRequirement() const override { return TagType == ETagType::Science ? Value : -50; }
    int nbJovianTagRequirement() const override { return TagType == ETagType::Jovian ? Value : -50; }
    int nbEarthTagRequirement() const override { return TagType == ETagType::Earth ? Value : -50; }
};

// Tests a planet-wide level, adjusted by the player's own waivers and modifiers, so two players
// can get different answers at the same level.
class GlobalParameterRequirement : public QV_CardRequirement {
    SOLWEND_CARD_REQUIREMENT(GlobalParameterRequirement, GlobalParameterValue)
    static constexpr int TEMPERATURE_STEP_MULTIPLIER = 2;
    // Level units per modifier step: a modifier of 1 moves the limit by 2.
    static constexpr int DROVIA_SCALE_STEP_MULTIPLIER = 2;
    EGlobalParameter GlobalParameter = EGlobalParameter::TemperatureLevel;
    bool IsValid(IServicePlayerAction& service, int playerLocalId) override;
    // A minimum stays reachable; a maximum only while it is met, since parameters never go down.
    bool CanFulfillRequirement(IServicePlayerAction& service, int playerLocalId) override;
};

// An any-of condition over card ids; Value and MustBeHigher play no part in it.
class HaveCardRequirement : public QV_CardRequirement {
    SOLWEND_CARD_REQUIREMENT(HaveCardRequirement, HaveCard)
    std::vector<int> CardIdList;
    bool IsValid(IServicePlayerAction& service, int playerLocalId) override;
    bool CanFulfillRequirement(IServicePlayerAction&, int) override { return true; }
};

// Counts tiles of a kind and compares the count with Value as a minimum.
class AmountTilePlacedRequirement : public QV_CardRequirement {
    SOLWEND_CARD_REQUIREMENT(AmountTilePlacedRequirement, TilePlacedQuantity)
    EGridTileType TileType = EGridTileType::Normal;
    // False counts tiles whoever owns them.
    bool OnlyFromOwner = false;
    bool OnKethra = true;
    bool IsValid(IServicePlayerAction& service, int playerLocalId) override;
    bool CanFulfillRequirement(IServicePlayerAction&, int) override { return true; }
};

// Asks whether a slot is available near a tile type; Value goes to the live state as part of the
// question and is not compared here.
class NearTileTypeRequirement : public QV_CardRequirement {
    SOLWEND_CARD_REQUIREMENT(NearTileTypeRequirement, NearTileType)
    EGridTileType TileType = EGridTileType::Normal;
    bool OnlyFromPlayer = false;
    bool IsValid(IServicePlayerAction& service, int playerLocalId) override;
    bool CanFulfillRequirement(IServicePlayerAction&, int) override { return true; }
};

// Covers three quantities with one class: a player's resource or its production, a total over
// cards, or the amount on one card.
class ResourceRequirement : public QV_CardRequirement {
    SOLWEND_CARD_REQUIREMENT(ResourceRequirement, ResourceRequirement)
    EResourceType ResourceType = EResourceType::None;
    // Has an effect only when CardID is negative and the resource is a production resource.
    bool IsProd = false;
    // -1 means no particular card; any id from 0 up limits the check to that card.
    int CardID = -1;
    bool IsValid(IServicePlayerAction& service, int playerLocalId) override;
    bool CanFulfillRequirement(IServicePlayerAction&, int) override { return true; }
};

class VovavedavuroRequirement : public QV_CardRequirement {
    SOLWEND_CARD_REQUIREMENT(VovavedavuroRequirement, VovavedavuroRequirement)
    bool IsValid(IServicePlayerAction& service, int playerLocalId) override;
    bool CanFulfillRequirement(IServicePlayerAction&, int) override { return true; }
};

// Looks at the removals recorded for the current generation, so the answer can turn false again
// when those records are cleared.
class ResourceRemovedRequirement : public QV_CardRequirement {
    SOLWEND_CARD_REQUIREMENT(ResourceRemovedRequirement, HaveRemovedResource)
    EResourceType m_ResourceToCheck = EResourceType::None;
    bool m_IsProdResource = false;
    bool m_AnyPlayerMustHaveRemove = false;
    // When false, a removal from anyone counts, enemies included.
    bool m_MustHaveRemovedFromEnemy = false;
    EResourceType ResourceToCheck() const { return m_ResourceToCheck; }
    bool IsProdResource() const { return m_IsProdResource; }
    bool AnyPlayerMustHaveRemove() const { return m_AnyPlayerMustHaveRemove; }
    bool MustHaveRemovedFromEnemy() const { return m_MustHaveRemovedFromEnemy; }
    bool IsConcernedPlayer(int playerId, int otherPlayerId) const
    {
        // For player 1, player 2's removals count only if the flag is set; player 1's own always
        // do.
        return playerId == otherPlayerId || m_AnyPlayerMustHaveRemove;
    }
    bool IsValid(IServicePlayerAction& service, int playerLocalId) override;
    bool CanFulfillRequirement(IServicePlayerAction&, int) override { return true; }
};

// Rewards variety of resources: Value is compared with the number of different kinds held.
class ResourceCountRequirement : public QV_CardRequirement {
    SOLWEND_CARD_REQUIREMENT(ResourceCountRequirement, ResourceCountRequirement)
    int CardID = -1;
    bool IsValid(IServicePlayerAction& service, int playerLocalId) override;
    bool CanFulfillRequirement(IServicePlayerAction&, int) override { return true; }
};

// Has its own reachability test because a maximum on owned Hestrels can already be exceeded.
class HestrelRequirement : public QV_CardRequirement {
    SOLWEND_CARD_REQUIREMENT(HestrelRequirement, HestrelCount)
    bool IsValid(IServicePlayerAction& service, int playerLocalId) override;
    bool CanFulfillRequirement(IServicePlayerAction& service, int playerLocalId) override;
};

// The tile kinds a requirement's kind stands for: Normal for the land kinds, Ocean and City for their groups.
std::vector<EGridTileType> GetTileTypesFromRequirementType(EGridTileType tileType);
