/*
 * Walks the actions and effects of one authored card and appends a ContentDiagnostic for each
 * value that breaks a rule. CheckCardValueRules picks the lists that the card's class has and
 * gives them to a CardValueChecker. Check handles one action and CheckEffect one effect; both pass
 * nested lists on to CheckList, so the walk goes depth first while the path string grows to name
 * the spot. The card is only read, and a problem does not end the walk, so one pass can report
 * several.
 */
#include "model/CardValueRules.h"

#include <string>

#include "model/ContentRegistry.h"
#include "model/QV_CardAction.h"
#include "model/QV_CardData.h"
#include "model/QV_CardEffect.h"
#include "model/QV_EnumNames.h"

namespace {

// Holds references to the card and to the caller's list, so a checker must not outlive either.
class CardValueChecker {
public:
    CardValueChecker(const QV_CardData& card, std::vector<ContentDiagnostic>& problems)
        : m_Card(card), m_Problems(problems)
    {}

    void CheckList(const CardActionList& actions, const std::string& path)
    {
        // Empty entries are skipped without a report but still count in the index, so a path keeps
        // the position in the list: after an empty first entry, the next is "$.Actions[1]".
        for (std::size_t i = 0; i < actions.size(); ++i)
            if (actions[i]) Check(*actions[i], path + "[" + std::to_string(i) + "]");
    }

    void CheckAction(const QV_CardAction& action, const std::string& path) { Check(action, path); }

    void CheckEffect(const QV_CardEffect& effect, const std::string& path)
    {
        // These tests are separate rather than an else chain, so an effect that matches more than
        // one of the classes gets every matching check.
        if (auto* tags = dynamic_cast<const GainOnTagEffect*>(&effect); tags && tags->RequiredTagCountForEffect < 1)
            Report(path + ".RequiredTagCountForEffect", "at least one tag must be required");
        if (auto* gain = dynamic_cast<const GainOnEffect*>(&effect))
            CheckList(gain->GainedActions, path + ".GainedActions");
        // A list of effects may hold further lists; the recursion then gives paths such as
        // "$.Effects[0].Effects[2]".
        if (auto* list = dynamic_cast<const EffectsListEffect*>(&effect))
            for (std::size_t i = 0; i < list->Effects.size(); ++i)
                if (list->Effects[i]) CheckEffect(*list->Effects[i], path + ".Effects[" + std::to_string(i) + "]");
    }

private:
    void Report(const std::string& path, const std::string& message)
    {
        m_Problems.push_back({m_Card.ContentPath, path, message});
    }

    void CheckMultiplier(const ResourceActionParameters& parameters, const std::string& path)
    {
        if (!parameters.MultiplierParameter) return;
        const MultiplierParameter& multiplier = *parameters.MultiplierParameter;
        const std::string at = path + ".Parameters.MultiplierParameter";
        // Reported at the multiplier as a whole, while the two checks below name the field at
        // fault.
        if (multiplier.m_QuantityPerMultiplier <= 0) Report(at, "the quantity per multiplier must be above 0");
        if (multiplier.m_SourceType == EMultiplierSourceType::None)
            Report(at + ".m_SourceType", "a multiplier needs a source to count");
        // The target card is judged only when the source is ResourceOnCard; with any other source
        // its value is not looked at.
        if (multiplier.m_SourceType == EMultiplierSourceType::ResourceOnCard &&
            multiplier.m_TargetCard != ECardResourceTarget::ThisCard &&
            multiplier.m_TargetCard != ECardResourceTarget::AnyOfYourCard)
            Report(at + ".m_TargetCard", "resources on cards are counted on this card or on any of yours, not on " +
                                             EnumName(multiplier.m_TargetCard));
    }

    // A card resource put on the card itself needs a card that holds that resource.
    void CheckHeldResource(const ResourceActionParameters& parameters, const std::string& path)
    {
        // Everything the rule does not cover returns here. For a card resource aimed at ThisCard,
        // a Value of 2 goes on to the check, while 0 or -2 returns.
        const EResourceType type = parameters.ResourceType;
        if (parameters.IsProduction || parameters.Value <= 0 || !IsCardResource(type) ||
            type == EResourceType::WildCard || parameters.CardResourceTarget != ECardResourceTarget::ThisCard)
            return;
        // Holding some resource is not enough: the held type must be the one the action adds.
        if (!m_Card.CanHoldResource || m_Card.HeldResource != type)
            Report(path + ".Parameters.ResourceType",
                   "the card puts " + EnumName(type) + " on itself but holds no such resource");
    }

    // A tag-count action gives resources, cards or rating; any other gained action is left out when it runs.
    void CheckTagGains(const CardActionList& actions, const std::string& path)
    {
        for (std::size_t i = 0; i < actions.size(); ++i) {
            if (!actions[i]) continue;
            // Judged by the ActionType value, not by the class as in Check, and only for the
            // direct entries of the list.
            const ECardAction type = actions[i]->ActionType;
            if (type != ECardAction::ModifyResourceQuantity && type != ECardAction::DrawCard &&
                type != ECardAction::IncreaseVovavedavuroRating)
                Report(path + "[" + std::to_string(i) + "]",
                       "a tag gain gives resources, cards or rating, not " + EnumName(type));
        }
    }

    void Check(const QV_CardAction& action, const std::string& path)
    {
        // The first matching class wins, so if one of these classes derives from another, the
        // derived one has to be tested first. An action of no class named here passes without a
        // report.
        if (auto* steal = dynamic_cast<const StealResourceAction*>(&action)) {
            // A value of 0 passes; 1 and above is reported.
            if (steal->Value > 0)
                Report(path + ".Value", "a steal takes from its victim: the value must be negative, not " +
                                            std::to_string(steal->Value));
        } else if (auto* change = dynamic_cast<const ModifyResourceQuantityAction*>(&action)) {
            CheckMultiplier(change->Parameters, path);
            CheckHeldResource(change->Parameters, path);
        } else if (auto* tags = dynamic_cast<const GainOnTagAction*>(&action)) {
            if (tags->RequiredTagCountForAction < 1)
                Report(path + ".RequiredTagCountForAction", "at least one tag must be required");
            // The first call judges which kinds of action are gained, the second their values and
            // nested lists, so one entry can be reported by both.
            CheckTagGains(tags->GainedActions, path + ".GainedActions");
            CheckList(tags->GainedActions, path + ".GainedActions");
        } else if (auto* choice = dynamic_cast<const ActionChoiceAction*>(&action)) {
            CheckList(choice->ChoiceActions, path + ".ChoiceActions");
        } else if (auto* spend = dynamic_cast<const SpendToGainAction*>(&action)) {
            CheckList(spend->SpendingActions, path + ".SpendingActions");
            CheckList(spend->ResultingActions, path + ".ResultingActions");
        } else if (auto* discard = dynamic_cast<const DiscardCardFromHandAction*>(&action)) {
            CheckList(discard->GainedActions, path + ".GainedActions");
        } else if (auto* list = dynamic_cast<const ActionsListAction*>(&action)) {
            CheckList(list->Actions, path + ".Actions");
        }
    }

    const QV_CardData& m_Card;
    std::vector<ContentDiagnostic>& m_Problems;
};

}  // namespace

void CheckCardValueRules(const QV_CardData& card, std::vector<ContentDiagnostic>& problems)
{
    CardValueChecker checker(card, problems);
    checker.CheckList(card.Actions, "$.Actions");
    // Stays null for a card that is neither a project nor a corporation; such a card has only its
    // Actions checked.
    const CardEffectList* effects = nullptr;
    std::string effectsField;
    if (auto* project = dynamic_cast<const QV_ProjectCardData*>(&card)) {
        effects = &project->PassiveEffects;
        effectsField = "$.PassiveEffects";
    } else if (auto* corporation = dynamic_cast<const QV_CorporationData*>(&card)) {
        effects = &corporation->Effects;
        effectsField = "$.Effects";
        // A single optional action rather than a list, so its path has no index.
        if (corporation->ForcedAction) checker.CheckAction(*corporation->ForcedAction, "$.ForcedAction");
    }
    if (!effects) return;
    for (std::size_t i = 0; i < effects->size(); ++i)
        if ((*effects)[i]) checker.CheckEffect(*(*effects)[i], effectsField + "[" + std::to_string(i) + "]");
}
