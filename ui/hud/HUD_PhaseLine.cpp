#include "ui/hud/HUD_PhaseLine.h"

#include <algorithm>
#include <cmath>

#include "actions/ActionEvents.h"
#include "actions/PlaceTilePlayerAction.h"
#include "flow/FlowEvents.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_Player.h"
#include "foundation/EnumInfo.h"
#include "model/GameEvents.h"
#include "model/ModelEvents.h"
#include "model/QV_GameData.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudLook.h"
#include "ui/common/HudWidgets.h"
#include "ui/common/PageBase.h"
#include "ui/common/UIManager.h"
#include "ui/hud/HUDPage.h"
#include "engine/ui/Canvas.h"
#include "ui/hud/HudSeatNames.h"

namespace UI {
namespace {

// The phases every seat chooses in at once.
bool IsSharedChoice(EPhase phase)
{
    return phase == EPhase::PlayerSetup || phase == EPhase::Research || phase == EPhase::DraftResearch ||
           phase == EPhase::SubDraftResearch || phase == EPhase::Draft;
}

// The phases that play by themselves, waiting on no one.
bool IsAutomatic(EPhase phase)
{
    return phase == EPhase::Production || phase == EPhase::PlayerOrder || phase == EPhase::GiveRedereEffect ||
           phase == EPhase::EndGame || phase < EPhase::PlayerSetup;
}

std::string Fill(std::string text, const std::string& first, const std::string& second = {})
{
    for (const auto& [mark, value] : {std::pair<std::string, std::string>{"{0}", first}, {"{1}", second}})
        if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
    return text;
}

// A seat this device plays for a person.
bool IsLocalPerson(int seatId)
{
    QV_Player* seat = HudGame::Seat(seatId);
    return seat && seat->IsHuman() && !seat->IsOpponent();
}

}  // namespace

HUD_PhaseLine* HUD_PhaseLine::Build(engine::Transform* parent, float x, float y, float w, float h)
{
    engine::Image* plate = HudWidgets::Panel(parent, "PhaseLine", HudLook::Surface(), x, y, w, h, 8.f);
    plate->raycastTarget = false;
    // Its own drawing pass, so that it can stand above a page that would cover it.
    plate->GetGameObject()->AddComponent<engine::Canvas>()->overrideSorting = true;
    auto* line = plate->GetGameObject()->AddComponent<HUD_PhaseLine>();
    line->m_Place = {x, y, w, h};
    line->m_Text = HudWidgets::Label(plate->GetTransform(), "Text", "", 15, 12.f, 0.f, w - 24.f, h,
                                     engine::TextAnchor::MiddleCenter);
    line->m_Text->color = HudLook::Text();
    line->m_Text->raycastTarget = false;
    return line;
}

void HUD_PhaseLine::Initialize()
{
    Detach();
    m_LastPhase = EPhase::None;
    QV_Game* game = HudGame::Current();
    if (!game) return;
    const std::shared_ptr<ActionEvents> actions = game->ActionContext().EventsHandle();
    m_Unsubscribers.push_back(
        SubscribeToGameEvent(actions, &ActionEvents::OnBeginAskForTilePlacement, [this](PlaceTilePlayerAction* action) {
            if (!action) return;
            m_PlacedTile = action->GridTileType();
            m_PlacingSeat = action->OwnerPlayerID();
        }));
    m_Unsubscribers.push_back(
        SubscribeToGameEvent(actions, &ActionEvents::OnEndAskForTilePlacement, [this](PlaceTilePlayerAction*) {
            m_PlacedTile = EGridTileType::Invalid;
            m_PlacingSeat = 0;
        }));
    const std::shared_ptr<FlowEvents> flow = game->FlowEventsHandle();
    auto chosen = [this](int seat) {
        const EPhase phase = HudGame::Phase();
        if (phase != m_ChoicePhase) m_Chosen.clear();
        m_ChoicePhase = phase;
        m_Chosen.insert(seat);
    };
    m_Unsubscribers.push_back(SubscribeToFlowEvent(
        flow, [](FlowEvents & of) -> auto& { return of.PlayerInputSent<StartingCardEvent>(); },
        [chosen](const std::shared_ptr<StartingCardEvent>& e) {
            if (e) chosen(e->PlayerLocalID);
        }));
    m_Unsubscribers.push_back(SubscribeToFlowEvent(
        flow, [](FlowEvents & of) -> auto& { return of.PlayerInputSent<SelectResearchCardsEvent>(); },
        [chosen](const std::shared_ptr<SelectResearchCardsEvent>& e) {
            if (e) chosen(e->PlayerLocalID);
        }));
    m_Unsubscribers.push_back(SubscribeToFlowEvent(
        flow, [](FlowEvents & of) -> auto& { return of.PlayerInputSent<DraftCardEvent>(); },
        [chosen](const std::shared_ptr<DraftCardEvent>& e) {
            if (e) chosen(e->PlayerLocalID);
        }));
    // Each new phase (a draft's every round too) starts with no one chosen.
    m_Unsubscribers.push_back(SubscribeToFlowEvent(
        flow, [](FlowEvents & of) -> auto& { return of.PhaseStart; },
        [this](QV_Phase*) {
            m_Chosen.clear();
            m_ChoicePhase = HudGame::Phase();
        }));
}

void HUD_PhaseLine::Detach()
{
    for (auto& unsubscribe : m_Unsubscribers) unsubscribe();
    m_Unsubscribers.clear();
}

std::string HUD_PhaseLine::Who(EPhase phase) const
{
    if (IsAutomatic(phase)) return {};
    if (m_PlacedTile != EGridTileType::Invalid && m_PlacingSeat > 0) {
        if (!IsLocalPerson(m_PlacingSeat))
            return Fill(HudGame::Localized("Hud/PhaseLine_Waiting"), HudSeatNames::Coloured(m_PlacingSeat));
        const std::string tile =
            HudGame::Localized("Tooltip/Tile_" + Orvo::EnumInfo<EGridTileType>::GetName(m_PlacedTile));
        return Fill(HudGame::Localized("Hud/PhaseLine_Place"), HudSeatNames::Coloured(m_PlacingSeat), tile);
    }
    QV_Game* game = HudGame::Current();
    if (HudGame::IsOnline() && IsSharedChoice(phase) && game && game->GameInfo) {
        // Once this device's seat has chosen, the line names the seats still choosing.
        const int me = HudGame::MyPlayerLocalId();
        if (m_ChoicePhase == phase && m_Chosen.count(me)) {
            std::string waiting;
            for (int id : game->GameInfo->GetPlayersLocalIDs()) {
                if (m_Chosen.count(id)) continue;
                waiting += (waiting.empty() ? "" : "  \u00B7  ") + HudSeatNames::Coloured(id);
            }
            return waiting.empty() ? std::string() : Fill(HudGame::Localized("Hud/PhaseLine_Waiting"), waiting);
        }
        return Fill(HudGame::Localized("Hud/PhaseLine_YourTurn"), HudSeatNames::Coloured(me));
    }
    const int current = HudGame::CurrentPlayerLocalId();
    if (current < 1 || !HudGame::Board(current)) return {};
    return Fill(HudGame::Localized(IsLocalPerson(current) ? "Hud/PhaseLine_YourTurn" : "Hud/PhaseLine_Waiting"),
                HudSeatNames::Coloured(current));
}

std::string HUD_PhaseLine::Compose() const
{
    QV_GameData* data = HudGame::Data();
    if (!data) return {};
    // Once the game's flow has stopped after its end, the results and the board shown from them still say so.
    const EPhase now = HudGame::Phase();
    const EPhase phase = now == EPhase::None && m_LastPhase == EPhase::EndGame ? EPhase::EndGame : now;
    std::string line =
        Fill(HudGame::Localized("Hud/PhaseLine_Generation"), std::to_string(std::max(1, data->GenerationLevel)));
    const std::string phaseKey = "Hud/Phase_" + Orvo::EnumInfo<EPhase>::GetName(phase);
    if (const std::string name = HudGame::Localized(phaseKey); name != phaseKey) line += "  \u00B7  " + name;
    if (const std::string who = Who(phase); !who.empty()) line += "  \u00B7  " + who;
    return line;
}

void HUD_PhaseLine::LateUpdate()
{
    auto* layer = GetGameObject()->GetComponent<engine::Canvas>();
    HUDPage* hud = HUDPage::Current();
    auto* hudCanvas = hud ? hud->GetComponent<engine::Canvas>() : nullptr;
    if (!layer || !hudCanvas) return;
    // The windows of the pages above the HUD: where one lies over the line's place under the top bar and none
    // over the foot, the line moves to the foot, above the pages that took its place. It stays there while a
    // question opens over such a page, under the question as the page is, rather than going back up over the
    // page's title. Pages that cover both (a full-screen page) cover the line with the rest of the HUD.
    int order = hudCanvas->sortingOrder;
    bool topCovered = false, footCovered = false;
    int coveringOrder = order;
    UIManager* pages = UIManager::Instance();
    const engine::Rect shown = dynamic_cast<engine::RectTransform*>(GetTransform())->GetScreenRect();
    if (pages && m_Place.width > 0.f) {
        // The line's screen rectangle gives the screen's scale and where its left edge lies.
        const float s = shown.width / m_Place.width;
        const engine::Rect top{shown.x, m_Place.y * s, shown.width, shown.height};
        const engine::Rect foot{shown.x, kFootY * s, shown.width, shown.height};
        const std::vector<EPage>& stack = pages->GetStack();
        for (auto it = stack.rbegin(); it != stack.rend() && *it != EPage::HUDPage; ++it) {
            auto* page = dynamic_cast<PageBase*>(pages->GetPage(*it));
            engine::RectTransform* window = page ? page->m_WindowTransform : nullptr;
            auto* canvas = page ? page->GetComponent<engine::Canvas>() : nullptr;
            if (!window || !canvas || !window->GetGameObject()->IsActiveInHierarchy()) continue;
            const engine::Rect covers = window->GetScreenRect();
            if (covers.Overlaps(foot)) footCovered = true;
            if (!covers.Overlaps(top)) continue;
            topCovered = true;
            coveringOrder = std::max(coveringOrder, canvas->sortingOrder + 1);
        }
    }
    const bool overPage = topCovered && !footCovered;
    if (overPage) order = coveringOrder;
    layer->sortingOrder = order;
    if (overPage != m_OverPage) {
        m_OverPage = overPage;
        HudWidgets::GroupOf(GetGameObject())->ignoreParentGroups = overPage;
    }
    // The HUD puts its elements back in their first places when the screen's width changes: the line keeps the
    // left edge the HUD gives it and sets its own height every frame, so that a resize under a page leaves it
    // at the foot.
    auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform());
    const engine::Vector2 at = rect->GetAnchoredPosition();
    const float y = -(overPage ? kFootY : m_Place.y);
    if (std::abs(at.y - y) > 0.01f) rect->SetAnchoredPosition({at.x, y});
}

void HUD_PhaseLine::Update()
{
    if (const EPhase phase = HudGame::Phase(); phase != EPhase::None) m_LastPhase = phase;
    const std::string line = Compose();
    if (line == m_Shown) return;
    m_Shown = line;
    HudWidgets::SetText(m_Text, line);
}

}  // namespace UI
