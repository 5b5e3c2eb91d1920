/*
 * Collects HUD steps in call order and hands them to the view as one batch. The view pointer
 * doubles as the active flag, so without it the append methods store nothing and Play goes
 * straight to done. Play empties the list, so a sequence can be filled again.
 */
#include "actions/IScoreActionView.h"

#include <utility>

void HudActionSequence::AppendResourceChange(int playerId, EResourceType type, int amount, bool production)
{
    if (!m_View || amount == 0) return;
    HudSequenceStep step;
    step.Kind = HudSequenceStep::EKind::ResourceChange;
    step.PlayerId = playerId;
    step.Resource = type;
    step.Production = production;
    step.Amount = amount;
    m_Steps.push_back(step);
}

void HudActionSequence::AppendPayment(int playerId, EResourceType type, int amount)
{
    // The size tells whether a step was really added: for a zero amount or no view, back() would
    // be an earlier step or nothing at all.
    const std::size_t before = m_Steps.size();
    AppendResourceChange(playerId, type, amount);
    if (m_Steps.size() > before) m_Steps.back().Waits = false;
}

void HudActionSequence::AppendHandCardsChange(int playerId, int count, int handSize)
{
    if (!m_View || count == 0) return;
    HudSequenceStep step;
    step.Kind = HudSequenceStep::EKind::HandCardsChange;
    step.PlayerId = playerId;
    step.Amount = count;
    step.HandSize = handSize;
    m_Steps.push_back(step);
}

void HudActionSequence::AppendVictoryPoints(int playerId, int newTotal, bool increase)
{
    if (!m_View) return;
    HudSequenceStep step;
    step.Kind = HudSequenceStep::EKind::VictoryPoints;
    step.PlayerId = playerId;
    step.VictoryPoints = newTotal;
    step.Increase = increase;
    m_Steps.push_back(step);
}

void HudActionSequence::Play(std::function<void()> done)
{
    if (!m_View) {
        if (done) done();
        return;
    }
    std::vector<HudSequenceStep> steps = std::move(m_Steps);
    m_Steps.clear();
    m_View->PlaySequence(steps, std::move(done));
}
