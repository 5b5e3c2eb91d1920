#!/usr/bin/env python3
"""Writes the game-flow state graph under assets/flow/ (one JSON asset per state).

The graph serves every variant, expansion mix and seat count: the choices are made by conditions at run time.
Run from the repository root: python3 tools/flow-graph/make_flow_graph.py
With --check it writes nothing and tells (exit status 1) where the tree's graph differs from what it would write.
"""
import json
import os
import shutil
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
OUT = os.path.join(ROOT, "assets", "flow")

assets = {}


def asset(path, cls, **fields):
    full = "flow/" + path + ".json"
    if full in assets:
        raise SystemExit("duplicate asset " + full)
    data = {"$type": cls}
    data.update(fields)
    assets[full] = data
    return full


# ---- conditions and transitions (nested components) ----

def C(cls, **fields):
    data = {"$type": cls}
    data.update(fields)
    return data


def Not(c):
    return C("NotCondition", Condition=c)


def And(*cs):
    return C("AndCondition", Conditions=list(cs))


def Or(*cs):
    return C("OrCondition", Conditions=list(cs))


def Status(*flags):
    return C("CheckProvidedEventStatusCondition", m_StatusToCheck=list(flags))


def Handled():
    return Not(Status("ToHandle"))


def Extension(name):
    return C("CheckIfExtensionIsUsedCondition", m_ExtensionToCheck=name)


def Variant(name):
    return C("CheckGameVariant", m_VariantToCheck=name)


PENDING = C("HasPendingEventCondition")


def T(frm, to, *conds):
    return {"$type": "SimpleStateTransition", "AllowedPreviousStates": frm if isinstance(frm, list) else [frm],
            "m_NextState": to, "Conditions": list(conds)}


def IfElse(frm, if_state, else_state, *conds):
    return {"$type": "IfElseTransition", "AllowedPreviousStates": frm if isinstance(frm, list) else [frm],
            "IfState": if_state, "ElseState": else_state, "Conditions": list(conds)}


def Route(frm, handlers, *conds):
    return {"$type": "ToHandleTransition", "AllowedPreviousStates": frm if isinstance(frm, list) else [frm],
            "EventHandlerStates": handlers, "Conditions": list(conds)}


class Phase:
    """Builds one machine: states in order (the first is the start state) and transitions in priority order."""

    def __init__(self, path, cls, **fields):
        self.path, self.cls, self.fields = path, cls, fields
        self.states, self.transitions, self.additional = [], [], []

    def state(self, name, cls, **fields):
        p = asset(self.path + "/" + name, cls, **fields)
        self.states.append(p)
        return p

    def add(self, state_path):
        self.states.append(state_path)
        return state_path

    def go(self, *transitions):
        self.transitions.extend(transitions)

    def done(self):
        return asset(self.path, self.cls, States=self.states, Transitions=self.transitions,
                     AdditionalConditions=self.additional, **self.fields)


def request_machine(phase, name, request_cls, player_request="CurrentPlayerRequestState", **fields):
    """A player-request machine around one request; returns its path."""
    inner = Phase(phase.path + "/" + name, player_request)
    inner.state("Request", request_cls, **fields)
    return phase.add(inner.done())


def decision(phase, name, entry, request, done_condition, handlers, after, mark=("ToSave", "ToHandle")):
    """One decision of a seat. From `entry` the log's next event not yet handled is taken (a reload, events from
    the server); when there is none the request asks. A requested event is marked, saved and routed to its
    handler; a logged one is routed at once. Once handled the phase goes to `after`."""
    pending = phase.state(name + "Pending", "SetUnhandledPendingEventToHandleState")
    mark_state = phase.state(name + "Mark", "SetProvidedEventStatusState", m_StatusToSet=list(mark)) if mark else None
    save = phase.state(name + "Save", "SaveEventState")
    phase.go(T(entry, pending, PENDING), T(entry, request, Not(PENDING)),
             Route(pending, handlers, Status("ToHandle")), T(pending, request, Not(Status("ToHandle"))))
    if mark_state:
        phase.go(T(request, mark_state, done_condition), T(mark_state, save))
    else:
        phase.go(T(request, save, done_condition))
    phase.go(Route(save, handlers))
    phase.go(T(handlers, after, Handled()))
    return pending, save


def hand_over(phase, name, entry, after, creator="ReorderState", handler=None):
    """A hand-over to the next seat: the log's next event when there is one, else created, saved and handled."""
    handler = handler or phase.state(name + "Handle", "HandlePlayerChangeState")
    pending = phase.state(name + "Pending", "SetUnhandledPendingEventToHandleState")
    create = phase.state(name + "Create", creator)
    mark = phase.state(name + "Mark", "SetProvidedEventStatusState", m_StatusToSet=["ToHandle"])
    save = phase.state(name + "Save", "SaveEventState")
    # A table only watched here makes no hand-over of its own: the players' log brings it.
    own = [Not(C("IsTableWatchedOnlyCondition"))] if creator == "ReorderState" else []
    phase.go(T(entry, pending, PENDING), T(entry, create, Not(PENDING), *own),
             Route(pending, [handler], Status("ToHandle")), T(pending, create, Not(Status("ToHandle")), *own),
             T(create, mark), T(mark, save), Route(save, [handler]), T(handler, after, Handled()))
    return handler


def EndMultiTurn(cls, both=True):
    flags = ["HasSentGenericEvent", "HasSentPlayerChange"] if both else ["HasSentGenericEvent"]
    return C(cls, m_RequiredStatus=flags)


# ---------------------------------------------------------------- phases

def player_color_setup():
    p = Phase("PlayerColorSetup", "QV_Phase", m_PhaseID="PlayerColorSetup")
    reset = p.state("ResetEvent", "ResetProvidedEventState")
    colors = p.state("SetupColor", "SetupColorState")
    p.go(T(reset, colors))
    return p.done()


def player_asks(path):
    """The take-back steps of one seat's opening choice: each step's request, then its part handled at once (which
    moves the steps on); a step taken back returns to its request once its choice is erased. The cards bought end
    the choice."""
    m = Phase(path, "HandlePlayerAsksState")
    entry = m.state("Entry", "SimpleState")
    corp = m.state("Corporation", "RequestStartingCorporationEventState")
    corp_handle = m.state("HandleCorporation", "HandleStartingCorporationEventState")
    hestrels = m.state("Hestrels", "RequestSelectHestrelsTilesEventState", m_AmountHestrelsTilesToSelect=3)
    hestrels_handle = m.state("HandleHestrels", "HandleSelectHestrelsTilesEventState")
    ondrel = m.state("OndrelCards", "RequestSelectOndrelCardsEventState")
    ondrel_handle = m.state("HandleOndrelCards", "HandleSelectOndrelCardsEventState")
    research = m.state("Research", "RequestSelectResearchCardsEventState")

    def step(name):
        return C("CheckPlayerAsksStep", m_PlayerAsksStateToCheck=name)

    m.go(T(entry, corp, step("Corporations")),
         T(corp, corp_handle, C("StartingCorporationEventInputDoneCondition")),
         T(hestrels, hestrels_handle, C("SelectHestrelsTilesEventInputDoneCondition")),
         T(ondrel, ondrel_handle, C("SelectOndrelCardsEventInputDoneCondition")),
         T([corp_handle], hestrels, step("HestrelsTiles")),
         T([corp_handle, hestrels_handle], ondrel, step("OndrelCards")),
         T([corp_handle, hestrels_handle, ondrel_handle], research, step("ResearchCards")),
         T([hestrels, ondrel, research], corp, step("Corporations"), C("HasPlayerRevertedCorporation")),
         T([ondrel, research], hestrels, step("HestrelsTiles"), C("HasPlayerRevertedHestrelsTiles")),
         T([research], ondrel, step("OndrelCards"), C("HasPlayerRevertedOndrelCards")))
    return m.done()


def player_setup():
    p = Phase("PlayerSetup", "QV_Phase", m_PhaseID="PlayerSetup")
    corporations = p.state("DealCorporations", "InitAvailableCorporationsState")
    ondrel = p.state("DealOndrelCards", "InitAvailableOndrelCardsState")
    cards = p.state("DealCards", "InitAvailableCardsState", m_isDrawingForNewGen=False)
    nxt = p.state("Next", "SimpleState")
    # The opening choice of one seat, its parts asked one after another. This device's human makes it through
    # the take-back steps, each part applied as it is chosen and open to a change until the cards are bought.
    starting = Phase(p.path + "/StartingCardRequest", "CurrentPlayerRequestState")
    start = Phase(starting.path + "/StartingCard", "RequestStartingCardEventState")
    choose = start.state("Choose", "SimpleState")
    corp = start.state("Corporation", "RequestStartingCorporationEventState")
    ondrel_cards = start.state("OndrelCards", "RequestSelectOndrelCardsEventState")
    research = start.state("Research", "RequestSelectResearchCardsEventState")
    hestrels = start.state("Hestrels", "RequestSelectHestrelsTilesEventState", m_AmountHestrelsTilesToSelect=3)
    takeback = start.add(player_asks(start.path + "/PlayerAsks"))
    human = Not(C("IsCurrentPlayerOpponent"))
    solo_hestrels = And(Extension("Hestrels"), Variant("SoloMode"))
    start.go(IfElse(choose, takeback, corp, human),
             T(corp, ondrel_cards, C("StartingCorporationEventInputDoneCondition"), Extension("Ondrel")),
             T(corp, research, C("StartingCorporationEventInputDoneCondition"), Not(Extension("Ondrel"))),
             T(ondrel_cards, research, C("SelectOndrelCardsEventInputDoneCondition")),
             T(research, hestrels, C("SelectResearchCardsEventInputDoneCondition"), solo_hestrels))
    starting.add(start.done())
    request = p.add(starting.done())
    parts_done = Or(And(C("SelectResearchCardsEventInputDoneCondition"), Or(Not(solo_hestrels), human)),
                    And(C("SelectHestrelsTilesEventInputDoneCondition"), Not(human)))
    handle = p.state("HandleStartingCard", "HandleStartingCardEventState")
    after = p.state("AfterStartingCard", "SimpleState")
    decision(p, "StartingCard", nxt, request, parts_done, [handle], after)
    turned = p.state("AfterHandOver", "SimpleState")
    hand_over(p, "HandOver", after, turned)
    corporations_setup = p.state("CorporationSetup", "PlayerSetupCorporationPassiveEffectsState")
    done = EndMultiTurn("EndPlayerSetupPhaseCondition")
    p.go(IfElse(corporations, ondrel, cards, Extension("Ondrel")), T(ondrel, cards), T(cards, nxt),
         T(turned, corporations_setup, done), T(turned, nxt, Not(done)))
    return p.done()


def give_redere():
    p = Phase("GiveRedereEffect", "GiveRedereEffectPhase", m_PhaseID="GiveRedereEffect")
    nxt = p.state("Next", "SimpleState")
    give = p.state("GivePublicEffect", "GiveRedereEffectState")
    request = p.state("Reward", "RequestGiveRedereEffectInputState")
    handle = p.state("HandleReward", "HandleGiveRedereEffectEventState")
    after = p.state("AfterReward", "SimpleState")
    pending = p.state("RewardPending", "SetUnhandledPendingEventToHandleState")
    mark = p.state("RewardMark", "SetProvidedEventStatusState", m_StatusToSet=["ToHandle"])
    save = p.state("RewardSave", "SaveEventState")
    p.go(T(nxt, pending, PENDING), T(nxt, give, Not(PENDING)), T(give, request),
         T(request, mark, C("GiveRedereEffectInputDoneCondition")), T(mark, save),
         Route(save, [handle]), Route(pending, [handle], Status("ToHandle")),
         T(pending, give, Not(Status("ToHandle"))), T(handle, after, Handled()))
    turned = p.state("AfterHandOver", "SimpleState")
    hand_over(p, "HandOver", after, turned, creator="EndGiveRedereEffectState")
    last = p.state("LastPlayer", "LastPlayerHandleGiveRedereEffectState")
    p.go(T(turned, last), T(last, nxt))
    return p.done()


def research_phase():
    p = Phase("Research", "QV_Phase", m_PhaseID="Research")
    start = p.state("Start", "SimpleState")
    deal = p.state("DealCards", "InitAvailableCardsState", m_isDrawingForNewGen=True)
    skip = p.state("SkipResearch", "SkipResearchState")
    nxt = p.state("Next", "SimpleState")
    p.go(T(start, deal, C("HasEnoughCardsToResearch")), T(start, skip), T(skip, nxt))
    request = request_machine(p, "ResearchRequest", "RequestSelectResearchCardsEventState")
    handle = p.state("HandleResearch", "HandleSelectResearchCardsEventState")
    after = p.state("AfterResearch", "SimpleState")
    decision(p, "Research", nxt, request, C("SelectResearchCardsEventInputDoneCondition"), [handle], after)
    turned = p.state("AfterHandOver", "SimpleState")
    hand_over(p, "HandOver", after, turned)
    p.go(T(deal, nxt), T(turned, nxt))
    return p.done()


def draft_research_phase():
    """Draft: rounds in which every seat picks one card of those passed to it, the rest passing on; each round is a
    phase of its own so that its end counts start afresh. Then every seat buys among its picks."""
    p = Phase("DraftResearch", "QV_Phase", m_PhaseID="DraftResearch")
    start = p.state("Start", "SimpleState")
    deal = p.state("DealCards", "InitAvailableCardsState", m_isDrawingForNewGen=True)
    skip = p.state("SkipResearch", "SkipResearchState")
    init = p.state("InitDraft", "InitDraftCardState")
    round_ = Phase(p.path + "/DraftRound", "QV_Phase", m_PhaseID="SubDraftResearch")
    nxt = round_.state("NextPick", "SimpleState")
    request = request_machine(round_, "DraftRequest", "RequestDraftCardEventState", m_CardCountToSelect=1)
    handle = round_.state("HandlePick", "HandleDraftCardEventState")
    after = round_.state("AfterPick", "SimpleState")
    decision(round_, "Pick", nxt, request, C("DraftCardEventInputDoneCondition"), [handle], after)
    turned = round_.state("AfterPickHandOver", "SimpleState")
    hand_over(round_, "PickHandOver", after, turned)
    round_.go(T(turned, nxt))
    round_path = p.add(round_.done())
    rotate = p.state("Rotate", "RotateRemainingDraftCardsState")
    drafted = p.state("SetDrafted", "SetDraftedCardsAsAvailableState")
    buy_next = p.state("NextBuy", "SimpleState")
    buy = request_machine(p, "BuyRequest", "RequestSelectResearchCardsEventState")
    buy_handle = p.state("HandleBuy", "HandleSelectResearchCardsEventState")
    buy_after = p.state("AfterBuy", "SimpleState")
    decision(p, "Buy", buy_next, buy, C("SelectResearchCardsEventInputDoneCondition"), [buy_handle], buy_after)
    buy_turned = p.state("AfterBuyHandOver", "SimpleState")
    hand_over(p, "BuyHandOver", buy_after, buy_turned)
    draft_done = C("EndDraftPhaseCondition", m_RequiredStatus=["HasSentGenericEvent", "HasSentPlayerChange"],
                   m_InitAvailableCardsState=deal)
    p.go(T(start, deal, C("HasEnoughCardsToResearch")), T(start, skip), T(skip, buy_next), T(deal, init),
         T(init, round_path),
         T(round_path, drafted, draft_done), T(round_path, rotate, EndMultiTurn("EndSubDraftPhaseCondition")),
         T(rotate, round_path), T(drafted, buy_next), T(buy_turned, buy_next))
    return p.done()


def action_loop(p, request_cls, request_name):
    """The turns of the action or Ondrel phase: actions until the seat ends its turn, then the hand-over to the
    next seat that has not passed; sub-actions of other seats answered in between. Online, the seat play commits
    the moves, outside the graph."""
    nxt = p.state("Next", "SimpleState")
    request = request_machine(p, request_name, request_cls)
    handle_action = p.state("HandleAction", "HandleGameActionEventState")
    handle_change = p.state("HandlePlayerChange", "HandlePlayerChangeState")
    handled = p.state("Handled", "SimpleState")
    decision(p, "Action", nxt, request, C("GameActionEventInputDoneCondition"), [handle_action, handle_change], handled)
    after = p.state("AfterHandle", "SimpleState")
    p.go(T(handled, after))
    sub = request_machine(p, "SubActionRequest", "RequestPlayerChangeSubActionState")
    sub_mark = p.state("SubActionMark", "SetProvidedEventStatusState", m_StatusToSet=["ToSave", "ToHandle"])
    sub_save = p.state("SubActionSave", "SaveEventState")
    change = request_machine(p, "HandOverRequest", "RequestActionPlayerChangeState")
    change_mark = p.state("HandOverMark", "SetProvidedEventStatusState", m_StatusToSet=["ToSave", "ToHandle"])
    change_save = p.state("HandOverSave", "SaveEventState")
    change_pending = p.state("HandOverPending", "SetUnhandledPendingEventToHandleState")
    p.go(T(after, nxt, C("IsProvidedEventPlayerChange")),
         T(after, change_pending, PENDING, C("ActionEndTurnEventCondition")),
         T(after, change, C("ActionEndTurnEventCondition")),
         T(after, sub, C("NeedSubActionHandlingCondition"), Not(PENDING)),
         T(after, nxt),
         T(sub, sub_mark, C("PlayerChangeInputDoneCondition")), T(sub_mark, sub_save),
         Route(sub_save, [handle_change]),
         T(change, change_mark, C("PlayerChangeInputDoneCondition")), T(change_mark, change_save),
         Route(change_save, [handle_change]),
         Route(change_pending, [handle_change], Status("ToHandle")),
         T(change_pending, change, Not(Status("ToHandle"))))
    return p


def ondrel_phase():
    p = Phase("Ondrel", "QV_Phase", m_PhaseID="Ondrel")
    action_loop(p, "RequestOndrelActionEventState", "OndrelRequest")
    return p.done()


def action_phase():
    p = Phase("Action", "ActionPhase", m_PhaseID="Action")
    action_loop(p, "RequestGameActionEventState", "ActionRequest")
    return p.done()


def solar_phase():
    """The Hestrels step first (when used), then the second planet's step when the solar phase registered it: with
    the Hestrels step done the phase is over exactly when no Drovia step was registered."""
    p = Phase("Solar", "SolarPhase", m_PhaseID="Solar")
    choose = p.state("Choose", "SimpleState")
    drovia = Phase(p.path + "/DroviaSolar", "DroviaSolarPhase", m_PhaseID="Solar")
    callout = drovia.state("Callout", "DroviaSolarPhaseCalloutState")
    nxt = drovia.state("Next", "SimpleState")
    request = drovia.state("Choice", "RequestDroviaSolarPhaseInputState")
    handle = drovia.state("HandleChoice", "HandleDroviaSolarPhaseEventState")
    finished = drovia.state("Finished", "SimpleState")
    decision(drovia, "Choice", nxt, request, C("DroviaSolarPhaseInputDoneCondition"), [handle], finished,
             mark=("ToHandle",))
    drovia.go(T(callout, nxt, C("IsCalloutFinished")))
    drovia_path = drovia.done()
    # Only games with Hestrel tiles enter this machine, so its step condition always has its entry.
    steps = Phase(p.path + "/HestrelsThenDrovia", "QV_StateMachine")
    hestrels = steps.state("HestrelsSolar", "HestrelsSolarPhase", m_PhaseID="Solar")
    steps.add(drovia_path)
    steps.go(T(hestrels, drovia_path, C("IsExtensionSolarPhaseCompletedCondition", m_ExtensionToCheck="Hestrels"),
               Not(C("EndSolarPhaseCondition"))))
    steps_path = p.add(steps.done())
    p.add(drovia_path)
    end = p.state("End", "SimpleState")
    all_done = C("EndSolarPhaseCondition")
    p.go(T(choose, end, all_done),
         T(choose, steps_path, Extension("Hestrels")),
         T(choose, drovia_path),
         T([steps_path, drovia_path], end, all_done))
    return p.done()


def player_order_phase():
    p = Phase("PlayerOrder", "PlayerOrderPhase", m_PhaseID="PlayerOrder")
    wait = p.state("WaitReady", "SimpleState")
    nxt = p.state("Next", "SimpleState")
    # Hand the turn round to the generation's first seat, then to the next generation's opener.
    turned = p.state("AfterHandOver", "SimpleState")
    hand_over(p, "Round", nxt, turned)
    request = request_machine(p, "OrderRequest", "RequestPlayerChangeState", player_request="LocalPlayerRequestState")
    handle = p.state("HandleOrder", "PlayerOrderHandlePlayerChangeState")
    done = p.state("Done", "SimpleState")
    order_start = p.state("OrderStart", "SimpleState")
    decision(p, "Order", order_start, request, C("PlayerChangeInputDoneCondition"), [handle], done)
    ready = C("IsPlayerOrderPhaseReadyToHandleCondition")
    first = C("IsWorldGovernement")
    p.go(T(wait, order_start, ready, first), T(wait, nxt, ready), T(turned, order_start, first), T(turned, nxt))
    # IsWorldGovernement names the generation's first seat as it was when the phase began.
    return p.done()


def final_plant_conversion_phase():
    p = Phase("FinalPlantConversion", "QV_Phase", m_PhaseID="FinalPlantConversion")
    nxt = p.state("Next", "SimpleState")
    request = request_machine(p, "ConversionRequest", "RequestFinalPlantConversionEventState")
    handle = p.state("HandleConversion", "HandleFinalPlantConversionEventState")
    after = p.state("AfterConversion", "SimpleState")
    decision(p, "Conversion", nxt, request, C("FinalPlantConversionEventInputDoneCondition"), [handle], after)
    turned = p.state("AfterHandOver", "SimpleState")
    hand_over(p, "HandOver", after, turned)
    p.go(T(turned, nxt))
    return p.done()


def root():
    init = asset("Initialization", "InitializationPhase")
    colors = player_color_setup()
    setup = player_setup()
    redere = give_redere()
    research = research_phase()
    draft = draft_research_phase()
    ondrel = ondrel_phase()
    action = action_phase()
    solar = solar_phase()
    production = asset("Production", "ProductionPhase", m_PhaseID="Production")
    order = player_order_phase()
    plants = final_plant_conversion_phase()
    end_game = asset("EndGame", "EndGamePhase", m_PhaseID="EndGame")
    over = asset("GameOver", "SimpleState")
    after_setup = asset("AfterSetup", "SimpleState")
    generation = asset("NextGeneration", "SimpleState")
    first_actions = asset("FirstActions", "SimpleState")
    after_actions = asset("AfterActions", "SimpleState")
    after_production = asset("AfterProduction", "SimpleState")

    solo = Variant("SoloMode")
    transitions = [
        T(init, colors, C("EndInitializationPhaseCondition")),
        T(colors, setup),
        T(setup, after_setup, C("IsPlayerSetupPassiveEffectDoneCondition")),
        IfElse(after_setup, redere, first_actions, C("IsRedereUsedCondition")),
        T(redere, first_actions, C("EndGiveRedereEffectPhaseCondition")),
        IfElse(first_actions, ondrel, action, C("IsUsedOndrelPhase")),
        T(ondrel, action, EndMultiTurn("EndActionPhaseCondition")),
        T(action, after_actions, EndMultiTurn("EndActionPhaseCondition")),
        IfElse(after_actions, solar, production, C("IsUsedSolarPhase")),
        T(solar, production, C("EndSolarPhaseCondition")),
        T(production, after_production, C("EndProductionPhaseCondition")),
        IfElse(after_production, plants, order, C("LastTurnCondition")),
        T(order, generation, solo, C("IsPlayerOrderPhaseReadyToHandleCondition")),
        T(order, generation, C("EndPlayerOrderPhaseCondition")),
        IfElse(generation, draft, research, C("IsDraft")),
        T(research, action, EndMultiTurn("EndResearchPhaseCondition")),
        T(draft, action, EndMultiTurn("EndResearchPhaseCondition")),
        T(plants, end_game, EndMultiTurn("EndFinalPlantConversionPhaseCondition")),
        T(end_game, over, C("EndEndGamePhaseCondition")),
    ]
    states = [init, colors, setup, after_setup, redere, first_actions, ondrel, action, after_actions, solar,
              production, after_production, order, generation, research, draft, plants, end_game, over]
    return asset("GameFlow", "QV_StateMachine", States=states, Transitions=transitions)


def text(data):
    return json.dumps(data, indent=2) + "\n"


def check():
    """The files under assets/flow that differ from, lack or go beyond the graph this script writes."""
    drift = []
    for path, data in sorted(assets.items()):
        file = os.path.join(ROOT, "assets", path)
        if not os.path.isfile(file):
            drift.append("missing " + path)
            continue
        with open(file) as f:
            if f.read() != text(data):
                drift.append("differs " + path)
    for folder, _, names in os.walk(OUT):
        for name in names:
            path = os.path.relpath(os.path.join(folder, name), os.path.join(ROOT, "assets")).replace(os.sep, "/")
            if path not in assets:
                drift.append("not written by the script " + path)
    return sorted(drift)


def main():
    root()
    if "--check" in sys.argv[1:]:
        drift = check()
        for line in drift:
            print(line, file=sys.stderr)
        print("%d of %d assets under assets/flow out of step with the script" % (len(drift), len(assets)),
              file=sys.stderr)
        sys.exit(1 if drift else 0)
    if os.path.isdir(OUT):
        shutil.rmtree(OUT)
    for path, data in sorted(assets.items()):
        file = os.path.join(ROOT, "assets", path)
        os.makedirs(os.path.dirname(file), exist_ok=True)
        with open(file, "w") as f:
            f.write(text(data))
    print("%d assets written under assets/flow" % len(assets), file=sys.stderr)


if __name__ == "__main__":
    main()
