/*
 * Builds and fills one seat's row. Build lays out two identifiers, a corporation icon, two labels
 * that share one place, and a value plate. Initialize stores the board and then calls the three
 * display methods. ShowInfoPanel decides which identifier and which label the row uses, and
 * subclasses can override it along with the info text and its colour. The value arrives separately
 * through SetValue.
 */
#include "ui/hud/BasePlayerTab.h"

#include "actions/BoardDataUtils.h"
#include "flow/QV_Game.h"
#include "model/QV_GameDataSet.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudLook.h"
#include "ui/common/HudWidgets.h"
#include "ui/common/kit/Icons.h"
#include "ui/hud/HudSeatNames.h"

namespace UI {

BasePlayerTab* BasePlayerTab::Build(engine::Transform* parent, const std::string& name, float width)
{
    using namespace HudWidgets;
    // The columns are fixed at both ends and the labels take what is left. With a width of 200 the
    // labels run from 56 to 154 (200 - 102 = 98 wide) and the value plate from 158 to 198, leaving
    // a gap of 4.
    engine::RectTransform* root = Rect(parent, name, 0.f, 0.f, width, RowHeight);
    auto* layout = root->GetGameObject()->AddComponent<engine::LayoutElement>();
    layout->preferredHeight = RowHeight;
    auto* tab = root->GetGameObject()->AddComponent<BasePlayerTab>();
    engine::RectTransform* normal = Rect(root, "NormalIdentifier", 0.f, 0.f, 30.f, RowHeight);
    tab->m_NormalTabIdentifier = HUD_IdentifierTab::Build(normal, RowHeight);
    engine::RectTransform* mine = Rect(root, "PlayerIdentifier", 0.f, 0.f, 30.f, RowHeight);
    tab->m_PlayerTabIdentifier = HUD_IdentifierTab::Build(mine, RowHeight);
    tab->m_PlayerTabIdentifier->SetExtended(true);
    tab->m_Corporation = Icons::Create(root, "Corporation", "", 20.f);
    engine::UiFactory::Place(tab->m_Corporation->GetRectTransform(), 32.f, 3.f, 20.f, 20.f);
    tab->m_Corporation->raycastTarget = false;
    // The seat's colour name, or "you" in its place for the device's own seat.
    tab->m_Name = Label(root, "Name", "", 14, 56.f, 0.f, width - 102.f, RowHeight);
    tab->m_Name->ellipsis = true;
    tab->m_YouText = Label(root, "You", "", 14, 56.f, 0.f, width - 102.f, RowHeight);
    tab->m_YouText->fontStyle = engine::Text::FontStyle::Bold;
    engine::Image* plate = Panel(root, "ValuePlate", HudLook::Surface(), width - 42.f, 3.f, 40.f, 20.f, 4.f);
    plate->raycastTarget = false;
    tab->m_Value =
        Label(plate->GetTransform(), "Value", "0", 14, 0.f, 0.f, 40.f, 20.f, engine::TextAnchor::MiddleCenter);
    tab->m_Value->fontStyle = engine::Text::FontStyle::Bold;
    for (engine::Text* text : {tab->m_Name, tab->m_YouText, tab->m_Value}) text->raycastTarget = false;
    return tab;
}

void BasePlayerTab::Initialize(QV_PlayerBoardData* board)
{
    // The board has to be stored before the calls below, which read it back. A null board gives a
    // row with empty labels and no icon, and the colours stay as they were.
    m_PlayerBoardData = board;
    UpdateInfoPanel();
    SetColors();
    SetCorporationImage(board ? board->Corporation : ECorporationType::None);
}

void BasePlayerTab::UpdateInfoPanel()
{
    const bool info = ShowInfoPanel();
    if (info) {
        HudWidgets::SetText(m_YouText, GetInfoText());
        m_YouText->color = GetInfoTextColor();
    } else {
        HudWidgets::SetText(m_YouText, "");
    }
    // Each identifier sits in a holder of its own made by Build, so the parent is switched, not
    // the identifier itself. One of the two is active at a time.
    m_PlayerTabIdentifier->GetTransform()->GetParent()->GetGameObject()->SetActive(info);
    m_NormalTabIdentifier->GetTransform()->GetParent()->GetGameObject()->SetActive(!info);
    m_CurrentIdentifierTab = info ? m_PlayerTabIdentifier : m_NormalTabIdentifier;
    HudWidgets::SetText(m_Name,
                        m_PlayerBoardData && !info ? HudSeatNames::Label(m_PlayerBoardData->PlayerLocalID) : "");
}

void BasePlayerTab::SetColors()
{
    if (!m_PlayerBoardData) return;
    m_NormalTabIdentifier->SetColors(m_PlayerBoardData->PlayerColor);
    m_PlayerTabIdentifier->SetColors(m_PlayerBoardData->PlayerColor);
    m_Name->color = HudLook::PlayerHighlightColor(m_PlayerBoardData->PlayerColor);
}

void BasePlayerTab::SetCorporationImage(ECorporationType corporation)
{
    const QV_GameDataSet* set = HudGame::DataSet();
    // Corporation cards are looked up under the negated enum value, so a corporation with value 5
    // is card -5. None, a missing data set or a card of another type gives null, and the icon is
    // then disabled.
    const auto* corp = corporation == ECorporationType::None || !set
                           ? nullptr
                           : dynamic_cast<const QV_CorporationData*>(set->GetCardById(-static_cast<int>(corporation)));
    m_Corporation->SetEnabled(corp != nullptr);
    if (corp) Icons::Show(m_Corporation, Icons::Sprite(corp->PlayerTabIcon));
}

void BasePlayerTab::SetValue(int value)
{
    m_ShownValue = value;
    HudWidgets::SetText(m_Value, std::to_string(value));
}

bool BasePlayerTab::ShowInfoPanel() const
{
    QV_Game* game = HudGame::Current();
    return m_PlayerBoardData && game &&
           BoardDataUtils::IsLocalHumanPlayer(m_PlayerBoardData->PlayerLocalID, game->GetActionContext());
}

std::string BasePlayerTab::GetInfoText() const { return LocalizedYouText(); }

engine::Color BasePlayerTab::GetInfoTextColor() const
{
    // The colour follows the seat whose turn it is, and falls back to EPlayerColor::None when that
    // seat has no board.
    const QV_PlayerBoardData* current = HudGame::Board(HudGame::CurrentPlayerLocalId());
    return HudLook::PlayerHighlightColor(current ? current->PlayerColor : EPlayerColor::None);
}

std::string BasePlayerTab::LocalizedYouText() { return HudGame::Localized("Board/tab_you"); }

}  // namespace UI
