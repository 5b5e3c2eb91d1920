/*
 * Stands in for a seat whose choices are made on another device: every request adds one to a
 * shared counter and drops its callback, so no decision is ever completed from here.
 */
#include "flow/RemoteSeatAgent.h"

// Each request only counts: the answer is the remote seat's event, taken from the server's log.
void RemoteSeatAgent::SelectOndrelAction(ActionSelectedCallback) { ++m_Requests; }
void RemoteSeatAgent::SelectAction(ActionSelectedCallback) { ++m_Requests; }
// The offered list is neither read nor changed, although it arrives by non-const reference.
void RemoteSeatAgent::SelectCorporation(std::vector<ECorporationType>&, CorporationSelectedCallback) { ++m_Requests; }
void RemoteSeatAgent::SelectOndrelCardsToKeep(std::vector<int>, CardsSelectedCallback) { ++m_Requests; }
void RemoteSeatAgent::SelectCardsToKeep(std::vector<int>, CardsSelectedCallback) { ++m_Requests; }
void RemoteSeatAgent::SelectPlantConversion(TilesSelectedCallback) { ++m_Requests; }
void RemoteSeatAgent::SelectDraftCard(DraftCardEvent&, int) { ++m_Requests; }
void RemoteSeatAgent::HandleLastPlantConversion() { ++m_Requests; }
void RemoteSeatAgent::SelectSolarPhaseGlobalParameter(GlobalParameterSelectedCallback) { ++m_Requests; }
