/*
 * Builds the rows of the game creation pages and moves option values between each row and an
 * online-parameters record. Build makes the panel and wires the arrows, Configure picks a toggle's
 * option, and Bind then attaches the record and draws. A click runs Toggle, which writes to the
 * record and redraws by reading it back, so m_Value is just a copy of what the record holds. Some
 * kinds share a field or adjust a second one, so a change in one row can alter what another row on
 * the same record has to show.
 */
#include "ui/frontend/creation/GameCreationSetting.h"

#include "app/AudioInterface.h"
#include "app/LocalizationInterface.h"
#include "engine/ui/UiFactory.h"
#include "flow/OnlineRecords.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/QV_CardTypes.h"
#include "ui/common/PageView.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/UIDataSets.h"

namespace UI {

using Fennick::SaveModule::OnlineGameParameters;

namespace {

// An extension without a case gives None, which makes UpdateUI hide the icon instead of looking up
// a sprite.
ECardEra EraOf(EGameExtension extension)
{
    switch (extension) {
    case EGameExtension::Ondrel: return ECardEra::Ondrel;
    case EGameExtension::Drovia: return ECardEra::Drovia;
    case EGameExtension::Brennic: return ECardEra::Brennic;
    case EGameExtension::TrevanPromoPack: return ECardEra::TrevanPromoPack;
    case EGameExtension::Hestrels: return ECardEra::Hestrels;
    default: return ECardEra::None;
    }
}

}  // namespace

QV_GameInfo* GameCreationSetting::SharedGameInfo()
{
    auto* handler = Fennick::CorvaneModule::IServerConnectionHandler::Instance();
    return handler ? handler->GameInfo() : nullptr;
}

std::string GameCreationSetting::OnOff(bool on)
{
    return LocalizationInterface::GetLocalizedText(on ? "Menus/On" : "Menus/Off");
}

engine::GameObject* GameCreationSetting::MakeRow(engine::Transform* parent, const std::string& name, float x, float y,
                                                 float width)
{
    using namespace engine;
    Image* row = UiFactory::CreatePanel(parent, name, UIDataSets::Color("Surface/Row"), 6.f);
    UiFactory::Place(row->GetRectTransform(), x, y, width, 40.f);
    return row->GetGameObject();
}

// Needs a row whose transform is a RectTransform, as its width places the right-hand parts. The
// text is inset by 70 on both sides to clear the arrows and the icon: in a row 400 wide it runs
// from 70 to 330 and the next arrow starts at 364.
void GameCreationSetting::Wire(engine::GameObject* row)
{
    using namespace engine;
    Transform* t = row->GetTransform();
    const float width = dynamic_cast<RectTransform*>(t)->GetSize().x;
    BtnPrev = UiFactory::CreateButton(t, "<");
    BtnPrev->GetGameObject()->SetName("Prev");
    UiFactory::Place(PageView::RectOf(BtnPrev), 4.f, 4.f, 32.f, 32.f);
    BtnNext = UiFactory::CreateButton(t, ">");
    BtnNext->GetGameObject()->SetName("Next");
    UiFactory::Place(PageView::RectOf(BtnNext), width - 36.f, 4.f, 32.f, 32.f);
    TxtElement =
        UiFactory::CreateText(t, "", PageView::BodySize, UIDataSets::Color("Text/Primary"), TextAnchor::MiddleCenter);
    TxtElement->GetGameObject()->SetName("Value");
    TxtElement->bestFit = true;
    TxtElement->bestFitMinSize = PageView::SmallSize;
    UiFactory::Place(TxtElement->GetRectTransform(), 70.f, 0.f, width - 140.f, 40.f);
    IconExtension = Icons::Create(t, "ExtensionIcon", Icons::Name(ECardEra::Basic), 24.f);
    UiFactory::Place(IconExtension->GetRectTransform(), 42.f, 8.f, 24.f, 24.f);
    // The mode is read at the click, not at the wiring, so a later Bind can switch it.
    BtnPrev->OnClick().Subscribe([this] {
        if (EditMode) OnPrevious();
    });
    BtnNext->OnClick().Subscribe([this] {
        if (EditMode) OnNext();
    });
}

void GameCreationSetting::Bind(OnlineGameParameters* record, bool editMode)
{
    Record = record;
    EditMode = editMode;
    UpdateUI();
}

void GameCreationSetting::UpdateUI()
{
    if (IconExtension) {
        const ECardEra era = EraOf(Extension);
        if (era != ECardEra::None) IconExtension->sprite = Icons::Sprite(Icons::Name(era));
        SetIconShown(era != ECardEra::None);
    }
    if (BtnPrev) BtnPrev->GetGameObject()->SetActive(EditMode);
    if (BtnNext) BtnNext->GetGameObject()->SetActive(EditMode);
}

void GameCreationSetting::SetIconShown(bool shown)
{
    if (!IconExtension) return;
    engine::Color c = IconExtension->color;
    c.a = shown ? 1.f : 0.f;
    IconExtension->color = c;
}

void GameCreationSetting::Changed()
{
    if (OnSettingChanged) OnSettingChanged();
}

void GameCreationSetting::PlaySelectSound() const { AudioInterface::PlaySound("SFX_SELECT_CARD"); }

// --- toggles ---

void GameCreationToggleSetting::Configure(EKind kind, const std::string& key, EGameExtension extension)
{
    Kind = kind;
    localisationKey = key;
    Extension = extension;
    // An unsupported pairing is logged but still stored; Field then gives null, so the row reads
    // as -1 and clicks do nothing.
    if (kind == EKind::SolarPhase && extension != EGameExtension::Hestrels && extension != EGameExtension::Drovia)
        Orvo::Log::Error(Orvo::Format("SolarPhase setting for {0} is not implemented.", static_cast<int>(extension)),
                         Orvo::LogTags::UI);
}

// Null means there is no record or no matching field, and the callers then neither read nor write.
// The pointer leads into Record, so it is fetched for each use and not kept across a Bind.
int* GameCreationToggleSetting::Field() const
{
    if (!Record) return nullptr;
    switch (Kind) {
    case EKind::BotSwap: return &Record->UseBotSwap;
    case EKind::Draft: return &Record->IsDraftUsed;
    case EKind::ExtendedStart: return &Record->UseExtendedStart;
    case EKind::OndrelPhase: return &Record->UseOndrelPhase;
    case EKind::Ranked: return &Record->IsRankedGame;
    case EKind::UseTR63: return &Record->UseTR63;
    case EKind::Hestrels: return &Record->UseHestrels;
    case EKind::Drovia:
    case EKind::SoloChallengeDrovia: return &Record->UseDrovia;
    case EKind::SolarPhase:
        if (Extension == EGameExtension::Hestrels) return &Record->UseHestrels;
        if (Extension == EGameExtension::Drovia) return &Record->UseDroviaSolarPhase;
        Orvo::Log::Error(Orvo::Format("SolarPhase setting for {0} is not implemented.", static_cast<int>(Extension)),
                         Orvo::LogTags::UI);
        return nullptr;
    }
    return nullptr;
}

int GameCreationToggleSetting::GetSavedValue() const
{
    const int* field = Field();
    return field ? *field : -1;
}

void GameCreationToggleSetting::Save()
{
    int* field = Field();
    if (!field) return;
    *field = m_Value;
    // Drovia and its solar phase are tied from both ends: turning Drovia off clears the phase,
    // turning the phase on brings Drovia in, and the solo challenge moves both together. Turning
    // the phase off leaves Drovia as it was.
    if (Kind == EKind::Drovia && m_Value != 1) Record->UseDroviaSolarPhase = 0;
    if (Kind == EKind::SoloChallengeDrovia) Record->UseDroviaSolarPhase = m_Value;
    if (Kind == EKind::SolarPhase && Extension == EGameExtension::Drovia && m_Value == 1) Record->UseDrovia = 1;
}

void GameCreationToggleSetting::Toggle()
{
    if (!EditMode || !Field()) return;
    PlaySelectSound();
    // -1 and 0 both become 1, and 1 becomes 0.
    m_Value = m_Value < 1 ? 1 : 0;
    // Saved before the redraw, because UpdateUI reloads m_Value from the record and would
    // otherwise drop the change.
    Save();
    UpdateUI();
    // Comes last, so a listener finds the record and this row already updated.
    Changed();
}

void GameCreationToggleSetting::UpdateUI()
{
    if (Kind == EKind::SolarPhase) {
        const bool usable = Extension == EGameExtension::Hestrels ||
                            (Extension == EGameExtension::Drovia && Record && Record->UseDroviaSolarPhase == 1);
        if (BtnPrev) BtnPrev->SetInteractable(usable);
        if (BtnNext) BtnNext->SetInteractable(usable);
    }
    m_Value = GetSavedValue();
    GameCreationSetting::UpdateUI();
    if (TxtElement)
        TxtElement->SetText(
            Orvo::Format(LocalizationInterface::GetLocalizedText(localisationKey), OnOff(m_Value == 1)));
    // Has to follow the base redraw, which shows the icon for a known era whatever the value; here
    // the option must also be on.
    SetIconShown(Extension != EGameExtension::None && m_Value == 1);
    if (!Record) return;
    // The expansions' decks follow their switch.
    if (Kind == EKind::Hestrels) {
        // A redraw writes to the record here, so binding a record is enough to bring its decks in
        // line. An unspecified -1 counts as off.
        Record->SetActionCardsInUse(ECardDeckId::Hestrels, m_Value == 1 ? 1 : 0);
        Record->SetCorporationCardsInUse(ECorporationDeckId::Hestrels, m_Value == 1 ? 1 : 0);
    } else if (Kind == EKind::Drovia || Kind == EKind::SoloChallengeDrovia) {
        Record->SetActionCardsInUse(ECardDeckId::Drovia, m_Value == 1 ? 1 : 0);
        Record->SetCorporationCardsInUse(ECorporationDeckId::Drovia, m_Value == 1 ? 1 : 0);
        if (Kind == EKind::SoloChallengeDrovia) Record->UseDroviaSolarPhase = Record->UseDrovia;
    }
}

}  // namespace UI
